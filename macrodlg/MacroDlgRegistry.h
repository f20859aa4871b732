// MacroDlgRegistry.h - the open modeless macro dialogs and their pending closes.
#pragma once

#include <acarray.h>
#include <windows.h>

#include "common/Trx_Array.h"
#include "frame/Export.h"

class DlgMacro;

/// A deferred close: the windowless timer that will close the slot's dialog.
struct MacroCloseTimerRecord {
    UINT_PTR timerId = 0;
    int slot = -1;
};

/// Open modeless macro dialogs by slot; an empty slot holds null.
extern AcArray<DlgMacro*> gMacroDlgs;
/// Deferred closes not yet run.
extern Trx_Array<MacroCloseTimerRecord> gMacroDlgCloseTimers;

/// Closes every modeless macro dialog, from the last slot down, busy or
/// not, and kills every pending deferred-close timer.
TRX_EXPORT void DestroyAllMacroDlgs();
