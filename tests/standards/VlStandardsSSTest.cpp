// VlStandardsSSTest.cpp - loading a standard, its sections, declarations and general variables
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandardsSheetFixture.h"

namespace {

using VlStandardsSSTest = StandardsSheetFixture;

// Puts the section in front of each name, in list order, so one vector comparison checks order,
// section and name together.
std::vector<std::string> names(const VlVarCells& cells)
{
    std::vector<std::string> list;
    for (int i = 0; i < cells.length(); ++i)
        list.push_back(std::string(cells[i].isInput()    ? "in:"
                                   : cells[i].isOutput() ? "out:"
                                                         : "local:") +
                       cells[i].name.str());
    return list;
}

TEST_F(VlStandardsSSTest, LoadsByPathByNameAndBySubFolderName)
{
    writeStandard("Plain.vls", {{1, 1, "Input"}});
    writeStandard("Sub/Nested.vls", {{1, 1, "Input"}});

    // A full path is kept as given, while a bare name is completed with the standards folder and
    // the extension.
    ASSERT_EQ(sheet().loadFile(standardsPath("Plain.vls")), Acad::eOk);
    EXPECT_EQ(sheet().path().str(), standardsPath("Plain.vls"));
    ASSERT_EQ(sheet().loadFile("Plain"), Acad::eOk);
    EXPECT_EQ(sheet().path().str(), "L:\\Connection Standards\\Plain.vls");
    ASSERT_EQ(sheet().loadFile("Sub\\Nested"), Acad::eOk);
    EXPECT_EQ(sheet().path().str(), "L:\\Connection Standards\\Sub\\Nested.vls");

    // A failed load must leave the path of the standard loaded before it.
    EXPECT_EQ(sheet().loadFile("Missing"), Acad::eNotApplicable);
    EXPECT_EQ(sheet().path().str(), "L:\\Connection Standards\\Sub\\Nested.vls");
}

TEST_F(VlStandardsSSTest, SectionsInAnyOrderRunToTheNextMarker)
{
    // Each entry is column, row, text. The markers stand in different columns, and row 8 holds a
    // second Input marker with a trailing blank that must not start another section.
    writeStandard("Order.vls", {{2, 2, "Output"},
                                {2, 3, "Double out1"},
                                {1, 5, "Calc"},
                                {1, 8, "Input"},
                                {2, 8, "Input "},
                                {1, 9, "Int in1"},
                                {1, 11, "Local"},
                                {3, 11, "String onLocalMarkerRow"},
                                {1, 12, "String  spaced name"}});
    ASSERT_EQ(sheet().loadFile("Order"), Acad::eOk);
    int inF, inL, outF, outL, locF, locL, calcF, calcL;
    sheet().getSectionRows(inF, inL, outF, outL, locF, locL, calcF, calcL);
    // A section starts on the row after its marker and ends on the row of the next marker, that
    // row included: Output is marked on row 2 and Calc on row 5, so Output runs from 3 to 5. No
    // marker follows Local, so it runs to the last row of the sheet.
    EXPECT_EQ(std::vector<int>({outF, outL, calcF, calcL, inF, inL, locF}), std::vector<int>({3, 5, 6, 8, 9, 11, 12}));
    EXPECT_EQ(locL, sheet().getMaxRows());

    // The list holds Inputs, Outputs, then Locals whatever their rows, so in1 of row 9 precedes
    // out1 of row 3. In the last declaration the first blank ends the type word and the second
    // stays in the name.
    ASSERT_EQ(sheet().initVarCells(), Acad::eOk);
    // The declaration beside the Local marker lies in the Input section;
    // inner blanks of a name are kept.
    EXPECT_EQ(names(sheet().varCells()),
              std::vector<std::string>({"in:in1", "in:onLocalMarkerRow", "out:out1", "local: spaced name"}));
}

TEST_F(VlStandardsSSTest, InputAndOutputAreRequiredLocalIsNot)
{
    writeStandard("NoOutput.vls", {{1, 1, "Input"}, {1, 2, "Double a"}, {1, 3, "Local"}});
    writeStandard("NoLocal.vls", {{1, 1, "Input"}, {1, 2, "Double a"}, {1, 3, "Output"}, {1, 4, "Double b"}});
    // Loading succeeds without an Output section; only initVarCells refuses the standard.
    ASSERT_EQ(sheet().loadFile("NoOutput"), Acad::eOk);
    EXPECT_EQ(sheet().initVarCells(), Acad::eNotApplicable);
    ASSERT_EQ(sheet().loadFile("NoLocal"), Acad::eOk);
    EXPECT_EQ(sheet().initVarCells(), Acad::eOk);
    EXPECT_EQ(names(sheet().varCells()), std::vector<std::string>({"in:a", "out:b"}));
}

// Names and values pair up by index, and the two lists may differ in length.
struct ReplaceCase {
    const char* name;
    const char* text;
    std::vector<const char*> names;
    std::vector<const char*> values;
    // With this set, a text value goes in within double quotes and a number stays bare: abc
    // becomes "abc", 10 stays 10.
    bool quote;
    const char* want;
};

class ReplaceWholeWordsTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceWholeWordsTest, ReplacesWholeWordsOnly)
{
    const ReplaceCase& c = GetParam();
    Trx_StringArray names, values;
    for (const char* n : c.names)
        names.append(n);
    for (const char* v : c.values)
        values.append(v);
    Trx_String text = c.text;
    bool replaced = VlStandardsSS::replaceWholeWords(text, names, values, c.quote);
    EXPECT_EQ(text.str(), c.want);
    // The text is changed in place, and the result must be true exactly when it now differs from
    // the case's input.
    EXPECT_EQ(replaced, std::string(c.text) != c.want);
}

// Names take their turn in list order, and the search resumes behind an inserted value, so x*x
// with x giving x+1 ends as x+1*x+1. A later name can still change that value: a becomes C1, then
// D4. In ValueCallsOnlyLaterOfEqualNames the second name turns a into b; the first name b has had
// its turn, so B makes it 2. Only complete pairs count, which leaves b alone in ShorterListBounds.
const ReplaceCase kReplaceCases[] = {
    {"NumberUnquoted", "gen_w*2+gen_width", {"gen_w"}, {"10"}, true, "10*2+gen_width"},
    {"TextQuoted", "gen_s&\"x\"", {"gen_s"}, {"abc"}, true, "\"abc\"&\"x\""},
    {"CaseIgnored", "GEN_W+1", {"gen_w"}, {"3"}, true, "3+1"},
    {"DigitAndUnderscoreAreWordCharacters", "a1+_a+a", {"a"}, {"B1"}, false, "a1+_a+B1"},
    {"ShortAndLongNames", "a+ab", {"a", "ab"}, {"C1", "C2"}, false, "C1+C2"},
    {"ValueHoldingNameNotSearchedAgain", "x*x", {"x"}, {"x+1"}, false, "x+1*x+1"},
    {"LaterNameSeesEarlierResult", "a", {"a", "C1"}, {"C1", "D4"}, false, "D4"},
    {"EmptyNameSkipped", "(a+b)*(c-d)", {"", "b"}, {"C1", "C2"}, false, "(a+C2)*(c-d)"},
    {"EmptyNameWithTextValueSkipped", "", {""}, {"abc"}, true, ""},
    {"BlankNameSkipped", "(a + b) * (c - d)", {" ", "b"}, {"C1", "C2"}, false, "(a + C2) * (c - d)"},
    {"ShorterListBounds", "a+b", {"a", "b"}, {"1"}, false, "1+b"},
    {"EarlierNameNotSoughtInLaterValue", "a", {"b", "a"}, {"X", "b"}, false, "b"},
    {"ValueWithOperatorsGivesLaterNamesTheirWords", "a", {"a", "b", "c"}, {"b*c", "B2", "C3"}, false, "B2*C3"},
    {"FirstOfTwoEqualNamesWins", "a+A", {"a", "A"}, {"1", "2"}, false, "1+1"},
    {"ValueCallsOnlyLaterOfEqualNames", "a", {"b", "a", "B"}, {"1", "b", "2"}, false, "2"},
    {"ValueCallsLaterNameAlsoInText", "a+c", {"a", "b", "c"}, {"b", "X", "Y"}, false, "X+Y"},
    {"NameWithBlankInsideFoundAsWritten", "My Var+my var2", {"my var"}, {"C3"}, false, "C3+my var2"},
};

INSTANTIATE_TEST_SUITE_P(Words, ReplaceWholeWordsTest, testing::ValuesIn(kReplaceCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(VlStandardsSSTest, GeneralVariablesReplacedInEveryCell)
{
    writeStandard(
        "Gen.vls",
        {{1, 1, "Input"}, {1, 2, "Output"}, {1, 3, "Calc"}, {1, 4, "a=gen_w*2+gen_width"}, {3, 6, "b=gen_name"}});
    ASSERT_EQ(sheet().loadFile("Gen"), Acad::eOk);
    Trx_StringArray n, v;
    n.append("gen_w");
    v.append("10");
    n.append("gen_name");
    v.append("abc");
    sheet().setGenVars(n, v);
    sheet().replaceGenVars();
    // The gen_w at the start of gen_width is only part of a longer word and stays.
    EXPECT_EQ(cellValue(1, 4), "a=10*2+gen_width");
    EXPECT_EQ(cellValue(3, 6), "b=\"abc\"");
    EXPECT_EQ(cellValue(1, 1), "Input");
}

// A general variable of an empty or white-space name (as the dialog returns
// empty rows) would replace between every two characters: it is skipped.
TEST_F(VlStandardsSSTest, GeneralVariablesWithoutANameAreSkipped)
{
    writeStandard("Gen.vls", {{1, 1, "Input"}, {1, 2, "Output"}, {1, 3, "Calc"}, {1, 4, "a = gen_w *\t2"}});
    ASSERT_EQ(sheet().loadFile("Gen"), Acad::eOk);
    Trx_StringArray n, v;
    // The blank and the tab among these names do occur in the cell, so replacing them would show
    // in the result. Only the fifth pair may act.
    for (const char* name : {"", " ", "\t", " \r\n", "gen_w"})
        n.append(name);
    for (const char* value : {"1", "2", "3", "4", "10"})
        v.append(value);
    sheet().setGenVars(n, v);
    sheet().replaceGenVars();
    EXPECT_EQ(cellValue(1, 4), "a = 10 *\t2");
}

TEST_F(VlStandardsSSTest, ChildBindsParentValuesByPosition)
{
    writeStandard("Child.vls", {{1, 1, "Input"},
                                {1, 2, "Double p"},
                                {2, 2, "Double q"},
                                {1, 3, "Output"},
                                {1, 4, "Double r"},
                                {1, 5, "Local"},
                                {1, 6, "Double l"}});
    ASSERT_EQ(sheet().loadFile("Child"), Acad::eOk);

    VlDlgStandardsData data;
    data.varCells.append(var("x", "1", VlInputCell));
    data.varCells.append(var("y", "2", VlInputCell));
    // p, q and r need a value each and only two are given. The Local l needs none, as the three
    // values further down are enough.
    EXPECT_EQ(sheet().inputFromVars(data), Acad::eNotApplicable) << "fewer values than Inputs and Outputs";

    // Values replace the declarations in their cells: every run loads anew.
    ASSERT_EQ(sheet().loadFile("Child"), Acad::eOk);
    data.varCells.append(var("z", "3", VlInputCell));
    EXPECT_EQ(sheet().inputFromVars(data), Acad::eNotApplicable) << "an Output bound to the parent's Input";

    ASSERT_EQ(sheet().loadFile("Child"), Acad::eOk);
    // z is third and so meets the Output r. The parent's variable there may be a Local but not an
    // Input.
    data.varCells[2].cellType = VlLocalCell;
    ASSERT_EQ(sheet().inputFromVars(data), Acad::eOk);
    // p and q share row 2, so binding goes from left to right within a row.
    EXPECT_DOUBLE_EQ(std::atof(cellValue(1, 2).c_str()), 1.0);
    EXPECT_DOUBLE_EQ(std::atof(cellValue(2, 2).c_str()), 2.0);
    EXPECT_DOUBLE_EQ(std::atof(cellValue(1, 4).c_str()), 3.0);
}

}  // namespace
