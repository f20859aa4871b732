// ShowOrHideCtrl.h - the sibling's showing and hiding of a dialog's control.
#pragma once

#include <afxwin.h>

/// Shows or hides the child of dialog with the id; false when the dialog is
/// null or has no such child.
bool ShowOrHideCtrl(CWnd* dialog, int id, bool show);
