// Trx_Spread.cpp - creation, look, size, fonts, simple cell types, widths and header texts.
#include "spreadsheet/Trx_Spread.h"

#include <fpspread.h>

#include <algorithm>

#include "spreadsheet/DlgFindReplace.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// The control's number range for number cells.
constexpr double kNumberMin = -99999999999999.0;
// Fourteen nines stay far below 2^53, so a double holds both bounds exactly.
constexpr double kNumberMax = 99999999999999.0;

// Static-text style given to header cells before their texts are measured.
constexpr long kHeaderStaticStyle = 140;

}  // namespace

IMPLEMENT_DYNAMIC(Trx_Spread, TSpread)

BEGIN_MESSAGE_MAP(Trx_Spread, TSpread)
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(SSM_COMBOSELCHANGE, &Trx_Spread::OnComboNotice)
END_MESSAGE_MAP()

Trx_Spread::Trx_Spread() = default;

// The members are released before the window. The explicit window teardown happens while the
// object is still a full Trx_Spread; left to the CWnd destructor, messages sent during destruction
// would no longer reach this class's message map.
Trx_Spread::~Trx_Spread()
{
    deleteContextMenu();
    delete checkedPicture_;
    delete uncheckedPicture_;
    checkedPicture_ = uncheckedPicture_ = nullptr;
    if (findWindow_) {
        findWindow_->DestroyWindow();
        delete findWindow_;
        findWindow_ = nullptr;
    }
    // The handle may be null when creation never succeeded, so both the member and the live window
    // are checked.
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

// ---- Creation, look and lifetime -------------------------------------------

bool Trx_Spread::createFromPlaceholder(CWnd* parent, const int& id, bool keepRect)
{
    if (!parent)
        return false;
    CWnd* placeholder = parent->GetDlgItem(id);
    if (!placeholder)
        return false;
    parent_ = parent->m_hWnd;

    // The rectangle is taken against the parent's window rectangle, not its
    // client area; the fixed offset makes up for a captioned dialog's frame.
    CRect rect;
    CRect parentRect;
    placeholder->GetWindowRect(&rect);
    parent->GetWindowRect(&parentRect);
    // Screen coordinates become offsets from the parent's corner. A placeholder at screen (130,
    // 250) in a parent at (100, 200) gives (30, 50), and without keepRect the shift below makes
    // that (25, 30).
    rect.OffsetRect(-parentRect.left, -parentRect.top);
    if (!keepRect)
        rect.OffsetRect(-5, -20);
    // The placeholder goes first because the new window takes over its id; two children with one
    // id would make GetDlgItem ambiguous. Its rectangle must therefore already have been read.
    placeholder->DestroyWindow();

    if (Create(WS_CHILD | WS_VISIBLE, rect, parent, static_cast<UINT>(id))) {
        // The sheet starts with no rows or columns, so the first setMaxRows or setMaxCols finds an
        // old count of 0 and formats the headers as a whole.
        SSSetMaxRows(m_hWnd, 0);
        SSSetMaxCols(m_hWnd, 0);
        SSSetAppearance(m_hWnd, 1);
        for (WORD action = 0; action <= 2; ++action)
            SSSetActionKey(m_hWnd, action, FALSE, FALSE, 0);
        // Set only after the window exists; most sizing and formatting methods test created_ and
        // do nothing until then.
        controlId_ = id;
        created_ = true;
    }
    return created_;
}

// Applies the options in one batch with redraw off. An editMode other than 0 or 1 still gets the
// common look but leaves permanent editing, the horizontal scroll bar and the Enter action as they
// were.
bool Trx_Spread::setDefaultAppearance(const int& editMode)
{
    if (!created_)
        return false;
    HWND h = m_hWnd;
    SSSetBool(h, SSB_REDRAW, FALSE);
    SSSetBool(h, SSB_ALLOWUSERFORMULAS, FALSE);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    SSSetBool(h, SSB_ALLOWMULTIBLOCKS, FALSE);
    SSSetBool(h, 34, TRUE);
    SSSetBool(h, 32, TRUE);
    SSSetBool(h, SSB_PROCESSTAB, FALSE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    SSSetBool(h, SSB_EDITMODEREPLACE, TRUE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    SSSetGrayAreaColor(h, GetSysColor(COLOR_BTNFACE), 0x8000000B);
    SSSetCursor(h, 1, -1);
    SSSetSelColor(h, 0x6A240A, 0xFFFFFF);
    SSSetBool(h, SSB_VERTSCROLLBAR, TRUE);
    SSSetBool(h, SSB_SHOWCOLHEADERS, TRUE);
    SSSetBool(h, SSB_SHOWROWHEADERS, TRUE);
    // Options set twice keep their last value, so Tab processing ends up on here; moving this line
    // above the earlier call would turn it off.
    SSSetBool(h, SSB_PROCESSTAB, TRUE);
    SSSetLockColor(h, 0xE6E6E6, 0x8000000B);
    if (editMode == 1) {
        SSSetBool(h, SSB_EDITMODEPERMANENT, TRUE);
        SSSetBool(h, SSB_HORZSCROLLBAR, FALSE);
        SSSetEditEnterAction(h, 0);
    } else if (editMode == 0) {
        SSSetBool(h, SSB_EDITMODEPERMANENT, FALSE);
        SSSetBool(h, SSB_HORZSCROLLBAR, TRUE);
        SSSetEditEnterAction(h, 5);
    }
    // Redraw is switched on unconditionally, so a call made inside the lifetime of a
    // Trx_SpreadNoRedraw ends that guard's effect early.
    SSSetBool(h, SSB_REDRAW, TRUE);
    return true;
}

// A non-null pointer counts as loaded and is left alone, whatever resource id is passed. The
// caller owns the new bitmap, as the destructor does for the two check-box pictures.
void Trx_Spread::loadBitmapOnce(CBitmap*& bitmap, const int& resourceId)
{
    if (bitmap)
        return;
    bitmap = new CBitmap;
    bitmap->LoadBitmap(static_cast<UINT>(resourceId));
}

void Trx_Spread::hide()
{
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

void Trx_Spread::show()
{
    if (m_hWnd)
        ShowWindow(SW_SHOW);
}

// Tests the sheet's own WS_VISIBLE style, not that of its parents: a shown sheet inside a hidden
// dialog still counts as visible, unlike with IsWindowVisible.
bool Trx_Spread::isVisible()
{
    return m_hWnd && ::IsWindow(m_hWnd) && (GetStyle() & WS_VISIBLE) != 0;
}

// There is no check of created_ here; callers make sure the window exists first, as resize does.
void Trx_Spread::setChanged()
{
    SSSetBool(m_hWnd, SSB_CHANGEMADE, TRUE);
}

// ---- Size ---------------------------------------------------------------------

int Trx_Spread::getMaxRows()
{
    return created_ ? static_cast<int>(SSGetMaxRows(m_hWnd)) : -1;
}

int Trx_Spread::getMaxCols()
{
    return created_ ? static_cast<int>(SSGetMaxCols(m_hWnd)) : -1;
}

int Trx_Spread::getLastCol()
{
    return created_ ? static_cast<int>(SSGetLastValidCol(m_hWnd)) : -1;
}

std::vector<std::pair<int, int>> Trx_Spread::getStoredCells(bool byRows)
{
    std::vector<std::pair<int, int>> cells;
    if (!created_)
        return cells;
    // The first call passes no buffers and only asks for the number of cells; the second fills two
    // arrays of exactly that size, which are then paired index by index.
    const SS_COORD n = SSGetValidCells(m_hWnd, byRows, nullptr, nullptr, 0);
    std::vector<SS_COORD> cols(static_cast<size_t>(n)), rows(static_cast<size_t>(n));
    SSGetValidCells(m_hWnd, byRows, cols.data(), rows.data(), n);
    cells.reserve(static_cast<size_t>(n));
    for (SS_COORD i = 0; i < n; ++i)
        cells.emplace_back(static_cast<int>(cols[static_cast<size_t>(i)]),
                           static_cast<int>(rows[static_cast<size_t>(i)]));
    return cells;
}

bool Trx_Spread::setMaxRows(const int& rows, bool copy)
{
    return resize(true, rows, copy);
}

bool Trx_Spread::setMaxCols(const int& cols, bool copy)
{
    return resize(false, cols, copy);
}

// Rows and columns grow alike: the new ones copy the last old one when asked
// and take the sheet's fonts, the header cell of each bold.
bool Trx_Spread::resize(bool rows, int count, bool copy)
{
    if (!created_)
        return false;
    // The old count must be read before the control gets the new one, since it is not stored
    // anywhere else and decides which rows or columns are new.
    const int old = rows ? getMaxRows() : getMaxCols();
    if (rows)
        SSSetMaxRows(m_hWnd, count);
    else
        SSSetMaxCols(m_hWnd, count);
    setChanged();
    // Shrinking, or keeping the same count, ends here: no fonts are touched, but the changed flag
    // is already set.
    if (old >= count)
        return true;
    // A sheet without rows (columns) has no last one to copy: its 0 is the header.
    if (copy && old >= 1)
        for (int i = old + 1; i <= count; ++i) {
            // All copies come from the same old last line. Growing from 3 rows to 5 copies row 3
            // to 4 and then to 5.
            if (rows)
                copyRow(old, i);
            else
                copyColumn(old, i);
        }
    // With an old count of 0 there is no old line to start from, and 0 would address the header,
    // so both headers are formatted anew. Otherwise the range starts at the old last line: growing
    // from 3 to 5 sets header fonts for 3 to 5.
    if (old == 0)
        setHeaderFonts();
    else if (rows)
        setFontRange(kHeader, old, kHeader, count, fontName_, fontSize_, true, true);
    else
        setFontRange(old, kHeader, count, kHeader, fontName_, fontSize_, true, true);
    // The body font needs at least one line in the other direction; a sheet with rows but no
    // columns gets its body fonts once columns are added.
    const int across = rows ? getMaxCols() : getMaxRows();
    if (across >= 1) {
        if (rows)
            setFontRange(1, std::max(old, 1), across, count, fontName_, fontSize_, false, false);
        else
            setFontRange(std::max(old, 1), 1, count, across, fontName_, fontSize_, false, false);
    }
    return true;
}

// ---- Fonts ----------------------------------------------------------------------

bool Trx_Spread::setFontRange(const int& col1, const int& row1, const int& col2, const int& row2,
                              const Trx_String& face, const int& size, bool bold, bool textTips)
{
    if (!created_)
        return false;
    LOGFONT lf;
    // One LOGFONT describes both the cell font and the tip font, so the two match. The tip font is
    // set for the window rather than the range, so the latest call with textTips decides it for
    // the whole sheet.
    HFONT font = createSheetFont(face.c_str(), size, bold, lf);
    // Handed over: the control deletes the font when the sheet goes.
    SSSetFontRange(m_hWnd, col1, row1, col2, row2, font, TRUE);
    if (textTips)
        setTextTipFont(m_hWnd, lf);
    return true;
}

// Only stores the height; cells already formatted keep their font until applyFonts or another font
// operation runs.
int Trx_Spread::setFontSize(const int& size)
{
    fontSize_ = size;
    return fontSize_;
}

// The two headers are set separately because each exists only along its own count; the corner cell
// is in neither range.
void Trx_Spread::setHeaderFonts()
{
    const int cols = getMaxCols();
    const int rows = getMaxRows();
    if (cols >= 1)
        setFontRange(1, kHeader, cols, kHeader, fontName_, fontSize_, true, true);
    if (rows >= 1)
        setFontRange(kHeader, 1, kHeader, rows, fontName_, fontSize_, true, true);
}

// The header step also sets the text-tip font, to bold. With textTips true the body step then
// replaces it by the plain font, so the body must come second.
void Trx_Spread::applyFonts(bool textTips)
{
    setHeaderFonts();
    const int cols = getMaxCols();
    const int rows = getMaxRows();
    if (cols >= 1 && rows >= 1)
        setFontRange(1, 1, cols, rows, fontName_, fontSize_, false, textTips);
}

// Rows outside 1 to the current count are ignored, which also covers a sheet not yet created,
// whose count is -1.
void Trx_Spread::formatNewRow(const int& row, bool headerToo)
{
    if (row < 1 || row > getMaxRows())
        return;
    if (headerToo)
        setFontRange(kHeader, row, kHeader, row, fontName_, fontSize_, true, true);
    const int cols = getMaxCols();
    if (cols >= 1)
        setFontRange(1, row, cols, row, fontName_, fontSize_, false, false);
}

void Trx_Spread::formatNewColumn(const int& col, bool headerToo)
{
    if (col < 1 || col > getMaxCols())
        return;
    if (headerToo)
        setFontRange(col, kHeader, col, kHeader, fontName_, fontSize_, true, true);
    const int rows = getMaxRows();
    if (rows >= 1)
        setFontRange(col, 1, col, rows, fontName_, fontSize_, false, false);
}

// ---- Simple cell types on ranges ----------------------------------------------

bool Trx_Spread::setEditType(const int& col1, const int& row1, const int& col2, const int& row2, const int& style,
                             const int& maxLength)
{
    if (!created_)
        return false;
    // The cell type is built once in a local structure and then applied to the whole range in a
    // single call.
    SS_CELLTYPE ct;
    SSSetTypeEdit(m_hWnd, &ct, style, maxLength);
    return SSSetCellTypeRange(m_hWnd, col1, row1, col2, row2, &ct) != FALSE;
}

bool Trx_Spread::setEditTypeRange(const int& col1, const int& row1, const int& col2, const int& row2)
{
    return setEditType(col1, row1, col2, row2, 0x110000, 200);
}

bool Trx_Spread::setEditTypeCell(const int& col, const int& row)
{
    return setEditTypeRange(col, row, col, row);
}

bool Trx_Spread::setEditTypeColumn(const int& col)
{
    return setEditTypeRange(col, 1, col, getMaxRows());
}

void Trx_Spread::setNumberType(const int& col1, const int& row1, const int& col2, const int& row2, const int& decimals,
                               bool styleFlag)
{
    if (!created_)
        return;
    SS_CELLTYPE ct;
    SSSetTypeNumberEx(m_hWnd, &ct, styleFlag ? 0x10400000 : 0x10100000, static_cast<short>(decimals), kNumberMin,
                      kNumberMax);
    SSSetCellTypeRange(m_hWnd, col1, row1, col2, row2, &ct);
}

void Trx_Spread::setNumberTypeCell(const int& col, const int& row, const int& decimals, bool styleFlag)
{
    setNumberType(col, row, col, row, decimals, styleFlag);
}

void Trx_Spread::setNumberTypeColumn(const int& col, const int& decimals, bool styleFlag)
{
    setNumberType(col, 1, col, getMaxRows(), decimals, styleFlag);
}

void Trx_Spread::setStaticTextCell(const int& col, const int& row, const int& style)
{
    if (!created_)
        return;
    SS_CELLTYPE ct;
    SSSetTypeStaticText(m_hWnd, &ct, style);
    SSSetCellType(m_hWnd, col, row, &ct);
}

// Unlike the edit and number column methods, this one changes the header cell too. It takes a
// separate call because the header's number, -32767, does not adjoin row 1.
void Trx_Spread::setStaticTextColumn(const int& col, const int& style)
{
    if (!created_)
        return;
    SS_CELLTYPE ct;
    SSSetTypeStaticText(m_hWnd, &ct, style);
    SSSetCellTypeRange(m_hWnd, col, 1, col, getMaxRows(), &ct);
    SSSetCellType(m_hWnd, col, kHeader, &ct);
}

// ---- Widths and heights -----------------------------------------------------------

void Trx_Spread::autoFitColumn(const int& col, bool skipType8)
{
    const int rows = getMaxRows();
    double widest = 0;
    bool measured = false;
    // The step jumps from the header straight to 1, so a sheet of 3 rows visits -32767, 1, 2, 3.
    // Counting up by one from the header would walk through thousands of numbers that are not
    // rows.
    for (int r = kHeader; r <= rows; r = (r == kHeader ? 1 : r + 1)) {
        if (skipType8 && getCellType(col, r) == SS_TYPE_PICTURE)
            continue;
        double w = 0;
        double h = 0;
        if (SSGetMaxTextCellSize(m_hWnd, col, r, &w, &h)) {
            widest = std::max(widest, w);
            measured = true;
        }
    }
    // When no cell could be measured the old width stays, instead of collapsing to 0.
    if (measured)
        SSSetColWidth(m_hWnd, col, widest);
}

void Trx_Spread::autoFitRow(const int& row)
{
    const int cols = getMaxCols();
    double tallest = 0;
    bool measured = false;
    // Same walk as in autoFitColumn, across the columns: header first, then 1 onwards.
    for (int c = kHeader; c <= cols; c = (c == kHeader ? 1 : c + 1)) {
        double w = 0;
        double h = 0;
        if (SSGetMaxTextCellSize(m_hWnd, c, row, &w, &h)) {
            tallest = std::max(tallest, h);
            measured = true;
        }
    }
    if (measured)
        SSSetRowHeight(m_hWnd, row, tallest);
}

// The header cells become static text before measuring and keep that type afterwards. Returns the
// column count, so -1 for a sheet not created.
int Trx_Spread::autoFitColumns(bool skipType8)
{
    const int cols = getMaxCols();
    if (cols >= 1) {
        SS_CELLTYPE ct;
        SSSetTypeStaticText(m_hWnd, &ct, kHeaderStaticStyle);
        SSSetCellTypeRange(m_hWnd, 1, kHeader, cols, kHeader, &ct);
    }
    for (int c = 1; c <= cols; ++c)
        autoFitColumn(c, skipType8);
    return cols;
}

void Trx_Spread::autoFitRows()
{
    const int rows = getMaxRows();
    if (rows >= 1) {
        SS_CELLTYPE ct;
        SSSetTypeStaticText(m_hWnd, &ct, kHeaderStaticStyle);
        SSSetCellTypeRange(m_hWnd, kHeader, 1, kHeader, rows, &ct);
    }
    for (int r = 1; r <= rows; ++r)
        autoFitRow(r);
}

// The two loops begin at 1 and so leave out the header row's height and the header column's width;
// the last two calls add them, after the header cells have received their static type.
void Trx_Spread::autoFitAll()
{
    autoFitColumns(false);
    autoFitRows();
    autoFitRow(kHeader);
    autoFitColumn(kHeader, false);
}

double Trx_Spread::getCellTextWidth(const int& col, const int& row)
{
    double w = 0;
    double h = 0;
    SSGetMaxTextCellSize(m_hWnd, col, row, &w, &h);
    return w;
}

// Measures the body rows only, so a long header text does not count, and an empty column list
// gives 0. The result is in the unit autoFitColumn hands to SSSetColWidth, not in pixels.
double Trx_Spread::getColumnTextWidth(const int& col)
{
    double widest = 0;
    const int rows = getMaxRows();
    for (int r = 1; r <= rows; ++r)
        widest = std::max(widest, getCellTextWidth(col, r));
    return widest;
}

int Trx_Spread::getTotalColWidth()
{
    int total = 0;
    int pixels = 0;
    // Column 0 reaches the header column here. A column whose width cannot be read adds nothing.
    if (SSGetColWidthInPixels(m_hWnd, 0, &pixels))
        total += pixels;
    const int cols = getMaxCols();
    for (int c = 1; c <= cols; ++c) {
        pixels = 0;
        if (SSGetColWidthInPixels(m_hWnd, c, &pixels))
            total += pixels;
    }
    return total;
}

void Trx_Spread::fitColumnsToWindow()
{
    fitColumnWidths(this, false, -1);
}

void Trx_Spread::stretchColumnToWindow(const int& col)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    short vert = 0;
    short horz = 0;
    SSGetScrollBarSize(m_hWnd, &vert, &horz);
    if (vert > 0)
        width -= vert;
    int current = 0;
    SSGetColWidthInPixels(m_hWnd, col, &current);
    // The column gets what the others leave free. With 500 pixels of client width, a 17 pixel
    // scroll bar, a total of 400 and a current width of 100, it becomes 483 + 100 - 400 = 183, and
    // the new total is 483. When the others already fill the window the result is not positive and
    // the width stays.
    const int wanted = width + current - getTotalColWidth();
    if (wanted > 0)
        SSSetColWidthInPixels(m_hWnd, col, wanted);
}

// Only records the mode; nothing moves until applyColWidthMode runs, directly or through the next
// WM_SIZE.
void Trx_Spread::setColWidthMode(const int& mode, const int& param1, const int& param2)
{
    widthMode_ = mode;
    widthParam1_ = param1;
    widthParam2_ = param2;
}

void Trx_Spread::setColWidthLists(const int& mode, const AcArray<int>& columns, const AcArray<int>& widths)
{
    widthMode_ = mode;
    widthColumns_ = columns;
    widthValues_ = widths;
}

void Trx_Spread::applyColWidthMode()
{
    // WM_SIZE can arrive while the window is still being created, before created_ is set; this
    // check keeps the width code from running that early.
    if (!created_)
        return;
    switch (widthMode_) {
        case 1:
            fitColumnsToWindow();
            break;
        case 2:
            autoFitColumns(false);
            autoFitRows();
            break;
        case 3:
            fitColumnsByPercent(this, widthParam1_, widthParam2_);
            break;
        case 4:
            fitColumnsAroundFixed(this, widthParam1_, widthParam2_);
            break;
        case 5:
            setColumnWidthsByLists(this, widthColumns_, widthValues_);
            break;
        default:
            break;
    }
}

void Trx_Spread::OnSize(UINT type, int cx, int cy)
{
    // The control handles its new size first, so the widths are then computed for the resized
    // window.
    TSpread::OnSize(type, cx, cy);
    applyColWidthMode();
}

// Handling the message here without calling Default keeps it from the control's own window
// procedure.
LRESULT Trx_Spread::OnComboNotice(WPARAM, LPARAM)
{
    return 0;
}

// ---- Header texts ------------------------------------------------------------------

void Trx_Spread::setRowHeaders(const Trx_StringArray& texts)
{
    setColumn(kHeader, texts, false);
}

void Trx_Spread::getRowHeaders(Trx_StringArray& texts)
{
    getColumn(kHeader, texts);
}

// Column headers lie side by side in the header row, so they are written through setRow, while row
// headers go through setColumn.
void Trx_Spread::setColumnHeaders(const Trx_StringArray& texts)
{
    setRow(kHeader, texts, false);
}

void Trx_Spread::getColumnHeaders(Trx_StringArray& texts)
{
    getRow(kHeader, texts);
}

// ---- Trx_SpreadNoRedraw ---------------------------------------------------------------

Trx_SpreadNoRedraw::Trx_SpreadNoRedraw(Trx_Spread* sheet) : sheet_(sheet)
{
    if (sheet_ && sheet_->m_hWnd)
        SSSetBool(sheet_->m_hWnd, SSB_REDRAW, FALSE);
}

// The bool only selects this overload and its value is not read. The destructor still switches
// redraw on, so this form suits a sheet whose redraw the caller has already turned off.
Trx_SpreadNoRedraw::Trx_SpreadNoRedraw(Trx_Spread* sheet, bool) : sheet_(sheet)
{
}

// The guard does not count nesting: the end of an inner guard turns redraw on even while an outer
// one lives. The sheet must outlive the guard, which keeps a plain pointer.
Trx_SpreadNoRedraw::~Trx_SpreadNoRedraw()
{
    if (sheet_ && sheet_->m_hWnd)
        SSSetBool(sheet_->m_hWnd, SSB_REDRAW, TRUE);
}

// ---- initGridSpread ---------------------------------------------------------------------

void initGridSpread(Trx_Spread* sheet, const int& maxCols, const int& maxRows, bool editable)
{
    if (!sheet || !sheet->m_hWnd)
        return;
    HWND h = sheet->m_hWnd;
    // The reset must come first, because it would undo any option set before it, the redraw switch
    // included.
    SSReset(h);
    SSSetBool(h, SSB_REDRAW, FALSE);
    SSSetBool(h, SSB_ALLOWUSERFORMULAS, FALSE);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    SSSetBool(h, SSB_ALLOWMULTIBLOCKS, FALSE);
    SSSetBool(h, 34, TRUE);
    SSSetBool(h, 32, TRUE);
    SSSetBool(h, SSB_PROCESSTAB, FALSE);
    // Mode 0 lets the user type into the grid, mode 3 does not.
    SSSetOperationMode(h, editable ? 0 : 3);
    SSSetCursor(h, 1, -1);
    SSSetSelColor(h, 0x6A240A, 0xFFFFFF);
    SSSetEditEnterAction(h, 5);
    SSSetBool(h, SSB_VERTSCROLLBAR, TRUE);
    SSSetBool(h, SSB_HORZSCROLLBAR, FALSE);
    SSSetBool(h, SSB_SHOWCOLHEADERS, TRUE);
    SSSetBool(h, SSB_SHOWROWHEADERS, FALSE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    // A request for 0 rows yields one row, so the type and font ranges below have a body row to
    // cover.
    const int rows = maxRows == 0 ? 1 : maxRows;
    // The counts go straight to the control, past setMaxCols and setMaxRows, so this does not set
    // the changed flag or use the sheet's stored font; the fonts are given explicitly below.
    SSSetMaxCols(h, maxCols);
    SSSetMaxRows(h, rows);
    SS_CELLTYPE ct;
    SSSetTypeEdit(h, &ct, 4, 100);
    SSSetCellTypeRange(h, 1, 1, maxCols, rows, &ct);
    setRangeFont(sheet, 0, Trx_Spread::kHeader, maxCols, Trx_Spread::kHeader, "Tahoma", 15, true, false);
    setRangeFont(sheet, 1, 1, maxCols, rows, "Tahoma", 15, false, true);
    // Widths are fitted last, when the column count, scroll bars and hidden row header that affect
    // the available space are settled.
    fitColumnWidths(sheet, false, -1);
    SSSetBool(h, SSB_REDRAW, TRUE);
}
