// Trx_SpreadSearchTest.cpp - text search in the cell values of the spreadsheet wrapper.
#include <gmock/gmock.h>

#include "SheetFixture.h"

namespace sheettest {
namespace {

// Tries text search and replacement on a 3 x 3 sheet with four known hits, one of them the value
// of a formula. Searches ignore case, run row by row from a given start cell and hand back the hit
// through reference arguments. The expected positions rest on the cells filled here.
class SearchTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        makeSheet(3, 3);
        SSSetData(h(), 2, 1, "Inputs");
        SSSetData(h(), 3, 2, "input");
        SSSetData(h(), 1, 3, "an input here");
        SSSetFormula(h(), 2, 3, "\"in\"&\"put\"", TRUE);
    }
};

TEST_F(SearchTest, ExactTextIgnoresCaseButNotTrailingLetters)
{
    int col = 0;
    int row = 0;
    // "Inputs" in (2,1) comes first but is longer than the search text, so the exact search goes
    // on to (3,2) while the substring search stops at it.
    ASSERT_TRUE(sheet->findExactText("Input", 1, 1, col, row));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 2);
    ASSERT_TRUE(sheet->findSubstring("INPUT", 1, 1, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
}

TEST_F(SearchTest, SearchGoesOnInLaterRowsAndNeverWraps)
{
    int col = 0;
    int row = 0;
    // From past the last column of a row the search continues below.
    ASSERT_TRUE(sheet->findSubstring("input", 4, 2, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 3);
    // The formula's value is found like any other.
    ASSERT_TRUE(sheet->findExactText("input", 2, 3, col, row));
    EXPECT_EQ(col, 2);
    // (3,3) is the last cell, and the hits before it must not be reached again.
    EXPECT_FALSE(sheet->findSubstring("input", 3, 3, col, row));
    EXPECT_FALSE(sheet->findSubstring("", 1, 1, col, row));
    EXPECT_FALSE(sheet->findTextInRow("input", true, 4, 1, col));
}

TEST_F(SearchTest, PositionsInACell)
{
    int pos = -1;
    ASSERT_TRUE(sheet->findInCell("INPUT", 1, 3, 0, pos));
    // Positions count from 0: "an " takes 0 to 2. Starting at 4 is already past the only hit.
    EXPECT_EQ(pos, 3);
    EXPECT_FALSE(sheet->findInCell("input", 1, 3, 4, pos));
    int col = 1;
    int row = 3;
    ASSERT_TRUE(sheet->findNextOccurrence("input", col, row, 4, pos));
    // No hit is left in (1,3) from position 4, so the search moves to the next cell and starts at
    // its position 0.
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(pos, 0);
}

TEST_F(SearchTest, ReplaceInCellRewritesEveryOccurrenceButLeavesFormulas)
{
    SSSetData(h(), 1, 1, "a-A-a");
    ASSERT_TRUE(sheet->replaceInCell(1, 1, "a", "bb"));
    // The capital A is replaced too, and the inserted text is not searched again.
    EXPECT_EQ(data(1, 1), "bb-bb-bb");
    EXPECT_FALSE(sheet->replaceInCell(2, 3, "put", "X"));
    EXPECT_EQ(formula(2, 3), "\"in\"&\"put\"");
    EXPECT_FALSE(sheet->replaceInCell(1, 1, "", "X"));
    EXPECT_FALSE(sheet->replaceInCell(3, 3, "zz", "X"));
}

}  // namespace
}  // namespace sheettest
