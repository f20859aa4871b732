// CreateImageCheck.cpp - the icon check box of a dialog.
#include "CreateImageCheck.h"

#include <afxwin.h>

bool CreateImageCheck(CWnd* dialog, int id, int iconId, const Trx_String& tooltip, bool pushLike)
{
    CWnd* button = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (!button)
        return false;
    button->SendMessage(BM_SETSTYLE, BS_AUTOCHECKBOX | BS_ICON | (pushLike ? BS_PUSHLIKE : 0), TRUE);
    HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(iconId));
    if (icon)
        button->SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    (void)tooltip;  // the stand-in shows no tooltips
    return true;
}
