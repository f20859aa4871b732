// RecalcLayoutTest.cpp - recalculation keeps what it found of a block and of
// repeated inputs only while the sheet holds the same cells
#include <fpspread.h>
#include <gtest/gtest.h>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

class RecalcLayoutTest : public SpreadFixture {};

// The block is small against the sheet's cells, so its cells are listed
// and kept; every step adds, erases or moves cells inside it, and the next
// recalculation must read the cells as they are then.
TEST_F(RecalcLayoutTest, BlockSumAndRepeatedInputFollowCellsAddedErasedAndMoved)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    for (int c = 4; c <= 9; ++c)
        SSSetData(sheet_, c, 9, "filler");
    SSSetData(sheet_, 1, 2, "1");
    SSSetData(sheet_, 1, 3, "2");
    SSSetData(sheet_, 1, 4, "4");
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "SUM(A2:A6)", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, "A3*10+A3", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 4, 1, "MAX(A2:A6)-A3", TRUE));
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 1), "7");
    EXPECT_EQ(value(3, 1), "22");
    EXPECT_EQ(value(4, 1), "2");

    struct Step {
        const char* what;
        void (*change)(HWND);
        const char* sum;
        const char* eleven;
        const char* maxLess;
    };
    const Step steps[] = {
        {"a cell added", [](HWND h) { SSSetData(h, 1, 6, "16"); }, "23", "22", "14"},
        {"a cell changed", [](HWND h) { SSSetData(h, 1, 3, "3"); }, "24", "33", "13"},
        {"a cell erased", [](HWND h) { SSClearData(h, 1, 3); }, "21", "0", "16"},
        {"cells pushed down", [](HWND h) { SSInsRow(h, 2); }, "5", "11", "3"},
        {"cells pulled up",
         [](HWND h) {
             SSDelRow(h, 2);
             SSDelRow(h, 2);
         },
         "20", "44", "12"},
        {"cells copied over", [](HWND h) { SSCopyRange(h, 1, 3, 1, 5, 1, 4); }, "24", "44", "12"},
        {"cells cut off",
         [](HWND h) {
             SSSetMaxRows(h, 4);
             SSSetMaxRows(h, 500);
         },
         "8", "44", "0"},
    };
    for (const Step& s : steps) {
        s.change(sheet_);
        SSReCalc(sheet_);
        EXPECT_EQ(value(2, 1), s.sum) << s.what;
        EXPECT_EQ(value(3, 1), s.eleven) << s.what;
        EXPECT_EQ(value(4, 1), s.maxLess) << s.what;
    }
}

}  // namespace
}  // namespace spreadtest
