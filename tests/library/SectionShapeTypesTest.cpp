// SectionShapeTypesTest.cpp - names, tags, pictures and labels of the shapes.
#include "library/SectionShapeTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "LibraryFixture.h"

namespace {

// Checks the mapping from shape codes to picture names, type names, tags and dimension labels, and
// the way back from tag to code. One table of expected values drives a parameterized test, so each
// code is reported as its own case. Separate tests cover texts that are not tags and drawing files
// used as shapes. The expected texts come from the base fixture's English file, so a change there
// must be matched in the table here.
std::string joined(const Trx_StringArray& list)
{
    std::string out;
    for (int i = 0; i < list.logicalLength; ++i)
        out += (i ? "," : "") + list[i].str();
    return out;
}

// One expected row per code. An empty name marks a code that is no shape, as with 0 and 25 at
// either end of the range.
struct ShapeCase {
    int code;
    const char* imageBase;
    const char* name;
    // Labels joined by commas, in column order. Some combine a text with a number: the language
    // file holds only a, while code 4 expects a1 and a2.
    const char* labels;
};

// The texts come from the fixture's English table.
const ShapeCase kShapes[] = {
    {0, "", "", ""},
    {1, "ProfSectionI", "I section", "h,b,tw,tf,r"},
    {2, "ProfSectionCL", "C light", "h,b,tw,tf"},
    {3, "ProfSectionHL", "Half light", "h,b,tw,tf,r1,r2"},
    {4, "ProfSectionCU", "Channel", "h,a1,a2,t"},
    {5, "ProfSectionT", "T section", "h,b,tw,tf,r1"},
    {6, "ProfSectionOI", "Open I", "h,b,tw,tf,r1,r2,e,f"},
    {7, "ProfSectionOU", "Open U", "h,b,tw,tf,r1,r2,e,f"},
    {8, "ProfSectionRect", "Flat", "b,t"},
    {9, "ProfSectionRound", "Round bar", "d"},
    {10, "ProfSectionRectTube", "Rect tube", "h,b,t,r"},
    {11, "ProfSectionRoundTube", "Round tube", "d,t"},
    {12, "ProfSectionC", "C cold", "h,b,c,t"},
    {13, "ProfSectionZ", "Z section", "h,w1,v1,v2,w2,t"},
    {14, "ProfSectionV", "Angle", "l,t,n"},
    {15, "ProfSectionO", "O section", "h,b,t,o"},
    {16, "ProfSectionQ", "Q section", "h,b,t,o"},
    {17, "ProfSectionCuttedI", "Cut I", "h,b,tw,tf,r1"},
    {18, "ProfSectionSigma", "Sigma", "h,b,t,s1,s2,lip,k"},
    {19, "ProfSectionSigma+", "Sigma plus", "h,b,t,s1,s2,lip,k1,k2,m"},
    {20, "ProfSectionSigma Sleeve", "Sigma sleeve", "h,b,t,s1,s2,lip"},
    {21, "ProfSectionC+", "C plus", "h,b,w1,t,w2,m"},
    {22, "ProfSectionC Sleeve", "C sleeve", "h,w,b,t"},
    {23, "ProfSectionSingle Cleat", "Single cleat", "h,b,t,b2,k"},
    {24, "ProfSectionDouble Cleat", "Double cleat", "h,b,t,b1,b2,k,m"},
    {25, "", "", ""},
};

// Combines the library fixture with a parameter, so the texts are loaded afresh for every code.
class ShapeTypeTest : public LibraryFixture, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTypeTest, NamePictureAndLabels)
{
    const ShapeCase& c = GetParam();
    EXPECT_EQ(getProfSectionImageName(c.code).str(), c.imageBase);
    EXPECT_EQ(getSectionTypeName(c.code).str(), c.name);
    EXPECT_EQ(joined(getSectionDimLabels(c.code)), c.labels);
    // Codes without a name have no tag to convert, so the round trip is tried only for real
    // shapes.
    if (*c.name) {
        // For code 18 the tag is <Sigma>, which converts back to the number 18 and, in the string
        // form, to "18".
        EXPECT_EQ(getSectionTypeTag(c.code).str(), std::string("<") + c.name + ">");
        EXPECT_EQ(getSectionTypeFromTag(getSectionTypeTag(c.code)), c.code);
        EXPECT_EQ(sectionCodeToTag(Trx_String(c.code)).str(), getSectionTypeTag(c.code).str());
        EXPECT_EQ(sectionTagToCode(getSectionTypeTag(c.code)).str(), std::to_string(c.code));
    }
}

// Names each case by its code, such as Code18, which keeps the case names unique and easy to
// filter.
INSTANTIATE_TEST_SUITE_P(Codes, ShapeTypeTest, testing::ValuesIn(kShapes),
                         [](const auto& i) { return "Code" + std::to_string(i.param.code); });

class ShapeTagTest : public LibraryFixture {};

TEST_F(ShapeTagTest, TagsMatchIgnoringCaseAndOtherTextsAreNoTags)
{
    EXPECT_EQ(getSectionTypeFromTag("<SIGMA PLUS>"), 19);
    // The angle brackets are part of the tag: the bare name is not accepted, nor are brackets with
    // nothing between them.
    EXPECT_EQ(getSectionTypeFromTag("Sigma plus"), -1);
    EXPECT_EQ(getSectionTypeFromTag("<>"), -1);
    // The string form passes the not-found result on as the text -1, not as an empty string.
    EXPECT_EQ(sectionTagToCode("<no such shape>").str(), "-1");
}

TEST_F(ShapeTagTest, DrawingShapeStaysInBothDirections)
{
    // The extension is compared without regard to case and must match in full, so .dwgx is not a
    // drawing.
    EXPECT_FALSE(isNotDwgFile("Frame.DWG"));
    EXPECT_TRUE(isNotDwgFile("Frame.dwgx"));
    EXPECT_EQ(sectionCodeToTag("Frame.DWG").str(), "Frame.DWG");
    EXPECT_EQ(sectionTagToCode("Frame.DWG").str(), "Frame.DWG");
}

}  // namespace
