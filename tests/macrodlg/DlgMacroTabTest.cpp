// DlgMacroTabTest.cpp - the macro page on the example macro, used by a scripted user.
#include "MacroDlgFixture.h"
#include <aced.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <fpspread_user.h>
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

// Drives the pages of an open macro dialog and checks the focus, the controls and what reaches the
// drawing. A test opens the example macro, or one it reads itself, usually plays a script of user
// steps against the dialog window, and then reads the recorded drawing writes and posted commands.
// A changed value goes from a control or grid cell into dlg->data and out as an update of just
// that item. Steps are only queued until play runs them, so checks come after play, and records
// are cleared between two checks in one test.
class DlgMacroTabTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        // A failed assertion inside readExample only leaves that function, so the wrapper is
        // needed to stop the set-up as well.
        ASSERT_NO_FATAL_FAILURE(readExample());
    }
    void TearDown() override
    {
        // Modeless dialogs outlive the test body, so they are destroyed here; one left in
        // gMacroDlgs would reach into the next test.
        DestroyAllMacroDlgs();
        EXPECT_EQ(gMacroDlgs.length(), 0);
    }

    // Opens the example macro modeless on the tab of that index.
    DlgMacro* open(int tab = 0) { return openMacro(tab); }
    // Gives null when the tab has a page of another class, as the profile tab at index 2 does, so
    // callers use it for the other tabs or to check for null.
    static DlgMacroTab* pageOf(DlgMacro* dlg, int tab) { return dynamic_cast<DlgMacroTab*>(dlg->page(tab)); }
    static std::vector<std::string> updates()
    {
        std::vector<std::string> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == "update")
                out.push_back(w.object + " " + w.name + "=" + w.value);
        return out;
    }
};

// Designed controls of the example's end-plate design, as the tabs bind them.
constexpr int kThickness = 33002;   // a cell edit
constexpr int kHeight = 33003;      // a cell in an editable combo
constexpr int kFirstCount = 33004;  // a bolt count (bolt tab)

std::vector<std::string> comboItems(HWND combo)
{
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is not told the size of the buffer, so item texts have to stay under 64
        // characters.
        char text[64] = {};
        SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// Shown within its page, whether that page is the one in front or not.
bool shown(HWND control)
{
    // The style bit is read because IsWindowVisible is also false when a parent is hidden, which
    // would make every control of a page behind the front one look hidden.
    return (GetWindowLong(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

TEST_F(DlgMacroTabTest, MacroTabsGetThisPageAndOnlyTheBoltTabItsBoltRow)
{
    DlgMacro* dlg = open();
    for (int t : {0, 1, 3}) {
        DlgMacroTab* page = pageOf(dlg, t);
        ASSERT_NE(page, nullptr) << t;
        // The three controls exist on each of these pages; only their visibility tells the bolt
        // tab, so the comparison expects true for t == 1 and false for 0 and 3.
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
    // The data is changed before open because the page takes its lists and selections from it when
    // it opens.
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
    DlgMacro* dlg = open(1);
    DlgMacroTab* page = pageOf(dlg, 1);
    HWND composition = page->GetDlgItem(IDC_MTAB_COMPOSITION)->GetSafeHwnd();
    HWND diameter = page->GetDlgItem(IDC_MTAB_DIAMETER)->GetSafeHwnd();
    testkit::Script user;
    user.choose(IDC_MTAB_COMPOSITION, "4.6");
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(comboItems(diameter), ElementsAre("12", "16", "20"));
    EXPECT_EQ(testkit::windowText(diameter), "20");
    // The refill keeps 20 selected because the new list has it too, and it sends no diameter: the
    // one update is the composition.
    EXPECT_THAT(updates(), ElementsAre("BoltGroup bolt.composition=4.6"));
    // The macros come to differ in composition: the list offers the varies text.
    dlg->data.tabs[1].boltData.composition = dialString(695);
    // The open combo gets the item by hand so that the script can choose it. The records are
    // cleared next, so that the earlier composition update is not counted again.
    SendMessage(composition, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(dialString(695)));
    clearDrawingRecords();
    testkit::Script varies;
    varies.choose(IDC_MTAB_COMPOSITION, std::string(dialString(695)));
    varies.play(dlg->GetSafeHwnd());
    EXPECT_THAT(comboItems(diameter), ElementsAre("12", "16", "20"));
    EXPECT_EQ(testkit::windowText(diameter), "20");
    // The varies text stands for differing values and is no composition, so choosing it neither
    // refills the diameters nor sends anything.
    EXPECT_THAT(updates(), IsEmpty());
}

// Where the focus goes on each Tab, from a start the step puts it on.
struct TabCase {
    const char* name;
    int tab;
    bool shift;
    const char* from;  // "first", "last" designed control, "gridLast", "gridFirst", or a fixed-row id
    const char* to;
};
// Fixed-row ids are written as text because putFocus turns them into numbers. The start and the
// target are named by place, not by cell, so the table holds whatever the grid's first and last
// unlocked cells are.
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

// Inside the grid the active cell matters as well as the window, so it is part of the answer. Both
// the expected and the actual place pass through here, so an edit inside a combo, which may have
// its own id, compares equal to itself.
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
    // The focus is first put on the target just to record how whereIsFocus names it, then on the
    // start. In the first case gridFirst is recorded, the focus goes to the last designed control,
    // and Tab must bring back the recorded cell.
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
    // The tab's one item is the thickness, which the end-plate design has a control for, so
    // nothing is left for the grid to show.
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
        // Messages still queued after play are handled first, so that a close that is finished by
        // a posted message is done before the window is checked.
        trxwin::pumpMessages();
        EXPECT_FALSE(IsWindow(window)) << t;
        EXPECT_EQ(gMacroDlgs.length(), 0) << t;
    }
}

TEST_F(DlgMacroTabTest, F12OpensTheDesignerOnTheTabsDesign)
{
    DlgMacro* dlg = open();
    testkit::Script user;
    // The close step is meant for the designer that F12 opens on top; the macro dialog itself must
    // still exist at the end.
    user.key(VK_F12).close();
    user.play(dlg->GetSafeHwnd());
    ASSERT_EQ(testkit::dialogsShown().size(), 1u);
    EXPECT_THAT(testkit::dialogsShown()[0].caption, testing::HasSubstr("Endplate"));
    EXPECT_TRUE(IsWindow(dlg->GetSafeHwnd()));
    EXPECT_NE(pageOf(dlg, 0), nullptr);  // the page is not rebuilt
}

std::string focusedCell(Trx_Spread& grid)
{
    if (GetFocus() != grid.GetSafeHwnd())
        return "not in the grid";
    return std::to_string(grid.getSelectedCol()) + "," + std::to_string(grid.getSelectedRow());
}

constexpr int kWeldsGrid = IDC_MTAB_GRID;

TEST_F(DlgMacroTabTest, AValueTypedIntoAGridCellSendsExactlyThatDifference)
{
    DlgMacro* dlg = open(3);
    testkit::Script user;
    // Column 3 holds the values and row 2 is the note, which is cells[1] in the data; row 1 with
    // the weld stays untouched.
    testkit::spread::typeIntoCell(user, kWeldsGrid, 3, 2, "fillet");
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), ElementsAre("Welds note=fillet"));
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
    EXPECT_EQ(dlg->data.tabs[3].cells[1].value, Trx_String("fillet"));
    EXPECT_EQ(dlg->data.tabs[3].cells[0].value, Trx_String("5"));  // the untouched number keeps its text
    EXPECT_EQ(focusedCell(pageOf(dlg, 3)->grid()), "3,2");
}

TEST_F(DlgMacroTabTest, EnterInTheGridEndsTheCellEditWhichApplies)
{
    DlgMacro* dlg = open(3);
    HWND grid = pageOf(dlg, 3)->grid().GetSafeHwnd();
    testkit::Script user;
    testkit::spread::clickCell(user, kWeldsGrid, 3, 1);
    user.run([grid] {
        // The click only selects the cell, so edit mode is opened explicitly. The 7 goes behind
        // the 5 already there, and the resulting 57 is sent with two decimals as 57.00.
        ASSERT_TRUE(SSSetEditMode(grid, TRUE));
        ASSERT_TRUE(fpspread_user::TypeChars(grid, "7"));
    });
    user.key(VK_RETURN);
    user.play(dlg->GetSafeHwnd());
    EXPECT_FALSE(SSGetEditMode(grid));
    EXPECT_THAT(updates(), ElementsAre("Welds weld=57.00"));
    EXPECT_TRUE(IsWindow(dlg->GetSafeHwnd()));  // Enter in a page never reaches the dialog's Close
    EXPECT_EQ(focusedCell(pageOf(dlg, 3)->grid()), "3,1");
}

TEST_F(DlgMacroTabTest, EnterInADesignedFieldAppliesItAndKeepsTheFocusThere)
{
    DlgMacro* dlg = open();
    HWND thickness = pageOf(dlg, 0)->GetDlgItem(kThickness)->GetSafeHwnd();
    testkit::Script user;
    // typeInto leaves the focus in the field, so the update can only come from Return and not from
    // a focus change.
    user.typeInto(kThickness, "15").key(VK_RETURN);
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), ElementsAre("EndPlate thickness=15"));
    EXPECT_EQ(GetFocus(), thickness);
    EXPECT_TRUE(IsWindow(dlg->GetSafeHwnd()));
}

TEST_F(DlgMacroTabTest, LeavingAFieldAppliesOnceAlthoughTheRefreshMovesTheFocus)
{
    DlgMacro* dlg = open();
    testkit::Script user;
    user.type(kThickness, "16");  // Tab leaves the field: its kill-focus notice applies
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), ElementsAre("EndPlate thickness=16"));
    // Refreshing after the apply moves the focus, which could bring a second kill-focus notice; a
    // single update and a single posted command show that the value was not applied again.
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
    EXPECT_TRUE(pageOf(dlg, 0)->live);
    // Leaving it again unchanged sends nothing.
    clearDrawingRecords();
    trx::host::clearRecords();
    testkit::Script again;
    again.focus(kThickness).key(VK_TAB);
    again.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), IsEmpty());
    EXPECT_THAT(trx::host::postedCommands(), IsEmpty());
}

TEST_F(DlgMacroTabTest, TheFocusComesBackToAnEditableComboAfterItsChoiceApplied)
{
    DlgMacro* dlg = open();
    HWND height = pageOf(dlg, 0)->GetDlgItem(kHeight)->GetSafeHwnd();
    testkit::Script user;
    user.choose(kHeight, "260");
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), ElementsAre("EndPlate height=260"));
    // An editable combo gives the focus to its edit child, so the combo is the parent of the
    // focused window.
    EXPECT_EQ(GetParent(GetFocus()), height);
}

TEST_F(DlgMacroTabTest, ABoltCountKeepsItsSelectionThroughTheApply)
{
    DlgMacro* dlg = open(1);
    HWND count = pageOf(dlg, 1)->GetDlgItem(kFirstCount)->GetSafeHwnd();
    testkit::Script user;
    user.typeInto(kFirstCount, "345");
    // The range from 1 to 2 covers the 4 of 345, a selection that neither a select-all nor a caret
    // at the end would give by chance.
    user.run([count] { SendMessage(count, EM_SETSEL, 1, 2); });
    user.key(VK_RETURN);
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), ElementsAre("BoltGroup Rows.nr1=345"));
    DWORD start = 0, end = 0;
    SendMessage(count, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(GetFocus(), count);
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
}

TEST_F(DlgMacroTabTest, AChosenCompositionReachesTheDrawing)
{
    DlgMacro* dlg = open(1);
    testkit::Script user;
    user.choose(IDC_MTAB_COMPOSITION, "10.9");
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(updates(), ElementsAre("BoltGroup bolt.composition=10.9"));
    EXPECT_EQ(dlg->data.tabs[1].boltData.composition, Trx_String("10.9"));
}

TEST_F(DlgMacroTabTest, BoltDataFromTheAdvancedDialogIsAppliedAndHandedBack)
{
    DlgMacro* dlg = open(1);
    DlgMacroTab* page = pageOf(dlg, 1);
    // A copy is changed, so that the page still holds the old values and can tell that just the
    // hole tolerance differs.
    MacroBoltData bolts = dlg->data.tabs[1].boltData;
    bolts.holeTolerance = "3";
    page->applyBoltData(bolts);
    EXPECT_THAT(updates(), ElementsAre("BoltGroup bolt.holeTolerance=3"));
    EXPECT_EQ(bolts.holeTolerance, Trx_String("3"));
    EXPECT_TRUE(page->live);
    MacroPatternProps rows = dlg->data.tabs[1].patterns[0];
    rows.firstCount = "4";
    clearDrawingRecords();
    page->applyPatternProps(0, rows);
    page->applyPatternProps(5, rows);  // no such pattern: nothing
    EXPECT_THAT(updates(), ElementsAre("BoltGroup Rows.nr1=4"));
    EXPECT_TRUE(page->live);
}

// Writes come first, then posted commands, then dialogs, each group in its own order, so the
// result does not show whether a command came before a write. Clash entries are left out.
std::vector<std::string> writesAndCommands()
{
    std::vector<std::string> out;
    for (const DrawingWrite& w : drawingWrites())
        if (w.what != "clash")
            out.push_back(w.what + " " + w.object + " " + w.name + "=" + w.value);
    for (const std::string& c : trx::host::postedCommands())
        out.push_back("posted " + c);
    for (const trxwin::DialogRecord& d : testkit::dialogsShown())
        out.push_back("dialog " + d.caption);
    return out;
}

// A click on a designed button of the end-plate tab, by its type, and what
// reaches the drawing, the command line and the screen.
struct ButtonCase {
    const char* name;
    int id;
    std::vector<std::string> effects;
};
// Effects are listed in the order in which writesAndCommands groups them. The two buttons that
// open a dialog expect no update, as that dialog is cancelled.
const ButtonCase kButtons[] = {
    {"CheckBoxApplies", 33029, {"update EndPlate edge=1", "posted <prompt>"}},
    {"FlexibleFixedToggles",
     33030,
     {"flexFix EndPlate thickness=fixed", "update EndPlate thickness=fixed", "posted <prompt>"}},
    {"ArrayButtonOpensTheArrayDialog", 33024, {"posted CANCELCMD", "dialog Array entries (Holes)"}},
    {"ValueButtonAsksForTheTotal", 33025, {"posted CANCELCMD", "dialog Value button"}},
};

class DlgMacroTabButtonTest : public DlgMacroTabTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(DlgMacroTabButtonTest, ADesignedButtonActsByItsType)
{
    DlgMacro* dlg = open();
    testkit::Script user;
    user.click(GetParam().id);  // dialogs it opens are cancelled as the steps run out
    user.play(dlg->GetSafeHwnd());
    EXPECT_EQ(writesAndCommands(), GetParam().effects);
    EXPECT_TRUE(pageOf(dlg, 0)->live);
}

INSTANTIATE_TEST_SUITE_P(Types, DlgMacroTabButtonTest, testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgMacroTabTest, GridButtonCellsRunTheArrayFirstThenThePattern)
{
    const char* lines =
        "macro G\n"
        "  module Bolts type=232\n"
        "    tab Bolts kind=1\n"
        "    cell t kind=1 label=Thickness value=12\n"
        "    array Holes label=Hole_rows entries=50\n"
        "    bolts diameter=20 composition=8.8\n"
        "    pattern Rows shape=282 nr1=2 nr2=3\n";
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(lines), "\n"), error)) << error.c_str();
    data = *Drawing::current().findMacro("G")->macroData();
    DlgMacro* dlg = open();
    const MacroTabData& tab = dlg->data.tabs[0];
    // The cell t takes row 1, the pattern row 2 and the array row 3. The presses below aim at rows
    // 3 and 2, and the references -3 and -2 pair up with them.
    ASSERT_EQ(tab.patterns[0].buttonRef, -2);
    ASSERT_EQ(tab.arrays[0].buttonRef, -3);
    testkit::Script user;
    testkit::spread::pressButton(user, IDC_MTAB_GRID, 2, 3);
    user.play(dlg->GetSafeHwnd());
    EXPECT_THAT(writesAndCommands(), ElementsAre("posted CANCELCMD", "dialog Array entries (Holes)"));
    // Drops the CANCELCMD of the first press, so that the single one found afterwards belongs to
    // the pattern button.
    trx::host::clearRecords();
    testkit::Script pattern;
    testkit::spread::pressButton(pattern, IDC_MTAB_GRID, 2, 2);
    pattern.play(dlg->GetSafeHwnd());
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre("CANCELCMD"));
    EXPECT_THAT(updates(), IsEmpty());
}

TEST_F(DlgMacroTabTest, ReleasingSpaceOnABoltCountApplies)
{
    DlgMacro* dlg = open(1);
    HWND count = pageOf(dlg, 1)->GetDlgItem(kFirstCount)->GetSafeHwnd();
    testkit::Script user;
    user.typeInto(kFirstCount, "3");
    // A bare key-up is posted, so no space gets into the field; the lParam is that of a released
    // key with a repeat count of 1. As it is posted, it may still be queued when play ends, hence
    // the pump below.
    user.run([count] { PostMessage(count, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001)); });
    user.play(dlg->GetSafeHwnd());
    trxwin::pumpMessages();
    EXPECT_THAT(updates(), ElementsAre("BoltGroup Rows.nr1=3"));
}

RECT rectIn(DlgMacroTab* page, int id)
{
    RECT r{};
    HWND control = page->GetDlgItem(id)->GetSafeHwnd();
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, page->GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(DlgMacroTabTest, TheBoltRowFollowsThePagesBottomAndRightEdges)
{
    DlgMacro* dlg = open(1);
    DlgMacroTab* page = pageOf(dlg, 1);
    // Measures from the edges that should stay fixed: the label from the left, the combo and the
    // button from the right, all three from the bottom. The combo's width is left out, so it is
    // free to change.
    auto distances = [page] {
        RECT client{};
        page->GetClientRect(&client);
        const RECT label = rectIn(page, IDC_MTAB_COMPOSITION_LABEL);
        const RECT combo = rectIn(page, IDC_MTAB_COMPOSITION);
        const RECT button = rectIn(page, IDC_MTAB_ADVANCED);
        return std::vector<long>{label.left,
                                 label.right - label.left,
                                 client.bottom - label.bottom,
                                 client.right - combo.right,
                                 client.bottom - combo.bottom,
                                 button.right - button.left,
                                 client.right - button.right,
                                 client.bottom - button.bottom};
    };
    const std::vector<long> before = distances();
    RECT outer{};
    GetWindowRect(dlg->GetSafeHwnd(), &outer);
    testkit::Script user;
    // The two directions grow by different amounts, 120 and 80, so a mix-up of width and height
    // would show in the distances.
    user.resize(outer.right - outer.left + 120, outer.bottom - outer.top + 80);
    user.play(dlg->GetSafeHwnd());
    EXPECT_EQ(distances(), before);
    RECT grid = rectIn(page, IDC_MTAB_GRID);
    EXPECT_LT(grid.bottom, rectIn(page, IDC_MTAB_COMPOSITION).top);
}

TEST_F(DlgMacroTabTest, DesignedLabelsAndGroupBoxesStandOnThePicture)
{
    DlgMacroTab* page = pageOf(open(), 0);
    HDC dc = GetDC(page->GetSafeHwnd());
    auto brushFor = [&](int id) {
        // Sends the message that a static control sends to its parent before it paints. The result
        // is the brush for its background, and a null brush leaves the picture showing through.
        return reinterpret_cast<HBRUSH>(SendMessage(page->GetSafeHwnd(), WM_CTLCOLORSTATIC,
                                                    reinterpret_cast<WPARAM>(dc),
                                                    reinterpret_cast<LPARAM>(page->GetDlgItem(id)->GetSafeHwnd())));
    };
    const HBRUSH none = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    EXPECT_EQ(brushFor(33000), none);  // label
    EXPECT_EQ(brushFor(33001), none);  // group box
    EXPECT_NE(brushFor(IDC_MTAB_COMPOSITION_LABEL), none);
    ReleaseDC(page->GetSafeHwnd(), dc);
}

}  // namespace
