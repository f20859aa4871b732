// SpreadWindow.h - the state a "fpSpread70" window keeps, and its helpers
#pragma once

#include <string>

#include "Sheet.h"

namespace trxspread {

/// The whole state of one control, made at WM_NCCREATE and freed at
/// WM_NCDESTROY; the SS functions reach it through the window handle.
struct SpreadState {
    explicit SpreadState(HWND h) : hwnd(h), sheet(h) {}
    HWND hwnd;
    Sheet sheet;
    bool editing = false;  // the cell editor is open on the active cell
    std::string editText;
    int selStart = 0, selEnd = 0;
    bool editChanged = false;
    SS_COORD sendCol = 0, sendRow = 0;  // cell of the last WM_COMMAND code
};

/// The state of a live "fpSpread70" window, or null.
SpreadState* stateOf(HWND hwnd);

// Opens an SS... function: the sheet state `s` of its window hWnd, or the
// function returns `fail` for a handle that is no spreadsheet control.
#define SPREAD_OR(fail)             \
    SpreadState* s = stateOf(hWnd); \
    if (!s)                         \
    return fail

/// Sends a control message to the parent: id in LOWORD(wParam).
LRESULT notifyParent(SpreadState& s, UINT msg, LPARAM lParam);
/// Sends WM_COMMAND with the code for the cell, first to the control's own
/// window (a subclassing wrapper sees it), then to the parent.
void commandFromCell(SpreadState& s, WORD code, SS_COORD col, SS_COORD row);

/// Closes the cell editor keeping its text, with the notices a person's
/// Enter raises when the text changed (SSM_EDITMODEOFF, SSM_DATACHANGE,
/// SSN_CHANGE). False when the cell refused the text.
bool commitEditor(SpreadState& s);

/// The cell Tab (back: Shift+Tab) moves the active cell to: the next (or
/// previous) unlocked cell in row order, a span counting by its anchor;
/// false when none is left before the sheet's end (or start).
bool nextTabStop(const SpreadState& s, bool back, SS_COORD& col, SS_COORD& row);

/// Pixel geometry: left and top of a cell in client coordinates, and the
/// cell under a client point (false outside every cell).
int colWidthPixels(const Sheet& sheet, SS_COORD col);
int rowHeightPixels(const Sheet& sheet, SS_COORD row);
bool cellAtPoint(const Sheet& sheet, int x, int y, SS_COORD& col, SS_COORD& row);
POINT cellOrigin(const Sheet& sheet, SS_COORD col, SS_COORD row);

}  // namespace trxspread
