// SSCustomFunctionsTest.cpp - the standards' custom functions used through formulas
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SectionTables.h>
#include <Trx_Settings.h>
#include <fpspread.h>

#include "StandardsSheetFixture.h"

namespace {

// One row of the table below. With number set, the cell text and want are both turned into numbers
// and may differ by 1e-9, so "7.5" and "7.500" agree; otherwise the texts must be identical.
struct FormulaCase {
    const char* name;
    const char* formula;
    const char* want;  ///< value text; numbers are compared as numbers
    bool number;
};

constexpr const char* kError = SS_ERROR_TEXT;

class CustomFunctionTest : public StandardsSheetFixture, public testing::WithParamInterface<FormulaCase> {
protected:
    // The base SetUp comes first because the helpers used below belong to that fixture. The
    // functions are registered last, before a test enters its first formula.
    void SetUp() override
    {
        StandardsSheetFixture::SetUp();
        // Key and value are parted by a tab. The key 10.000000 is what the number 10 in a formula
        // must match, and A;B is what the two keys "A" and "B" are joined to. "Empty" has a tab
        // and so an empty value, while "NoValue" has no tab and gives the error.
        writeStandardsFile("Data/bolts.dat",
                           "M20\t22\r\n"
                           "// a line that only holds a comment\r\n"
                           "M24\t26\t// the third column is not read\r\n"
                           "10.000000\tten\r\n"
                           "A;B\tjoined\r\n"
                           "Empty\t// cut off\r\n"
                           "NoValue\r\n");
        writeStandardsFile("Data/sections.dat", "IPE200\tsmall beam\n");
        // One level above the standards folder, thus in the library folder. It shares the key k
        // with beside.dat, so the text found tells which folder was read.
        writeStandardsFile("../root.dat", "k\tfrom the library\n");
        writeStandardsFile("beside.dat", "k\tfrom the standards folder\n");
        // Names that exist but cannot be read as files.
        std::filesystem::create_directories(standardsMachinePath("Data/folder.dat"));
        // A missing size file and an unreadable one differ: with the first the value is still
        // rounded, with the second the formula fails.
        std::filesystem::create_directories(standardsMachinePath("Data/folder.txt"));
        writeStandardsFile("Data/sizes.txt", "8\n10 // ten\n12\n");
        // The note and the blank line must not count as size 0: for the value 3 with tolerances 5
        // and 5, a 0 would be nearer than the expected 8.
        writeStandardsFile("Data/indented.txt", "8\n    // an indented note\n\t\n10\n");
        // Each line is a width, then the thickness it is made in; the last width fits every
        // thickness.
        writeStandardsFile("Data/widths.txt", "200 x 10\n250 x 12\n/* any thickness */ 300\n");
        writeStandard("Empty.vls", {{1, 1, "Input"}, {1, 2, "Output"}, {1, 3, "Calc"}});
        ASSERT_EQ(sheet().loadFile("Empty"), Acad::eOk);
        // Makes room for the cell in column 2, row 5 that evaluate() fills, and for D9, which some
        // formulas read.
        SSSetMaxCols(sheet().GetSafeHwnd(), 10);
        SSSetMaxRows(sheet().GetSafeHwnd(), 20);
        sheet().registerFunctions();
    }

    // Puts the formula in the same cell on each call, replacing the previous one, and returns what
    // the cell then shows as text, also for numbers.
    std::string evaluate(const char* formula)
    {
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(SSSetFormula(sheet().GetSafeHwnd(), 2, 5, formula, TRUE)) << formula;
        return cellValue(2, 5);
    }
};

TEST_P(CustomFunctionTest, GivesItsResult)
{
    const FormulaCase& c = GetParam();
    std::string got = evaluate(c.formula);
    // atof turns the error text into 0, which would pass as the wanted result of a case such as
    // ISNULL(0.5). An error therefore goes to the text comparison and fails there.
    if (c.number && got != kError) {
        EXPECT_NEAR(std::atof(got.c_str()), std::atof(c.want), 1e-9) << c.formula << " gave " << got;
    } else {
        EXPECT_EQ(got, c.want) << c.formula;
    }
}

// The tolerance functions end with the value, the tolerance down and the tolerance up. For the
// value 210 with 20 and 50 the range is 190 to 260: 200 is nearer but is listed for thickness 10,
// so thickness 12 gets 250. The value 9 lies midway between 8 and 10, and the lower size wins.
const FormulaCase kFunctionCases[] = {
    {"RoundTo", "ROUNDTO(7.3,0.5)", "7.5", true},
    {"RoundToText", "ROUNDTO(\"a\",1)", kError, false},
    {"GetCellByText", "GETCELL(\"bolts.dat\",\"M24\")", "26", false},
    {"GetCellKeyIgnoresCase", "GETCELL(\"bolts.dat\",\"m20\")", "22", false},
    {"GetCellNumberKeyHasSixDecimals", "GETCELL(\"bolts.dat\",10)", "ten", false},
    {"GetCellTwoKeysJoined", "GETCELL(\"bolts.dat\",\"A\",\"B\")", "joined", false},
    {"GetCellCommentCutsValue", "GETCELL(\"bolts.dat\",\"Empty\")", "", false},
    {"GetCellRowWithoutValue", "GETCELL(\"bolts.dat\",\"NoValue\")", kError, false},
    {"GetCellMissingKey", "GETCELL(\"bolts.dat\",\"M99\")", kError, false},
    {"GetCellMissingFile", "GETCELL(\"nothere.dat\",\"M20\")", kError, false},
    {"GetCellFileInLibraryFolder", "GETCELL(\"root.dat\",\"k\")", "from the library", false},
    {"GetCellFileInStandardsFolder", "GETCELL(\"beside.dat\",\"k\")", "from the standards folder", false},
    {"GetCellFileByFullPath", "GETCELL(\"L:\\Connection Standards\\Data\\bolts.dat\",\"M20\")", "22", false},
    {"GetCellUnreadableFile", "GETCELL(\"folder.dat\",\"k\")", kError, false},
    {"GetCellFileNotText", "GETCELL(5,\"k\")", kError, false},
    {"GetProfCell", "GETPROFCELL(\"sections.dat\",\"IPE200\")", "small beam", false},
    {"SectionSize", "SECTIONSIZE(\"IPE200\",2)", "100", true},
    {"SectionSizeUnknown", "SECTIONSIZE(\"XYZ\",1)", kError, false},
    {"GetSysNameUnknownKeepsName", "GETSYSNAME(\"IPE200\")", "IPE200", false},
    {"ArrayItemLast", "GETARRAYITEM(\"a;b;c\",3)", "c", false},
    {"ArrayItemZero", "GETARRAYITEM(\"a;b;c\",0)", "", false},
    {"ArrayItemPastEnd", "GETARRAYITEM(\"a;b;c\",4)", "", false},
    {"ArrayItemTruncated", "GETARRAYITEM(\"a;b;c\",2.9)", "b", false},
    {"ToNumber", "TONUMBER(\"12.5\")", "12.5", true},
    {"ToNumberOfNumber", "TONUMBER(12)", kError, false},
    {"IsNullEmptyText", "ISNULL(\"\")", "1", true},
    {"IsNullZero", "ISNULL(0)", "1", true},
    {"IsNullHalf", "ISNULL(0.5)", "0", true},
    {"IsNullText", "ISNULL(\"x\")", "0", true},
    {"IsNullEmptyCell", "ISNULL(D9)", "1", true},
    {"IsPositiveText", "ISPOSITIVE(\"3\")", "1", true},
    {"IsPositiveNegative", "ISPOSITIVE(-1)", "0", true},
    {"IsPositiveEmptyText", "ISPOSITIVE(\"\")", "0", true},
    {"StdSizeUpNearer", "STDSIZEWITHTOLERANCE(\"sizes.txt\",1,9.9,0.5,0.5)", "10", true},
    {"StdSizeTieLower", "STDSIZEWITHTOLERANCE(\"sizes.txt\",1,9,1,1)", "8", true},
    {"StdSizeMissingFileRounds", "STDSIZEWITHTOLERANCE(\"nothere.txt\",5,11,2,2)", "10", true},
    {"StdSizeUnreadableFileFails", "STDSIZEWITHTOLERANCE(\"folder.txt\",5,11,2,2)", kError, false},
    {"StdWidthUnreadableFileFails", "STDWIDTHWITHTOLERANCE(\"folder.txt\",5,10,11,2,2)", kError, false},
    {"StdSizeBlankLinesListNoSize", "STDSIZEWITHTOLERANCE(\"indented.txt\",1,3,5,5)", "8", true},
    {"StdSizeWrongKind", "STDSIZEWITHTOLERANCE(\"sizes.txt\",\"1\",9,1,1)", kError, false},
    {"StdThickness", "STDTHICKNESSWITHTOLERANCE(\"widths.txt\",1,11.6,1,1)", "12", true},
    {"StdWidthForThickness", "STDWIDTHWITHTOLERANCE(\"widths.txt\",10,12,210,20,50)", "250", true},
    {"StdWidthAnyThickness", "STDWIDTHWITHTOLERANCE(\"widths.txt\",10,12,290,20,50)", "300", true},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formulas, CustomFunctionTest, testing::ValuesIn(kFunctionCases),
                         [](const auto& i) { return std::string(i.param.name); });

using CustomFunctionCellTest = CustomFunctionTest;

// The alias gives these tests a suite name of their own. They share the SetUp but have no
// parameter, so GetParam() must not be called in them.
TEST_F(CustomFunctionCellTest, TextCellHoldingTwoQuotesIsNull)
{
    // Column 4, row 9 is D9. The cell holds two quote characters, not an empty text.
    SSSetData(sheet().GetSafeHwnd(), 4, 9, "\"\"");
    EXPECT_EQ(std::atof(evaluate("ISNULL(D9)").c_str()), 1.0);
}

TEST_F(CustomFunctionCellTest, ProfCellTakesTheFileKeysAsSystemNames)
{
    Trx_StringArray headers, row;
    headers.append("name");
    row.append("S1");
    row.append("Small one");
    Trx_Array<Trx_StringArray> rows;
    rows.append(row);
    // The table makes TST-S1 the system name of "TST-Small one". The file below uses the second
    // name as its key, yet is found by the first.
    ASSERT_EQ(gSectionTables.addSectionTable("TST.pr", "I", headers, rows), Acad::eOk);
    writeStandardsFile("Data/prof.dat", "TST-Small one\tfound\n");
    EXPECT_EQ(evaluate("GETPROFCELL(\"prof.dat\",\"TST-S1\")"), "found");
    EXPECT_EQ(evaluate("GETPROFCELL(\"prof.dat\",\"TST-Small one\")"), kError) << "the arguments stay as given";
    EXPECT_EQ(evaluate("GETSYSNAME(\"TST-Small one\")"), "TST-S1");
    // The section tables are global, so the entry would otherwise stay for later tests.
    gSectionTables.removeTable("TST");
}

TEST_F(CustomFunctionCellTest, ToleranceMessageOnlyWhenEnabled)
{
    EXPECT_EQ(std::atof(evaluate("STDSIZEWITHTOLERANCE(\"sizes.txt\",1,10,0,0)").c_str()), 10.0);
    EXPECT_TRUE(messageTexts().empty());

    gSettings.showStandardsErrors = true;
    // The sum 0 + -1 is not positive, so 9.3 comes back unchanged, not rounded to 9.
    EXPECT_NEAR(std::atof(evaluate("STDSIZEWITHTOLERANCE(\"sizes.txt\",1,9.3,0,-1)").c_str()), 9.3, 1e-9);
    // How often the control evaluates a formula is its own affair: each
    // evaluation shows the message.
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_EQ(messageTexts().back(),
              "Invalid tolerances provided.\n DownTolerance is :0.00UpTolerance is :-1.00\n"
              "Adding both tolerances should result in a positive value.");

    // The tolerances are told also when the size file then fails the formula.
    const size_t before = messageTexts().size();
    // Two zero tolerances also bring the message, since their sum must be above zero.
    EXPECT_EQ(evaluate("STDWIDTHWITHTOLERANCE(\"folder.txt\",1,10,200,0,0)"), kError);
    ASSERT_GT(messageTexts().size(), before);
    EXPECT_NE(messageTexts().back().find("DownTolerance is :0.00UpTolerance is :0.00"), std::string::npos);
}

}  // namespace
