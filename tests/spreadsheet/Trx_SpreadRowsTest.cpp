// Trx_SpreadRowsTest.cpp - row and column editing and Tab navigation of the spreadsheet wrapper.
#include <gmock/gmock.h>
#include <trx_win_user.h>

#include "SheetFixture.h"

namespace sheettest {
namespace {

// Exercises row and column editing on a small sheet whose cells spell out their own position, so a
// copied, shifted or swapped cell gives itself away by its text. Each editing test fills the
// sheet, runs wrapper operations and reads the cells, locks and colours back through the control.
// A second fixture locks all but two cells and sends keys through one helper that sets the active
// cell and a simulated Shift state first. The expected values depend on that order: active cell,
// Shift, then the key.
class RowsTest : public SheetFixture {
protected:
    // A 3 x 4 sheet whose cells read "c,r"; row 2 has a combo in column 2,
    // a locked first cell and a coloured third one.
    void makeFilledSheet()
    {
        makeSheet(3, 4);
        for (int r = 1; r <= 4; ++r) {
            SSSetData(h(), Trx_Spread::kHeader, r, ("R" + std::to_string(r)).c_str());
            for (int c = 1; c <= 3; ++c)
                SSSetData(h(), c, r, (std::to_string(c) + "," + std::to_string(r)).c_str());
        }
        sheet->setComboCell(2, 2, stringArr("2,2", "other"), false);
        // The text is written again once the cell is a combo, so the later checks do not depend on
        // what the change of type leaves in it.
        SSSetData(h(), 2, 2, "2,2");
        SSSetLock(h(), 1, 2, TRUE);
        SSSetColor(h(), 3, 2, RGB(255, 0, 0), RGB(0, 0, 0));
        // Without this reset a later changed() could report the filling above instead of the
        // operation under test.
        clearChanged();
    }

    COLORREF back(int col, int row)
    {
        COLORREF b = 0;
        COLORREF f = 0;
        SSGetColor(h(), col, row, &b, &f);
        return b;
    }
};

TEST_F(RowsTest, InsertedRowCopiesTheRowItPushedDown)
{
    makeFilledSheet();
    ASSERT_TRUE(sheet->insertRow(2, false, true));
    EXPECT_EQ(sheet->getMaxRows(), 5);
    // Old row 2 now stands in rows 2 and 3, and old row 4 has moved to row 5. Cell type, lock and
    // colour must come along with the texts.
    EXPECT_EQ(data(1, 2), "1,2");
    EXPECT_EQ(data(1, 3), "1,2");
    EXPECT_EQ(data(1, 5), "1,4");
    EXPECT_EQ(sheet->getCellType(2, 2), SS_TYPE_COMBOBOX);
    EXPECT_TRUE(locked(1, 2));
    EXPECT_EQ(back(3, 2), RGB(255, 0, 0));
    EXPECT_EQ(data(Trx_Spread::kHeader, 2), "R2");
    EXPECT_TRUE(changed());
}

TEST_F(RowsTest, InsertOutsideTheSheetDoesNothing)
{
    makeFilledSheet();
    // With four rows, 5 is the last position that leaves no gap; 6 is refused.
    EXPECT_FALSE(sheet->insertRow(6, false, true));
    // Row 0 and below are headers: a whole-column selection must not reach them.
    EXPECT_FALSE(sheet->insertRow(0, false, true));
    EXPECT_FALSE(sheet->insertRow(-1, false, true));
    EXPECT_EQ(sheet->getMaxRows(), 4);
    EXPECT_EQ(data(1, Trx_Spread::kHeader), "");
    EXPECT_EQ(sheet->deleteRow(0), 0);
    EXPECT_EQ(sheet->getMaxRows(), 4);

    // One past the last row is a valid position, but no row is pushed down there, so there is
    // nothing to copy and the new row stays empty.
    ASSERT_TRUE(sheet->insertRow(5, false, true));
    EXPECT_EQ(sheet->getMaxRows(), 5);
    EXPECT_EQ(data(1, 5), "");
}

TEST_F(RowsTest, AppendAndDeleteKeepTheCounts)
{
    makeFilledSheet();
    // The result is the new row count. With true the new row repeats the last one, hence "2,4";
    // with false it stays empty.
    EXPECT_EQ(sheet->appendRow(true), 5);
    EXPECT_EQ(data(2, 5), "2,4");
    EXPECT_EQ(sheet->appendRow(false), 6);
    EXPECT_EQ(data(2, 6), "");

    // Deleting also returns the count that is left, 6 - 1 = 5 rows here and 3 - 1 = 2 columns
    // below; 0 means nothing was deleted. After both, cell (1,2) holds what began as column 2, row
    // 3.
    EXPECT_EQ(sheet->deleteRow(2), 5);
    EXPECT_EQ(data(1, 2), "1,3");
    EXPECT_EQ(sheet->deleteColumn(1), 2);
    EXPECT_EQ(data(1, 2), "2,3");
    EXPECT_EQ(sheet->deleteRow(9), 0);

    // A sheet without rows has no last row to copy, yet the append must still make row 1.
    makeHost();
    makeSheet(2, 0);
    EXPECT_EQ(sheet->appendRow(true), 1);
    EXPECT_EQ(data(1, 1), "");
}

TEST_F(RowsTest, InsertedColumnCopiesTheColumnItPushedRight)
{
    makeFilledSheet();
    ASSERT_TRUE(sheet->insertColumn(3, false, true));
    EXPECT_EQ(sheet->getMaxCols(), 4);
    // Old column 3 has moved to column 4 and its copy fills column 3, so both read "3,1"; the
    // colour in row 2 is copied too.
    EXPECT_EQ(data(3, 1), "3,1");
    EXPECT_EQ(data(4, 1), "3,1");
    EXPECT_EQ(back(3, 2), RGB(255, 0, 0));
}

TEST_F(RowsTest, MovingRowsSwapsThemWithinTheSheet)
{
    makeFilledSheet();
    sheet->selectBlock(3, 2, 3, 2);
    ASSERT_TRUE(sheet->moveSelectedRowDown());
    // Rows 2 and 3 change places with their locks, and the selection follows the moved row while
    // keeping its column.
    EXPECT_EQ(data(1, 3), "1,2");
    EXPECT_EQ(data(1, 2), "1,3");
    EXPECT_TRUE(locked(1, 3));
    EXPECT_EQ(sheet->getSelectedRow(), 3);
    EXPECT_EQ(sheet->getSelectedCol(), 3);

    sheet->selectBlock(1, 1, 1, 1);
    EXPECT_FALSE(sheet->moveSelectedRowUp());
    EXPECT_EQ(data(1, 1), "1,1");
    sheet->selectBlock(1, 4, 1, 4);
    EXPECT_FALSE(sheet->moveSelectedRowDown());
}

TEST_F(RowsTest, MovesStayOffTheHeaderRowAndWithinTheSheet)
{
    makeFilledSheet();
    SSSetData(h(), 1, Trx_Spread::kHeader, "H1");
    // A selection that starts on the header row would swap the headers down.
    EXPECT_FALSE(sheet->moveRows(0, 0, 1));
    // The block 3 to 5 ends below row 4, so the whole move is refused rather than cut to fit.
    EXPECT_FALSE(sheet->moveRows(3, 5, 1));
    EXPECT_EQ(data(1, Trx_Spread::kHeader), "H1");
    EXPECT_EQ(data(1, 1), "1,1");
    EXPECT_EQ(data(1, 3), "1,3");
    // A refused move must not mark the sheet as changed.
    EXPECT_FALSE(changed());
}

TEST_F(RowsTest, TextsGoIntoTheRowInsertedBelowTheSelection)
{
    makeFilledSheet();
    sheet->selectBlock(2, 2, 2, 2);
    // Row 2 is selected, so the new row is row 3, and the texts fill it from column 1.
    ASSERT_TRUE(sheet->insertRowWithTexts(stringArr("x", "y")));
    EXPECT_EQ(sheet->getMaxRows(), 5);
    EXPECT_EQ(data(1, 3), "x");
    EXPECT_EQ(data(2, 3), "y");
    // The rows pushed down keep their texts, the old last one too.
    EXPECT_EQ(data(1, 4), "1,3");
    EXPECT_EQ(data(1, 5), "1,4");
}

TEST_F(RowsTest, CheckAndUncheckTouchOnlyCheckCellsOfTheSelection)
{
    makeFilledSheet();
    sheet->setCheckBoxCell(1, 1, false);
    sheet->setCheckBoxCell(1, 3, false);
    sheet->setCheckBoxCell(2, 1, false);
    // With -1 as its end row the block reaches down column 1 past row 1, so it takes in the check
    // cell in row 3 and the plain text cell in row 2.
    sheet->selectBlock(1, 1, 1, -1);
    ASSERT_TRUE(sheet->setSelectedChecks(true));
    EXPECT_EQ(value(1, 1), "1");
    EXPECT_EQ(value(1, 3), "1");
    EXPECT_EQ(value(2, 1), "0");
    EXPECT_EQ(data(1, 2), "1,2");

    // Nothing selected: the active cell alone.
    SSClearSelection(h());
    SSSetActiveCell(h(), 2, 1);
    ASSERT_TRUE(sheet->setSelectedChecks(true));
    EXPECT_EQ(value(2, 1), "1");
    EXPECT_EQ(value(1, 3), "1");
}

class TabTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        makeSheet(3, 2);
        // Free cells: (2,1) and (1,2); the others locked.
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c)
                SSSetLock(h(), c, r, TRUE);
        SSSetLock(h(), 2, 1, FALSE);
        SSSetLock(h(), 1, 2, FALSE);
        sheet->SetFocus();
    }
    void TearDown() override
    {
        // The simulated key is not part of the sheet, so a Shift left down could reach the next
        // test.
        trxwin::setKeyDown(VK_SHIFT, false);
        SheetFixture::TearDown();
    }
    int tab(int col, int row, bool shift, int key = VK_TAB, bool* result = nullptr)
    {
        SSSetActiveCell(h(), col, row);
        trxwin::setKeyDown(VK_SHIFT, shift);
        // Starting at -1 shows up a call that leaves the action unset.
        int action = -1;
        const bool handled = sheet->handleTabKey(key, action);
        if (result)
            *result = handled;
        return action;
    }
};

TEST_F(TabTest, LeavesAtTheEdgeUnlockedCells)
{
    // Read row by row, (2,1) is the first free cell and (1,2) the last. Tab on the last gives 2
    // and Shift+Tab on the first gives 3, the two ways out; moves between them give 0.
    EXPECT_EQ(tab(1, 2, false), 2);
    EXPECT_EQ(tab(2, 1, true), 3);
    EXPECT_EQ(tab(2, 1, false), 0);
    EXPECT_EQ(tab(1, 2, true), 0);
    bool handled = true;
    // Any other key, here Return, is left unhandled with action 1.
    EXPECT_EQ(tab(2, 1, false, VK_RETURN, &handled), 1);
    EXPECT_FALSE(handled);
}

TEST_F(TabTest, EveryCellLockedLetsTheFocusLeave)
{
    SSSetLock(h(), 2, 1, TRUE);
    SSSetLock(h(), 1, 2, TRUE);
    EXPECT_EQ(tab(1, 1, false), 2);
    EXPECT_EQ(tab(1, 1, true), 3);
    EXPECT_FALSE(sheet->focusUnlockedCell(true));
}

TEST_F(TabTest, FocusGoesToTheFirstOrLastUnlockedCell)
{
    // false asks for the last free cell, and row order decides: (1,2) comes after (2,1) although
    // its column is smaller.
    ASSERT_TRUE(sheet->focusUnlockedCell(false));
    SS_COORD col = 0;
    SS_COORD row = 0;
    SSGetActiveCell(h(), &col, &row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
    // A hidden sheet takes no focus and handles no Tab.
    sheet->hide();
    EXPECT_FALSE(sheet->focusUnlockedCell(true));
    int action = -1;
    EXPECT_FALSE(sheet->handleTabKey(VK_TAB, action));
}

TEST_F(TabTest, SpanWithAFreeAnchorCountsAtItsAnchor)
{
    SSSetLock(h(), 1, 2, TRUE);
    SSSetLock(h(), 2, 2, FALSE);
    SSSetLock(h(), 3, 2, FALSE);
    // The span covers columns 2 and 3 of row 2. Cell (3,2) is unlocked but lies under it, so the
    // last free cell is the anchor, column 2 and not 3.
    SSAddCellSpan(h(), 2, 2, 2, 1);
    int col = 0;
    int row = 0;
    ASSERT_TRUE(sheet->findLastUnlockedCell(col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
}

}  // namespace
}  // namespace sheettest
