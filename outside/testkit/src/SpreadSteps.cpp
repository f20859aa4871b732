// SpreadSteps.cpp - scripted-user steps on a spreadsheet control of the open dialog
#include "testkit/SpreadSteps.h"

#include <fpspread_user.h>
#include <gtest/gtest.h>

#include <functional>

namespace testkit::spread {

namespace {

// Each step of this namespace is queued through here. Nothing is looked up until the script
// reaches the step, so the control need not exist while the script is being written. The label and
// the action are kept by value inside the queued step, because the caller's arguments are gone by
// then.
Script& step(Script& user, int sheetId, std::string what, std::function<BOOL(HWND)> act)
{
    return user.inDialog([sheetId, what = std::move(what), act = std::move(act)](HWND dialog) {
        HWND sheet = findControl(dialog, sheetId);
        // ADD_FAILURE records the failure without leaving the function, so the return is what
        // keeps act from being given a null window. The script then goes on with its next step.
        if (!sheet) {
            ADD_FAILURE() << what << ": no spreadsheet control " << sheetId << " in the dialog";
            return;
        }
        if (!act(sheet))
            ADD_FAILURE() << what << ": refused by spreadsheet control " << sheetId;
    });
}

// Column first: column 2, row 5 gives "(2,5)". Used only in the labels of failure messages.
std::string cell(SS_COORD col, SS_COORD row)
{
    return "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}

}  // namespace

Script& clickCell(Script& user, int sheetId, SS_COORD col, SS_COORD row)
{
    return step(user, sheetId, "click cell " + cell(col, row),
                [=](HWND h) { return fpspread_user::ClickCell(h, col, row); });
}

Script& rightClickCell(Script& user, int sheetId, SS_COORD col, SS_COORD row)
{
    return step(user, sheetId, "right-click cell " + cell(col, row),
                [=](HWND h) { return fpspread_user::RightClickCell(h, col, row); });
}

Script& typeIntoCell(Script& user, int sheetId, SS_COORD col, SS_COORD row, const std::string& text)
{
    // The [=] capture copies text into the step, so c_str() points at a buffer that lives as long
    // as the step itself.
    return step(user, sheetId, "type \"" + text + "\" into cell " + cell(col, row),
                [=](HWND h) { return fpspread_user::TypeIntoCell(h, col, row, text.c_str()); });
}

Script& toggleCheck(Script& user, int sheetId, SS_COORD col, SS_COORD row)
{
    return step(user, sheetId, "toggle check cell " + cell(col, row),
                [=](HWND h) { return fpspread_user::ToggleCheck(h, col, row); });
}

Script& pressButton(Script& user, int sheetId, SS_COORD col, SS_COORD row)
{
    return step(user, sheetId, "press button cell " + cell(col, row),
                [=](HWND h) { return fpspread_user::PressButton(h, col, row); });
}

Script& chooseInCombo(Script& user, int sheetId, SS_COORD col, SS_COORD row, int index)
{
    return step(user, sheetId, "choose item " + std::to_string(index) + " in combo cell " + cell(col, row),
                [=](HWND h) { return fpspread_user::ChooseInCombo(h, col, row, index); });
}

Script& pressKey(Script& user, int sheetId, int virtualKey)
{
    // The label shows the key code in decimal, so VK_RETURN reads "press key 13".
    return step(user, sheetId, "press key " + std::to_string(virtualKey),
                [=](HWND h) { return fpspread_user::PressKey(h, virtualKey); });
}

}  // namespace testkit::spread
