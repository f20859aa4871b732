// DlgEditConstraintsEnd.cpp - ending the modeless constraints editor.
#include "macrodlg/DlgEditConstraintsEnd.h"

DlgEditConstraints* gEditConstrDlg = nullptr;

void EndDlgEditConstraints()
{
    // The editor cannot be opened until its dialog exists; with none open
    // nothing happens, not even a prompt.
    if (gEditConstrDlg == nullptr)
        return;
}
