// Painting on request: erase, paint, and the colour questions controls ask
// their parents, drawn into the window's own device context.
#include "win_internal.h"

#include <trx_win_user.h>

namespace trxwin::detail {

LRESULT paintControl(HWND control, UINT ctlColorMessage)
{
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(control, &ps);
    HWND parent = GetParent(control);
    if (parent && IsWindow(control))
        SendMessage(parent, ctlColorMessage, (WPARAM)dc, (LPARAM)control);
    EndPaint(control, &ps);
    return 0;
}

}  // namespace trxwin::detail

namespace trxwin {

void paint(HWND hwnd, bool children)
{
    if (!IsWindow(hwnd) || !IsWindowVisible(hwnd))
        return;
    HDC dc = GetDC(hwnd);
    SendMessage(hwnd, WM_ERASEBKGND, (WPARAM)dc, 0);
    ReleaseDC(hwnd, dc);
    if (!IsWindow(hwnd))
        return;
    SendMessage(hwnd, WM_PAINT, 0, 0);
    if (!children || !IsWindow(hwnd))
        return;
    std::vector<HWND> kids;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        kids.push_back(c);
    // Children lower in the Z order paint first, so the top ones end up on top.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        paint(*it, true);
}

}  // namespace trxwin
