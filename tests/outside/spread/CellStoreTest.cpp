// CellStoreTest.cpp - cells keep their data, looks and formulas wherever they lie
// and however rows move, also where neighbours in memory come and go
#include <fpspread.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

class CellStoreTest : public SpreadFixture {
protected:
    COLORREF back(SS_COORD col, SS_COORD row)
    {
        COLORREF b = 0, f = 0;
        SSGetColor(sheet_, col, row, &b, &f);
        return b;
    }
};

// Cells far apart, at the edges of the counts and beside each other across
// rows 31 to 33 and 63 to 65; erasing some leaves the others as they were.
TEST_F(CellStoreTest, FarAndNeighbouringCellsKeepWhatTheyHoldWhenOthersGo)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    SSSetMaxRows(sheet_, 2000000000);
    SSSetMaxCols(sheet_, 100000);
    const SS_COORD rows[] = {1, 31, 32, 33, 63, 64, 65, 16777216, 2000000000};
    for (SS_COORD r : rows)
        ASSERT_TRUE(SSSetData(sheet_, 1, r, std::to_string(r).c_str())) << r;
    ASSERT_TRUE(SSSetData(sheet_, 100000, 7, "east"));
    ASSERT_TRUE(SSSetColor(sheet_, 1, 32, 0x123456, 0));
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 33, "A16777216+A32", TRUE));
    EXPECT_EQ(value(2, 33), "16777248");

    SSClearData(sheet_, 1, 31);
    SSClearData(sheet_, 1, 33);
    SSClearData(sheet_, 1, 64);
    SSClearData(sheet_, 1, 65);
    SSClearData(sheet_, 1, 63);  // its block of rows is empty now
    EXPECT_EQ(data(1, 32), "32");
    EXPECT_EQ(back(1, 32), 0x123456u);
    EXPECT_EQ(data(1, 64), "");
    EXPECT_EQ(data(100000, 7), "east");
    SSClearData(sheet_, 1, 32);
    EXPECT_EQ(back(1, 32), 0x123456u) << "the colour outlives the data";

    ASSERT_TRUE(SSSetData(sheet_, 1, 64, "5"));
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 63, "A64*2", TRUE));
    SSReCalc(sheet_);
    EXPECT_EQ(value(1, 63), "10");
    EXPECT_EQ(value(2, 33), "16777216");
    EXPECT_EQ(data(1, 2000000000), "2000000000");
    EXPECT_EQ(formula(2, 33), "A16777216+A32");
}

// A column longer than a few blocks, with looks on some cells and a formula
// beside each: inserted and deleted rows move every part of every cell.
TEST_F(CellStoreTest, RowsMovedAcrossBlocksTakeDataLooksAndFormulasAlong)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    for (int r = 1; r <= 100; ++r) {
        SSSetData(sheet_, 1, r, std::to_string(r).c_str());
        SSSetFormula(sheet_, 2, r, ("A" + std::to_string(r) + "*2").c_str(), TRUE);
        if (r % 7 == 0)
            SSSetColor(sheet_, 1, r, static_cast<COLORREF>(r), 0);
    }
    ASSERT_TRUE(SSInsRow(sheet_, 30));
    ASSERT_TRUE(SSDelRow(sheet_, 70));
    ASSERT_TRUE(SSDelRow(sheet_, 70));
    SSReCalc(sheet_);
    struct Row {
        SS_COORD at;
        const char* data;
        COLORREF back;
    };
    const Row expected[] = {{29, "29", SS_COLOR_DEFAULT}, {30, "", SS_COLOR_DEFAULT},
                            {31, "30", SS_COLOR_DEFAULT}, {36, "35", 35},
                            {69, "68", SS_COLOR_DEFAULT}, {70, "71", SS_COLOR_DEFAULT},
                            {71, "72", SS_COLOR_DEFAULT}, {99, "100", SS_COLOR_DEFAULT},
                            {100, "", SS_COLOR_DEFAULT}};
    for (const Row& r : expected) {
        EXPECT_EQ(data(1, r.at), r.data) << r.at;
        EXPECT_EQ(back(1, r.at), r.back) << r.at;
        // The formula moved with its row; what it reads is its own affair.
        EXPECT_EQ(formula(2, r.at), *r.data ? "A" + std::string(r.data) + "*2" : "") << r.at;
    }
    EXPECT_EQ(back(1, 70), SS_COLOR_DEFAULT) << "row 70's colour went with it";
}

// Types and locks belong to the cell: they move with inserted and deleted
// rows, copies and swaps, keep a cell whose data is cleared, and go with
// the cell when it is cleared of everything.
TEST_F(CellStoreTest, TypesAndLocksGoWhereTheirCellGoes)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    SS_CELLTYPE number;
    SSSetTypeNumberEx(sheet_, &number, 0, 2, 0, 0);
    for (int r = 1; r <= 100; ++r) {
        SSSetData(sheet_, 1, r, std::to_string(r).c_str());
        if (r % 5 == 0)
            SSSetCellType(sheet_, 1, r, &number);
        if (r % 3 == 0)
            SSSetLock(sheet_, 1, r, TRUE);
    }
    ASSERT_TRUE(SSInsRow(sheet_, 30));  // rows 30.. now hold what 29.. held
    ASSERT_TRUE(SSCopyRange(sheet_, 1, 1, 1, 10, 2, 1));
    ASSERT_TRUE(SSSwapRange(sheet_, 1, 41, 1, 41, 3, 41));
    SSClearData(sheet_, 2, 5);  // its type keeps it
    const auto typeOf = [&](SS_COORD col, SS_COORD row) {
        SS_CELLTYPE t;
        SSGetCellType(sheet_, col, row, &t);
        return t.Type == SS_TYPE_NUMBER ? t.Decimals : -1;
    };
    struct Expect {
        SS_COORD col, row;
        const char* value;
        int decimals;  // -1: the default type
        bool locked;
    };
    const Expect expected[] = {
        {1, 29, "29", -1, false},   {1, 30, "", -1, false},       {1, 31, "30.00", 2, true},
        {1, 34, "33", -1, true},    {1, 36, "35.00", 2, false},   {2, 5, "", 2, false},
        {2, 6, "6", -1, true},      {2, 10, "10.00", 2, false},   {1, 41, "", -1, false},
        {3, 41, "40.00", 2, false}, {1, 101, "100.00", 2, false},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(value(e.col, e.row), e.value) << e.col << "," << e.row;
        EXPECT_EQ(typeOf(e.col, e.row), e.decimals) << e.col << "," << e.row;
        EXPECT_EQ(SSGetLock(sheet_, e.col, e.row) != FALSE, e.locked) << e.col << "," << e.row;
    }
    SSSetLock(sheet_, 1, 34, FALSE);
    SSClearData(sheet_, 1, 34);
    ASSERT_TRUE(SSDelRow(sheet_, 31));
    EXPECT_EQ(typeOf(1, 30), -1) << "the cleared cell went, the next one moved up";
    EXPECT_EQ(typeOf(1, 35), 2);
}

// Sums down a column whose cells lie in blocks of rows with gaps: a block
// starting or ending inside a block of rows, on its edge, or covering only
// empty rows takes exactly the cells it spans, when set and on recalculation.
TEST_F(CellStoreTest, ColumnSumsTakeExactlyTheCellsTheirBlockSpans)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    auto filled = [](int r) { return r % 7 != 0 && (r < 33 || r > 63); };
    for (int r = 1; r <= 200; ++r) {
        if (filled(r)) {
            ASSERT_TRUE(SSSetData(sheet_, 1, r, std::to_string(r).c_str())) << r;
        }
    }
    ASSERT_TRUE(SSSetData(sheet_, 1, 96, "text"));  // skipped by SUM
    const std::pair<int, int> blocks[] = {{1, 100}, {31, 32}, {32, 33}, {33, 64}, {2, 31},  {64, 64},
                                          {65, 96}, {34, 63}, {32, 65}, {1, 32},  {95, 160}};
    auto expected = [&](int first, int last) {
        long sum = 0;
        for (int r = first; r <= last; ++r)
            sum += filled(r) && r != 96 ? r : 0;
        return std::to_string(sum);
    };
    for (size_t i = 0; i < std::size(blocks); ++i) {
        const auto [first, last] = blocks[i];
        const std::string f = "SUM(A" + std::to_string(first) + ":A" + std::to_string(last) + ")";
        ASSERT_TRUE(SSSetFormula(sheet_, 3, static_cast<SS_COORD>(i + 1), f.c_str(), TRUE));
        EXPECT_EQ(value(3, static_cast<SS_COORD>(i + 1)), expected(first, last)) << f;
    }
    ASSERT_TRUE(SSSetData(sheet_, 1, 64, "1000"));
    ASSERT_TRUE(SSSetData(sheet_, 1, 31, ""));
    for (int pass = 0; pass < 2; ++pass) {
        SSReCalc(sheet_);
        for (size_t i = 0; i < std::size(blocks); ++i) {
            const auto [first, last] = blocks[i];
            long sum = std::stol(expected(first, last)) + (first <= 64 && 64 <= last ? 1000 - 64 : 0) -
                       (first <= 31 && 31 <= last ? 31 : 0);
            EXPECT_EQ(value(3, static_cast<SS_COORD>(i + 1)), std::to_string(sum)) << i << " pass " << pass;
        }
    }
}

// The store keeps what each cell's text reads as beside its block: a sum
// and a formula reading a cell by address, both read once before, follow
// every change of the cells they read, across the edge of a block of rows.
TEST_F(CellStoreTest, SumsAndArithmeticFollowEachChangeOfCellsReadBefore)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    const char* column[] = {"1", "2", "4", "8", "16"};  // rows 30 to 34
    const char* other[] = {"10", "20", "30", "40", "50"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(SSSetData(sheet_, 1, 30 + i, column[i]));
        ASSERT_TRUE(SSSetData(sheet_, 5, 30 + i, other[i]));
    }
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "SUM(A30:A34)", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, "A32*1+A33", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 4, 1, "COUNT(A30:A34)", TRUE));
    SSReCalc(sheet_);
    ASSERT_EQ(value(2, 1), "31");
    ASSERT_EQ(value(3, 1), "12");

    struct Step {
        const char* what;
        void (*change)(HWND);
        const char* sum;
        const char* arith;
        const char* count;
    };
    const Step steps[] = {
        {"a number made text", [](HWND h) { SSSetData(h, 1, 32, "four"); }, "27", "#ERR", "4"},
        {"text made a number with spaces", [](HWND h) { SSSetData(h, 1, 32, " 4.5 "); }, "31.5", "12.5", "5"},
        {"a formula over a number", [](HWND h) { SSSetFormula(h, 1, 33, "A30*100", TRUE); }, "123.5", "104.5", "5"},
        {"a formula failing", [](HWND h) { SSSetFormula(h, 1, 33, "1/0", TRUE); }, "#ERR", "#ERR", "#ERR"},
        {"a number over a formula", [](HWND h) { SSSetData(h, 1, 33, "7"); }, "30.5", "11.5", "5"},
        {"a formula set and taken away",
         [](HWND h) {
             SSSetFormula(h, 1, 33, "A30*2", TRUE);
             SSSetFormula(h, 1, 33, "", TRUE);
         },
         "23.5", "4.5", "4"},
        {"cells swapped with another column", [](HWND h) { SSSwapRange(h, 1, 30, 1, 34, 5, 30); }, "150", "70", "5"},
        {"cells copied back over", [](HWND h) { SSCopyRange(h, 5, 30, 5, 34, 1, 30); }, "23.5", "4.5", "4"},
        {"a cell cleared", [](HWND h) { SSClearData(h, 1, 32); }, "19", "0", "3"},
    };
    for (const Step& s : steps) {
        s.change(sheet_);
        SSReCalc(sheet_);
        EXPECT_EQ(value(2, 1), s.sum) << s.what;
        EXPECT_EQ(value(3, 1), s.arith) << s.what;
        EXPECT_EQ(value(4, 1), s.count) << s.what;
    }
}

// A formula's number result is kept beside its block too: sums and
// arithmetic reading formula cells follow every change of their results,
// kinds and cells, when the order of the formulas is found and when it is
// replayed.
TEST_F(CellStoreTest, SumsAndArithmeticFollowEachChangeOfFormulaResults)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    const char* inputs[] = {"1", "2", "4", "10", "16"};  // rows 30 to 34
    const char* formulas[] = {"E30*1", "E31*1", "IF(E32>100,\"big\",E32)", "1/(E33-8)", "E34"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(SSSetData(sheet_, 5, 30 + i, inputs[i]));
        ASSERT_TRUE(SSSetFormula(sheet_, 1, 30 + i, formulas[i], TRUE));
        ASSERT_TRUE(SSSetData(sheet_, 6, 30 + i, std::to_string(100 * (i + 1)).c_str()));
    }
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "SUM(A30:A34)", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, "A32*1+A33", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 4, 1, "MAX(A30:A34)", TRUE));
    SSReCalc(sheet_);
    ASSERT_EQ(value(2, 1), "23.5");
    ASSERT_EQ(value(3, 1), "4.5");

    struct Step {
        const char* what;
        void (*change)(HWND);
        const char* sum;
        const char* arith;
        const char* max;
    };
    const Step steps[] = {
        {"an input changed", [](HWND h) { SSSetData(h, 5, 30, "3"); }, "25.5", "4.5", "16"},
        {"a result made text", [](HWND h) { SSSetData(h, 5, 32, "1000"); }, "21.5", "#ERR", "16"},
        {"a result a number again", [](HWND h) { SSSetData(h, 5, 32, "5"); }, "26.5", "5.5", "16"},
        {"a result failing", [](HWND h) { SSSetData(h, 5, 33, "8"); }, "#ERR", "#ERR", "#ERR"},
        {"a result back", [](HWND h) { SSSetData(h, 5, 33, "9"); }, "27", "6", "16"},
        {"a result made empty", [](HWND h) { SSClearData(h, 5, 34); }, "11", "6", "5"},
        {"a formula replaced by a number", [](HWND h) { SSSetData(h, 1, 31, "7"); }, "16", "6", "7"},
        {"a number replaced by a formula", [](HWND h) { SSSetFormula(h, 1, 31, "E31*10", TRUE); }, "29", "6", "20"},
        {"a formula taken away from a cell kept for its colour",
         [](HWND h) {
             SSSetColor(h, 1, 30, 0x123456, 0);
             SSSetFormula(h, 1, 30, "", TRUE);
         },
         "26", "6", "20"},
        {"rows inserted above", [](HWND h) { SSInsRow(h, 29); }, "31.6666666666667", "32", "30"},
        {"cells swapped with another column", [](HWND h) { SSSwapRange(h, 1, 30, 1, 34, 6, 30); }, "1000", "500",
         "400"},
        {"cells copied back over", [](HWND h) { SSCopyRange(h, 6, 30, 6, 34, 1, 30); }, "31.6666666666667", "32", "30"},
        {"a cell cleared", [](HWND h) { SSClearData(h, 1, 33); }, "29.6666666666667", "30", "30"},
    };
    for (const Step& s : steps) {
        s.change(sheet_);
        for (int pass = 0; pass < 2; ++pass) {
            SSReCalc(sheet_);
            EXPECT_EQ(value(2, 1), s.sum) << s.what << " pass " << pass;
            EXPECT_EQ(value(3, 1), s.arith) << s.what << " pass " << pass;
            EXPECT_EQ(value(4, 1), s.max) << s.what << " pass " << pass;
        }
    }
}

// A sum down a column goes from block to block of rows: blocks emptied,
// cut off by the row count and made again are walked as they now are.
TEST_F(CellStoreTest, ColumnSumsFollowBlocksOfRowsGoneAndMadeAgain)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    for (int r = 1; r <= 95; ++r)
        ASSERT_TRUE(SSSetData(sheet_, 1, r, "1"));
    // More cells than the block holds rows elsewhere: the sum walks its column.
    for (int r = 1; r <= 200; ++r)
        ASSERT_TRUE(SSSetData(sheet_, 3, r, "x"));
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "SUM(A1:A200)", TRUE));
    ASSERT_EQ(value(2, 1), "95");
    struct Step {
        const char* what;
        void (*change)(HWND);
        const char* sum;
    };
    const Step steps[] = {
        {"rows 32 to 63 emptied",
         [](HWND h) {
             for (int r = 32; r <= 63; ++r)
                 SSClearData(h, 1, r);
         },
         "63"},
        {"one of them filled again", [](HWND h) { SSSetData(h, 1, 40, "5"); }, "68"},
        {"rows past 63 cut off and the count set back",
         [](HWND h) {
             SSSetMaxRows(h, 63);
             SSSetMaxRows(h, 500);
         },
         "36"},
        {"a cell two blocks further down", [](HWND h) { SSSetData(h, 1, 100, "7"); }, "43"},
        {"the block between made again", [](HWND h) { SSSetData(h, 1, 64, "2"); }, "45"},
    };
    for (const Step& s : steps) {
        s.change(sheet_);
        for (int pass = 0; pass < 2; ++pass) {
            SSReCalc(sheet_);
            EXPECT_EQ(value(2, 1), s.sum) << s.what << " pass " << pass;
        }
    }
}

}  // namespace
}  // namespace spreadtest
