// ModuleFrame.h - the module's entry points and its frame-wide objects.
#pragma once

#include <afxwin.h>
#include <rxdefs.h>
#include <trx_dllentry.h>

#include "frame/Export.h"
#include "frame/VlTempResourceGuard.h"

/// The check-box pictures of the property grids, filled at initialisation.
extern CBitmap gBmpChecked;
extern CBitmap gBmpUnchecked;
/// The module's instance handle, set at DLL attach.
extern HINSTANCE gModuleInstance;

/// Loads bitmaps 8134 and 8136 into gBmpChecked and gBmpUnchecked; a
/// bitmap that cannot be found leaves its object empty.
void loadModuleBitmaps();
/// The unload step: removes the command group, closes every modeless macro
/// dialog and ends the constraints editor.
void unloadApp();

extern "C" {
/// The DLL entry: attach saves the instance and sets up the extension
/// module (0 fails the load); detach ends it.
TRX_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
/// The host's entry: 1 initialises, 2 unloads; 0 for every message.
TRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
}
