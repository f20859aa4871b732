// Painting on request: erase, paint, and the colour questions controls ask
// their parents, drawn into the window's own device context.
#include "win_internal.h"

#include <trx_win_user.h>

namespace trxwin::detail {

// Paints by sending messages synchronously and letting window procedures and parents do the
// drawing. paint erases a window, sends WM_PAINT and recurses into its children, while the helpers
// put a control's colour, measure, draw and compare questions to its parent. Handlers may destroy
// windows, so existence is checked again between steps.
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

UINT measureItem(HWND control, UINT type, UINT itemId, ULONG_PTR data, UINT height)
{
    RECT rc{};
    GetClientRect(control, &rc);
    // The passed height is the default: it comes back unchanged if there is no parent or the
    // parent leaves it alone.
    MEASUREITEMSTRUCT mi{type, (UINT)GetDlgCtrlID(control), itemId, (UINT)rc.right, height, data};
    if (HWND parent = GetParent(control))
        SendMessage(parent, WM_MEASUREITEM, (WPARAM)mi.CtlID, (LPARAM)&mi);
    return mi.itemHeight;
}

void drawItem(HWND control, UINT type, HDC dc, UINT itemId, UINT itemState, RECT rect, ULONG_PTR data)
{
    DRAWITEMSTRUCT di{type, (UINT)GetDlgCtrlID(control), itemId, ODA_DRAWENTIRE, itemState, control, dc, rect, data};
    if (!IsWindowEnabled(control))
        di.itemState |= ODS_DISABLED;
    if (HWND parent = GetParent(control))
        SendMessage(parent, WM_DRAWITEM, (WPARAM)di.CtlID, (LPARAM)&di);
}

int compareItem(HWND control, UINT type, ULONG_PTR newData, UINT index, ULONG_PTR data)
{
    // The index -1 marks the new item as not yet in the list. Without a parent the result is 0,
    // which means equal.
    COMPAREITEMSTRUCT ci{type, (UINT)GetDlgCtrlID(control), control, (UINT)-1, newData, index, data, 0};
    HWND parent = GetParent(control);
    return parent ? (int)SendMessage(parent, WM_COMPAREITEM, (WPARAM)ci.CtlID, (LPARAM)&ci) : 0;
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
    // Collected before painting, because a child's handler may destroy or reorder siblings and
    // break a walk along the live chain; paint skips handles that are no longer windows.
    std::vector<HWND> kids;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        kids.push_back(c);
    // Children lower in the Z order paint first, so the top ones end up on top.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        paint(*it, true);
}

}  // namespace trxwin
