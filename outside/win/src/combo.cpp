// "ComboBox": drop-down (with an inner "Edit", id 1001, that holds the focus)
// and drop-down list. Items keep their order of insertion unless CBS_SORT is
// set.
//
// Notices, as on Win32: selection by message (CB_SETCURSEL, CB_SELECTSTRING)
// is silent; CB_SETCURSEL(-1) clears the text. A person's choice in the list
// sends CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, then CBN_SELCHANGE while an
// editable combo still shows the old text, then the new text. An arrow key
// (sent to the combo or pressed in its edit) selects the next item the same
// way: CBN_SELCHANGE, then the text. Letters typed into a drop-down list
// select the next item starting with that letter. Typing into the edit with
// the list closed clears the selection. Gaining the focus selects the edit's
// whole text, losing it collapses the selection, and losing it with the list
// open sends CBN_SELENDCANCEL before CBN_CLOSEUP. WM_CHAR sent to the combo
// reaches its edit. A click on the drop button (anywhere on a drop-down list)
// opens the list, another closes it; with the list open, Enter closes it with
// CBN_SELENDOK and Escape with CBN_SELENDCANCEL.
//
// Owner-drawn (CBS_OWNERDRAWFIXED, CBS_OWNERDRAWVARIABLE): WM_MEASUREITEM
// asks the heights at creation (the field as item -1, the items as item 0) or,
// for variable heights, as each item comes; painting sends WM_DRAWITEM for the
// field (ODS_COMBOBOXEDIT) and, with the list open, for each item. Without
// CBS_HASSTRINGS an item is its data: searches compare data, CB_GETLBTEXT
// copies it, and a sorted list places new items by WM_COMPAREITEM.
//
// Left out, as no caller relies on them: the open list's own tracking (the
// edit's text picking an item while the list is open, the mouse moving over
// items), typing several letters quickly to match longer prefixes,
// CBS_SIMPLE's always shown list, and WM_DELETEITEM for items with data.
#include "win_internal.h"

#include <algorithm>

namespace trxwin::detail {
namespace {

constexpr int kInnerEditId = 1001;

struct ComboItem {
    std::string text;
    DWORD_PTR data = 0;
    int height = 16;  // variable owner-drawn items only
};

struct ComboState {
    std::vector<ComboItem> items;
    int sel = -1;
    HWND edit = nullptr;
    bool dropped = false;
    bool focused = false;
    bool forwarding = false;  // raised while the combo itself sets the edit's text
    int itemHeight = 16;
    int fieldHeight = 18;
    int droppedWidth = 0;
    int droppedHeight = 0;  // the height asked for: the list's when dropped
};

UINT typeOf(HWND h)
{
    return (UINT)GetWindowLongPtr(h, GWL_STYLE) & 3;
}
bool hasEdit(HWND h)
{
    return typeOf(h) != CBS_DROPDOWNLIST;
}
DWORD styleOf(HWND h)
{
    return (DWORD)GetWindowLongPtr(h, GWL_STYLE);
}
bool ownerDrawn(HWND h)
{
    return (styleOf(h) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}
bool variable(HWND h)
{
    return (styleOf(h) & CBS_OWNERDRAWVARIABLE) != 0;
}
// Items of an owner-drawn combo without CBS_HASSTRINGS are their data.
bool hasStrings(HWND h)
{
    return !ownerDrawn(h) || (styleOf(h) & CBS_HASSTRINGS);
}

// A new item: its text (or data), its height asked for a variable list.
ComboItem newItem(HWND h, ComboState* st, LPCSTR text, int at)
{
    ComboItem it;
    if (hasStrings(h))
        it.text = text ? text : "";
    else
        it.data = (DWORD_PTR)text;
    it.height = st->itemHeight;
    if (variable(h))
        it.height = (int)measureItem(h, ODT_COMBOBOX, (UINT)at, it.data, (UINT)st->itemHeight);
    return it;
}

// Where a sorted combo places a new item.
int sortedAt(HWND h, ComboState* st, LPCSTR text)
{
    if (hasStrings(h))
        return sortedPlace(st->items, text ? text : "");
    int at = 0;
    while (at < (int)st->items.size() &&
           compareItem(h, ODT_COMBOBOX, (ULONG_PTR)text, (UINT)at, st->items[(size_t)at].data) >= 0) {
        if (!(st = state<ComboState>(h)))
            return 0;
        ++at;
    }
    return at;
}

int findData(ComboState* st, WPARAM start, LPARAM data)
{
    int n = (int)st->items.size();
    int from = ((int)(INT_PTR)start < -1 || (int)(INT_PTR)start >= n) ? -1 : (int)(INT_PTR)start;
    for (int k = 1; k <= n; ++k)
        if (st->items[(size_t)((from + k) % n)].data == (DWORD_PTR)data)
            return (from + k) % n;
    return CB_ERR;
}

void notify(HWND h, int code)
{
    notifyParent(h, code);
}

void setEditText(HWND h, const std::string& text)
{
    ComboState* st = state<ComboState>(h);
    if (!st || !st->edit)
        return;
    st->forwarding = true;
    HWND edit = st->edit;
    SetWindowText(edit, text.c_str());
    if ((st = state<ComboState>(h)) != nullptr)
        st->forwarding = false;
    SendMessage(edit, EM_SETSEL, 0, -1);
}

// A drop-down combo's window is one line high; the height it is given is
// the dropped list's.
constexpr int kLineHeight = 24;

LRESULT onWindowPosChanging(HWND h, ComboState* st, WINDOWPOS* wp)
{
    if (typeOf(h) == CBS_SIMPLE || !wp || (wp->flags & SWP_NOSIZE))
        return 0;
    if (wp->cy != kLineHeight)
        st->droppedHeight = wp->cy;
    wp->cy = kLineHeight;
    return 0;
}

LRESULT onCreate(HWND h)
{
    if (ownerDrawn(h)) {
        ComboState* st = state<ComboState>(h);
        int field = (int)measureItem(h, ODT_COMBOBOX, (UINT)-1, 0, (UINT)st->fieldHeight);
        int items = variable(h) ? st->itemHeight : (int)measureItem(h, ODT_COMBOBOX, 0, 0, (UINT)st->itemHeight);
        if ((st = state<ComboState>(h)) != nullptr) {
            st->fieldHeight = field;
            st->itemHeight = items;
        }
    }
    if (typeOf(h) != CBS_SIMPLE) {
        RECT r;
        GetWindowRect(h, &r);
        SetWindowPos(h, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!hasEdit(h))
        return 0;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    if (GetWindowLongPtr(h, GWL_STYLE) & CBS_AUTOHSCROLL)
        style |= ES_AUTOHSCROLL;
    RECT rc;
    GetClientRect(h, &rc);
    char text[1024];
    DefWindowProc(h, WM_GETTEXT, sizeof text, (LPARAM)text);
    HWND edit = CreateWindowEx(0, "Edit", text, style, 0, 0, rc.right - 17, kLineHeight, h,
                               (HMENU)(INT_PTR)kInnerEditId, nullptr, nullptr);
    if (ComboState* st = state<ComboState>(h))
        st->edit = edit;
    return 0;
}

LRESULT onAddString(HWND h, ComboState* st, const char* text)
{
    int at = (styleOf(h) & CBS_SORT) ? sortedAt(h, st, text) : (int)st->items.size();
    ComboItem it = newItem(h, st, text, at);
    if (!(st = state<ComboState>(h)))
        return CB_ERR;
    at = std::min(at, (int)st->items.size());
    st->items.insert(st->items.begin() + at, it);
    if (st->sel >= at)
        ++st->sel;
    return at;
}

LRESULT onInsertString(HWND h, ComboState* st, WPARAM index, const char* text)
{
    int at = (int)(INT_PTR)index;
    if (at < 0)
        at = (int)st->items.size();
    if (at > (int)st->items.size())
        return CB_ERR;
    ComboItem it = newItem(h, st, text, at);
    if (!(st = state<ComboState>(h)) || at > (int)st->items.size())
        return CB_ERR;
    st->items.insert(st->items.begin() + at, it);
    if (st->sel >= at)
        ++st->sel;
    return at;
}

LRESULT onDeleteString(ComboState* st, WPARAM index)
{
    int i = (int)(INT_PTR)index;
    if (i < 0 || i >= (int)st->items.size())
        return CB_ERR;
    st->items.erase(st->items.begin() + i);
    if (st->sel == i)
        st->sel = -1;
    else if (st->sel > i)
        --st->sel;
    return (LRESULT)st->items.size();
}

LRESULT onResetContent(HWND h, ComboState* st)
{
    st->items.clear();
    st->sel = -1;
    if (st->edit)
        setEditText(h, "");
    return CB_OKAY;
}

LRESULT onSetCurSel(HWND h, ComboState* st, WPARAM index)
{
    int i = (int)(INT_PTR)index;
    if (i < 0 || i >= (int)st->items.size()) {
        st->sel = -1;
        if (st->edit)
            setEditText(h, "");
        return CB_ERR;
    }
    st->sel = i;
    if (st->edit)
        setEditText(h, st->items[(size_t)i].text);
    return i;
}

LRESULT onGetLbText(HWND h, ComboState* st, WPARAM index, LPARAM buffer)
{
    int i = (int)(INT_PTR)index;
    if (i < 0 || i >= (int)st->items.size())
        return CB_ERR;
    if (!hasStrings(h)) {
        if (buffer)
            std::memcpy(reinterpret_cast<void*>(buffer), &st->items[(size_t)i].data, sizeof(DWORD_PTR));
        return (LRESULT)sizeof(DWORD_PTR);
    }
    const std::string& t = st->items[(size_t)i].text;
    if (buffer) {
        std::memcpy(reinterpret_cast<char*>(buffer), t.c_str(), t.size() + 1);
    }
    return (LRESULT)t.size();
}

// Closes an open list, telling whether the choice stands.
void closeList(HWND h, bool ok)
{
    ComboState* st = state<ComboState>(h);
    if (!st || !st->dropped)
        return;
    notify(h, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if ((st = state<ComboState>(h)) != nullptr && st->dropped) {
        st->dropped = false;
        notify(h, CBN_CLOSEUP);
    }
}

// Painting an owner-drawn combo: the field, then the open list's items.
LRESULT onPaint(HWND h, ComboState* st)
{
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    int sel = st->sel;
    RECT field{0, 0, rc.right - 17, rc.bottom};
    UINT fieldState = ODS_COMBOBOXEDIT | (st->focused ? (ODS_FOCUS | ODS_SELECTED) : 0);
    drawItem(h, ODT_COMBOBOX, dc, (UINT)sel, fieldState, field, sel >= 0 ? st->items[(size_t)sel].data : 0);
    int top = rc.bottom;
    for (int i = 0; (st = state<ComboState>(h)) && st->dropped && i < (int)st->items.size(); ++i) {
        int height = variable(h) ? st->items[(size_t)i].height : st->itemHeight;
        drawItem(h, ODT_COMBOBOX, dc, (UINT)i, i == st->sel ? ODS_SELECTED : 0, RECT{0, top, rc.right, top + height},
                 st->items[(size_t)i].data);
        top += height;
    }
    EndPaint(h, &ps);
    return 0;
}

LRESULT onShowDropDown(HWND h, ComboState* st, bool show)
{
    if (show == st->dropped)
        return TRUE;
    st->dropped = show;
    notify(h, show ? CBN_DROPDOWN : CBN_CLOSEUP);
    return TRUE;
}

LRESULT onGetText(HWND h, ComboState* st, WPARAM size, LPARAM buffer)
{
    if (st->edit)
        return SendMessage(st->edit, WM_GETTEXT, size, buffer);
    (void)h;
    return copyText(st->sel >= 0 ? st->items[(size_t)st->sel].text : std::string(), size, buffer);
}

LRESULT onGetTextLength(ComboState* st)
{
    if (st->edit)
        return SendMessage(st->edit, WM_GETTEXTLENGTH, 0, 0);
    return st->sel >= 0 ? (LRESULT)st->items[(size_t)st->sel].text.size() : 0;
}

LRESULT onSetText(HWND h, ComboState* st, LPARAM text)
{
    if (!st->edit)
        return CB_ERR;
    setEditText(h, text ? reinterpret_cast<const char*>(text) : "");
    return TRUE;
}

void lostFocus(HWND h)
{
    ComboState* st = state<ComboState>(h);
    if (!st || !st->focused)
        return;
    HWND now = GetFocus();
    if (now == h || (st->edit && now == st->edit))
        return;
    st->focused = false;
    if (st->edit)
        SendMessage(st->edit, EM_SETSEL, (WPARAM)-1, 0);
    closeList(h, false);
    if (find(h))
        notify(h, CBN_KILLFOCUS);
}

void gotFocus(HWND h)
{
    ComboState* st = state<ComboState>(h);
    if (!st || st->focused)
        return;
    st->focused = true;
    if (st->edit)
        SendMessage(st->edit, EM_SETSEL, 0, -1);
    notify(h, CBN_SETFOCUS);
}

LRESULT onSetFocus(HWND h, ComboState* st)
{
    if (st->edit) {
        SetFocus(st->edit);
        return 0;
    }
    gotFocus(h);
    return 0;
}

// Notices from the inner edit.
LRESULT onCommand(HWND h, ComboState* st, WPARAM wParam)
{
    switch (HIWORD(wParam)) {
        case EN_CHANGE:
            if (st->forwarding)
                return 0;
            // The typed text matches no item any more.
            if (!st->dropped)
                st->sel = -1;
            notify(h, CBN_EDITCHANGE);
            return 0;
        case EN_UPDATE:
            if (!st->forwarding)
                notify(h, CBN_EDITUPDATE);
            return 0;
        case EN_SETFOCUS:
            gotFocus(h);
            return 0;
        case EN_KILLFOCUS:
            lostFocus(h);
            return 0;
        default:
            return 0;
    }
}

// A person opens the list and clicks an item.
LRESULT onUserChoose(HWND h, ComboState* st, WPARAM index, LPARAM dbl)
{
    int i = (int)(INT_PTR)index;
    if (i < 0 || i >= (int)st->items.size() || !IsWindowEnabled(h))
        return FALSE;
    SetFocus(h);
    if (!(st = state<ComboState>(h)))
        return FALSE;
    onShowDropDown(h, st, true);
    if (!(st = state<ComboState>(h)))
        return FALSE;
    bool change = st->sel != i;
    st->sel = i;
    closeList(h, true);
    if (change && find(h))
        notify(h, CBN_SELCHANGE);
    if (!(st = state<ComboState>(h)))
        return TRUE;
    if (st->edit && st->sel >= 0)
        setEditText(h, st->items[(size_t)st->sel].text);
    if (dbl && find(h))
        notify(h, CBN_DBLCLK);
    return TRUE;
}

// Selects item i as a person's key does: the notice first, then the text.
void selectByKey(HWND h, int i)
{
    ComboState* st = state<ComboState>(h);
    if (!st || i == st->sel || i < 0 || i >= (int)st->items.size())
        return;
    st->sel = i;
    notify(h, CBN_SELCHANGE);
    if ((st = state<ComboState>(h)) != nullptr && st->edit && st->sel >= 0)
        setEditText(h, st->items[(size_t)st->sel].text);
}

// A letter typed into a drop-down list: the next item starting with it.
LRESULT onChar(HWND h, ComboState* st, WPARAM ch)
{
    if (st->edit)
        return SendMessage(st->edit, WM_CHAR, ch, 0);
    int n = (int)st->items.size();
    if (n == 0 || ch < 32)
        return 0;
    std::string letter(1, (char)ch);
    for (int k = 1; k <= n; ++k) {
        int i = (st->sel + k + n) % n;
        if (st->sel < 0)
            i = k - 1;
        const std::string& t = st->items[(size_t)i].text;
        if (!t.empty() && equalsNoCase(t.substr(0, 1), letter)) {
            selectByKey(h, i);
            return 0;
        }
    }
    return 0;
}

// A click: on the drop button, or anywhere on a drop-down list, opens the list
// or closes it.
LRESULT onButtonDown(HWND h, LPARAM lParam)
{
    SetFocus(h);
    ComboState* st = state<ComboState>(h);
    if (!st)
        return 0;
    RECT rc;
    GetClientRect(h, &rc);
    if (st->edit && GET_X_LPARAM(lParam) < rc.right - 17)
        return 0;
    if (st->dropped)
        closeList(h, true);
    else
        onShowDropDown(h, st, true);
    return 0;
}

LRESULT onKeyDown(HWND h, ComboState* st, WPARAM vk)
{
    int n = (int)st->items.size();
    switch (vk) {
        case VK_F4:
            if (st->dropped)
                closeList(h, true);
            else
                onShowDropDown(h, st, true);
            return 0;
        case VK_RETURN:
        case VK_ESCAPE:
            closeList(h, vk == VK_RETURN);
            return 0;
        case VK_HOME:
        case VK_END:
            if (!st->edit && n > 0)
                selectByKey(h, vk == VK_HOME ? 0 : n - 1);
            return 0;
        case VK_UP:
        case VK_DOWN:
            if (n > 0)
                selectByKey(h, st->sel < 0 ? 0 : std::clamp(st->sel + (vk == VK_DOWN ? 1 : -1), 0, n - 1));
            return 0;
        default:
            return 0;
    }
}

}  // namespace

LRESULT CALLBACK ComboProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ComboState* st = state<ComboState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ComboState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case WM_CREATE:
            return onCreate(h);
        case WM_WINDOWPOSCHANGING:
            return onWindowPosChanging(h, st, reinterpret_cast<WINDOWPOS*>(lParam));
        case CB_GETDROPPEDCONTROLRECT: {
            if (!lParam)
                return CB_ERR;
            RECT r;
            GetWindowRect(h, &r);
            r.bottom = r.top + std::max(st->droppedHeight, kLineHeight);
            *reinterpret_cast<RECT*>(lParam) = r;
            return CB_OKAY;
        }
        case CB_ADDSTRING:
            return onAddString(h, st, reinterpret_cast<const char*>(lParam));
        case CB_INSERTSTRING:
            return onInsertString(h, st, wParam, reinterpret_cast<const char*>(lParam));
        case CB_DELETESTRING:
            return onDeleteString(st, wParam);
        case CB_RESETCONTENT:
            return onResetContent(h, st);
        case CB_GETCOUNT:
            return (LRESULT)st->items.size();
        case CB_GETCURSEL:
            return st->sel;
        case CB_SETCURSEL:
            return onSetCurSel(h, st, wParam);
        case CB_GETLBTEXT:
            return onGetLbText(h, st, wParam, lParam);
        case CB_GETLBTEXTLEN:
            return onGetLbText(h, st, wParam, 0);
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
            if (!hasStrings(h))
                return findData(st, wParam, lParam);
            return findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), msg == CB_FINDSTRINGEXACT);
        case CB_SELECTSTRING: {
            int i = hasStrings(h) ? findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), false)
                                  : findData(st, wParam, lParam);
            return i == CB_ERR ? CB_ERR : onSetCurSel(h, st, (WPARAM)i);
        }
        case CB_GETITEMDATA: {
            int i = (int)(INT_PTR)wParam;
            return (i < 0 || i >= (int)st->items.size()) ? CB_ERR : (LRESULT)st->items[(size_t)i].data;
        }
        case CB_SETITEMDATA: {
            int i = (int)(INT_PTR)wParam;
            if (i < 0 || i >= (int)st->items.size())
                return CB_ERR;
            st->items[(size_t)i].data = (DWORD_PTR)lParam;
            return TRUE;
        }
        case CB_SHOWDROPDOWN:
            return onShowDropDown(h, st, wParam != 0);
        case CB_GETDROPPEDSTATE:
            return st->dropped;
        case CB_LIMITTEXT:
            return st->edit ? SendMessage(st->edit, EM_LIMITTEXT, wParam, 0) + TRUE : CB_ERR;
        case CB_GETEDITSEL:
            return st->edit ? SendMessage(st->edit, EM_GETSEL, wParam, lParam) : CB_ERR;
        case CB_SETEDITSEL:
            if (!st->edit)
                return CB_ERR;
            SendMessage(st->edit, EM_SETSEL, (WPARAM)(short)LOWORD(lParam), (LPARAM)(short)HIWORD(lParam));
            return TRUE;
        case CB_SETITEMHEIGHT: {
            int i = (int)(INT_PTR)wParam;
            if (i == -1)
                st->fieldHeight = (int)lParam;
            else if (variable(h) && i >= 0 && i < (int)st->items.size())
                st->items[(size_t)i].height = (int)lParam;
            else if (variable(h))
                return CB_ERR;
            else
                st->itemHeight = (int)lParam;
            return 0;
        }
        case CB_GETITEMHEIGHT: {
            int i = (int)(INT_PTR)wParam;
            if (i == -1)
                return st->fieldHeight;
            if (variable(h))
                return (i >= 0 && i < (int)st->items.size()) ? st->items[(size_t)i].height : CB_ERR;
            return st->itemHeight;
        }
        case WM_PAINT:
            if (ownerDrawn(h))
                return onPaint(h, st);
            return DefWindowProc(h, msg, wParam, lParam);
        case CB_SETDROPPEDWIDTH:
            st->droppedWidth = (int)wParam;
            return st->droppedWidth;
        case CB_GETDROPPEDWIDTH:
            return st->droppedWidth;
        case CB_SETEXTENDEDUI:
        case CB_GETEXTENDEDUI:
            return 0;
        case WM_SETTEXT:
            return onSetText(h, st, lParam);
        case WM_GETTEXT:
            return onGetText(h, st, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return onGetTextLength(st);
        case WM_SETFOCUS:
            return onSetFocus(h, st);
        case WM_KILLFOCUS:
            lostFocus(h);
            return 0;
        case WM_COMMAND:
            if ((HWND)lParam == st->edit && st->edit)
                return onCommand(h, st, wParam);
            return 0;
        case WM_SETFONT:
            if (st->edit)
                SendMessage(st->edit, WM_SETFONT, wParam, lParam);
            return DefWindowProc(h, msg, wParam, lParam);
        case WM_GETDLGCODE: {
            auto* m = reinterpret_cast<const MSG*>(lParam);
            bool listKey = m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE);
            return DLGC_WANTARROWS | DLGC_WANTCHARS | ((listKey && st->dropped) ? DLGC_WANTMESSAGE : 0);
        }
        case WM_CHAR:
            return onChar(h, st, wParam);
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
            // The inner edit's colours are the combo's parent's to choose.
            return GetParent(h) ? SendMessage(GetParent(h), msg, wParam, lParam) : 0;
        case WM_KEYDOWN:
            return onKeyDown(h, st, wParam);
        case WM_LBUTTONDOWN:
            return onButtonDown(h, lParam);
        case WM_CUT:
        case WM_COPY:
        case WM_PASTE:
        case WM_CLEAR:
            return st->edit ? SendMessage(st->edit, msg, wParam, lParam) : 0;
        case TRXM_USERCHOOSE:
            return onUserChoose(h, st, wParam, lParam);
        case TRXM_FINDITEM:
            return findItem(st->items, (WPARAM)-1, reinterpret_cast<const char*>(lParam), true);
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
