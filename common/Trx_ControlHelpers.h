// Trx_ControlHelpers.h - icon and picture buttons, enabling dialog controls, reading their texts
#pragma once

#include <afxwin.h>

#include <Trx_String.h>

class CButtonST;

/// Makes the dialog's button `id` an icon button: not flat, no flat focus
/// rectangle, the tooltip when not empty, the icon resource `iconId`. False,
/// doing nothing, without a dialog or a button.
bool setupIconButton(CWnd* dialog, CButtonST* button, int id, int iconId, const CString& tooltip);

/// Makes the button a picture that cannot be clicked: the bitmap file (below
/// the settings folder's "icons\" when inIcons) with white or light grey as the
/// transparent colour, in colour though disabled, without border. With
/// subclass the button first takes over the dialog's control `id`.
void setupBitmapButton(CWnd* dialog, CButtonST* button, int id, const CString& file, bool inIcons,
                       bool whiteTransparent, bool subclass);

/// Enables or disables the dialog's control `id`; false without a dialog or control.
bool enableDlgItem(CWnd* dialog, const int& id, const int& enable);

/// The window text of the dialog's control `id`; empty when there is none.
Trx_String dlgItemText(const CWnd& dialog, int id);
