// "SysListView32": columns, items with sub-items, images and states, rows 16
// pixels high in report view. Changes by message are silent, as for every
// control of this layer; a person's click sends LVN_ITEMCHANGING and
// LVN_ITEMCHANGED for each state it changes, then NM_CLICK or NM_DBLCLK.
#include "win_internal.h"

#include <commctrl.h>
#include <trx_win_user.h>

#include <algorithm>

namespace trxwin::detail {
namespace {

struct LvItem {
    std::vector<std::string> texts{std::string()};
    int image = -1;
    LPARAM param = 0;
    UINT state = 0;
};
struct LvColumn {
    std::string text;
    int width = 50;
    int fmt = LVCFMT_LEFT;
};
struct ListViewState {
    std::vector<LvItem> items;
    std::vector<LvColumn> columns;
    HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
    DWORD exStyle = 0;
    int mark = -1;
    COLORREF bk = RGB(255, 255, 255);
};

constexpr int kRow = 16;

bool valid(ListViewState* st, int i)
{
    return i >= 0 && i < (int)st->items.size();
}

int headerHeight(HWND h)
{
    DWORD s = (DWORD)GetWindowLongPtr(h, GWL_STYLE);
    return ((s & LVS_TYPEMASK) == LVS_REPORT && !(s & LVS_NOCOLUMNHEADER)) ? 20 : 0;
}

bool setState(HWND h, int i, UINT value, UINT mask, bool notify)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st || !valid(st, i))
        return false;
    UINT old = st->items[(size_t)i].state;
    UINT nw = (old & ~mask) | (value & mask);
    if (nw == old)
        return true;
    if (!notify) {
        st->items[(size_t)i].state = nw;
        return true;
    }
    NMLISTVIEW nm{};
    nm.iItem = i;
    nm.uOldState = old;
    nm.uNewState = nw;
    nm.uChanged = LVIF_STATE;
    nm.lParam = st->items[(size_t)i].param;
    if (notifyParentHdr(h, &nm.hdr, LVN_ITEMCHANGING))
        return false;
    if (!(st = state<ListViewState>(h)) || !valid(st, i))
        return false;
    st->items[(size_t)i].state = nw;
    NMLISTVIEW done = nm;
    notifyParentHdr(h, &done.hdr, LVN_ITEMCHANGED);
    return true;
}

void selectOnly(HWND h, int i)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st)
        return;
    bool single = (GetWindowLongPtr(h, GWL_STYLE) & LVS_SINGLESEL) != 0;
    (void)single;
    for (int k = 0; k < (int)st->items.size(); ++k)
        if (k != i && (st->items[(size_t)k].state & (LVIS_SELECTED | LVIS_FOCUSED))) {
            setState(h, k, 0, LVIS_SELECTED | LVIS_FOCUSED, true);
            if (!(st = state<ListViewState>(h)))
                return;
        }
    if (i >= 0)
        setState(h, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED, true);
    if ((st = state<ListViewState>(h)))
        st->mark = i;
}

LRESULT onInsertItem(HWND h, ListViewState* st, const LVITEM* in)
{
    if (!in)
        return -1;
    int at = std::clamp(in->iItem, 0, (int)st->items.size());
    LvItem it;
    if (in->mask & LVIF_TEXT)
        it.texts[0] = in->pszText ? in->pszText : "";
    if (in->mask & LVIF_IMAGE)
        it.image = in->iImage;
    if (in->mask & LVIF_PARAM)
        it.param = in->lParam;
    if (in->mask & LVIF_STATE)
        it.state = in->state & in->stateMask;
    DWORD s = (DWORD)GetWindowLongPtr(h, GWL_STYLE);
    if (s & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        at = 0;
        bool asc = (s & LVS_SORTASCENDING) != 0;
        while (at < (int)st->items.size()) {
            int c = lstrcmpi(st->items[(size_t)at].texts[0].c_str(), it.texts[0].c_str());
            if (asc ? c > 0 : c < 0)
                break;
            ++at;
        }
    }
    st->items.insert(st->items.begin() + at, it);
    return at;
}

LRESULT onSetItem(HWND h, ListViewState* st, const LVITEM* in)
{
    if (!in || !valid(st, in->iItem))
        return FALSE;
    LvItem& it = st->items[(size_t)in->iItem];
    if (in->mask & LVIF_TEXT) {
        if ((int)it.texts.size() <= in->iSubItem)
            it.texts.resize((size_t)in->iSubItem + 1);
        it.texts[(size_t)in->iSubItem] = in->pszText ? in->pszText : "";
    }
    if (in->iSubItem == 0) {
        if (in->mask & LVIF_IMAGE)
            it.image = in->iImage;
        if (in->mask & LVIF_PARAM)
            it.param = in->lParam;
        if (in->mask & LVIF_STATE)
            setState(h, in->iItem, in->state, in->stateMask, false);
    }
    return TRUE;
}

LRESULT onGetItem(ListViewState* st, LVITEM* out)
{
    if (!out || !valid(st, out->iItem))
        return FALSE;
    LvItem& it = st->items[(size_t)out->iItem];
    if ((out->mask & LVIF_TEXT) && out->pszText && out->cchTextMax > 0) {
        std::string t = out->iSubItem < (int)it.texts.size() ? it.texts[(size_t)out->iSubItem] : "";
        copyText(t, (WPARAM)out->cchTextMax, (LPARAM)out->pszText);
    }
    if (out->mask & LVIF_IMAGE)
        out->iImage = it.image;
    if (out->mask & LVIF_PARAM)
        out->lParam = it.param;
    if (out->mask & LVIF_STATE)
        out->state = it.state & out->stateMask;
    return TRUE;
}

LRESULT onDeleteItem(ListViewState* st, int i)
{
    if (!valid(st, i))
        return FALSE;
    st->items.erase(st->items.begin() + i);
    if (st->mark == i)
        st->mark = -1;
    return TRUE;
}

LRESULT onGetNextItem(ListViewState* st, int start, UINT flags)
{
    for (int i = start + 1; i < (int)st->items.size(); ++i) {
        UINT s = st->items[(size_t)i].state;
        if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED))
            continue;
        return i;
    }
    return -1;
}

LRESULT onFindItem(ListViewState* st, int start, const LVFINDINFO* fi)
{
    if (!fi)
        return -1;
    for (int i = start + 1; i < (int)st->items.size(); ++i) {
        if ((fi->flags & LVFI_PARAM) && st->items[(size_t)i].param == fi->lParam)
            return i;
        if ((fi->flags & LVFI_STRING) && fi->psz && equalsNoCase(st->items[(size_t)i].texts[0], fi->psz))
            return i;
    }
    return -1;
}

RECT rowRect(HWND h, int i)
{
    RECT rc;
    GetClientRect(h, &rc);
    int top = headerHeight(h) + i * kRow;
    return RECT{0, top, rc.right, top + kRow};
}

LRESULT onUserChoose(HWND h, int i, bool dbl)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st || !IsWindowEnabled(h))
        return FALSE;
    SetFocus(h);
    if (!state<ListViewState>(h))
        return FALSE;
    selectOnly(h, i);
    NMITEMACTIVATE nm{};
    nm.iItem = i;
    RECT r = rowRect(h, std::max(i, 0));
    nm.ptAction = POINT{4, r.top + 2};
    notifyParentHdr(h, &nm.hdr, NM_CLICK);
    if (dbl && find(h)) {
        NMITEMACTIVATE nd = nm;
        notifyParentHdr(h, &nd.hdr, NM_DBLCLK);
    }
    return TRUE;
}

}  // namespace

LRESULT CALLBACK ListViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ListViewState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case LVM_GETITEMCOUNT:
            return (LRESULT)st->items.size();
        case LVM_SETITEMCOUNT:
            return TRUE;
        case LVM_INSERTITEM:
            return onInsertItem(h, st, reinterpret_cast<const LVITEM*>(lParam));
        case LVM_SETITEM:
            return onSetItem(h, st, reinterpret_cast<const LVITEM*>(lParam));
        case LVM_GETITEM:
            return onGetItem(st, reinterpret_cast<LVITEM*>(lParam));
        case LVM_SETITEMTEXT: {
            LVITEM it = *reinterpret_cast<const LVITEM*>(lParam);
            it.iItem = (int)wParam;
            it.mask = LVIF_TEXT;
            return onSetItem(h, st, &it);
        }
        case LVM_GETITEMTEXT: {
            auto* it = reinterpret_cast<LVITEM*>(lParam);
            if (!it || !valid(st, (int)wParam))
                return 0;
            it->iItem = (int)wParam;
            it->mask = LVIF_TEXT;
            onGetItem(st, it);
            return it->pszText ? (LRESULT)std::strlen(it->pszText) : 0;
        }
        case LVM_SETITEMSTATE: {
            auto* it = reinterpret_cast<const LVITEM*>(lParam);
            if (!it)
                return FALSE;
            int i = (int)(INT_PTR)wParam;
            if (i == -1) {
                for (int k = 0; k < (int)st->items.size(); ++k)
                    setState(h, k, it->state, it->stateMask, false);
                return TRUE;
            }
            return setState(h, i, it->state, it->stateMask, false);
        }
        case LVM_GETITEMSTATE:
            return valid(st, (int)wParam) ? (LRESULT)(st->items[wParam].state & (UINT)lParam) : 0;
        case LVM_DELETEITEM:
            return onDeleteItem(st, (int)wParam);
        case LVM_DELETEALLITEMS:
            st->items.clear();
            st->mark = -1;
            return TRUE;
        case LVM_GETNEXTITEM:
            return onGetNextItem(st, (int)(INT_PTR)wParam, (UINT)lParam);
        case LVM_FINDITEM:
            return onFindItem(st, (int)(INT_PTR)wParam, reinterpret_cast<const LVFINDINFO*>(lParam));
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(st->items.begin(), st->items.end(),
                                 [](const LvItem& i) { return i.state & LVIS_SELECTED; });
        case LVM_GETSELECTIONMARK:
            return st->mark;
        case LVM_SETSELECTIONMARK: {
            int old = st->mark;
            st->mark = (int)lParam;
            return old;
        }
        case LVM_INSERTCOLUMN: {
            auto* c = reinterpret_cast<const LVCOLUMN*>(lParam);
            if (!c)
                return -1;
            int at = std::clamp((int)wParam, 0, (int)st->columns.size());
            LvColumn col;
            if (c->mask & LVCF_TEXT)
                col.text = c->pszText ? c->pszText : "";
            if (c->mask & LVCF_WIDTH)
                col.width = c->cx;
            if (c->mask & LVCF_FMT)
                col.fmt = c->fmt;
            st->columns.insert(st->columns.begin() + at, col);
            return at;
        }
        case LVM_DELETECOLUMN:
            if ((int)wParam < 0 || (int)wParam >= (int)st->columns.size())
                return FALSE;
            st->columns.erase(st->columns.begin() + (int)wParam);
            return TRUE;
        case LVM_GETCOLUMNWIDTH:
            return (int)wParam < (int)st->columns.size() ? st->columns[wParam].width : 0;
        case LVM_SETCOLUMNWIDTH: {
            if ((int)wParam >= (int)st->columns.size())
                return FALSE;
            int w = (int)(short)LOWORD(lParam);
            if (w < 0) {
                HFONT f = (HFONT)SendMessage(h, WM_GETFONT, 0, 0);
                size_t longest = 0;
                for (auto& it : st->items)
                    if (wParam < it.texts.size())
                        longest = std::max(longest, it.texts[wParam].size());
                if (w == LVSCW_AUTOSIZE_USEHEADER)
                    longest = std::max(longest, st->columns[wParam].text.size());
                w = trxwin::textExtent(f, std::string(longest, 'x')).cx + 12;
            }
            st->columns[wParam].width = w;
            return TRUE;
        }
        case LVM_GETCOLUMN: {
            auto* c = reinterpret_cast<LVCOLUMN*>(lParam);
            if (!c || (int)wParam >= (int)st->columns.size())
                return FALSE;
            if (c->mask & LVCF_WIDTH)
                c->cx = st->columns[wParam].width;
            if (c->mask & LVCF_FMT)
                c->fmt = st->columns[wParam].fmt;
            if ((c->mask & LVCF_TEXT) && c->pszText)
                copyText(st->columns[wParam].text, (WPARAM)c->cchTextMax, (LPARAM)c->pszText);
            return TRUE;
        }
        case LVM_SETIMAGELIST: {
            if (wParam > 2)
                return 0;
            HIMAGELIST old = st->images[wParam];
            st->images[wParam] = (HIMAGELIST)lParam;
            return (LRESULT)old;
        }
        case LVM_GETIMAGELIST:
            return wParam <= 2 ? (LRESULT)st->images[wParam] : 0;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            DWORD old = st->exStyle;
            DWORD mask = wParam ? (DWORD)wParam : 0xFFFFFFFFu;
            st->exStyle = (st->exStyle & ~mask) | ((DWORD)lParam & mask);
            return old;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return st->exStyle;
        case LVM_SETBKCOLOR:
            st->bk = (COLORREF)lParam;
            return TRUE;
        case LVM_GETBKCOLOR:
            return st->bk;
        case LVM_ENSUREVISIBLE:
            return valid(st, (int)wParam);
        case LVM_GETITEMRECT:
            if (!valid(st, (int)wParam) || !lParam)
                return FALSE;
            *reinterpret_cast<RECT*>(lParam) = rowRect(h, (int)wParam);
            return TRUE;
        case LVM_HITTEST: {
            auto* hi = reinterpret_cast<LVHITTESTINFO*>(lParam);
            if (!hi)
                return -1;
            int i = (hi->pt.y - headerHeight(h)) / kRow;
            if (hi->pt.y < headerHeight(h) || !valid(st, i)) {
                hi->flags = LVHT_NOWHERE;
                hi->iItem = -1;
                return -1;
            }
            hi->flags = LVHT_ONITEMLABEL;
            hi->iItem = i;
            return i;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            int i = (GET_Y_LPARAM(lParam) - headerHeight(h)) / kRow;
            return onUserChoose(h, valid(st, i) ? i : -1, msg == WM_LBUTTONDBLCLK);
        }
        case TRXM_USERCHOOSE:
            return valid(st, (int)wParam) ? onUserChoose(h, (int)wParam, lParam != 0) : FALSE;
        case TRXM_FINDITEM: {
            const char* t = reinterpret_cast<const char*>(lParam);
            for (int i = 0; t && i < (int)st->items.size(); ++i)
                if (equalsNoCase(st->items[(size_t)i].texts[0], t))
                    return i;
            return -1;
        }
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
