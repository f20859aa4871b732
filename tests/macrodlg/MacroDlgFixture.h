// MacroDlgFixture.h - the module ready for its macro dialog: the example
// library and texts, its resources current, every record cleared.
#pragma once

#include <gtest/gtest.h>
#include <testkit.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <MacroData.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

class MacroDlgFixture : public testing::Test {
public:
    static HINSTANCE moduleResources()
    {
        static HINSTANCE instance = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
        return instance;
    }

    /// The example library in English with its texts, the module's resources
    /// saved as the default and current, the registry and all records empty.
    static void prepareModule()
    {
        gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
        gSettings.language = "EN";
        reloadTexts();
        gTempResourceOverride.SaveDefaultResource(moduleResources());
        AfxSetResourceHandle(moduleResources());
        trxwin::clearRegistry();
        trxwin::clearRecords();
        trx::host::clearRecords();
        clearDrawingRecords();
    }

protected:
    void SetUp() override { prepareModule(); }
    void TearDown() override { DestroyAllMacroDlgs(); }

    /// The example drawing current, its macro of that name in `data`.
    void readExample(const char* macro = "EndPlate1")
    {
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
        data = *Drawing::current().findMacro(macro)->macroData();
    }
    /// A drawing of these lines current, its macro of that name in `data`.
    void readLines(const char* lines, const char* macro)
    {
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(lines), "\n"), error)) << error.c_str();
        data = *Drawing::current().findMacro(macro)->macroData();
    }

    /// Opens `data` modeless on the tab of that index, chosen as a person
    /// would, then clears the records; the dialog (slot `openSlot`), or null when it did not open.
    DlgMacro* openMacro(int tab = 0)
    {
        openSlot = -1;
        if (!StartDlgMacroModeless(true, data, openSlot)) {
            ADD_FAILURE() << "the macro dialog did not open";
            return dlg = nullptr;
        }
        dlg = gMacroDlgs[openSlot];
        if (tab != 0) {
            testkit::Script user;
            user.choose(IDC_MACRO_TAB, tab);
            user.play(dlg->GetSafeHwnd());
        }
        trx::host::clearRecords();
        clearDrawingRecords();
        return dlg;
    }

    MacroData data;
    int openSlot = -1;  ///< the slot openMacro opened in
    DlgMacro* dlg = nullptr;
};
