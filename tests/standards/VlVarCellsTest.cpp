// VlVarCellsTest.cpp - variable cells declared in a sheet, filled from the
// fixture macro through the mapping, written into the sheet and read back.
#include <gtest/gtest.h>

#include <fpspread.h>
#include <acutads.h>
#include <trx_host_record.h>
#include <trx_win_user.h>

#include <MacroData.h>
#include <Trx_Settings.h>

#include "StandardsSheetFixture.h"
#include "standards/VlVarCells.h"

namespace {

// Tests build a small sheet with sheetWith, turn its first column into variable cells with
// declare, and run these against the fixture macro, with writeMapping and keyedRun supplying a
// mapping line and the key that selects it. Column 5 and row 9 are the first positions outside the
// sheet.
class VarCellsTest : public StandardsSheetFixture {
protected:
    // A sheet of 4 columns and 8 rows holding the given data texts.
    Trx_Spread& sheetWith(std::initializer_list<FixtureCell> cells)
    {
        // This is a reference to the fixture's own sheet, so cellValue in the tests sees what is
        // written through it.
        Trx_Spread& s = sheet();
        s.setMaxCols(4, false);
        s.setMaxRows(8, false);
        for (const FixtureCell& c : cells)
            SSSetData(s.GetSafeHwnd(), c.col, c.row, c.text);
        return s;
    }

    // Cells declared in column 1, rows 1.. in order, with their sections.
    VlVarCells declare(Trx_Spread& s, std::initializer_list<VlCellType> types)
    {
        VlVarCells cells;
        int row = 1;
        for (VlCellType type : types) {
            VlVarCell cell;
            // A function that returns a value cannot use ASSERT_EQ, so a failure is only recorded.
            // The cell is appended all the same, which keeps the indexes in step with the types.
            EXPECT_EQ(cell.initialize(s, 1, row, type), Acad::eOk) << row;
            cells.append(cell);
            ++row;
        }
        return cells;
    }

    // The standard "Endplate" with one mapping line under key "K".
    void writeMapping(const std::string& entries) const
    {
        writeStandardsFile("Endplate.map", "Mapping version 1.0\r\nK=" + entries + "\r\n");
    }

    // The default key finds the line that writeMapping writes; another key finds none.
    VlDlgStandardsData keyedRun(const char* key = "K")
    {
        VlDlgStandardsData data = runData();
        data.mappingKey = key;
        return data;
    }
};

struct DeclCase {
    const char* name;
    const char* text;
    Acad::ErrorStatus status;
    int type;
    const char* varName;
};

// Leading blanks are skipped and one blank after the type word is dropped, so a second one becomes
// part of the name. A type word alone is accepted with an empty name. A text without a known type
// word fails, yet the cell then holds the whole text as its name and String as its type.
const DeclCase kDeclCases[] = {
    {"Double", "Double thickness", Acad::eOk, VlDoubleType, "thickness"},
    {"IntegerIsInt", "Integer count", Acad::eOk, VlIntType, "count"},
    {"TypeWordOnly", "Double", Acad::eOk, VlDoubleType, ""},
    {"SecondBlankStays", "  String  name", Acad::eOk, VlStringType, " name"},
    {"NoDeclaration", "Length l", Acad::eNotApplicable, VlStringType, "Length l"},
};

// The parameter comes from WithParamInterface because VarCellsTest already brings the test base
// class; TestWithParam would add it a second time.
class VarCellDeclTest : public VarCellsTest, public testing::WithParamInterface<DeclCase> {};

TEST_P(VarCellDeclTest, ReadsTypeAndNameFromTheCell)
{
    const DeclCase& c = GetParam();
    Trx_Spread& s = sheetWith({{2, 3, c.text}});
    VlVarCell cell;
    ASSERT_EQ(cell.initialize(s, 2, 3, VlOutputCell), c.status);
    EXPECT_EQ(cell.valueType, c.type);
    EXPECT_EQ(cell.name.str(), c.varName);
    // Type and name are checked for failed declarations too, but position and section only for
    // accepted ones.
    if (c.status == Acad::eOk) {
        EXPECT_EQ(cell.column, 2);
        EXPECT_EQ(cell.row, 3);
        EXPECT_TRUE(cell.isOutput());
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, VarCellDeclTest, testing::ValuesIn(kDeclCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(VarCellsTest, ACellOutsideTheSheetIsNoDeclaration)
{
    Trx_Spread& s = sheetWith({});
    VlVarCell cell;
    EXPECT_EQ(cell.initialize(s, 5, 1, VlInputCell), Acad::eNotApplicable);
    EXPECT_EQ(cell.initialize(s, 1, 9, VlInputCell), Acad::eNotApplicable);
}

TEST_F(VarCellsTest, ValuesAreWrittenIntoTheSheetAndOutputsReadBack)
{
    Trx_Spread& s = sheetWith({{1, 1, "Int n"}, {1, 2, "Double d"}, {1, 3, "String s"}, {1, 4, "Double out"}});
    VlVarCells cells = declare(s, {VlInputCell, VlInputCell, VlInputCell, VlOutputCell});
    cells[0].value = "12";
    cells[1].value = "2.5";
    // A long text must reach the cell uncut, so its full length is checked after writing.
    cells[2].value = std::string(9999, 'x');
    cells[3].value = "7.25";
    // The values take the place of the declarations in the same cells: "Int n" gives way to 12.
    ASSERT_EQ(cells.setValuesToSS(s), Acad::eOk);
    EXPECT_EQ(atof(cellValue(1, 1).c_str()), 12);
    EXPECT_EQ(atof(cellValue(1, 2).c_str()), 2.5);
    EXPECT_EQ(cellValue(1, 3).size(), 9999u);

    // The sheet changes; only the Output takes the cell's value back.
    SSSetValue(s.GetSafeHwnd(), 1, 2, "9");
    SSSetValue(s.GetSafeHwnd(), 1, 4, "8.5");
    ASSERT_EQ(cells.getValuesFromSS(s), Acad::eOk);
    EXPECT_EQ(cells[1].value.str(), "2.5");
    EXPECT_EQ(atof(cells[3].value.c_str()), 8.5);

    cells[3].row = 20;  // an Output whose cell lies outside the sheet
    // One Output that cannot be read makes the whole call fail.
    EXPECT_EQ(cells.getValuesFromSS(s), Acad::eNotApplicable);
}

TEST_F(VarCellsTest, FillsInputsAndOutputsFromTheMacroAndEmptiesLocals)
{
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: without the break, the D of Distance would join \x95 and the B of BoltGroup would
    // join \x83.
    writeMapping(
        "thick\x83Plates\x95"
        "Distance t\xBF"
        "bolts\x83"
        "BoltGroup\x95PatternNrBolts1 Row\xBF"
        "size\x83\x95MemberSectionSize Prof1;0");
    Trx_Spread& s =
        sheetWith({{1, 1, "Double thick"}, {1, 2, "String bolts"}, {1, 3, "Double size"}, {1, 4, "Double local"}});
    VlVarCells cells = declare(s, {VlInputCell, VlOutputCell, VlInputCell, VlLocalCell});
    cells[3].value = "left over";
    VlDlgStandardsData data = keyedRun();
    // Each value arrives as text, a Double plate distance with seven decimals. The Local has no
    // mapping entry, and its old value must be cleared so that nothing is carried over from an
    // earlier run.
    ASSERT_EQ(cells.getFromMacro(data), Acad::eOk);
    EXPECT_EQ(cells.mapping().mode(), VlMapMacro);
    EXPECT_EQ(cells[0].value.str(), "14.0000000");
    EXPECT_EQ(cells[1].value.str(), "2");
    EXPECT_EQ(cells[2].value.str(), "152");
    EXPECT_EQ(cells[3].value.str(), "");
    EXPECT_TRUE(messageTexts().empty());

    // Only Outputs go back, each on its own.
    cells[0].value = "99";
    cells[1].value = "6";
    ASSERT_EQ(cells.setToMacro(data), Acad::eOk);
    // The changed Input, 99, must be missing here; only the Output's 6 reaches the drawing.
    std::vector<DrawingWrite> want = {{"nrBolts", "BoltGroup", "Row.1", "6"}};
    EXPECT_EQ(drawingWrites(), want);
}

TEST_F(VarCellsTest, AVariableThatCannotBeReadIsReportedOnlyWhenTheSettingsAsk)
{
    // Only size has an entry, and it cannot be read; result has none at all. The call still
    // returns eOk, and size keeps its former value.
    writeMapping("size\x83\x95MemberSectionSize Prof2;0");
    Trx_Spread& s = sheetWith({{1, 1, "Double size"}, {1, 2, "Double result"}});
    VlVarCells cells = declare(s, {VlInputCell, VlOutputCell});
    cells[0].value = "kept";
    VlDlgStandardsData data = keyedRun();
    ASSERT_EQ(cells.getFromMacro(data), Acad::eOk);
    EXPECT_EQ(cells[0].value.str(), "kept");
    EXPECT_TRUE(messageTexts().empty());

    // Switched on only after the silent run, so both messages stem from the second call.
    gSettings.showStandardsErrors = true;
    ASSERT_EQ(cells.getFromMacro(data), Acad::eOk);
    // Inputs and Outputs get a message each. The Output is reported while reading, before any
    // setToMacro.
    std::vector<std::string> want = {
        "The following Input variable couldn't be retrieved : \nsize\n"
        "Make sure the variable exists in the macro or module.\nSpreadsheet : Endplate",
        "The following Output variable couldn't be set : \nresult\n"
        "Make sure the variable exists in the macro or module.\nSpreadsheet : Endplate",
    };
    EXPECT_EQ(messageTexts(), want);
    // Stops the test before the index below would reach into an empty list.
    ASSERT_FALSE(trxwin::messageBoxes().empty());
    EXPECT_EQ(trxwin::messageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST_F(VarCellsTest, WithoutAMappingLineNothingIsReadOrWrittenBack)
{
    writeMapping(
        "thick\x83Plates\x95"
        "Distance t\xBF"
        "out\x83Plates\x95"
        "Distance w");
    Trx_Spread& s = sheetWith({{1, 1, "Double thick"}, {1, 2, "Double out"}});
    VlVarCells cells = declare(s, {VlInputCell, VlOutputCell});
    VlDlgStandardsData data = keyedRun();
    ASSERT_EQ(cells.getFromMacro(data), Acad::eOk);
    ASSERT_EQ(cells.mapping().mappedObjects().logicalLength, 2);

    // The next run in the same sheet finds no line for its key: the mapping of
    // the first run must not reach the macro.
    gSettings.showStandardsErrors = true;
    // Emptied so that a value filled in through the first run's mapping would show.
    cells[0].value = "";
    VlDlgStandardsData other = keyedRun("Other");
    ASSERT_EQ(cells.getFromMacro(other), Acad::eOk);
    EXPECT_EQ(cells.mapping().mappedObjects().logicalLength, 0);
    EXPECT_EQ(cells[0].value.str(), "");
    // Gives the Output something to write, so an empty list of writes proves that the mapping is
    // gone. Messages are switched on, yet a key without a line counts as no error.
    cells[1].value = "1";
    cells.setToMacro(other);
    EXPECT_TRUE(drawingWrites().empty());
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(VarCellsTest, AModuleGroupRunReadsByNameAndNoMacroFails)
{
    Trx_Spread& s = sheetWith({{1, 1, "Double t"}, {1, 2, "String Plate.Name"}});
    VlVarCells cells = declare(s, {VlInputCell, VlInputCell});
    // Naming a group and no key selects the module group mode, in which the declared names
    // themselves, t and Plate.Name, are looked up.
    VlDlgStandardsData data = runData("Plates");
    ASSERT_EQ(cells.getFromMacro(data), Acad::eOk);
    EXPECT_EQ(cells.mapping().mode(), VlMapModuleGroup);
    EXPECT_EQ(cells[0].value.str(), "12.0000000");
    EXPECT_EQ(cells[1].value.str(), "PL12");

    // The group's name alone is enough: the variables are read through it.
    VlDlgStandardsData groupOnly = runData("Plates");
    groupOnly.macro = nullptr;
    cells[0].value = "";
    EXPECT_EQ(cells.getFromMacro(groupOnly), Acad::eOk);
    EXPECT_EQ(cells.mapping().mode(), VlMapModuleGroup);

    // With neither a macro nor a group there is nothing to read from, and the call fails.
    VlDlgStandardsData none = runData();
    none.macro = nullptr;
    EXPECT_EQ(cells.getFromMacro(none), Acad::eNotApplicable);
}

TEST_F(VarCellsTest, ListOperations)
{
    VlVarCells cells;
    cells.append(var("a", "1", VlInputCell));
    cells.append(var("B", "x", VlInputCell, VlStringType));
    cells.append(var("out", "5", VlOutputCell));
    int index = -1;
    // The search ignores case, so "b" finds "B" at index 1.
    ASSERT_EQ(cells.findVarCell("b", index), Acad::eOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(cells.findVarCell("c", index), Acad::eNotApplicable);

    VlVarCells other = cells;
    other[1].value = "X";  // equal ignoring case
    other[2].value = "6";  // outputs do not count
    // An Input that only the other list has does not spoil the match in this direction.
    other.append(var("extra", "", VlInputCell));
    EXPECT_TRUE(cells.hasSameInput(other));
    // The value is still equal, but a different type alone makes the Inputs differ.
    other[0].valueType = VlIntType;
    EXPECT_FALSE(cells.hasSameInput(other));
    EXPECT_EQ(cells[0].valueType, VlDoubleType);  // copies are values

    // Clears earlier output so that the command line holds only the message from removeAt. Index 3
    // is one past the last of three cells, and the list must stay as it is.
    trx::host::clearRecords();
    cells.removeAt(3);
    EXPECT_EQ(trx::host::commandLineText(), "*Error* Invalid index passed to remove.\n");
    EXPECT_EQ(cells.length(), 3);
    cells.resetVarCells();
    EXPECT_EQ(cells.length(), 0);
}

}  // namespace
