// DlgSSStringArrayTest.cpp - the string-grid editor, used through startGridDialog by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_user.h>

#include <string>
#include <vector>

#include "DialogSizes.h"
#include "Trx_Texts.h"
#include "SheetFixture.h"
#include "frame/ModuleFrame.h"
#include "resources/DlgFormulas_ids.h"
#include "resources/DlgSSStringArray_ids.h"
#include "spreadsheet/DlgSSStringArray.h"
#include "tests/support/TestTexts.h"

namespace sheettest {
namespace {

using trxtest::cellData;

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<std::vector<std::string>>;

// Each test queues a scripted user's steps first and then opens the modal grid dialog, because the
// call does not return until the script has closed it. Whatever has to be seen in the open dialog
// is copied into locals by inDialog steps and checked afterwards. Rows travel as plain vectors
// through list() and table() into the dialog's arrays and come back through plain() for
// comparison. Cell positions are given as column, then row, both counted from 1.
constexpr int kGrid = IDC_SS_STRINGARRAY_GRID;

// An empty vector gives an empty array, which the dialog takes as no names.
Trx_StringArray list(const std::vector<std::string>& texts)
{
    Trx_StringArray out;
    for (const std::string& t : texts)
        out.append(Trx_String(t));
    return out;
}

// Rows keep their own lengths, so a test can hand in rows that are longer or shorter than the
// column list.
Trx_Array<Trx_StringArray> table(const Rows& rows)
{
    Trx_Array<Trx_StringArray> out;
    for (const auto& row : rows)
        out.append(list(row));
    return out;
}

// Copies exactly logicalLength texts per row and adds nothing, so a comparison also shows whether
// a row was cut or padded.
Rows plain(const Trx_Array<Trx_StringArray>& rows)
{
    Rows out;
    for (int i = 0; i < rows.logicalLength; ++i) {
        out.emplace_back();
        for (int j = 0; j < rows[i].logicalLength; ++j)
            out.back().emplace_back(rows[i][j].c_str());
    }
    return out;
}

class GridDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        useModuleResources();
        // Must follow useModuleResources(), since the guard stores whichever resource handle is
        // current at this moment.
        gTempResourceOverride.SaveDefaultResource(AfxGetResourceHandle());
        // Dialog records outlive a single test; without this, dialogsShown() could report another
        // test's dialogs.
        trxwin::clearRecords();
    }
    void TearDown() override { trxwin::clearRecords(); }

    // Opens the dialog with two columns, so two is the width that rows are cut or padded to. The
    // result is true after OK and false after Cancel.
    bool run(Trx_Array<Trx_StringArray>& rows, bool addRemove = true, const Trx_StringArray& rowNames = {},
             const char* sizeKey = "TEST_GRID")
    {
        return startGridDialog(list({"Name", "Size"}), rowNames, rows, addRemove, sizeKey, "Sections");
    }
};

// The first row has three texts for two columns and loses "dropped". The second has one, gets an
// empty Size cell and takes "100" there.
TEST_F(GridDialogTest, OkReturnsTheEditedRowsCutOrPaddedToTheColumns)
{
    Trx_Array<Trx_StringArray> rows = table({{"IPE 200", "200", "dropped"}, {"HEA"}});
    std::string caption, longRowInGrid;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        caption = testkit::windowText(d);
        longRowInGrid = cellData(GetDlgItem(d, kGrid), 2, 1);
    });
    testkit::spread::typeIntoCell(user, kGrid, 2, 2, "100");
    testkit::spread::typeIntoCell(user, kGrid, 1, 1, "IPE 220");
    user.click(IDOK);
    ASSERT_TRUE(run(rows));
    EXPECT_EQ(caption, "Sections");
    EXPECT_EQ(longRowInGrid, "200");
    EXPECT_EQ(plain(rows), (Rows{{"IPE 220", "200"}, {"HEA", "100"}}));
}

// The given rows do not fit the two columns, so the exact comparison shows that Cancel neither
// stores the edit nor cuts or pads a row.
TEST_F(GridDialogTest, CancelLeavesTheCallersRowsAlone)
{
    const Rows given = {{"IPE 200", "200", "kept"}, {"HEA"}};
    Trx_Array<Trx_StringArray> rows = table(given);
    testkit::Script user;
    testkit::spread::typeIntoCell(user, kGrid, 1, 1, "changed");
    user.click(IDCANCEL);
    EXPECT_FALSE(run(rows));
    EXPECT_EQ(plain(rows), given);
}

// Adding below row 1 gives a, new, b, c, so "b" is now row 3. Removing row 3 moves "c" up into it,
// and the active row stays 3.
TEST_F(GridDialogTest, AddInsertsBelowTheActiveRowAndRemoveDeletesIt)
{
    Trx_Array<Trx_StringArray> rows = table({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    testkit::Script user;
    testkit::spread::clickCell(user, kGrid, 1, 1);
    user.click(IDC_SS_STRINGARRAY_ADD);
    testkit::spread::typeIntoCell(user, kGrid, 1, 2, "new");
    testkit::spread::clickCell(user, kGrid, 2, 3);  // "b"
    user.click(IDC_SS_STRINGARRAY_REMOVE);
    int active = 0;
    // The active cell has to be read between Remove and OK, while the grid still exists.
    user.inDialog([&](HWND d) {
        SS_COORD col = 0, row = 0;
        SSGetActiveCell(GetDlgItem(d, kGrid), &col, &row);
        active = static_cast<int>(row);
    });
    user.click(IDOK);
    ASSERT_TRUE(run(rows));
    EXPECT_EQ(active, 3) << "the row that moved up takes the removed one's place";
    EXPECT_EQ(plain(rows), (Rows{{"a", "1"}, {"new", ""}, {"c", "3"}}));
}

// Remove comes first, when there is no row to delete, and must change nothing. Add then makes the
// one row that OK returns, with an empty text for each of the two columns.
TEST_F(GridDialogTest, EmptyGridShowsHeadersTakesAddedRowsAndIgnoresRemove)
{
    Trx_Array<Trx_StringArray> rows;
    std::string header;
    testkit::Script user;
    // SS_HEADER in the row position addresses the column header, here that of column 2.
    user.inDialog([&](HWND d) { header = cellData(GetDlgItem(d, kGrid), 2, SS_HEADER); })
        .click(IDC_SS_STRINGARRAY_REMOVE)
        .click(IDC_SS_STRINGARRAY_ADD)
        .click(IDOK);
    ASSERT_TRUE(run(rows));
    EXPECT_EQ(header, "Size");
    EXPECT_EQ(plain(rows), (Rows{{"", ""}}));
}

TEST_F(GridDialogTest, WithoutAddRemoveTheButtonsAreHidden)
{
    Trx_Array<Trx_StringArray> rows = table({{"a", "1"}});
    // Both start as true, the opposite of what is expected, so the test fails if the step that
    // reads them does not run.
    bool addShown = true, removeShown = true;
    testkit::Script user;
    user.inDialog([&](HWND d) {
            addShown = IsWindowVisible(GetDlgItem(d, IDC_SS_STRINGARRAY_ADD)) != FALSE;
            removeShown = IsWindowVisible(GetDlgItem(d, IDC_SS_STRINGARRAY_REMOVE)) != FALSE;
        })
        .click(IDOK);
    ASSERT_TRUE(run(rows, false));
    EXPECT_FALSE(addShown);
    EXPECT_FALSE(removeShown);
    EXPECT_EQ(rows.logicalLength, 1);
}

TEST_F(GridDialogTest, ButtonsShowTheirLanguageTexts)
{
    Trx_Array<Trx_StringArray> rows = table({{"a", "1"}});
    std::vector<std::string> shown;
    testkit::Script user;
    user.inDialog([&](HWND d) {
            // The order of the ids fixes the order of the texts expected below: OK, Cancel, Add,
            // Remove.
            for (int id : {IDOK, IDCANCEL, IDC_SS_STRINGARRAY_ADD, IDC_SS_STRINGARRAY_REMOVE})
                shown.push_back(testkit::windowText(GetDlgItem(d, id)));
        })
        .click(IDOK);
    ASSERT_TRUE(run(rows));
    EXPECT_THAT(shown, ElementsAre(dialString(1), dialString(2), dialString(606), dialString(607)));
}

// One script serves two dialogs in turn: the steps up to the first OK belong to the run with row
// names, the rest to the run without.
TEST_F(GridDialogTest, RowNamesShowTheRowHeaders)
{
    Trx_Array<Trx_StringArray> rows = table({{"a", "1"}, {"b", "2"}});
    bool shownWith = false, shownWithout = true;
    std::string second;
    testkit::Script user;
    user.inDialog([&](HWND d) {
            HWND grid = GetDlgItem(d, kGrid);
            shownWith = SSGetBool(grid, SSB_SHOWROWHEADERS) != FALSE;
            // SS_HEADER in the column position addresses the row header, here that of row 2.
            second = cellData(grid, SS_HEADER, 2);
        })
        .click(IDOK)
        .inDialog([&](HWND d) { shownWithout = SSGetBool(GetDlgItem(d, kGrid), SSB_SHOWROWHEADERS) != FALSE; })
        .click(IDOK);
    ASSERT_TRUE(run(rows, true, list({"first", "second"})));
    ASSERT_TRUE(run(rows));
    EXPECT_TRUE(shownWith);
    EXPECT_EQ(second, "second");
    EXPECT_FALSE(shownWithout);
}

// Uses the dialog class directly, because the template has to be exchanged before DoModal() loads
// it. OK then ends as IDCANCEL, so a missing grid is not read as an empty table that would wipe
// the rows.
TEST_F(GridDialogTest, OkWithoutAGridKeepsTheRows)
{
    // A template without the grid's placeholder: the grid cannot be made.
    DlgSSStringArray dialog;
    dialog.m_lpszTemplateName = MAKEINTRESOURCE(IDD_DLG_FORMULAS);
    dialog.columnNames = list({"Name", "Size"});
    dialog.rows = table({{"IPE 200", "200"}});
    testkit::Script user;
    user.click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(plain(dialog.rows), (Rows{{"IPE 200", "200"}}));
}

// The script stays empty because no dialog may open; the call returns false at once and leaves the
// row as it was.
TEST_F(GridDialogTest, NoColumnNamesShowsNothing)
{
    Trx_Array<Trx_StringArray> rows = table({{"a"}});
    testkit::Script user;
    EXPECT_FALSE(startGridDialog(Trx_StringArray(), Trx_StringArray(), rows, true, "", ""));
    EXPECT_THAT(trxwin::dialogsShown(), IsEmpty());
    EXPECT_EQ(rows.logicalLength, 1);
}

// The first run resizes the dialog and closes it with OK; the second, with the same empty key,
// must open at that size.
TEST_F(GridDialogTest, EmptySizeKeyKeepsTheSizeUnderTheDefaultKey)
{
    Trx_Array<Trx_StringArray> rows = table({{"a", "1"}});
    CRect resized, restored, gridBefore, gridAfter;
    testkit::Script user;
    user.inDialog([&](HWND d) { GetWindowRect(GetDlgItem(d, kGrid), &gridBefore); })
        .resize(700, 500)
        .inDialog([&](HWND d) {
            GetWindowRect(d, &resized);
            GetWindowRect(GetDlgItem(d, kGrid), &gridAfter);
        })
        .click(IDOK)
        .inDialog([&](HWND d) { GetWindowRect(d, &restored); })
        .click(IDOK);
    ASSERT_TRUE(run(rows, true, {}, ""));
    ASSERT_TRUE(run(rows, true, {}, ""));
    EXPECT_GT(gridAfter.Width(), gridBefore.Width()) << "the grid follows the dialog";
    // Compared with the measured rectangle, not with 700 x 500, so it does not matter which part
    // of the window resize() counts.
    EXPECT_EQ(restored.Width(), resized.Width());
    EXPECT_EQ(restored.Height(), resized.Height());

    CWnd probe;
    ASSERT_TRUE(probe.CreateEx(0, "STATIC", "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Asks for the fallback key by name and with an unrelated window, which shows that the size is
    // tied to this key and not to the dialog object.
    EXPECT_TRUE(ChangeDlgSize(&probe, "DLG_SS_STRINGARRAY", false));
    probe.DestroyWindow();
}

}  // namespace
}  // namespace sheettest
