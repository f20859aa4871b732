// Trx_ProfValuesTableGridTest.cpp - a profile table shown in a grid, edited
// there as a user would, and taken back.
#include "library/Trx_ProfValuesTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fpspread.h>
#include <fpspread_celltypes.h>
#include <fpspread_user.h>

#include "LibraryFixture.h"
#include "spreadsheet/Trx_Spread.h"

namespace {

// Checks that a profile table survives being shown in a spreadsheet grid, edited by simulated
// typing and clicking, and written back to disk. The fixture creates a hidden window with a
// placeholder control carrying this id, and the grid is created from it. Data passes from file to
// table, to grid, to a second table, and back to file. Grid columns and rows count from 1, while
// the table's arrays count from 0, so grid cell (8, 3) is rows[2][7].
constexpr int kPlaceholder = 1196;

// A window holding a placeholder, and the grid made in its place.
class ProfValuesTableGridTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        parent_ = CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        // For a child window the menu argument carries the control id, hence the cast; the grid
        // finds the placeholder by that id.
        HWND placeholder =
            CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 560, 360, parent_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlaceholder)), nullptr, nullptr);
        ASSERT_NE(placeholder, nullptr);
        ASSERT_TRUE(grid_.createFromPlaceholder(CWnd::FromHandle(parent_), kPlaceholder, true));
    }
    void TearDown() override
    {
        // The handle is null when setup stopped before the grid was made, and teardown still runs
        // then.
        if (grid_.GetSafeHwnd())
            grid_.DestroyWindow();
        DestroyWindow(parent_);
        LibraryFixture::TearDown();
    }

    HWND sheet() { return grid_.GetSafeHwnd(); }
    std::string value(int col, int row)
    {
        Trx_String text;
        grid_.getCellText(col, row, text, 3);
        return text.str();
    }

    HWND parent_ = nullptr;
    Trx_Spread grid_;
};

// A five-language table with Windows-1252 names, as a user edits it.
TEST_F(ProfValuesTableGridTest, TableEditedInTheGridIsWrittenAndReadBackEqual)
{
    Trx_ProfValuesTable t;
    t.name = "Rohr";
    t.shape = "11";
    // Two fixed columns, five languages and two dimensions make the nine columns expected in the
    // grid.
    t.headers = texts({"SysName", "I/O", "English", "Deutsch", "Nederlands", "Francais", "Korean", "d", "t"});
    t.rows.append(texts({"48x3", "1", "Tube 48x3", "Rohr 48x3", "Buis 48x3", "Tube \xE0 48x3", "48x3", "48.0", "3.0"}));
    t.rows.append(texts({"60x4", "0", "Tube 60x4", "Rohr 60x4", "Buis 60x4", "Tube \xE0 60x4", "60x4", "60.0", "4.0"}));
    ASSERT_TRUE(t.writeToFile("Rohr"));

    Trx_ProfValuesTable shown;
    ASSERT_TRUE(shown.readFromFile("Rohr"));
    ASSERT_TRUE(shown.setToSS(grid_));
    EXPECT_EQ(grid_.getMaxRows(), 2);
    EXPECT_EQ(grid_.getMaxCols(), 9);
    EXPECT_EQ(grid_.getCellType(2, 1), 12);  // the active flag as a check box
    // Column 6 is Francais; the byte E0 must come through the file and the grid unchanged.
    EXPECT_EQ(value(6, 1), "Tube \xE0 48x3");
    // Filling the grid must not count as a change, so that the flag set further down stems from
    // the user's edits alone.
    EXPECT_FALSE(SSGetBool(sheet(), SSB_CHANGEMADE));

    // The user renames a section, switches the second one on and adds a size.
    ASSERT_TRUE(fpspread_user::TypeIntoCell(sheet(), 4, 1,
                                            "Gro\xDF"
                                            "es Rohr 48x3"));
    ASSERT_TRUE(fpspread_user::ToggleCheck(sheet(), 2, 2));
    // Row 3 is just past the two existing rows, so the new size is added at the end.
    ASSERT_TRUE(grid_.insertRow(3, false, true));
    ASSERT_TRUE(fpspread_user::TypeIntoCell(sheet(), 1, 3, "76x5"));
    ASSERT_TRUE(fpspread_user::TypeIntoCell(sheet(), 8, 3, "76.0"));
    EXPECT_TRUE(SSGetBool(sheet(), SSB_CHANGEMADE));

    Trx_ProfValuesTable edited;
    ASSERT_TRUE(edited.getFromSS(grid_));
    // The shape is carried over by hand, because the table taken from the grid does not supply it
    // and the written file needs it.
    edited.shape = shown.shape;
    ASSERT_TRUE(edited.writeToFile("Rohr"));

    Trx_ProfValuesTable back;
    ASSERT_TRUE(back.readFromFile("Rohr"));
    EXPECT_EQ(back.name.str(), "Rohr");
    EXPECT_EQ(back.shape.str(), "11");
    // Headers are compared with the first table, which never passed through the grid.
    EXPECT_EQ(plain(back.headers), plain(t.headers));
    ASSERT_EQ(back.rows.logicalLength, 3);
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    EXPECT_EQ(plain(back.rows[0]), (std::vector<std::string>{"48x3", "1", "Tube 48x3",
                                                             "Gro\xDF"
                                                             "es Rohr 48x3",
                                                             "Buis 48x3", "Tube \xE0 48x3", "48x3", "48.0", "3.0"}));
    // Only the flag differs from the original row: the click turned 0 into 1.
    EXPECT_EQ(plain(back.rows[1]), (std::vector<std::string>{"60x4", "1", "Tube 60x4", "Rohr 60x4", "Buis 60x4",
                                                             "Tube \xE0 60x4", "60x4", "60.0", "4.0"}));
    EXPECT_EQ(back.rows[2][0].str(), "76x5");
    EXPECT_EQ(back.rows[2][7].str(), "76.0");
    EXPECT_EQ(back.getNrLanguages(), 5);
}

TEST_F(ProfValuesTableGridTest, EveryRowHeaderShowsTheTableName)
{
    Trx_ProfValuesTable t;
    t.name = "HEA";
    t.headers = texts({"SysName", "I/O", "A", "B", "C", "D"});
    // Three rows with different system names, so the repeated header can come only from the
    // table's name.
    for (int r = 0; r < 3; ++r)
        t.rows.append(texts({std::to_string(100 + r), "1", "a", "b", "c", "d"}));
    ASSERT_TRUE(t.setToSS(grid_));
    Trx_StringArray headers;
    grid_.getRowHeaders(headers);
    EXPECT_EQ(plain(headers), (std::vector<std::string>{"HEA", "HEA", "HEA"}));
}

TEST_F(ProfValuesTableGridTest, TableWithoutRowsLeavesTheGridEmpty)
{
    Trx_ProfValuesTable full;
    full.name = "X";
    full.headers = texts({"SysName", "I/O"});
    full.rows.append(texts({"1", "1"}));
    // The grid is filled first, so the zero counts below prove that it was emptied and not merely
    // never used.
    ASSERT_TRUE(full.setToSS(grid_));

    Trx_ProfValuesTable empty;
    empty.headers = texts({"SysName", "I/O"});
    // Without rows the call reports false, yet it still clears what was shown before.
    EXPECT_FALSE(empty.setToSS(grid_));
    EXPECT_EQ(grid_.getMaxRows(), 0);
    EXPECT_EQ(grid_.getMaxCols(), 0);

    // Begins with one row to show that a failed read from an empty grid leaves the table's rows in
    // place.
    Trx_ProfValuesTable taken = full;
    EXPECT_FALSE(taken.getFromSS(grid_));
    EXPECT_EQ(taken.rows.logicalLength, 1);
}

}  // namespace
