// "SysTabControl32": tabs side by side along the top, each as wide as its
// text (by the text rule) plus 12, 20 high.
//
// Notices, as on Win32: TCM_SETCURSEL is silent; it moves the focus item with
// the selection, and -1 clears both. TCM_SETCURFOCUS on tabs (not TCS_BUTTONS)
// selects the item as a person would, with TCN_SELCHANGING (which may refuse)
// and TCN_SELCHANGE, unless the item is selected and focused already; with
// TCS_BUTTONS it moves the focus item only. A person's click sends the same
// pair; so does an arrow key on the focused control, told first as
// TCN_KEYDOWN: Left and Up select the tab before the focus item, Right and
// Down the one after it (with TCS_BUTTONS they move the focus item only).
//
// Left out, as no caller relies on them: several rows (TCS_MULTILINE) and
// TCN_FOCUSCHANGE.
#include "win_internal.h"

#include <commctrl.h>
#include <trx_win_user.h>

namespace trxwin::detail {
namespace {

struct TabItem {
    std::string text;
    int image = -1;
    LPARAM param = 0;
};

struct TabState {
    std::vector<TabItem> items;
    int sel = -1;
    int focus = -1;
    HIMAGELIST images = nullptr;
};

constexpr int kTabHeight = 20;

bool valid(TabState* st, WPARAM i)
{
    return (int)(INT_PTR)i >= 0 && (int)(INT_PTR)i < (int)st->items.size();
}

RECT itemRect(HWND h, TabState* st, int i)
{
    HFONT font = (HFONT)SendMessage(h, WM_GETFONT, 0, 0);
    int x = 2;
    for (int k = 0; k < i; ++k)
        x += trxwin::textExtent(font, st->items[(size_t)k].text).cx + 12;
    int w = trxwin::textExtent(font, st->items[(size_t)i].text).cx + 12;
    return RECT{x, 2, x + w, 2 + kTabHeight};
}

void fillItem(TabItem& it, const TCITEM* in)
{
    if (!in)
        return;
    if (in->mask & TCIF_TEXT)
        it.text = in->pszText ? in->pszText : "";
    if (in->mask & TCIF_IMAGE)
        it.image = in->iImage;
    if (in->mask & TCIF_PARAM)
        it.param = in->lParam;
}

LRESULT onInsertItem(TabState* st, WPARAM index, const TCITEM* in)
{
    int at = std::clamp((int)(INT_PTR)index, 0, (int)st->items.size());
    TabItem it;
    fillItem(it, in);
    st->items.insert(st->items.begin() + at, it);
    if (st->sel >= at)
        ++st->sel;
    if (st->focus >= at)
        ++st->focus;
    // A control without a focus item takes the new one as focus and selection.
    if (st->focus < 0)
        st->sel = st->focus = at;
    return at;
}

LRESULT onDeleteItem(TabState* st, WPARAM index)
{
    if (!valid(st, index))
        return FALSE;
    int i = (int)index;
    st->items.erase(st->items.begin() + i);
    if (st->sel == i)
        st->sel = -1;
    else if (st->sel > i)
        --st->sel;
    if (st->focus == i)
        st->focus = -1;
    else if (st->focus > i)
        --st->focus;
    return TRUE;
}

LRESULT onGetItem(TabState* st, WPARAM index, TCITEM* out)
{
    if (!valid(st, index) || !out)
        return FALSE;
    TabItem& it = st->items[index];
    if ((out->mask & TCIF_TEXT) && out->pszText && out->cchTextMax > 0)
        copyText(it.text, (WPARAM)out->cchTextMax, (LPARAM)out->pszText);
    if (out->mask & TCIF_IMAGE)
        out->iImage = it.image;
    if (out->mask & TCIF_PARAM)
        out->lParam = it.param;
    return TRUE;
}

LRESULT onAdjustRect(HWND, TabState*, WPARAM larger, RECT* r)
{
    if (!r)
        return 0;
    if (larger) {
        r->left -= 4;
        r->right += 4;
        r->top -= kTabHeight + 6;
        r->bottom += 4;
    } else {
        r->left += 4;
        r->right -= 4;
        r->top += kTabHeight + 6;
        r->bottom -= 4;
    }
    return 0;
}

// Selects item i with the parent's consent, as a person's choice does.
bool selectAsked(HWND h, int i)
{
    NMHDR hdr{};
    if (notifyParentHdr(h, &hdr, TCN_SELCHANGING))
        return false;
    TabState* st = state<TabState>(h);
    if (!st || !valid(st, (WPARAM)i))
        return false;
    st->sel = st->focus = i;
    NMHDR hdr2{};
    notifyParentHdr(h, &hdr2, TCN_SELCHANGE);
    return true;
}

LRESULT onSetCurFocus(HWND h, TabState* st, int i)
{
    if (i < -1 || i >= (int)st->items.size())
        return 0;
    if (GetWindowLongPtr(h, GWL_STYLE) & TCS_BUTTONS) {
        st->focus = i;
        return 0;
    }
    if (i == -1 || (i == st->sel && st->focus == i))
        return 0;
    st->focus = i;
    selectAsked(h, i);
    return 0;
}

LRESULT onUserChoose(HWND h, TabState* st, WPARAM index)
{
    if (!valid(st, index) || !IsWindowEnabled(h))
        return FALSE;
    if (!(GetWindowLongPtr(h, GWL_STYLE) & TCS_FOCUSNEVER))
        SetFocus(h);
    if (!(st = state<TabState>(h)))
        return FALSE;
    if ((int)index == st->sel)
        return TRUE;
    return selectAsked(h, (int)index);
}

}  // namespace

LRESULT CALLBACK TabProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TabState* st = state<TabState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<TabState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case TCM_INSERTITEM:
            return onInsertItem(st, wParam, reinterpret_cast<const TCITEM*>(lParam));
        case TCM_DELETEITEM:
            return onDeleteItem(st, wParam);
        case TCM_DELETEALLITEMS:
            st->items.clear();
            st->sel = st->focus = -1;
            return TRUE;
        case TCM_GETITEMCOUNT:
            return (LRESULT)st->items.size();
        case TCM_GETCURSEL:
            return st->sel;
        case TCM_SETCURSEL: {
            int old = st->sel;
            int i = (int)(INT_PTR)wParam;
            if (i != -1 && !valid(st, wParam))
                return -1;
            st->sel = st->focus = i;
            return old;
        }
        case TCM_GETCURFOCUS:
            return st->focus;
        case TCM_SETCURFOCUS:
            return onSetCurFocus(h, st, (int)(INT_PTR)wParam);
        case TCM_GETITEMRECT:
            if (!valid(st, wParam) || !lParam)
                return FALSE;
            *reinterpret_cast<RECT*>(lParam) = itemRect(h, st, (int)wParam);
            return TRUE;
        case TCM_GETITEM:
            return onGetItem(st, wParam, reinterpret_cast<TCITEM*>(lParam));
        case TCM_SETITEM:
            if (!valid(st, wParam))
                return FALSE;
            fillItem(st->items[wParam], reinterpret_cast<const TCITEM*>(lParam));
            return TRUE;
        case TCM_ADJUSTRECT:
            return onAdjustRect(h, st, wParam, reinterpret_cast<RECT*>(lParam));
        case TCM_SETIMAGELIST: {
            HIMAGELIST old = st->images;
            st->images = (HIMAGELIST)lParam;
            return (LRESULT)old;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            for (int i = 0; i < (int)st->items.size(); ++i) {
                RECT r = itemRect(h, st, i);
                if (PtInRect(&r, p))
                    return onUserChoose(h, st, (WPARAM)i);
            }
            return 0;
        }
        case WM_KEYDOWN: {
            NMTCKEYDOWN kd{};
            kd.wVKey = (WORD)wParam;
            notifyParentHdr(h, &kd.hdr, TCN_KEYDOWN);
            if (!(st = state<TabState>(h)) || st->items.empty())
                return 0;
            int step = (wParam == VK_LEFT || wParam == VK_UP) ? -1 : (wParam == VK_RIGHT || wParam == VK_DOWN) ? 1 : 0;
            int from = st->focus < 0 ? st->sel : st->focus;
            int to = std::clamp(from + step, 0, (int)st->items.size() - 1);
            if (step && to != from)
                onSetCurFocus(h, st, to);
            return 0;
        }
        case TRXM_USERCHOOSE:
            return onUserChoose(h, st, wParam);
        case TRXM_FINDITEM: {
            const char* t = reinterpret_cast<const char*>(lParam);
            for (int i = 0; t && i < (int)st->items.size(); ++i)
                if (equalsNoCase(st->items[(size_t)i].text, t))
                    return i;
            return -1;
        }
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
