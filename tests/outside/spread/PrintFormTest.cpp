// PrintFormTest.cpp - a formula reads back as it prints, references in place, in either style
#include <gtest/gtest.h>

#include <string>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

// One formula and its two printed forms. The relative R1C1 offsets count from C4, so A1 reads
// R[-3]C[-2]: row 1 - 4, column 1 - 3.
struct PrintCase {
    const char* name;
    const char* typed;  // set at C4
    const char* a1;     // read back in A1 style
    const char* r1c1;   // and in R1C1 style
};

class PrintFormTest : public SpreadFixture, public testing::WithParamInterface<PrintCase> {};

TEST_P(PrintFormTest, ReadsBackInEitherStyle)
{
    const PrintCase& c = GetParam();
    ASSERT_TRUE(SSSetFormula(sheet_, 3, 4, c.typed, TRUE)) << c.typed;
    EXPECT_EQ(formula(3, 4), c.a1);
    // Only the style changes between the two reads; the formula is not set again, so both texts
    // come from the same stored formula.
    SSSetRefStyle(sheet_, SS_REFSTYLE_R1C1);
    EXPECT_EQ(formula(3, 4), c.r1c1);
}

// Spaces go and references turn to capitals, while names keep their case and C3:A1 keeps its
// corner order. An offset of zero prints no brackets, as in R[-1]C for C3.
const PrintCase kPrinted[] = {
    {"Spaces", " A1 +  2 * B2 ", "A1+2*B2", "R[-3]C[-2]+2*R[-2]C[-1]"},
    {"QuotesInText", "\"say \"\"hi\"\"\"&A1", "\"say \"\"hi\"\"\"&A1", "\"say \"\"hi\"\"\"&R[-3]C[-2]"},
    {"UnarySigns", "-A1+-+B2*-(3)", "-A1+-+B2*-(3)", "-R[-3]C[-2]+-+R[-2]C[-1]*-(3)"},
    {"Percent", "A1%+50%", "A1%+50%", "R[-3]C[-2]%+50%"},
    {"AbsoluteForms", "$A$1+A$1+$A1+a1", "$A$1+A$1+$A1+A1", "R1C1+R1C[-2]+R[-3]C1+R[-3]C[-2]"},
    {"Ranges", "SUM($A$1:B2,c3:a1)", "SUM($A$1:B2,C3:A1)", "SUM(R1C1:R[-2]C[-1],R[-1]C:R[-3]C[-2])"},
    {"RefFirstAndLast", "A1", "A1", "R[-3]C[-2]"},
    {"NamesAndLogicals", "foo+true+A1B", "foo+true+A1B", "foo+true+A1B"},
    {"LeftOutArgument", "IF(A1,,2)", "IF(A1,,2)", "IF(R[-3]C[-2],,2)"},
    {"CustomCall", "myfunc(A1,B2:C3)", "myfunc(A1,B2:C3)", "myfunc(R[-3]C[-2],R[-2]C[-1]:R[-1]C)"},
    {"Comparisons", "A1<>B2&A1>=1", "A1<>B2&A1>=1", "R[-3]C[-2]<>R[-2]C[-1]&R[-3]C[-2]>=1"},
};
// The name field becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Forms, PrintFormTest, testing::ValuesIn(kPrinted),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace spreadtest
