// Trx_SpreadCells.cpp - cell data, rich cell types, locks, spans and the selection.
#include "spreadsheet/Trx_Spread.h"

#include <fpspread.h>

#include <algorithm>
#include <cstdlib>

#include "frame/VlTempResourceGuard.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// Resource ids of the two pictures that makeCheckBoxType puts on its check box cells.
constexpr int kBitmapChecked = 8134;
constexpr int kBitmapUnchecked = 8136;

// The texts of the list in order, for setColumn.
template <class T, class ToText>
Trx_StringArray textsOf(const AcArray<T>& values, ToText toText)
{
    Trx_StringArray texts;
    for (int i = 0; i < values.length(); ++i)
        texts.append(toText(values[i]));
    return texts;
}

// The column's values, each converted, into a list emptied first.
template <class T, class FromText>
bool readColumn(Trx_Spread& sheet, const int& col, AcArray<T>& values, FromText fromText)
{
    // Emptied before the read, so a refused column leaves the caller with an empty list and not
    // with values from an earlier call.
    values.removeAll();
    Trx_StringArray texts;
    if (!sheet.getColumn(col, texts))
        return false;
    for (int i = 0; i < texts.logicalLength; ++i)
        values.append(fromText(texts[i]));
    return true;
}

// A missing bitmap becomes handle 0, so makeCheckBoxType can pass on whatever loadBitmapOnce left
// in the two fields without checking them for null.
intptr_t bitmapHandle(CBitmap* bitmap)
{
    return bitmap ? reinterpret_cast<intptr_t>(static_cast<HBITMAP>(bitmap->GetSafeHandle())) : 0;
}

}  // namespace

// Tests the upper bounds only. Column 0, row 0 and negative positions pass, which lets getCellText
// read header cells; a caller that must stay inside the data has to check for values below 1
// itself.
bool Trx_Spread::inSheet(const int& col, const int& row)
{
    return col <= getMaxCols() && row <= getMaxRows();
}

// The shared write path of setColumn, setRow and the single-cell setters. asValue chooses between
// the control's value call and its formatted data call. It neither tests created_ nor marks the
// sheet as changed, so both are left to the caller, which can then mark once after a whole run of
// cells.
bool Trx_Spread::putCell(const int& col, const int& row, const Trx_String& text, bool asValue)
{
    const BOOL done = asValue ? SSSetValue(m_hWnd, col, row, text.c_str()) : SSSetData(m_hWnd, col, row, text.c_str());
    return done != FALSE;
}

// ---- Columns and rows as lists ----------------------------------------------------

bool Trx_Spread::setColumn(const int& col, const Trx_StringArray& texts, bool asValue)
{
    if (!created_ || col > getMaxCols())
        return false;
    // The shorter side decides. With 5 texts and 3 rows the last two texts are dropped; with 2
    // texts and 3 rows the third row keeps what it had.
    const int n = std::min(texts.logicalLength, getMaxRows());
    // Lists count from 0 and data rows from 1, so texts[0] goes to row 1. The results of the
    // single writes are not collected: true means the column was accepted, not that each cell took
    // its text.
    for (int i = 0; i < n; ++i)
        putCell(col, i + 1, texts[i], asValue);
    setChanged();
    return true;
}

bool Trx_Spread::setColumnInts(const int& col, const AcArray<int>& values)
{
    return setColumn(col, textsOf(values, [](int v) { return Trx_String(v); }), false);
}

bool Trx_Spread::setColumnDoubles(const int& col, const AcArray<double>& values)
{
    return setColumn(col, textsOf(values, [](double v) { return Trx_String(v, 2, false); }), false);
}

// Writes "1" and "0", the same texts that getColumnBools and getCheckValue look for; a change here
// has to be made in those two as well.
bool Trx_Spread::setColumnBools(const int& col, const AcArray<bool>& values)
{
    return setColumn(col, textsOf(values, [](bool v) { return Trx_String(v ? "1" : "0"); }), false);
}

// Writes positions rather than texts, so it goes through setColumn with asValue set. A position
// outside its cell's limit is replaced by 0 and does not make the call fail.
bool Trx_Spread::setColumnIndexes(const int& col, const AcArray<int>& values)
{
    if (!created_ || col > getMaxCols())
        return false;
    const int rows = getMaxRows();
    const int n = std::min(values.length(), rows);
    Trx_StringArray texts;
    for (int i = 0; i < n; ++i) {
        // A combo cell is bounded by its own items, so that a valid position
        // past the row count (a one-row list showing its third item) is kept;
        // other cells keep the row-count bound.
        int limit = rows;
        SS_CELLTYPE ct;
        // The limit is looked up per cell, since the combo cells of one column may hold different
        // lists. Items are separated by tabs: "a\tb\tc" has two tabs, so three items and a limit
        // of 2; position 2 is kept and 3 becomes 0. An empty list gives the limit -1, which turns
        // every position into 0.
        if (SSGetCellType(m_hWnd, col, i + 1, &ct) && ct.Type == SS_TYPE_COMBOBOX) {
            const int items =
                ct.Text.empty() ? 0 : static_cast<int>(std::count(ct.Text.begin(), ct.Text.end(), '\t')) + 1;
            limit = items - 1;
        }
        texts.append(Trx_String((values[i] < 0 || values[i] > limit) ? 0 : values[i]));
    }
    return setColumn(col, texts, true);
}

// Reads rows 1 to the last into the list, one entry per row even where the cell is blank, so entry
// i belongs to row i + 1. kind goes unchanged to getCellText: getColumn asks for 3, getColumnData
// for 0. The list is emptied first and stays empty when the column is refused.
bool Trx_Spread::getColumnAs(const int& col, Trx_StringArray& texts, const int& kind)
{
    texts.setLogicalLength(0);
    if (!created_ || col > getMaxCols())
        return false;
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r) {
        Trx_String text;
        getCellText(col, r, text, kind);
        texts.append(text);
    }
    return true;
}

bool Trx_Spread::getColumn(const int& col, Trx_StringArray& texts)
{
    return getColumnAs(col, texts, 3);
}

bool Trx_Spread::getColumnData(const int& col, Trx_StringArray& texts)
{
    return getColumnAs(col, texts, 0);
}

// Conversion is by atoi: "12 mm" gives 12, and a blank or non-numeric cell gives 0, so the result
// cannot tell a blank cell from a real zero.
bool Trx_Spread::getColumnInts(const int& col, AcArray<int>& values)
{
    return readColumn(*this, col, values, [](const Trx_String& t) { return std::atoi(t.c_str()); });
}

bool Trx_Spread::getColumnIndexes(const int& col, AcArray<int>& values)
{
    return getColumnInts(col, values);
}

bool Trx_Spread::getColumnDoubles(const int& col, AcArray<double>& values)
{
    return readColumn(*this, col, values, [](const Trx_String& t) { return std::atof(t.c_str()); });
}

// Only the exact text "1" counts as true. A blank cell or any other text becomes false, whereas
// getCheckValue reports such a cell as unreadable.
bool Trx_Spread::getColumnBools(const int& col, AcArray<bool>& values)
{
    return readColumn(*this, col, values, [](const Trx_String& t) { return t == Trx_String("1"); });
}

bool Trx_Spread::setRow(const int& row, const Trx_StringArray& texts, bool asValue)
{
    if (!created_ || row > getMaxRows())
        return false;
    // As in setColumn, surplus texts are dropped and columns beyond the end of the list keep their
    // contents. This is why clearRow has to pass a list as long as the row.
    const int n = std::min(texts.logicalLength, getMaxCols());
    for (int i = 0; i < n; ++i)
        putCell(i + 1, row, texts[i], asValue);
    setChanged();
    return true;
}

bool Trx_Spread::getRow(const int& row, Trx_StringArray& texts)
{
    texts.setLogicalLength(0);
    if (!created_ || row > getMaxRows())
        return false;
    const int cols = getMaxCols();
    for (int c = 1; c <= cols; ++c) {
        Trx_String text;
        getCellText(c, row, text, 3);
        texts.append(text);
    }
    return true;
}

// Overwrites the row through setRow with a list of untouched entries, one per column. It changes
// cell contents only and makes no call that alters types, locks or spans.
bool Trx_Spread::clearRow(const int& row)
{
    if (!created_)
        return false;
    Trx_StringArray empty;
    // std::max keeps a negative column count from becoming the length of the list.
    empty.setLogicalLength(std::max(getMaxCols(), 0));
    return setRow(row, empty, true);
}

// Both ends are included, and a last below first clears nothing. The result is true even if single
// rows were refused.
bool Trx_Spread::clearRows(const int& first, const int& last)
{
    for (int r = first; r <= last; ++r)
        clearRow(r);
    return true;
}

bool Trx_Spread::getAllRows(Trx_Array<Trx_StringArray>& rows)
{
    rows.setLogicalLength(0);
    if (!created_)
        return false;
    const int n = getMaxRows();
    for (int r = 1; r <= n; ++r) {
        Trx_StringArray row;
        getRow(r, row);
        rows.append(row);
    }
    return true;
}

// ---- Single cells ---------------------------------------------------------------------

bool Trx_Spread::getCellText(const int& col, const int& row, Trx_String& text, const int& kind)
{
    // Cleared before any check, so the caller never keeps an old text after a failure.
    text = Trx_String();
    if (!created_ || !inSheet(col, row))
        return false;
    // A kind outside 0 to 3 reads nothing but still returns true with an empty text; success here
    // means that the position was accepted.
    if (kind >= 0 && kind <= 3)
        getCellString(this, col, row, text, kind);
    return true;
}

bool Trx_Spread::setCellInt(const int& col, const int& row, const int& value)
{
    if (!created_)
        return false;
    const bool done = putCell(col, row, Trx_String(value), true);
    // The sheet is marked as changed even if the control refused the write; only the returned
    // value tells whether the cell took it.
    setChanged();
    return done;
}

// value is left alone when the cell is out of range, so callers should set it beforehand. Text
// that atoi cannot read is no failure: it gives 0 and true.
bool Trx_Spread::getCellInt(const int& col, const int& row, int& value)
{
    Trx_String text;
    if (!getCellText(col, row, text, 3))
        return false;
    value = std::atoi(text.c_str());
    return true;
}

bool Trx_Spread::setCellDouble(const int& col, const int& row, const double& value)
{
    if (!created_)
        return false;
    const bool done = putCell(col, row, Trx_String(value, 2, false), false);
    setChanged();
    return done;
}

bool Trx_Spread::getCellDouble(const int& col, const int& row, double& value)
{
    Trx_String text;
    if (!getCellText(col, row, text, 3))
        return false;
    value = std::atof(text.c_str());
    return true;
}

// Returns 0 when there is no window or the control reports no type, so callers should compare with
// a particular type constant, as setSelectedChecks does.
int Trx_Spread::getCellType(const int& col, const int& row)
{
    SS_CELLTYPE ct;
    if (!m_hWnd || !SSGetCellType(m_hWnd, col, row, &ct))
        return 0;
    return ct.Type;
}

bool Trx_Spread::makeEditCell(const int& col, const int& row)
{
    if (!created_)
        return false;
    return setEditTypeCell(col, row);
}

bool Trx_Spread::setCheckValue(const int& col, const int& row, bool checked)
{
    if (!created_)
        return false;
    const bool done = putCell(col, row, checked ? "1" : "0", false);
    setChanged();
    return done;
}

// Three outcomes: "1" and "0" set checked and return true, while anything else returns false and
// leaves checked as it was. applyCheckLock relies on this to leave rows without a check value
// alone.
bool Trx_Spread::getCheckValue(const int& col, const int& row, bool& checked)
{
    Trx_String text;
    if (!getCellText(col, row, text, 3))
        return false;
    if (text.equal("1", false)) {
        checked = true;
        return true;
    }
    if (text.equal("0", false)) {
        checked = false;
        return true;
    }
    return false;
}

// ---- Rich cell types ---------------------------------------------------------------------

bool Trx_Spread::setComboType(const int& col1, const int& row1, const int& col2, const int& row2,
                              const Trx_StringArray& items, bool editable)
{
    if (!created_)
        return false;
    SS_CELLTYPE ct;
    SSSetTypeComboBox(m_hWnd, &ct, editable ? 0x100002 : 0x100000, joinComboItems(items).c_str());
    return SSSetCellTypeRange(m_hWnd, col1, row1, col2, row2, &ct) != FALSE;
}

bool Trx_Spread::setComboCell(const int& col, const int& row, const Trx_StringArray& items, bool editable)
{
    return setComboType(col, row, col, row, items, editable);
}

bool Trx_Spread::setComboColumn(const int& col, const Trx_StringArray& items, bool editable)
{
    // Unlike most column methods, this one also refuses columns below 1, so a header column cannot
    // be turned into a list.
    if (!created_ || col < 1 || col > getMaxCols())
        return false;
    return setComboType(col, 1, col, getMaxRows(), items, editable);
}

// Fills ct for setCheckBoxColumn and setCheckBoxCell; nothing shows until they apply it to cells.
// The handles still belong to the bitmaps kept in checkedPicture_ and uncheckedPicture_, so those
// objects must outlive the cells that draw with them.
void Trx_Spread::makeCheckBoxType(SS_CELLTYPE& ct)
{
    loadBitmapOnce(checkedPicture_, kBitmapChecked);
    loadBitmapOnce(uncheckedPicture_, kBitmapUnchecked);
    const intptr_t off = bitmapHandle(uncheckedPicture_);
    const intptr_t on = bitmapHandle(checkedPicture_);
    // The pictures go in pairs of unchecked and checked, and both pairs use the same two bitmaps.
    // Swapping one pair would show the opposite state in that situation.
    SSSetTypeCheckBox(m_hWnd, &ct, 0x300, "", off, SS_PICT_HANDLE_BITMAP, on, SS_PICT_HANDLE_BITMAP, off,
                      SS_PICT_HANDLE_BITMAP, on, SS_PICT_HANDLE_BITMAP);
}

bool Trx_Spread::setCheckBoxColumn(const int& col, bool border, bool headerSpan)
{
    if (!created_)
        return false;
    SS_CELLTYPE ct;
    makeCheckBoxType(ct);
    const int rows = getMaxRows();
    SSSetCellTypeRange(m_hWnd, col, 1, col, rows, &ct);
    if (border)
        SSSetBorderRange(m_hWnd, col, 1, col, rows, 2, 6, 0);
    if (headerSpan)
        SSAddCellSpan(m_hWnd, col, kHeader, 2, 1);
    return true;
}

bool Trx_Spread::setCheckBoxCell(const int& col, const int& row, bool border)
{
    if (!created_)
        return false;
    SS_CELLTYPE ct;
    makeCheckBoxType(ct);
    SSSetCellType(m_hWnd, col, row, &ct);
    if (border)
        SSSetBorder(m_hWnd, col, row, 2, 6, 0);
    return true;
}

// Lays pairs out along one row, check first and label second: pair 0 uses columns 1 and 2, pair 1
// uses columns 3 and 4. The cells must already be check boxes, as only their contents are written
// here.
void Trx_Spread::setCheckLabelPairs(const Trx_StringArray& labels, const AcArray<bool>& flags, const int& row)
{
    for (int i = 0; i < labels.logicalLength; ++i) {
        if (created_)
            SSSetData(m_hWnd, 2 * i + 2, row, labels[i].c_str());
        // flags may be shorter than labels; the labels left over are still written, and their
        // check cells stay as they are.
        if (i < flags.length())
            setCheckValue(2 * i + 1, row, flags[i]);
    }
}

bool Trx_Spread::setButtonColumn(const int& col, const Trx_String& caption, bool spanHeader)
{
    if (!created_)
        return false;
    SS_CELLTYPE ct;
    SSSetTypeButton(m_hWnd, &ct, 0, caption.c_str());
    SSSetCellTypeRange(m_hWnd, col, 1, col, getMaxRows(), &ct);
    if (spanHeader)
        SSAddCellSpan(m_hWnd, col - 1, kHeader, 2, 1);
    setChanged();
    return true;
}

bool Trx_Spread::setButtonCell(const int& col, const int& row, const Trx_String& caption)
{
    if (!created_)
        return false;
    SS_CELLTYPE ct;
    SSSetTypeButton(m_hWnd, &ct, 0, caption.c_str());
    SSSetCellType(m_hWnd, col, row, &ct);
    setChanged();
    return true;
}

bool Trx_Spread::setResourcePictureCell(const int& col, const int& row, const int& resourceId, bool icon)
{
    if (!created_)
        return false;
    HINSTANCE instance = gTempResourceOverride.GetDefaultResource();
    // Before the module's entry saved its instance, the current resources are this module's.
    if (!instance)
        instance = AfxGetResourceHandle();
    intptr_t handle = 0;
    if (icon)
        handle = reinterpret_cast<intptr_t>(LoadIcon(instance, MAKEINTRESOURCE(resourceId)));
    else
        handle = reinterpret_cast<intptr_t>(LoadBitmap(instance, MAKEINTRESOURCE(resourceId)));
    SS_CELLTYPE ct;
    // The control owns the handle and deletes it with the sheet.
    SSSetTypePictureHandle(m_hWnd, &ct, icon ? 0x211004 : 0x210024, handle, TRUE);
    return SSSetCellType(m_hWnd, col, row, &ct) != FALSE;
}

// Only remembers the column; -1 stands for no link column. No cell is touched here.
bool Trx_Spread::setRowLinkColumn(bool enable, const int& col)
{
    if (!created_)
        return false;
    rowLinkColumn_ = enable ? col : -1;
    return true;
}

// ---- Locks and spans -----------------------------------------------------------------------

bool Trx_Spread::setLock(const int& col, const int& row, bool locked)
{
    if (!m_hWnd)
        return false;
    return SSSetLock(m_hWnd, col, row, locked ? TRUE : FALSE) != FALSE;
}

// Works cell by cell over the data columns, so the row header keeps its lock state. Single
// failures are not reported.
bool Trx_Spread::lockRow(const int& row, bool locked)
{
    const int cols = getMaxCols();
    for (int c = 1; c <= cols; ++c)
        setLock(c, row, locked);
    return true;
}

bool Trx_Spread::lockColumn(const int& col)
{
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r)
        setLock(col, r, true);
    return true;
}

// Tells whether no cell that cellCounts accepts comes after (col, row) in reading order. The given
// cell itself is not tested, so it may be locked. A row below the sheet counts as past the end.
bool Trx_Spread::isLastUnlockedCell(const int& col, const int& row)
{
    const int cols = getMaxCols();
    const int rows = getMaxRows();
    if (row > rows)
        return true;
    for (int r = row; r <= rows; ++r) {
        // The starting row is searched from the next column on, later rows from column 1. From (2,
        // 1) in a sheet of 3 columns, the order is (3, 1), (1, 2), (2, 2) and so on.
        for (int c = (r == row ? col + 1 : 1); c <= cols; ++c) {
            int anchorCol = c;
            int anchorRow = r;
            // A span anchored at or before (col, row) is where the user already is.
            if (cellCounts(c, r, anchorCol, anchorRow) && (anchorCol > col || anchorRow > row))
                return false;
        }
    }
    return true;
}

// A ticked box unlocks the target cell and an unticked one locks it. If the check cell holds
// neither "1" nor "0", the lock stays as it is and the result is false.
bool Trx_Spread::applyCheckLock(const int& checkCol, const int& targetCol, const int& row)
{
    bool checked = false;
    if (!getCheckValue(checkCol, row, checked))
        return false;
    setLock(targetCol, row, !checked);
    return true;
}

// Links the columns in two steps: the current rows get their locks at once, and the remembered
// pair lets OnCommand repeat this for a row whose box is clicked later. There is one pair per
// sheet, so a second call replaces the first link.
bool Trx_Spread::linkCheckColumn(const int& checkCol, const int& targetCol)
{
    const int cols = getMaxCols();
    if (checkCol < 1 || checkCol > cols || targetCol < 1 || targetCol > cols)
        return false;
    checkColumn_ = checkCol;
    targetColumn_ = targetCol;
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r)
        applyCheckLock(checkCol, targetCol, r);
    return true;
}

// Joins neighbouring cells of equal text in one column into vertical spans. It can be called again
// after the data changed, since it first removes the spans anchored in this column.
bool Trx_Spread::mergeEqualCells(const int& col)
{
    if (col < 0 || col > getMaxCols())
        return false;
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r) {
        SS_COORD ac = 0;
        SS_COORD ar = 0;
        SS_COORD nc = 0;
        SS_COORD nr = 0;
        // Only anchors are removed. A cell covered by a span that starts in another column is not
        // an anchor here, so that span survives.
        if (SSGetCellSpan(m_hWnd, col, r, &ac, &ar, &nc, &nr) == SS_SPAN_ANCHOR)
            SSRemoveCellSpan(m_hWnd, col, r);
    }
    int run = 1;
    int runStart = 1;
    Trx_String previous;
    for (int r = 1; r <= rows; ++r) {
        Trx_String text;
        getCellText(col, r, text, 3);
        // Blank cells never start a run, so empty rows are not joined. For A, A, B the second A
        // raises run to 2, and B then closes a span of 2 rows from row 1 and starts its own run at
        // row 3.
        if (!previous.isEmpty() && text.equal(previous, false)) {
            ++run;
            continue;
        }
        if (run > 1)
            SSAddCellSpan(m_hWnd, col, runStart, 1, run);
        run = 1;
        runStart = r;
        previous = text;
    }
    // The loop closes a run only when a different text follows, so one that reaches the last row
    // has to be closed here.
    if (run > 1)
        SSAddCellSpan(m_hWnd, col, runStart, 1, run);
    return true;
}

bool Trx_Spread::removeCellSpan(const int& col, const int& row)
{
    if (!m_hWnd)
        return false;
    SS_COORD ac = 0;
    SS_COORD ar = 0;
    SS_COORD nc = 0;
    SS_COORD nr = 0;
    if (SSGetCellSpan(m_hWnd, col, row, &ac, &ar, &nc, &nr) == SS_SPAN_NO)
        return false;
    // Any cell of a span will do as the argument: the control reports the anchor, and the removal
    // is made there.
    SSRemoveCellSpan(m_hWnd, ac, ar);
    return true;
}

// Also removes spans that merely cross this column, because removeCellSpan goes to their anchor.
// Rows start at 1, so header spans, such as those made by setCheckBoxColumn, are not searched.
bool Trx_Spread::removeColumnSpans(const int& col)
{
    if (col < 0 || col > getMaxCols())
        return false;
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r)
        removeCellSpan(col, r);
    return true;
}

bool Trx_Spread::removeAllSpans()
{
    const int cols = getMaxCols();
    for (int c = 1; c <= cols; ++c)
        removeColumnSpans(c);
    return true;
}

// ---- Active cell and selection -----------------------------------------------------------

bool Trx_Spread::getActiveCell(int& col, int& row)
{
    if (!created_)
        return false;
    SS_COORD c = 0;
    SS_COORD r = 0;
    // If the control has no active cell, (1, 1) is made active and reported, so a true result
    // comes with a position that matches the control.
    if (!SSGetActiveCell(m_hWnd, &c, &r)) {
        c = 1;
        r = 1;
        SSSetActiveCell(m_hWnd, c, r);
    }
    col = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

bool Trx_Spread::getEditSelection(int& start, int& end)
{
    if (!created_ || !SSGetEditMode(m_hWnd))
        return false;
    return SSGetEditSel(m_hWnd, &start, &end) != FALSE;
}

bool Trx_Spread::selectBlock(const int& col1, const int& row1, const int& col2, const int& row2)
{
    if (!created_)
        return false;
    return SSSetSelectBlock(m_hWnd, col1, row1, col2, row2) != FALSE;
}

// Starts at column 0, so the row header is part of the block.
bool Trx_Spread::selectRow(const int& row)
{
    return selectBlock(0, row, getMaxCols(), row);
}

bool Trx_Spread::getSelection(int& fromCol, int& fromRow, int& toCol, int& toRow)
{
    if (!created_)
        return false;
    SS_COORD c1 = 0;
    SS_COORD r1 = 0;
    SS_COORD c2 = 0;
    SS_COORD r2 = 0;
    // The corners are passed on as the control gives them. They can lie on a header or be negative
    // for whole rows or columns, so callers must limit them, as setSelectedChecks does.
    if (SSGetSelectBlock(m_hWnd, &c1, &r1, &c2, &r2)) {
        fromCol = static_cast<int>(c1);
        fromRow = static_cast<int>(r1);
        toCol = static_cast<int>(c2);
        toRow = static_cast<int>(r2);
        return true;
    }
    // No block: the active cell is the whole selection, so callers that walk
    // from..to never meet an unset corner.
    getActiveCell(fromCol, fromRow);
    toCol = fromCol;
    toRow = fromRow;
    return true;
}

int Trx_Spread::getSelectedCol()
{
    int c1 = 0;
    int r1 = 0;
    int c2 = 0;
    int r2 = 0;
    getSelection(c1, r1, c2, r2);
    return c1;
}

// The top row of the selection, or the active row when there is no block. It is 0 before the sheet
// is created, which insertRow, deleteRow and moveRows refuse.
int Trx_Spread::getSelectedRow()
{
    int c1 = 0;
    int r1 = 0;
    int c2 = 0;
    int r2 = 0;
    getSelection(c1, r1, c2, r2);
    return r1;
}
