// SSSheet.cpp - sheet-level SS functions: counts, options, looks
#include <cstring>

#include "SpreadWindow.h"

using trxspread::SpreadState;
using trxspread::stateOf;

BOOL SSReset(HWND hWnd)
{
    SPREAD_OR(FALSE);
    // Puts a default-built sheet in place of the old one: cells, sizes, spans, options and colours
    // go together.
    s->sheet.replaceData(trxspread::SheetData());
    // The editor's state lives beside the sheet data, so replacing the data does not close it.
    // Left open, it could show its old text as the content of a cell in the new sheet.
    s->editing = false;
    s->editText.clear();
    return TRUE;
}

void SSSetMaxCols(HWND hWnd, SS_COORD cols)
{
    SPREAD_OR();
    // Goes through the sheet and not straight to the field, unlike most settings below, so that
    // the sheet can act on a new count.
    s->sheet.setMaxCols(cols);
}
void SSSetMaxRows(HWND hWnd, SS_COORD rows)
{
    SPREAD_OR();
    s->sheet.setMaxRows(rows);
}
SS_COORD SSGetMaxCols(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().maxCols;
}
SS_COORD SSGetMaxRows(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().maxRows;
}

BOOL SSSetBool(HWND hWnd, short index, BOOL value)
{
    SPREAD_OR(FALSE);
    if (index < 0 || index >= SSB_COUNT)
        return FALSE;
    // The old setting is read through the reference before it is overwritten, and it is what the
    // function returns. FALSE can therefore mean "was off" as well as "bad index"; it is not a
    // sign of failure.
    bool& o = s->sheet.data().options[index];
    const BOOL old = o ? TRUE : FALSE;
    o = value != FALSE;
    return old;
}
BOOL SSGetBool(HWND hWnd, short index)
{
    SPREAD_OR(FALSE);
    if (index < 0 || index >= SSB_COUNT)
        return FALSE;
    return s->sheet.data().options[index] ? TRUE : FALSE;
}

void SSSetAppearance(HWND hWnd, WORD appearance)
{
    SPREAD_OR();
    s->sheet.data().appearance = appearance;
}
WORD SSGetAppearance(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().appearance;
}
BOOL SSSetActionKey(HWND hWnd, WORD action, BOOL shift, BOOL ctrl, WORD key)
{
    SPREAD_OR(FALSE);
    // Actions are used as an array index, so just 0 to 3 are let through. Setting one again
    // replaces its key and both shift states.
    if (action >= 4)
        return FALSE;
    s->sheet.data().actionKeys[action] = {shift, ctrl, key, true};
    return TRUE;
}
void SSSetOperationMode(HWND hWnd, WORD mode)
{
    SPREAD_OR();
    s->sheet.data().operationMode = mode;
}
WORD SSGetOperationMode(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().operationMode;
}
void SSSetCursor(HWND hWnd, WORD type, intptr_t cursor)
{
    SPREAD_OR();
    s->sheet.data().cursorType = type;
    s->sheet.data().cursor = cursor;
}

// Makes a setter and a getter for one pair of colours; back_ and fore_ are the names of the
// SheetData fields. COLOR_PAIR(SelColor, selBack, selFore) defines SSSetSelColor and
// SSGetSelColor. The getter takes null for a colour that is not wanted and writes nothing when the
// window has no sheet.
#define COLOR_PAIR(Name, back_, fore_)                          \
    void SSSet##Name(HWND hWnd, COLORREF back, COLORREF fore)   \
    {                                                           \
        SPREAD_OR();                                            \
        s->sheet.data().back_ = back;                           \
        s->sheet.data().fore_ = fore;                           \
    }                                                           \
    void SSGet##Name(HWND hWnd, COLORREF* back, COLORREF* fore) \
    {                                                           \
        SPREAD_OR();                                            \
        if (back)                                               \
            *back = s->sheet.data().back_;                      \
        if (fore)                                               \
            *fore = s->sheet.data().fore_;                      \
    }
COLOR_PAIR(GrayAreaColor, grayBack, grayFore)
COLOR_PAIR(SelColor, selBack, selFore)
COLOR_PAIR(LockColor, lockBack, lockFore)

void SSSetEditEnterAction(HWND hWnd, WORD action)
{
    SPREAD_OR();
    s->sheet.data().editEnterAction = action;
}
WORD SSGetEditEnterAction(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().editEnterAction;
}
void SSSetAutoSizeVisible(HWND hWnd, SS_COORD visibleCols, SS_COORD visibleRows)
{
    SPREAD_OR();
    // These are counts of columns and rows to be seen, kept apart from the sheet's own maxCols and
    // maxRows, which stay as they are.
    s->sheet.data().autoSizeCols = visibleCols;
    s->sheet.data().autoSizeRows = visibleRows;
}
void SSSetUnitType(HWND hWnd, WORD unitType)
{
    SPREAD_OR();
    s->sheet.data().unitType = unitType;
}
WORD SSGetUnitType(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().unitType;
}
void SSSetGridType(HWND hWnd, WORD gridType)
{
    SPREAD_OR();
    s->sheet.data().gridType = gridType;
}
WORD SSGetGridType(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().gridType;
}
void SSSetGridColor(HWND hWnd, COLORREF color)
{
    SPREAD_OR();
    s->sheet.data().gridColor = color;
}
COLORREF SSGetGridColor(HWND hWnd)
{
    SPREAD_OR(0);
    return s->sheet.data().gridColor;
}

BOOL SSSetTextTip(HWND hWnd, WORD status, LONG delay, const LOGFONT* font, COLORREF back, COLORREF fore)
{
    SPREAD_OR(FALSE);
    trxspread::SheetData& d = s->sheet.data();
    d.tipStatus = status;
    d.tipDelay = delay;
    // A null font keeps the one set before, while the other four settings are overwritten on each
    // call.
    if (font)
        d.tipFont = *font;
    d.tipBack = back;
    d.tipFore = fore;
    return TRUE;
}
BOOL SSGetTextTip(HWND hWnd, WORD* status, LONG* delay, LOGFONT* font, COLORREF* back, COLORREF* fore)
{
    SPREAD_OR(FALSE);
    const trxspread::SheetData& d = s->sheet.data();
    // Each output may be null, so a caller can ask for a single setting.
    if (status)
        *status = d.tipStatus;
    if (delay)
        *delay = d.tipDelay;
    if (font)
        *font = d.tipFont;
    if (back)
        *back = d.tipBack;
    if (fore)
        *fore = d.tipFore;
    return TRUE;
}
void SSSetCellNoteIndicator(HWND hWnd, WORD indicator)
{
    SPREAD_OR();
    s->sheet.data().cellNoteIndicator = indicator;
}
BOOL SSGetClientRect(HWND hWnd, RECT* rect)
{
    SPREAD_OR(FALSE);
    if (!rect)
        return FALSE;
    // The window's whole client area as Windows reports it; headers and scroll bars drawn inside
    // it are not taken off.
    return GetClientRect(hWnd, rect);
}
void SSGetScrollBarSize(HWND hWnd, short* vertWidth, short* horzHeight)
{
    SPREAD_OR();
    // Derived from the options and not measured: a bar that is switched off counts as 0, one that
    // is on has the fixed size.
    if (vertWidth)
        *vertWidth = s->sheet.data().options[SSB_VERTSCROLLBAR] ? SS_SCROLLBAR_SIZE : 0;
    if (horzHeight)
        *horzHeight = s->sheet.data().options[SSB_HORZSCROLLBAR] ? SS_SCROLLBAR_SIZE : 0;
}

BOOL SSGetCellSendingMsg(HWND hWnd, SS_COORD* col, SS_COORD* row)
{
    SPREAD_OR(FALSE);
    // The position is kept in the window state rather than in the sheet data, so it is not part of
    // what SSReset replaces.
    if (col)
        *col = s->sendCol;
    if (row)
        *row = s->sendRow;
    return TRUE;
}

BOOL SSSetActiveCell(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SPREAD_OR(FALSE);
    col = trxspread::Sheet::norm(col);
    row = trxspread::Sheet::norm(row);
    // Header positions (0) cannot become active, hence the test for 1 on top of validCell.
    if (col < 1 || row < 1 || !s->sheet.validCell(col, row))
        return FALSE;
    // The edit must end before the active cell moves, because the editor's text is tied to the
    // active cell: left open, it would be read as the content of the new one. The typed text is
    // dropped, not committed; to keep it, call SSSetEditMode with FALSE first.
    s->editing = false;
    s->sheet.data().activeCol = col;
    s->sheet.data().activeRow = row;
    return TRUE;
}
BOOL SSGetActiveCell(HWND hWnd, SS_COORD* col, SS_COORD* row)
{
    SPREAD_OR(FALSE);
    const trxspread::SheetData& d = s->sheet.data();
    if (col)
        *col = d.activeCol;
    if (row)
        *row = d.activeRow;
    // The outputs are filled in either way. FALSE says that they do not name a cell, since 0
    // stands for "none".
    return d.activeCol > 0 && d.activeRow > 0;
}
BOOL SSSetSelectBlock(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2)
{
    SPREAD_OR(FALSE);
    trxspread::SheetData& d = s->sheet.data();
    d.hasBlock = true;
    d.blockCol = trxspread::Sheet::norm(col);
    d.blockRow = trxspread::Sheet::norm(row);
    // -1 as a far corner is kept as it is instead of being normalised. The corners are not checked
    // against the sheet here; clipBlock does that through normRange when the block is used.
    d.blockCol2 = col2 == -1 ? -1 : trxspread::Sheet::norm(col2);
    d.blockRow2 = row2 == -1 ? -1 : trxspread::Sheet::norm(row2);
    return TRUE;
}
BOOL SSGetSelectBlock(HWND hWnd, SS_COORD* col, SS_COORD* row, SS_COORD* col2, SS_COORD* row2)
{
    SPREAD_OR(FALSE);
    const trxspread::SheetData& d = s->sheet.data();
    // The corners stay in the data after SSClearSelection, so this flag has to be looked at before
    // they are.
    if (!d.hasBlock)
        return FALSE;
    if (col)
        *col = d.blockCol;
    if (row)
        *row = d.blockRow;
    if (col2)
        *col2 = d.blockCol2;
    if (row2)
        *row2 = d.blockRow2;
    return TRUE;
}
BOOL SSClearSelection(HWND hWnd)
{
    SPREAD_OR(FALSE);
    // Clearing the flag is enough: SSGetSelectBlock and the clipboard calls test it before they
    // read the corners.
    s->sheet.data().hasBlock = false;
    return TRUE;
}

BOOL SSSetEditMode(HWND hWnd, BOOL on)
{
    SPREAD_OR(FALSE);
    trxspread::SheetData& d = s->sheet.data();
    if (!on) {
        // Ending the edit by code commits a changed text as Enter would,
        // notices included: callers rely on the change notice that follows.
        if (s->editing && s->editChanged)
            return trxspread::commitEditor(*s) ? TRUE : FALSE;
        // An edit without changes is simply closed. Turning edit mode off when it is already off
        // also ends here and succeeds.
        s->editing = false;
        return TRUE;
    }
    // The editor works on the active cell, so there must be one.
    if (d.activeCol < 1 || d.activeRow < 1)
        return FALSE;
    s->editing = true;
    // Starts as unchanged, so that switching edit mode off straight away commits nothing. Turning
    // it on during an edit loads the cell's data again and drops what was typed.
    s->editChanged = false;
    s->editText = s->sheet.getData(d.activeCol, d.activeRow);
    // Start and end are equal, which means a caret without a selection, placed after the last
    // character: for "abc" both are 3.
    s->selStart = s->selEnd = static_cast<int>(s->editText.size());
    return TRUE;
}
BOOL SSGetEditMode(HWND hWnd)
{
    SPREAD_OR(FALSE);
    return s->editing ? TRUE : FALSE;
}
BOOL SSSetEditSel(HWND hWnd, int start, int end)
{
    SPREAD_OR(FALSE);
    if (!s->editing)
        return FALSE;
    const int n = static_cast<int>(s->editText.size());
    // The end is settled first because the start is then limited by it. With 5 characters, (0, -1)
    // selects the whole text, (2, 99) gives 2 to 5, and (9, 3) becomes an empty selection at 3.
    // The stored pair thus keeps 0 <= start <= end <= length.
    if (end < 0 || end > n)
        end = n;
    if (start < 0)
        start = 0;
    if (start > end)
        start = end;
    s->selStart = start;
    s->selEnd = end;
    return TRUE;
}
BOOL SSGetEditSel(HWND hWnd, int* start, int* end)
{
    SPREAD_OR(FALSE);
    // Without an open editor the stored positions are left over from an earlier edit, so they are
    // not reported.
    if (!s->editing)
        return FALSE;
    if (start)
        *start = s->selStart;
    if (end)
        *end = s->selEnd;
    return TRUE;
}
