// TriStateButtons.cpp - the sibling's handling of a dialog's three-state buttons
#include "TriStateButtons.h"

#include <afxwin.h>

// Changes the check state of a dialog's button by messages to its window. A missing dialog or
// button gives false.
bool disableTriState(CWnd* dialog, int id)
{
    HWND button = dialog ? ::GetDlgItem(dialog->GetSafeHwnd(), id) : nullptr;
    if (!button)
        return false;
    // Only the third state is cleared; a checked button stays checked.
    if (::SendMessage(button, BM_GETCHECK, 0, 0) == BST_INDETERMINATE)
        ::SendMessage(button, BM_SETCHECK, BST_UNCHECKED, 0);
    return true;
}

bool changeCheckStatus(CWnd* dialog, int id)
{
    HWND button = dialog ? ::GetDlgItem(dialog->GetSafeHwnd(), id) : nullptr;
    if (!button || !::IsWindowEnabled(button))
        return false;
    // The third state counts as not checked, so switching it gives checked, just as for an
    // unchecked button.
    const LRESULT state = ::SendMessage(button, BM_GETCHECK, 0, 0);
    ::SendMessage(button, BM_SETCHECK, state == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    return true;
}
