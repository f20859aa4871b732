// "ListBox": items in insertion order unless LBS_SORT, single or multiple
// selection.
//
// Notices, as on Win32: selection by message is silent, and LB_SETCURSEL(-1)
// answers LB_ERR. With LBS_NOTIFY a person's selection sends LBN_SELCHANGE
// (a double click LBN_DBLCLK too). A click selects the item under the mouse:
// in a single-selection list the item, in an LBS_MULTIPLESEL list it toggles
// the item, in an LBS_EXTENDEDSEL list it selects the item alone, Ctrl
// toggling it and Shift selecting the run from the last clicked one. The
// arrows, Home, End, Page Up and Page Down move the caret, selecting as a click
// does (an LBS_MULTIPLESEL list moves the caret only, and Space toggles); a
// letter selects the next item starting with it.
//
// Left out, as no caller relies on them: LBS_WANTKEYBOARDINPUT
// (WM_VKEYTOITEM, WM_CHARTOITEM), typing several letters quickly, drag
// selection with the button held, WM_DELETEITEM, and horizontal scrolling.
#include "win_internal.h"

#include <algorithm>

namespace trxwin::detail {
namespace {

// One row of the list. When hasStrings is false, the pointer handed in with the message is kept in
// data and text stays empty. The selected flag travels with the row, so inserting or deleting
// others needs no repair of the flags.
struct ListItem {
    std::string text;
    DWORD_PTR data = 0;
    bool selected = false;
    int height = 16;  // variable owner-drawn items only
};

// Per-window state. In a single-selection list sel agrees with the one selected flag; in a
// multiple-selection list it is only the caret, and the flags hold the selection. -1 means none
// for sel and anchor. Calls that reach the parent can end the window, so the pointer has to be
// fetched again after them.
struct ListBoxState {
    std::vector<ListItem> items;
    int sel = -1;
    int top = 0;
    int itemHeight = 16;
    bool focused = false;
    int anchor = -1;  // where an extended selection's run starts
};

DWORD styleOf(HWND h)
{
    return (DWORD)GetWindowLongPtr(h, GWL_STYLE);
}
bool multi(HWND h)
{
    return (styleOf(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}
// The cast brings a WPARAM of -1 back to a negative int, so it fails the first test instead of
// becoming a huge subscript.
bool valid(ListBoxState* st, WPARAM i)
{
    return (int)(INT_PTR)i >= 0 && (int)(INT_PTR)i < (int)st->items.size();
}
bool ownerDrawn(HWND h)
{
    return (styleOf(h) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
bool variable(HWND h)
{
    return (styleOf(h) & LBS_OWNERDRAWVARIABLE) != 0;
}
// Items of an owner-drawn list without LBS_HASSTRINGS are their data.
bool hasStrings(HWND h)
{
    return !ownerDrawn(h) || (styleOf(h) & LBS_HASSTRINGS);
}

// Builds a row without inserting it, since a variable-height list has to measure it first for the
// place it is meant for. Measuring may run the parent's code, so callers must fetch their state
// again before touching items.
ListItem newItem(HWND h, ListBoxState* st, LPCSTR text, int at)
{
    ListItem it;
    if (hasStrings(h))
        it.text = text ? text : "";
    else
        it.data = (DWORD_PTR)text;
    it.height = st->itemHeight;
    if (variable(h))
        it.height = (int)measureItem(h, ODT_LISTBOX, (UINT)at, it.data, (UINT)st->itemHeight);
    return it;
}

// The place for a new row in a sorted list. Rows without strings go through compareItem, moving on
// while the new one is equal or greater, so it lands behind its equals: among values ranking 10,
// 20, 20, 30 a new 20 gets index 3.
int sortedAt(HWND h, ListBoxState* st, LPCSTR text)
{
    if (hasStrings(h))
        return sortedPlace(st->items, text ? text : "");
    int at = 0;
    while (at < (int)st->items.size() &&
           compareItem(h, ODT_LISTBOX, (ULONG_PTR)text, (UINT)at, st->items[(size_t)at].data) >= 0) {
        if (!(st = state<ListBoxState>(h)))
            return 0;
        ++at;
    }
    return at;
}

// Search by value for lists without strings. It begins after start, wraps round and tests start
// itself last: with 3 items and start 1 the order is 2, 0, 1. A start out of range becomes -1, so
// the first index tried is (-1 + 1) % 3 = 0.
int findData(ListBoxState* st, WPARAM start, LPARAM data)
{
    int n = (int)st->items.size();
    int from = ((int)(INT_PTR)start < -1 || (int)(INT_PTR)start >= n) ? -1 : (int)(INT_PTR)start;
    for (int k = 1; k <= n; ++k)
        if (st->items[(size_t)((from + k) % n)].data == (DWORD_PTR)data)
            return (from + k) % n;
    return LB_ERR;
}

LRESULT onAddString(HWND h, ListBoxState* st, const char* text)
{
    int at = (styleOf(h) & LBS_SORT) ? sortedAt(h, st, text) : (int)st->items.size();
    ListItem it = newItem(h, st, text, at);
    if (!(st = state<ListBoxState>(h)))
        return LB_ERR;
    // Measuring may have let the parent remove rows, so the place worked out earlier is capped at
    // the present count.
    at = std::min(at, (int)st->items.size());
    st->items.insert(st->items.begin() + at, it);
    // A row put at or before the selected one pushes it down: with sel 2, inserting at 2 makes it
    // 3.
    if (st->sel >= at)
        ++st->sel;
    return at;
}

LRESULT onInsertString(HWND h, ListBoxState* st, WPARAM index, const char* text)
{
    int at = (int)(INT_PTR)index;
    if (at < 0)
        at = (int)st->items.size();
    if (at > (int)st->items.size())
        return LB_ERR;
    ListItem it = newItem(h, st, text, at);
    // Unlike in onAddString, a place that no longer exists after measuring is an error and isn't
    // capped.
    if (!(st = state<ListBoxState>(h)) || at > (int)st->items.size())
        return LB_ERR;
    st->items.insert(st->items.begin() + at, it);
    if (st->sel >= at)
        ++st->sel;
    return at;
}

LRESULT onDeleteString(ListBoxState* st, WPARAM index)
{
    if (!valid(st, index))
        return LB_ERR;
    int i = (int)index;
    st->items.erase(st->items.begin() + i);
    if (st->sel == i)
        st->sel = -1;
    else if (st->sel > i)
        --st->sel;
    return (LRESULT)st->items.size();
}

// Changes sel and the flags together for single-selection lists, for messages as well as for pick
// and onUserChoose. It sends no notice; callers acting for a person do that themselves.
LRESULT onSetCurSel(HWND h, ListBoxState* st, WPARAM index)
{
    if (multi(h))
        return LB_ERR;
    for (auto& it : st->items)
        it.selected = false;
    if (!valid(st, index)) {
        st->sel = -1;
        return LB_ERR;  // -1 too, as on Win32, though it clears the selection
    }
    st->sel = (int)index;
    st->items[index].selected = true;
    return st->sel;
}

LRESULT onSetSel(HWND h, ListBoxState* st, WPARAM select, LPARAM index)
{
    if (!multi(h))
        return LB_ERR;
    int i = (int)index;
    // -1 applies to every row and leaves the caret where it was; a single index moves the caret
    // there even when the row is being deselected.
    if (i == -1) {
        for (auto& it : st->items)
            it.selected = select != 0;
        return LB_OKAY;
    }
    if (i < 0 || i >= (int)st->items.size())
        return LB_ERR;
    st->items[(size_t)i].selected = select != 0;
    st->sel = i;
    return LB_OKAY;
}

// Also serves LB_GETTEXTLEN, which passes no buffer and gets the length alone. The terminating
// zero is copied but not counted: "abc" returns 3 and writes 4 bytes, so the buffer must have room
// for one more than the length.
LRESULT onGetText(HWND h, ListBoxState* st, WPARAM index, LPARAM buffer)
{
    if (!valid(st, index))
        return LB_ERR;
    if (!hasStrings(h)) {
        if (buffer)
            std::memcpy(reinterpret_cast<void*>(buffer), &st->items[index].data, sizeof(DWORD_PTR));
        return (LRESULT)sizeof(DWORD_PTR);
    }
    const std::string& t = st->items[index].text;
    if (buffer)
        std::memcpy(reinterpret_cast<char*>(buffer), t.c_str(), t.size() + 1);
    return (LRESULT)t.size();
}

LRESULT onGetSelItems(ListBoxState* st, WPARAM max, LPARAM out)
{
    int n = 0;
    int* o = reinterpret_cast<int*>(out);
    for (int i = 0; i < (int)st->items.size() && n < (int)max; ++i)
        if (st->items[(size_t)i].selected)
            o[n++] = i;
    return n;
}

// A choice made by message instead of the mouse. Any multiple-selection list toggles the item
// here, even an LBS_EXTENDEDSEL one, where a plain click through pick would select it alone. A
// disabled list refuses.
LRESULT onUserChoose(HWND h, ListBoxState* st, WPARAM index, LPARAM dbl)
{
    if (!valid(st, index) || !IsWindowEnabled(h))
        return FALSE;
    SetFocus(h);
    if (!(st = state<ListBoxState>(h)))
        return FALSE;
    bool change;
    if (multi(h)) {
        st->items[index].selected = !st->items[index].selected;
        st->sel = (int)index;
        change = true;
    } else {
        change = st->sel != (int)index;
        onSetCurSel(h, st, index);
    }
    bool notifies = (styleOf(h) & LBS_NOTIFY) != 0;
    if (change && notifies)
        notifyParent(h, LBN_SELCHANGE);
    // The parent may have destroyed the list while handling LBN_SELCHANGE, hence the find(h)
    // before the second notice.
    if (dbl && notifies && find(h))
        notifyParent(h, LBN_DBLCLK);
    return TRUE;
}

bool extended(HWND h)
{
    return (styleOf(h) & LBS_EXTENDEDSEL) != 0;
}

int rowHeight(HWND h, ListBoxState* st, int i)
{
    return variable(h) ? st->items[(size_t)i].height : st->itemHeight;
}

// The item at a client point, or -1.
int itemAt(HWND h, ListBoxState* st, int y)
{
    // Adds up row heights from the first visible row until the sum passes y. With top 2, rows of
    // 16 and y 20, row 2 ends at 16 and row 3 at 32, so the answer is 3. A negative y is caught at
    // the first row and gives -1.
    int top = 0;
    for (int i = std::max(0, st->top); i < (int)st->items.size(); ++i) {
        top += rowHeight(h, st, i);
        if (y < top)
            return y >= 0 ? i : -1;
    }
    return -1;
}

// A person's selection of item i: how depends on the list's kind and the keys
// held (toggle: Ctrl or, in a multiple-selection list, any click; range:
// Shift); tells the parent when the selection changed.
void pick(HWND h, int i, bool toggle, bool range, bool moveOnly)
{
    ListBoxState* st = state<ListBoxState>(h);
    if (!st || !valid(st, (WPARAM)i))
        return;
    std::vector<bool> before;
    for (auto& it : st->items)
        before.push_back(it.selected);
    int oldSel = st->sel;
    if (!multi(h)) {
        onSetCurSel(h, st, (WPARAM)i);
    } else if (moveOnly) {
        st->sel = i;
    } else if (toggle || !extended(h)) {
        // A list without LBS_EXTENDEDSEL lands here whatever keys are held. The toggled item
        // becomes the anchor of a later Shift run.
        st->items[(size_t)i].selected = !st->items[(size_t)i].selected;
        st->sel = st->anchor = i;
    } else if (range && st->anchor >= 0 && st->anchor < (int)st->items.size()) {
        // Everything outside the run is deselected and the anchor stays, so successive Shift
        // clicks pivot on it: with anchor 2, item 5 selects 2 to 5, and item 0 afterwards selects
        // 0 to 2.
        for (int k = 0; k < (int)st->items.size(); ++k)
            st->items[(size_t)k].selected = k >= std::min(i, st->anchor) && k <= std::max(i, st->anchor);
        st->sel = i;
    } else {
        for (auto& it : st->items)
            it.selected = false;
        st->items[(size_t)i].selected = true;
        st->sel = st->anchor = i;
    }
    // In a multiple-selection list a changed flag counts as well as a moved caret: Ctrl on the
    // caret's own item keeps sel but flips its flag. That is why the flags were remembered above.
    bool change = oldSel != st->sel;
    for (size_t k = 0; multi(h) && !moveOnly && k < before.size(); ++k)
        change = change || before[k] != st->items[k].selected;
    if (multi(h) && moveOnly)
        change = false;
    if (change && (styleOf(h) & LBS_NOTIFY))
        notifyParent(h, LBN_SELCHANGE);
}

// Takes the focus first and only then fetches the state, since changing focus can run other code.
// A double click doesn't pick again: the button-down before it has already chosen the item, and a
// second toggle would undo that.
LRESULT onButtonDown(HWND h, LPARAM lParam, WPARAM keys, bool dbl)
{
    SetFocus(h);
    ListBoxState* st = state<ListBoxState>(h);
    if (!st)
        return 0;
    int i = itemAt(h, st, GET_Y_LPARAM(lParam));
    if (i < 0)
        return 0;
    if (!dbl)
        pick(h, i, (keys & MK_CONTROL) != 0, (keys & MK_SHIFT) != 0, false);
    else if (find(h) && (styleOf(h) & LBS_NOTIFY))
        notifyParent(h, LBN_DBLCLK);
    return 0;
}

LRESULT onKeyDown(HWND h, ListBoxState* st, WPARAM vk)
{
    int n = (int)st->items.size();
    if (n == 0)
        return 0;
    RECT rc;
    GetClientRect(h, &rc);
    // One row less than fit: 100 pixels of 16-pixel rows hold 6 and move 5. The inner max prevents
    // dividing by a height of 0, the outer one a page that doesn't move.
    int page = std::max(1, (int)rc.bottom / std::max(1, st->itemHeight) - 1);
    int caret = st->sel < 0 ? 0 : st->sel;
    int to = caret;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            to = st->sel < 0 ? 0 : caret - 1;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            to = st->sel < 0 ? 0 : caret + 1;
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = n - 1;
            break;
        case VK_PRIOR:
            to = caret - page;
            break;
        case VK_NEXT:
            to = caret + page;
            break;
        case VK_SPACE:
            if (multi(h) && st->sel >= 0)
                pick(h, st->sel, true, false, false);
            return 0;
        default:
            return 0;
    }
    to = std::clamp(to, 0, n - 1);
    // At either end the clamped target is the caret itself; returning here keeps an extended
    // selection from collapsing to one item and resetting the anchor.
    if (to == st->sel)
        return 0;
    bool multipleSel = (styleOf(h) & LBS_MULTIPLESEL) != 0;
    pick(h, to, false, GetKeyState(VK_SHIFT) < 0, multipleSel);
    return 0;
}

LRESULT onChar(HWND h, ListBoxState* st, WPARAM ch)
{
    int n = (int)st->items.size();
    if (n == 0 || ch < 32 || !hasStrings(h))
        return 0;
    std::string letter(1, (char)ch);
    // Starts after the caret and wraps, trying the caret's own item last: with 4 items and sel 2
    // the order is 3, 0, 1, 2.
    for (int k = 1; k <= n; ++k) {
        int i = st->sel < 0 ? k - 1 : (st->sel + k) % n;
        const std::string& t = st->items[(size_t)i].text;
        if (!t.empty() && equalsNoCase(t.substr(0, 1), letter)) {
            if (i != st->sel)
                pick(h, i, false, false, (styleOf(h) & LBS_MULTIPLESEL) != 0);
            return 0;
        }
    }
    return 0;
}

// Painting an owner-drawn list: each item from the top one down.
LRESULT onPaint(HWND h, ListBoxState* st)
{
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    int y = 0;
    // drawItem can run the parent's code, so state and count are read anew for each row. If the
    // window has gone the loop ends, and EndPaint still closes the BeginPaint.
    for (int i = std::max(0, st->top); (st = state<ListBoxState>(h)) && i < (int)st->items.size() && y < rc.bottom;
         ++i) {
        const ListItem& it = st->items[(size_t)i];
        // Taken before drawItem, because the reference into items may not outlive that call and y
        // needs the height afterwards.
        int height = variable(h) ? it.height : st->itemHeight;
        UINT itemState = (it.selected ? ODS_SELECTED : 0) | ((st->focused && i == st->sel) ? ODS_FOCUS : 0);
        drawItem(h, ODT_LISTBOX, dc, (UINT)i, itemState, RECT{0, y, rc.right, y + height}, it.data);
        y += height;
    }
    EndPaint(h, &ps);
    return 0;
}

}  // namespace

// WM_NCCREATE makes the state the other cases rely on; without it messages take the default path.
// st is fetched once per message, so a handler that calls out must fetch it again.
LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ListBoxState* st = state<ListBoxState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ListBoxState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case WM_CREATE:
            // One measurement serves all rows of a fixed-height list. Variable lists skip it, as
            // newItem measures each row when it is added.
            if ((styleOf(h) & LBS_OWNERDRAWFIXED) && !variable(h)) {
                UINT height = measureItem(h, ODT_LISTBOX, 0, 0, (UINT)st->itemHeight);
                if ((st = state<ListBoxState>(h)) != nullptr)
                    st->itemHeight = (int)height;
            }
            return 0;
        case LB_SETITEMHEIGHT: {
            int i = (int)(INT_PTR)wParam;
            if (variable(h)) {
                if (!valid(st, wParam))
                    return LB_ERR;
                st->items[(size_t)i].height = (int)LOWORD(lParam);
            } else {
                st->itemHeight = (int)LOWORD(lParam);
            }
            return 0;
        }
        case LB_GETITEMHEIGHT:
            if (variable(h))
                return valid(st, wParam) ? st->items[wParam].height : LB_ERR;
            return st->itemHeight;
        case LB_ADDSTRING:
            return onAddString(h, st, reinterpret_cast<const char*>(lParam));
        case LB_INSERTSTRING:
            return onInsertString(h, st, wParam, reinterpret_cast<const char*>(lParam));
        case LB_DELETESTRING:
            return onDeleteString(st, wParam);
        case LB_RESETCONTENT:
            st->items.clear();
            st->sel = -1;
            return 0;
        case LB_GETCOUNT:
            return (LRESULT)st->items.size();
        case LB_GETCURSEL:
            // In a multiple-selection list this is the item with the caret.
            return st->sel;
        case LB_SETCURSEL:
            return onSetCurSel(h, st, wParam);
        case LB_SETSEL:
            return onSetSel(h, st, wParam, lParam);
        case LB_GETSEL:
            return valid(st, wParam) ? (LRESULT)st->items[wParam].selected : LB_ERR;
        case LB_GETSELCOUNT: {
            if (!multi(h))
                return LB_ERR;
            return std::count_if(st->items.begin(), st->items.end(), [](const ListItem& i) { return i.selected; });
        }
        case LB_GETSELITEMS:
            return multi(h) ? onGetSelItems(st, wParam, lParam) : LB_ERR;
        case LB_GETTEXT:
            return onGetText(h, st, wParam, lParam);
        case LB_GETTEXTLEN:
            return onGetText(h, st, wParam, 0);
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
            if (!hasStrings(h))
                return findData(st, wParam, lParam);
            return findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), msg == LB_FINDSTRINGEXACT);
        // In a multiple-selection list onSetCurSel refuses, so even a match returns LB_ERR there.
        case LB_SELECTSTRING: {
            int i = hasStrings(h) ? findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), false)
                                  : findData(st, wParam, lParam);
            return i == LB_ERR ? LB_ERR : onSetCurSel(h, st, (WPARAM)i);
        }
        case LB_GETITEMDATA:
            return valid(st, wParam) ? (LRESULT)st->items[wParam].data : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid(st, wParam))
                return LB_ERR;
            st->items[wParam].data = (DWORD_PTR)lParam;
            return TRUE;
        case LB_GETTOPINDEX:
            return st->top;
        case LB_SETTOPINDEX:
            st->top = (int)wParam;
            return LB_OKAY;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_PAINT:
            return ownerDrawn(h) ? onPaint(h, st) : paintControl(h, WM_CTLCOLORLISTBOX);
        case WM_SETFOCUS:
            st->focused = true;
            if (styleOf(h) & LBS_NOTIFY)
                notifyParent(h, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            st->focused = false;
            if (styleOf(h) & LBS_NOTIFY)
                notifyParent(h, LBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return onButtonDown(h, lParam, wParam, msg == WM_LBUTTONDBLCLK);
        case WM_KEYDOWN:
            return onKeyDown(h, st, wParam);
        case WM_CHAR:
            return onChar(h, st, wParam);
        case TRXM_USERCHOOSE:
            return onUserChoose(h, st, wParam, lParam);
        case TRXM_FINDITEM:
            return findItem(st->items, (WPARAM)-1, reinterpret_cast<const char*>(lParam), true);
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
