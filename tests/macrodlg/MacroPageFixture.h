// MacroPageFixture.h - the example macro open in its macro dialog, for the
// tests of the sub-dialogs its pages open.
#pragma once

#include <gtest/gtest.h>
#include <testkit.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <string>
#include <vector>

#include <Drawing.h>
#include <MacroData.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

/// The example drawing current, its macro EndPlate1's data in `data` (tab 1,
/// BoltGroup, is the bolt tab), the module's resources loaded.
class MacroPageFixture : public testing::Test {
protected:
    static constexpr int kBoltTab = 1;

    void SetUp() override
    {
        static HINSTANCE resources = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
        gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
        gSettings.language = "EN";
        reloadTexts();
        gTempResourceOverride.SaveDefaultResource(resources);
        AfxSetResourceHandle(resources);
        trxwin::clearRegistry();
        trxwin::clearRecords();
        trx::host::clearRecords();
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
        data = *Drawing::current().findMacro("EndPlate1")->macroData();
    }
    void TearDown() override { DestroyAllMacroDlgs(); }

    /// Opens the macro modeless on the bolt tab; its page.
    DlgMacroTab* openBoltTab()
    {
        int slot = -1;
        EXPECT_TRUE(StartDlgMacroModeless(true, data, slot));
        DlgMacro* dlg = gMacroDlgs[slot];
        testkit::Script user;
        user.choose(IDC_MACRO_TAB, kBoltTab);
        user.play(dlg->GetSafeHwnd());
        trx::host::clearRecords();
        clearDrawingRecords();
        return dynamic_cast<DlgMacroTab*>(dlg->page(kBoltTab));
    }

    /// The updates the drawing recorded, as "name=value".
    static std::vector<std::string> updates()
    {
        std::vector<std::string> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == "update")
                out.push_back(w.name + "=" + w.value);
        return out;
    }

    MacroData data;
};
