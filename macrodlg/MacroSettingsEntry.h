// MacroSettingsEntry.h - opening a macro's general settings from the constraints editor.
#pragma once

#include <dbid.h>

class CWnd;

/// Reads the macro's general settings, lets the person edit them in their
/// dialog and, on OK, writes them back.
void openMacroSettings(CWnd* editor, const AcDbObjectId& macroId);
