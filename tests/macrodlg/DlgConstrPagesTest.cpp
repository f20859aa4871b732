// DlgConstrPagesTest.cpp - the geometry and variables pages inside the modal
// editor: highlight, flexibility, participation, names, variables, equations.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_user.h>

#include <string>

#include "ConstrEditorFixture.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgConstrGeomTab_ids.h"
#include "resources/DlgConstrVarsTab_ids.h"
#include "resources/DlgEditConstraints_ids.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Reads the value of a cell where cell gives its text. For the combo and check box columns that is
// the entry's index or the state 0 or 1, which the tests below compare as strings.
std::string value(HWND dialog, int gridId, int col, int row)
{
    char text[256] = {};
    SSGetValue(testkit::findControl(dialog, gridId), col, row, text, sizeof text);
    return text;
}

class ConstrPagesTest : public ConstrEditorFixture {
protected:
    // Queues OK behind the steps already in the script and returns what the modal editor returns.
    // It may be called more than once in a test, with a new script each time, since the drawing
    // keeps its state in between.
    bool run(testkit::Script& user)
    {
        user.click(IDOK);
        EditConstrData data = plateData();
        return StartDlgEditConstrModal(data);
    }
};

// The page highlights one object at a time, following the selected row, and must take the
// highlight away again whenever the row or the page changes.
TEST_F(ConstrPagesTest, GeometryGridShowsObjectsAndHighlightsTheClickedOne)
{
    testkit::Script user;
    // Tab entries count from 0: the list is 0, geometry 1, variables 2 and the toolbox 3.
    user.choose(IDC_CONSTR_TAB, 1);
    user.inDialog([](HWND d) {
        HWND grid = testkit::findControl(d, IDC_CGEOM_GRID);
        EXPECT_EQ(SSGetMaxCols(grid), 5);
        EXPECT_EQ(SSGetMaxRows(grid), 2);
        EXPECT_EQ(cell(d, IDC_CGEOM_GRID, 1, SS_HEADER), "Object");
        EXPECT_EQ(cell(d, IDC_CGEOM_GRID, 1, 2), "Plane");
        // The name column shows the name tags, not the third text.
        EXPECT_EQ(cell(d, IDC_CGEOM_GRID, 3, 1), "e1");
        EXPECT_EQ(value(d, IDC_CGEOM_GRID, 4, 2), "2");
        EXPECT_EQ(value(d, IDC_CGEOM_GRID, 5, 1), "1");
        // A participation flag other than 0 and 1 shows unchecked.
        EXPECT_EQ(value(d, IDC_CGEOM_GRID, 5, 2), "0");
    });
    // Row 1 stands for object 901 and row 2 for 902. The second click must first release 901 and
    // then highlight 902.
    testkit::spread::clickCell(user, IDC_CGEOM_GRID, 1, 1);
    testkit::spread::clickCell(user, IDC_CGEOM_GRID, 1, 2);
    // Leaving the page removes the highlight; the same row then stays dark.
    user.choose(IDC_CONSTR_TAB, 0).choose(IDC_CONSTR_TAB, 1);
    // Another column of the row that was selected before. Only a change of row highlights, so no
    // third HighlightObject may be recorded.
    testkit::spread::clickCell(user, IDC_CGEOM_GRID, 2, 2);
    EXPECT_TRUE(run(user));
    EXPECT_THAT(callsOf("HighlightObject"), ElementsAre("HighlightObject 901", "HighlightObject 902"));
    // Another row, leaving the page, and the end (the editor's and the page's own).
    EXPECT_THAT(callsOf("UnHighlightObject"), ElementsAre("UnHighlightObject 901", "UnHighlightObject 902",
                                                          "UnHighlightObject 902", "UnHighlightObject 902"));
}

// Flexibility and participation go to the drawing through calls of their own for one object, while
// name tags are sent together by the apply step.
TEST_F(ConstrPagesTest, FlexibilityAndParticipationReachTheDrawingAtOnce)
{
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 1);
    // Column 4, row 1, entry 1. The cell must read back as "1" and one call for object 901 must be
    // recorded.
    testkit::spread::chooseInCombo(user, IDC_CGEOM_GRID, 4, 1, 1);
    // The flag of object 901 starts at 1, so toggling turns it to 0 in the cell, in the recorded
    // call and in the drawing.
    testkit::spread::toggleCheck(user, IDC_CGEOM_GRID, 5, 1);
    // A flag of 2 is left alone.
    testkit::spread::toggleCheck(user, IDC_CGEOM_GRID, 5, 2);
    user.inDialog([](HWND d) {
        EXPECT_EQ(value(d, IDC_CGEOM_GRID, 4, 1), "1");
        EXPECT_EQ(value(d, IDC_CGEOM_GRID, 5, 1), "0");
    });
    EXPECT_TRUE(run(user));
    EXPECT_THAT(callsOf("UpdateGeomFlexibility"), ElementsAre("UpdateGeomFlexibility 901 0 2"));
    // One call only: the toggle on row 2 must send nothing, and the flag of 902 stays 2, not
    // forced to 0 or 1.
    EXPECT_THAT(callsOf("UpdateConstrGeom"), ElementsAre("UpdateConstrGeom 901 0"));
    EXPECT_EQ(plate().geometry[0].participation, 0);
    EXPECT_EQ(plate().geometry[1].participation, 2);
}

TEST_F(ConstrPagesTest, TypedNamesWaitForTheEditorsApply)
{
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 1);
    testkit::spread::typeIntoCell(user, IDC_CGEOM_GRID, 3, 2, "top");
    // Checked while the editor is still open and the name has been typed. Anything sent by now
    // would have bypassed the apply step.
    user.run([] { EXPECT_THAT(callsOf("SetNameTags"), IsEmpty()); });
    EXPECT_TRUE(run(user));
    // The tags go over as a full list, so the untouched e1 is included. Contains is used because
    // the test does not fix how many times the list is sent.
    EXPECT_THAT(callsOf("SetNameTags"), Contains("SetNameTags e1,top"));
    EXPECT_EQ(plate().geometry[1].nameTag, Trx_String("top"));
}

// The grid shows rounded text, 0.79 for a value of 0.7853981633974483. Reading the cells back
// would store 0.79, so an unedited cell must hand over the value it was filled from.
TEST_F(ConstrPagesTest, VariablesKeepTheirFullPrecisionUnlessEdited)
{
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 2);
    user.inDialog([](HWND d) {
        EXPECT_EQ(cell(d, IDC_CVARS_VAR_GRID, 2, 2), "0.79");
        EXPECT_EQ(value(d, IDC_CVARS_VAR_GRID, 3, 2), "3");
        EXPECT_EQ(cell(d, IDC_CVARS_DIM_GRID, 2, 1), "200");
    });
    // Leaving the page and coming back gives it further chances to write the rounded text into the
    // drawing.
    user.choose(IDC_CONSTR_TAB, 0).choose(IDC_CONSTR_TAB, 2);
    EXPECT_TRUE(run(user));
    const auto updates = callsOf("UpdateVarsEqs");
    // Each also succeeds on an empty list, so without this assert the next check would pass when
    // nothing had been sent at all.
    ASSERT_FALSE(updates.empty());
    // The record prints 17 significant digits, which name the same double as the shorter literal
    // below. The 3 after the colon is the value of column 3.
    EXPECT_THAT(updates, Each(HasSubstr("a=0.78539816339744828:3")));
    EXPECT_EQ(plate().varValues[1], 0.7853981633974483);

    // A value the person typed is taken as typed.
    ConstrDrawing::current().calls.clear();
    // A script drives one editor, so the second opening gets its own. The calls were cleared
    // before it, leaving only what this edit sends.
    testkit::Script edit;
    edit.choose(IDC_CONSTR_TAB, 2);
    testkit::spread::typeIntoCell(edit, IDC_CVARS_VAR_GRID, 2, 2, "0.5");
    EXPECT_TRUE(run(edit));
    // Only the last update counts here, as earlier ones may have been sent before the edit.
    EXPECT_THAT(callsOf("UpdateVarsEqs").back(), HasSubstr("a=0.5:3"));
}

// The page sends variables and equations in one call that replaces both, so an inserted row and a
// rewritten equation text show up in the same record.
TEST_F(ConstrPagesTest, EquationsAndRowsAreRebuiltAndSentAsAWhole)
{
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 2);
    user.inDialog([](HWND d) {
        HWND edit = testkit::findControl(d, IDC_CVARS_EQUATIONS);
        // Every equation ends with line feed and then carriage return, the last one too. This is
        // the reverse of the usual Windows order.
        EXPECT_EQ(testkit::windowText(edit), "a=d1*2\n\rb=3\n\r");
        // The empty line in the middle must not become an equation: three lines go in and
        // "x=1;y=2" comes out, with a length of 2.
        SetWindowText(edit, "x=1\n\r\n\ry=2\n\r");
    });
    // Insert works from the selected row. With row 1 selected the new row lands between d1 and a,
    // and is sent as "=0:0", without a name and with zeros.
    testkit::spread::clickCell(user, IDC_CVARS_VAR_GRID, 1, 1);
    user.click(IDC_CVARS_INSERT);
    EXPECT_TRUE(run(user));
    EXPECT_THAT(callsOf("UpdateVarsEqs").back(), "UpdateVarsEqs d1=12.5:0;=0:0;a=0.78539816339744828:3 |x=1;y=2");
    EXPECT_THAT(plate().equations.logicalLength, 2);
}

// The list page holds back Escape for a second after a click in its grid; this page does not.
// There is no wait in the script on purpose, and the result is TRUE as for OK.
TEST_F(ConstrPagesTest, EscapeOnTheVariablesPageClosesEvenRightAfterAClick)
{
    testkit::Script user;
    user.choose(IDC_CONSTR_TAB, 2);
    testkit::spread::clickCell(user, IDC_CVARS_VAR_GRID, 1, 1);
    user.focus(IDC_CVARS_EQUATIONS).key(VK_ESCAPE);
    EditConstrData data = plateData();
    EXPECT_TRUE(StartDlgEditConstrModal(data));
}

}  // namespace
