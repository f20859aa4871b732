// DlgMacroTabTest.cpp - the macro page on the example macro, used by a scripted user.
#include <aced.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/DlgMacroTab_ids.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

HINSTANCE moduleResources()
{
    static HINSTANCE instance = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    return instance;
}

class DlgMacroTabTest : public testing::Test {
protected:
    void SetUp() override
    {
        gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
        gSettings.language = "EN";
        reloadTexts();
        gTempResourceOverride.SaveDefaultResource(moduleResources());
        AfxSetResourceHandle(moduleResources());
        trxwin::clearRegistry();
        trxwin::clearRecords();
        trx::host::clearRecords();
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
        data = *Drawing::current().findMacro("EndPlate1")->macroData();
    }
    void TearDown() override
    {
        DestroyAllMacroDlgs();
        EXPECT_EQ(gMacroDlgs.length(), 0);
    }

    // Opens the example macro modeless on the tab of that index.
    DlgMacro* open(int tab = 0)
    {
        int slot = -1;
        EXPECT_TRUE(StartDlgMacroModeless(true, data, slot));
        DlgMacro* dlg = gMacroDlgs[slot];
        if (tab != 0) {
            testkit::Script user;
            user.choose(IDC_MACRO_TAB, tab);
            user.play(dlg->GetSafeHwnd());
        }
        trx::host::clearRecords();
        clearDrawingRecords();
        return dlg;
    }
    static DlgMacroTab* pageOf(DlgMacro* dlg, int tab) { return dynamic_cast<DlgMacroTab*>(dlg->page(tab)); }
    static std::vector<std::string> updates()
    {
        std::vector<std::string> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == "update")
                out.push_back(w.object + " " + w.name + "=" + w.value);
        return out;
    }

    MacroData data;
};

// Designed controls of the example's end-plate design, as the tabs bind them.
constexpr int kThickness = 33002;  // a cell edit

std::vector<std::string> comboItems(HWND combo)
{
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// Shown within its page, whether that page is the one in front or not.
bool shown(HWND control)
{
    return (GetWindowLong(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

TEST_F(DlgMacroTabTest, MacroTabsGetThisPageAndOnlyTheBoltTabItsBoltRow)
{
    DlgMacro* dlg = open();
    for (int t : {0, 1, 3}) {
        DlgMacroTab* page = pageOf(dlg, t);
        ASSERT_NE(page, nullptr) << t;
        for (int id : {IDC_MTAB_COMPOSITION_LABEL, IDC_MTAB_COMPOSITION, IDC_MTAB_ADVANCED})
            EXPECT_EQ(shown(page->GetDlgItem(id)->GetSafeHwnd()), t == 1) << t << " " << id;
        EXPECT_TRUE(page->grid().isVisible()) << t;
    }
    EXPECT_EQ(pageOf(dlg, 2), nullptr);  // the profile tab has a page of its own
    DlgMacroTab* bolts = pageOf(dlg, 1);
    EXPECT_EQ(testkit::windowText(bolts->GetDlgItem(IDC_MTAB_COMPOSITION_LABEL)->GetSafeHwnd()), "Composition");
    EXPECT_EQ(testkit::windowText(bolts->GetDlgItem(IDC_MTAB_ADVANCED)->GetSafeHwnd()), "Advanced...");
    HWND composition = bolts->GetDlgItem(IDC_MTAB_COMPOSITION)->GetSafeHwnd();
    EXPECT_THAT(comboItems(composition), ElementsAre("4.6", "8.8", "10.9"));
    EXPECT_EQ(testkit::windowText(composition), "8.8");
    EXPECT_EQ(testkit::windowText(bolts->GetDlgItem(IDC_MTAB_DIAMETER)->GetSafeHwnd()), "20");
}

TEST_F(DlgMacroTabTest, BoltRowValuesMissingFromTheListsAreAddedAndShown)
{
    data.tabs[1].boltData.composition = "12.9";
    data.tabs[1].boltData.diameter = "";
    DlgMacroTab* bolts = pageOf(open(), 1);
    HWND composition = bolts->GetDlgItem(IDC_MTAB_COMPOSITION)->GetSafeHwnd();
    EXPECT_THAT(comboItems(composition), ElementsAre("4.6", "8.8", "10.9", "12.9"));
    EXPECT_EQ(testkit::windowText(composition), "12.9");
    EXPECT_EQ(SendMessage(bolts->GetDlgItem(IDC_MTAB_DIAMETER)->GetSafeHwnd(), CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(DlgMacroTabTest, ACompositionChangeRefillsTheDiametersButTheVariesTextLeavesThem)
{
    data.tabs[1].boltData.composition = dialString(695);
    DlgMacro* dlg = open(1);
    HWND diameter = pageOf(dlg, 1)->GetDlgItem(IDC_MTAB_DIAMETER)->GetSafeHwnd();
    testkit::Script user;
    user.choose(IDC_MTAB_COMPOSITION, "4.6");
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(comboItems(diameter), ElementsAre("12", "16", "20"));
    EXPECT_EQ(testkit::windowText(diameter), "20");
    // The choice above reached every macro: make them differ again.
    dlg->data.tabs[1].boltData.composition = dialString(695);
    pageOf(dlg, 1)->refreshPage();
    const std::vector<std::string> items = comboItems(diameter);
    const std::string shown = testkit::windowText(diameter);
    testkit::Script varies;
    varies.choose(IDC_MTAB_COMPOSITION, std::string(dialString(695)));
    varies.play(dlg->GetSafeHwnd());
    EXPECT_EQ(comboItems(diameter), items);
    EXPECT_EQ(testkit::windowText(diameter), shown);
}

// Where the focus goes on each Tab, from a start the step puts it on.
struct TabCase {
    const char* name;
    int tab;
    bool shift;
    const char* from;  // "first", "last" designed control, "gridLast", "gridFirst", or a fixed-row id
    const char* to;
};
const TabCase kTabs[] = {
    {"LastDesignedToGrid", 0, false, "last", "gridFirst"},
    {"GridToFirstDesignedSkippingHiddenRow", 0, false, "gridLast", "first"},
    {"FirstDesignedBackToGridSkippingHiddenRow", 0, true, "first", "gridLast"},
    {"GridBackToLastDesigned", 0, true, "gridFirst", "last"},
    {"BoltGridToComposition", 1, false, "gridLast", "1091"},
    {"CompositionToDiameter", 1, false, "1091", "1092"},
    {"AdvancedToFirstDesigned", 1, false, "1114", "first"},
    {"FirstDesignedBackToAdvanced", 1, true, "first", "1114"},
    {"CompositionBackToGrid", 1, true, "1091", "gridLast"},
    {"WeldsGridWrapsToItself", 3, false, "gridLast", "gridFirst"},
};

class DlgMacroTabKeyTest : public DlgMacroTabTest, public testing::WithParamInterface<TabCase> {};

std::string whereIsFocus(DlgMacroTab* page)
{
    HWND focus = GetFocus();
    Trx_Spread& grid = page->grid();
    if (focus == grid.GetSafeHwnd()) {
        int col = 0, row = 0;
        grid.getActiveCell(col, row);
        return "grid " + std::to_string(col) + "," + std::to_string(row);
    }
    return std::to_string(GetDlgCtrlID(focus));
}

void putFocus(DlgMacroTab* page, const std::string& where)
{
    if (where == "first" || where == "last")
        ASSERT_TRUE(page->design().setFocusToCtrl(where == "first"));
    else if (where == "gridFirst" || where == "gridLast")
        ASSERT_TRUE(page->grid().focusUnlockedCell(where == "gridFirst"));
    else
        SetFocus(page->GetDlgItem(std::stoi(where))->GetSafeHwnd());
}

TEST_P(DlgMacroTabKeyTest, TabMovesOverTheDesignTheGridAndTheBoltRow)
{
    const TabCase& c = GetParam();
    DlgMacro* dlg = open(c.tab);
    DlgMacroTab* page = pageOf(dlg, c.tab);
    putFocus(page, c.to);
    const std::string expected = whereIsFocus(page);
    putFocus(page, c.from);
    testkit::Script user;
    user.key(VK_TAB, c.shift ? testkit::kShift : testkit::kNone);
    user.play(dlg->GetSafeHwnd());
    EXPECT_EQ(whereIsFocus(page), expected);
    EXPECT_TRUE(IsWindow(dlg->GetSafeHwnd()));
}

INSTANTIATE_TEST_SUITE_P(Areas, DlgMacroTabKeyTest, testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgMacroTabTest, TheFirstPageStartsOnItsFirstDesignedControl)
{
    DlgMacro* dlg = open();
    EXPECT_EQ(GetFocus(), pageOf(dlg, 0)->GetDlgItem(kThickness)->GetSafeHwnd());
}

TEST_F(DlgMacroTabTest, TheGridIsHiddenAndSkippedWhenTheDesignShowsEveryItem)
{
    const char* lines =
        "macro Shown\n"
        "  module Plate type=233\n"
        "    tab Plate kind=0 design=Endplate\n"
        "    cell thickness kind=1 label=Thickness value=12\n";
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(lines), "\n"), error)) << error.c_str();
    data = *Drawing::current().findMacro("Shown")->macroData();
    DlgMacro* dlg = open();
    DlgMacroTab* page = pageOf(dlg, 0);
    EXPECT_FALSE(page->grid().isVisible());
    HWND thickness = page->GetDlgItem(kThickness)->GetSafeHwnd();
    EXPECT_EQ(GetFocus(), thickness);
    ASSERT_TRUE(page->design().setFocusToCtrl(false));
    testkit::Script user;
    user.key(VK_TAB);  // past the last designed control, over the hidden grid and row
    user.play(dlg->GetSafeHwnd());
    EXPECT_EQ(GetFocus(), thickness);
}

TEST_F(DlgMacroTabTest, EscapeInAnyPageClosesTheWholeDialog)
{
    for (int t : {0, 1, 3}) {
        DlgMacro* dlg = open(t);
        HWND window = dlg->GetSafeHwnd();
        testkit::Script user;
        user.key(VK_ESCAPE);
        user.play(window);
        trxwin::pumpMessages();
        EXPECT_FALSE(IsWindow(window)) << t;
        EXPECT_EQ(gMacroDlgs.length(), 0) << t;
    }
}

}  // namespace
