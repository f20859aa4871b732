// SpreadGridHelpers.cpp - width rules, range fonts and types, cell texts, row helpers.
#include "spreadsheet/SpreadGridHelpers.h"

#include <fpspread.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "spreadsheet/DlgSpreadSize.h"

namespace {

// Limits given to number cells by setRangeCellType; a double holds both exactly.
constexpr double kNumberMin = -99999999999999.0;
constexpr double kNumberMax = 99999999999999.0;

HWND handleOf(CWnd* sheet)
{
    return sheet ? sheet->m_hWnd : nullptr;
}

// The usable width W, the column count M and whether the row-header column
// counts (H) for the width rules.
struct WidthFrame {
    int width = 0;
    int cols = 0;
    int header = 0;
};

// Only fitColumnWidths asks for the vertical scroll bar to be taken off; the other width rules
// share the full client width.
WidthFrame frameOf(HWND h, bool lessScrollBar)
{
    WidthFrame f;
    RECT client{};
    ::GetClientRect(h, &client);
    f.width = client.right - client.left;
    if (lessScrollBar) {
        short vert = 0;
        short horz = 0;
        SSGetScrollBarSize(h, &vert, &horz);
        if (vert > 0)
            f.width -= vert;
    }
    f.cols = static_cast<int>(SSGetMaxCols(h));
    // Kept as 1 or 0 so the rules can add it straight into their column counts.
    f.header = SSGetBool(h, SSB_SHOWROWHEADERS) ? 1 : 0;
    return f;
}

void setWidth(HWND h, int col, int pixels)
{
    SSSetColWidthInPixels(h, col, pixels);
}

// The row-header column goes by two numbers. Callers fold both to 0 so that one comparison is
// enough.
bool isHeaderColumn(int col)
{
    return col == 0 || col == SS_HEADER;
}

}  // namespace

// ---- Width rules -----------------------------------------------------------------

void fitColumnWidths(CWnd* sheet, bool fixedFirst, int fixedWidth)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    const WidthFrame f = frameOf(h, true);
    if (f.cols < 1)
        return;
    // At least 1, because a sheet without columns has already returned; the division below relies
    // on it.
    const int n = f.cols + f.header;
    const int share = f.width / n;
    // One counted column has nobody to share with: it takes the share.
    if (share < fixedWidth || fixedWidth < 1 || n < 2) {
        // A fixed width above the equal share is not applied. With 600 pixels, 5 columns and row
        // headers, the share is 100, so a fixed width of 150 gives every column 100.
        for (int c = 1; c <= f.cols; ++c)
            setWidth(h, c, share);
        setWidth(h, 0, share);
        return;
    }
    // With the same 600 pixels and a fixed width of 50, the other five columns get 550 / 5 = 110
    // each. Whole-number division may leave a few pixels unused.
    const int rest = (f.width - fixedWidth) / (n - 1);
    const int fixedCol = fixedFirst ? 1 : f.cols;
    for (int c = 1; c <= f.cols; ++c)
        setWidth(h, c, c == fixedCol ? fixedWidth : rest);
    setWidth(h, 0, rest);
}

void fitColumnsByPercent(CWnd* sheet, int count, int percentage)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    const WidthFrame f = frameOf(h, false);
    if (f.cols < 1)
        return;
    // A count beyond the sheet covers the sheet; a count of 0 fixes none,
    // and every column then shares the width.
    const int n = std::min(std::abs(count), f.cols);
    // The percentage is for the n columns together, cut to whole pixels. With 1000 pixels, 5
    // columns, row headers, count -2 and 50 percent, columns 4 and 5 get 250 each, and the other
    // three and the row headers get 500 / 4 = 125.
    const int p = n > 0 ? static_cast<int>(std::trunc(percentage * 0.01 * f.width / n)) : 0;
    const int first = count < 0 ? f.cols - n + 1 : 1;
    const int last = count < 0 ? f.cols : n;
    const int others = f.cols + f.header - n;
    // With no others, every column is in the fixed group and the row headers are hidden, so the 0
    // is not used below.
    const int rest = others > 0 ? (f.width - n * p) / others : 0;
    for (int c = 1; c <= f.cols; ++c) {
        if (c >= first && c <= last)
            setWidth(h, c, p);
        else
            setWidth(h, c, rest);
    }
    if (f.header == 1)
        setWidth(h, 0, rest);
}

void fitColumnsAroundFixed(CWnd* sheet, int col, int width)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    const WidthFrame f = frameOf(h, false);
    if (f.cols < 1)
        return;
    // Either number of the row-header column becomes 0, which the loop from 1 never meets.
    const int fixed = isHeaderColumn(col) ? 0 : col;
    // A hidden row-header column takes no room, so the columns share the whole
    // width; with one column and no row headers nothing else shares it.
    const bool hiddenFixed = fixed == 0 && f.header == 0;
    // With 600 pixels, 5 columns and row headers shown, a column fixed at 150 leaves 450 / 5 = 90
    // for each of the others. If the hidden row-header column is the fixed one, each column gets
    // 600 / 5 = 120.
    const int divisor = hiddenFixed ? f.cols : std::max(f.cols + f.header - 1, 1);
    const int rest = (f.width - (hiddenFixed ? 0 : width)) / divisor;
    setWidth(h, fixed, width);
    for (int c = 1; c <= f.cols; ++c)
        if (c != fixed)
            setWidth(h, c, rest);
    if (f.header == 1 && fixed != 0)
        setWidth(h, 0, rest);
}

void setColumnWidthsByLists(CWnd* sheet, const AcArray<int>& columns, const AcArray<int>& widths)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    const WidthFrame f = frameOf(h, false);
    if (f.cols < 1)
        return;
    // Only entries that have both a column and a width are added up.
    const int k = std::min(columns.length(), widths.length());
    int sum = 0;
    for (int i = 0; i < k; ++i)
        sum += widths[i];
    // Tells whether a column is listed, with both row-header numbers taken as 0 to match the
    // numbering used below.
    auto named = [&](int col) {
        for (int i = 0; i < columns.length(); ++i) {
            const int listed = isHeaderColumn(columns[i]) ? 0 : columns[i];
            if (listed == col)
                return true;
        }
        return false;
    };
    const int others = f.cols + f.header - k;
    if (others > 0) {
        // With 600 pixels, 4 columns, row headers shown and widths 100 and 50 listed for two
        // columns, the three others get 450 / 3 = 150 each.
        const int rest = (f.width - sum) / others;
        if (f.header == 1 && !named(0))
            setWidth(h, 0, rest);
        for (int c = 1; c <= f.cols; ++c)
            if (!named(c))
                setWidth(h, c, rest);
    }
    // Runs even when no other column is left to share. If a column is listed twice, the later
    // width stands.
    for (int i = 0; i < columns.length() && i < widths.length(); ++i)
        setWidth(h, isHeaderColumn(columns[i]) ? 0 : columns[i], widths[i]);
}

// Both ends are included, and a range with from above to changes nothing. The numbers go to the
// control as given, without a check against the sheet's size.
void setColumnWidthRange(CWnd* sheet, int from, int to, int width)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    for (int c = from; c <= to; ++c)
        setWidth(h, c, width);
}

// ---- Fonts and cell types on ranges ----------------------------------------------------

HFONT createSheetFont(const std::string& face, int height, bool bold, LOGFONT& lf)
{
    lf = LOGFONT{};
    lf.lfHeight = height;
    lf.lfWeight = bold ? 700 : 400;
    lf.lfCharSet = 1;
    lf.lfOutPrecision = 2;
    lf.lfClipPrecision = 1;
    // The last character stays 0 from the clearing above, so a face name that is too long is cut
    // but still terminated.
    std::strncpy(lf.lfFaceName, face.c_str(), sizeof(lf.lfFaceName) - 1);
    // The caller owns the font and must delete it, as setRangeFont does.
    return CreateFontIndirect(&lf);
}

// The current settings are read first because the set call takes all of them together. Only the
// two colours are passed back; status, delay and font are replaced.
void setTextTipFont(HWND sheet, const LOGFONT& lf)
{
    WORD status = 0;
    LONG delay = 0;
    LOGFONT current{};
    COLORREF back = 0;
    COLORREF fore = 0;
    SSGetTextTip(sheet, &status, &delay, &current, &back, &fore);
    SSSetTextTip(sheet, 1, 0, &lf, back, fore);
}

// The tab is the separator, so an item must not contain one or it would read as two. An empty list
// gives an empty text.
Trx_String joinComboItems(const Trx_StringArray& items)
{
    Trx_String joined;
    for (int i = 0; i < items.logicalLength; ++i) {
        if (i > 0)
            joined.append('\t');
        joined.append(items[i]);
    }
    return joined;
}

void setRangeFont(CWnd* sheet, int col1, int row1, int col2, int row2, const std::string& face, int height, bool bold,
                  bool textTips)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    LOGFONT lf;
    HFONT font = createSheetFont(face, height, bold, lf);
    // The control copies the font's description, so the handle goes at once.
    SSSetFontRange(h, col1, row1, col2, row2, font, FALSE);
    if (textTips)
        setTextTipFont(h, lf);
    // Deleted only after both uses; the text tips take the description in lf, not this handle.
    DeleteObject(font);
}

void setRangeTypeEdit(CWnd* sheet, int col1, int row1, int col2, int row2)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    SS_CELLTYPE ct;
    SSSetTypeEdit(h, &ct, 0x400000, 100);
    SSSetCellTypeRange(h, col1, row1, col2, row2, &ct);
}

void setRangeTypeCombo(CWnd* sheet, int col1, int row1, int col2, int row2, const Trx_StringArray& items, bool flag)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    SS_CELLTYPE ct;
    SSSetTypeComboBox(h, &ct, flag ? 2 : 0, joinComboItems(items).c_str());
    SSSetCellTypeRange(h, col1, row1, col2, row2, &ct);
}

void setColumnTypeCombo(CWnd* sheet, int col, const Trx_StringArray& items)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    SS_CELLTYPE ct;
    SSSetTypeComboBox(h, &ct, 0x420000, joinComboItems(items).c_str());
    // Covers the rows the sheet has at the time of the call, without the header row.
    SSSetCellTypeRange(h, col, 1, col, SSGetMaxRows(h), &ct);
}

void setColumnTypeComboList(CWnd* sheet, int col, const std::vector<std::string>& items)
{
    Trx_StringArray list;
    for (const std::string& item : items)
        list.append(item);
    setColumnTypeCombo(sheet, col, list);
}

// Builds one cell type from the record and applies it to the whole range. An unknown kind returns
// before the sheet is touched or marked as changed.
void setRangeCellType(CWnd* sheet, const Trx_CellTypeRecord& type, int col1, int row1, int col2, int row2)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    long style = type.style;
    if (type.extraStyle != 0)
        style |= type.extraStyle;
    SS_CELLTYPE ct;
    switch (type.kind) {
        case 0:
            SSSetTypeNumberEx(h, &ct, style, static_cast<short>(type.decimals), kNumberMin, kNumberMax);
            break;
        case 1:
            SSSetTypeEdit(h, &ct, style, type.maxLength);
            break;
        case 2:
            SSSetTypePicture(h, &ct, style | 0x20, type.pictureName.c_str());
            break;
        default:
            return;
    }
    SSSetCellTypeRange(h, col1, row1, col2, row2, &ct);
    // The other range setters here do not set this flag; a caller that needs it after them must
    // set it itself.
    SSSetBool(h, SSB_CHANGEMADE, TRUE);
}

// ---- Cell texts --------------------------------------------------------------------------

bool getCellStdText(CWnd* sheet, int col, int row, std::string& text, int kind)
{
    // Cleared before any check, so each false return leaves an empty text and not an old one.
    text.clear();
    HWND h = handleOf(sheet);
    if (!h)
        return false;
    int length = 0;
    switch (kind) {
        case 0:
            length = SSGetDataLen(h, col, row);
            break;
        case 1:
            length = SSGetFormulaLen(h, col, row);
            break;
        case 2:
            length = SSGetCellTagLen(h, col, row);
            break;
        case 3:
            length = SSGetValueLen(h, col, row);
            break;
        default:
            return false;
    }
    if (length <= 0)
        return false;
    // The control is asked for the length first; the extra byte is room for the terminator.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    int got = 0;
    switch (kind) {
        case 0:
            got = SSGetData(h, col, row, buffer.data(), length + 1);
            break;
        case 1:
            got = SSGetFormula(h, col, row, buffer.data(), length + 1);
            break;
        case 2:
            got = SSGetCellTag(h, col, row, buffer.data(), length + 1);
            break;
        // Only kind 3 gets here, since the first switch has already turned away unknown kinds. A
        // new kind must be added to both switches.
        default:
            got = SSGetValue(h, col, row, buffer.data(), length + 1);
            break;
    }
    if (got <= 0)
        return false;
    // Copying up to the first zero drops the unused end of the buffer.
    text.assign(buffer.c_str());
    return true;
}

bool getCellString(CWnd* sheet, int col, int row, Trx_String& text, int kind)
{
    std::string std;
    const bool found = getCellStdText(sheet, col, row, std, kind);
    // Assigned also on failure, so the caller's old text is replaced by an empty one.
    text = Trx_String(std);
    return found;
}

// ---- Row helpers -------------------------------------------------------------------------

void insertRowBelowActive(CWnd* sheet)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    const SS_COORD rows = SSGetMaxRows(h);
    // The sheet grows first, so that the last row has room when the insertion moves rows down.
    // With 10 rows and row 4 active, the sheet gets 11 rows and the new one is row 5.
    SSSetMaxRows(h, rows + 1);
    SS_COORD col = 0;
    SS_COORD row = 0;
    SSGetActiveCell(h, &col, &row);
    // A negative row counts as the header row, so the new row becomes row 1.
    if (row < 0)
        row = 0;
    SSInsRow(h, row + 1);
    // Starts at column 0, so the new row's header cell gets the font too.
    setRangeFont(sheet, 0, static_cast<int>(row + 1), static_cast<int>(SSGetMaxCols(h)), static_cast<int>(row + 1),
                 "Tahoma", 15, false, false);
    ::SetFocus(h);
    SSSetActiveCell(h, col < 1 ? 1 : col, row + 1);
}

void deleteActiveRow(CWnd* sheet)
{
    HWND h = handleOf(sheet);
    if (!h)
        return;
    const SS_COORD rows = SSGetMaxRows(h);
    if (rows < 1)
        return;
    SS_COORD col = 0;
    SS_COORD row = 0;
    SSGetActiveCell(h, &col, &row);
    // With a header cell active there is no data row to delete.
    if (row < 1 || row > rows)
        return;
    SSDelRow(h, row);
    ::SetFocus(h);
    // Lowered after the deletion: the rows below have moved up by then, so the row cut off is the
    // spare one at the end.
    SSSetMaxRows(h, rows - 1);
    if (rows - 1 < 1)
        return;
    // Deleting the last row moves the active cell up onto the new last row.
    const SS_COORD keepRow = std::min(row, rows - 1);
    // Deleting row 5 of 5 goes to row 4. Deleting row 2 stays on row 2, which now holds the former
    // row 3.
    SSSetActiveCell(h, col, keepRow);
    SSSetEditMode(h, TRUE);
    // Selects the whole text, so typing replaces it.
    SSSetEditSel(h, 0, SSGetDataLen(h, col, keepRow));
}

// ---- Size and headers -----------------------------------------------------------------------

bool editSheetSizeAndHeaders(CWnd* sheet)
{
    HWND h = handleOf(sheet);
    if (!h)
        return false;
    DlgSpreadSize dlg(sheet);
    dlg.columns = static_cast<int>(SSGetMaxCols(h));
    dlg.rows = static_cast<int>(SSGetMaxRows(h));
    // Row 0 and column 0 are the header row and the row-header column.
    SSGetRowHeightInPixels(h, 0, &dlg.headerRowHeight);
    SSGetColWidthInPixels(h, 0, &dlg.headerColWidth);
    for (int i = 1; i <= dlg.columns; ++i) {
        std::string text;
        getCellStdText(sheet, i, 0, text, 3);
        // Added even when the header is empty, so that index i - 1 stays the header of column i.
        dlg.columnHeaders.Add(CString(text.c_str()));
    }
    for (int j = 1; j <= dlg.rows; ++j) {
        std::string text;
        getCellStdText(sheet, 0, j, text, 3);
        dlg.rowHeaders.Add(CString(text.c_str()));
    }
    // Nothing has been written to the sheet so far, so leaving the dialog without OK changes
    // nothing.
    if (dlg.DoModal() != IDOK)
        return false;
    // The new counts come first, so the header texts below go to rows and columns that exist.
    SSSetMaxCols(h, dlg.columns);
    SSSetMaxRows(h, dlg.rows);
    SSSetColWidthInPixels(h, 0, dlg.headerColWidth);
    SSSetRowHeightInPixels(h, 0, dlg.headerRowHeight);
    // Bounded by the list and by the new count, so texts beyond a reduced size are dropped. Index
    // 0 belongs to row 1.
    for (int j = 0; j < dlg.rowHeaders.GetSize() && j < dlg.rows; ++j)
        SSSetData(h, 0, j + 1, dlg.rowHeaders[j]);
    for (int i = 0; i < dlg.columnHeaders.GetSize() && i < dlg.columns; ++i)
        SSSetData(h, i + 1, 0, dlg.columnHeaders[i]);
    SSSetBool(h, SSB_CHANGEMADE, TRUE);
    return true;
}
