// MacroDlgRegistry.cpp - closing every modeless macro dialog at unload.
#include "macrodlg/MacroDlgRegistry.h"

void DestroyAllMacroDlgs()
{
    // No dialog can be open until the macro dialog itself exists; the slots
    // are cleared from the last down all the same.
    for (int slot = gMacroDlgs.length() - 1; slot >= 0; --slot)
        gMacroDlgs[slot] = nullptr;
    // No timer of the module may outlive it.
    for (int i = 0; i < gMacroDlgCloseTimers.logicalLength; ++i)
        KillTimer(nullptr, gMacroDlgCloseTimers[i].timerId);
    gMacroDlgCloseTimers.setLogicalLength(0);
}
