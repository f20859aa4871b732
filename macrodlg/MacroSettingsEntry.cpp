// MacroSettingsEntry.cpp - opening a macro's general settings from the constraints editor.
#include "macrodlg/MacroSettingsEntry.h"

#include <MacroSettingsData.h>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacroSettings.h"

void openMacroSettings(CWnd* editor, const AcDbObjectId& macroId)
{
    VlTempResourceGuard guard;
    DlgMacroSettings dialog(editor);
    GetMacroSettings(macroId, dialog.settings);
    if (dialog.DoModal() == IDOK)
        SetMacroSettings(macroId, dialog.settings);
}
