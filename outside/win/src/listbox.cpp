// "ListBox": items in insertion order unless LBS_SORT, single or multiple
// selection. A person's click sends LBN_SELCHANGE (and LBN_DBLCLK) when the
// style has LBS_NOTIFY; selection by message is silent.
#include "win_internal.h"

#include <algorithm>

namespace trxwin::detail {
namespace {

struct ListItem {
    std::string text;
    DWORD_PTR data = 0;
    bool selected = false;
};

struct ListBoxState {
    std::vector<ListItem> items;
    int sel = -1;
    int top = 0;
};

DWORD styleOf(HWND h)
{
    return (DWORD)GetWindowLongPtr(h, GWL_STYLE);
}
bool multi(HWND h)
{
    return (styleOf(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}
bool valid(ListBoxState* st, WPARAM i)
{
    return (int)(INT_PTR)i >= 0 && (int)(INT_PTR)i < (int)st->items.size();
}

LRESULT onAddString(HWND h, ListBoxState* st, const char* text)
{
    int at = (styleOf(h) & LBS_SORT) ? sortedPlace(st->items, text ? text : "") : (int)st->items.size();
    st->items.insert(st->items.begin() + at, ListItem{text ? text : "", 0, false});
    if (st->sel >= at)
        ++st->sel;
    return at;
}

LRESULT onInsertString(ListBoxState* st, WPARAM index, const char* text)
{
    int at = (int)(INT_PTR)index;
    if (at < 0)
        at = (int)st->items.size();
    if (at > (int)st->items.size())
        return LB_ERR;
    st->items.insert(st->items.begin() + at, ListItem{text ? text : "", 0, false});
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

LRESULT onGetText(ListBoxState* st, WPARAM index, LPARAM buffer)
{
    if (!valid(st, index))
        return LB_ERR;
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
    if (dbl && notifies && find(h))
        notifyParent(h, LBN_DBLCLK);
    return TRUE;
}

}  // namespace

LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ListBoxState* st = state<ListBoxState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ListBoxState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case LB_ADDSTRING:
            return onAddString(h, st, reinterpret_cast<const char*>(lParam));
        case LB_INSERTSTRING:
            return onInsertString(st, wParam, reinterpret_cast<const char*>(lParam));
        case LB_DELETESTRING:
            return onDeleteString(st, wParam);
        case LB_RESETCONTENT:
            st->items.clear();
            st->sel = -1;
            return 0;
        case LB_GETCOUNT:
            return (LRESULT)st->items.size();
        case LB_GETCURSEL:
            return multi(h) ? st->sel : st->sel;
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
            return onGetText(st, wParam, lParam);
        case LB_GETTEXTLEN:
            return onGetText(st, wParam, 0);
        case LB_FINDSTRING:
            return findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), false);
        case LB_FINDSTRINGEXACT:
            return findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), true);
        case LB_SELECTSTRING: {
            int i = findItem(st->items, wParam, reinterpret_cast<const char*>(lParam), false);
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
            return paintControl(h, WM_CTLCOLORLISTBOX);
        case WM_SETFOCUS:
            if (styleOf(h) & LBS_NOTIFY)
                notifyParent(h, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (styleOf(h) & LBS_NOTIFY)
                notifyParent(h, LBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(h);
            return 0;
        case TRXM_USERCHOOSE:
            return onUserChoose(h, st, wParam, lParam);
        case TRXM_FINDITEM:
            return findItem(st->items, (WPARAM)-1, reinterpret_cast<const char*>(lParam), true);
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
