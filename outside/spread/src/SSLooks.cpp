// SSLooks.cpp - locks, colours, fonts, borders, spans, sizes, text measures, rows and columns
#include <algorithm>
#include <cmath>

#include "SpreadWindow.h"

using trxspread::Cell;
using trxspread::Sheet;
using trxspread::SpreadState;
using trxspread::stateOf;

namespace {

// Runs f on each cell of a block and is the common path for locks, colours and borders. It checks
// the range before touching a cell, so a refused range changes nothing.
template <typename F>
BOOL forRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, F f)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.normRange(col, row, col2, row2))
        return FALSE;
    for (SS_COORD r = row; r <= row2; ++r)
        for (SS_COORD c = col; c <= col2; ++c) {
            // The cell has to exist for f to write to it, which is why it is fetched with at and
            // not find.
            f(*s, s->sheet.at(c, r));
            // Taking a lock or look away can leave a cell with nothing in it. Dropping it keeps
            // blank cells out of the store, which the last-valid and text-size functions walk
            // through. The reference given to f must not be used after this.
            s->sheet.dropIfBlank(c, r);
        }
    return TRUE;
}

}  // namespace

BOOL SSSetLock(HWND hWnd, SS_COORD col, SS_COORD row, BOOL lock)
{
    return SSSetLockRange(hWnd, col, row, col, row, lock);
}
BOOL SSGetLock(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SPREAD_OR(FALSE);
    // A cell that is not stored, or lies outside the sheet, reads as unlocked.
    const Cell* c = s->sheet.validCell(col, row) ? s->sheet.find(col, row) : nullptr;
    return c && c->locked() ? TRUE : FALSE;
}
BOOL SSSetLockRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, BOOL lock)
{
    return forRange(hWnd, col, row, col2, row2, [lock](SpreadState&, Cell& c) { c.setLocked(lock != FALSE); });
}

BOOL SSSetColor(HWND hWnd, SS_COORD col, SS_COORD row, COLORREF back, COLORREF fore)
{
    return SSSetColorRange(hWnd, col, row, col, row, back, fore);
}
BOOL SSSetColorRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, COLORREF back, COLORREF fore)
{
    return forRange(hWnd, col, row, col2, row2, [=](SpreadState&, Cell& c) {
        // Both colours are written together. To change just one, read the pair with SSGetColor
        // first and pass the other back.
        c.looksToEdit().back = back;
        c.looksToEdit().fore = fore;
    });
}
BOOL SSGetColor(HWND hWnd, SS_COORD col, SS_COORD row, COLORREF* back, COLORREF* fore)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.validCell(col, row))
        return FALSE;
    const Cell* c = s->sheet.find(col, row);
    // A cell that is not stored has the default colours, so the call still succeeds for it.
    if (back)
        *back = c ? c->looks().back : SS_COLOR_DEFAULT;
    if (fore)
        *fore = c ? c->looks().fore : SS_COLOR_DEFAULT;
    return TRUE;
}

BOOL SSSetFont(HWND hWnd, SS_COORD col, SS_COORD row, HFONT font, BOOL deleteFont)
{
    return SSSetFontRange(hWnd, col, row, col, row, font, deleteFont);
}
BOOL SSSetFontRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, HFONT font, BOOL deleteFont)
{
    SPREAD_OR(FALSE);
    LOGFONT lf;
    // GetObject returns the number of bytes it filled in, so a handle that is not a font gives
    // another size or 0 and is refused. What is kept for the cells is this description, not the
    // handle.
    if (!font || GetObject(font, sizeof lf, &lf) != static_cast<int>(sizeof lf))
        return FALSE;
    if (!s->sheet.normRange(col, row, col2, row2))
        return FALSE;
    // Added after both checks, so a failed call leaves no unused entry, and just once, so all
    // cells of the block share the index.
    const int32_t index = s->sheet.addFont(lf);
    for (SS_COORD r = row; r <= row2; ++r)
        for (SS_COORD c = col; c <= col2; ++c)
            s->sheet.at(c, r).looksToEdit().font = index;
    // Ownership passes to the sheet on success only. After a FALSE return the caller still has to
    // delete its font.
    if (deleteFont)
        s->sheet.ownFont(font);
    return TRUE;
}
BOOL SSGetFont(HWND hWnd, SS_COORD col, SS_COORD row, LOGFONT* font)
{
    SPREAD_OR(FALSE);
    const Cell* c = s->sheet.validCell(col, row) ? s->sheet.find(col, row) : nullptr;
    // A negative index means the cell has no font of its own. FALSE then tells the caller to fall
    // back on its default, and the output is left untouched.
    if (!c || c->looks().font < 0)
        return FALSE;
    if (font)
        *font = s->sheet.data().fonts[static_cast<size_t>(c->looks().font)];
    return TRUE;
}

BOOL SSSetBorder(HWND hWnd, SS_COORD col, SS_COORD row, WORD type, WORD style, COLORREF color)
{
    return SSSetBorderRange(hWnd, col, row, col, row, type, style, color);
}
BOOL SSSetBorderRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, WORD type, WORD style,
                      COLORREF color)
{
    return forRange(hWnd, col, row, col2, row2, [=](SpreadState&, Cell& c) {
        // The three fields replace whatever was there; border types are not combined. Setting type
        // 1 and then type 2 on a cell leaves 2, not both.
        c.looksToEdit().borderType = type;
        c.looksToEdit().borderStyle = style;
        c.looksToEdit().borderColor = color;
    });
}
BOOL SSGetBorder(HWND hWnd, SS_COORD col, SS_COORD row, WORD* type, WORD* style, COLORREF* color)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.validCell(col, row))
        return FALSE;
    const Cell* c = s->sheet.find(col, row);
    // A cell that is not stored reports zeros and the call still succeeds.
    if (type)
        *type = c ? c->looks().borderType : 0;
    if (style)
        *style = c ? c->looks().borderStyle : 0;
    if (color)
        *color = c ? c->looks().borderColor : 0;
    return TRUE;
}

BOOL SSAddCellSpan(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD numCols, SS_COORD numRows)
{
    SPREAD_OR(FALSE);
    // The stored anchor has to be in the normalised form, because the removal and anchor tests
    // compare it for equality.
    col = Sheet::norm(col);
    row = Sheet::norm(row);
    if (numCols < 1 || numRows < 1 || !s->sheet.validCell(col, row))
        return FALSE;
    // A span may reach past the last column, as a header span over the last
    // two columns does after the count shrinks; it is clipped when shown.
    for (const trxspread::Span& o : s->sheet.data().spans) {
        // Two blocks are apart if one ends before the other begins, in columns or in rows. The
        // sums give the first column or row past a block: a span at column 2 that is 3 wide covers
        // 2 to 4, so one starting at column 5 passes (2 + 3 <= 5), while one at column 4 collides
        // if their rows meet as well.
        const bool apart =
            col + numCols <= o.col || o.col + o.numCols <= col || row + numRows <= o.row || o.row + o.numRows <= row;
        if (!apart)
            return FALSE;
    }
    s->sheet.data().spans.push_back({col, row, numCols, numRows});
    return TRUE;
}
WORD SSGetCellSpan(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD* anchorCol, SS_COORD* anchorRow, SS_COORD* numCols,
                   SS_COORD* numRows)
{
    SPREAD_OR(SS_SPAN_NO);
    const trxspread::Span* sp = s->sheet.spanAt(col, row);
    // Without a span the outputs keep the values the caller put in them, so the result has to be
    // checked before they are read.
    if (!sp)
        return SS_SPAN_NO;
    if (anchorCol)
        *anchorCol = sp->col;
    if (anchorRow)
        *anchorRow = sp->row;
    if (numCols)
        *numCols = sp->numCols;
    if (numRows)
        *numRows = sp->numRows;
    // Tells the top left cell of the span from the cells it covers. For both, the outputs describe
    // the whole span.
    return sp->col == Sheet::norm(col) && sp->row == Sheet::norm(row) ? SS_SPAN_ANCHOR : SS_SPAN_YES;
}
void SSRemoveCellSpan(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SPREAD_OR();
    col = Sheet::norm(col);
    row = Sheet::norm(row);
    // Only the anchor cell removes a span. Naming another cell inside it does nothing;
    // SSGetCellSpan gives the anchor to use.
    std::erase_if(s->sheet.data().spans, [&](const trxspread::Span& sp) { return sp.col == col && sp.row == row; });
}

BOOL SSSetColWidth(HWND hWnd, SS_COORD col, double width)
{
    SPREAD_OR(FALSE);
    col = Sheet::norm(col);
    // Column 0 is accepted along with the data columns. The negated comparison refuses NaN as well
    // as negative widths, and a width of 0 is allowed.
    if (col < 0 || col > s->sheet.data().maxCols || !(width >= 0))
        return FALSE;
    s->sheet.data().colWidths[col] = width;
    return TRUE;
}
BOOL SSGetColWidth(HWND hWnd, SS_COORD col, double* width)
{
    SPREAD_OR(FALSE);
    col = Sheet::norm(col);
    if (col < 0 || col > s->sheet.data().maxCols)
        return FALSE;
    auto it = s->sheet.data().colWidths.find(col);
    // Only widths that were set are in the map. The lookup uses find because the index operator
    // would add an entry of width 0 for each column asked about.
    if (width)
        *width = it == s->sheet.data().colWidths.end() ? SS_DEFAULT_COLWIDTH : it->second;
    return TRUE;
}
BOOL SSSetRowHeight(HWND hWnd, SS_COORD row, double height)
{
    SPREAD_OR(FALSE);
    row = Sheet::norm(row);
    // The same limits as for a column width: row 0 is allowed, while negative heights and NaN are
    // refused.
    if (row < 0 || row > s->sheet.data().maxRows || !(height >= 0))
        return FALSE;
    s->sheet.data().rowHeights[row] = height;
    return TRUE;
}
BOOL SSGetRowHeight(HWND hWnd, SS_COORD row, double* height)
{
    SPREAD_OR(FALSE);
    row = Sheet::norm(row);
    if (row < 0 || row > s->sheet.data().maxRows)
        return FALSE;
    auto it = s->sheet.data().rowHeights.find(row);
    // Rows whose height was not set are missing from the map and report the default.
    if (height)
        *height = it == s->sheet.data().rowHeights.end() ? SS_DEFAULT_ROWHEIGHT : it->second;
    return TRUE;
}
BOOL SSSetColWidthInPixels(HWND hWnd, SS_COORD col, int pixels)
{
    // Widths are stored in column units, so pixels are divided here and multiplied back in
    // SSGetColWidthInPixels. A negative count stays negative and is refused by SSSetColWidth.
    return SSSetColWidth(hWnd, col, static_cast<double>(pixels) / SS_COLUNIT_PIXELS);
}
BOOL SSGetColWidthInPixels(HWND hWnd, SS_COORD col, int* pixels)
{
    double w;
    if (!SSGetColWidth(hWnd, col, &w))
        return FALSE;
    // Rounded, not cut: the division in the setter may leave 49.999999 where 50 was meant, and a
    // plain cast would lose a pixel on the way back.
    if (pixels)
        *pixels = static_cast<int>(std::lround(w * SS_COLUNIT_PIXELS));
    return TRUE;
}
BOOL SSSetRowHeightInPixels(HWND hWnd, SS_COORD row, int pixels)
{
    // Row heights are already kept in pixels, so unlike widths they need no factor.
    return SSSetRowHeight(hWnd, row, static_cast<double>(pixels));
}
BOOL SSGetRowHeightInPixels(HWND hWnd, SS_COORD row, int* pixels)
{
    double h;
    if (!SSGetRowHeight(hWnd, row, &h))
        return FALSE;
    if (pixels)
        *pixels = static_cast<int>(std::lround(h));
    return TRUE;
}

namespace {

// The documented measure (fpspread.h), in pixels.
void measure(const SpreadState& s, SS_COORD col, SS_COORD row, int& w, int& h)
{
    const Cell* c = s.sheet.find(col, row);
    // Measures the value first and falls back on the raw data where the value is empty.
    std::string text = s.sheet.getValue(col, row);
    if (text.empty())
        text = s.sheet.getData(col, row);
    // Used when the cell has no font, or when its font leaves the height at 0.
    int fontHeight = 16;
    bool bold = false;
    if (c && c->looks().font >= 0) {
        const LOGFONT& lf = s.sheet.data().fonts[static_cast<size_t>(c->looks().font)];
        // Windows fonts often carry a negative height, which gives the character height instead of
        // the cell height. Only the size counts here, so the sign is dropped.
        if (lf.lfHeight != 0)
            fontHeight = std::abs(static_cast<int>(lf.lfHeight));
        bold = lf.lfWeight >= 600;
    }
    // An estimate, with no device context needed: a character is half as wide as the font is high,
    // at least 1 pixel, plus 1 for bold. The default height of 16 gives 8, or 9 in bold.
    const int charWidth = std::max(1, fontHeight / 2) + (bold ? 1 : 0);
    // Zero for both sizes is how the callers learn that there is no text.
    w = h = 0;
    if (text.empty())
        return;
    size_t start = 0;
    int lines = 0, widest = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        // A text without a line break, and the last line of any other, run to the end of the
        // string. The line break itself is not counted.
        const size_t len = (nl == std::string::npos ? text.size() : nl) - start;
        widest = std::max(widest, static_cast<int>(len));
        ++lines;
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    // "Total\nSum" at the default height has a widest line of 5 characters and 2 lines, so w = 5 *
    // 8 + 4 = 44 and h = 2 * (16 + 4) = 40.
    w = widest * charWidth + 4;
    h = lines * (fontHeight + 4);
}

}  // namespace

BOOL SSGetMaxTextCellSize(HWND hWnd, SS_COORD col, SS_COORD row, double* width, double* height)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.validCell(col, row))
        return FALSE;
    int w, h;
    measure(*s, col, row, w, h);
    // The padding makes w at least 4 for any text, so 0 can only mean an empty cell.
    if (w == 0)
        return FALSE;
    // The width is returned in column units, ready for SSSetColWidth, and the height in pixels,
    // ready for SSSetRowHeight.
    if (width)
        *width = static_cast<double>(w) / SS_COLUNIT_PIXELS;
    if (height)
        *height = h;
    return TRUE;
}
BOOL SSGetMaxTextColWidth(HWND hWnd, SS_COORD col, double* width)
{
    SPREAD_OR(FALSE);
    col = Sheet::norm(col);
    if (col < 0 || col > s->sheet.data().maxCols)
        return FALSE;
    int best = 0;
    // Walks every stored cell and skips those of other columns, so the cost grows with the whole
    // sheet, not with the column. Cells that are not stored are empty and could not widen the
    // result.
    s->sheet.data().cells.forEach([&](trxspread::Key k, const Cell&) {
        if (trxspread::colOf(k) != col)
            return;
        int w, h;
        measure(*s, col, trxspread::rowOf(k), w, h);
        best = std::max(best, w);
    });
    // No text in the column. FALSE leaves the output alone, so a caller that fits widths to
    // contents keeps the old width.
    if (best == 0)
        return FALSE;
    if (width)
        *width = static_cast<double>(best) / SS_COLUNIT_PIXELS;
    return TRUE;
}
BOOL SSGetMaxTextRowHeight(HWND hWnd, SS_COORD row, double* height)
{
    SPREAD_OR(FALSE);
    row = Sheet::norm(row);
    if (row < 0 || row > s->sheet.data().maxRows)
        return FALSE;
    int best = 0;
    // The same walk as for a column, keeping the tallest text of the row instead of the widest.
    s->sheet.data().cells.forEach([&](trxspread::Key k, const Cell&) {
        if (trxspread::rowOf(k) != row)
            return;
        int w, h;
        measure(*s, trxspread::colOf(k), row, w, h);
        best = std::max(best, h);
    });
    if (best == 0)
        return FALSE;
    // Already in pixels, the unit of the row heights, so it is not divided as the column width is.
    if (height)
        *height = best;
    return TRUE;
}

BOOL SSInsCol(HWND hWnd, SS_COORD col)
{
    SPREAD_OR(FALSE);
    // The sheet does the work for this and the three calls below, including the check of the
    // position; its answer is passed on as a BOOL.
    return s->sheet.insertCol(col) ? TRUE : FALSE;
}
BOOL SSDelCol(HWND hWnd, SS_COORD col)
{
    SPREAD_OR(FALSE);
    return s->sheet.deleteCol(col) ? TRUE : FALSE;
}
BOOL SSInsRow(HWND hWnd, SS_COORD row)
{
    SPREAD_OR(FALSE);
    return s->sheet.insertRow(row) ? TRUE : FALSE;
}
BOOL SSDelRow(HWND hWnd, SS_COORD row)
{
    SPREAD_OR(FALSE);
    return s->sheet.deleteRow(row) ? TRUE : FALSE;
}
