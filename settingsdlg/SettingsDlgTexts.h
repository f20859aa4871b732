// SettingsDlgTexts.h - reading a settings dialog's control texts as the sibling's texts.
#pragma once

#include <afxwin.h>

#include <Trx_String.h>

/// The window text of the dialog's control `id`; empty when there is none.
Trx_String dlgItemText(const CWnd& dialog, int id);
