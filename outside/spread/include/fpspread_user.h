// fpspread_user.h - what a person does to a spreadsheet control (for tests)
#pragma once

#include "fpspread.h"

// The control's reactions to the mouse and keyboard, callable directly so
// testkit's spreadsheet steps can act as a user would. Each raises the
// notifications the real action raises, in its order; each answers FALSE
// when the action is refused (no such cell, locked, read-only, wrong type).
// The mouse messages of the window (WM_LBUTTONDOWN, WM_RBUTTONDOWN) and keys
// (WM_KEYDOWN, WM_CHAR) end up here too.
namespace fpspread_user {

// Makes the cell active: SSM_LEAVECELL (and SSM_LEAVEROW when the row
// changes) unless it is already active, then SSM_CLICK. A header cell
// (0 or SS_HEADER) only raises SSM_CLICK. A parent setting fCancel keeps the
// active cell.
BOOL ClickCell(HWND hWnd, SS_COORD col, SS_COORD row);
// SSM_RBUTTON for the cell; the active cell stays.
BOOL RightClickCell(HWND hWnd, SS_COORD col, SS_COORD row);
// Click, open the editor (SSM_EDITMODEON), type the text (SSM_EDITCHANGE per
// character), Enter: the text becomes the data (a formula when option 12 is
// on and it starts with "="), SSM_EDITMODEOFF, and when it changed option 30,
// SSM_DATACHANGE and WM_COMMAND SSN_CHANGE. Text a number cell refuses is
// dropped as the editor closes (FALSE).
BOOL TypeIntoCell(HWND hWnd, SS_COORD col, SS_COORD row, const char* text);
// Types into the open editor (after SSSetEditMode or a first TypeIntoCell
// that left it open): replaces the edit selection.
BOOL TypeChars(HWND hWnd, const char* text);
// Click a check cell's box: its value flips, option 30 is set, then
// WM_COMMAND SSN_BUTTONDOWN (now on) or SSN_BUTTONUP (now off), then
// SSM_DATACHANGE.
BOOL ToggleCheck(HWND hWnd, SS_COORD col, SS_COORD row);
// Press and release a button cell: WM_COMMAND SSN_BUTTONDOWN, SSN_BUTTONUP.
BOOL PressButton(HWND hWnd, SS_COORD col, SS_COORD row);
// Open a combo cell's list (SSM_COMBODROPDOWN) and choose item `index`:
// option 30, SSM_COMBOSELCHANGE, SSM_DATACHANGE.
BOOL ChooseInCombo(HWND hWnd, SS_COORD col, SS_COORD row, int index);
// A key on the control: SSM_KEYPRESS, then arrows move the active cell (as a
// click does), Enter and Escape close the editor (keeping or dropping the
// text), F2 opens it, Space toggles a check cell. With option 18 (process
// Tab) on, Tab and Shift+Tab close the editor keeping its text and move to
// the next or previous unlocked cell in row order (a span by its anchor) with
// the leave notices of a click but no SSM_CLICK; with none left that way the
// active cell stays (FALSE), and the control no longer asks a dialog for the
// Tab key (WM_GETDLGCODE), so the dialog moves the focus on.
BOOL PressKey(HWND hWnd, int virtualKey);

}  // namespace fpspread_user
