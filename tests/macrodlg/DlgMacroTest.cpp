// DlgMacroTest.cpp - the macro dialog's frame and its modeless registry:
// slots, deferred closes, closes from its own handlers, pages by tab kind.
#include "MacroDlgFixture.h"
#include <aced.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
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
#include "macrodlg/DlgMacroPage.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "macrodlg/MacroTabGrid.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;

// The five modules stand for the cases the page tests need: tab kinds 0, 2 and 3 on Plate, Beam
// and Weld, a Bolts module without a tab line, and kind 7, which gets no page. The order matters,
// because the tests address tabs by index: Plate is 0, Beam is 2, Weld is 3 and Hidden is 4. The
// tab of module Weld is labelled Welds, so a check can tell the module name from the label.
const char* kDrawing =
    "macro Endplate\n"
    "  module Plate type=233\n"
    "    tab Plate_data kind=0\n"
    "    cell t kind=1 value=12\n"
    "  module Bolts type=232\n"
    "    bolts diameter=20 composition=8.8\n"
    "  module Beam type=1\n"
    "    tab Beam kind=2\n"
    "  module Weld type=1\n"
    "    tab Welds kind=3\n"
    "  module Hidden type=1\n"
    "    tab Hidden kind=7\n";

class DlgMacroTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        // A fatal failure inside a helper ends just that helper. The wrapper also ends SetUp, so a
        // test body does not start on a drawing that was not read.
        ASSERT_NO_FATAL_FAILURE(readLines(kDrawing, "Endplate"));
    }
    // Tests may leave dialogs open, busy or waiting for a delayed close. This clears them, and the
    // two checks then make a leaked slot or timer fail the test that caused it.
    void TearDown() override
    {
        DestroyAllMacroDlgs();
        EXPECT_EQ(gMacroDlgs.length(), 0);
        EXPECT_EQ(trxwin::activeTimerCount(), 0);
    }

    // Returns the slot of a new dialog on the fixture's data. It uses EXPECT because the ASSERT
    // macros need a function returning void, so after a failed start the caller still gets a
    // number, possibly -1.
    int open()
    {
        int slot = -1;
        EXPECT_TRUE(StartDlgMacroModeless(false, data, slot));
        return slot;
    }
    // The slot must hold a dialog. Tests that check for destruction fetch the handle before
    // closing, since the registry entry is gone afterwards.
    static HWND windowOf(int slot) { return gMacroDlgs[slot]->GetSafeHwnd(); }
    // Filters the recorded writes by category and keeps their order. An empty object leaves a
    // leading space, as in " dlgClosed=0", and an empty name leaves a space before the equals
    // sign, as in "Plate =3".
    static std::vector<std::string> writesOf(const std::string& what)
    {
        std::vector<std::string> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == what)
                out.push_back(w.object + " " + w.name + "=" + w.value);
        return out;
    }
};

TEST_F(DlgMacroTest, SlotsAreReusedFromTheLastEmptyOneAndTheTableShrinks)
{
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(open(), 1);
    EXPECT_EQ(open(), 2);
    EXPECT_TRUE(EndDlgMacroModeless(0));
    EXPECT_TRUE(EndDlgMacroModeless(1));
    // Closing 0 and 1 cannot shorten the table while slot 2 is still in use, because a slot number
    // is the dialog's index.
    EXPECT_EQ(gMacroDlgs.length(), 3);
    EXPECT_EQ(open(), 1);  // the last empty slot
    EXPECT_TRUE(EndDlgMacroModeless(2));
    // Slot 2 was the end of the table, so it is dropped. Slot 1 is in use again and stops the
    // shrinking there, although slot 0 is empty.
    EXPECT_EQ(gMacroDlgs.length(), 2);
    EXPECT_TRUE(EndDlgMacroModeless(1));
    EXPECT_EQ(gMacroDlgs.length(), 0);  // trailing empty slots dropped
    EXPECT_EQ(open(), 0);
}

TEST_F(DlgMacroTest, BadAndEmptySlotsAreAnsweredFalse)
{
    int slot = open();
    open();
    EndDlgMacroModeless(slot);
    MacroData copy;
    // With slot 0 closed and slot 1 open, the values cover a negative index, an empty slot inside
    // the table, the index equal to the length, and one far past it.
    for (int bad : {-1, 0, 2, 99}) {
        EXPECT_FALSE(GetDlgMacroData(bad, copy)) << bad;
        EXPECT_FALSE(EndDlgMacroModeless(bad)) << bad;
    }
    EXPECT_EQ(gMacroDlgs.length(), 2);
    ASSERT_TRUE(GetDlgMacroData(1, copy));
    EXPECT_EQ(copy.caption, Trx_String("Endplate"));
}

TEST_F(DlgMacroTest, ModelessDialogHasTheHostAsParentAndGivesTheFocusBack)
{
    int slot = open();
    HWND dlg = windowOf(slot);
    EXPECT_TRUE(IsWindowVisible(dlg));
    EXPECT_EQ(GetParent(dlg), adsw_acadMainWnd());
    EXPECT_EQ(GetFocus(), adsw_acadMainWnd());
    EXPECT_EQ(SendMessage(dlg, 0x7101, 0, 0), 1);
    // The clash values are 0 for this modeless dialog in slot 0. The modal test below expects the
    // same writes with -1.
    EXPECT_THAT(writesOf("clash"), ElementsAre(" initDlgStarted=0", "1 resetInfo=0", "1 check=0"));
}

TEST_F(DlgMacroTest, BusyCloseWaitsForTheFirstTickAfterTheDataIsFree)
{
    int slot = open();
    // Busy data turns the close into a delayed one: the call still answers true, but the dialog
    // stays in its slot and a timer tries again every 50 ms.
    gMacroDlgs[slot]->data.busy = true;
    trx::host::clearRecords();
    EXPECT_TRUE(EndDlgMacroModeless(slot));
    trxwin::advanceClock(50);
    trxwin::advanceClock(50);
    ASSERT_EQ(gMacroDlgs.length(), 1);
    EXPECT_NE(gMacroDlgs[slot], nullptr);
    gMacroDlgs[slot]->data.busy = false;
    trxwin::advanceClock(50);
    EXPECT_EQ(gMacroDlgs.length(), 0);
    // One line per tick: two while the data was busy and a third for the tick that closed the
    // dialog. The records were cleared after opening, so nothing from the start is mixed in.
    EXPECT_THAT(trx::host::commandLineLines(),
                ElementsAre("Delayed timer called.", "Delayed timer called.", "Delayed timer called."));
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
    trxwin::advanceClock(10);
    EXPECT_EQ(trxwin::activeTimerCount(), 0);
}

TEST_F(DlgMacroTest, AStaleDelayedCloseNeverReachesTheDialogThatTookTheSlot)
{
    int slot = open();
    gMacroDlgs[slot]->data.busy = true;
    EXPECT_TRUE(EndDlgMacroModeless(slot));
    // The first request is due at 50 ms. Asking again at 20 ms could leave a second timer due at
    // 70 ms, after the slot has been given to another dialog.
    trxwin::advanceClock(20);
    EXPECT_TRUE(EndDlgMacroModeless(slot));  // asked again before the first tick
    gMacroDlgs[slot]->data.busy = false;
    trxwin::advanceClock(30);  // the first timer closes it
    EXPECT_EQ(gMacroDlgs.length(), 0);
    // The close has to remove its pending entries as well. One left behind would fire during the
    // 200 ms below and hit the new dialog in the same slot.
    EXPECT_EQ(gMacroDlgCloseTimers.logicalLength, 0);
    EXPECT_EQ(open(), slot);
    HWND fresh = windowOf(slot);
    trxwin::advanceClock(200);
    ASSERT_EQ(gMacroDlgs.length(), 1);
    EXPECT_TRUE(IsWindow(fresh));
}

TEST_F(DlgMacroTest, DestroyAllClosesBusyDialogsAndLeavesNoTimer)
{
    int first = open();
    int second = open();
    HWND window = windowOf(second);
    gMacroDlgs[first]->data.busy = true;
    gMacroDlgs[second]->data.busy = true;
    EndDlgMacroModeless(first);
    EndDlgMacroModeless(second);
    // One delayed close is pending for each busy dialog. DestroyAllMacroDlgs must not wait for the
    // data to become free, so both the dialogs and these timers go at once.
    EXPECT_EQ(trxwin::activeTimerCount(), 2);
    DestroyAllMacroDlgs();
    EXPECT_EQ(gMacroDlgs.length(), 0);
    EXPECT_EQ(gMacroDlgCloseTimers.logicalLength, 0);
    EXPECT_EQ(trxwin::activeTimerCount(), 0);
    EXPECT_FALSE(IsWindow(window));
}

struct CloseCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*act)(testkit::Script&);
};
// Four ways to end the dialog from inside its own message handling. Escape is sent to a control on
// a page, so the key has to reach the frame from a child window. Reapply closes the dialog too.
const CloseCase kCloses[] = {
    {"CloseButton", [](testkit::Script& u) { u.click(IDOK); }},
    {"CloseBox", [](testkit::Script& u) { u.close(); }},
    {"EscapeInAPage", [](testkit::Script& u) { u.focus(IDC_MACRO_PAGE_TEXT).key(VK_ESCAPE); }},
    {"Reapply", [](testkit::Script& u) { u.click(IDC_MACRO_REAPPLY); }},
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class MacroDlgCloseTest : public DlgMacroTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(MacroDlgCloseTest, ClosesFromItsOwnHandlersAndIsDeletedAfterThem)
{
    int slot = open();
    HWND window = windowOf(slot);
    // Clearing after the start leaves out what opening recorded, such as the initDlgStarted write,
    // so the lists below hold what follows.
    trx::host::clearRecords();
    clearDrawingRecords();
    testkit::Script user;
    // Opening a modeless dialog hands the focus back to the host, so the dialog must be activated
    // before keys and clicks are played.
    user.run([window] { SetActiveWindow(window); });
    GetParam().act(user);
    user.play(window);
    // The dialog object cannot be deleted while one of its handlers is still running. The queued
    // messages are run here before the slot and the window are checked.
    trxwin::pumpMessages();
    EXPECT_EQ(gMacroDlgs.length(), 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre("CANCELCMD", trx::host::kPromptEntry));
    EXPECT_THAT(writesOf("view"), ElementsAre("Plate =3"));
    EXPECT_THAT(writesOf("clash"), ElementsAre(" dlgClosed=0"));
    trxwin::advanceClock(10);
    EXPECT_EQ(trxwin::activeTimerCount(), 0);
}

// The names become part of the test names, where GoogleTest accepts just letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Closes, MacroDlgCloseTest, testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgMacroTest, ModalDialogReturnsTheDataWithTheClosedFlagAfterEscape)
{
    testkit::Script user;
    // The key is queued before the start, because the modal call does not return until the dialog
    // has been closed.
    user.key(VK_ESCAPE);
    StartDlgMacro(data);
    EXPECT_TRUE(data.closed);
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre("CANCELCMD", trx::host::kPromptEntry));
    EXPECT_THAT(writesOf("view"), ElementsAre("Plate =3"));
    // The records are not cleared here, so the opening writes appear together with the closing
    // one, all with -1.
    EXPECT_THAT(writesOf("clash"), ElementsAre(" initDlgStarted=-1", "1 resetInfo=-1", "1 check=-1", " dlgClosed=-1"));
}

TEST_F(DlgMacroTest, PagesByTabKindAndTheFirstTabRule)
{
    // The lower-case name must still find the tab "Beam", so the selected index is 2.
    data.firstTab = "beam";
    testkit::Script user;
    user.inDialog([](HWND d) {
        HWND tab = GetDlgItem(d, IDC_MACRO_TAB);
        ASSERT_EQ(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0), 4);  // kind 7 has no page
        EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 2);
        char text[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        // TCM_GETITEM fills a buffer supplied by the caller. The mask and the size must be set
        // before the call.
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        SendMessage(tab, TCM_GETITEM, 3, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(text, "Welds");
        EXPECT_EQ(testkit::windowText(d), "Endplate");
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDOK)), "Close");
    });
    user.click(IDOK);
    StartDlgMacro(data);
}

TEST_F(DlgMacroTest, PagesSitInTheTabAndFollowItsSelection)
{
    int slot = open();
    DlgMacro* dlg = gMacroDlgs[slot];
    // The count includes the tab of kind 7, whose page is null, while the tab control shows four
    // items. Code that walks the pages must therefore check for null.
    ASSERT_EQ(dlg->pageCount(), 5);
    EXPECT_EQ(dlg->page(4), nullptr);
    EXPECT_EQ(dlg->page(2)->kind(), MacroTabData::kProfTab);
    EXPECT_TRUE(IsWindowVisible(dlg->page(0)->GetSafeHwnd()));
    testkit::Script user;
    // The handle is captured by value when the step is queued, so the step does not look up the
    // slot again while the script plays.
    user.run([w = windowOf(slot)] { SetActiveWindow(w); }).choose(IDC_MACRO_TAB, 3);
    user.play(windowOf(slot));
    EXPECT_FALSE(IsWindowVisible(dlg->page(0)->GetSafeHwnd()));
    EXPECT_TRUE(IsWindowVisible(dlg->page(3)->GetSafeHwnd()));
    clearDrawingRecords();
    testkit::Script views;
    views.run([w = windowOf(slot)] { SetActiveWindow(w); }).click(IDC_MACRO_VIEW1);
    views.play(windowOf(slot));
    // The view buttons act on the selected page, and the write carries the module name Weld, not
    // the tab label Welds.
    EXPECT_THAT(writesOf("view"), ElementsAre("Weld =1"));
}

TEST_F(DlgMacroTest, TheExampleMacroOpensWithATabOfEachKind)
{
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
    MacroData example = *Drawing::current().findMacro("EndPlate1")->macroData();
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, example, slot));
    DlgMacro* dlg = gMacroDlgs[slot];
    ASSERT_EQ(dlg->pageCount(), 4);
    // In this drawing the tabs are in the order of their kinds, so the same number serves as page
    // index and expected kind.
    for (int kind = 0; kind < 4; ++kind) {
        ASSERT_NE(dlg->page(kind), nullptr);
        EXPECT_EQ(dlg->page(kind)->kind(), kind);
    }
    EXPECT_EQ(dlg->data.tabs[0].designName, Trx_String("Endplate"));
    EXPECT_EQ(testkit::windowText(dlg->GetSafeHwnd()), "EndPlate1");
}

// Takes the column before the row, in the order SSGetData expects. In these grids column 1 holds
// the label and column 3 the value, and column 4 takes a pattern's second number.
std::string gridText(Trx_Spread& grid, int col, int row)
{
    char text[256] = {};
    SSGetData(grid.GetSafeHwnd(), col, row, text, sizeof(text));
    return text;
}

TEST_F(DlgMacroTest, GridRowsForItemsTheDesignDoesNotShow)
{
    const char* lines =
        "macro G\n"
        "  module Bolts type=232\n"
        "    cell t kind=1 label=Thickness value=12\n"
        "    cell w kind=3 label=Grade value=S235 items=S235;S355 readonly=1\n"
        "    array Holes label=Hole_rows entries=50\n"
        "    bolts diameter=20\n"
        "    pattern Rows shape=282 nr1=2 nr2=3\n"
        "    pattern Single shape=1 nr1=4 button=0\n"
        "  module Empty type=1\n";
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(lines), "\n"), error)) << error.c_str();
    data = *Drawing::current().findMacro("G")->macroData();
    int slot = open();
    DlgMacroPage* page = gMacroDlgs[slot]->page(0);
    Trx_Spread grid;
    ASSERT_TRUE(grid.createFromPlaceholder(page, IDC_MACRO_PAGE_TEXT, true));
    setupTabGrid(grid, 0);
    for (int kind : {MacroTabData::kBoltTab, MacroTabData::kMacroTab}) {
        // Laying out writes row references into the tab, so each kind gets a fresh copy and
        // data.tabs[0] stays as it was read.
        MacroTabData tab = data.tabs[0];
        tab.kind = kind;
        // An empty design shows none of the items, so those that this tab kind supports end up as
        // grid rows.
        Trx_DlgDesignerData design;
        ASSERT_TRUE(layoutTabGrid(page, tab, design, grid));
        EXPECT_TRUE(grid.isVisible());
        EXPECT_EQ(gridText(grid, 1, 1), "Thickness");
        EXPECT_EQ(gridText(grid, 3, 1), "12");
        EXPECT_EQ(gridText(grid, 3, 2), "S235");
        // A reference to a grid row is the negative row number: the second cell is in row 2, so it
        // holds -2. A 0, as for a pattern below, means the item got no row.
        EXPECT_EQ(tab.cells[1].ref, -2);
        if (kind == MacroTabData::kBoltTab) {
            // Two cells, two patterns and one array give five rows, in that order. The array
            // therefore lands in row 5 here, but in row 3 on the macro tab, where the patterns are
            // left out.
            ASSERT_EQ(grid.getMaxRows(), 5);
            EXPECT_EQ(gridText(grid, 1, 3), "Rows");
            EXPECT_EQ(gridText(grid, 4, 3), "3");
            EXPECT_EQ(tab.patterns[1].buttonRef, -4);
            EXPECT_EQ(gridText(grid, 1, 5), "Hole rows");
            EXPECT_EQ(gridText(grid, 3, 5), "Holes");
            EXPECT_EQ(tab.arrays[0].buttonRef, -5);
        } else {
            // Patterns get rows on bolt tabs only.
            ASSERT_EQ(grid.getMaxRows(), 3);
            EXPECT_EQ(tab.patterns[0].firstRef, 0);
            EXPECT_EQ(tab.arrays[0].nameRef, -3);
        }
        int w = 0, h = 0;
        tabPageRequiredSize(tab, design, true, w, h);
        EXPECT_EQ(w, 310);
        // With an extra height of 47, for example, the expected height is 130 + 47 - 20 = 157.
        EXPECT_EQ(h, 130 + tabGridExtraHeight(tab) - 20);
    }
    // A re-layout starts from nothing; a tab without items hides the grid.
    Trx_DlgDesignerData design;
    EXPECT_FALSE(layoutTabGrid(page, data.tabs[1], design, grid));
    EXPECT_FALSE(grid.isVisible());
    // The grid is a local object on a page that stays open until TearDown, so its window is
    // destroyed here while both still exist.
    grid.DestroyWindow();
}

TEST(MacroTabGrid, ExtraHeightsByTabKind)
{
    MacroTabData tab;
    tab.kind = MacroTabData::kBoltTab;
    EXPECT_EQ(tabGridExtraHeight(tab), 47);
    tab.kind = MacroTabData::kProfTab;
    EXPECT_EQ(tabGridExtraHeight(tab), 162);
    // The same tab is changed step by step, so earlier settings still count. This flag takes the
    // 162 down to 0, segmented profiles then add 20, and the last kind gives 0 although both flags
    // are still set.
    tab.advBtnForEveryGroup = true;
    EXPECT_EQ(tabGridExtraHeight(tab), 0);
    tab.hasSegmentedProfs = true;
    EXPECT_EQ(tabGridExtraHeight(tab), 20);
    tab.kind = MacroTabData::kOtherTab;
    EXPECT_EQ(tabGridExtraHeight(tab), 0);
}

struct SizeKeyCase {
    const char* name;
    int macros;
    // Index into the two group names set up by the test; -1 means no group is chosen.
    int groupSel;
    const char* key;
};
// One macro gives a key with its name, and several macros with a chosen group give the group's
// name. Index 2 is past the end of the two groups, so the key falls back to the number of macros,
// 3.
const SizeKeyCase kSizeKeys[] = {
    {"OneMacro", 1, -1, "DLG_MACRO_EDITVARS_Endplate"},
    {"GroupChosen", 3, 1, "DLG_MACRO_EDITVARS_GROUP_Stairs"},
    {"NoValidGroup", 3, 2, "DLG_MACRO_EDITVARS_3_MACROS"},
};

class MacroDlgSizeKeyTest : public testing::TestWithParam<SizeKeyCase> {};

TEST_P(MacroDlgSizeKeyTest, KeyFollowsTheMacrosAndTheGroup)
{
    MacroData data;
    data.macroCount = GetParam().macros;
    data.macroNames.append("Endplate");
    data.groupNames.append("Frames");
    data.groupNames.append("Stairs");
    data.filter1Sel = GetParam().groupSel;
    EXPECT_EQ(macroDlgSizeKey(data), Trx_String(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Keys, MacroDlgSizeKeyTest, testing::ValuesIn(kSizeKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
