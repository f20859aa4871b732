// "Button": push buttons, check boxes (two- and three-state, automatic or
// not), radio buttons and group boxes.
//
// Notices, as on Win32: BM_SETCHECK is silent. An automatic button changes
// its state before BN_CLICKED reaches the parent; an automatic radio unchecks
// the others of its group (through BM_SETCHECK). A radio's WS_TABSTOP follows
// its check, so Tab reaches a group at its checked radio. An unchecked radio
// that gets the focus other than by a mouse press is clicked, as when Tab or
// an arrow key reaches it.
//
// Left out, as no caller relies on them: BM_SETDONTCLICK, owner-drawn buttons
// (BS_OWNERDRAW is a plain push button here) and the split and command link
// kinds.
#include "win_internal.h"

#include <algorithm>

namespace trxwin::detail {
namespace {

struct ButtonState {
    int check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    HANDLE image = nullptr;
    UINT imageType = IMAGE_BITMAP;
};

UINT typeOf(HWND h)
{
    return (UINT)GetWindowLongPtr(h, GWL_STYLE) & BS_TYPEMASK;
}

int maxCheck(UINT type)
{
    switch (type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return 1;
        case BS_3STATE:
        case BS_AUTO3STATE:
            return 2;
        default:
            return 0;
    }
}

void notify(HWND h, int code)
{
    notifyParent(h, code);
}

// An automatic radio button unchecks the others of its group.
void uncheckGroup(HWND h)
{
    HWND parent = GetParent(h);
    Window* p = find(parent);
    if (!p)
        return;
    auto& c = p->children;
    auto it = std::find(c.begin(), c.end(), h);
    if (it == c.end())
        return;
    size_t start = (size_t)(it - c.begin());
    while (start > 0 && !(GetWindowLongPtr(c[start], GWL_STYLE) & WS_GROUP))
        --start;
    for (size_t i = start; i < c.size(); ++i) {
        if (i != start && (GetWindowLongPtr(c[i], GWL_STYLE) & WS_GROUP))
            break;
        if (c[i] != h && find(c[i]) && equalsNoCase(find(c[i])->className, "Button") &&
            typeOf(c[i]) == BS_AUTORADIOBUTTON && SendMessage(c[i], BM_GETCHECK, 0, 0) != BST_UNCHECKED)
            SendMessage(c[i], BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void clicked(HWND h)
{
    ButtonState* st = state<ButtonState>(h);
    if (!st)
        return;
    switch (typeOf(h)) {
        case BS_AUTOCHECKBOX:
            st->check = st->check ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            st->check = (st->check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            SendMessage(h, BM_SETCHECK, BST_CHECKED, 0);
            uncheckGroup(h);
            if (!find(h))
                return;
            break;
        default:
            break;
    }
    notify(h, BN_CLICKED);
}

LRESULT onGetDlgCode(HWND h)
{
    switch (typeOf(h)) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
    }
}

LRESULT onSetCheck(HWND h, ButtonState* st, WPARAM value)
{
    int m = maxCheck(typeOf(h));
    int v = (int)value;
    if (v > m)
        v = m;
    if (v < 0)
        v = 0;
    st->check = m ? v : 0;
    UINT t = typeOf(h);
    if (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON) {
        DWORD s = (DWORD)GetWindowLongPtr(h, GWL_STYLE);
        SetWindowLongPtr(h, GWL_STYLE, (LONG_PTR)(st->check ? (s | WS_TABSTOP) : (s & ~WS_TABSTOP)));
    }
    return 0;
}

LRESULT onSetStyle(HWND h, WPARAM style)
{
    DWORD s = (DWORD)GetWindowLongPtr(h, GWL_STYLE);
    SetWindowLongPtr(h, GWL_STYLE, (LONG_PTR)((s & ~BS_TYPEMASK) | ((DWORD)style & BS_TYPEMASK)));
    return 0;
}

LRESULT onButtonDown(HWND h, ButtonState* st)
{
    if (typeOf(h) == BS_GROUPBOX)
        return 0;
    // Pressed before the focus comes, so that a radio is not clicked by it.
    st->pushed = true;
    SetFocus(h);
    if (!(st = state<ButtonState>(h)) || !st->pushed)
        return 0;
    SetCapture(h);
    return 0;
}

LRESULT onButtonUp(HWND h, ButtonState* st, LPARAM lParam)
{
    if (!st->pushed)
        return 0;
    st->pushed = false;
    ReleaseCapture();
    RECT rc;
    GetClientRect(h, &rc);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (PtInRect(&rc, p))
        clicked(h);
    return 0;
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ButtonState* st = state<ButtonState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ButtonState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case WM_GETDLGCODE:
            return onGetDlgCode(h);
        case BM_GETCHECK:
            return st->check;
        case BM_SETCHECK:
            return onSetCheck(h, st, wParam);
        case BM_GETSTATE:
            return st->check | (st->pushed ? BST_PUSHED : 0) | (st->focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            st->pushed = wParam != 0;
            return 0;
        case BM_SETSTYLE:
            return onSetStyle(h, wParam);
        case BM_CLICK:
            SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessage(h, WM_LBUTTONUP, 0, 0);
            return 0;
        case BM_SETIMAGE: {
            HANDLE old = st->image;
            st->image = (HANDLE)lParam;
            st->imageType = (UINT)wParam;
            return (LRESULT)old;
        }
        case BM_GETIMAGE:
            return st->imageType == wParam ? (LRESULT)st->image : 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return onButtonDown(h, st);
        case WM_LBUTTONUP:
            return onButtonUp(h, st, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_SPACE)
                st->pushed = true;
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && st->pushed) {
                st->pushed = false;
                clicked(h);
            }
            return 0;
        case WM_SETFOCUS: {
            st->focused = true;
            if (GetWindowLongPtr(h, GWL_STYLE) & BS_NOTIFY)
                notify(h, BN_SETFOCUS);
            UINT t = typeOf(h);
            if ((st = state<ButtonState>(h)) && (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON) && !st->pushed &&
                st->check == BST_UNCHECKED)
                clicked(h);
            return 0;
        }
        case WM_KILLFOCUS:
            st->focused = false;
            if (st->pushed) {
                st->pushed = false;
                if (GetCapture() == h)
                    ReleaseCapture();
            }
            if (GetWindowLongPtr(h, GWL_STYLE) & BS_NOTIFY)
                notify(h, BN_KILLFOCUS);
            return 0;
        case WM_NCHITTEST:
            return typeOf(h) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
        case WM_PAINT: {
            UINT t = typeOf(h);
            bool push = t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || (GetWindowLongPtr(h, GWL_STYLE) & BS_PUSHLIKE);
            return paintControl(h, push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
        }
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
