// ShowOrHideCtrl.cpp - the sibling's showing and hiding of a dialog's control.
#include "ShowOrHideCtrl.h"

bool ShowOrHideCtrl(CWnd* dialog, int id, bool show)
{
    if (!dialog || !::IsWindow(dialog->GetSafeHwnd()))
        return false;
    CWnd* control = dialog->GetDlgItem(id);
    if (!control)
        return false;
    control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    return true;
}
