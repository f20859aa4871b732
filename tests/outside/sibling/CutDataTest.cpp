// CutDataTest.cpp - the sibling's cut data: defaults per type, names in use, variable names.
#include <gmock/gmock.h>

#include <string>

#include "DlgMacroCutsData.h"
#include "Drawing.h"

namespace {

using testing::ElementsAre;

// Checks the cut data: which variable values pass, which defaults a cut type has and whether a cut
// name is taken in a module. The value cases run once per table row; the last test loads a small
// drawing into the shared current one for its lookups.
struct ValueCase {
    const char* name;
    const char* value;
    bool valid;
};
// Besides numbers, gen_ in either case passes when a plain name follows; an empty rest, an
// operator or a blank fails.
const ValueCase kValues[] = {
    {"Integer", "12", true},      {"Negative", "-2.5", true},      {"Exponent", "1e3", true},
    {"General", "gen_gap", true}, {"GeneralCase", "GEN_W2", true}, {"Empty", "", false},
    {"Word", "gap", false},       {"BarePrefix", "gen_", false},   {"Operator", "gen_a-b", false},
    {"Blank", "gen_a b", false},
};

class CutValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(CutValueTest, ValuesAreNumbersOrGeneralVariables)
{
    DlgMacroCutsData data;
    // The first value is valid, so the result depends on the second and the check must go past
    // index 0.
    data.paramValues.append("1");
    data.paramValues.append(GetParam().value);
    EXPECT_EQ(data.AreVarNamesValid(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Values, CutValueTest, testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CutDataTest, DefaultsFollowTheTypesOffsetsAndNamesAreLookedUpInTheModule)
{
    DlgMacroCutsData data;
    Trx_StringArray names, values;
    AcArray<bool> flags;
    ASSERT_TRUE(data.GetDefaultValues(kCutProfVsProf3Segments, names, values, flags));
    ASSERT_EQ(names.logicalLength, 3);
    EXPECT_EQ(names[0].str(), "CenterOffset");
    EXPECT_EQ(names[2].str(), "OutsideOffset");
    EXPECT_EQ(values[1].str(), "0");
    EXPECT_FALSE(flags[2]);
    // An unknown type is refused and also empties the names left by the call before.
    EXPECT_FALSE(data.GetDefaultValues(static_cast<Trx_ConstraintCutType>(7), names, values, flags));
    EXPECT_EQ(names.logicalLength, 0);

    Trx_String error;
    ASSERT_TRUE(
        Drawing::current().readFromLines(strToArr("macro M\n  module Plate\n    cut Notch type=1\n", "\n"), error));
    AcDbObjectId macro = Drawing::current().findMacro("M")->objectId();
    bool inUse = false;
    // The result tells whether the lookup worked, inUse whether the name is taken. A missing
    // module or a null id gives false, a free name true with inUse false.
    EXPECT_TRUE(data.CutNameInUse(macro, "plate", "NOTCH", inUse));
    EXPECT_TRUE(inUse);
    EXPECT_TRUE(data.CutNameInUse(macro, "Plate", "Cope", inUse));
    EXPECT_FALSE(inUse);
    EXPECT_FALSE(data.CutNameInUse(macro, "Beam", "Notch", inUse));
    EXPECT_FALSE(data.CutNameInUse(AcDbObjectId(), "Plate", "Notch", inUse));
    EXPECT_FALSE(inUse);
}

}  // namespace
