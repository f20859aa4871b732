// UserActions.cpp - the control's reactions to what a person does
#include "SpreadWindow.h"
#include "fpspread_user.h"

using trxspread::Sheet;
using trxspread::SpreadState;
using trxspread::stateOf;

namespace {

// A cell counts as a header when its column or its row is 0 after Sheet::norm, so the corner is
// one too. ClickCell uses this to leave the active cell alone, and editable() to refuse changes.
bool isHeader(SS_COORD col, SS_COORD row)
{
    return Sheet::norm(col) == 0 || Sheet::norm(row) == 0;
}

// Whether the user may change the cell at all.
bool editable(const SpreadState& s, SS_COORD col, SS_COORD row)
{
    const trxspread::SheetData& d = s.sheet.data();
    // Mode 3 and headers refuse whatever the lock state says, so they are tested before the cell
    // is looked up.
    if (d.operationMode == 3 || isHeader(col, row))
        return false;
    // A cell that find() has no entry for counts as unlocked. A lock only blocks the user while
    // SSB_PROTECT is on; without it a locked cell can still be changed.
    const trxspread::Cell* c = s.sheet.find(col, row);
    if (c && c->locked() && d.options[SSB_PROTECT])
        return false;
    return true;
}

// Moves the active cell with the leave notices; false when the parent
// cancelled or the move ended the control.
bool moveActive(SpreadState& s, SS_COORD col, SS_COORD row)
{
    trxspread::SheetData& d = s.sheet.data();
    // Moving to the cell that is already active succeeds without any notice, so a second click on
    // it raises no leave messages.
    if (d.activeCol == col && d.activeRow == row)
        return true;
    // The handle is copied because the parent may destroy the control while it handles a notice.
    // After that neither s nor d may be touched, and only the copied handle can still be asked
    // through stateOf.
    HWND self = s.hwnd;
    SS_LEAVECELL leave{d.activeCol, d.activeRow, col, row, FALSE};
    notifyParent(s, SSM_LEAVECELL, reinterpret_cast<LPARAM>(&leave));
    if (!stateOf(self))
        return false;
    if (leave.fCancel)
        return false;
    // Going from column 2 to column 3 in row 5 sends SSM_LEAVECELL alone; going from row 5 to row
    // 6 sends SSM_LEAVEROW after it. Both go out while the old cell is still the active one.
    if (d.activeRow != row) {
        SS_LEAVECELL leaveRow{d.activeCol, d.activeRow, col, row, FALSE};
        notifyParent(s, SSM_LEAVEROW, reinterpret_cast<LPARAM>(&leaveRow));
        if (!stateOf(self))
            return false;
    }
    s.editing = false;
    d.activeCol = col;
    d.activeRow = row;
    d.hasBlock = false;  // a block selected before goes when the person moves to another cell
    return true;
}

// Writes the user's text into the cell; the change flag and notices follow.
void userChanged(SpreadState& s, SS_COORD col, SS_COORD row)
{
    HWND self = s.hwnd;
    // The flag is set and the sheet told before the notices go out, so a parent that queries the
    // control from its handler already sees the change. SSM_DATACHANGE comes first, SSN_CHANGE
    // second and only if the control is still there.
    s.sheet.data().options[SSB_CHANGEMADE] = true;
    s.sheet.changed();
    SS_CELLCOORD cell{col, row};
    notifyParent(s, SSM_DATACHANGE, reinterpret_cast<LPARAM>(&cell));
    if (!stateOf(self))
        return;
    commandFromCell(s, SSN_CHANGE, col, row);
}

// Closes the editor; keep writes the text. False when the text was refused.
bool closeEditor(SpreadState& s, bool keep)
{
    if (!s.editing)
        return true;
    HWND self = s.hwnd;
    trxspread::SheetData& d = s.sheet.data();
    // The cell is remembered here because a handler of the notices below may move the active cell,
    // while the write and the notices must all name the cell that was edited.
    const SS_COORD col = d.activeCol, row = d.activeRow;
    const bool changed = keep && s.editChanged;
    // Cleared before any notice, so a handler that comes back into closeEditor finds the editor
    // shut and does not write the text twice.
    s.editing = false;
    bool written = true;
    if (changed) {
        // With user formulas allowed, "=A1+1" is stored as the formula "A1+1". A lone "=" is too
        // short to be a formula and goes in as plain data.
        const std::string& text = s.editText;
        if (d.options[SSB_ALLOWUSERFORMULAS] && text.size() > 1 && text[0] == '=')
            written = s.sheet.setFormula(col, row, text.substr(1));
        else
            written = s.sheet.setData(col, row, text);
    }
    // The last value is TRUE only if changed text was really stored; an untouched, dropped or
    // refused text gives FALSE. The editor is closed in all these cases.
    SS_EDITMODEOFF off{col, row, changed && written ? TRUE : FALSE};
    notifyParent(s, SSM_EDITMODEOFF, reinterpret_cast<LPARAM>(&off));
    if (!stateOf(self))
        return written;
    // SSM_EDITMODEOFF precedes the change notices, and a refused text raises none of them.
    if (changed && written)
        userChanged(s, col, row);
    return written;
}

// Opens the editor on the active cell, with the cell's present text fully selected. Returns true
// at once if it is already open, keeping what was typed so far; returns false for a cell the user
// may not change or whose type takes no typing.
bool openEditor(SpreadState& s)
{
    trxspread::SheetData& d = s.sheet.data();
    if (s.editing)
        return true;
    if (!editable(s, d.activeCol, d.activeRow))
        return false;
    const short t = s.sheet.typeNumber(d.activeCol, d.activeRow);
    if (t == SS_TYPE_STATICTEXT || t == SS_TYPE_BUTTON || t == SS_TYPE_PICTURE || t == SS_TYPE_CHECKBOX)
        return false;
    // editing is set only after the parent has handled SSM_EDITMODEON, so during that message the
    // control still reports no open editor. The text is read afterwards and so includes anything
    // the handler put into the cell.
    HWND self = s.hwnd;
    SS_CELLCOORD cell{d.activeCol, d.activeRow};
    notifyParent(s, SSM_EDITMODEON, reinterpret_cast<LPARAM>(&cell));
    if (!stateOf(self))
        return false;
    s.editing = true;
    s.editChanged = false;
    // Typing replaces the text, as in a fresh cell editor with all selected.
    s.editText = s.sheet.getData(d.activeCol, d.activeRow);
    s.selStart = 0;
    s.selEnd = static_cast<int>(s.editText.size());
    return true;
}

// Tab stops on unlocked cells only, and on a span through its anchor alone.
bool tabStop(const SpreadState& s, SS_COORD col, SS_COORD row)
{
    if (const trxspread::Span* span = s.sheet.spanAt(col, row); span && (span->col != col || span->row != row))
        return false;
    const trxspread::Cell* c = s.sheet.find(col, row);
    return !(c && c->locked());
}

// The common entry check of the actions that name a cell: null both for a handle that is no live
// control and for a cell the sheet does not accept.
SpreadState* cellState(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SpreadState* s = stateOf(hWnd);
    if (!s || !s->sheet.validCell(col, row))
        return nullptr;
    return s;
}

}  // namespace

bool trxspread::nextTabStop(const SpreadState& s, bool back, SS_COORD& col, SS_COORD& row)
{
    const SheetData& d = s.sheet.data();
    // A sheet without columns or rows has no stop, and the walk below relies on at least one of
    // each.
    if (d.maxCols < 1 || d.maxRows < 1)
        return false;
    SS_COORD c = d.activeCol, r = d.activeRow;
    // Walking back in a sheet of 3 columns and 10 rows starts at column 4 of row 10, so the first
    // step lands on column 3, the last cell. Walking forward starts at column 0 of row 1 and first
    // lands on column 1.
    if (c < 1 || r < 1 || c > d.maxCols || r > d.maxRows) {
        // No active cell: the walk starts just outside the sheet's end it enters from.
        c = back ? d.maxCols + 1 : 0;
        r = back ? d.maxRows : 1;
    }
    // Each pass moves one cell, the step being made inside the conditions. With 3 columns, forward
    // from column 3 of row 1 gives column 4, which wraps to column 1 of row 2. col and row are
    // written only when a stop is found.
    for (;;) {
        if (back && --c < 1) {
            c = d.maxCols;
            if (--r < 1)
                return false;
        } else if (!back && ++c > d.maxCols) {
            c = 1;
            if (++r > d.maxRows)
                return false;
        }
        if (tabStop(s, c, r)) {
            col = c;
            row = r;
            return true;
        }
    }
}

bool trxspread::commitEditor(SpreadState& s)
{
    return closeEditor(s, true);
}

namespace fpspread_user {

// Acts out a left click: an open editor is committed, the active cell moves with its leave
// notices, then SSM_CLICK goes out. If the parent cancels the move the result is FALSE and no
// click is sent. The other cell actions here start with this call.
BOOL ClickCell(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SpreadState* s = cellState(hWnd, col, row);
    if (!s)
        return FALSE;
    col = Sheet::norm(col);
    row = Sheet::norm(row);
    // A header click skips both steps: the active cell stays and an open editor stays open.
    if (!isHeader(col, row)) {
        if (!closeEditor(*s, true) && !stateOf(hWnd))
            return FALSE;
        if (!moveActive(*s, col, row))
            return FALSE;
    }
    SS_CELLCOORD cell{col, row};
    notifyParent(*s, SSM_CLICK, reinterpret_cast<LPARAM>(&cell));
    return TRUE;
}

BOOL RightClickCell(HWND hWnd, SS_COORD col, SS_COORD row)
{
    SpreadState* s = cellState(hWnd, col, row);
    if (!s)
        return FALSE;
    // The reported point lies 2 pixels inside the cell's top left corner: an origin of (64, 20) is
    // sent as (66, 22). The active cell and the editor are left as they are.
    const POINT p = trxspread::cellOrigin(s->sheet, col, row);
    SS_RBUTTON rb{Sheet::norm(col), Sheet::norm(row), static_cast<int>(p.x) + 2, static_cast<int>(p.y) + 2};
    notifyParent(*s, SSM_RBUTTON, reinterpret_cast<LPARAM>(&rb));
    return TRUE;
}

// Feeds characters to the open editor one at a time, each accepted one raising SSM_EDITCHANGE.
// Nothing reaches the cell until closeEditor writes the text.
BOOL TypeChars(HWND hWnd, const char* text)
{
    SpreadState* s = stateOf(hWnd);
    if (!s || !s->editing || !text)
        return FALSE;
    HWND self = s->hwnd;
    const SS_CELLTYPE* t = s->sheet.typeOf(s->sheet.find(s->sheet.data().activeCol, s->sheet.data().activeRow));
    for (const char* p = text; *p; ++p) {
        std::string& e = s->editText;
        // The character takes the place of the selection; with an empty selection it is inserted
        // at the caret. After openEditor all is selected, so typing "x" over "abc" gives "x", and
        // a following "y" gives "xy".
        e.replace(static_cast<size_t>(s->selStart), static_cast<size_t>(s->selEnd - s->selStart), 1, *p);
        // The limit holds for edit cells with a MaxLen above 0. With MaxLen 3 and the caret after
        // "abc", a "d" makes four characters and is taken out again without a notice.
        if (t && t->Type == SS_TYPE_EDIT && t->MaxLen > 0 && static_cast<int>(e.size()) > t->MaxLen) {
            e.erase(static_cast<size_t>(s->selStart), 1);  // the editor takes no more
            continue;
        }
        s->selStart = s->selEnd = s->selStart + 1;
        s->editChanged = true;
        SS_CELLCOORD cell{s->sheet.data().activeCol, s->sheet.data().activeRow};
        notifyParent(*s, SSM_EDITCHANGE, reinterpret_cast<LPARAM>(&cell));
        // A handler may have destroyed the control or closed the editor; the remaining characters
        // then have nowhere to go.
        if (!stateOf(self) || !s->editing)
            return FALSE;
    }
    return TRUE;
}

// Plays the whole edit: click, open, type, commit. The click closes an editor already open on the
// same cell, so the typing starts on a freshly selected text. A null or empty text types nothing,
// leaving the cell's content as it was.
BOOL TypeIntoCell(HWND hWnd, SS_COORD col, SS_COORD row, const char* text)
{
    if (!ClickCell(hWnd, col, row))
        return FALSE;
    SpreadState* s = stateOf(hWnd);
    if (!s || !openEditor(*s))
        return FALSE;
    if (!TypeChars(hWnd, text ? text : ""))
        return FALSE;
    s = stateOf(hWnd);
    if (!s)
        return FALSE;
    return closeEditor(*s, true) ? TRUE : FALSE;
}

BOOL ToggleCheck(HWND hWnd, SS_COORD col, SS_COORD row)
{
    if (!ClickCell(hWnd, col, row))
        return FALSE;
    SpreadState* s = stateOf(hWnd);
    if (!s || s->sheet.typeNumber(col, row) != SS_TYPE_CHECKBOX || !editable(*s, col, row))
        return FALSE;
    // Anything but "1", an empty cell included, counts as unchecked and becomes "1".
    const bool on = s->sheet.getData(col, row) != "1";
    s->sheet.setData(col, row, on ? "1" : "0");
    s->sheet.data().options[SSB_CHANGEMADE] = true;
    s->sheet.changed();
    commandFromCell(*s, on ? SSN_BUTTONDOWN : SSN_BUTTONUP, Sheet::norm(col), Sheet::norm(row));
    // TRUE although the control is gone, since the toggle itself was done; only the last notice is
    // dropped.
    if (!(s = stateOf(hWnd)))
        return TRUE;
    SS_CELLCOORD cell{Sheet::norm(col), Sheet::norm(row)};
    notifyParent(*s, SSM_DATACHANGE, reinterpret_cast<LPARAM>(&cell));
    return TRUE;
}

BOOL PressButton(HWND hWnd, SS_COORD col, SS_COORD row)
{
    if (!ClickCell(hWnd, col, row))
        return FALSE;
    SpreadState* s = stateOf(hWnd);
    // Unlike the check box this does not ask editable(), so a locked button can still be pressed
    // on a protected sheet; only mode 3 stops it.
    if (!s || s->sheet.typeNumber(col, row) != SS_TYPE_BUTTON || s->sheet.data().operationMode == 3)
        return FALSE;
    commandFromCell(*s, SSN_BUTTONDOWN, Sheet::norm(col), Sheet::norm(row));
    if (!(s = stateOf(hWnd)))
        return TRUE;
    commandFromCell(*s, SSN_BUTTONUP, Sheet::norm(col), Sheet::norm(row));
    return TRUE;
}

BOOL ChooseInCombo(HWND hWnd, SS_COORD col, SS_COORD row, int index)
{
    if (!ClickCell(hWnd, col, row))
        return FALSE;
    SpreadState* s = stateOf(hWnd);
    if (!s || s->sheet.typeNumber(col, row) != SS_TYPE_COMBOBOX || !editable(*s, col, row))
        return FALSE;
    SS_CELLCOORD cell{Sheet::norm(col), Sheet::norm(row)};
    // Sent before the value is set, so the parent can react to the list opening while the cell
    // still holds its old choice. The state is fetched anew because the handler may end the
    // control.
    notifyParent(*s, SSM_COMBODROPDOWN, reinterpret_cast<LPARAM>(&cell));
    if (!(s = stateOf(hWnd)))
        return FALSE;
    // The choice is passed as decimal text, index 2 as "2". When the sheet refuses it, no change
    // flag is set and no change notice follows.
    if (!s->sheet.setValue(col, row, std::to_string(index)))
        return FALSE;
    s->sheet.data().options[SSB_CHANGEMADE] = true;
    s->sheet.changed();
    notifyParent(*s, SSM_COMBOSELCHANGE, reinterpret_cast<LPARAM>(&cell));
    if (!(s = stateOf(hWnd)))
        return TRUE;
    notifyParent(*s, SSM_DATACHANGE, reinterpret_cast<LPARAM>(&cell));
    return TRUE;
}

BOOL PressKey(HWND hWnd, int vk)
{
    SpreadState* s = stateOf(hWnd);
    if (!s)
        return FALSE;
    // The parent hears of every key before the control acts on it, and the state is looked up
    // again afterwards.
    notifyParent(*s, SSM_KEYPRESS, static_cast<LPARAM>(vk));
    if (!(s = stateOf(hWnd)))
        return FALSE;
    trxspread::SheetData& d = s->sheet.data();
    // Without an active cell the arrows count from column 1, row 1.
    SS_COORD col = d.activeCol > 0 ? d.activeCol : 1, row = d.activeRow > 0 ? d.activeRow : 1;
    switch (vk) {
        case VK_RETURN:
            return closeEditor(*s, true) ? TRUE : FALSE;
        case VK_ESCAPE:
            return closeEditor(*s, false) ? TRUE : FALSE;
        case VK_F2:
            if (d.activeCol < 1)
                return FALSE;
            return openEditor(*s) ? TRUE : FALSE;
        case VK_TAB: {
            // A key move: the leave notices but no click.
            SS_COORD toCol = 0, toRow = 0;
            // A negative GetKeyState means Shift is held and turns the walk backwards. With
            // SSB_PROCESSTAB off, or no stop left, the key does nothing here and an open editor
            // stays open.
            if (!d.options[SSB_PROCESSTAB] || !nextTabStop(*s, GetKeyState(VK_SHIFT) < 0, toCol, toRow))
                return FALSE;
            if (!closeEditor(*s, true) && !(s = stateOf(hWnd)))
                return FALSE;
            return moveActive(*s, toCol, toRow) ? TRUE : FALSE;
        }
        case VK_SPACE:
            if (!s->editing && s->sheet.typeNumber(col, row) == SS_TYPE_CHECKBOX)
                return ToggleCheck(hWnd, col, row);
            return s->editing ? TypeChars(hWnd, " ") : FALSE;
        case VK_LEFT:
            --col;
            break;
        case VK_RIGHT:
            ++col;
            break;
        case VK_UP:
            --row;
            break;
        case VK_DOWN:
            ++row;
            break;
        default:
            return TRUE;
    }
    // Arrows stop at the sheet's edges, so they never reach header row or column 0. Inside it they
    // go through ClickCell and therefore raise SSM_CLICK, which Tab does not.
    if (col < 1 || row < 1 || col > d.maxCols || row > d.maxRows)
        return FALSE;
    return ClickCell(hWnd, col, row);
}

}  // namespace fpspread_user
