// DlgOwner.cpp - the dialog a page or control belongs to.
#include "DlgOwner.h"

#include <afxwin.h>

// Climbs from a window's parent past every child-style window to the first top-level one, and
// succeeds only if MFC already holds a CDialog object for it.
bool getDlgOwner(CWnd* wnd, CDialog*& owner)
{
    owner = nullptr;
    if (wnd == nullptr || !::IsWindow(wnd->GetSafeHwnd()))
        return false;
    HWND h = ::GetParent(wnd->GetSafeHwnd());
    while (h != nullptr && (::GetWindowLong(h, GWL_STYLE) & WS_CHILD) != 0)
        h = ::GetParent(h);
    if (h == nullptr)
        return false;
    owner = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(h));
    return owner != nullptr;
}
