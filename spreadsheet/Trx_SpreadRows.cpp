// Trx_SpreadRows.cpp - row and column editing, menu actions, keys and Tab navigation.
#include "spreadsheet/Trx_Spread.h"

#include <fpspread.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "spreadsheet/DlgFindReplace.h"

namespace {

// Menu command ids in the order of the popup menu's id list: the n-th
// command item of a sheet's menu carries the n-th id.
constexpr UINT kMenuIds[] = {32811, 32812, 32816, 32817, 32818, 32800, 32801, 32802, 32803, 32804};

// Must accept the same kinds for which OnRButtonDown makes a command item, because runMenuAction
// finds the clicked item by counting them.
bool isCommandKind(int kind)
{
    return kind >= 2 && kind <= 9;
}

}  // namespace

// ---- Rows and columns --------------------------------------------------------------

void Trx_Spread::copyColumn(const int& from, const int& to)
{
    if (!created_)
        return;
    // The block starts at the header, so the column's heading is copied along with its cells.
    SSCopyRange(m_hWnd, from, kHeader, from, getMaxRows(), to, kHeader);
    setChanged();
}

void Trx_Spread::copyRow(const int& from, const int& to)
{
    if (!created_)
        return;
    SSCopyRange(m_hWnd, kHeader, from, getMaxCols(), from, kHeader, to);
    setChanged();
}

bool Trx_Spread::insertRow(const int& row, bool askHeader, bool copy)
{
    // Row 0 and below are the header row: a whole-column selection must not
    // insert above the first row or copy over the column headers.
    if (!created_ || row < 1 || row > getMaxRows() + 1)
        return false;
    // The sheet grows before the control inserts, so the last row has somewhere to go. With 5 rows
    // and row 3, the limit becomes 6 and the old rows 3 to 5 end up at 4 to 6.
    setMaxRows(getMaxRows() + 1, false);
    SSInsRow(m_hWnd, row);
    formatNewRow(row, true);
    // The model is the row that was pushed down, now at row + 1. A row inserted at the very end
    // has none below it and stays uncopied.
    if (copy && row + 1 <= getMaxRows())
        copyRow(row + 1, row);
    // The name is asked after the copy, because copyRow includes the header cell and would
    // overwrite it.
    if (askHeader)
        SSSetData(m_hWnd, kHeader, row, askHeaderName(true).c_str());
    setChanged();
    return true;
}

// The column counterpart of insertRow, with the same order of steps: grow, insert, format, copy
// from the column pushed right, then ask for the heading.
bool Trx_Spread::insertColumn(const int& col, bool askHeader, bool copy)
{
    if (!created_ || col < 1 || col > getMaxCols() + 1)
        return false;
    setMaxCols(getMaxCols() + 1, false);
    SSInsCol(m_hWnd, col);
    formatNewColumn(col, true);
    if (copy && col + 1 <= getMaxCols())
        copyColumn(col + 1, col);
    if (askHeader)
        SSSetData(m_hWnd, col, kHeader, askHeaderName(false).c_str());
    setChanged();
    return true;
}

// Returns the number of the new row, or 0 if the sheet is not created. Unlike insertRow, it copies
// from the row above, as there is none below.
int Trx_Spread::appendRow(bool copy)
{
    if (!created_)
        return 0;
    const int r = getMaxRows() + 1;
    // The limit has to be raised first, since clearRow writes through setRow, which refuses rows
    // beyond it.
    setMaxRows(r, false);
    clearRow(r);
    formatNewRow(r, true);
    if (copy && r >= 2)
        copyRow(r - 1, r);
    setChanged();
    return r;
}

bool Trx_Spread::insertRowBelowSelection(bool copy)
{
    return insertRow(getSelectedRow() + 1, false, copy);
}

bool Trx_Spread::insertRowWithTexts(const Trx_StringArray& texts)
{
    const int row = getSelectedRow() + 1;
    if (!insertRow(row, false, false))
        return false;
    // The texts go into the row just made, wherever it was inserted.
    return setRow(row, texts, false);
}

// Returns the number of rows left. 0 stands for a refusal and also for a sheet that has just lost
// its only row.
int Trx_Spread::deleteRow(const int& row)
{
    if (!created_ || row < 1 || row > getMaxRows())
        return 0;
    if (!SSDelRow(m_hWnd, row))
        return 0;
    // Deleting moves the later rows up but leaves the row count alone, so the count is lowered
    // here to drop the blank row at the end.
    setMaxRows(getMaxRows() - 1, false);
    setChanged();
    return getMaxRows();
}

int Trx_Spread::deleteColumn(const int& col)
{
    if (!created_ || col < 1 || col > getMaxCols())
        return 0;
    if (!SSDelCol(m_hWnd, col))
        return 0;
    setMaxCols(getMaxCols() - 1, false);
    setChanged();
    return getMaxCols();
}

int Trx_Spread::deleteSelectedRow()
{
    return deleteRow(getSelectedRow());
}

// Exchanges the block with the cells that start at to. Moving row 3 to 2 puts the old row 2 at 3.
// Columns start at 1, so row headers stay in place, and the active cell and selection follow to
// the new position.
bool Trx_Spread::moveRows(const int& first, const int& last, const int& to)
{
    // Row 0 is the header row: a selection that starts there must not swap
    // the column headers into the sheet.
    if (!created_ || to < 1 || to > getMaxRows() || first < 1 || last < first || last > getMaxRows())
        return false;
    const int col = getSelectedCol();
    SSSwapRange(m_hWnd, 1, first, getMaxCols(), last, 1, to);
    SSSetActiveCell(m_hWnd, col, to);
    SSSetSelectBlock(m_hWnd, col, to, col, to);
    setChanged();
    return true;
}

// On the first row the target is 0, which moveRows refuses, so the call returns false and changes
// nothing. Moving the last row down fails in the same way.
bool Trx_Spread::moveSelectedRowUp()
{
    const int row = getSelectedRow();
    return moveRows(row, row, row - 1);
}

bool Trx_Spread::moveSelectedRowDown()
{
    const int row = getSelectedRow();
    return moveRows(row, row, row + 1);
}

bool Trx_Spread::setSelectedChecks(bool checked)
{
    if (!created_)
        return false;
    int c1 = 0;
    int r1 = 0;
    int c2 = 0;
    int r2 = 0;
    getSelection(c1, r1, c2, r2);
    const int cols = getMaxCols();
    const int rows = getMaxRows();
    // A negative end means the whole extent. With 10 rows, a selected column with rows -1 to -1
    // becomes 1 to 10: the end is replaced here, the start raised to 1 below. The end must be
    // replaced before the limits are applied, or the loops would not run.
    if (c2 < 0)
        c2 = cols;
    if (r2 < 0)
        r2 = rows;
    c1 = std::max(c1, 1);
    r1 = std::max(r1, 1);
    c2 = std::min(c2, cols);
    r2 = std::min(r2, rows);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (getCellType(c, r) == SS_TYPE_CHECKBOX)
                SSSetData(m_hWnd, c, r, checked ? "1" : "0");
    setChanged();
    return true;
}

// ---- Context menu ------------------------------------------------------------------------

void Trx_Spread::runMenuAction(const int& slot)
{
    // The slots count the command items the menu showed: separators and
    // kinds that made no item take none.
    AcArray<int> commands;
    for (int i = 0; i < menuKinds_.length(); ++i)
        if (isCommandKind(menuKinds_[i]))
            commands.append(menuKinds_[i]);
    if (slot < 0 || slot >= commands.length())
        return;
    switch (commands[slot]) {
        case 2:
            SSClipboardCopy(m_hWnd);
            break;
        case 3:
            SSClipboardPaste(m_hWnd);
            setChanged();
            break;
        case 4:
            // The new row takes the place of the selected one and is a copy of it, since the
            // selected row is pushed down and serves as the model.
            insertRow(getSelectedRow(), false, true);
            break;
        case 5:
            deleteRow(getSelectedRow());
            break;
        case 6:
            insertColumn(getSelectedCol(), true, true);
            break;
        case 7:
            deleteColumn(getSelectedCol());
            break;
        case 8:
            setSelectedChecks(true);
            break;
        case 9:
            setSelectedChecks(false);
            break;
        default:
            break;
    }
}

BOOL Trx_Spread::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    for (int slot = 0; slot < static_cast<int>(std::size(kMenuIds)); ++slot)
        if (kMenuIds[slot] == id)
            runMenuAction(slot);
    const UINT code = HIWORD(wParam);
    // Active only after linkCheckColumn has set both columns. The clicked row is taken from the
    // active cell, its target cell gets the matching lock, and the active cell moves there.
    if (checkColumn_ > 0 && targetColumn_ > 0 && (code == SSN_BUTTONDOWN || code == SSN_BUTTONUP)) {
        int col = 0;
        int row = 0;
        if (getActiveCell(col, row) && col == checkColumn_) {
            applyCheckLock(checkColumn_, targetColumn_, row);
            SSSetActiveCell(m_hWnd, targetColumn_, row);
        }
    }
    return TSpread::OnCommand(wParam, lParam);
}

// ---- Keys ------------------------------------------------------------------------------------

bool Trx_Spread::findOrReplaceNext(bool replace)
{
    // Without a dialog, the key press only opens one; searching starts with the next press.
    if (!findWindow_) {
        createFindReplaceDialog();
        return true;
    }
    if (replace)
        findWindow_->replace(true);
    else
        findWindow_->findNext(true);
    return true;
}

BOOL Trx_Spread::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        if (msg->wParam == VK_F3) {
            findOrReplaceNext(false);
            return TRUE;
        }
        if (msg->wParam == VK_F5) {
            findOrReplaceNext(true);
            return TRUE;
        }
        // F8 switches permanent edit mode and, unlike F3 and F5, still travels on to the base
        // class.
        if (msg->wParam == VK_F8 && f8Allowed_ && created_)
            SSSetBool(m_hWnd, SSB_EDITMODEPERMANENT, !SSGetBool(m_hWnd, SSB_EDITMODEPERMANENT));
    }
    return TSpread::PreTranslateMessage(msg);
}

// ---- Focus and Tab ---------------------------------------------------------------------------

bool Trx_Spread::focusIsSpread()
{
    HWND focus = ::GetFocus();
    if (!focus)
        return false;
    char name[200] = {};
    ::GetClassName(focus, name, sizeof(name));
    // Compares without regard to case. A class name shorter than the prefix fails at its closing
    // zero, so the loop never reads past it. The casts keep negative char values away from
    // tolower.
    auto startsWith = [&](const char* prefix) {
        for (size_t i = 0; prefix[i]; ++i)
            if (std::tolower(static_cast<unsigned char>(name[i])) !=
                std::tolower(static_cast<unsigned char>(prefix[i])))
                return false;
        return true;
    };
    return startsWith("SPR32") || startsWith("fpSpr");
}

// Decides whether Tab navigation may stop at a cell. The cell must be unlocked and, if it lies in
// a span, so must the anchor, which is then reported in anchorCol and anchorRow. Outside a span
// they name the cell itself.
bool Trx_Spread::cellCounts(const int& col, const int& row, int& anchorCol, int& anchorRow)
{
    anchorCol = col;
    anchorRow = row;
    if (SSGetLock(m_hWnd, col, row))
        return false;
    SS_COORD ac = 0;
    SS_COORD ar = 0;
    SS_COORD nc = 0;
    SS_COORD nr = 0;
    if (SSGetCellSpan(m_hWnd, col, row, &ac, &ar, &nc, &nr) == SS_SPAN_NO)
        return true;
    if (SSGetLock(m_hWnd, ac, ar))
        return false;
    anchorCol = static_cast<int>(ac);
    anchorRow = static_cast<int>(ar);
    return true;
}

// Searches row by row from the top left; findLastUnlockedCell goes the opposite way. Together they
// give the edges at which handleTabKey lets the focus leave.
bool Trx_Spread::findFirstUnlockedCell(int& col, int& row)
{
    if (!created_)
        return false;
    const int cols = getMaxCols();
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            int anchorCol = c;
            int anchorRow = r;
            if (cellCounts(c, r, anchorCol, anchorRow)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

bool Trx_Spread::findLastUnlockedCell(int& col, int& row)
{
    if (!created_)
        return false;
    const int cols = getMaxCols();
    const int rows = getMaxRows();
    for (int r = rows; r >= 1; --r) {
        for (int c = cols; c >= 1; --c) {
            int anchorCol = c;
            int anchorRow = r;
            if (cellCounts(c, r, anchorCol, anchorRow)) {
                col = anchorCol;
                row = r;
                return true;
            }
        }
    }
    return false;
}

bool Trx_Spread::focusUnlockedCell(bool first)
{
    if (!created_ || !isVisible())
        return false;
    int col = 0;
    int row = 0;
    // The cell is looked for before SetFocus, so a fully locked sheet does not take the focus.
    if (!(first ? findFirstUnlockedCell(col, row) : findLastUnlockedCell(col, row)))
        return false;
    SetFocus();
    SSSetActiveCell(m_hWnd, col, row);
    SSSetSelectBlock(m_hWnd, col, row, col, row);
    return true;
}

// Only decides and moves nothing. action is 1 if the key is not for this sheet, 0 to stay inside,
// 2 to leave forwards and 3 to leave backwards. In an unlocked 3 by 3 sheet with (3, 3) active,
// Tab gives 2 and Shift+Tab gives 0.
bool Trx_Spread::handleTabKey(const int& key, int& action)
{
    action = 1;
    if (key != VK_TAB || !created_ || !isVisible() || !focusIsSpread())
        return false;
    int col = 0;
    int row = 0;
    getActiveCell(col, row);
    // GetKeyState sets the high bit while a key is held, which makes its result negative.
    const bool backwards = ::GetKeyState(VK_SHIFT) < 0;
    int edgeCol = 0;
    int edgeRow = 0;
    const bool found = backwards ? findFirstUnlockedCell(edgeCol, edgeRow) : findLastUnlockedCell(edgeCol, edgeRow);
    const int leave = backwards ? 3 : 2;
    // With every cell locked there is nowhere to go inside: the focus leaves.
    if (!found)
        action = leave;
    else
        action = (col == edgeCol && row == edgeRow) ? leave : 0;
    return true;
}
