// DrawingTest.cpp - the in-memory drawing, its file and the macro data model.
#include <gtest/gtest.h>

#include <Drawing.h>
#include <MacroAccess.h>
#include <Trx_Settings.h>

#include "TempLibrary.h"

namespace {

// Checks the in-memory drawing: how it is parsed from lines or a file, how its macros, modules,
// tabs and sections are looked up, and how writes are recorded. The fixture parses this text into
// the shared current drawing and keeps a pointer to its macro, from which tests reach the modules.
// The bad-input cases load a good drawing first, to show that it survives a failed read.
const char* kDrawing =
    "# two groups, a module without group, a bolt module\n"
    "section IPE200 h=200 b=100 tw=5.6\n"
    "macro Endplate\n"
    "  genvar gen_gap value=10\n"
    "  baseprof Column section=IPE200 material=S235\n"
    "  module PlateA group=Plates type=233\n"
    "    var t value=12 visible=1 settable=0\n"
    "    flexfix t fixed=0 varies=1\n"
    "    cut Notch type=4 3=10 4=2\n"
    "    prpl Plate section=PL12 material=S355\n"
    "  module PlateB group=plates type=1\n"
    "    var t value=14\n"
    "  module Bolts type=232\n"
    "    bolts diameter=20 holetolerance=2\n"
    "    pattern Row shape=282 nr1=2 nr2=3 rev1=1\n"
    "    pattern Single shape=1 nr1=4 readable=0\n";

// Splits the text at newlines into the form readFromLines takes; the parser's messages count these
// lines from 1.
Trx_StringArray linesOf(const std::string& text)
{
    return strToArr(Trx_String(text), "\n");
}

class DrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        clearDrawingRecords();
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromLines(linesOf(kDrawing), error)) << error.c_str();
        // Found in lower case although the text says Endplate. The drawing owns the macro, so the
        // fixture looks it up after each read and frees nothing.
        macro = Drawing::current().findMacro("endplate");
        ASSERT_NE(macro, nullptr);
    }
    Trx_Macro* model() { return macro->getMacro(); }

    Trx_DbMacro* macro = nullptr;
};

TEST_F(DrawingTest, BuildsOneTabPerModuleGroupFromTheModules)
{
    MacroData& data = *macro->macroData();
    ASSERT_EQ(data.tabs.logicalLength, 2);  // "Plates" and "plates" are one group
    EXPECT_EQ(data.tabs[0].moduleName.str(), "Plates");
    EXPECT_EQ(data.tabs[1].moduleName.str(), "Bolts");
    int index = -1;
    // findTab ignores case and hands back an index; getTab turns that into a pointer, or null past
    // the end, as for 2 below.
    ASSERT_TRUE(data.findTab("BOLTS", index));
    MacroTabData* bolts = data.getTab(index);
    ASSERT_NE(bolts->getBoltData(), nullptr);
    EXPECT_EQ(bolts->boltData.diameter.str(), "20");
    ASSERT_EQ(bolts->patterns.logicalLength, 2);
    // Row gives nr1 and nr2, Single just nr1, so Single has no second count.
    EXPECT_TRUE(bolts->patterns[0].hasSecondCount);
    EXPECT_FALSE(bolts->patterns[1].hasSecondCount);
    EXPECT_EQ(data.tabs[0].getBoltData(), nullptr);
    MacroProfData props;
    // The part group is found as "plate", and PL12 comes from the prpl line of PlateA.
    ASSERT_TRUE(data.tabs[0].getMergedPropsOfGroup("plate", props));
    EXPECT_EQ(props.profName.str(), "PL12");
    EXPECT_EQ(data.getTab(2), nullptr);
}

TEST_F(DrawingTest, ReadingRecordsNoWrites)
{
    EXPECT_TRUE(drawingWrites().empty());
    EXPECT_DOUBLE_EQ(model()->generalVariableValue("GEN_GAP"), 10);
}

TEST_F(DrawingTest, ModuleGroupsHoldTheirModulesAndTheEmptyGroupNone)
{
    Trx_StringArray names;
    ASSERT_TRUE(getModNamesOfGroup(model(), "plates", names));
    ASSERT_EQ(names.logicalLength, 2);
    EXPECT_EQ(names[1].str(), "PlateB");
    ASSERT_TRUE(getModNamesOfGroup(model(), "Bolts", names));  // no group: its own name
    EXPECT_EQ(names.logicalLength, 1);
    // An empty group name succeeds and empties the array left by the call before, while a null
    // macro fails.
    EXPECT_TRUE(getModNamesOfGroup(model(), "", names));
    EXPECT_EQ(names.logicalLength, 0);
    EXPECT_FALSE(getModNamesOfGroup(nullptr, "Plates", names));
}

TEST_F(DrawingTest, WritesAreRecordedAndRefusedWhereTheModelHasNoValue)
{
    Trx_Module* plate = nullptr;
    ASSERT_TRUE(openModule(model(), "platea", plate, 0));
    Trx_String value = "15.5";
    // The last argument chooses the direction: false writes and true reads. "15.5" goes in and
    // comes back formatted as "15.5000000".
    ASSERT_TRUE(getSetConstrVarValue(plate, "T", value, false));
    EXPECT_FALSE(getSetConstrVarValue(plate, "missing", value, false));
    ASSERT_TRUE(getSetConstrVarValue(plate, "t", value, true));
    EXPECT_EQ(value.str(), "15.5000000");

    Trx_CutConstraint* cut = nullptr;
    ASSERT_TRUE(plate->getCutConstraint("notch", cut));
    double offset = 7;
    EXPECT_TRUE(getSetCutValue(plate, cut, 4, offset, false));
    EXPECT_FALSE(getSetCutValue(plate, cut, 0, offset, false));  // a center cut has no plain offset

    MacroTabData* tab = macro->macroData()->getTab(1);
    Trx_String count = "5";
    // This sets the second count, recorded as Row.2; Single has no nr2, so the same call on it is
    // refused.
    EXPECT_TRUE(getSetNrBolts(tab, "Row", count, false, false));
    EXPECT_FALSE(getSetNrBolts(tab, "Single", count, false, false));  // one bolt group only

    // The accepted writes are listed in call order; the read and the refused calls leave no entry.
    // Names are recorded as the drawing spells them, so "T" appears as t.
    std::vector<DrawingWrite> want = {
        {"constrVar", "PlateA", "t", "15.5"},
        {"cut", "PlateA", "Notch.4", "7"},
        {"nrBolts", "Bolts", "Row.2", "5"},
    };
    EXPECT_EQ(drawingWrites(), want);
}

TEST_F(DrawingTest, ReverseStartReadsTrueForAGroupThatStartsNormally)
{
    auto* bolts = static_cast<Trx_BoltModule*>(model()->findModule("Bolts"));
    Trx_BoltPattern* row = bolts->findPattern("row");
    bool flag = true;
    ASSERT_TRUE(getSetBoltPatternReverses(bolts, row, true, true, flag, nullptr));
    EXPECT_FALSE(flag);  // rev1=1: reversed
    flag = false;
    ASSERT_TRUE(getSetBoltPatternReverses(bolts, row, false, false, flag, nullptr));
    EXPECT_FALSE(row->reverseStart2);
    Trx_BoltPattern* single = bolts->findPattern("Single");
    EXPECT_FALSE(getSetBoltPatternReverses(bolts, single, false, true, flag, nullptr));

    AcArray<AcDbObjectId> ids;
    // Both patterns are listed, the unreadable one too; the failure shows only when getPattern is
    // asked for it.
    bolts->getPatternIds(ids);
    ASSERT_EQ(ids.length(), 2);
    Trx_BoltPattern* found = nullptr;
    EXPECT_TRUE(bolts->getPattern(ids[0], found, nullptr));
    EXPECT_FALSE(bolts->getPattern(ids[1], found, nullptr));  // readable=0
}

TEST_F(DrawingTest, SectionsAnswerTheirDimensionsByIndex)
{
    Trx_String value;
    // Dimensions are numbered in the order of the section line: h is 0, b is 1 and tw is 2, so 3
    // is past the end.
    ASSERT_EQ(getSectionValue("ipe200", 2, value), Acad::eOk);
    EXPECT_EQ(value.str(), "5.6");
    EXPECT_NE(getSectionValue("IPE200", 3, value), Acad::eOk);
    EXPECT_NE(getSectionValue("HEA100", 0, value), Acad::eOk);
    Trx_StringArray columns;
    ASSERT_EQ(getSectionColumnNames("IPE200", columns), Acad::eOk);
    EXPECT_EQ(arrToStr(columns, ",").str(), "h,b,tw");
}

TEST_F(DrawingTest, AssertionsRecordAccessOutsideTheOpenMode)
{
    macro->assertWriteEnabled();
    EXPECT_TRUE(drawingAssertFailures().empty());
    // Open for reading passes the read check but fails the write check, and not open fails the
    // read check. A failure is noted and the code goes on, so both appear in call order.
    macro->setOpenMode(Trx_DbMacro::kForRead);
    macro->assertReadEnabled();
    macro->assertWriteEnabled();
    macro->setOpenMode(Trx_DbMacro::kNotOpen);
    macro->assertReadEnabled();
    std::vector<std::string> want = {"write Endplate", "read Endplate"};
    EXPECT_EQ(drawingAssertFailures(), want);
}

struct BadDrawing {
    const char* name;
    const char* text;
    const char* error;
};

// Messages are compared whole, including the line number. The last three rows hold numbers that do
// not fit a 32-bit int: 2147483648 is one more than the largest.
const BadDrawing kBadDrawings[] = {
    {"ItemOutsideMacro", "genvar g value=1", "line 1: genvar outside a macro"},
    {"PartOutsideModule", "macro M\nvar t value=1", "line 2: var outside a module"},
    {"UnknownItem", "macro M\nmodule A\nbolt x", "line 3: unknown item \"bolt\""},
    {"BadNumber", "macro M\nmodule A\nvar t value=1x", "line 3: value is no number: \"1x\""},
    {"UnknownField", "macro M\nmodule A\nvar t colour=red", "line 3: unknown field \"colour\" of var"},
    {"BoltsOnPlainModule", "macro M\nmodule A type=233\nbolts diameter=20", "line 3: bolts outside a bolt module"},
    {"BadFlag", "macro M\nmodule A\nvar t visible=yes", "line 3: visible must be 0 or 1"},
    {"HugeModuleType", "macro M\nmodule A type=1e61", "line 2: type is out of range"},
    {"HugeCutType", "macro M\nmodule A\ncut c type=-3e9", "line 3: type is out of range"},
    {"HugePatternShape", "macro M\nmodule B type=232\npattern p shape=2147483648", "line 3: shape is out of range"},
};

class BadDrawingTest : public testing::TestWithParam<BadDrawing> {};

TEST_P(BadDrawingTest, IsRefusedNamingTheLineAndLeavesTheDrawing)
{
    Trx_String error;
    // A good drawing is loaded first. The failed read must leave it whole, so new content may
    // replace the old only after all lines have parsed.
    ASSERT_TRUE(Drawing::current().readFromLines(linesOf("macro Kept\n"), error));
    EXPECT_FALSE(Drawing::current().readFromLines(linesOf(GetParam().text), error));
    EXPECT_EQ(error.str(), GetParam().error);
    ASSERT_EQ(Drawing::current().macroCount(), 1);
    EXPECT_EQ(Drawing::current().macroAt(0)->name().str(), "Kept");
}

INSTANTIATE_TEST_SUITE_P(Lines, BadDrawingTest, testing::ValuesIn(kBadDrawings),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DrawingFileTest, ReadsThroughTheLibraryPathAndFailsForAMissingFile)
{
    trxtest::TempFolder folder;
    // The file has CRLF line ends and is opened with a backslash and other letter case than it was
    // written with, so the path lookup must accept both.
    folder.write("Drawings/one.drw", "macro One\r\nmodule A\r\nvar t value=3\r\n");
    gSettings.setLibraryFolder(folder.path().string());
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromFile(gSettings.libDir() + "drawings\\ONE.drw", error)) << error.c_str();
    EXPECT_NE(Drawing::current().findMacro("One"), nullptr);
    EXPECT_FALSE(Drawing::current().readFromFile(gSettings.libDir() + "none.drw", error));
    EXPECT_NE(Drawing::current().findMacro("One"), nullptr);
}

TEST(DrawingFileTest, TheExampleLibrarysDrawingReads)
{
    gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
    Trx_String error;
    // The L: path leads into the library folder set above, here the example library in the source
    // tree.
    ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
    Trx_DbMacro* macro = Drawing::current().findMacro("EndPlate1");
    ASSERT_NE(macro, nullptr);
    Trx_StringArray names;
    ASSERT_TRUE(getModNamesOfGroup(macro->getMacro(), "EndPlate", names));
    EXPECT_EQ(names.logicalLength, 2);
}

}  // namespace
