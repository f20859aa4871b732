// Trx_SpreadSearch.cpp - text search in cell values and the find window's lifetime.
#include "spreadsheet/Trx_Spread.h"

#include <fpspread.h>

#include <algorithm>

#include "spreadsheet/DlgFindReplace.h"
#include "resources/DlgFindReplace_ids.h"

namespace {

// Every occurrence of what (case ignored) in text replaced by with.
Trx_String replaceEvery(const Trx_String& text, const Trx_String& what, const Trx_String& with)
{
    Trx_String result;
    int from = 0;
    // The search goes on behind the match in text, not in result, so a replacement that itself
    // contains what is not replaced again. An empty what would never move from forward;
    // replaceInCell refuses it before calling.
    for (int at = text.find(what, false, 0); at >= 0; at = text.find(what, false, from)) {
        result.append(text.getSubStringAt(from, at - from));
        result.append(with);
        // With "abcabd", "AB" and "x": the match at 0 sets from to 2, the match at 3 adds "c" and
        // "x" and sets from to 5, and the tail "d" makes "xcxd".
        from = at + what.length();
    }
    result.append(text.getSubStringAt(from));
    return result;
}

// The first column from first to last of the row whose value holds (or is) text.
bool findInRow(Trx_Spread& sheet, const Trx_String& text, bool substring, int row, int first, int last, int& col)
{
    for (int c = first; c <= last; ++c) {
        Trx_String value;
        sheet.getCellText(c, row, value, 3);
        const bool hit = substring ? value.find(text, false) >= 0 : value.equal(text, false);
        if (hit) {
            col = c;
            return true;
        }
    }
    return false;
}

}  // namespace

// Looks at one row only, from startCol to its right. col is written only on a hit.
bool Trx_Spread::findTextInRow(const Trx_String& text, bool substring, const int& row, const int& startCol, int& col)
{
    if (!created_ || text.isEmpty())
        return false;
    const int first = std::max(startCol, 1);
    // Row 0, the header row, is accepted. A start behind the last column is a plain miss, so
    // callers may pass the column after a hit without checking it.
    if (row < 0 || row > getMaxRows() || first > getMaxCols())
        return false;
    // Past the last cell every text is empty and matches nothing.
    return findInRow(*this, text, substring, row, first, getLastCol(), col);
}

// Takes the first match at or after the start cell and does not wrap round to the top. col and row
// keep their values when nothing is found.
bool Trx_Spread::findText(const Trx_String& text, bool substring, const int& startCol, const int& startRow, int& col,
                          int& row)
{
    if (!created_ || text.isEmpty())
        return false;
    // Row by row over the cells that exist: a sheet may declare millions.
    for (const auto& [c, r] : getStoredCells(true)) {
        // The start column counts in the start row only: from column 3 of row 5, column 2 of row 5
        // is skipped but column 1 of row 6 is examined. Column 0 holds row headers and is left
        // out.
        if (r < startRow || c < 1 || (r == startRow && c < startCol))
            continue;
        Trx_String value;
        getCellText(c, r, value, 3);
        if (substring ? value.find(text, false) >= 0 : value.equal(text, false)) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

bool Trx_Spread::findSubstring(const Trx_String& text, const int& startCol, const int& startRow, int& col, int& row)
{
    return findText(text, true, startCol, startRow, col, row);
}

bool Trx_Spread::findExactText(const Trx_String& text, const int& startCol, const int& startRow, int& col, int& row)
{
    return findText(text, false, startCol, startRow, col, row);
}

// pos is zero-based and is written only on a hit; a negative startPos searches from the beginning.
bool Trx_Spread::findInCell(const Trx_String& text, const int& col, const int& row, const int& startPos, int& pos)
{
    if (text.isEmpty())
        return false;
    Trx_String value;
    if (!getCellText(col, row, value, 3))
        return false;
    const int at = value.find(text, false, std::max(startPos, 0));
    if (at < 0)
        return false;
    pos = at;
    return true;
}

bool Trx_Spread::selectFoundText(const Trx_String& text, const int& col, const int& row, const int& startPos)
{
    int pos = 0;
    if (!findInCell(text, col, row, startPos, pos))
        return false;
    SetFocus();
    SS_COORD activeCol = 0;
    SS_COORD activeRow = 0;
    const bool editing = SSGetEditMode(m_hWnd) != FALSE;
    // An edit open in another cell must end before the active cell moves; one already open in the
    // target cell is kept. If the active cell cannot be read, the edit is ended too.
    if (editing && (!SSGetActiveCell(m_hWnd, &activeCol, &activeRow) || activeCol != col || activeRow != row))
        SSSetEditMode(m_hWnd, FALSE);
    SSSetActiveCell(m_hWnd, col, row);
    if (!SSGetEditMode(m_hWnd))
        SSSetEditMode(m_hWnd, TRUE);
    // The selection belongs to the cell's editor, hence edit mode first. For "plate" in "steel
    // plate" it runs from 6 to 11, the end being exclusive.
    SSSetEditSel(m_hWnd, pos, pos + text.length());
    return true;
}

bool Trx_Spread::replaceInCell(const int& col, const int& row, const Trx_String& findText,
                               const Trx_String& replacement)
{
    if (!created_ || findText.isEmpty())
        return false;
    // A formula cell's value is its result; writing it back as data would
    // drop the formula.
    if (SSGetFormulaLen(m_hWnd, col, row) > 0)
        return false;
    Trx_String value;
    if (!getCellText(col, row, value, 3) || value.find(findText, false) < 0)
        return false;
    return SSSetData(m_hWnd, col, row, replaceEvery(value, findText, replacement).c_str()) != FALSE;
}

// col and row are both the starting cell and the result. The rest of that cell is searched first,
// then the cells after it.
bool Trx_Spread::findNextOccurrence(const Trx_String& text, int& col, int& row, const int& startPos, int& pos)
{
    if (findInCell(text, col, row, startPos, pos))
        return true;
    int foundCol = 0;
    int foundRow = 0;
    // col + 1 may lie behind the last column; findText then simply continues with the next row.
    // Separate result variables keep col and row unchanged on a miss.
    if (!findSubstring(text, col + 1, row, foundCol, foundRow))
        return false;
    if (!findInCell(text, foundCol, foundRow, 0, pos))
        return false;
    col = foundCol;
    row = foundRow;
    return true;
}

bool Trx_Spread::replaceSelection(const Trx_String& replacement)
{
    int start = 0;
    int end = 0;
    if (!getEditSelection(start, end))
        return false;
    int col = 1;
    int row = 1;
    getActiveCell(col, row);
    if (SSGetFormulaLen(m_hWnd, col, row) > 0)
        return false;
    Trx_String value;
    if (!getCellText(col, row, value, 3))
        return false;
    // Replacing 6 to 11 of "steel plate" with "bar" gives "steel bar". An empty selection only
    // inserts.
    value.removeAt(start, end - start);
    value.insertAt(start, replacement);
    SSSetEditMode(m_hWnd, FALSE);
    const bool written = SSSetData(m_hWnd, col, row, value.c_str()) != FALSE;
    if (written)
        setChanged();
    return written;
}

bool Trx_Spread::createFindReplaceDialog()
{
    if (findWindow_ || !created_)
        return false;
    findWindow_ = new DlgFindReplace(this);
    // A failed Create clears the pointer again, as a non-null findWindow_ would block every later
    // attempt.
    if (!findWindow_->Create(IDD_FIND_REPLACE, this)) {
        delete findWindow_;
        findWindow_ = nullptr;
        return false;
    }
    findWindow_->ShowWindow(SW_SHOW);
    return true;
}

bool Trx_Spread::destroyFindReplaceDialog()
{
    if (!findWindow_)
        return false;
    DlgFindReplace* window = findWindow_;
    // Cleared before the window goes, so that a call coming back here during DestroyWindow finds
    // nothing left to destroy.
    findWindow_ = nullptr;
    window->DestroyWindow();
    delete window;
    return true;
}
