// MacroTabTransferTest.cpp - a macro page's edits read back, applied to the drawing and shown again.
#include "MacroDlgFixture.h"
#include <aced.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <MacroUpdate.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "macrodlg/MacroTabTransfer.h"
#include "resources/DlgArrayEntries_ids.h"
#include "resources/DlgMacroTab_ids.h"
#include "resources/DlgTextInput_ids.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Flattens the recorded writes of one sort into "object name=value" lines, in recorded order, so a
// test can compare the whole list. A write without a name keeps its blank, as in "EndPlate
// =Blocks...".
[[maybe_unused]] std::vector<std::string> writesOf(const std::string& what)
{
    std::vector<std::string> out;
    for (const DrawingWrite& w : drawingWrites())
        if (w.what == what)
            out.push_back(w.object + " " + w.name + "=" + w.value);
    return out;
}

// The example macro: tab 0 "EndPlate" (kind 0, the Endplate design), tab 1
// "BoltGroup" (kind 1, the same design), tab 2 profiles, tab 3 "Welds"
// (kind 3, no design: every cell in the grid).
class MacroTabTransferTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        // The clash status is set before the dialog opens, so each test starts from the same state
        // whatever an earlier test left.
        clashSetStatus(false);
        ASSERT_NO_FATAL_FAILURE(readExample());
        ASSERT_NE(openMacro(), nullptr);
        slot = openSlot;
    }
    void TearDown() override { DestroyAllMacroDlgs(); }

    // Gives null when the page at that index is not a DlgMacroTab, so callers must pass the index
    // of a tab with such a page.
    DlgMacroTab* page(int i) { return dynamic_cast<DlgMacroTab*>(dlg->page(i)); }
    MacroTabData& tab(int i) { return dlg->data.tabs[i]; }
    // The designed control of a type on page i (the design has one of each).
    int idOf(int i, Trx_ControlType type)
    {
        Trx_DlgDesignerData& d = page(i)->design();
        for (int c = 0; c < d.getNrControls(); ++c)
            if (d.getControl(c)->type == type)
                return d.getControl(c)->id;
        // This failure does not stop the test. The caller goes on with id 0, but the test is
        // already marked as failed.
        ADD_FAILURE() << "no control of type " << type;
        return 0;
    }
    std::string controlText(int i, int id)
    {
        Trx_String value;
        page(i)->design().getCtrlValue(id, value);
        return value.str();
    }
    std::string gridText(int i, int col, int row)
    {
        Trx_String text;
        page(i)->grid().getCellText(col, row, text, 3);
        return text.str();
    }
    // Plays the steps on the dialog with the page of tab i shown.
    void play(int i, testkit::Script& user)
    {
        // TCM_SETCURSEL changes the tab without sending TCN_SELCHANGE to the parent. The notice is
        // therefore sent by hand, or the dialog would not learn that another page is to be shown.
        SendMessage(dlg->GetDlgItem(IDC_MACRO_TAB)->GetSafeHwnd(), TCM_SETCURSEL, i, 0);
        NMHDR notice{dlg->GetDlgItem(IDC_MACRO_TAB)->GetSafeHwnd(), IDC_MACRO_TAB, TCN_SELCHANGE};
        SendMessage(dlg->GetSafeHwnd(), WM_NOTIFY, IDC_MACRO_TAB, reinterpret_cast<LPARAM>(&notice));
        user.play(dlg->GetSafeHwnd());
    }
    static std::vector<std::string> posted() { return trx::host::postedCommands(); }

    // Index of the open dialog in gMacroDlgs. A test that reopens the dialog must update it
    // together with dlg.
    int slot = -1;
};

// ---- reading back what the person changed --------------------------------------------

// One edit a person makes on a page, and the one difference it must send.
struct StoreCase {
    const char* name;
    int tab;
    int control;  ///< the designed control's type; -1: a grid row
    int row;      ///< of the grid
    // Picks the step to play: "type", "choose" and "click" act on a designed control, "cell" and
    // "pick" on column 3 of the grid.
    const char* how;
    // The text to enter. For a cut and for "pick" it is turned into a number and used as the index
    // of the list entry.
    const char* text;
    // The single line that writesOf("update") must give, as "object name=value".
    const char* sent;
};
// What is sent is not always what was entered. Typing 7 into the grid number sends 7.00, picking
// entry 1 of the grid list sends S355, and renaming the array sends the write under its new name,
// Slots.
const StoreCase kStores[] = {
    {"CellEdit", 0, Trx_CtrlCellEdit, 0, "type", "14", "EndPlate thickness=14"},
    {"CellCombo", 0, Trx_CtrlCellCombo, 0, "choose", "260", "EndPlate height=260"},
    {"CellCheck", 0, Trx_CtrlCellCheck, 0, "click", "", "EndPlate edge=1"},
    {"Cut", 0, Trx_CtrlCutValue, 0, "choose", "2", "EndPlate Corner=2"},
    {"ArrayName", 0, Trx_CtrlArrayField1, 0, "type", "Slots", "EndPlate Slots=2"},
    {"ArrayValue", 0, Trx_CtrlArrayField4, 0, "type", "45", "EndPlate Holes=2"},
    {"FirstBoltCount", 1, Trx_CtrlBoltCount1, 0, "type", "3", "BoltGroup Rows.nr1=3"},
    {"SecondBoltCount", 1, Trx_CtrlBoltCount2, 0, "type", "4", "BoltGroup Rows.nr2=4"},
    {"HoleTolerance", 1, Trx_CtrlHoleTolerance, 0, "type", "3", "BoltGroup bolt.holeTolerance=3"},
    {"AddedLength", 1, Trx_CtrlAddedLength, 0, "type", "5", "BoltGroup bolt.addedLength=5"},
    {"GridNumberWithTwoDecimals", 3, -1, 1, "cell", "7", "Welds weld=7.00"},
    {"GridText", 3, -1, 2, "cell", "welded", "Welds note=welded"},
    {"GridList", 0, -1, 1, "pick", "1", "EndPlate material=S355"},
};

// GoogleTest finds this function by the argument's type and prints the case name in its messages.
// Without it the struct would appear as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class MacroTabStoreTest : public MacroTabTransferTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(MacroTabStoreTest, AnEditSendsExactlyItsDifference)
{
    const StoreCase& c = GetParam();
    testkit::Script user;
    // Grid rows have no designed control. Their id stays 0 and is not used, because the grid steps
    // address IDC_MTAB_GRID.
    const int id = c.control >= 0 ? idOf(c.tab, static_cast<Trx_ControlType>(c.control)) : 0;
    // Copied into a string so that the comparisons below compare characters and not pointers.
    const std::string how = c.how;
    if (how == "type")
        user.type(id, c.text);
    else if (how == "choose" && c.control == Trx_CtrlCutValue)
        user.choose(id, std::atoi(c.text));
    else if (how == "choose")
        user.choose(id, c.text);
    else if (how == "click")
        user.click(id);
    else if (how == "cell")
        testkit::spread::typeIntoCell(user, IDC_MTAB_GRID, 3, c.row, c.text);
    else
        testkit::spread::chooseInCombo(user, IDC_MTAB_GRID, 3, c.row, std::atoi(c.text));
    // Grid edits are finished with Return. The designed controls get no such key, so their edit
    // must be sent without it.
    if (how == "cell" || how == "pick")
        user.key(VK_RETURN);
    play(c.tab, user);
    // ElementsAre with one entry also fails on a second write, so an edit that changes a
    // neighbouring value as well is caught.
    EXPECT_THAT(writesOf("update"), ElementsAre(c.sent));
}

// The lambda uses the case name as the test name. GoogleTest requires these names to be unique and
// made of letters and digits, so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(EachItemKind, MacroTabStoreTest, testing::ValuesIn(kStores),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- writing the tab into the page -------------------------------------------------------

struct RefreshCase {
    const char* name;
    int tab;
    int control;  ///< the designed control's type; -1: a grid row
    int row;
    // Changes the tab's data directly, behind the page's back. The lambdas in the table must not
    // capture anything, or they would not convert to this plain function pointer.
    void (*set)(MacroTabData&);
    const char* shown;
};
// The index in each setter must match the control or row named beside it. On tab 0, cells[0] is
// the thickness and cells[1] the height; in the grid of tab 3, cells[0] is row 1. A number is
// shown as the data holds it: 8.5 stays 8.5 and is not filled up to two decimals.
const RefreshCase kRefreshes[] = {
    {"CellEdit", 0, Trx_CtrlCellEdit, 0, [](MacroTabData& t) { t.cells[0].value = "15"; }, "15"},
    {"CellCombo", 0, Trx_CtrlCellCombo, 0, [](MacroTabData& t) { t.cells[1].value = "200"; }, "200"},
    {"CellCheck", 0, Trx_CtrlCellCheck, 0, [](MacroTabData& t) { t.cells[3].value = "1"; }, "1"},
    {"Cut", 0, Trx_CtrlCutValue, 0, [](MacroTabData& t) { t.cuts[0].value = 2; }, "2"},
    {"ArrayName", 0, Trx_CtrlArrayField1, 0, [](MacroTabData& t) { t.arrays[0].name = "Slots"; }, "Slots"},
    {"ArrayValue", 0, Trx_CtrlArrayField4, 0, [](MacroTabData& t) { t.arrays[0].values[0] = "41"; }, "41"},
    {"FirstBoltCount", 1, Trx_CtrlBoltCount1, 0, [](MacroTabData& t) { t.patterns[0].firstCount = "5"; }, "5"},
    {"HoleTolerance", 1, Trx_CtrlHoleTolerance, 0, [](MacroTabData& t) { t.boltData.holeTolerance = "4"; }, "4"},
    {"GridNumber", 3, -1, 1, [](MacroTabData& t) { t.cells[0].value = "8.5"; }, "8.5"},
    {"GridList", 0, -1, 1, [](MacroTabData& t) { t.cells[4].value = "S355"; }, "S355"},
};

void PrintTo(const RefreshCase& c, std::ostream* out)
{
    *out << c.name;
}

class MacroTabRefreshTest : public MacroTabTransferTest, public testing::WithParamInterface<RefreshCase> {};

// Changes one value in the data, refreshes, and looks at the control. No user step is played, so
// the new text can come only from the refresh.
TEST_P(MacroTabRefreshTest, EveryPageShowsTheTabAnew)
{
    const RefreshCase& c = GetParam();
    c.set(tab(c.tab));
    dlg->refreshAllPages(false);
    if (c.control >= 0) {
        EXPECT_EQ(controlText(c.tab, idOf(c.tab, static_cast<Trx_ControlType>(c.control))), c.shown);
    } else {
        // Reads the cell with SSGetData straight from the spread window and not through the page's
        // grid object, so the check sees what the control itself holds.
        char text[64] = {};
        SSGetData(page(c.tab)->grid().GetSafeHwnd(), 3, c.row, text, sizeof(text));
        EXPECT_STREQ(text, c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(EachItemKind, MacroTabRefreshTest, testing::ValuesIn(kRefreshes),
                         [](const auto& i) { return std::string(i.param.name); });

// The state of the control must follow the data, not only its text: the thickness edit was built
// for a writable cell and has to be disabled by a later refresh.
TEST_F(MacroTabTransferTest, ARefreshDisablesACellThatBecameReadOnly)
{
    tab(0).cells[0].readOnly = true;
    dlg->refreshAllPages(false);
    EXPECT_FALSE(IsWindowEnabled(page(0)->GetDlgItem(idOf(0, Trx_CtrlCellEdit))->GetSafeHwnd()));
}

// ---- what an apply keeps as it was -----------------------------------------------------------

TEST_F(MacroTabTransferTest, AnUntouchedPageReadsBackWithoutDifference)
{
    // Shown values a read-back could alter: an unlisted cut, a value
    // button's base cell, a list cell in the grid, numbers with three
    // decimals, an empty number and the varies text in grid rows.
    tab(1).cells[0].value = dialString(695);
    // An empty number must come back empty and not as a zero.
    tab(1).cells[1].value = "";
    tab(3).cells[0].value = "12.345";
    dlg->refreshAllPages(false);
    // Tab 2 is left out because it holds profiles and not cells read back in this way.
    for (int p : {0, 1, 3}) {
        // A real copy is needed, because storePage writes into the tab itself and the old state
        // would otherwise be gone before the comparison.
        const MacroTabData before = tab(p);
        page(p)->storePage();
        Trx_StringArray names;
        AcArray<int> ids1, ids2;
        tab(p).differences(before, names, ids1, ids2);
        // The first differing name is put into the message only if there is one, so an empty array
        // is not indexed.
        EXPECT_EQ(names.logicalLength, 0) << "page " << p << ": " << (names.logicalLength ? names[0].c_str() : "");
    }
    // The values are also compared one by one, so the test does not rest on differences alone. For
    // example, 12.345 must keep its third decimal although a number typed into that grid is sent
    // with two.
    EXPECT_EQ(tab(1).cells[0].value, Trx_String(dialString(695)));
    EXPECT_EQ(tab(1).cells[1].value, Trx_String(""));
    EXPECT_EQ(tab(3).cells[0].value, Trx_String("12.345"));
    EXPECT_EQ(tab(0).cuts[0].value, 5);
}

// The example with the bolt fields shown on tab 0, which has no bolt row,
// and on tab 3 a cell without value cell and a check-box cell that varies.
void reopenWithBoltFieldsAndOddCells(MacroTabTransferTest& t, int& slot, DlgMacro*& dlg)
{
    // The data is copied before the dialogs are destroyed, because dlg->data goes away with its
    // dialog. The slot and the dialog pointer are passed by reference so the caller's members name
    // the reopened dialog afterwards.
    MacroData data = dlg->data;
    DestroyAllMacroDlgs();
    MacroCell note;
    note.name = "picture";
    note.label = "EndPlate.Picture";
    note.kind = MacroCell::kNone;
    note.value = "kept";
    // Tab 3 already has two cells, so this one becomes cells[2] and the check box below becomes
    // cells[3]. In the grid that is row 4, as rows count from 1.
    data.tabs[3].cells.append(note);
    MacroCell flag;
    flag.name = "sealed";
    flag.label = "Welds.Sealed";
    flag.kind = MacroCell::kCheck;
    flag.value = dialString(695);  // the grid can only show it unchecked
    data.tabs[3].cells.append(flag);
    // The bolt row is borrowed from tab 1, so tab 0 has a pattern to go with its bolt data.
    MacroPatternProps rows = data.tabs[1].patterns[0];
    data.tabs[0].patterns.append(rows);
    data.tabs[0].hasBoltData = true;
    data.tabs[0].boltData.composition = "8.8";
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    // The old pointer died with the first dialog. It is fetched anew from the slot that the start
    // call filled in.
    dlg = gMacroDlgs[slot];
    (void)t;
}

TEST_F(MacroTabTransferTest, CellsWithoutValueVariedCheckBoxesAndBlankCompositionListsAreLeftAlone)
{
    reopenWithBoltFieldsAndOddCells(*this, slot, dlg);
    // Empties the list, so the control has no composition to offer. Reading the page back must
    // then leave "8.8" in the data and not blank it.
    SendMessage(page(0)->GetDlgItem(idOf(0, Trx_CtrlBoltComposition))->GetSafeHwnd(), CB_RESETCONTENT, 0, 0);
    clearDrawingRecords();
    for (int p : {0, 3})
        page(p)->storePage();
    EXPECT_EQ(tab(3).cells[2].value, Trx_String("kept"));
    EXPECT_EQ(tab(3).cells[3].value, Trx_String(dialString(695)));
    testkit::Script user;
    // The varying check box is shown unchecked, so one toggle checks it and the value becomes "1".
    // Until then the read-back must not take the unchecked look for a "0".
    testkit::spread::toggleCheck(user, IDC_MTAB_GRID, 3, 4);
    play(3, user);
    EXPECT_EQ(tab(3).cells[3].value, Trx_String("1"));
    EXPECT_EQ(tab(0).boltData.composition, Trx_String("8.8"));
}

// A listed composition is selected on refresh. One the list lacks cannot be selected, so the store
// that follows must keep the tab's text and not take some list entry in its place.
TEST_F(MacroTabTransferTest, ADesignedCompositionListFollowsTheTab)
{
    reopenWithBoltFieldsAndOddCells(*this, slot, dlg);
    const int id = idOf(0, Trx_CtrlBoltComposition);
    tab(0).boltData.composition = "10.9";
    dlg->refreshAllPages(false);
    EXPECT_EQ(controlText(0, id), "10.9");
    tab(0).boltData.composition = dialString(695);  // not among the compositions
    dlg->refreshAllPages(false);
    page(0)->storePage();
    EXPECT_EQ(tab(0).boltData.composition, Trx_String(dialString(695)));
}

// ---- the apply step ------------------------------------------------------------------------

TEST_F(MacroTabTransferTest, ADifferenceReachesTheDrawingIsCheckedAndEveryPageIsRefreshed)
{
    // Only the data of tab 3 is changed, and its grid still shows the old value. Seeing "9" there
    // after an edit on tab 0 proves that the apply refreshes the other pages too.
    tab(3).cells[0].value = "9";  // as the sibling's data now has it
    testkit::Script user;
    user.type(idOf(0, Trx_CtrlCellEdit), "14");
    play(0, user);
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=14"));
    // Looks into the drawing's own macro and not into the dialog's copy, so the value must really
    // have arrived there.
    EXPECT_EQ(Drawing::current().findMacro("EndPlate1")->macroData()->tabs[0].cells[0].value, Trx_String("14"));
    // The expected line ends in the dialog's slot, which ties the clash check to the dialog that
    // made the change.
    EXPECT_THAT(writesOf("clash"), ElementsAre("1 check=" + std::to_string(slot)));
    EXPECT_EQ(gridText(3, 3, 1), "9");
    EXPECT_THAT(posted(), ElementsAre(trx::host::kPromptEntry));
}

TEST_F(MacroTabTransferTest, NoDifferenceSendsNothingAndPostsNothing)
{
    tab(3).cells[0].value = "9";
    testkit::Script user;
    // Both texts are the values the controls already have, so the edits are read back but make no
    // difference. The grid of tab 3 then still shows 5 although its data says 9.
    user.type(idOf(0, Trx_CtrlCellEdit), "12").type(idOf(1, Trx_CtrlBoltCount1), "2");
    play(0, user);
    EXPECT_THAT(writesOf("update"), IsEmpty());
    EXPECT_THAT(writesOf("clash"), IsEmpty());
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(gridText(3, 3, 1), "5");  // not refreshed
}

// Three outcomes are kept apart here. The edit is a difference, so the pages are refreshed and the
// prompt is posted, but no object in the drawing changed and so no clash check runs.
TEST_F(MacroTabTransferTest, AnUnchangedDrawingSkipsTheClashCheckButRefreshesAndPrompts)
{
    dlg->data.objectIds.setLogicalLength(0);  // no macro takes the value
    tab(3).cells[0].value = "9";
    testkit::Script user;
    user.type(idOf(0, Trx_CtrlCellEdit), "14");
    play(0, user);
    EXPECT_THAT(writesOf("update"), IsEmpty());
    EXPECT_THAT(writesOf("clash"), IsEmpty());
    EXPECT_EQ(gridText(3, 3, 1), "9");
    EXPECT_THAT(posted(), ElementsAre(trx::host::kPromptEntry));
}

// The page is built but never created inside a dialog, so it has no owner. The edited copy does
// differ (thickness 14), which leaves the missing owner as the reason for both calls answering
// false.
TEST_F(MacroTabTransferTest, APageWithoutOwnerSendsNothing)
{
    DlgMacroPage orphan(0, MacroTabData::kMacroTab, IDD_MACRO_TAB);
    MacroTabData edited = tab(0);
    edited.cells[0].value = "14";
    EXPECT_FALSE(applyTabEdit(&orphan, edited.moduleName, tab(0), edited));
    EXPECT_FALSE(applyPage(&orphan));
    EXPECT_THAT(writesOf("update"), IsEmpty());
    EXPECT_THAT(posted(), IsEmpty());
}

// A page whose read-back itself raises a trigger, as focus changes and
// refills inside an apply do.
class ProbePage : public DlgMacroPage {
public:
    ProbePage() : DlgMacroPage(0, MacroTabData::kMacroTab, IDD_MACRO_TAB) {}
    void storePage() override
    {
        if (++stores > 3)
            return;  // an unguarded apply would never end
        // Notes whether triggers were still let through while the apply was reading the page back.
        liveWhileStoring = live;
        // Each store writes another thickness: 14 the first time, 15 the second. A nested apply
        // would thus show up as a different or additional write.
        getOwnerTab(this, 0)->cells[0].value = Trx_String(std::to_string(13 + stores).c_str());
        // SendMessage returns only after the message is handled, so the trigger arrives in the
        // middle of the running apply.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MTAB_COMPOSITION, EN_KILLFOCUS), 0);
    }
    int stores = 0;
    // Starts as true, so a false found later proves that storePage ran and saw the flag cleared.
    bool liveWhileStoring = true;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The trigger starts an apply only while the page is live. This check relies on applyPage
        // clearing the flag before it stores the page and setting it again afterwards.
        if (HIWORD(wParam) == EN_KILLFOCUS && live) {
            applyPage(this);
            return TRUE;
        }
        return DlgMacroPage::OnCommand(wParam, lParam);
    }
};

TEST_F(MacroTabTransferTest, ATriggerInsideAnApplyStartsNoSecondOne)
{
    ProbePage probe;
    ASSERT_TRUE(probe.createPage(dlg->GetDlgItem(IDC_MACRO_TAB)));
    probe.live = true;
    EXPECT_TRUE(applyPage(&probe));
    EXPECT_EQ(probe.stores, 1);
    EXPECT_FALSE(probe.liveWhileStoring);
    // The flag must be set again at the end, or the page would ignore every later edit.
    EXPECT_TRUE(probe.live);
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=14"));
    // The probe lives on the stack, so its window is destroyed while the object is still complete.
    probe.DestroyWindow();
}

// ---- value buttons ---------------------------------------------------------------------------

class ValueButtonTest : public MacroTabTransferTest {
protected:
    // Sets the button's four texts and the values shown.
    int prepare(Trx_ControlType type, const char* base, const char* a, const char* b, const char* factor,
                const char* baseValue = "100")
    {
        // The order of the four texts is fixed: base, A, B, factor. They are written into the
        // design before the refresh, and the records are cleared last, so only what the test
        // itself causes is counted.
        Trx_DlgDesignerData& d = page(0)->design();
        const int id = idOf(0, type);
        Trx_DesignerControl* c = d.getControlFromRes(id);
        const char* texts[4] = {base, a, b, factor};
        for (int t = 0; t < 4; ++t)
            c->valueBtnTexts[t] = texts[t];
        tab(0).cells[2].value = baseValue;                                 // width, read-only
        tab(0).cells[0].value = "10";                                      // thickness
        // The height depends on the form: 10 for the first, so that both shares start equal, and 5
        // for the second, so that a subtracted height can be told from the thickness of 10.
        tab(0).cells[1].value = type == Trx_CtrlValueButton ? "10" : "5";  // height
        dlg->refreshAllPages(false);
        clearDrawingRecords();
        trx::host::clearRecords();
        return id;
    }
    static int prompts()
    {
        int n = 0;
        // Adds 1 for each dialog shown under this name and 0 for others, so an array dialog, for
        // instance, does not count as a prompt.
        for (const trxwin::DialogRecord& r : testkit::dialogsShown())
            n += r.name == "#8069";
        return n;
    }
};

TEST_F(ValueButtonTest, FirstFormSharesTheTotalOverBothCellsByTheFactor)
{
    const int id = prepare(Trx_CtrlValueButton, "width", "thickness", "height", "0.5");
    std::string shown;
    testkit::Script user;
    user.click(id)
        .inDialog([&](HWND d) { shown = testkit::windowText(GetDlgItem(d, IDC_TEXTINPUT_EDIT)); })
        .type(IDC_TEXTINPUT_EDIT, "140")
        .click(IDOK);
    play(0, user);
    EXPECT_EQ(shown, "120.00000");
    // The total 140 is 40 more than the width of 100, and 40 times 0.5 gives the 20 expected in
    // both cells. The width is read-only and must not be written.
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=20.00000", "EndPlate height=20.00000"));
    EXPECT_EQ(posted().front(), "CANCELCMD");
}

// The minus in "-height" makes the height count against the total. The prompt opens with 100 + 10
// - 5 = 105. For 110 the thickness becomes 110 - 100 + 5 = 15, and the height stays as it was.
TEST_F(ValueButtonTest, SecondFormGivesCellATheRestOfTheTotal)
{
    const int id = prepare(Trx_CtrlValueButton2, "width", "thickness", "-height", "");
    std::string shown;
    testkit::Script user;
    user.click(id)
        .inDialog([&](HWND d) { shown = testkit::windowText(GetDlgItem(d, IDC_TEXTINPUT_EDIT)); })
        .type(IDC_TEXTINPUT_EDIT, "110")
        .click(IDOK);
    play(0, user);
    EXPECT_EQ(shown, "105.00000");
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=15.00000"));
}

// Here the height is cell A and the thickness of 10 is B, so 350 - 100 - 10 gives 240. The height
// combo had 230 selected, and the read-back must take the new text and not the earlier selection.
TEST_F(ValueButtonTest, AShareWrittenIntoAListedChoiceIsReadBack)
{
    const int id = prepare(Trx_CtrlValueButton2, "width", "height", "thickness", "");
    tab(0).cells[1].value = "230";  // an item of the height list, selected
    dlg->refreshAllPages(false);
    testkit::Script user;
    user.click(id).type(IDC_TEXTINPUT_EDIT, "350").click(IDOK);
    play(0, user);
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate height=240.00000"));
}

TEST_F(ValueButtonTest, ThePromptLeavesACallersResourceSwitchInPlace)
{
    const int id = prepare(Trx_CtrlValueButton, "width", "thickness", "", "2");
    // The caller runs with another module's resources and switches to ours.
    AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x7777)));
    ASSERT_TRUE(gTempResourceOverride.SetDefaultResource());
    testkit::Script user;
    user.click(id).click(IDCANCEL);
    play(0, user);
    // Checked before the caller ends its own switch. If the prompt had undone that switch on its
    // way out, the handle would no longer be the module's here.
    EXPECT_EQ(AfxGetResourceHandle(), moduleResources());
    gTempResourceOverride.RestoreOriginalResource();
    // Puts the module's handle back after the made-up one, so later tests load their resources
    // from the real module.
    AfxSetResourceHandle(moduleResources());
}

TEST_F(ValueButtonTest, CancelWritesNothing)
{
    const int id = prepare(Trx_CtrlValueButton, "width", "thickness", "", "2");
    testkit::Script user;
    user.click(id).click(IDCANCEL);
    play(0, user);
    // Proves that the prompt did open, so the missing write is due to the cancel and not to a
    // button that did nothing.
    EXPECT_EQ(prompts(), 1);
    EXPECT_THAT(writesOf("update"), IsEmpty());
}

struct NoPromptCase {
    const char* name;
    int type;
    // In the order prepare takes them: base, A, B, factor.
    const char* texts[4];
    const char* baseValue;
};
// Each row spoils one thing. No cell is called "depth", the width is read-only and so cannot be A,
// and a base that varies gives no number to add to. An empty B is allowed in the first form, so
// the "ZeroFactor" and "TextFactor" rows fail on the factor alone; the second form does need B.
const NoPromptCase kNoPrompts[] = {
    {"MissingBase", Trx_CtrlValueButton, {"depth", "thickness", "height", "0.5"}, "100"},
    {"MissingA", Trx_CtrlValueButton, {"width", "depth", "height", "0.5"}, "100"},
    {"ReadOnlyA", Trx_CtrlValueButton, {"width", "width", "height", "0.5"}, "100"},
    {"VariesBase", Trx_CtrlValueButton, {"width", "thickness", "height", "0.5"}, "(varies)"},
    {"ZeroFactor", Trx_CtrlValueButton, {"width", "thickness", "", "0"}, "100"},
    {"EmptyFactorWithB", Trx_CtrlValueButton, {"width", "thickness", "height", ""}, "100"},
    {"TextFactor", Trx_CtrlValueButton, {"width", "thickness", "", "half"}, "100"},
    {"SecondFormWithoutB", Trx_CtrlValueButton2, {"width", "thickness", "", ""}, "100"},
};

void PrintTo(const NoPromptCase& c, std::ostream* out)
{
    *out << c.name;
}

class ValueButtonNoPromptTest : public ValueButtonTest, public testing::WithParamInterface<NoPromptCase> {};

TEST_P(ValueButtonNoPromptTest, NothingIsAskedOrChanged)
{
    const NoPromptCase& c = GetParam();
    const int id =
        prepare(static_cast<Trx_ControlType>(c.type), c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.baseValue);
    testkit::Script user;
    user.click(id);
    play(0, user);
    EXPECT_EQ(prompts(), 0);
    EXPECT_THAT(writesOf("update"), IsEmpty());
    // The click still posts CANCELCMD. The prompt entry that follows an applied change must be
    // absent, and ElementsAre checks that as well.
    EXPECT_THAT(posted(), ElementsAre("CANCELCMD"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueButtonNoPromptTest, testing::ValuesIn(kNoPrompts),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- flexible/fixed, block swap, array button ---------------------------------------------

TEST_F(MacroTabTransferTest, TheFlexibleFixedButtonTogglesItsVariable)
{
    const int id = idOf(0, Trx_CtrlFlexFix);
    HWND button = page(0)->GetDlgItem(id)->GetSafeHwnd();
    EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), BST_CHECKED);  // flexible
    testkit::Script user;
    user.click(id);
    play(0, user);
    // The button sends the word "fixed" under the name of its variable, not a number. Checked
    // means flexible, so one click leads to fixed and an unchecked button.
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=fixed"));
    EXPECT_TRUE(tab(0).flexFixItems[0].fixed);
    EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_THAT(posted(), ElementsAre(trx::host::kPromptEntry));
}

TEST_F(MacroTabTransferTest, AFlexibleFixedButtonInAThirdStateDoesNothing)
{
    const int id = idOf(0, Trx_CtrlFlexFix);
    HWND button = page(0)->GetDlgItem(id)->GetSafeHwnd();
    // A button with two states would not hold BST_INDETERMINATE, so its style is changed first.
    // The assert below makes sure that the state was really taken before the call is tried.
    SendMessage(button, BM_SETSTYLE, BS_AUTO3STATE | BS_PUSHLIKE, FALSE);
    SendMessage(button, BM_SETCHECK, BST_INDETERMINATE, 0);
    ASSERT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_FALSE(toggleFlexFixButton(page(0), tab(0), page(0)->design(), id));
    EXPECT_FALSE(tab(0).flexFixItems[0].fixed);
    // Looks at all recorded writes and not only at the updates, so nothing of any sort may have
    // been sent.
    EXPECT_THAT(drawingWrites(), IsEmpty());
}

TEST_F(MacroTabTransferTest, ChoosingABlockSwapsItButTheVariesTextSwapsNothing)
{
    const int id = idOf(0, Trx_CtrlBlockSwap);
    testkit::Script user;
    // Both choices are played in one script, and exactly one swap may result. The second choice is
    // the varies text, which names no block file.
    user.choose(id, "Stiffener2").choose(id, std::string(dialString(695)));
    play(0, user);
    EXPECT_THAT(writesOf("swapBlock"), ElementsAre("EndPlate =Blocks\\Stiffeners\\Stiffener2.dwg"));
    // Called directly with a path that is not among the blocks, because the list itself offers no
    // such choice. The answer must be false.
    EXPECT_FALSE(swapBlockRefs(dlg->data, "EndPlate", "Blocks\\Stiffeners\\Missing.dwg"));
}

TEST_F(MacroTabTransferTest, TheArrayButtonAppliesWhatTheArrayDialogReturns)
{
    const int id = idOf(0, Trx_CtrlArrayButton);
    testkit::Script cancel;
    cancel.click(id).click(IDCANCEL);
    play(0, cancel);
    EXPECT_THAT(writesOf("update"), IsEmpty());
    EXPECT_THAT(posted(), ElementsAre("CANCELCMD"));
    // The index counts from 0 and tab 0 has a single array, so 1 is already out of range and must
    // be refused without opening the dialog.
    EXPECT_FALSE(runArrayButton(page(0), tab(0), 1));  // no such array
    testkit::Script user;
    user.click(id).type(IDC_ARRAY_TEXT1, "Bore").click(IDOK);
    play(0, user);
    // The cancelled run before left no update behind, so this one write comes from the confirmed
    // dialog alone.
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate Holes=2"));
}

// ---- designed profile controls ----------------------------------------------------------------

TEST_F(MacroTabTransferTest, ProfileControlsWriteTheirChangesIntoTheGroup)
{
    Trx_DlgDesignerData& d = page(0)->design();
    auto* offset = static_cast<CComboBox*>(page(0)->GetDlgItem(idOf(0, Trx_CtrlOffsetType)));
    auto* rotation = static_cast<CComboBox*>(page(0)->GetDlgItem(idOf(0, Trx_CtrlRotation)));
    // Reading the controls as first shown must report no change. Otherwise the true answer after
    // the two selections would prove nothing.
    EXPECT_FALSE(readProfileControls(tab(0), d));  // as shown: nothing changed
    // SetCurSel sends no selection notice to the page, so nothing is applied on its own and the
    // direct call below does the reading.
    offset->SetCurSel(1);
    // The search starts at the top of the list (-1) and needs the whole text. \xB0 is the degree
    // sign in the Windows Latin code page.
    rotation->SetCurSel(rotation->FindStringExact(-1, "90\xB0"));
    EXPECT_TRUE(readProfileControls(tab(0), d));
    MacroProfData props;
    ASSERT_TRUE(tab(0).getMergedPropsOfGroup("EndPlate", props));
    EXPECT_EQ(props.offsetType, 1);
    EXPECT_FALSE(props.offsetVaries);
    EXPECT_EQ(props.rotation, Trx_String("90\xB0"));
    // The profile name was not touched in the controls, so writing the offset and the rotation
    // must leave it as it was.
    EXPECT_EQ(props.profName, Trx_String("PL12"));
    rotation->SetCurSel(rotation->FindStringExact(-1, dialString(695)));
    EXPECT_FALSE(readProfileControls(tab(0), d));  // the varies text is never taken
    EXPECT_TRUE(tab(0).getMergedPropsOfGroup("EndPlate", props));
    // The varies text must not only count as no change; the rotation stored before it has to
    // survive too.
    EXPECT_EQ(props.rotation, Trx_String("90\xB0"));
}

TEST_F(MacroTabTransferTest, ProfileControlsShowTheirGroup)
{
    MacroProfData props;
    ASSERT_TRUE(tab(0).getMergedPropsOfGroup("EndPlate", props));
    props.offsetType = 2;
    props.rotation = "180\xB0";
    // The changed properties go back into the group first, because writeProfileControls reads them
    // from the tab.
    tab(0).setMergedPropsOfGroup("EndPlate", props);
    writeProfileControls(tab(0), page(0)->design());
    auto* offset = static_cast<CComboBox*>(page(0)->GetDlgItem(idOf(0, Trx_CtrlOffsetType)));
    auto* rotation = static_cast<CComboBox*>(page(0)->GetDlgItem(idOf(0, Trx_CtrlRotation)));
    auto* name = static_cast<CComboBox*>(page(0)->GetDlgItem(idOf(0, Trx_CtrlProfGroupName)));
    EXPECT_EQ(offset->GetCurSel(), 2);
    EXPECT_EQ(controlText(0, idOf(0, Trx_CtrlRotation)), "180\xB0");
    EXPECT_EQ(rotation->GetCurSel(), 2);
    // A profile its table does not list shows as the last entry, the varies text.
    ASSERT_GT(name->GetCount(), 0);
    EXPECT_EQ(name->GetCurSel(), name->GetCount() - 1);
    // Showing an unlisted profile as the varies text must not turn into an edit. Reading straight
    // back reports no change, so the group keeps its real profile name.
    EXPECT_FALSE(readProfileControls(tab(0), page(0)->design()));
}

}  // namespace
