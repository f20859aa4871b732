// FormulaTest.cpp - the formula language through SSSetFormula and SSGetValue
#include <gtest/gtest.h>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

struct EvalCase {
    const char* name;
    const char* formula;
    const char* want;  // the value text of an edit cell
};

// A1 = 3, B1 = "abc", C1 = "4" (text), A2..A4 = 1, 2, 3 as text, D1 empty.
class FormulaEvalTest : public SpreadFixture, public testing::WithParamInterface<EvalCase> {
protected:
    void SetUp() override
    {
        SpreadFixture::SetUp();
        SS_CELLTYPE number;
        SSSetTypeNumberEx(sheet_, &number, 0, 2, -1e9, 1e9);
        SSSetCellType(sheet_, 1, 1, &number);
        SSSetValue(sheet_, 1, 1, "3");
        SSSetData(sheet_, 2, 1, "abc");
        SSSetData(sheet_, 3, 1, "4");
        for (int r = 2; r <= 4; ++r)
            SSSetData(sheet_, 1, r, std::to_string(r - 1).c_str());
    }
};

TEST_P(FormulaEvalTest, GivesItsValue)
{
    const EvalCase& c = GetParam();
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 5, c.formula, TRUE)) << c.formula;
    EXPECT_EQ(value(5, 5), c.want) << c.formula;
}

const EvalCase kArithmetic[] = {
    {"Precedence", "1+2*3", "7"},
    {"Parentheses", "(1+2)*3", "9"},
    {"DivisionLeftAssoc", "8/2/2", "2"},
    {"PowerLeftAssoc", "2^3^2", "64"},
    {"UnaryMinusBeforePower", "-2^2", "4"},
    {"ChainedUnaryMinus", "2--3", "5"},
    {"TripleMinus", "2---3", "-1"},
    {"UnaryAfterOperators", "2*-3+4/-2^2", "-5"},
    {"UnaryPlus", "+-+4", "-4"},
    {"Decimals", "0.1+0.2", "0.3"},
    {"Exponent", "1.5e3/3", "500"},
    {"NumberCell", "A1*2", "6"},
    {"TextThatReadsAsNumber", "C1+1", "5"},
    {"EmptyCellIsZero", "D1+1", "1"},
    {"AbsoluteRefs", "$A$1+A$1+$A1", "9"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, FormulaEvalTest, testing::ValuesIn(kArithmetic),
                         [](const auto& i) { return std::string(i.param.name); });

const EvalCase kTextAndLogic[] = {
    {"Concat", "\"ab\"&\"cd\"", "abcd"},
    {"ConcatNumber", "B1&A1", "abc3"},
    {"QuoteInString", "\"say \"\"hi\"\"\"", "say \"hi\""},
    {"CompareTextIgnoringCase", "\"ABC\"=B1", "TRUE"},
    {"CompareTextOrder", "\"abd\">\"ABC\"", "TRUE"},
    {"CompareNumbers", "A1<>3", "FALSE"},
    {"CompareNumberWithNumericText", "C1>=4", "TRUE"},
    {"ComparisonBindsLoosest", "1+1=2", "TRUE"},
    {"IfTrue", "IF(A1>2,\"big\",\"small\")", "big"},
    {"IfOnlyTakenBranch", "IF(A1>2,1,1/0)", "1"},
    {"IfOtherBranch", "IF(A1>5,1/0,\"no\")", "no"},
    {"IfWithoutElse", "IF(A1>5,1)", "FALSE"},
    {"NestedIf", "IF(1,IF(0,1,2),3)", "2"},
    {"AndOr", "AND(TRUE,OR(FALSE,1))", "TRUE"},
    {"Not", "NOT(A1=3)", "FALSE"},
    {"BooleanArithmetic", "TRUE+TRUE", "2"},
};
INSTANTIATE_TEST_SUITE_P(TextAndLogic, FormulaEvalTest, testing::ValuesIn(kTextAndLogic),
                         [](const auto& i) { return std::string(i.param.name); });

const EvalCase kFunctions[] = {
    {"Abs", "ABS(-2.5)", "2.5"},
    {"IntFloors", "INT(-2.5)", "-3"},
    {"Round", "ROUND(2.675,2)", "2.68"},
    {"RoundNegative", "ROUND(-2.5,0)", "-3"},
    {"RoundUp", "ROUNDUP(2.01,1)", "2.1"},
    {"RoundDown", "ROUNDDOWN(-2.09,1)", "-2"},
    {"MinMax", "MIN(4,2,8)+MAX(4,2,8)", "10"},
    {"SumRange", "SUM(A2:A4)", "6"},
    {"SumRangeReversed", "SUM(A4:A2,10)", "16"},
    {"SumSkipsText", "SUM(A1:B1)", "3"},
    {"Sqrt", "SQRT(16)", "4"},
    {"Trig", "ROUND(SIN(PI()/2)+COS(0)+TAN(0),6)", "2"},
    {"Atan", "ROUND(ATAN(1)*4,10)", "3.1415926536"},
    {"Mod", "MOD(-7,3)", "2"},
    {"Text", "LEFT(B1,2)&UPPER(RIGHT(B1))&LEN(B1)&MID(\"hello\",2,3)", "abC3ell"},
    {"Trim", "TRIM(\"  a   b \")", "a b"},
    {"NamesIgnoreCase", "sum(a2:a4)+Max(1,2)", "8"},
};
INSTANTIATE_TEST_SUITE_P(Functions, FormulaEvalTest, testing::ValuesIn(kFunctions),
                         [](const auto& i) { return std::string(i.param.name); });

const EvalCase kErrors[] = {
    {"DivisionByZero", "1/0", SS_ERROR_TEXT},           {"ErrorPropagates", "1+1/0", SS_ERROR_TEXT},
    {"ErrorCondition", "IF(1/0,1,2)", SS_ERROR_TEXT},   {"UnknownName", "gen_width*2", SS_ERROR_TEXT},
    {"UnknownFunction", "NOSUCH(1)", SS_ERROR_TEXT},    {"TooManyArguments", "ABS(1,2)", SS_ERROR_TEXT},
    {"TooFewArguments", "MID(\"a\",1)", SS_ERROR_TEXT}, {"IfWithOneArgument", "IF(1)", SS_ERROR_TEXT},
    {"TextInArithmetic", "B1*2", SS_ERROR_TEXT},        {"RefBeyondSheet", "ZZZ99999+1", SS_ERROR_TEXT},
    {"NegativeSqrt", "SQRT(-1)", SS_ERROR_TEXT},
};
INSTANTIATE_TEST_SUITE_P(Errors, FormulaEvalTest, testing::ValuesIn(kErrors),
                         [](const auto& i) { return std::string(i.param.name); });

class FormulaTest : public SpreadFixture {};

TEST_F(FormulaTest, SyntaxErrorsAreRefusedAndLeaveTheCell)
{
    SSSetData(sheet_, 1, 1, "kept");
    for (const char* bad : {"1+", "(1", "1)", "\"open", "A1:", "1 2", "#", "SUM(1,)", ""}) {
        if (*bad == '\0')
            continue;
        EXPECT_FALSE(SSSetFormula(sheet_, 1, 1, bad, TRUE)) << bad;
        EXPECT_EQ(data(1, 1), "kept") << bad;
        EXPECT_EQ(formula(1, 1), "") << bad;
    }
}

TEST_F(FormulaTest, FormulaPrintsInTheCurrentReferenceStyle)
{
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 4, "A1+$B$2*SUM(A1:B3)+R1C1_not", TRUE));
    EXPECT_EQ(formula(3, 4), "A1+$B$2*SUM(A1:B3)+R1C1_not");
    SSSetRefStyle(sheet_, SS_REFSTYLE_R1C1);
    EXPECT_EQ(formula(3, 4), "R[-3]C[-2]+R2C2*SUM(R[-3]C[-2]:R[-1]C[-1])+R1C1_not");
    // Formulas given in R1C1 read relative to their own cell.
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 2, "R[-1]C[-1]*2+RC[1]", TRUE));
    SSSetRefStyle(sheet_, SS_REFSTYLE_A1);
    EXPECT_EQ(formula(2, 2), "A1*2+C2");
    SSSetRefStyle(sheet_, SS_REFSTYLE_DEFAULT);
    EXPECT_EQ(formula(2, 2), "A1*2+C2");
}

TEST_F(FormulaTest, ValueIsReadableAtOnceWithAutomaticRecalculationOff)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    SSSetData(sheet_, 1, 1, "2");
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "A1*10", TRUE));
    EXPECT_EQ(value(2, 1), "20");
    // Without automatic recalculation a change waits for SSReCalc.
    SSSetData(sheet_, 1, 1, "3");
    EXPECT_EQ(value(2, 1), "20");
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 1), "30");
    SSSetBool(sheet_, SSB_AUTOCALC, TRUE);
    SSSetData(sheet_, 1, 1, "4");
    EXPECT_EQ(value(2, 1), "40");
}

TEST_F(FormulaTest, DataOfAFormulaCellIsItsResultAndWritingDataRemovesTheFormula)
{
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "2+3", TRUE));
    EXPECT_EQ(data(1, 1), "5");
    SSSetData(sheet_, 1, 1, "x");
    EXPECT_EQ(formula(1, 1), "");
    EXPECT_EQ(value(1, 1), "x");
}

TEST_F(FormulaTest, NumberCellShowsResultWithItsDecimals)
{
    SS_CELLTYPE number;
    SSSetTypeNumberEx(sheet_, &number, 0x10100000, 7, -99999999999999.0, 99999999999999.0);
    SSSetCellType(sheet_, 1, 1, &number);
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "10/4", TRUE));
    EXPECT_EQ(value(1, 1), "2.5000000");
    double d = 0;
    ASSERT_TRUE(SSGetFloat(sheet_, 1, 1, &d));
    EXPECT_DOUBLE_EQ(d, 2.5);
}

TEST_F(FormulaTest, RecalculationFollowsDependenciesNotCellOrder)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    // A1 reads A2, which reads A3: set top-down, so a pass in cell order
    // would read stale values.
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "A2+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 2, "A3*2", TRUE));
    SSSetData(sheet_, 1, 3, "5");
    SSReCalc(sheet_);
    EXPECT_EQ(value(1, 2), "10");
    EXPECT_EQ(value(1, 1), "11");
    SSSetData(sheet_, 1, 3, "6");
    ASSERT_TRUE(SSReCalcCell(sheet_, 1, 1));
    EXPECT_EQ(value(1, 1), "13");
}

TEST_F(FormulaTest, CycleIsAnErrorValueNotAHang)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "B1+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "C1+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, "A1+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 4, 1, "SUM(A1:C1)", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "7", TRUE));
    SSReCalc(sheet_);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(value(c, 1), SS_ERROR_TEXT) << c;
    EXPECT_EQ(value(5, 1), "7");
    ASSERT_TRUE(SSSetFormula(sheet_, 6, 1, "F1*2", TRUE));
    EXPECT_EQ(value(6, 1), SS_ERROR_TEXT);
    // Breaking the cycle heals it.
    SSSetData(sheet_, 3, 1, "1");
    SSReCalc(sheet_);
    EXPECT_EQ(value(1, 1), "3");
    EXPECT_EQ(value(4, 1), "6");
}

TEST_F(FormulaTest, LongChainRecalculatesWithoutDeepRecursion)
{
    constexpr int kRows = 200000;
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    SSSetMaxRows(sheet_, kRows);
    SSSetData(sheet_, 1, kRows, "1");
    // Each cell reads the one below it, so the first needs all the others.
    for (int r = kRows - 1; r >= 1; --r)
        ASSERT_TRUE(SSSetFormula(sheet_, 1, r, ("A" + std::to_string(r + 1) + "+1").c_str(), TRUE));
    SSSetData(sheet_, 1, kRows, "2");
    ASSERT_TRUE(SSReCalcCell(sheet_, 1, 1));
    EXPECT_EQ(value(1, 1), std::to_string(kRows + 1));
}

}  // namespace
}  // namespace spreadtest
