// DlgCtrlHelpers.cpp - the sibling's helpers that enable, show and size a dialog's controls.
#include "DlgCtrlHelpers.h"

#include <afxwin.h>

namespace {

// Enables, shows, resizes and measures single controls of a dialog by their id. Each function
// first looks the control up here, so a null dialog, a destroyed window or an unknown id ends in
// false, or in a height of 0.
CWnd* controlOf(CWnd* dialog, int id)
{
    if (dialog == nullptr || !::IsWindow(dialog->GetSafeHwnd()))
        return nullptr;
    return dialog->GetDlgItem(id);
}

}  // namespace

bool EnDisCtrl(CWnd* dialog, int id, bool enable)
{
    CWnd* control = controlOf(dialog, id);
    if (control == nullptr)
        return false;
    control->EnableWindow(enable ? TRUE : FALSE);
    return true;
}

bool ShowOrHideCtrl(CWnd* dialog, int id, bool show)
{
    CWnd* control = controlOf(dialog, id);
    if (control == nullptr)
        return false;
    control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    return true;
}

bool resizeCtrl(CWnd* dialog, int id, int side, int delta)
{
    CWnd* control = controlOf(dialog, id);
    if (control == nullptr || (side != 0 && side != 1))
        return false;
    CRect rect;
    control->GetWindowRect(&rect);
    // MoveWindow expects a child's rectangle in its parent's client coordinates, but GetWindowRect
    // delivers screen coordinates.
    dialog->ScreenToClient(&rect);
    if (side == 0)
        rect.top -= delta;
    else
        rect.bottom += delta;
    // Keeps the height from going negative: with top 10, bottom 30, side 1 and delta -50, bottom
    // becomes -20 and is set back to 10.
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    control->MoveWindow(&rect);
    return true;
}

int getCtrlHeight(CWnd* dialog, int id)
{
    CWnd* control = controlOf(dialog, id);
    if (control == nullptr)
        return 0;
    CRect rect;
    control->GetWindowRect(&rect);
    return rect.Height();
}
