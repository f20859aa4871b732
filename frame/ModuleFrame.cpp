// ModuleFrame.cpp - the module's static objects, DLL entry and host entry.
#include "frame/ModuleFrame.h"

#include <aced.h>
#include <rxregsvc.h>

#include "common/Trx_Array.h"
#include "frame/StandardsTimers.h"
#include "macrodlg/DlgEditConstraints.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/frame_ids.h"
#include "standards/VlSSDlgsMgr.h"

// The static objects are all defined here, in this order: C++ builds them
// in the order of definition within one file (and destroys them in reverse)
// but fixes no order across files.
VlTempResourceOverride gTempResourceOverride;
AcArray<DlgMacro*> gMacroDlgs(0, 8);
Trx_Array<MacroCloseTimerRecord> gMacroDlgCloseTimers;
Trx_Timer gLoadFile("gLoadFile");
Trx_Timer gInitSSForInput("gInitSSForInput");
Trx_Timer gSSSGetFromMacro("gSSSGetFromMacro");
Trx_Timer gSetMacroValuelsToSS("gSetMacroValuelsToSS");
Trx_Timer gSSSreplaceGenVars("gSSSreplaceGenVars");
Trx_Timer gInitMapping("gInitMapping");
Trx_Timer gInitFromMacro("gInitFromMacro");
Trx_Timer gGetFromVars("gGetFromVars");
Trx_Timer gCalcMain("gCalcMain");
Trx_Timer gSetToMacro("gSetToMacro");
Trx_Timer gCalcChild("gCalcChild");
Trx_Timer gSetToVars("gSetToVars");
Trx_Timer gRegisterFuntions("gRegisterFuntions");
Trx_Timer gFindDuplicates("gFindDuplicates");
Trx_Timer gCalcCells("gCalcCells");
Trx_Timer gCalcCellSplitSymbol("gCalcCellSplitSymbol");
Trx_Timer gCalcCellFindVarCell("gCalcCellFindVarCell");
Trx_Timer gCalcCellFindFunctions("gCalcCellFindFunctions");
Trx_Timer gCalcCellCalcNativeFunctions("gCalcCellCalcNativeFunctions");
Trx_Timer gCalcCellCalcFunctionsPrepare("gCalcCellCalcFunctionsPrepare");
Trx_Timer gCalcCellCalcFunctions("gCalcCellCalcFunctions");
Trx_Timer gCalcCellGetVarNames("gCalcCellGetVarNames");
Trx_Timer gCalcCellGetVarCoords("gCalcCellGetVarCoords");
Trx_Timer gCalcCellGetVarCoordName("gCalcCellGetVarCoordName");
Trx_Timer gCalcCellReplaceVariables("gCalcCellReplaceVariables");
VlSSDlgsMgr gSSDlgsMgr;
CBitmap gBmpChecked;
CBitmap gBmpUnchecked;

HINSTANCE gModuleInstance = nullptr;

namespace {

AFX_EXTENSION_MODULE gExtensionModule = {};

void loadBitmap(UINT id, CBitmap& bitmap)
{
    HINSTANCE holder = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP);
    HBITMAP handle = LoadBitmap(holder, MAKEINTRESOURCE(id));
    if (handle)
        bitmap.Attach(handle);
}

// Looked up anew for each call, as the host may replace its services.
AcRxDynamicLinker* dynamicLinker()
{
    return AcRxDynamicLinker::cast(acrxSysRegistry()->at("DynamicLinker"));
}

}  // namespace

void loadModuleBitmaps()
{
    loadBitmap(IDB_CHECKED, gBmpChecked);
    loadBitmap(IDB_UNCHECKED, gBmpUnchecked);
}

void unloadApp()
{
    // The module registers no commands; the group is removed all the same.
    if (AcEdCommandStack* commands = AcEdCommandStack::cast(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS")))
        commands->removeGroup("TRAXON_SS");
    DestroyAllMacroDlgs();
    EndDlgEditConstraints();
}

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        gModuleInstance = instance;
        gTempResourceOverride.SaveDefaultResource(instance);
        if (!AfxInitExtensionModule(gExtensionModule, instance))
            return 0;
        new CDynLinkLibrary(gExtensionModule, FALSE);  // MFC owns it
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(gExtensionModule, FALSE);
    }
    return 1;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    switch (message) {
        case AcRx::kInitAppMsg:
            // Results are not looked at: the module runs either way.
            if (AcRxDynamicLinker* linker = dynamicLinker())
                linker->unlockApplication(appId);
            if (AcRxDynamicLinker* linker = dynamicLinker())
                linker->registerAppMDIAware(appId);
            loadModuleBitmaps();
            break;
        case AcRx::kUnloadAppMsg:
            unloadApp();
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
