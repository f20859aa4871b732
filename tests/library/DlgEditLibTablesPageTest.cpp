// DlgEditLibTablesPageTest.cpp - the profile-tables page of the section-library
// editor, used through StartDlgEditLibSections by a scripted user; the table
// files below "prof" are checked after each step.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <string>
#include <vector>

#include "DlgEditLibData.h"
#include "LibraryDialogFixture.h"
#include "library/DlgEditLibSections.h"
#include "resources/DlgEditLibSections_ids.h"
#include "resources/DlgEditLibTablesPage_ids.h"
#include "resources/DlgTextInput_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<std::vector<std::string>>;

// Grid columns and rows count from 1, the lists in a table from 0. Column 7 of the grid is
// therefore index 6 of a row, its first dimension.
constexpr int kGrid = IDC_LIBTABLES_GRID;

// Reads the length first so that the buffer fits the cell; the extra character in the SSGetData
// call is for the terminating null. With SS_HEADER as the row it returns a column header.
std::string cellData(HWND grid, int col, int row)
{
    std::string s(static_cast<size_t>(SSGetDataLen(grid, col, row)), '\0');
    SSGetData(grid, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

// Returns one text per data column in grid order, so a widened or trimmed grid shows up as a
// longer or shorter list.
std::vector<std::string> headers(HWND grid)
{
    std::vector<std::string> out;
    const SS_COORD cols = SSGetMaxCols(grid);
    for (int c = 1; c <= cols; ++c)
        out.push_back(cellData(grid, c, SS_HEADER));
    return out;
}

std::string comboText(HWND combo)
{
    return testkit::windowText(combo);
}

// The editor works on the library files of the fixture, and its page writes them while the dialog
// is still open. The tests therefore take snapshots of the folder between steps as well as after
// the end.
class TablesPageTest : public LibraryDialogFixture {
protected:
    // Plays the script queued beforehand and returns true when the editor ended with OK. The
    // library is read again on each call. Unless a test passes another entry the editor opens on
    // RHS, which is why many scripts edit the grid without choosing a table.
    bool run(const char* startEntry = "RHS")
    {
        data.readLibrary();
        return StartDlgEditLibSections(data, startEntry);
    }
    static HWND control(HWND dialog, int id) { return testkit::findControl(dialog, id); }

    DlgEditLibData data;
};

// The part before the hyphen names the table, the rest the section, and both are matched
// regardless of case: "rhs-200X100x5" finds 200x100x5 in RHS. That section has index 5, so grid
// row 6 is selected.
TEST_F(TablesPageTest, StartEntryOpensItsTableAndRow)
{
    std::string table, shape;
    // Set to the opposite of the expected state, so a step that does not run cannot pass.
    bool tablesShown = false, groupsShown = true;
    SS_COORD col1 = 0, row1 = 0, col2 = 0, row2 = 0;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        table = comboText(control(d, IDC_LIBTABLES_TABLES));
        shape = comboText(control(d, IDC_LIBTABLES_SHAPE));
        tablesShown = IsWindowVisible(control(d, IDC_LIBTABLES_TABLES));
        groupsShown = IsWindowVisible(control(d, IDC_EDITLIB_GROUPS));
        SSGetSelectBlock(control(d, kGrid), &col1, &row1, &col2, &row2);
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(run("rhs-200X100x5"));
    EXPECT_EQ(table, "RHS");
    EXPECT_EQ(shape, "<Rectangular tube>");
    EXPECT_TRUE(tablesShown);
    EXPECT_FALSE(groupsShown);
    EXPECT_EQ(row1, 6);
    EXPECT_EQ(row2, 6);
}

// An entry decides the page, even when its table does not exist: "XYZ-1" opens the tables page on
// the first table, while an empty entry stays on the groups page. In both cases the tables combo
// already holds HEA.
TEST_F(TablesPageTest, UnknownStartTableOpensTheFirstAndNoEntryTheGroupsPage)
{
    std::vector<std::string> seen;
    for (const char* entry : {"XYZ-1", ""}) {
        testkit::Script user;
        user.inDialog([&](HWND d) {
            seen.push_back(comboText(control(d, IDC_LIBTABLES_TABLES)));
            seen.push_back(IsWindowVisible(control(d, IDC_LIBTABLES_TABLES)) ? "tables" : "groups");
        });
        user.click(IDCANCEL);
        EXPECT_FALSE(run(entry));
    }
    EXPECT_THAT(seen, ElementsAre("HEA", "tables", "HEA", "groups"));
}

// Follows one table through its life on disk: no file after New, a file once the save question is
// answered with Yes, the file under the new name after Rename, and none after Delete. The listings
// are taken between the steps because the final state alone would look as if nothing had happened.
TEST_F(TablesPageTest, NewTableIsSavedRenamedAndDeletedOnDisk)
{
    std::vector<std::string> filesAfterNew, filesAfterSave, filesAfterRename;
    std::vector<std::string> newHeaders;
    testkit::Script user;
    user.click(IDC_LIBTABLES_NEW).inDialog([&](HWND d) {
        newHeaders = headers(control(d, kGrid));
        filesAfterNew = tableFiles();
    });
    testkit::spread::typeIntoCell(user, kGrid, 1, 1, "S1");
    // Leaving the new table asks to save it.
    user.choose(IDC_LIBTABLES_TABLES, "HEA").answerMessageBox(IDYES);
    user.inDialog([&](HWND) { filesAfterSave = tableFiles(); });
    // The saved table has to be opened again, since answering the question went on to HEA.
    user.choose(IDC_LIBTABLES_TABLES, "New table");
    testkit::spread::typeIntoCell(user, kGrid, 7, 1, "12");
    // A new name takes the pending edit along without asking.
    user.click(IDC_LIBTABLES_RENAME).type(IDC_TEXTINPUT_EDIT, "Box").click(IDOK);
    user.inDialog([&](HWND) { filesAfterRename = tableFiles(); });
    user.click(IDC_LIBTABLES_DELETE).answerMessageBox(IDYES);
    user.click(IDOK);
    ASSERT_TRUE(run());

    // A new table has the six fixed columns and two placeholder dimensions.
    EXPECT_THAT(newHeaders, ElementsAre("SysName", "I/O", "EN", "DE", "NL", "FR", "Dim1", "Dim2"));
    EXPECT_THAT(filesAfterNew, ElementsAre("HEA.pr", "IPE.pr", "RHS.pr"));
    EXPECT_THAT(filesAfterSave, ElementsAre("HEA.pr", "IPE.pr", "New table.pr", "RHS.pr"));
    EXPECT_THAT(filesAfterRename, ElementsAre("Box.pr", "HEA.pr", "IPE.pr", "RHS.pr"));
    EXPECT_THAT(tableFiles(), ElementsAre("HEA.pr", "IPE.pr", "RHS.pr"));
    // Two boxes in total, for leaving and for deleting; the rename after an unsaved edit raised
    // none.
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, "Save the changes to the table <New table> before leaving it?");
    EXPECT_EQ(testkit::messageBoxes()[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(testkit::messageBoxes()[1].text, "Delete the table <Box> and its file?");
    EXPECT_EQ(testkit::messageBoxes()[1].type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
}

// Checks the contents where the test above checks the file names. Cells that were not typed get
// defaults: the active mark is 1, the dimensions are 0 and the other names are empty.
TEST_F(TablesPageTest, SavedAndRenamedTablesHoldTheGridsRows)
{
    Trx_ProfValuesTable saved, renamed;
    testkit::Script user;
    user.click(IDC_LIBTABLES_NEW);
    testkit::spread::typeIntoCell(user, kGrid, 1, 1, "S1");
    testkit::spread::typeIntoCell(user, kGrid, 3, 1, "Box S1");
    user.choose(IDC_LIBTABLES_TABLES, "HEA").answerMessageBox(IDYES);
    // Read while the editor is still open, because the rename further on takes this file away.
    user.inDialog([&](HWND) { saved = table("New table"); });
    user.choose(IDC_LIBTABLES_TABLES, "New table");
    testkit::spread::typeIntoCell(user, kGrid, 7, 1, "12");
    user.click(IDC_LIBTABLES_RENAME).type(IDC_TEXTINPUT_EDIT, "Box").click(IDOK);
    user.inDialog([&](HWND) { renamed = table("Box"); });
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
    EXPECT_EQ(plainRows(saved), (Rows{{"S1", "1", "Box S1", "", "", "", "0", "0"}}));
    // The 12 was not saved separately; it reached the file through the rename, which writes the
    // grid as it stands.
    EXPECT_EQ(plainRows(renamed), (Rows{{"S1", "1", "Box S1", "", "", "", "12", "0"}}));
    // Cancel does not undo what the page wrote.
    EXPECT_TRUE(exists("prof/Box.pr"));
}

struct BadNameCase {
    const char* name;
    const char* typed;
};

// A table name becomes a file name below "prof". Separators, a colon or a wildcard cannot be part
// of one, ".." means the parent folder, and "hea" would be the same file as HEA.pr because Windows
// ignores case in file names.
const BadNameCase kBadNames[] = {
    {"Empty", ""},    {"Blank", "   "},   {"Backslash", "a\\b"}, {"Slash", "..\\..\\x"},
    {"Colon", "C:x"}, {"Wildcard", "x*"}, {"TakenName", "hea"},  {"Dots", ".."},
};

class TablesPageBadNameTest : public TablesPageTest, public testing::WithParamInterface<BadNameCase> {};

// After the refusal the old name is still selected, the file has the same bytes, and the folder
// holds the same three files.
TEST_P(TablesPageBadNameTest, NameIsRefusedAndNothingChanges)
{
    const std::string before = readLibraryFile("prof/RHS.pr");
    std::string tableAfter;
    testkit::Script user;
    user.click(IDC_LIBTABLES_RENAME).type(IDC_TEXTINPUT_EDIT, GetParam().typed).click(IDOK);
    // The two kinds of refusal need different steps. An empty edit leaves the prompt open with no
    // message, so it must be cancelled, or the later steps would meet the prompt instead of the
    // page. The other names bring up a message to be answered.
    if (std::string(GetParam().typed).empty())
        user.click(IDCANCEL);  // the prompt itself keeps an empty edit open
    else
        user.answerMessageBox(IDOK);
    user.inDialog([&](HWND d) { tableAfter = comboText(control(d, IDC_LIBTABLES_TABLES)); });
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
    EXPECT_EQ(tableAfter, "RHS");
    EXPECT_EQ(readLibraryFile("prof/RHS.pr"), before);
    EXPECT_THAT(tableFiles(), ElementsAre("HEA.pr", "IPE.pr", "RHS.pr"));
}

// The name member becomes part of the test name, which lets gtest accept cases whose typed text
// contains characters not allowed there.
INSTANTIATE_TEST_SUITE_P(Names, TablesPageBadNameTest, testing::ValuesIn(kBadNames),
                         [](const auto& i) { return std::string(i.param.name); });

// The order inside a rename matters: the old file may go only after the new one is written. Here
// the write fails, so RHS.pr must still exist with its old contents, without the pending 999, and
// the page must go on showing RHS.
TEST_F(TablesPageTest, RenameWhoseWriteFailsKeepsTheOldFile)
{
    const std::string before = readLibraryFile("prof/RHS.pr");
    // A folder where the new file should go: the write cannot rename onto it.
    std::filesystem::create_directories(machine("prof/Tubes.pr"));
    std::string tableAfter;
    testkit::Script user;
    testkit::spread::typeIntoCell(user, kGrid, 7, 1, "999");
    user.click(IDC_LIBTABLES_RENAME).type(IDC_TEXTINPUT_EDIT, "Tubes").click(IDOK).answerMessageBox(IDOK);
    user.inDialog([&](HWND d) { tableAfter = comboText(control(d, IDC_LIBTABLES_TABLES)); });
    // Leaves by Cancel, so the pending edit is dropped without a save question.
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
    EXPECT_EQ(readLibraryFile("prof/RHS.pr"), before);
    EXPECT_EQ(tableAfter, "RHS");
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].caption, "Section library");
}

// Uses a table that is neither first nor last, so an index that is off by one, or one taken after
// the list has changed, would delete a neighbour's file. Afterwards the page shows HEA.
TEST_F(TablesPageTest, DeletingAMiddleTableDeletesItsOwnFile)
{
    std::string shownAfter;
    testkit::Script user;
    user.choose(IDC_LIBTABLES_TABLES, "IPE").click(IDC_LIBTABLES_DELETE).answerMessageBox(IDYES);
    user.inDialog([&](HWND d) { shownAfter = comboText(control(d, IDC_LIBTABLES_TABLES)); });
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_THAT(tableFiles(), ElementsAre("HEA.pr", "RHS.pr"));
    EXPECT_EQ(shownAfter, "HEA");
}

// Removes the three tables one after another, each with its own question. With no table left the
// grid has no rows and Delete is greyed, but New must stay enabled, or the page could not be used
// any further.
TEST_F(TablesPageTest, DeletingTheLastTableLeavesAnEmptyPageThatLeavesWithoutAsking)
{
    int rowsLeft = -1;
    bool deleteEnabled = true, newEnabled = false;
    // The expected text is empty, so the variable starts with something else.
    std::string shownAfter = "?";
    testkit::Script user;
    for (int i = 0; i < 3; ++i)
        user.click(IDC_LIBTABLES_DELETE).answerMessageBox(IDYES);
    user.inDialog([&](HWND d) {
        const SS_COORD rows = SSGetMaxRows(control(d, kGrid));
        rowsLeft = static_cast<int>(rows);
        deleteEnabled = IsWindowEnabled(control(d, IDC_LIBTABLES_DELETE));
        newEnabled = IsWindowEnabled(control(d, IDC_LIBTABLES_NEW));
        shownAfter = comboText(control(d, IDC_LIBTABLES_TABLES));
    });
    user.click(IDOK);
    ASSERT_TRUE(run("RHS-100x50x4"));
    EXPECT_THAT(tableFiles(), IsEmpty());
    EXPECT_EQ(rowsLeft, 0);
    EXPECT_FALSE(deleteEnabled);
    EXPECT_TRUE(newEnabled);
    EXPECT_EQ(shownAfter, "");
    EXPECT_EQ(testkit::messageBoxes().size(), 3u);   // the three deletions, no save question
    EXPECT_EQ(data.profileTables.logicalLength, 3);  // the list handed back is the data's
}

// Leaving the unreadable IPE must raise no save question, since a Yes would replace its contents
// with whatever the grid shows. The one message comes from the edit in RHS, and IPE.pr stays byte
// for byte the same.
TEST_F(TablesPageTest, AnUnreadableTableIsNotOfferedForSaving)
{
    writeLibraryFile("prof/IPE.pr", "not a table\n");
    testkit::Script user;
    testkit::spread::typeIntoCell(user, kGrid, 7, 1, "111");
    user.choose(IDC_LIBTABLES_TABLES, "IPE").answerMessageBox(IDNO);
    user.choose(IDC_LIBTABLES_TABLES, "RHS");
    user.click(IDOK);
    ASSERT_TRUE(run());
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);  // only the question on leaving RHS
    EXPECT_EQ(readLibraryFile("prof/IPE.pr"), "not a table\n");
    EXPECT_EQ(table("RHS").rows[0][6].str(), "100");  // No dropped the edit
}

// Cancel in the question means staying: the combo goes back to RHS and the cell keeps the typed
// text. The edit also still counts as unsaved, so OK has to ask again before it writes.
TEST_F(TablesPageTest, CancellingTheSaveQuestionKeepsTheTable)
{
    std::string tableAfter, cellAfter;
    testkit::Script user;
    testkit::spread::typeIntoCell(user, kGrid, 1, 1, "99x99x9");
    user.choose(IDC_LIBTABLES_TABLES, "HEA").answerMessageBox(IDCANCEL);
    user.inDialog([&](HWND d) {
        tableAfter = comboText(control(d, IDC_LIBTABLES_TABLES));
        cellAfter = cellData(control(d, kGrid), 1, 1);
    });
    // OK asks again; Yes writes the edit.
    user.click(IDOK).answerMessageBox(IDYES);
    ASSERT_TRUE(run());
    EXPECT_EQ(tableAfter, "RHS");
    EXPECT_EQ(cellAfter, "99x99x9");
    EXPECT_EQ(table("RHS").rows[0][0].str(), "99x99x9");
}

TEST_F(TablesPageTest, ShapeHeadersAreAppliedAndSurplusColumnsTrimmedOnlyWhenAsked)
{
    // An empty file is enough for the shape to be offered by its file name. It has to exist before
    // the editor starts.
    writeLibraryFile("prof/Frame.dwg", "");
    std::vector<std::string> wider, kept, trimmed, drawing;
    testkit::Script user;
    // The queued step runs after grab has returned, so the inner lambda refers to the caller's
    // vector, which lives until the end of the test.
    auto grab = [&](std::vector<std::string>& into) {
        user.inDialog([&into](HWND d) { into = headers(testkit::findControl(d, kGrid)); });
    };
    user.choose(IDC_LIBTABLES_SHAPE, "<I beam>");  // five labels: the grid widens, nothing asked
    grab(wider);
    user.choose(IDC_LIBTABLES_SHAPE, "<Round bar>").answerMessageBox(IDNO);
    grab(kept);
    user.choose(IDC_LIBTABLES_SHAPE, "<I beam>");
    user.choose(IDC_LIBTABLES_SHAPE, "<Round bar>").answerMessageBox(IDYES);
    grab(trimmed);
    user.choose(IDC_LIBTABLES_SHAPE, "Frame.dwg");  // a drawing never asks
    grab(drawing);
    user.click(IDOK).answerMessageBox(IDYES);
    ASSERT_TRUE(run());
    EXPECT_THAT(wider, ElementsAre("SysName", "I/O", "EN", "DE", "NL", "FR", "h", "b", "tw", "tf", "r"));
    // Without trimming the surplus columns keep their old headers.
    EXPECT_THAT(kept, ElementsAre("SysName", "I/O", "EN", "DE", "NL", "FR", "d", "b", "tw", "tf", "r"));
    EXPECT_THAT(trimmed, ElementsAre("SysName", "I/O", "EN", "DE", "NL", "FR", "d"));
    EXPECT_THAT(drawing, ElementsAre("SysName", "I/O", "EN", "DE", "NL", "FR", "d"));
    // The two questions about surplus columns, answered No and Yes, and the save question at OK,
    // which shows that a changed shape counts as an edit.
    ASSERT_EQ(testkit::messageBoxes().size(), 3u);
    EXPECT_EQ(testkit::messageBoxes()[0].text,
              "The shape <Round bar> has fewer dimensions than the table has columns.\n"
              "Remove the surplus columns and their values?");
    const Trx_ProfValuesTable saved = table("RHS");
    EXPECT_EQ(saved.shape.str(), "Frame.dwg");
    // Six fixed columns and the one dimension left after trimming; the drawing chosen last did not
    // bring the others back.
    EXPECT_EQ(saved.headers.logicalLength, 7);
}

// Row 2, 100x100x4, moves up to row 1 and down again, then a row is inserted and one deleted. The
// count returns to eight, but 100x100x4 is missing: the selection stayed on it, so Delete took
// that row and not the inserted one.
TEST_F(TablesPageTest, RowButtonsEditTheGridAndCancelWritesNothing)
{
    const std::string before = readLibraryFile("prof/RHS.pr");
    std::vector<std::string> afterUp, afterAll;
    testkit::Script user;
    // Clears the list inside the queued step, so a capture holds just the rows present when the
    // step runs.
    auto names = [&](std::vector<std::string>& into) {
        user.inDialog([&into](HWND d) {
            HWND grid = testkit::findControl(d, kGrid);
            into.clear();
            for (int r = 1; r <= SSGetMaxRows(grid); ++r)
                into.push_back(cellData(grid, 1, r));
        });
    };
    testkit::spread::clickCell(user, kGrid, 1, 2);
    user.click(IDC_LIBTABLES_ROWUP);  // the selection moves with the row
    names(afterUp);
    user.click(IDC_LIBTABLES_ROWDOWN).click(IDC_LIBTABLES_INSERTROW).click(IDC_LIBTABLES_DELETEROW);
    names(afterAll);
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
    ASSERT_EQ(afterUp.size(), 8u);
    EXPECT_EQ(afterUp[0], "100x100x4");
    EXPECT_EQ(afterUp[1], "100x50x4");
    ASSERT_EQ(afterAll.size(), 8u);
    EXPECT_EQ(afterAll[0], "100x50x4");
    EXPECT_THAT(afterAll, testing::Not(testing::Contains("100x100x4")));
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
    // Cancel drops the row changes without a question, and the file keeps its bytes.
    EXPECT_EQ(readLibraryFile("prof/RHS.pr"), before);
}

// Escape on a control of this page acts as OK, not as Cancel, and so passes through the same save
// question. Yes writes the 101 from grid row 2, column 7 to index 1, 6 of the table.
TEST_F(TablesPageTest, EscapeInThePageConfirmsTheEditorWithItsSaveQuestion)
{
    testkit::Script user;
    testkit::spread::typeIntoCell(user, kGrid, 7, 2, "101");
    user.focus(IDC_LIBTABLES_SHAPE).key(VK_ESCAPE).answerMessageBox(IDYES);
    EXPECT_TRUE(run());
    EXPECT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(table("RHS").rows[1][6].str(), "101");
}

}  // namespace
