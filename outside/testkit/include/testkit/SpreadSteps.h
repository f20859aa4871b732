// SpreadSteps.h - scripted-user steps on a spreadsheet control of the open dialog
#pragma once

#include <fpspread.h>

#include <string>

#include "testkit.h"

// Each adds one step to the script: when it runs, the spreadsheet control
// with that id in the open dialog (or its descendants) gets the action as a
// person would give it, with the notifications the action raises
// (fpspread_user.h). A step that finds no control, or whose action the
// control refuses, fails the test.
namespace testkit::spread {

Script& clickCell(Script& user, int sheetId, SS_COORD col, SS_COORD row);
Script& rightClickCell(Script& user, int sheetId, SS_COORD col, SS_COORD row);
Script& typeIntoCell(Script& user, int sheetId, SS_COORD col, SS_COORD row, const std::string& text);
Script& toggleCheck(Script& user, int sheetId, SS_COORD col, SS_COORD row);
Script& pressButton(Script& user, int sheetId, SS_COORD col, SS_COORD row);
Script& chooseInCombo(Script& user, int sheetId, SS_COORD col, SS_COORD row, int index);
Script& pressKey(Script& user, int sheetId, int virtualKey);

}  // namespace testkit::spread
