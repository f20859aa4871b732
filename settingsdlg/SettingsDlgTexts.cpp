// SettingsDlgTexts.cpp - reading a settings dialog's control texts.
#include "settingsdlg/SettingsDlgTexts.h"

Trx_String dlgItemText(const CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return Trx_String(static_cast<const char*>(text));
}
