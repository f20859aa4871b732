// SSData.cpp - data, values, tags, copies and the clipboard
#include <cmath>
#include <cstdio>
#include <cstring>

#include "SpreadWindow.h"
#include "formula/formula_value.h"

using trxspread::Sheet;
using trxspread::SpreadState;
using trxspread::stateOf;

namespace {

// Copies what fits, ends it with a zero byte and returns the full length of the text, not the
// number of bytes copied. With "Total" and bufSize 4 the buffer gets "Tot" and the result is 5, so
// a result of bufSize or more tells the caller the text was cut. A null buffer or a size of 0 just
// asks for the length.
int copyOut(const std::string& text, char* buf, int bufSize)
{
    if (buf && bufSize > 0) {
        // One byte is held back for the terminator; bufSize 1 gives n = 0 and an empty string.
        const size_t n = std::min(text.size(), static_cast<size_t>(bufSize - 1));
        std::memcpy(buf, text.data(), n);
        buf[n] = '\0';
    }
    return static_cast<int>(text.size());
}

// Both coordinates go through norm before the comparison, because the active cell is stored in
// that form by SSSetActiveCell.
bool editingCell(const SpreadState& s, SS_COORD col, SS_COORD row)
{
    return s.editing && s.sheet.data().activeCol == Sheet::norm(col) && s.sheet.data().activeRow == Sheet::norm(row);
}

// While the editor is open on a cell, its text is what the cell holds.
std::string dataOf(const SpreadState& s, SS_COORD col, SS_COORD row)
{
    if (editingCell(s, col, row))
        return s.editText;
    return s.sheet.getData(col, row);
}
std::string valueOf(const SpreadState& s, SS_COORD col, SS_COORD row)
{
    // An unfinished edit has no computed value yet, so the typed text stands for the value as well
    // as for the data.
    if (editingCell(s, col, row))
        return s.editText;
    return s.sheet.getValue(col, row);
}

}  // namespace

BOOL SSSetData(HWND hWnd, SS_COORD col, SS_COORD row, const char* data)
{
    // Puts the window's state in s, or leaves with the given result when there is none. The
    // functions below all rely on s from here on.
    SPREAD_OR(FALSE);
    if (!s->sheet.setData(col, row, data ? data : ""))
        return FALSE;
    // The open editor would otherwise keep hiding the new text, since dataOf prefers editText.
    // This waits until setData has succeeded, so a refused write leaves the user's edit alone.
    if (editingCell(*s, col, row))
        s->editing = false;
    s->sheet.changed();
    return TRUE;
}
int SSGetData(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize)
{
    // The fallback is itself a copyOut call, so the caller's buffer ends up as an empty terminated
    // string even without a sheet.
    SPREAD_OR(copyOut("", buf, bufSize));
    if (!s->sheet.validCell(col, row))
        return copyOut("", buf, bufSize);
    return copyOut(dataOf(*s, col, row), buf, bufSize);
}
int SSGetDataLen(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SPREAD_OR(0);
    if (!s->sheet.validCell(col, row))
        return 0;
    // Uses the same source as SSGetData, open editor included, so the two agree. The terminator is
    // not counted: a buffer needs this length plus 1.
    return static_cast<int>(dataOf(*s, col, row).size());
}
BOOL SSSetValue(HWND hWnd, SS_COORD col, SS_COORD row, const char* value)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.setValue(col, row, value ? value : ""))
        return FALSE;
    // As in SSSetData, a successful write ends an edit on the same cell, or the reader would still
    // see the old typed text.
    if (editingCell(*s, col, row))
        s->editing = false;
    s->sheet.changed();
    return TRUE;
}
int SSGetValue(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize)
{
    SPREAD_OR(copyOut("", buf, bufSize));
    if (!s->sheet.validCell(col, row))
        return copyOut("", buf, bufSize);
    // The order matters: the open editor comes first, then a value already held as a string, which
    // is copied without building another, and last the text made by valueOf.
    if (editingCell(*s, col, row))
        return copyOut(s->editText, buf, bufSize);
    const trxspread::Cell* c = s->sheet.find(col, row);
    if (const std::string* plain = s->sheet.plainValue(c))
        return copyOut(*plain, buf, bufSize);
    return copyOut(s->sheet.valueOf(c), buf, bufSize);
}
int SSGetValueLen(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SPREAD_OR(0);
    if (!s->sheet.validCell(col, row))
        return 0;
    return static_cast<int>(valueOf(*s, col, row).size());
}

BOOL SSSetFloat(HWND hWnd, SS_COORD col, SS_COORD row, double value)
{
    // NaN and the infinities would be printed as words such as "nan" or "inf" and stored as text.
    if (!std::isfinite(value))
        return FALSE;
    char buf[64];
    // The number travels as text with up to 15 significant digits, so 0.1 is stored as "0.1" and
    // one third as "0.333333333333333". The longest form, like -1.23456789012345e-308, takes 22
    // characters, well inside the buffer.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return SSSetValue(hWnd, col, row, buf);
}
BOOL SSGetFloat(HWND hWnd, SS_COORD col, SS_COORD row, double* value)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.validCell(col, row))
        return FALSE;
    // The number itself, not its shown rounding.
    const trxspread::Cell* c = s->sheet.find(col, row);
    double v;
    // A formula cell answers with its calculated result, and a result that is neither a number nor
    // a truth value is refused. A truth value is read from the same number field. Other cells have
    // their text parsed.
    if (c && c->formula()) {
        if (c->result().kind != ssformula::ValueKind::Number && c->result().kind != ssformula::ValueKind::Bool)
            return FALSE;
        v = c->result().number;
    } else if (!ssformula::parseNumber(dataOf(*s, col, row), v)) {
        return FALSE;
    }
    // The output is optional, so a call with null tests whether the cell holds a number.
    if (value)
        *value = v;
    return TRUE;
}
BOOL SSSetInteger(HWND hWnd, SS_COORD col, SS_COORD row, long value)
{
    return SSSetValue(hWnd, col, row, std::to_string(value).c_str());
}
BOOL SSGetInteger(HWND hWnd, SS_COORD col, SS_COORD row, long* value)
{
    double d;
    if (!SSGetFloat(hWnd, col, row, &d))
        return FALSE;
    // Beyond a long's range (64 bits here) the number has no integer form.
    static_assert(sizeof(long) == 8);
    // Written as a negated "less than" so that NaN fails too. The limit lies a little below the
    // largest long, about 9.22e18, which keeps lround within range.
    if (!(std::fabs(d) < 9.2e18))
        return FALSE;
    // lround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (value)
        *value = std::lround(d);
    return TRUE;
}
BOOL SSClearData(HWND hWnd, SS_COORD col, SS_COORD row)
{
    return SSClearDataRange(hWnd, col, row, col, row);
}
BOOL SSClearDataRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.normRange(col, row, col2, row2))
        return FALSE;
    for (SS_COORD r = row; r <= row2; ++r)
        for (SS_COORD c = col; c <= col2; ++c)
            s->sheet.clearCell(c, r);
    // Reported once for the whole block, after the last cell is cleared, rather than once per
    // cell.
    s->sheet.changed();
    return TRUE;
}

BOOL SSSetCellTag(HWND hWnd, SS_COORD col, SS_COORD row, const char* tag)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.validCell(col, row))
        return FALSE;
    s->sheet.at(col, row).looksToEdit().tag = tag ? tag : "";
    // Asking for a cell in order to write to it can leave a stored record with nothing in it, for
    // instance when an empty tag is set on an empty cell. Such a record would count as a held cell
    // in SSGetLastValidCol and SSGetLastValidRow.
    s->sheet.dropIfBlank(col, row);
    return TRUE;
}
int SSGetCellTag(HWND hWnd, SS_COORD col, SS_COORD row, char* buf, int bufSize)
{
    SPREAD_OR(copyOut("", buf, bufSize));
    const trxspread::Cell* c = s->sheet.validCell(col, row) ? s->sheet.find(col, row) : nullptr;
    // A bad cell and a cell that is not stored both read as an empty tag with length 0.
    return copyOut(c ? c->looks().tag : std::string(), buf, bufSize);
}
int SSGetCellTagLen(HWND hWnd, SS_COORD col, SS_COORD row)
{
    // With no buffer copyOut writes nothing and returns the length alone.
    return SSGetCellTag(hWnd, col, row, nullptr, 0);
}

BOOL SSCopyRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, SS_COORD destCol,
                 SS_COORD destRow)
{
    SPREAD_OR(FALSE);
    // The last argument chooses between copy (false) and swap (true); SSSwapRange makes the same
    // call with true.
    if (!s->sheet.copyRange(col, row, col2, row2, destCol, destRow, false))
        return FALSE;
    s->sheet.changed();
    return TRUE;
}
BOOL SSSwapRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, SS_COORD destCol,
                 SS_COORD destRow)
{
    SPREAD_OR(FALSE);
    if (!s->sheet.copyRange(col, row, col2, row2, destCol, destRow, true))
        return FALSE;
    s->sheet.changed();
    return TRUE;
}

namespace {

// The block the clipboard works on: the selection, else the active cell.
bool clipBlock(SpreadState& s, SS_COORD& c1, SS_COORD& r1, SS_COORD& c2, SS_COORD& r2)
{
    const trxspread::SheetData& d = s.sheet.data();
    // A selection may hold -1 as its far corner, since SSSetSelectBlock keeps that value. The
    // normRange call at the end has to settle it before the corners can drive a loop.
    if (d.hasBlock) {
        c1 = d.blockCol;
        r1 = d.blockRow;
        c2 = d.blockCol2;
        r2 = d.blockRow2;
    } else if (d.activeCol > 0 && d.activeRow > 0) {
        c1 = c2 = d.activeCol;
        r1 = r2 = d.activeRow;
    } else {
        return false;
    }
    return s.sheet.normRange(c1, r1, c2, r2);
}

}  // namespace

BOOL SSClipboardCopy(HWND hWnd)
{
    SPREAD_OR(FALSE);
    SS_COORD c1, r1, c2, r2;
    if (!clipBlock(*s, c1, r1, c2, r2))
        return FALSE;
    std::string text;
    for (SS_COORD r = r1; r <= r2; ++r) {
        for (SS_COORD c = c1; c <= c2; ++c) {
            // Tabs go between fields only, while each row ends in CR LF, the last one too. A block
            // of 2 by 2 cells gives "a\tb\r\nc\td\r\n", the form SSClipboardPaste reads back.
            if (c > c1)
                text += '\t';
            text += s->sheet.getData(c, r);
        }
        text += "\r\n";
    }
    // The clipboard needs movable global memory, and CF_TEXT ends at a zero byte, hence the extra
    // 1.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!h)
        return FALSE;
    char* p = static_cast<char*>(GlobalLock(h));
    if (!p) {
        GlobalFree(h);
        return FALSE;
    }
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    // Until the clipboard accepts the block it belongs to this function, so each early return from
    // here on has to free it.
    if (!OpenClipboard(hWnd)) {
        GlobalFree(h);
        return FALSE;
    }
    EmptyClipboard();
    const bool ok = SetClipboardData(CF_TEXT, h) != nullptr;
    CloseClipboard();
    // After a successful SetClipboardData the system owns the memory and it must not be freed
    // here; only a refused block is still ours.
    if (!ok)
        GlobalFree(h);
    return ok ? TRUE : FALSE;
}

BOOL SSClipboardPaste(HWND hWnd)
{
    SPREAD_OR(FALSE);
    SS_COORD c1, r1, c2, r2;
    // Only the top left corner is used below: the size of the pasted area comes from the text, not
    // from the selection.
    if (!clipBlock(*s, c1, r1, c2, r2))
        return FALSE;
    if (!OpenClipboard(hWnd))
        return FALSE;
    std::string text;
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(h))) {
            // The block can be larger than its text and need not hold a terminator, so the search
            // for the end stops at the block's size. The text is copied out because the handle
            // belongs to the clipboard and must not be used after it is closed.
            text.assign(p, strnlen(p, GlobalSize(h)));
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    if (text.empty())
        return FALSE;
    SS_COORD r = r1, c = c1;
    bool any = false;
    // Each pass takes the field from i up to the next separator j. For "a\tb\r\nc" it writes a at
    // the start cell, b one column to the right, and c one row down in the first column again.
    for (size_t i = 0; i <= text.size(); ++i) {
        // Fields end at TAB, lines at CR LF (or LF); a last line break ends nothing.
        size_t j = text.find_first_of("\t\r\n", i);
        if (j == std::string::npos)
            j = text.size();
        // Reached when the text ended with a separator; stopping here keeps an empty field from
        // being written over the cell that follows.
        if (i == text.size())
            break;
        // A field that falls outside the sheet or is refused is skipped, and the position still
        // moves on, so the others land where they belong.
        if (s->sheet.validCell(c, r) && s->sheet.setData(c, r, text.substr(i, j - i)))
            any = true;
        if (j >= text.size())
            break;
        if (text[j] == '\t') {
            ++c;
        } else {
            // CR LF counts as one line break, so the LF is stepped over. Without this it would
            // start a second, empty line and every row after it would slip down by one.
            if (text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n')
                ++j;
            ++r;
            c = c1;
        }
        // Points at the separator itself; the loop's own increment then moves to the first
        // character of the next field.
        i = j;
    }
    // Marked and reported once, and only if at least one field was stored. A paste that lands
    // wholly outside the sheet returns FALSE and leaves the change flag as it was.
    if (any) {
        s->sheet.data().options[SSB_CHANGEMADE] = true;
        s->sheet.changed();
    }
    return any ? TRUE : FALSE;
}
