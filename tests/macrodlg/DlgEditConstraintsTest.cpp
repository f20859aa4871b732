// DlgEditConstraintsTest.cpp - the constraints editor, modal and modeless, its
// module commands and its toolbox, driven by a scripted user.
#include <aced.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_loader.h>
#include <trx_win_user.h>

#include <Trx_Texts.h>

#include <algorithm>
#include <string>

#include "ConstrEditorFixture.h"
#include "frame/ModuleFrame.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgConstrListTab_ids.h"
#include "resources/DlgConstrVarsTab_ids.h"
#include "resources/DlgEditConstraints_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns the entries in the order shown, so tests can compare names and order together.
// CB_GETLBTEXT takes no buffer length, so the names used must fit into 127 characters and the
// terminating zero.
std::vector<std::string> comboItems(HWND combo)
{
    std::vector<std::string> out;
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}

// Index of the current module from 0, or -1 (CB_ERR) when no module is selected.
int comboSelection(HWND dialog)
{
    return static_cast<int>(SendMessage(GetDlgItem(dialog, IDC_CONSTR_MODULE), CB_GETCURSEL, 0, 0));
}

// Index of the current page from 0, in the order list, geometry, variables, toolbox.
int tabSelection(HWND dialog)
{
    return static_cast<int>(SendMessage(GetDlgItem(dialog, IDC_CONSTR_TAB), TCM_GETCURSEL, 0, 0));
}

class EditConstraintsTest : public ConstrEditorFixture {};

// Edits go straight to the drawing; the structure passed in only supplies the starting state. Both
// are checked after OK.
TEST_F(EditConstraintsTest, ModalEditorShowsTheMacroAndOkReturnsTrueWithoutCopyingBack)
{
    EditConstrData data = plateData();
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), "Constraints");
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_CONSTR_MODULE)), ElementsAre("Plate", "Stiffener"));
        EXPECT_EQ(comboSelection(d), 0);
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_CONSTR_TAB), TCM_GETITEMCOUNT, 0, 0), 4);
        EXPECT_EQ(tabSelection(d), 0);
        // The focus starts in the name field of the first page and not on a control of the frame,
        // so a person can type at once.
        EXPECT_EQ(GetFocus(), testkit::findControl(d, IDC_CLIST_NAME));
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 2), "Angle");
        // The pages fill the tab control below its item row.
        HWND tab = GetDlgItem(d, IDC_CONSTR_TAB);
        // With the item row ending at 20 and a client height of 300, the page starts at 22 and is
        // 300 - 20 - 4 = 276 high. It ends at 298, two pixels above the bottom; on the right three
        // pixels stay free.
        RECT item{}, client{}, page{};
        SendMessage(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        GetClientRect(tab, &client);
        // The page has no id to ask for, so it is found as the parent of the grid on it.
        HWND list = GetParent(testkit::findControl(d, IDC_CLIST_GRID));
        GetWindowRect(list, &page);
        // A null source window means screen coordinates. Passing the RECT as two points converts
        // both corners, so it can be compared with the rectangles taken from the tab control.
        MapWindowPoints(nullptr, tab, reinterpret_cast<POINT*>(&page), 2);
        EXPECT_EQ(page.left, item.left);
        EXPECT_EQ(page.top, item.bottom + 2);
        EXPECT_EQ(page.right - page.left, client.right - item.left - 3);
        EXPECT_EQ(page.bottom - page.top, client.bottom - item.bottom - 4);
    });
    // The name field is not left by a step of its own before OK, so closing must hand the pending
    // name over.
    user.type(IDC_CLIST_NAME, "gap2").click(IDOK);
    EXPECT_TRUE(StartDlgEditConstrModal(data));
    // The edit reached the drawing at the end, the caller's data stayed as it was.
    EXPECT_THAT(callsOf("UpdateConstraint"),
                ElementsAre("UpdateConstraint 0 text=gap name=gap2 checks=0,0 choice=-1 toggles="));
    EXPECT_EQ(data.currentConstrId, 0);
    EXPECT_EQ(data.constrVarNames[0], Trx_String("d1"));
}

// The same key gives two results depending on the focus: FALSE from a control of the frame, TRUE
// from a page.
TEST_F(EditConstraintsTest, EscapeOnTheFrameCancelsAndEscapeInAPageEndsWithOk)
{
    EditConstrData data = plateData();
    {
        testkit::Script user;
        user.focus(IDC_CONSTR_MODULE).key(VK_ESCAPE);
        EXPECT_FALSE(StartDlgEditConstrModal(data));
    }
    {
        testkit::Script user;
        // The wait keeps the Escape clear of the second in which the list page would take it as
        // its own cancel.
        user.wait(1000).focus(IDC_CLIST_NAME).key(VK_ESCAPE);
        EXPECT_TRUE(StartDlgEditConstrModal(data));
    }
}

// There is one modeless editor at most, held in gEditConstrDlg. A second start returns TRUE but
// keeps the open editor with its data, and ending it twice posts the prompt only once.
TEST_F(EditConstraintsTest, ASecondModelessStartReusesTheOpenEditor)
{
    EditConstrData data = plateData();
    EXPECT_TRUE(StartDlgEditConstraints(data));
    DlgEditConstraints* editor = gEditConstrDlg;
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsWindowVisible(editor->GetSafeHwnd()));
    EXPECT_EQ(GetParent(editor->GetSafeHwnd()), adsw_acadMainWnd());
    // After a modeless start the focus is back on the host's main window and not in the editor.
    EXPECT_EQ(GetFocus(), adsw_acadMainWnd());

    // Asks for another module of the same macro, so the check on Plate below shows that the new
    // data was not taken over.
    EditConstrData other = ConstrDrawing::current().dataFor(kMacroId, "Stiffener");
    EXPECT_TRUE(StartDlgEditConstraints(other));
    EXPECT_EQ(gEditConstrDlg, editor);
    EXPECT_EQ(editor->data.currentModule, Trx_String("Plate"));

    // Drops what the two starts recorded, so the checks below see only what ending the editor
    // does.
    trx::host::clearRecords();
    EndDlgEditConstraints();
    EXPECT_EQ(gEditConstrDlg, nullptr);
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
    // No editor is open now. This call must do nothing, so the list still holds the single entry
    // from the first one.
    EndDlgEditConstraints();
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
    EXPECT_THAT(trx::host::commandLineLines(), IsEmpty());
}

TEST_F(EditConstraintsTest, AFailedCreationLeavesNoEditorBehind)
{
    EditConstrData data = plateData();
    // Kept so that it can be put back below; the resource setting is shared and outlives this
    // start.
    HINSTANCE module = gTempResourceOverride.GetDefaultResource();
    // Resources without the editor's template: its window cannot be made.
    gTempResourceOverride.SaveDefaultResource(trxwin::executableInstance());
    // The return value is TRUE even though no window came up, so callers have to look at
    // gEditConstrDlg to know. The check is an EXPECT, so the resources are restored even when it
    // fails.
    EXPECT_TRUE(StartDlgEditConstraints(data));
    EXPECT_EQ(gEditConstrDlg, nullptr);
    gTempResourceOverride.SaveDefaultResource(module);
    // A pointer left over from the failed try would be taken for an open editor. Getting a real
    // one now shows that the state is usable again.
    EXPECT_TRUE(StartDlgEditConstraints(data));
    EXPECT_NE(gEditConstrDlg, nullptr);
}

// Neither a window nor a timer may outlive the module, because their callbacks would then run code
// that is gone.
TEST_F(EditConstraintsTest, UnloadEndsTheModelessEditorAndItsClickTimer)
{
    EditConstrData data = plateData();
    StartDlgEditConstraints(data);
    ASSERT_NE(gEditConstrDlg, nullptr);
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 2);
    // A modeless editor has no modal loop to feed the script, so it is played against the window
    // directly.
    user.play(gEditConstrDlg->GetSafeHwnd());
    // Shows that the click really started a timer. Without this the zero after unloading would
    // prove nothing.
    EXPECT_GT(trxwin::activeTimerCount(), 0);
    trx::host::clearRecords();
    unloadApp();
    EXPECT_EQ(gEditConstrDlg, nullptr);
    EXPECT_EQ(trxwin::activeTimerCount(), 0);
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
}

// A way to close the editor. The act member is a plain function pointer, which works because the
// lambdas in the table capture nothing; it adds its steps to the script it is given.
struct CloseCase {
    const char* name;
    void (*act)(testkit::Script&);
};

// Two cases come from the frame's buttons and title bar, two from Escape, once on the frame and
// once in a page. The last one waits first, since a fresh click would make the page keep the
// Escape.
const CloseCase kCloses[] = {
    {"Ok", [](testkit::Script& u) { u.click(IDOK); }},
    {"EscapeOnTheCombo", [](testkit::Script& u) { u.focus(IDC_CONSTR_MODULE).key(VK_ESCAPE); }},
    {"CloseBox", [](testkit::Script& u) { u.close(); }},
    {"EscapeInThePage", [](testkit::Script& u) { u.wait(1000).focus(IDC_CLIST_NAME).key(VK_ESCAPE); }},
};

class ModelessCloseTest : public ConstrEditorFixture, public testing::WithParamInterface<CloseCase> {};

// Each case ends the editor from inside one of its own message handlers, so the object must live
// on until they have returned. The test checks the two stages apart: window and pointer first, the
// remaining timer later.
TEST_P(ModelessCloseTest, EndsTheEditorFromItsOwnHandlersAndPostsThePrompt)
{
    EditConstrData data = plateData();
    StartDlgEditConstraints(data);
    ASSERT_NE(gEditConstrDlg, nullptr);
    // The handle is kept because gEditConstrDlg is null after closing, and IsWindow still has to
    // be asked about it.
    HWND window = gEditConstrDlg->GetSafeHwnd();
    trx::host::clearRecords();
    testkit::Script user;
    // The person brings the editor forward first: the host's window took the focus back.
    user.run([window] { SetActiveWindow(window); });
    GetParam().act(user);
    user.play(window);
    // Handles messages that were posted while closing, so the checks below see the end state.
    trxwin::pumpMessages();
    EXPECT_EQ(gEditConstrDlg, nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry));
    // The object goes once its handlers have returned.
    trxwin::advanceClock(20);
    // Twenty milliseconds later no timer may be left, neither from the page nor from the delayed
    // removal of the object.
    EXPECT_EQ(trxwin::activeTimerCount(), 0);
    EXPECT_THAT(trx::host::commandLineLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Closes, ModelessCloseTest, testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

// Changing the module replaces the content of the pages, so pending edits have to be applied to
// the old module first or they would be lost or land in the new one.
TEST_F(EditConstraintsTest, ModuleChangeAppliesThePagesAndLoadsTheOtherModule)
{
    EditConstrData data = plateData();
    testkit::Script user;
    // The text is still pending in its field when entry 1, Stiffener, is chosen.
    user.type(IDC_CLIST_TEXT, "wide").choose(IDC_CONSTR_MODULE, 1);
    user.inDialog([](HWND d) {
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 1), "Radius");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_CLIST_NAME)), "r1");
    });
    user.click(IDOK);
    StartDlgEditConstrModal(data);
    // The edit must be on Plate's first constraint although Stiffener was current when the editor
    // closed.
    EXPECT_EQ(plate().constraints[0].text, Trx_String("wide"));
    EXPECT_THAT(callsOf("SetCurrentModule"), ElementsAre("SetCurrentModule Stiffener"));
}

// The order matters here and not just the result: the variable update must be recorded before the
// other macro is selected, so the test searches the full list of calls.
TEST_F(EditConstraintsTest, SelectingAnotherMacroAppliesPendingEditsFirst)
{
    ConstrDrawing::current().pickedMacros.push_back(kOtherMacroId);
    EditConstrData data = plateData();
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 2);
    // Column 2, row 1 is the value of d1. The cell is left pending and the button is clicked
    // straight after.
    testkit::spread::typeIntoCell(user, IDC_CVARS_VAR_GRID, 2, 1, "14");
    user.click(IDC_CONSTR_SELECT_MACRO);
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_CONSTR_MODULE)), ElementsAre("Cleat", "Bolts"));
        // The other macro has two modules but none is current, so the combo shows no selection and
        // not the first entry by default.
        EXPECT_EQ(comboSelection(d), -1);
    });
    user.click(IDOK);
    StartDlgEditConstrModal(data);
    const auto& all = calls();
    auto select =
        std::find_if(all.begin(), all.end(), [](const std::string& c) { return c.rfind("SelectOtherMacro", 0) == 0; });
    // Needed before the iterator is dereferenced in the next line.
    ASSERT_NE(select, all.end());
    EXPECT_EQ(*select, "SelectOtherMacro 600 (editor command)");
    auto vars = std::find_if(all.begin(), all.end(),
                             [](const std::string& c) { return c.rfind("UpdateVarsEqs d1=14", 0) == 0; });
    // Without such an update vars would be the end iterator, which lies behind select, so this one
    // comparison fails both for a missing update and for a late one.
    EXPECT_LT(vars, select);
    EXPECT_EQ(plate().varValues[0], 14.0);
}

struct ToolCase {
    const char* name;
    int id;
};

// The ids run from 1024 to 1037 and leave out 1027 and 1034. The names only label the test cases.
const ToolCase kTools[] = {
    {"Parallel", 1024},   {"Perpendicular", 1025}, {"Coincident", 1026},  {"Tangent", 1028},
    {"Concentric", 1029}, {"EqualRadius", 1030},   {"Distance", 1031},    {"Angle", 1032},
    {"Radius", 1033},     {"AddModule", 1035},     {"BoltPattern", 1036}, {"CoordSys", 1037},
};

class ToolboxTest : public ConstrEditorFixture, public testing::WithParamInterface<ToolCase> {};

// Commands that pick in the drawing need the editor out of the way, so it must be hidden at both
// ends of the hand-over.
TEST_P(ToolboxTest, ButtonSendsItsCommandCodeWhileTheEditorIsHidden)
{
    EditConstrData data = plateData();
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 3).click(GetParam().id).click(IDOK);
    StartDlgEditConstrModal(data);
    // The command code is the button's distance from the first tool id, so the ids must stay
    // consecutive in the order of the codes.
    const int code = GetParam().id - IDC_TOOL_FIRST;
    EXPECT_THAT(callsOf("StartMacroCommand"),
                ElementsAre("StartMacroCommand " + std::to_string(code) + " (editor command)"));
    const auto& handOvers = trx::host::editorCommands();
    // Two records for one command, its beginning and its end. The editor may not reappear before
    // the second.
    ASSERT_EQ(handOvers.size(), 2u);
    EXPECT_EQ(handOvers[0].operation, "BeginEditorCommand");
    EXPECT_FALSE(handOvers[0].dialogVisible);
    EXPECT_FALSE(handOvers[1].dialogVisible);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ToolboxTest, testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditConstraintsTest, ToolboxShowsItsPicturesAndKeepsTheTwoUnusedButtonsHidden)
{
    EditConstrData data = plateData();
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 3);
    user.inDialog([](HWND d) {
        HWND parallel = testkit::findControl(d, 1024);
        EXPECT_TRUE(IsWindowVisible(parallel));
        // The button shows a picture but keeps its text as well; both are checked.
        EXPECT_EQ(testkit::windowText(parallel), "Parallel");
        EXPECT_NE(SendMessage(parallel, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        HWND tools = GetParent(parallel);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(tools, IDC_TOOL_SYMMETRIC)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(tools, IDC_TOOL_UNUSED)));
    });
    user.click(IDOK);
    StartDlgEditConstrModal(data);
}

// What is refreshed after a command depends on its code and result: a new module updates the
// combo, a constraint command updates and shows the list, and a bolt pattern or a refused command
// leaves the page as it is.
TEST_F(EditConstraintsTest, CommandResultsRefreshByCode)
{
    EditConstrData data = plateData();
    testkit::Script user;
    // A new module becomes current.
    user.click(IDC_CONSTR_NEW_MODULE);
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_CONSTR_MODULE)), ElementsAre("Plate", "Stiffener", "Module 1"));
        EXPECT_EQ(comboSelection(d), 2);
    });
    // A constraint command switches to the list, which shows the new constraint.
    user.choose(IDC_CONSTR_MODULE, 0).choose(IDC_CONSTR_TAB, 3).click(1031);
    user.inDialog([](HWND d) {
        EXPECT_EQ(tabSelection(d), 0);
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 4), "New 7");
    });
    // A bolt pattern refreshes nothing; a refused command changes nothing.
    user.choose(IDC_CONSTR_TAB, 3).click(1036);
    user.inDialog([](HWND d) { EXPECT_EQ(tabSelection(d), 3); });
    // The flag is changed in a step of the script, so the commands before it still succeed. Button
    // 1031 switched to the list earlier; refused, it must stay on the toolbox.
    user.run([] { ConstrDrawing::current().commandResult = false; }).click(1031);
    user.inDialog([](HWND d) { EXPECT_EQ(tabSelection(d), 3); });
    user.click(IDOK);
    StartDlgEditConstrModal(data);
}

// Renaming keeps the entry selected, removing selects the first entry that is left, and removing
// the last one leaves -1.
TEST_F(EditConstraintsTest, RenameAndRemoveKeepTheComboSelectionRules)
{
    EditConstrData data = plateData();
    testkit::Script user;
    // Control 8003 and this OK belong to the rename prompt; the editor stays open for the steps
    // that follow.
    user.click(IDC_CONSTR_RENAME_MODULE).type(8003, "Base").click(IDOK);
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_CONSTR_MODULE)), ElementsAre("Base", "Stiffener"));
        EXPECT_EQ(comboSelection(d), 0);
    });
    user.choose(IDC_CONSTR_MODULE, 1).click(IDC_CONSTR_REMOVE_MODULE);
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_CONSTR_MODULE)), ElementsAre("Base"));
        EXPECT_EQ(comboSelection(d), 0);
    });
    user.click(IDC_CONSTR_REMOVE_MODULE);
    user.inDialog([](HWND d) { EXPECT_EQ(comboSelection(d), -1); });
    // With no module selected the button still passes the request on to the drawing, which gives
    // the third RemoveModule record.
    user.click(IDC_CONSTR_REMOVE_MODULE).click(IDOK);
    StartDlgEditConstrModal(data);
    EXPECT_THAT(callsOf("RemoveModule"), ElementsAre("RemoveModule Stiffener", "RemoveModule Base", "RemoveModule "));
    EXPECT_THAT(callsOf("RenameModule"), ElementsAre("RenameModule Plate Base"));
}

// Zooming is also handed over as an editor command, but unlike the toolbox commands it leaves the
// editor on screen from beginning to end.
TEST_F(EditConstraintsTest, ZoomKeepsTheEditorVisible)
{
    EditConstrData data = plateData();
    testkit::Script user;
    user.click(IDC_CONSTR_ZOOM).click(IDOK);
    StartDlgEditConstrModal(data);
    EXPECT_THAT(callsOf("ZoomCommand"), ElementsAre("ZoomCommand (editor command)"));
    const auto& handOvers = trx::host::editorCommands();
    ASSERT_EQ(handOvers.size(), 2u);
    EXPECT_TRUE(handOvers[0].dialogVisible);
    EXPECT_TRUE(handOvers[1].dialogVisible);
}
}  // namespace
