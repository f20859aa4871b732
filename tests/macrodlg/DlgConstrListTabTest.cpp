// DlgConstrListTabTest.cpp - the constraint list page inside the modal editor:
// fill, details, toggle groups, sort, name checks, menu, Escape, delete.
#include <acutads.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_user.h>

#include <Trx_Texts.h>

#include <string>

#include "ConstrEditorFixture.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgConstrListTab_ids.h"
#include "resources/DlgEditConstraints_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// IsWindowVisible also looks at the parents, so a control on a page that is not showing counts as
// hidden even when its own style says visible. The BOOL is compared with FALSE because any nonzero
// value means yes.
bool visible(HWND dialog, int id)
{
    return IsWindowVisible(testkit::findControl(dialog, id)) != FALSE;
}

// Returns the raw BST_ value, so a test can tell checked from unchecked for check boxes and
// toggles alike. findControl starts from the editor's window although the controls sit on a page
// inside it.
int checked(HWND dialog, int id)
{
    return static_cast<int>(SendMessage(testkit::findControl(dialog, id), BM_GETCHECK, 0, 0));
}

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(testkit::findControl(dialog, id)) != FALSE;
}

// Base for the list page tests. A test queues its steps in a Script, hands it to run, and then
// looks at the calls recorded by the drawing. Expectations inside inDialog steps execute while the
// editor is open, those after run once it has closed.
class ConstrListTest : public ConstrEditorFixture {
protected:
    // Runs the modal editor on "Plate" with the script given; true for OK.
    bool run(testkit::Script& user)
    {
        // The OK click goes in last, so every step a test needs must be queued before it calls
        // run. Without a closing step the modal call would not come back.
        user.click(IDOK);
        EditConstrData data = plateData();
        return StartDlgEditConstrModal(data);
    }
};

// Covers the state right after opening and after one row change. Which detail controls show
// depends on the selected constraint: the first has a text and a name, the third only needs the
// cut button.
TEST_F(ConstrListTest, FillsTheGridAndShowsTheFirstConstraintsFields)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
        // Cells are addressed by column, then row. SS_HEADER names the header row, and data rows
        // count from 1.
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, SS_HEADER), "Name");
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 2, SS_HEADER), "Kind");
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 3, SS_HEADER), "Geometry 1");
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 4, SS_HEADER), "Geometry 2");
        EXPECT_EQ(SSGetMaxRows(testkit::findControl(d, IDC_CLIST_GRID)), 3);
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 3, 2), "Face 1");
        EXPECT_TRUE(visible(d, IDC_CLIST_TEXT));
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_CLIST_TEXT)), "gap");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_CLIST_NAME)), "d1");
        EXPECT_FALSE(visible(d, IDC_CLIST_CHOICE));
        EXPECT_FALSE(visible(d, IDC_CLIST_CHECK1));
        EXPECT_FALSE(visible(d, IDC_CLIST_CUT));
        EXPECT_TRUE(visible(d, IDC_CLIST_DELETE));
        // The first constraint has no toggles, and the test expects the toggle to be disabled for
        // that; the other unused controls are expected to be hidden.
        EXPECT_FALSE(enabled(d, IDC_CLIST_TOGGLE1));
    });
    // Column 1, row 3 of the grid. The recorded calls count constraints from 0, so this row
    // appears as "HighlightConstraint 2".
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 3);
    user.inDialog([](HWND d) {
        EXPECT_TRUE(visible(d, IDC_CLIST_CUT));
        EXPECT_FALSE(visible(d, IDC_CLIST_TEXT));
        EXPECT_FALSE(visible(d, IDC_CLIST_NAME));
    });
    EXPECT_TRUE(run(user));
    // The page is filled when it is made and again when it is first shown.
    EXPECT_THAT(callsOf("HighlightConstraint"),
                ElementsAre("HighlightConstraint 0", "HighlightConstraint 0", "HighlightConstraint 2"));
}

// Row 2 has toggles 1 and 2 as one radio group and toggle 3 outside it. The test follows the
// checks through clicks and then reads back what is stored, which is one number for each group and
// not one for each toggle.
TEST_F(ConstrListTest, ToggleGroupsActAsRadioButtonsAndReadBackPerGroup)
{
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 2);
    user.inDialog([](HWND d) {
        // Starting state of the group: toggle 2 is on. The clicks below must therefore move the
        // check to toggle 1, and cannot pass by finding it there already.
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE1), BST_UNCHECKED);
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE2), BST_CHECKED);
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE3), BST_UNCHECKED);
        EXPECT_TRUE(enabled(d, IDC_CLIST_TOGGLE3));
        EXPECT_FALSE(enabled(d, IDC_CLIST_TOGGLE4));
        EXPECT_NE(SendMessage(testkit::findControl(d, IDC_CLIST_TOGGLE1), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        EXPECT_TRUE(visible(d, IDC_CLIST_CHOICE));
        EXPECT_EQ(SendMessage(testkit::findControl(d, IDC_CLIST_CHOICE), CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(checked(d, IDC_CLIST_CHECK1), BST_CHECKED);
        // The second check box depends on the first: it is enabled while the first is checked, and
        // clearing the first below must disable it.
        EXPECT_TRUE(enabled(d, IDC_CLIST_CHECK2));
    });
    // Toggle 1 takes the check from toggle 2 because they share a group. Toggle 3 is clicked
    // afterwards and must leave toggle 1 alone.
    user.click(IDC_CLIST_TOGGLE1).click(IDC_CLIST_TOGGLE3);
    user.inDialog([](HWND d) {
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE1), BST_CHECKED);
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE2), BST_UNCHECKED);
        // Outside any group a toggle keeps what the click gave it.
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE3), BST_CHECKED);
    });
    // Re-clicking the checked toggle of a group keeps it checked.
    user.click(IDC_CLIST_TOGGLE1);
    user.inDialog([](HWND d) { EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE1), BST_CHECKED); });
    user.click(IDC_CLIST_CHECK1);
    user.inDialog([](HWND d) { EXPECT_FALSE(enabled(d, IDC_CLIST_CHECK2)); });
    // The choice opened on entry 1, so picking entry 0 is a real change and shows up as choice=0
    // in the update.
    user.choose(IDC_CLIST_CHOICE, 0);
    // Going to another row hands the edits over. The OK that follows must add no second update,
    // since row 1 was not edited.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 1);
    EXPECT_TRUE(run(user));
    EXPECT_THAT(callsOf("UpdateConstraint"),
                ElementsAre("UpdateConstraint 1 text= name= checks=0,0 choice=0 toggles=1"));
    // Toggle 1 is on in the only group, so one state with the value 1 is stored. Toggle 3 is on as
    // well but belongs to no group and adds no entry. The length is asserted first because the
    // next line indexes the array.
    ASSERT_EQ(plate().constraints[1].toggleStates.length(), 1);
    EXPECT_EQ(plate().constraints[1].toggleStates[0], 1);
}

// An edit belongs to the constraint that was selected while it was typed, not to the one selected
// when it is handed over.
TEST_F(ConstrListTest, DetailEditsReachTheConstraintTheyWereMadeOn)
{
    testkit::Script user;
    // No click is needed first, because the editor opens with the first constraint selected.
    user.type(IDC_CLIST_TEXT, "wide");
    // Leaving row 1 must send the text to constraint 0. The field contents must not follow the
    // selection to constraint 2, whose text is checked to be still empty at the end.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 2, 3);
    // Leaving an unchanged constraint hands nothing over.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 1);
    EXPECT_TRUE(run(user));
    // The whole set of fields is sent, not just the edited one: the name d1 goes along unchanged,
    // choice is -1 and the toggle list has no entries for a constraint without them.
    EXPECT_THAT(callsOf("UpdateConstraint"),
                ElementsAre("UpdateConstraint 0 text=wide name=d1 checks=0,0 choice=-1 toggles="));
    EXPECT_EQ(plate().constraints[0].text, Trx_String("wide"));
    EXPECT_EQ(plate().constraints[2].text, Trx_String(""));
}

// Each sort passes the clicked column and the column sorted by before it, which breaks ties. Three
// header clicks give two sorts, since a second click on the same column does nothing.
TEST_F(ConstrListTest, HeaderClicksSortByTheClickedColumnThenTheOneBefore)
{
    testkit::Script user;
    // The first sort is recorded as "4 1": column 1 serves as the previous column before any
    // header has been clicked.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 4, SS_HEADER);
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 4, SS_HEADER);
    // Column 4 was the last one sorted by, so this click gives "2 4". If the repeated click on
    // column 4 had counted, the record would hold a third entry.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 2, SS_HEADER);
    user.inDialog([](HWND d) {
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 1), "Parallel");
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 2), "Angle");
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 3), "Distance");
    });
    EXPECT_TRUE(run(user));
    EXPECT_THAT(callsOf("SortConstraints"), ElementsAre("SortConstraints 4 1", "SortConstraints 2 4"));
}

// One typed name with the ids of the texts the warning must show. The ids are looked up through
// dialString, so the test does not repeat the wording.
struct NameCase {
    const char* name;
    const char* typed;
    int caption;  // 0: no warning
    int firstLine;
};

// The name "a" is refused because Plate already has a variable of that name. "x y" contains a
// blank and "1x" starts with a digit; these two share caption 884, so only the first line of the
// message tells them apart.
const NameCase kNames[] = {
    {"InUse", "a", 856, 857},
    {"OtherCharacters", "x y", 884, 1455},
    {"LeadingNumber", "1x", 884, 885},
    {"Good", "width", 0, 0},
};

// Takes run from ConstrListTest and adds the parameter, so each row of the table becomes its own
// test with a fresh fixture.
class NameCheckTest : public ConstrListTest, public testing::WithParamInterface<NameCase> {};

// The check warns but does not veto: the typed name is stored even when a box came up.
TEST_P(NameCheckTest, LeavingTheNameWarnsOnceAndKeepsTheName)
{
    const NameCase& c = GetParam();
    testkit::Script user;
    user.type(IDC_CLIST_NAME, c.typed);
    // The answer is queued ahead of the OK click that run adds, and only for names that are
    // expected to raise a box.
    if (c.caption != 0)
        user.answerMessageBox(IDOK);
    EXPECT_TRUE(run(user));
    const auto& boxes = testkit::messageBoxes();
    if (c.caption == 0) {
        EXPECT_THAT(boxes, IsEmpty());
    } else {
        // Exactly one box: a name that is checked both on leaving the field and on closing must
        // not warn twice. The assert also guards the index below.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, dialString(c.caption));
        // rfind with position 0 can match only at the start, so this is a prefix test. For "1x"
        // the text must begin with the quoted name, a line break, text 885 and a full stop; what
        // follows is left open.
        EXPECT_EQ(boxes[0].text.rfind("\"" + std::string(c.typed) + "\"\n" + dialString(c.firstLine) + ".", 0), 0u)
            << boxes[0].text;
        EXPECT_NE(boxes[0].type & MB_ICONEXCLAMATION, 0u);
    }
    EXPECT_EQ(plate().constraints[0].varName, Trx_String(c.typed));
}

INSTANTIATE_TEST_SUITE_P(Names, NameCheckTest, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// The two right clicks hit the same row in columns 4 and 1, yet only one menu may appear. The menu
// entry picked then runs as an editor command on constraint 2, the third row.
TEST_F(ConstrListTest, ContextMenuComesFromTheSiblingAndRunsItsActionInAPick)
{
    testkit::Script user;
    testkit::spread::rightClickCell(user, IDC_CLIST_GRID, 4, 3);
    testkit::spread::rightClickCell(user, IDC_CLIST_GRID, 1, 3);
    user.answerMenu("Reverse");
    EXPECT_TRUE(run(user));
    const auto& menus = testkit::menusShown();
    // The counts are asserted before the entries are indexed. The separator counts as an item, so
    // "Flip" is entry 0 and the checked entry is number 2.
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 3u);
    EXPECT_EQ(menus[0].items[0].text, "Flip");
    EXPECT_FALSE(menus[0].items[0].checked);
    EXPECT_TRUE(menus[0].items[1].separator);
    EXPECT_TRUE(menus[0].items[2].checked);
    EXPECT_THAT(callsOf("ContextMenuAction"), ElementsAre("ContextMenuAction 2 9 (editor command)"));
}

// This test does not use run: the last Escape has to close the editor, and an OK click would hide
// whether it did. Escape in a page ends the editor with TRUE, as OK does.
TEST_F(ConstrListTest, EscapeWithinASecondOfAClickOnlyCancelsThePage)
{
    testkit::Script user;
    // The click on the grid opens the one second during which Escape is taken by the page.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 2);
    user.focus(IDC_CLIST_NAME).key(VK_ESCAPE);
    // That this step still runs in the dialog shows the Escape did not close it. The page's own
    // cancel leaves "cancel" on the command line.
    user.inDialog([](HWND) { EXPECT_THAT(trx::host::commandLineLines(), ElementsAre("cancel")); });
    // A mouse message whose flags add up to 27 is no Escape.
    user.wait(1000).inDialog(
        [](HWND d) { PostMessage(testkit::findControl(d, IDC_CLIST_NAME), WM_MOUSEMOVE, 0x1B, 0); });
    // The move was only posted, so the window is looked at in a step of its own. The flags are
    // left, right and middle button with Control, 1 + 2 + 16 + 8 = 27, the same number as
    // VK_ESCAPE; a filter that looked at wParam without the message would close here.
    user.inDialog([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)); });
    // The wait above has used up the second, so this Escape goes through to the editor.
    user.key(VK_ESCAPE);
    EditConstrData data = plateData();
    EXPECT_TRUE(StartDlgEditConstrModal(data));
}

// Enter in a field reaches the page's OK, which prints "Ok" and leaves the editor open. It takes
// the OK click added by run to end it.
TEST_F(ConstrListTest, EnterInThePageEndsAtThePagesOwnOk)
{
    testkit::Script user;
    user.focus(IDC_CLIST_TEXT).key(VK_RETURN);
    user.inDialog([](HWND d) {
        EXPECT_TRUE(IsWindowVisible(d));
        EXPECT_THAT(trx::host::commandLineLines(), ElementsAre("Ok"));
    });
    EXPECT_TRUE(run(user));
}

TEST_F(ConstrListTest, AfterTheCutDialogLeftByEscapeOneEscapePasses)
{
    ConstrDrawing::current().cutDialogEscaped = true;
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 3);
    // The wait lets the second after the grid click run out first. Otherwise the editor might
    // survive the key-up below for that reason and not because of the cut dialog.
    user.wait(1000).click(IDC_CLIST_CUT);
    // The key-up of the Escape that closed the cut dialog reaches the page.
    user.inDialog([](HWND) { PostMessage(GetFocus(), WM_KEYUP, VK_ESCAPE, 0); });
    user.inDialog([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)); });
    // Only one Escape is swallowed, so this second one must close the editor.
    user.key(VK_ESCAPE);
    EditConstrData data = plateData();
    EXPECT_TRUE(StartDlgEditConstrModal(data));
    // The cut dialog is given 3 for the third row, while the calls above count the same constraint
    // as 2.
    EXPECT_THAT(callsOf("StartEditMacroCutDlg"), ElementsAre("StartEditMacroCutDlg 500 Plate 3"));
}

// After each deletion the rest move up and the first row is selected again, so three clicks delete
// index 0 three times and empty the list.
TEST_F(ConstrListTest, DeletingTheFirstConstraintSelectsTheNewFirstRow)
{
    testkit::Script user;
    user.click(IDC_CLIST_DELETE);
    user.inDialog([](HWND d) {
        EXPECT_EQ(SSGetMaxRows(testkit::findControl(d, IDC_CLIST_GRID)), 2);
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 1, 1), "Angle");
        // The choice shows for the Angle constraint but not for the deleted one, so the details
        // must have been refreshed along with the grid.
        EXPECT_TRUE(visible(d, IDC_CLIST_CHOICE));
    });
    // Two constraints are left at this point; these clicks remove both, and with no constraint
    // selected the delete button and the details must be hidden.
    user.click(IDC_CLIST_DELETE).click(IDC_CLIST_DELETE);
    user.inDialog([](HWND d) {
        EXPECT_FALSE(visible(d, IDC_CLIST_DELETE));
        EXPECT_FALSE(visible(d, IDC_CLIST_CHOICE));
    });
    EXPECT_TRUE(run(user));
    EXPECT_THAT(callsOf("DeleteConstraint"),
                ElementsAre("DeleteConstraint 0", "DeleteConstraint 0", "DeleteConstraint 0"));
    EXPECT_TRUE(plate().constraints.empty());
}

// Feeds the page a constraint whose arrays do not fit the controls: one text for four columns, six
// pictures for five toggles, and no stored toggle states.
TEST_F(ConstrListTest, ShortRowsAndMissingToggleStatesAreBounded)
{
    ConstrEntry odd;
    odd.id = 4;
    odd.row = stringArr("Odd");
    // The breaks split the pictures into toggles 1 and 2, then 3 to 6, then a group with nothing
    // in it. The sixth picture has no toggle on the page.
    odd.toggles = stringArr(picture("Angle.bmp"), picture("Radius.bmp"), "%radioBreak%", picture("Tangent.bmp"),
                            picture("Distance.bmp"), picture("CoordSys.bmp"), picture("Parallel.bmp"), "%radioBreak%",
                            "%radioBreak%");
    // Added before the editor starts, so it becomes row 4 after the three constraints of Plate.
    plate().constraints.push_back(odd);
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 4);
    user.inDialog([](HWND d) {
        // The row has a text for column 1 only; the missing ones must come out as empty cells.
        EXPECT_EQ(cell(d, IDC_CLIST_GRID, 2, 4), "");
        for (int id : {IDC_CLIST_TOGGLE1, IDC_CLIST_TOGGLE2, IDC_CLIST_TOGGLE3, IDC_CLIST_TOGGLE4, IDC_CLIST_TOGGLE5}) {
            EXPECT_TRUE(enabled(d, id));
            EXPECT_EQ(checked(d, id), BST_UNCHECKED);
        }
    });
    // Group 2 runs from toggle 3 past the fifth: a click keeps to the toggles there are.
    user.click(IDC_CLIST_TOGGLE5).click(IDC_CLIST_TOGGLE3);
    user.inDialog([](HWND d) {
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE3), BST_CHECKED);
        EXPECT_EQ(checked(d, IDC_CLIST_TOGGLE5), BST_UNCHECKED);
    });
    // Leaving row 4 makes the page compare its toggles with the stored states, which are missing
    // here.
    testkit::spread::clickCell(user, IDC_CLIST_GRID, 1, 1);
    EXPECT_TRUE(run(user));
    // The stored states lack both groups: reported, and the toggles count as unchanged.
    EXPECT_THAT(trx::host::commandLineLines(), testing::Contains("*Error* Array size mismatch."));
    EXPECT_THAT(callsOf("UpdateConstraint"), IsEmpty());
}

}  // namespace
