// CustomFunctionTest.cpp - functions registered by SSAddCustomFunctionExt
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

std::string textOf(const SS_VALUE& v)
{
    const char* p = static_cast<const char*>(GlobalLock(v.Val.hValStr));
    std::string s = p ? p : "";
    GlobalUnlock(v.Val.hValStr);
    return s;
}

void setText(SS_VALUE* r, const std::string& s)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
    std::memcpy(GlobalLock(h), s.c_str(), s.size() + 1);
    GlobalUnlock(h);
    r->Status = SS_VALUE_STATUS_OK;
    r->Type = SS_VALUE_TYPE_STR;
    r->Val.hValStr = h;
}

// What the last call of DESCRIBE saw, one text per argument.
std::vector<std::string>& seen()
{
    static auto* v = new std::vector<std::string>;
    return *v;
}

std::string describeRecord(const SS_VALUE& a)
{
    if (a.Status == SS_VALUE_STATUS_EMPTY)
        return "empty";
    if (a.Status != SS_VALUE_STATUS_OK)
        return "error";
    switch (a.Type) {
        case SS_VALUE_TYPE_LONG:
            return "long " + std::to_string(a.Val.ValLong);
        case SS_VALUE_TYPE_DOUBLE:
            return "double " + std::to_string(a.Val.ValDouble);
        case SS_VALUE_TYPE_STR:
            return "string " + textOf(a);
        case SS_VALUE_TYPE_CELL:
            return "cell " + std::to_string(a.Val.ValCell.Col) + "," + std::to_string(a.Val.ValCell.Row);
        case SS_VALUE_TYPE_RANGE:
            return "range " + std::to_string(a.Val.ValRange.Col) + "," + std::to_string(a.Val.ValRange.Row) + ":" +
                   std::to_string(a.Val.ValRange.Col2) + "," + std::to_string(a.Val.ValRange.Row2);
    }
    return "?";
}

BOOL describeArgs(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    seen().clear();
    for (short i = 0; i < count; ++i)
        seen().push_back(describeRecord(args[i]));
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_LONG;
    result->Val.ValLong = count;
    return TRUE;
}

BOOL twice(LPSS_VALUE result, LPSS_VALUE args, short)
{
    if (args[0].Status != SS_VALUE_STATUS_OK || args[0].Type != SS_VALUE_TYPE_DOUBLE)
        return FALSE;
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.ValDouble = args[0].Val.ValDouble * 2;
    return TRUE;
}

BOOL thrice(LPSS_VALUE result, LPSS_VALUE args, short)
{
    if (args[0].Type != SS_VALUE_TYPE_DOUBLE)
        return FALSE;
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.ValDouble = args[0].Val.ValDouble * 3;
    return TRUE;
}

BOOL greet(LPSS_VALUE result, LPSS_VALUE args, short)
{
    setText(result, "hello " + textOf(args[0]));
    return TRUE;
}

BOOL nothing(LPSS_VALUE result, LPSS_VALUE, short)
{
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}

BOOL refuse(LPSS_VALUE, LPSS_VALUE, short)
{
    return FALSE;
}

// The second sheet a callback recalculates, as a look-up in another table
// does: it reads the value of B1 there after setting A1 to the argument.
HWND& otherSheet()
{
    static HWND* h = new HWND(nullptr);
    return *h;
}
BOOL lookUp(LPSS_VALUE result, LPSS_VALUE args, short)
{
    HWND other = otherSheet();
    SSSetData(other, 1, 1, std::to_string(static_cast<long>(args[0].Val.ValDouble)).c_str());
    SSReCalc(other);
    char buf[64];
    SSGetValue(other, 2, 1, buf, sizeof buf);
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.ValDouble = std::atof(buf);
    return TRUE;
}

// Writes into the last argument's cell of the calling sheet, as the
// table look-up of the evaluator does with three arguments.
BOOL writeInto(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    const SS_VALUE& target = args[count - 1];
    if (target.Type != SS_VALUE_TYPE_CELL)
        return FALSE;
    SSSetData(target.Val.ValCell.hWnd, target.Val.ValCell.Col, target.Val.ValCell.Row, "written");
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}

// Gives cell F9 of the sheet a new formula, once, when asked to beforehand;
// F9 is no argument, so nothing orders it before the call.
HWND& formulaSheet()
{
    static HWND* h = new HWND(nullptr);
    return *h;
}
bool& setFormulaNext()
{
    static bool* b = new bool(false);
    return *b;
}
BOOL setFormulaOnce(LPSS_VALUE result, LPSS_VALUE, short)
{
    if (setFormulaNext()) {
        setFormulaNext() = false;
        SSSetFormula(formulaSheet(), 6, 9, "H9*3", TRUE);
    }
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}

// Writes into F9 of the same sheet, once, when asked to beforehand.
BOOL putFiveOnce(LPSS_VALUE result, LPSS_VALUE, short)
{
    if (setFormulaNext()) {
        setFormulaNext() = false;
        SSSetData(formulaSheet(), 6, 9, "5");
    }
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}

// Lowers the calling sheet's row count, or empties it, from inside its own
// recalculation.
HWND& callingSheet()
{
    static HWND* h = new HWND(nullptr);
    return *h;
}
BOOL shrinkCaller(LPSS_VALUE result, LPSS_VALUE, short)
{
    SSSetMaxRows(callingSheet(), 3);
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}
// Lowers it as shrinkCaller, then counts the stored cells the sheet lists.
SS_COORD& cellsCounted()
{
    static SS_COORD* n = new SS_COORD(-1);
    return *n;
}
BOOL shrinkAndCount(LPSS_VALUE result, LPSS_VALUE, short)
{
    SSSetMaxRows(callingSheet(), 3);
    cellsCounted() = SSGetValidCells(callingSheet(), TRUE, nullptr, nullptr, 0);
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}
BOOL resetCaller(LPSS_VALUE result, LPSS_VALUE, short)
{
    SSReset(callingSheet());
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}

BOOL putFive(LPSS_VALUE result, LPSS_VALUE args, short)
{
    SSSetData(args[0].Val.ValCell.hWnd, args[0].Val.ValCell.Col, args[0].Val.ValCell.Row, "5");
    result->Status = SS_VALUE_STATUS_EMPTY;
    return TRUE;
}

class CustomFunctionTest : public SpreadFixture {
protected:
    void SetUp() override
    {
        SpreadFixture::SetUp();
        SSSetData(sheet_, 1, 1, "12");
        SSSetData(sheet_, 2, 1, "text");
        SS_CELLTYPE number;
        SSSetTypeNumberEx(sheet_, &number, 0, 2, -1e9, 1e9);
        SSSetCellType(sheet_, 3, 1, &number);
        SSSetValue(sheet_, 3, 1, "2.5");
    }
};

TEST_F(CustomFunctionTest, ValuesFlagPassesEvaluatedArguments)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "DESCRIBE", 0, 9, describeArgs, SS_CUSTFUNC_VALUES));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 5, "describe(A1,B1,C1,D1,1+1,\"lit\",TRUE,A1:B2,1/0)", TRUE));
    EXPECT_EQ(value(5, 5), "9");
    // An edit cell's text stays text even when it reads as a number.
    EXPECT_EQ(seen(), (std::vector<std::string>{"string 12", "string text", "double 2.500000", "empty",
                                                "double 2.000000", "string lit", "long 1", "range 1,1:2,2", "error"}));
}

TEST_F(CustomFunctionTest, CellRefFlagPassesBareReferencesAsCells)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "DESCRIBE", 0, 9, describeArgs, SS_CUSTFUNC_WANTCELLREF));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 5, "DESCRIBE(\"t.ss\",B1,A1+0,A1&\"\")", TRUE));
    EXPECT_EQ(seen(), (std::vector<std::string>{"string t.ss", "cell 2,1", "double 12.000000", "string 12"}));
}

TEST_F(CustomFunctionTest, ReferenceToItsOwnCellIsNoCycle)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "DESCRIBE", 0, 9, describeArgs, SS_CUSTFUNC_WANTCELLREF));
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 5, "DESCRIBE(E5)", TRUE));
    SSReCalc(sheet_);
    EXPECT_EQ(value(5, 5), "1");
    EXPECT_EQ(seen(), std::vector<std::string>{"cell 5,5"});
    // Read as a value, the own cell is a cycle as anywhere else.
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 6, "DESCRIBE(E6+0)", TRUE));
    EXPECT_EQ(value(5, 6), SS_ERROR_TEXT);
}

TEST_F(CustomFunctionTest, ArgumentCountOutsideTheBoundsIsAnError)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "TWICE", 1, 1, twice, 0));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "TWICE(C1)", TRUE));
    EXPECT_EQ(value(5, 1), "5");
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 2, "TWICE()", TRUE));
    EXPECT_EQ(value(5, 2), SS_ERROR_TEXT);
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 3, "TWICE(1,2)", TRUE));
    EXPECT_EQ(value(5, 3), SS_ERROR_TEXT);
}

TEST_F(CustomFunctionTest, ResultsStringEmptyAndRefused)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "GREET", 1, 1, greet, 0));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "NOTHING", 0, 0, nothing, 0));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "REFUSE", 0, 3, refuse, 0));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "GREET(B1)&\"!\"", TRUE));
    EXPECT_EQ(value(5, 1), "hello text!");
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 2, "NOTHING()", TRUE));
    EXPECT_EQ(value(5, 2), "");
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 3, "REFUSE(1)", TRUE));
    EXPECT_EQ(value(5, 3), SS_ERROR_TEXT);
}

TEST_F(CustomFunctionTest, RegisteringAgainReplacesHarmlessly)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "TIMES", 1, 1, twice, 0));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "TIMES", 1, 1, twice, 0));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "TIMES(3)", TRUE));
    EXPECT_EQ(value(5, 1), "6");
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "times", 1, 1, thrice, 0));
    SSReCalc(sheet_);
    EXPECT_EQ(value(5, 1), "9");
    // Built-in names and malformed names cannot be taken.
    EXPECT_FALSE(SSAddCustomFunctionExt(sheet_, "SUM", 1, 1, twice, 0));
    EXPECT_FALSE(SSAddCustomFunctionExt(sheet_, "A B", 1, 1, twice, 0));
    EXPECT_FALSE(SSAddCustomFunctionExt(sheet_, "X", 2, 1, twice, 0));
}

TEST_F(CustomFunctionTest, FunctionsBelongToTheirSheetAndAreFoundWhenTheyRun)
{
    HWND other = makeSheet(1442);
    // Set before the function exists: an error until it is registered.
    ASSERT_TRUE(SSSetFormula(other, 1, 1, "TWICE(4)", TRUE));
    EXPECT_EQ(value(1, 1, other), SS_ERROR_TEXT);
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "TWICE", 1, 1, twice, 0));
    SSReCalc(other);
    EXPECT_EQ(value(1, 1, other), SS_ERROR_TEXT);
    ASSERT_TRUE(SSAddCustomFunctionExt(other, "TWICE", 1, 1, twice, 0));
    SSReCalc(other);
    EXPECT_EQ(value(1, 1, other), "8");
}

TEST_F(CustomFunctionTest, CallbackMayRecalculateAnotherSheet)
{
    otherSheet() = makeSheet(1442);
    ASSERT_TRUE(SSSetFormula(otherSheet(), 2, 1, "A1*100", TRUE));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "LOOKUP", 1, 1, lookUp, 0));
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "LOOKUP(2)+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 2, "LOOKUP(3)+E1", TRUE));
    SSReCalc(sheet_);
    EXPECT_EQ(value(5, 1), "201");
    EXPECT_EQ(value(5, 2), "501");
    EXPECT_EQ(value(2, 1, otherSheet()), "300");
    otherSheet() = nullptr;
}

TEST_F(CustomFunctionTest, CallbackMayWriteIntoTheCallingSheet)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "WRITEINTO", 1, 3, writeInto, SS_CUSTFUNC_WANTCELLREF));
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "WRITEINTO(\"t\",1,F9)", TRUE));
    EXPECT_EQ(value(5, 1), "");
    EXPECT_EQ(data(6, 9), "written");
    SSReCalc(sheet_);
    EXPECT_EQ(data(6, 9), "written");
}

TEST_F(CustomFunctionTest, CallbackChangingAFormulaDuringARepeatedRecalculation)
{
    // A repeated recalculation follows the order the one before found; a
    // formula changed on the way sends the rest of the pass the long way.
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "SETFORMULA", 0, 0, setFormulaOnce, 0));
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    formulaSheet() = sheet_;
    setFormulaNext() = false;
    SSSetData(sheet_, 7, 1, "5");
    ASSERT_TRUE(SSSetFormula(sheet_, 6, 9, "G1*2", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "SETFORMULA()", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 2, "F9+1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 8, 9, "G1", TRUE));  // after F9 in the order, until F9 reads it
    SSReCalc(sheet_);
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 2), "11");
    setFormulaNext() = true;
    SSSetData(sheet_, 7, 1, "6");
    SSReCalc(sheet_);
    EXPECT_EQ(formula(6, 9), "H9*3");
    EXPECT_EQ(value(6, 9), "18");
    EXPECT_EQ(value(2, 2), "19");
    SSReCalc(sheet_);
    SSSetData(sheet_, 7, 1, "7");
    SSReCalc(sheet_);
    EXPECT_EQ(value(2, 2), "22");
    formulaSheet() = nullptr;
}

TEST_F(CustomFunctionTest, CellACallbackCreatesDuringARepeatedRecalculationIsRead)
{
    // The cells a repeated recalculation found by address serve only while
    // no cell is added: F9 comes into being halfway through a pass.
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "PUTFIVEONCE", 0, 0, putFiveOnce, 0));
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    formulaSheet() = sheet_;
    setFormulaNext() = false;
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "PUTFIVEONCE()", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 2, 2, "F9+1", TRUE));
    for (int i = 0; i < 3; ++i)
        SSReCalc(sheet_);
    EXPECT_EQ(value(2, 2), "1");
    setFormulaNext() = true;
    SSReCalc(sheet_);
    EXPECT_EQ(data(6, 9), "5");
    EXPECT_EQ(value(2, 2), "6");
    formulaSheet() = nullptr;
}

TEST_F(CustomFunctionTest, BlockReadAfterACallbackFilledItSeesTheNewCell)
{
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "PUTFIVE", 1, 1, putFive, SS_CUSTFUNC_WANTCELLREF));
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    SSSetData(sheet_, 6, 1, "1");
    for (int r = 1; r <= 20; ++r)
        SSSetData(sheet_, 7, r, "x");  // a sheet fuller than the block
    ASSERT_TRUE(SSSetFormula(sheet_, 5, 1, "PUTFIVE(F9)+SUM(F1:F10)", TRUE));
    EXPECT_EQ(value(5, 1), "6");
    SSClearData(sheet_, 6, 9);
    ASSERT_TRUE(SSReCalc(sheet_));
    EXPECT_EQ(value(5, 1), "6");
}

TEST_F(CustomFunctionTest, CallbackMayReshapeOrResetTheSheetItRunsIn)
{
    callingSheet() = sheet_;
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    for (int r = 2; r <= 9; ++r)
        ASSERT_TRUE(SSSetFormula(sheet_, 4, r, r == 5 ? "SHRINK()" : "A1+1", TRUE));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "SHRINK", 0, 0, shrinkCaller, 0));
    ASSERT_TRUE(SSReCalc(sheet_));
    EXPECT_EQ(SSGetMaxRows(sheet_), 3);
    SSSetMaxRows(sheet_, 9);
    EXPECT_EQ(formula(4, 8), "");  // what lay past the lowered count is gone
    EXPECT_EQ(value(4, 2), "13");

    ASSERT_TRUE(SSSetFormula(sheet_, 1, 1, "1", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 2, "RESETME()", TRUE));
    ASSERT_TRUE(SSSetFormula(sheet_, 1, 3, "A1*2", TRUE));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "RESETME", 0, 0, resetCaller, 0));
    ASSERT_TRUE(SSReCalc(sheet_));
    EXPECT_EQ(formula(1, 3), "");
    EXPECT_EQ(SSGetMaxRows(sheet_), 500);
    callingSheet() = nullptr;
}

// While the recalculation holds the cells past a lowered count, they are
// not among the cells the sheet lists.
TEST_F(CustomFunctionTest, CellsPastACountLoweredMidRecalculationAreNotListed)
{
    callingSheet() = sheet_;
    SSSetBool(sheet_, SSB_AUTOCALC, FALSE);
    for (int r = 2; r <= 9; ++r)
        ASSERT_TRUE(SSSetFormula(sheet_, 4, r, r == 5 ? "SHRINKCOUNT()" : "A1+1", TRUE));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "SHRINKCOUNT", 0, 0, shrinkAndCount, 0));
    ASSERT_EQ(SSGetValidCells(sheet_, TRUE, nullptr, nullptr, 0), 11);
    ASSERT_TRUE(SSReCalc(sheet_));
    EXPECT_EQ(cellsCounted(), 5) << "A1:C1, D2 and D3";
    EXPECT_EQ(SSGetValidCells(sheet_, TRUE, nullptr, nullptr, 0), 5);
    callingSheet() = nullptr;
}

// The value a formula gets when it is set lands in its cell only while the
// cell still holds it: the callback may have taken the cell away.
TEST_F(CustomFunctionTest, FirstEvaluationMayTakeAwayItsOwnCell)
{
    callingSheet() = sheet_;
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "SHRINK", 0, 0, shrinkCaller, 0));
    ASSERT_TRUE(SSAddCustomFunctionExt(sheet_, "RESETME", 0, 0, resetCaller, 0));
    ASSERT_TRUE(SSSetFormula(sheet_, 4, 5, "SHRINK()+1", TRUE));
    EXPECT_EQ(SSGetMaxRows(sheet_), 3);
    SSSetMaxRows(sheet_, 9);
    EXPECT_EQ(formula(4, 5), "");
    EXPECT_EQ(value(4, 5), "");

    ASSERT_TRUE(SSSetFormula(sheet_, 2, 2, "RESETME()+1", TRUE));
    EXPECT_EQ(formula(2, 2), "");
    EXPECT_EQ(value(2, 2), "");
    callingSheet() = nullptr;
}

}  // namespace
}  // namespace spreadtest
