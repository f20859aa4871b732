// Trx_SpreadCellsTest.cpp - cell data, rich cell types, locks, spans and the selection.
#include <gmock/gmock.h>

#include <fpspread_user.h>
#include <trx_paths.h>

#include "SheetFixture.h"
#include "common/Trx_FileHelpers.h"

namespace sheettest {
namespace {

using CellsTest = SheetFixture;

// Drives the sheet wrapper's column, row, cell type, lock, span and selection methods and checks
// the outcome through the control's own calls. Each test makes a small sheet, often shorter than
// the list it is given, to show what happens at the edges. Lists count from 0 while rows and
// columns count from 1, so entry 0 belongs to row 1. User actions are simulated on the control,
// which then notifies the wrapper.
AcArray<int> ints(std::initializer_list<int> values)
{
    AcArray<int> a;
    for (int v : values)
        a.append(v);
    return a;
}

// The ten texts fill the six rows and the rest is dropped without an error; a column outside the
// sheet is an error.
TEST_F(CellsTest, ColumnListsStopAtTheLastRow)
{
    makeSheet(2, 6);
    Trx_StringArray ten;
    for (int i = 1; i <= 10; ++i)
        ten.append(Trx_String(i));
    EXPECT_TRUE(sheet->setColumn(1, ten, false));
    EXPECT_EQ(data(1, 6), "6");
    EXPECT_TRUE(changed());
    EXPECT_FALSE(sheet->setColumn(3, ten, false));

    AcArray<double> reals;
    reals.append(1.5);
    reals.append(-2.0);
    ASSERT_TRUE(sheet->setColumnDoubles(2, reals));
    // Real numbers are written with two decimals, so 1.5 reads back as "1.50".
    EXPECT_EQ(data(2, 1), "1.50");
    EXPECT_EQ(data(2, 2), "-2.00");

    AcArray<int> back;
    ASSERT_TRUE(sheet->getColumnInts(1, back));
    ASSERT_EQ(back.length(), 6);
    EXPECT_EQ(back[5], 6);
}

TEST_F(CellsTest, IntAndFlagListsAreWrittenAsDataAndReadBack)
{
    makeSheet(2, 3);
    clearChanged();
    ASSERT_TRUE(sheet->setColumnInts(1, ints({-4, 0, 12, 99})));
    EXPECT_EQ(data(1, 1), "-4");
    EXPECT_EQ(data(1, 3), "12");
    EXPECT_TRUE(changed());
    AcArray<bool> flags;
    flags.append(true);
    flags.append(false);
    ASSERT_TRUE(sheet->setColumnBools(2, flags));
    EXPECT_EQ(data(2, 1), "1");
    EXPECT_EQ(data(2, 2), "0");
    // The flag list is one shorter than the sheet, and the row it does not reach stays empty.
    // Reading back still gives one entry per row.
    EXPECT_EQ(data(2, 3), "");
    AcArray<bool> back;
    ASSERT_TRUE(sheet->getColumnBools(2, back));
    ASSERT_EQ(back.length(), 3);
    EXPECT_TRUE(back[0]);
    EXPECT_FALSE(back[1]);
    EXPECT_FALSE(sheet->setColumnInts(3, ints({1})));
    AcArray<double> reals;
    // Put in beforehand to show that a failed read empties the list and does not keep old entries.
    reals.append(7.0);
    EXPECT_FALSE(sheet->getColumnDoubles(3, reals));
    EXPECT_EQ(reals.length(), 0);
}

TEST_F(CellsTest, RowsAreWrittenReadAndCleared)
{
    makeSheet(3, 2);
    // Four texts for three columns: "d" is dropped.
    ASSERT_TRUE(sheet->setRow(2, stringArr("a", "b", "c", "d"), false));
    Trx_StringArray row;
    ASSERT_TRUE(sheet->getRow(2, row));
    ASSERT_EQ(row.logicalLength, 3);
    EXPECT_EQ(row[2], Trx_String("c"));
    EXPECT_FALSE(sheet->setRow(3, row, false));

    Trx_Array<Trx_StringArray> all;
    // The old entry must be replaced, not added to; otherwise the length below would be 3.
    all.append(stringArr("stale"));
    ASSERT_TRUE(sheet->getAllRows(all));
    ASSERT_EQ(all.logicalLength, 2);
    EXPECT_EQ(all[1][0], Trx_String("a"));

    ASSERT_TRUE(sheet->clearRow(2));
    EXPECT_EQ(value(1, 2), "");
}

// A combo cell can be set by text or by position. Row 1 gets "green" and reads back as position 1;
// row 2 gets value "2" and reads back as "blue", since positions count from 0.
TEST_F(CellsTest, ComboCellsReadBackAsTextAndPosition)
{
    makeSheet(2, 3);
    ASSERT_TRUE(sheet->setComboColumn(1, stringArr("red", "green", "blue"), false));
    EXPECT_FALSE(sheet->setComboColumn(3, stringArr("x"), false));
    EXPECT_EQ(sheet->getCellType(1, 2), SS_TYPE_COMBOBOX);

    SSSetData(h(), 1, 1, "green");
    SSSetValue(h(), 1, 2, "2");
    Trx_StringArray texts;
    ASSERT_TRUE(sheet->getColumnData(1, texts));
    EXPECT_EQ(texts[0], Trx_String("green"));
    EXPECT_EQ(texts[1], Trx_String("blue"));
    AcArray<int> positions;
    ASSERT_TRUE(sheet->getColumnIndexes(1, positions));
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 2);
}

// Three items allow positions 0 to 2. Both 3 and -1 fall back to 0, and the call still returns
// true.
TEST_F(CellsTest, ComboPositionsAreBoundedByTheComboItems)
{
    // One row, three items: position 2 is a valid choice although the sheet has one row.
    makeSheet(2, 1);
    sheet->setComboColumn(1, stringArr("a", "b", "varies"), false);
    ASSERT_TRUE(sheet->setColumnIndexes(1, ints({2})));
    EXPECT_EQ(value(1, 1), "2");
    ASSERT_TRUE(sheet->setColumnIndexes(1, ints({3})));
    EXPECT_EQ(value(1, 1), "0");
    ASSERT_TRUE(sheet->setColumnIndexes(1, ints({-1})));
    EXPECT_EQ(value(1, 1), "0");

    // Cells that are no combo keep the row-count bound.
    makeHost();
    makeSheet(1, 5);
    // With five rows, -1 and 7 become 0 while 5 is kept, so the row count itself is still allowed
    // here.
    ASSERT_TRUE(sheet->setColumnIndexes(1, ints({-1, 7, 5})));
    EXPECT_EQ(value(1, 1), "0");
    EXPECT_EQ(value(1, 2), "0");
    EXPECT_EQ(value(1, 3), "5");
}

TEST_F(CellsTest, CheckCellsReadBackBothWays)
{
    makeSheet(2, 3);
    ASSERT_TRUE(sheet->setCheckBoxColumn(1, true, true));
    EXPECT_EQ(sheet->getCellType(1, 3), SS_TYPE_CHECKBOX);
    SS_CELLTYPE ct;
    ASSERT_TRUE(SSGetCellType(h(), 1, 1, &ct));
    EXPECT_NE(ct.Pict[0], 0);
    // Two different pictures are expected, so that the two states of the box can be told apart.
    EXPECT_NE(ct.Pict[0], ct.Pict[1]);
    SS_COORD ac = 0, ar = 0, nc = 0, nr = 0;
    // The header cell of the check column is the anchor of a span that also covers the header of
    // column 2.
    EXPECT_EQ(SSGetCellSpan(h(), 1, Trx_Spread::kHeader, &ac, &ar, &nc, &nr), SS_SPAN_ANCHOR);
    EXPECT_EQ(nc, 2);

    ASSERT_TRUE(sheet->setCheckValue(1, 2, true));
    bool flag = false;
    EXPECT_TRUE(sheet->getCheckValue(1, 2, flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(sheet->getCheckValue(1, 1, flag));
    EXPECT_FALSE(flag);
    AcArray<bool> flags;
    ASSERT_TRUE(sheet->getColumnBools(1, flags));
    // Index 1 in the list is row 2, the box ticked above.
    EXPECT_EQ(flags.find(true), 1);

    // Any other text leaves the flag as it was.
    SSSetData(h(), 2, 1, "x");
    // Set to true first, so that a getter that fails but still writes false would be noticed.
    flag = true;
    EXPECT_FALSE(sheet->getCheckValue(2, 1, flag));
    EXPECT_TRUE(flag);
}

// Linking applies the present state at once: the ticked row 1 has a free target, while row 2,
// unticked, and row 3, never set, are locked.
TEST_F(CellsTest, CheckColumnLocksItsTarget)
{
    makeSheet(2, 3);
    sheet->setCheckBoxColumn(1, false, false);
    sheet->setCheckValue(1, 1, true);
    sheet->setCheckValue(1, 2, false);
    // Column 3 does not exist, so it cannot become a target.
    EXPECT_FALSE(sheet->linkCheckColumn(1, 3));
    ASSERT_TRUE(sheet->linkCheckColumn(1, 2));
    EXPECT_FALSE(locked(2, 1));
    EXPECT_TRUE(locked(2, 2));
    EXPECT_TRUE(locked(2, 3));

    // The user ticks row 2: the control tells the sheet, which unlocks the
    // target and moves on to it; unticking locks it again.
    ASSERT_TRUE(fpspread_user::ToggleCheck(h(), 1, 2));
    EXPECT_FALSE(locked(2, 2));
    SS_COORD col = 0;
    SS_COORD row = 0;
    SSGetActiveCell(h(), &col, &row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    ASSERT_TRUE(fpspread_user::ToggleCheck(h(), 1, 2));
    EXPECT_TRUE(locked(2, 2));
}

TEST_F(CellsTest, OtherCheckColumnsLeaveTheLinkedTargetAlone)
{
    makeSheet(3, 2);
    sheet->setCheckBoxColumn(1, false, false);
    sheet->setCheckBoxColumn(3, false, false);
    ASSERT_TRUE(sheet->linkCheckColumn(1, 2));
    ASSERT_TRUE(locked(2, 1));
    // A box outside the linked column neither unlocks the target nor moves on.
    ASSERT_TRUE(fpspread_user::ToggleCheck(h(), 3, 1));
    EXPECT_TRUE(locked(2, 1));
    SS_COORD col = 0;
    SS_COORD row = 0;
    SSGetActiveCell(h(), &col, &row);
    // The active cell stays on the box that was ticked instead of moving to the linked target.
    EXPECT_EQ(col, 3);
}

// Case does not matter, so "A", "A" and "a" form one span of three rows, and the two "B" cells
// form one of two.
TEST_F(CellsTest, EqualValuesMergeIntoSpans)
{
    makeSheet(1, 8);
    const char* values[] = {"A", "A", "a", "B", "B", "", "", "C"};
    for (int r = 1; r <= 8; ++r)
        SSSetData(h(), 1, r, values[r - 1]);
    // An older span over rows 7 and 8, which merging has to remove first.
    SSAddCellSpan(h(), 1, 7, 1, 2);
    ASSERT_TRUE(sheet->mergeEqualCells(1));
    SS_COORD ac = 0, ar = 0, nc = 0, nr = 0;
    EXPECT_EQ(SSGetCellSpan(h(), 1, 1, &ac, &ar, &nc, &nr), SS_SPAN_ANCHOR);
    EXPECT_EQ(nr, 3);
    EXPECT_EQ(SSGetCellSpan(h(), 1, 4, &ac, &ar, &nc, &nr), SS_SPAN_ANCHOR);
    EXPECT_EQ(nr, 2);
    // Empty cells never join, and the old span is gone.
    EXPECT_EQ(SSGetCellSpan(h(), 1, 6, &ac, &ar, &nc, &nr), SS_SPAN_NO);
    EXPECT_EQ(SSGetCellSpan(h(), 1, 7, &ac, &ar, &nc, &nr), SS_SPAN_NO);
    EXPECT_FALSE(sheet->mergeEqualCells(2));
}

// A missing bitmap gives false and leaves both the output number and the cell type as they were.
TEST_F(CellsTest, PictureRowStaysWithinTheSheet)
{
    makeSheet(4, 3);
    int used = 5;
    EXPECT_FALSE(sheet->setPictureRow("C:\\no such folder\\missing.bmp", 2, 1, used));
    EXPECT_EQ(used, 5);
    EXPECT_EQ(sheet->getCellType(2, 1), SS_TYPE_EDIT);

    // Maps the drive letter to the source tree's resources, so that the wrapper can be given a
    // drive path.
    trx::paths::mount("T:\\", std::string(TRX_SOURCE_DIR) + "/resources");
    ASSERT_TRUE(sheet->setPictureRow("T:\\frame_checked.bmp", 2, 1, used));
    EXPECT_EQ(used, 0);
    EXPECT_EQ(sheet->getCellType(2, 1), SS_TYPE_PICTURE);
    SS_COORD ac = 0, ar = 0, nc = 0, nr = 0;
    ASSERT_EQ(SSGetCellSpan(h(), 2, 1, &ac, &ar, &nc, &nr), SS_SPAN_ANCHOR);
    // The span starts at column 2 and ends at the last column: 4 - 2 + 1 = 3.
    EXPECT_EQ(nc, 3);
    WORD type = 0, style = 0;
    COLORREF color = 0;
    // The cell left of the picture is read, because the picture row also sets a border there.
    ASSERT_TRUE(SSGetBorder(h(), 1, 1, &type, &style, &color));
    EXPECT_EQ(type, 0x12);
}

// The test sets no row height itself, so the 13 pixels can only come from setPictureRow().
TEST_F(CellsTest, PictureRowTakesTheBitmapsHeight)
{
    trx::paths::mount("T:\\", std::string(TRX_SOURCE_DIR) + "/resources");
    int height = 0;
    makeSheet(4, 3);
    int used = 0;
    ASSERT_TRUE(sheet->setPictureRow("T:\\frame_checked.bmp", 1, 2, used));
    SSGetRowHeightInPixels(h(), 2, &height);
    EXPECT_EQ(height, 13);
}

// The picture is looked up by id through the current resource handle, which SetUp points at the
// module.
TEST_F(CellsTest, ResourcePicturesComeFromTheModule)
{
    makeSheet(2, 2);
    ASSERT_TRUE(sheet->setResourcePictureCell(1, 2, 8134, false));
    SS_CELLTYPE ct;
    ASSERT_TRUE(SSGetCellType(h(), 1, 2, &ct));
    EXPECT_EQ(ct.Type, SS_TYPE_PICTURE);
    EXPECT_EQ(ct.Style, 0x210024);
    EXPECT_NE(ct.hPict, 0);
}

TEST_F(CellsTest, SelectionWithoutABlockIsTheActiveCell)
{
    makeSheet(3, 3);
    SSSetActiveCell(h(), 2, 3);
    // The end values start at -99 to show that they are filled in even when no block is selected.
    int c1 = 0, r1 = 0, c2 = -99, r2 = -99;
    ASSERT_TRUE(sheet->getSelection(c1, r1, c2, r2));
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(r1, 3);
    EXPECT_EQ(c2, 2);
    EXPECT_EQ(r2, 3);
    // The order is column, row, column, row: this selects columns 1 to 3 of row 2, and the getters
    // return its first corner.
    sheet->selectBlock(1, 2, 3, 2);
    EXPECT_EQ(sheet->getSelectedRow(), 2);
    EXPECT_EQ(sheet->getSelectedCol(), 1);
}

// Row 2 is locked, so the answer for cell (1, 1) first depends on the two cells to its right.
// While they are free it is not the last one; once both are locked it is.
TEST_F(CellsTest, LastUnlockedCellLooksPastSpansWithLockedAnchors)
{
    makeSheet(3, 2);
    sheet->lockRow(2, true);
    EXPECT_FALSE(sheet->isLastUnlockedCell(1, 1));
    SSSetLock(h(), 2, 1, TRUE);
    SSSetLock(h(), 3, 1, TRUE);
    EXPECT_TRUE(sheet->isLastUnlockedCell(1, 1));
    // A free cell covered by a span with a locked anchor does not count.
    SSSetLock(h(), 3, 2, FALSE);
    // Cell (3, 2) is free but lies in a span anchored at (2, 2). The lock of the anchor decides:
    // locked, the span is skipped; unlocked, it counts as a later free cell.
    SSAddCellSpan(h(), 2, 2, 2, 1);
    EXPECT_TRUE(sheet->isLastUnlockedCell(1, 1));
    SSSetLock(h(), 2, 2, FALSE);
    EXPECT_FALSE(sheet->isLastUnlockedCell(1, 1));
}

}  // namespace
}  // namespace sheettest
