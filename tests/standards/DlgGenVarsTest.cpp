// DlgGenVarsTest.cpp - the general-variables dialog, driven by a scripted user.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <DlgOpenMulti.h>
#include <Trx_Texts.h>
#include <VlAutoStandardsData.h>

#include <string>
#include <vector>

#include "StandardsSheetFixture.h"
#include "resources/DlgGenVars_ids.h"
#include "standards/DlgGenVars.h"
#include "tests/support/TestTexts.h"

namespace {

using trxtest::cellData;
using trxtest::textsOf;

using testing::ElementsAre;
using testing::IsEmpty;

// Turns plain literals into the array type of the dialog data. Comparisons go the other way,
// through textsOf().
Trx_StringArray list(std::initializer_list<const char*> texts)
{
    Trx_StringArray out;
    for (const char* text : texts)
        out.append(text);
    return out;
}

// Gives screen coordinates, so the tests compare sizes and differences between two rectangles
// rather than absolute positions.
RECT windowRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

class GenVarsTest : public StandardsSheetFixture {
protected:
    void SetUp() override
    {
        StandardsSheetFixture::SetUp();
        // The dialog keeps its size in the registry. A size left by one test would otherwise
        // change the starting size in the next.
        trxwin::clearRegistry();
        // Empties the record of file dialogs shown, so that a test can count its own from index 0.
        trx::sibling::clearOpenMultiDialogsShown();
    }

    static HWND upper(HWND dialog) { return testkit::findControl(dialog, IDC_GENVARS_UPPER_GRID); }
    static HWND lower(HWND dialog) { return testkit::findControl(dialog, IDC_GENVARS_LOWER_GRID); }
};

TEST_F(GenVarsTest, EmptyTablesShowOneRowAndGiveNoNamelessVariables)
{
    VlAutoStandardsData data;
    // The steps are recorded first and played while StartDlgGenVars() has the dialog open. Each
    // script therefore ends with a click on OK or Cancel, and the data is checked after the call
    // returns.
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        // The checks further down read row 1 of both tables. A failing ASSERT leaves only this
        // step, so the script still goes on to its closing click.
        ASSERT_EQ(SSGetMaxRows(upper(dialog)), 1);
        ASSERT_EQ(SSGetMaxRows(lower(dialog)), 1);
        // The upper table has name, value, drawings and button. The lower one has an extra column
        // 3, which moves its drawings to 4 and its button to 5.
        EXPECT_EQ(SSGetMaxCols(upper(dialog)), 4);
        EXPECT_EQ(SSGetMaxCols(lower(dialog)), 5);
        EXPECT_EQ(cellData(upper(dialog), 1, SS_HEADER), dialString(1543));
        EXPECT_EQ(cellData(lower(dialog), 3, SS_HEADER), dialString(1765));
        EXPECT_EQ(cellData(lower(dialog), 4, SS_HEADER), dialString(347));
        SS_CELLTYPE type;
        ASSERT_TRUE(SSGetCellType(upper(dialog), 4, 1, &type));
        EXPECT_EQ(type.Type, SS_TYPE_BUTTON);
        EXPECT_EQ(type.Text, "...");
        SS_COORD anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        EXPECT_EQ(SSGetCellSpan(lower(dialog), 4, SS_HEADER, &anchorCol, &anchorRow, &cols, &rows), SS_SPAN_ANCHOR)
            << "the drawings header spans the button column";
        EXPECT_EQ(cols, 2);
        EXPECT_EQ(testkit::windowText(dialog), dialString(1764));
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgGenVars(data));
    // The one empty row comes back as one empty entry in each list.
    EXPECT_THAT(textsOf(data.upperNames), ElementsAre(""));
    EXPECT_THAT(textsOf(data.upperValues), ElementsAre(""));
    EXPECT_THAT(textsOf(data.upperDrawings), ElementsAre(""));
    EXPECT_THAT(textsOf(data.lowerDrawings), ElementsAre(""));
}

TEST_F(GenVarsTest, RowsWithoutANameComeBackAsTheyAre)
{
    VlAutoStandardsData data;
    // Empty and blank names are neither dropped nor trimmed. Dropping one would shift the names
    // against the values and drawings, which belong to them by index.
    data.upperNames = list({"a", "", " ", "   ", " b"});
    data.upperValues = list({"1", "2", "3", "4", "5"});
    data.upperDrawings = list({"", "", "", "", ""});
    testkit::Script user;
    user.click(IDOK);
    ASSERT_TRUE(StartDlgGenVars(data));
    EXPECT_THAT(textsOf(data.upperNames), ElementsAre("a", "", " ", "   ", " b"));
    EXPECT_THAT(textsOf(data.upperValues), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(textsOf(data.upperDrawings), ElementsAre("", "", "", "", ""));
}

TEST_F(GenVarsTest, RowsAreEditedAddedRemovedAndMoved)
{
    VlAutoStandardsData data;
    // Two equal names in a row, told apart by their values 1 and 2, so the result shows which of
    // them was removed.
    data.upperNames = list({"a", "a", "b"});
    data.upperValues = list({"1", "2", "3"});
    data.upperDrawings = list({"x.dwg", "", ""});
    data.lowerNames = list({"s"});
    data.lowerValues = list({"9"});
    data.lowerColumn3 = list({"std"});
    data.lowerDrawings = list({"Folder"});

    testkit::Script user;
    user.inDialog([](HWND dialog) {
        SS_COORD anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        EXPECT_EQ(SSGetCellSpan(upper(dialog), 1, 1, &anchorCol, &anchorRow, &cols, &rows), SS_SPAN_ANCHOR);
        EXPECT_EQ(rows, 2) << "equal names in a row are shown once";
        EXPECT_EQ(cellData(upper(dialog), 1, 2), "a") << "the covered cell keeps its own name";
        EXPECT_EQ(cellData(lower(dialog), 3, 1), "std");
    });
    // Gives "b" the value 30, so that its row can be followed through the moves below.
    testkit::spread::typeIntoCell(user, IDC_GENVARS_UPPER_GRID, 2, 3, "30");
    // The row buttons work on the row of the selected cell, so each one is preceded by a click
    // into the table.
    testkit::spread::clickCell(user, IDC_GENVARS_UPPER_GRID, 2, 3);
    user.click(IDC_GENVARS_UPPER_ADD);  // a new row 3 pushes "b" down
    // After this and the next step the rows are a:1, a:2, c:7, b:30.
    testkit::spread::typeIntoCell(user, IDC_GENVARS_UPPER_GRID, 1, 3, "c");
    testkit::spread::typeIntoCell(user, IDC_GENVARS_UPPER_GRID, 2, 3, "7");
    user.inDialog([](HWND dialog) {
        SS_CELLTYPE type;
        ASSERT_TRUE(SSGetCellType(upper(dialog), 4, 3, &type));
        EXPECT_EQ(type.Type, SS_TYPE_BUTTON) << "the new row has its button too";
    });
    // Removing row 2 leaves a:1, c:7, b:30. Row 3 is then "b", and moving it up gives a:1, b:30,
    // c:7.
    testkit::spread::clickCell(user, IDC_GENVARS_UPPER_GRID, 2, 2);
    user.click(IDC_GENVARS_UPPER_REMOVE);  // a:2 goes
    testkit::spread::clickCell(user, IDC_GENVARS_UPPER_GRID, 2, 3);
    user.click(IDC_GENVARS_UPPER_UP);  // b above c
    testkit::spread::clickCell(user, IDC_GENVARS_LOWER_GRID, 1, 1);
    user.click(IDC_GENVARS_LOWER_DOWN);  // the only row: nothing moves
    user.click(IDOK);

    ASSERT_TRUE(StartDlgGenVars(data));
    EXPECT_THAT(textsOf(data.upperNames), ElementsAre("a", "b", "c"));
    EXPECT_THAT(textsOf(data.upperValues), ElementsAre("1", "30", "7"));
    // The drawing x.dwg stayed with a:1, so a row moves and goes with all its cells.
    EXPECT_THAT(textsOf(data.upperDrawings), ElementsAre("x.dwg", "", ""));
    EXPECT_THAT(textsOf(data.lowerNames), ElementsAre("s"));
    EXPECT_THAT(textsOf(data.lowerColumn3), ElementsAre("std"));
    EXPECT_THAT(textsOf(data.lowerDrawings), ElementsAre("Folder"));
}

TEST_F(GenVarsTest, EqualNamesAreJoinedAgainAfterEveryRowOperation)
{
    VlAutoStandardsData data;
    data.upperNames = list({"a", "a", "b"});
    data.upperValues = list({"1", "2", "3"});
    data.upperDrawings = list({"", "", ""});
    // Describes the name cell of a row as first row plus number of rows: "2+2" is a span that
    // starts in row 2 and covers two rows, "-" is no span. Covered cells give the same text as the
    // one they belong to.
    auto spanAt = [](HWND grid, SS_COORD row) {
        SS_COORD anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
        const int kind = SSGetCellSpan(grid, 1, row, &anchorCol, &anchorRow, &cols, &rows);
        return kind == SS_SPAN_NO ? std::string("-") : std::to_string(anchorRow) + "+" + std::to_string(rows);
    };
    testkit::Script user;
    // Selects "b" in row 3. The first move up puts it between the two equal names, which must take
    // their span apart.
    testkit::spread::clickCell(user, IDC_GENVARS_UPPER_GRID, 2, 3);
    user.click(IDC_GENVARS_UPPER_UP);  // a, b, a: nothing to join
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(spanAt(upper(dialog), 1), "-");
        EXPECT_EQ(spanAt(upper(dialog), 2), "-");
    });
    // The moved row stays selected for the next button.
    user.click(IDC_GENVARS_UPPER_UP);  // b, a, a
    // With "b" in row 1 the equal names are neighbours again in rows 2 and 3, and both rows report
    // the same span.
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(spanAt(upper(dialog), 1), "-");
        EXPECT_EQ(spanAt(upper(dialog), 2), "2+2");
        EXPECT_EQ(spanAt(upper(dialog), 3), "2+2");
    });
    // The selection is still on "b", now in row 1, so no click is needed before removing it. The
    // span then has to start at row 1.
    user.click(IDC_GENVARS_UPPER_REMOVE);  // a, a
    user.inDialog([&](HWND dialog) { EXPECT_EQ(spanAt(upper(dialog), 1), "1+2"); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgGenVars(data));
    EXPECT_THAT(textsOf(data.upperNames), ElementsAre("a", "a"));
    EXPECT_THAT(textsOf(data.upperValues), ElementsAre("1", "2"));
}

TEST_F(GenVarsTest, PickedDrawingsBelowTheMacrosFolderAreAppended)
{
    VlAutoStandardsData data;
    data.upperNames = list({"g", "h"});
    data.upperValues = list({"1", "2"});
    data.upperDrawings = list({"", "old.dwg"});
    data.lowerNames = list({"s"});
    data.lowerValues = list({"9"});
    data.lowerColumn3 = list({""});
    data.lowerDrawings = list({"keep.dwg"});

    testkit::Script user;
    // Column 4 is the button column of the upper table, and row 2 is the row that already holds a
    // drawing.
    testkit::spread::pressButton(user, IDC_GENVARS_UPPER_GRID, 4, 2);
    // Three picks, one to a line. The first two lie below L:\Macros, matched ignoring case, and
    // are stored relative to it. The third lies elsewhere and is left out.
    user.answer("files", "L:\\Macros\\A\\one.dwg\nl:\\MACROS\\two.dwg\nL:\\Elsewhere\\three.dwg");
    testkit::spread::pressButton(user, IDC_GENVARS_LOWER_GRID, 5, 1);
    user.answer("files", "");  // cancelled
    user.click(IDOK);
    ASSERT_TRUE(StartDlgGenVars(data));

    // New picks follow the old entry, separated by semicolons, and the row that was not pressed
    // stays empty.
    EXPECT_THAT(textsOf(data.upperDrawings), ElementsAre("", "old.dwg;A\\one.dwg;two.dwg"));
    EXPECT_THAT(textsOf(data.lowerDrawings), ElementsAre("keep.dwg"));
    const auto& shown = trx::sibling::openMultiDialogsShown();
    // Must hold before the two records are read by index. A cancelled dialog is recorded too, with
    // answered left false.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].folder, "L:\\Macros\\");
    EXPECT_EQ(shown[0].extension, "dwg");
    EXPECT_EQ(shown[0].description, "AutoCAD Drawing");
    EXPECT_EQ(shown[0].title, "Select the drawings and folders that apply to this general variable");
    EXPECT_TRUE(shown[0].foldersToo);
    EXPECT_FALSE(shown[1].answered);
}

TEST_F(GenVarsTest, PickedDrawingsGoIntoTheDrawingsCellOfThePressedRow)
{
    VlAutoStandardsData data;
    data.upperNames = list({"g", "h"});
    data.upperValues = list({"1", "2"});
    data.upperDrawings = list({"", "old.dwg"});
    data.lowerNames = list({"s", "t"});
    data.lowerValues = list({"9", "8"});
    // Column 3 lies next to the drawings and is filled in both rows, so picks written one column
    // off would show up in the checks below.
    data.lowerColumn3 = list({"std", "std2"});
    data.lowerDrawings = list({"", "keep.dwg"});

    testkit::Script user;
    testkit::spread::pressButton(user, IDC_GENVARS_UPPER_GRID, 4, 1);
    user.answer("files", "L:\\Macros\\one.dwg");
    testkit::spread::pressButton(user, IDC_GENVARS_LOWER_GRID, 5, 2);
    // The first pick is a folder. Its closing backslash is kept, so it is stored as "B\" while a
    // drawing is stored by its file name.
    user.answer("files", "L:\\Macros\\B\\\nL:\\Macros\\two.dwg");
    user.click(IDOK);
    ASSERT_TRUE(StartDlgGenVars(data));

    EXPECT_THAT(textsOf(data.upperDrawings), ElementsAre("one.dwg", "old.dwg")) << "no separator before the first item";
    EXPECT_THAT(textsOf(data.lowerDrawings), ElementsAre("", "keep.dwg;B\\;two.dwg"));
    EXPECT_THAT(textsOf(data.lowerColumn3), ElementsAre("std", "std2"));
    EXPECT_THAT(textsOf(data.lowerValues), ElementsAre("9", "8"));
}

TEST_F(GenVarsTest, CancelLeavesTheData)
{
    VlAutoStandardsData data;
    data.upperNames = list({"g"});
    data.upperValues = list({"1"});
    data.upperDrawings = list({""});
    testkit::Script user;
    // An edited value and an added row are both pending when the dialog is cancelled, and neither
    // may reach the data.
    testkit::spread::typeIntoCell(user, IDC_GENVARS_UPPER_GRID, 2, 1, "5");
    testkit::spread::clickCell(user, IDC_GENVARS_UPPER_GRID, 1, 1);
    user.click(IDC_GENVARS_UPPER_ADD);
    user.click(IDCANCEL);
    EXPECT_FALSE(StartDlgGenVars(data));
    EXPECT_THAT(textsOf(data.upperNames), ElementsAre("g"));
    EXPECT_THAT(textsOf(data.upperValues), ElementsAre("1"));
    // The lists stay truly empty here. Closing with OK would have given one empty entry for the
    // single row shown.
    EXPECT_THAT(textsOf(data.lowerNames), IsEmpty());
}

TEST_F(GenVarsTest, TheSizeIsKeptAndTheControlsFollowIt)
{
    VlAutoStandardsData data;
    // Declared outside the steps and captured by reference, because they are filled while the
    // dialog is open and used again by later steps and by the second script.
    RECT initial{}, okBefore{}, gridBefore{};
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        initial = windowRect(dialog);
        okBefore = windowRect(GetDlgItem(dialog, IDOK));
        gridBefore = windowRect(upper(dialog));
    });
    // Far smaller than the dialog can get, so it has to stay at its starting size.
    user.resize(10, 10);
    user.inDialog([&](HWND dialog) {
        RECT r = windowRect(dialog);
        EXPECT_EQ(r.right - r.left, initial.right - initial.left) << "the template size is the minimum";
        EXPECT_EQ(r.bottom - r.top, initial.bottom - initial.top);
    });
    // The size to drag to is known only once the dialog is open.
    user.inDialog([&](HWND dialog) {
        // Grows the dialog by 100 in width and 60 in height. The checks below expect these same
        // amounts.
        trxwin::resizeByUser(dialog, initial.right - initial.left + 100, initial.bottom - initial.top + 60);
    });
    user.inDialog([&](HWND dialog) {
        RECT ok = windowRect(GetDlgItem(dialog, IDOK));
        EXPECT_EQ(ok.top - okBefore.top, 60) << "OK keeps its distance to the bottom";
        EXPECT_EQ(ok.left, okBefore.left);
        RECT grid = windowRect(upper(dialog));
        EXPECT_EQ(grid.right - grid.left, gridBefore.right - gridBefore.left + 100);
        // The added height is shared with the rest of the dialog, so only some growth is expected
        // here. The width gets the full 100.
        EXPECT_GT(grid.bottom - grid.top, gridBefore.bottom - gridBefore.top) << "the upper table takes a share";
        RECT add = windowRect(GetDlgItem(dialog, IDC_GENVARS_UPPER_ADD));
        RECT frame = windowRect(GetDlgItem(dialog, IDC_GENVARS_UPPER_FRAME));
        EXPECT_GT(add.left, frame.right) << "the buttons stay right of the table";
    });
    // The size is stored on Cancel too, which the second opening below relies on.
    user.click(IDCANCEL);
    EXPECT_FALSE(StartDlgGenVars(data));

    // The registry is not cleared in between, so the second dialog opens with the size the first
    // one had when it closed.
    testkit::Script again;
    again.inDialog([&](HWND dialog) {
        RECT r = windowRect(dialog);
        EXPECT_EQ(r.right - r.left, initial.right - initial.left + 100) << "restored from DLG_GENVARS";
        EXPECT_EQ(r.bottom - r.top, initial.bottom - initial.top + 60);
    });
    again.click(IDCANCEL);
    EXPECT_FALSE(StartDlgGenVars(data));
}

}  // namespace
