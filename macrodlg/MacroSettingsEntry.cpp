// MacroSettingsEntry.cpp - opening a macro's general settings from the constraints editor.
#include "macrodlg/MacroSettingsEntry.h"

void openMacroSettings(CWnd*, const AcDbObjectId&)
{
    // The general-settings dialog is not part of the module yet: nothing opens.
}
