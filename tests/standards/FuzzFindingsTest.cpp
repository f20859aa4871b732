// FuzzFindingsTest.cpp - standards that once hung or misread when fuzzed.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fpspread.h>

#include "StandardsSheetFixture.h"
#include "standards/StartDlgStandardsSS.h"

namespace {

using StandardsFuzzFindingsTest = StandardsSheetFixture;

// A sheet may declare millions of columns and rows while holding a dozen
// cells, some of them at its far ends: the declarations, general-variable
// and Calc passes and the marker search walk only the cells there are.
TEST_F(StandardsFuzzFindingsTest, HugeDeclaredSizeRunsOverTheCellsThatExist)
{
    SSRegisterClass();
    HWND scratch = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    SSSetMaxCols(scratch, 10000000);
    SSSetMaxRows(scratch, 10000000);
    SSSetBool(scratch, SSB_AUTOCALC, FALSE);
    const FixtureCell cells[] = {{1, 1, "Input"},         {1, 2, "Double a"},           {1, 3, "Output"},
                                 {1, 4, "Double sum"},    {3, 4, "Double twice"},       {1, 5, "Calc"},
                                 {1, 6, "sum=a+gen_gap"}, {3, 10000000, "twice=2*sum"}, {10000000, 1, "far"}};
    for (const FixtureCell& cell : cells)
        SSSetData(scratch, cell.col, cell.row, cell.text);
    ASSERT_TRUE(SSSaveToFile(scratch, standardsPath("Huge.vls").c_str(), FALSE));
    DestroyWindow(scratch);

    VlDlgStandardsData data;
    data.mode = VlRunChild;
    data.standardName = "Huge";
    data.genVarNames.append("gen_gap");
    data.genVarValues.append("10");
    data.varCells.append(var("x", "3", VlInputCell));
    data.varCells.append(var("s", "", VlOutputCell));
    data.varCells.append(var("t", "", VlOutputCell));
    ASSERT_TRUE(StartDlgStandardsSS(data));
    EXPECT_DOUBLE_EQ(std::atof(data.varCells[1].value.c_str()), 13.0);
    EXPECT_DOUBLE_EQ(std::atof(data.varCells[2].value.c_str()), 26.0);

    ASSERT_EQ(sheet().loadFile("Huge"), Acad::eOk);
    EXPECT_EQ(sheet().getMaxCols(), 10000000);
    int col = 0, row = 0;
    EXPECT_FALSE(sheet().findExactText("Missing", 1, 1, col, row));
    ASSERT_TRUE(sheet().findExactText("twice=2*sum", 1, 1, col, row));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 10000000);
    ASSERT_TRUE(sheet().findExactText("far", 2, 1, col, row));
    EXPECT_EQ(col, 10000000);
}

}  // namespace
