// SharedFormulaTest.cpp - cells whose formulas read alike, relative to themselves, filled down a column
#include <gtest/gtest.h>
#include <trx_paths.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

namespace fs = std::filesystem;

class SharedFormulaTest : public SpreadFixture {
protected:
    void SetUp() override
    {
        SpreadFixture::SetUp();
        dir_ = fs::temp_directory_path() / ("sharedformula-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        trx::paths::setDriveRoot('T', dir_.string());
    }
    void TearDown() override
    {
        SpreadFixture::TearDown();
        fs::remove_all(dir_);
    }
    // A r = r, B r = 10 r; C r = A r*2+B r-1 and D r = $A$1+A r+SUM(A1:A r).
    void fillDown(int rows)
    {
        for (int r = 1; r <= rows; ++r) {
            const std::string n = std::to_string(r);
            SSSetData(sheet_, 1, r, n.c_str());
            SSSetData(sheet_, 2, r, std::to_string(10 * r).c_str());
            ASSERT_TRUE(SSSetFormula(sheet_, 3, r, ("A" + n + "*2+B" + n + "-1").c_str(), TRUE));
            ASSERT_TRUE(SSSetFormula(sheet_, 4, r, ("$A$1+A" + n + "+SUM(A1:A" + n + ")").c_str(), TRUE));
        }
    }

    fs::path dir_;
};

TEST_F(SharedFormulaTest, EachCellReadsAndShowsItsOwnCells)
{
    fillDown(40);
    for (int r : {1, 2, 33, 40}) {
        const std::string n = std::to_string(r);
        EXPECT_EQ(formula(3, r), "A" + n + "*2+B" + n + "-1");
        EXPECT_EQ(formula(4, r), "$A$1+A" + n + "+SUM(A1:A" + n + ")");
        EXPECT_EQ(value(3, r), std::to_string(12 * r - 1));
        EXPECT_EQ(value(4, r), std::to_string(1 + r + r * (r + 1) / 2));
    }
    SSSetRefStyle(sheet_, SS_REFSTYLE_R1C1);
    EXPECT_EQ(formula(3, 33), "RC[-2]*2+RC[-1]-1");
    EXPECT_EQ(formula(4, 33), "R1C1+RC[-3]+SUM(R[-32]C[-3]:RC[-3])");
    EXPECT_EQ(formula(4, 1), "R1C1+RC[-3]+SUM(RC[-3]:RC[-3])");
}

// One cell of the column edited, or an input of one changed, leaves the
// others as they were.
TEST_F(SharedFormulaTest, EditingOneCellLeavesTheOthers)
{
    fillDown(5);
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 3, "A3+100", TRUE));
    SSSetData(sheet_, 1, 4, "7");
    EXPECT_EQ(formula(3, 3), "A3+100");
    EXPECT_EQ(value(3, 3), "103");
    EXPECT_EQ(formula(3, 2), "A2*2+B2-1");
    EXPECT_EQ(value(3, 2), "23");
    EXPECT_EQ(value(3, 4), "53");
    EXPECT_EQ(value(3, 5), "59");
    // Set again as it was, it reads its own row again.
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 3, "A3*2+B3-1", TRUE));
    EXPECT_EQ(value(3, 3), "35");
}

// A cell moved by inserted rows, or copied, keeps reading the cells it read,
// in what it shows, what it computes and what a saved file holds.
TEST_F(SharedFormulaTest, MovedAndCopiedCellsKeepReadingTheirCells)
{
    fillDown(3);
    ASSERT_TRUE(SSInsRow(sheet_, 1));
    ASSERT_TRUE(SSCopyRange(sheet_, 3, 3, 3, 3, 5, 10));
    SSSetData(sheet_, 1, 2, "5");
    SSReCalc(sheet_);
    EXPECT_EQ(formula(3, 3), "A2*2+B2-1");
    EXPECT_EQ(value(3, 3), "19");  // A2 = 5, B2 = 10 (once B1)
    EXPECT_EQ(formula(5, 10), "A2*2+B2-1");
    EXPECT_EQ(value(5, 10), "19");
    // A formula set beside them reads its own row.
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 5, "A5*2+B5-1", TRUE));
    EXPECT_EQ(value(3, 5), "-1");

    ASSERT_TRUE(SSSaveToFile(sheet_, "T:\\moved.ss", 0));
    HWND other = makeSheet(2);
    ASSERT_TRUE(SSLoadFromFile(other, "T:\\moved.ss"));
    SSSetRefStyle(other, SS_REFSTYLE_R1C1);
    EXPECT_EQ(formula(3, 3, other), "R[-1]C[-2]*2+R[-1]C[-1]-1");
    EXPECT_EQ(formula(5, 10, other), "R[-8]C[-4]*2+R[-8]C[-3]-1");
    EXPECT_EQ(formula(3, 5, other), "RC[-2]*2+RC[-1]-1");
    SSReCalc(other);
    EXPECT_EQ(value(5, 10, other), "19");
}

// A formula set after one of nearly its shape, relative to its cell, reads
// and shows its own text: each part that decides a parse tells them apart.
struct NearShape {
    std::string name;
    std::string first;   // set at C1
    std::string second;  // then at C2, in the style given
    std::string wantValue;
    short style = SS_REFSTYLE_A1;
};

void PrintTo(const NearShape& c, std::ostream* os)
{
    *os << c.first << " then " << c.second;
}

class NearShapeTest : public SpreadFixture, public testing::WithParamInterface<NearShape> {};

TEST_P(NearShapeTest, SecondReadsAndShowsItsOwnText)
{
    const NearShape& c = GetParam();
    // A1 = 1, A2 = 2, B1 = 10, B2 = 20.
    SSSetData(sheet_, 1, 1, "1");
    SSSetData(sheet_, 1, 2, "2");
    SSSetData(sheet_, 2, 1, "10");
    SSSetData(sheet_, 2, 2, "20");
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, c.first.c_str(), TRUE));
    const std::string firstValue = value(3, 1);
    SSSetRefStyle(sheet_, c.style);
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 2, c.second.c_str(), TRUE));
    EXPECT_EQ(formula(3, 2), c.second);
    EXPECT_EQ(value(3, 2), c.wantValue);
    SSReCalc(sheet_);
    EXPECT_EQ(value(3, 2), c.wantValue);
    EXPECT_EQ(value(3, 1), firstValue);
}

std::string lenOf(size_t n)
{
    return "LEN(\"" + std::string(n, 'x') + "\")";
}

const NearShape kNearShapes[] = {
    {"SameShapeOneRowDown", "A1*2+B1-1", "A2*2+B2-1", "23"},
    {"SpacesLeftOut", "A1 * 2", "A2*2", "4"},
    {"SameTextReadsAnotherCell", "A1*2", "A1*2", "2"},
    {"OtherNumber", "A1+2", "A2+3", "5"},
    {"NumberAsWritten", "A1*2", "A2*2.0", "4"},
    {"AbsoluteColumnOrOffset", "$A1+1", "D2+1", "1"},
    {"AbsoluteRowOrOffset", "A$1+1", "A3+1", "1"},
    {"OtherBlock", "SUM(A1:B1)", "SUM(A2:A3)", "2"},
    {"StringsCutElsewhere", "\"ab\"&\"c\"", "\"a\"&\"bc\"", "abc"},
    {"QuoteInAnotherString", "\"a\"\"\"&\"b\"", "\"a\"&\"\"\"b\"", "a\"b"},
    {"StringHoldingControlCharacters", "\"a\"&\"b\"",
     "\"a\t\x01"
     "b\"",
     "a\t\x01"
     "b"},
    {"LongStringsOfNearLength", lenOf(255), lenOf(256), "256"},
    {"FunctionNameAsWritten", "sum(A1)", "SUM(A2)", "2"},
    {"CellNameBeforeParenthesisIsAFunction", "LOG10(100)", "LOG11(100)", SS_ERROR_TEXT},
    {"OtherName", "foo+1", "bar+1", SS_ERROR_TEXT},
    {"SameShapeInTheOtherStyle", "A1*2+B1-1", "RC[-2]*2+RC[-1]-1", "23", SS_REFSTYLE_R1C1},
    {"OtherStyleOtherShape", "A1*2+B1-1", "R1C1*2+RC[-1]-1", "21", SS_REFSTYLE_R1C1},
};
INSTANTIATE_TEST_SUITE_P(Cases, NearShapeTest, testing::ValuesIn(kNearShapes),
                         [](const testing::TestParamInfo<NearShape>& i) { return i.param.name; });

}  // namespace
}  // namespace spreadtest
