// FormulaTest.cpp - the formula language through SSSetFormula and SSGetValue
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

struct EvalCase {
    const char* name;
    const char* formula;
    const char* want;  // the value text of an edit cell
};

// A1 = 3, B1 = "abc", C1 = "4" (text), A2..A4 = 1, 2, 3 as text, D1..D3
// empty, E1 the empty text a formula gives, F1 a formula passing on C1.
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
        ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "\"\"", TRUE));
        ASSERT_TRUE(SSSetFormula(sheet_, 6, 1, "C1", TRUE));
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
    {"SumCountsNumberTextPassedOn", "SUM(C1:F1)+AVERAGE(E1:F1)+COUNT(E1:F1)", "13"},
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

// The conventions every spreadsheet shares, one row per rule.
const EvalCase kConventions[] = {
    // A text never equals a number and orders after every number; cell
    // data that reads as a number is a number, as typed into a spreadsheet.
    {"TextNeverEqualsNumber", "\"1\"=1", "FALSE"},
    {"TextUnequalToNumber", "\"1\"<>1", "TRUE"},
    {"TextAfterAnyNumber", "\"a\">1E+300", "TRUE"},
    {"EmptyTextIsAText", "\"\"<1", "FALSE"},
    {"EmptyTextFromFormulaIsNoNumber", "E1=0", "FALSE"},
    {"NumberCellIsNoText", "C1=\"4\"", "FALSE"},
    {"EmptyCellIsZeroAgainstNumber", "D1=0", "TRUE"},
    {"EmptyCellBelowOne", "D1<1", "TRUE"},
    {"EmptyCellIsEmptyTextAgainstText", "D1=\"\"", "TRUE"},
    // An empty text is no number in arithmetic; an empty cell is 0.
    {"EmptyTextLiteralInArithmetic", "\"\"+1", SS_ERROR_TEXT},
    {"EmptyTextCellInArithmetic", "E1*2", SS_ERROR_TEXT},
    {"EmptyTextNegated", "-E1", SS_ERROR_TEXT},
    {"EmptyTextAsFunctionNumber", "ROUND(E1,1)", SS_ERROR_TEXT},
    {"EmptyCellsInArithmetic", "D1*2+D2^2+1", "1"},
    {"NumericTextLiteralConverts", "\"3\"+1", "4"},
    // AND and OR need a number or a logical value to decide on.
    {"AndOverEmptyCells", "AND(D1:D3)", SS_ERROR_TEXT},
    {"OrOverAnEmptyCell", "OR(D1)", SS_ERROR_TEXT},
    {"OrOverTextOnly", "OR(B1)", SS_ERROR_TEXT},
    {"AndSkipsEmptyCells", "AND(A2:A4,D1)", "TRUE"},
    {"SumSkipsTextOfALoneCell", "SUM(B1,E1,A1)", "3"},
    // 15 significant digits, shown and compared.
    {"ShowsFifteenDigits", "1/3", "0.333333333333333"},
    {"EqualAfterRounding", "0.1+0.2=0.3", "TRUE"},
    {"UnequalAfterRounding", "0.1+0.2<>0.3", "FALSE"},
    {"OrderAgreesWithEquality", "AND(0.1+0.2<=0.3,NOT(0.1+0.2>0.3))", "TRUE"},
    {"SixteenthDigitIgnored", "1+1E-15=1", "TRUE"},
    {"FifteenthDigitCounts", "1+1E-14=1", "FALSE"},
    {"LargeNumberForm", "10^20", "1E+20"},
    {"SmallNumberForm", "10^-7", "1E-07"},
    {"LargeNumberInText", "2.5*10^20&\"\"", "2.5E+20"},
    // A bare reference to an empty cell shows 0.
    {"BareEmptyReference", "D1", "0"},
    {"EmptyReferenceThroughIf", "IF(1,D1,2)", "0"},
    // Postfix percent binds tighter than ^; omitted arguments are empty.
    {"Percent", "3%", "0.03"},
    {"PercentBeforePower", "2^200%", "4"},
    {"PercentOfAGroup", "(1+2)%*100", "3"},
    {"PercentOfNegation", "-50%", "-0.5"},
    {"PercentOfACell", "A1%+1", "1.03"},
    {"DoublePercent", "50%%", "0.005"},
    {"OmittedIfBranch", "IF(1,,2)", "0"},
    {"OmittedElseBranch", "IF(0,1,)", "0"},
    {"OmittedSumArgument", "SUM(1,,2)", "3"},
    {"OmittedRoundDigits", "ROUND(2.5,)", "3"},
    {"OmittedTextArgument", "CONCATENATE(\"a\",,\"b\")", "ab"},
    // Beyond the double range: an error, never "inf"; no enormous number
    // is cast to an integer.
    {"LiteralBeyondRange", "1e309", SS_ERROR_TEXT},
    {"ProductBeyondRange", "1E+308*10", SS_ERROR_TEXT},
    {"PowerBeyondRange", "-10^400", SS_ERROR_TEXT},
    {"SumBeyondRange", "SUM(1E+308,1E+308)", SS_ERROR_TEXT},
    {"MidEnormousStart", "MID(\"abc\",1E+300,2)&\"|\"", "|"},
    {"MidEnormousLength", "MID(\"abc\",2,1E+300)", "bc"},
    {"LeftEnormousLength", "LEFT(\"abc\",1E+300)", "abc"},
    {"RoundFarDigits", "ROUND(2.5,400)", "2.5"},
    {"RoundFarNegativeDigits", "ROUND(2.5,-400)", "0"},
};
INSTANTIATE_TEST_SUITE_P(Conventions, FormulaEvalTest, testing::ValuesIn(kConventions),
                         [](const auto& i) { return std::string(i.param.name); });

class FormulaTest : public SpreadFixture {};

TEST_F(FormulaTest, NumbersBeyondTheDoubleRangeAreErrorsNeverInfinity)
{
    // A 400-digit integer, and the same written into a cell as data.
    const std::string huge(400, '9');
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, huge.c_str(), TRUE));
    EXPECT_EQ(value(1, 1), SS_ERROR_TEXT);
    EXPECT_EQ(formula(1, 1), huge);
    SSSetData(sheet_, 2, 1, huge.c_str());
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, "B1+1", TRUE));
    EXPECT_EQ(value(3, 1), SS_ERROR_TEXT);
    // A number too large for a long has no integer form.
    SSSetData(sheet_, 4, 1, "1E+300");
    long l = 7;
    EXPECT_FALSE(SSGetInteger(sheet_, 4, 1, &l));
    EXPECT_EQ(l, 7);
    SSSetData(sheet_, 4, 1, "-12.6");
    EXPECT_TRUE(SSGetInteger(sheet_, 4, 1, &l));
    EXPECT_EQ(l, -13);
}

TEST_F(FormulaTest, PercentAndOmittedArgumentsPrintAsWritten)
{
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 3, "IF(A1,,5%)+sum(1,,A1%)", TRUE));
    EXPECT_EQ(formula(3, 3), "IF(A1,,5%)+sum(1,,A1%)");
    EXPECT_EQ(value(3, 3), "1.05");
}

// Formulas nested far beyond any real one, in each way they can nest, on
// the default stack: parsing keeps no C++ frame per level, and its time is
// linear, so these run in moments even under the sanitizers.
struct NestCase {
    const char* name;
    const char* open;   // repeated before the core
    const char* core;   //
    const char* close;  // repeated after it
    const char* want;
};
class DeepNestingTest : public SpreadFixture, public testing::WithParamInterface<NestCase> {};

TEST_P(DeepNestingTest, ParsesAndEvaluatesOnTheDefaultStack)
{
    constexpr int kDepth = 200000;
    const NestCase& c = GetParam();
    std::string text;
    text.reserve(kDepth * (std::strlen(c.open) + std::strlen(c.close)) + std::strlen(c.core));
    for (int i = 0; i < kDepth; ++i)
        text += c.open;
    text += c.core;
    for (int i = 0; i < kDepth; ++i)
        text += c.close;
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, text.c_str(), TRUE));
    EXPECT_EQ(value(1, 1), c.want);
    EXPECT_EQ(formula(1, 1).size(), text.size());
    // Cut short by one character, it is refused, not read past its end.
    text.pop_back();
    EXPECT_FALSE(SSSetFormula(sheet_, 2, 1, text.c_str(), TRUE));
}

const NestCase kNesting[] = {
    {"Parentheses", "(", "7", ")", "7"},
    {"UnaryMinus", "-", "7", "", "7"},
    {"NestedCalls", "ABS(", "-7", ")", "7"},
    {"NestedIfs", "IF(1,", "7", ",0)", "7"},
    {"NestedOperands", "1+(", "0", ")", "200000"},
    {"MixedSignsAndCalls", "-(+SUM(", "7", "))", "7"},
    {"CustomlessUnknownCalls", "NOSUCH(", "7", ")", SS_ERROR_TEXT},
};
INSTANTIATE_TEST_SUITE_P(Kinds, DeepNestingTest, testing::ValuesIn(kNesting),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(FormulaTest, SyntaxErrorsAreRefusedAndLeaveTheCell)
{
    SSSetData(sheet_, 1, 1, "kept");
    for (const char* bad : {"1+", "(1", "1)", "\"open", "A1:", "1 2", "#", "(1,2)", "1+,", "SUM(-,1)", ""}) {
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

TEST_F(FormulaTest, RepeatedRecalculationFollowsChangedDataAndFormulas)
{
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "A2+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 2, "A3*2", TRUE));
    SSSetData(sheet_, 1, 3, "5");
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 1, "SUM(A1:A3)", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 1, "C2+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 2, "C1+1", TRUE));
    SSReCalc(sheet_);
    EXPECT_EQ(value(1, 1), "11");
    EXPECT_EQ(value(2, 1), "26");
    EXPECT_EQ(value(3, 1), SS_ERROR_TEXT);
    // Data changes: the same order, new values; the cycle stays one.
    SSSetData(sheet_, 1, 3, "6");
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 1), "31");
    EXPECT_EQ(value(3, 2), SS_ERROR_TEXT);
    // Formula changes: a new order, a new cycle, a cycle broken.
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 2, "A1*2", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 2, "1", TRUE));
    SSReCalc(sheet_);
    EXPECT_EQ(value(1, 1), SS_ERROR_TEXT);
    EXPECT_EQ(value(2, 1), SS_ERROR_TEXT);
    EXPECT_EQ(value(3, 1), "2");
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 2, "7", TRUE));
    SSReCalc(sheet_);
    SSSetData(sheet_, 1, 4, "100");  // a new cell outside every block
    SSReCalc(sheet_);
    EXPECT_EQ(value(1, 1), "8");
    EXPECT_EQ(value(2, 1), "21");
    // A new cell inside a block a formula reads.
    SSClearData(sheet_, 1, 3);
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 1), "15");
    SSSetData(sheet_, 1, 3, "1");
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 1), "16");
    // A cell read by address that comes into being after a few passes.
    ASSERT_TRUE(SSSetFormula(sheet_, 4, 1, "D2+1", TRUE));
    for (int i = 0; i < 3; ++i)
        SSReCalc(sheet_);
    EXPECT_EQ(value(4, 1), "1");
    SSSetData(sheet_, 4, 2, "3");
    SSReCalc(sheet_);
    EXPECT_EQ(value(4, 1), "4");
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
