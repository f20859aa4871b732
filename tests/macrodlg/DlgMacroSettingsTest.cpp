// DlgMacroSettingsTest.cpp - the macro general settings opened from the
// constraints editor, driven by a scripted user.
#include <MacroSettingsData.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <trx_win_user.h>

#include <string>

#include "ConstrEditorFixture.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgEditConstraints_ids.h"
#include "resources/DlgMacroSettings_ids.h"
#include "resources/DlgStandardsMappingPage_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the frame of the settings dialog: that its last tab is the standards page, that the page
// fits below the tabs, and that the settings are written at OK but not at Cancel. inSettings opens
// the dialog over the data that SetUp put into stored(), and callsOf lists the recorded read and
// write calls.
class MacroSettingsTest : public ConstrEditorFixture {
protected:
    void SetUp() override
    {
        ConstrEditorFixture::SetUp();
        MacroSettingsData& s = stored();
        s.mapping.standardNames = stringArr("Endplate", "Cleat");
        s.mapping.mappingKeys = stringArr("K1", "Module.Plates");
        s.mapping.moduleGroupNames = stringArr("Plates");
    }
};

TEST_F(MacroSettingsTest, OpensWithItsPagesPlacedBelowTheTabsAndOkWritesTheSettingsBack)
{
    inSettings([](testkit::Script& user) {
        user.inDialog([](HWND d) {
            EXPECT_EQ(testkit::windowText(d), "Macro settings");
            HWND tab = GetDlgItem(d, IDC_MSET_TAB);
            ASSERT_NE(tab, nullptr);
            char title[64] = {};
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = title;
            item.cchTextMax = sizeof title;
            const int last = static_cast<int>(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0)) - 1;
            SendMessage(tab, TCM_GETITEM, last, reinterpret_cast<LPARAM>(&item));
            EXPECT_STREQ(title, "Standards");
            RECT itemRect{}, client{}, page{};
            SendMessage(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&itemRect));
            GetClientRect(tab, &client);
            HWND mapping = GetParent(testkit::findControl(d, IDC_MAPPING_LIST));
            GetWindowRect(mapping, &page);
            // The page's rectangle comes in screen coordinates and is turned into the tab
            // control's own, as two points, to compare with the tab item.
            MapWindowPoints(nullptr, tab, reinterpret_cast<POINT*>(&page), 2);
            EXPECT_EQ(page.left, itemRect.left);
            EXPECT_EQ(page.top, itemRect.bottom + 2);
            EXPECT_EQ(page.right - page.left, client.right - itemRect.left - 3);
            // The top lies 2 below the tabs and the height is 4 less than the space there, so 2
            // also stay free at the bottom. At an item bottom of 20 and a client height of 300 the
            // page runs from 22 to 298.
            EXPECT_EQ(page.bottom - page.top, client.bottom - itemRect.bottom - 4);
        });
        user.click(IDOK);
    });
    EXPECT_THAT(callsOf("SetMacroSettings"), ElementsAre("SetMacroSettings 500"));
    EXPECT_EQ(stored().mapping.mappingKeys[0], Trx_String("K1"));
    EXPECT_EQ(stored().mapping.mappingKeys[1], Trx_String("Module.Plates"));
}

TEST_F(MacroSettingsTest, CancelWritesNothingBack)
{
    inSettings([](testkit::Script& user) { user.click(IDCANCEL); });
    // The recorded read proves that the dialog was opened; without it the missing write would say
    // nothing.
    EXPECT_THAT(callsOf("GetMacroSettings"), ElementsAre("GetMacroSettings 500"));
    EXPECT_THAT(callsOf("SetMacroSettings"), IsEmpty());
}

}  // namespace
