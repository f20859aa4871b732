// MacroDlgRegistry.cpp - the modeless macro dialogs by slot, their deferred
// closes while the data is busy, and the module's starters.
#include "macrodlg/MacroDlgRegistry.h"

#include <aced.h>
#include <acutads.h>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"

namespace {

// Dialogs whose window is gone; deleted once the handlers that closed them
// have returned.
AcArray<DlgMacro*> gClosedDlgs(0, 8);
UINT_PTR gClosedDlgsTimer = 0;

void deleteClosedDlgs()
{
    if (gClosedDlgsTimer != 0)
        KillTimer(nullptr, gClosedDlgsTimer);
    gClosedDlgsTimer = 0;
    for (int i = 0; i < gClosedDlgs.length(); ++i)
        delete gClosedDlgs[i];
    gClosedDlgs.setLogicalLength(0);
}

void CALLBACK onClosedDlgsTimer(HWND, UINT, UINT_PTR, DWORD)
{
    deleteClosedDlgs();
}

int findTimerRecord(UINT_PTR id)
{
    for (int i = 0; i < gMacroDlgCloseTimers.logicalLength; ++i)
        if (gMacroDlgCloseTimers[i].timerId == id)
            return i;
    return -1;
}

// A pending close belongs to the dialog that was in the slot: once that one
// is gone, it must not reach a dialog that takes the slot later.
void dropSlotTimers(int slot)
{
    for (int i = gMacroDlgCloseTimers.logicalLength - 1; i >= 0; --i) {
        if (gMacroDlgCloseTimers[i].slot == slot) {
            KillTimer(nullptr, gMacroDlgCloseTimers[i].timerId);
            gMacroDlgCloseTimers.removeAt(i);
        }
    }
}

bool validSlot(int slot)
{
    return slot >= 0 && slot < gMacroDlgs.length() && gMacroDlgs[slot] != nullptr;
}

bool closeSlot(int slot)
{
    DlgMacro* dlg = gMacroDlgs[slot];
    if (!dlg->DestroyWindow())
        return false;
    gMacroDlgs[slot] = nullptr;
    dropSlotTimers(slot);
    int length = gMacroDlgs.length();
    while (length > 0 && gMacroDlgs[length - 1] == nullptr)
        --length;
    gMacroDlgs.setLogicalLength(length);
    // The close may come from one of the dialog's own handlers.
    gClosedDlgs.append(dlg);
    if (gClosedDlgsTimer == 0)
        gClosedDlgsTimer = SetTimer(nullptr, 0, 0, onClosedDlgsTimer);
    return true;
}

void CALLBACK delayedCloseTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    acutPrintf("Delayed timer called.\n");
    // Killed first: a timer without its record would fire for ever.
    KillTimer(nullptr, id);
    int record = findTimerRecord(id);
    if (record < 0)
        return;
    EndDlgMacroModeless(gMacroDlgCloseTimers[record].slot);
    record = findTimerRecord(id);
    if (record >= 0)
        gMacroDlgCloseTimers.removeAt(record);
}

}  // namespace

void StartDlgMacro(MacroData& data)
{
    DlgMacro dlg(nullptr);
    dlg.slot = -1;
    dlg.data = data;
    dlg.DoModal();
    data = dlg.data;
}

bool StartDlgMacroModeless(bool keepFocus, MacroData& data, int& slot)
{
    VlTempResourceGuard guard;
    slot = -1;
    for (int i = gMacroDlgs.length() - 1; i >= 0 && slot < 0; --i)
        if (gMacroDlgs[i] == nullptr)
            slot = i;
    if (slot < 0)
        slot = gMacroDlgs.append(nullptr);
    auto* dlg = new DlgMacro(CWnd::FromHandle(adsw_acadMainWnd()));
    dlg->slot = slot;
    dlg->data = data;
    if (!dlg->Create(DlgMacro::IDD, CWnd::FromHandle(adsw_acadMainWnd()))) {
        delete dlg;
        const int chosen = slot;
        slot = -1;
        if (chosen == gMacroDlgs.length() - 1)
            gMacroDlgs.setLogicalLength(chosen);
        return false;
    }
    dlg->ShowWindow(SW_SHOW);
    gMacroDlgs[slot] = dlg;
    if (!keepFocus)
        ::SetFocus(adsw_acadMainWnd());
    return true;
}

bool GetDlgMacroData(int slot, MacroData& data)
{
    VlTempResourceGuard guard;
    if (!validSlot(slot))
        return false;
    data = gMacroDlgs[slot]->data;
    return true;
}

bool EndDlgMacroModeless(int slot)
{
    if (!validSlot(slot))
        return false;
    if (gMacroDlgs[slot]->data.busy) {
        MacroCloseTimerRecord record;
        record.timerId = SetTimer(nullptr, 0, 50, delayedCloseTimerProc);
        record.slot = slot;
        gMacroDlgCloseTimers.append(record);
        return true;
    }
    if (!closeSlot(slot))
        return false;
    acedPostCommandPrompt();
    return true;
}

void DestroyAllMacroDlgs()
{
    for (int slot = gMacroDlgs.length() - 1; slot >= 0; --slot) {
        if (!validSlot(slot))
            continue;
        if (!closeSlot(slot))
            gMacroDlgs[slot] = nullptr;  // the window could not go; the object still must not outlive the module
    }
    gMacroDlgs.setLogicalLength(0);
    // No timer of the module may outlive it.
    for (int i = 0; i < gMacroDlgCloseTimers.logicalLength; ++i)
        KillTimer(nullptr, gMacroDlgCloseTimers[i].timerId);
    gMacroDlgCloseTimers.setLogicalLength(0);
    deleteClosedDlgs();
}
