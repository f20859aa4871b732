// StdSizeFunctionsTest.cpp - picking listed sizes and rounding within tolerances
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standards/StdSizeFunctions.h"

namespace {

// Checks the size helpers with tables of cases: picking a listed size near a value, and rounding a
// value to a step. Both take separate tolerances for going down and going up, and ties go to the
// lower result. When nothing fits, picking reports false, while rounding gives the value back
// unchanged. Each table row becomes a test named after its first field, so those names must be
// unique within a table and hold no blanks.
struct PickCase {
    const char* name;
    std::vector<double> candidates;
    double value, down, up;
    bool picks;
    double want;
};

class PickStdValueTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickStdValueTest, PicksNearestWithinTolerance)
{
    const PickCase& c = GetParam();
    double result = -1;
    // The tolerances go in as down, then up; roundWithTolerance below takes them as up, then down.
    EXPECT_EQ(pickStdValue(c.candidates, c.down, c.up, c.value, result), c.picks);
    // Refused cases carry a dummy 0 in want, so the result is compared just for the picks.
    if (c.picks) {
        EXPECT_DOUBLE_EQ(result, c.want);
    }
}

// Limits are inclusive: from 10, the nearer 9.5 lies 0.5 below and exceeds 0.2, while 13 lies
// exactly 3 above and is taken.
const PickCase kPickCases[] = {
    {"UpIsNearer", {8, 10, 12}, 9.9, 0.5, 0.5, true, 10},
    {"TieGoesToLower", {8, 10, 12}, 9, 1, 1, true, 8},
    {"EqualValueTaken", {8, 10, 12}, 10, 0, 0, true, 10},
    {"NothingWithinTolerance", {8, 12}, 10, 1, 1, false, 0},
    {"NearerOutsideFartherInside", {9.5, 13}, 10, 0.2, 3, true, 13},
    {"NoCandidates", {}, 10, 1, 1, false, 0},
    {"NegativeDownToleranceRefusesEqual", {10}, 10, -1, 0.5, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Sizes, PickStdValueTest, testing::ValuesIn(kPickCases),
                         [](const auto& i) { return std::string(i.param.name); });

struct RoundCase {
    const char* name;
    double value, step, up, down;
    double want;
};

class RoundWithToleranceTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundWithToleranceTest, RoundsToStepWithinTolerance)
{
    const RoundCase& c = GetParam();
    EXPECT_NEAR(roundWithTolerance(c.value, c.step, c.up, c.down), c.want, 1e-9);
}

// For 9.6 in steps of 5, 10 is 0.4 up and exceeds 0.1, but 5 is 4.6 down and fits within 5.
const RoundCase kRoundCases[] = {
    {"ExactMultipleStays", 10, 1, 1, 1, 10},
    {"NearerUp", 9.8, 1, 1, 1, 10},
    {"NearerDown", 10.2, 1, 1, 1, 10},
    {"TieGoesDown", 10.5, 1, 1, 1, 10},
    {"UpOutsideToleranceFallsBackDown", 9.6, 5, 0.1, 5, 5},
    {"NeitherFitsKeepsValue", 10.4, 5, 0.1, 0.1, 10.4},
    {"ZeroStepKeepsValue", 7.3, 0, 1, 1, 7.3},
    {"ZeroTolerancesKeepValue", 7.3, 1, 0, 0, 7.3},
    {"FractionalStep", 2.26, 0.5, 1, 1, 2.5},
};

INSTANTIATE_TEST_SUITE_P(Steps, RoundWithToleranceTest, testing::ValuesIn(kRoundCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(RoundDownToTest, StepsBelowWhenRoundingWentAbove)
{
    // Plain rounding gives 10 here, which is above 9.6, so one step comes off.
    EXPECT_DOUBLE_EQ(roundDownTo(9.6, 1), 9);
    EXPECT_DOUBLE_EQ(roundDownTo(9.4, 1), 9);
    EXPECT_DOUBLE_EQ(roundDownTo(9, 1), 9);
}

}  // namespace
