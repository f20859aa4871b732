// "Static": text, icons and pictures. Without SS_NOTIFY it is transparent to
// the mouse, so a click reaches the window under it (the dialog).
//
// Notices, as on Win32: setting the text or the picture is silent; with
// SS_NOTIFY a click sends STN_CLICKED, a double click STN_DBLCLK, and enabling
// STN_ENABLE or STN_DISABLE.
#include "win_internal.h"

#include <cstdlib>

namespace trxwin::detail {
namespace {

struct StaticState {
    HANDLE image = nullptr;
    UINT imageType = IMAGE_BITMAP;
};

bool notifies(HWND h)
{
    return (GetWindowLongPtr(h, GWL_STYLE) & SS_NOTIFY) != 0;
}

LRESULT onSetImage(StaticState* st, WPARAM type, LPARAM image)
{
    HANDLE old = st->image;
    st->image = (HANDLE)image;
    st->imageType = (UINT)type;
    return (LRESULT)old;
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    StaticState* st = state<StaticState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE: {
            st = makeState<StaticState>(h);
            // An icon or picture static names its resource in its text.
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            DWORD type = (DWORD)GetWindowLongPtr(h, GWL_STYLE) & SS_TYPEMASK;
            if (cs && cs->lpszName && *cs->lpszName && (type == SS_ICON || type == SS_BITMAP)) {
                std::string name = cs->lpszName;
                LPCSTR res = name[0] == '#' ? MAKEINTRESOURCE(std::atoi(name.c_str() + 1)) : name.c_str();
                if (type == SS_ICON) {
                    st->image = LoadIcon(cs->hInstance, res);
                    st->imageType = IMAGE_ICON;
                } else {
                    st->image = LoadBitmap(cs->hInstance, res);
                }
                return TRUE;
            }
            return DefWindowProc(h, msg, wParam, lParam);
        }
        case WM_NCHITTEST:
            return notifies(h) ? HTCLIENT : HTTRANSPARENT;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_PAINT:
            return paintControl(h, WM_CTLCOLORSTATIC);
        case WM_LBUTTONDOWN:
            if (notifies(h))
                notifyParent(h, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (notifies(h))
                notifyParent(h, STN_DBLCLK);
            return 0;
        case WM_ENABLE:
            if (notifies(h))
                notifyParent(h, wParam ? STN_ENABLE : STN_DISABLE);
            return 0;
        case STM_SETIMAGE:
            return onSetImage(st, wParam, lParam);
        case STM_GETIMAGE:
            return st->imageType == wParam ? (LRESULT)st->image : 0;
        case STM_SETICON:
            return onSetImage(st, IMAGE_ICON, (LPARAM)wParam);
        case STM_GETICON:
            return st->imageType == IMAGE_ICON ? (LRESULT)st->image : 0;
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

LRESULT CALLBACK ScrollBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(h, msg, wParam, lParam);
}

}  // namespace trxwin::detail
