// MacroTabBindingTest.cpp - each kind of designed control bound to the item of
// a macro tab that it names, or left out when it names none.
#include <gtest/gtest.h>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <functional>
#include <string>

#include "macrodlg/MacroTabBinding.h"

namespace {

// Checks how bindDesignerControl ties a designed control to an item of a macro tab. The drawing
// text below holds one tab with cells, an array, a cut, a profile group, bolts and patterns. For
// each table row the fixture reads it anew, one control is bound, and the test looks at the return
// value, the control's rewritten text and the reference in the tab that received the control's id.
// A last test covers what the table has no column for: disabling, list items and check values.
const char* kDrawing =
    "macro M\n"
    "  module Plate type=232\n"
    "    tab Plate kind=1 block=Stiffener1\n"
    "    cell t kind=1 value=12\n"
    "    cell w kind=3 value=S235 items=S235;S355 readonly=1\n"
    "    cell edge kind=5 value=1\n"
    "    array Holes type=0 v1=40 v2=2 v4=70 entries=50;120\n"
    "    cut Corner type=5\n"
    "    flexfix t fixed=0\n"
    "    prpl Beam section=IPE200 offset=2 rotation=90\n"
    "    bolts diameter=20 composition=8.8 holetolerance=2\n"
    "    pattern Rows shape=282 nr1=2 nr2=3\n"
    "    pattern Single shape=1 nr1=4\n";

// One control and what binding it should give. The meaning of contents and comboList depends on
// the type: contents mostly names the item, but for a check box it is the label's text key and
// comboList names the cell; for an array entry comboList is the index, and for a block swap it is
// the folder.
struct BindCase {
    const char* name;
    Trx_ControlType type;
    const char* contents;
    const char* comboList;
    bool bound;
    // The text left in contents after binding, which replaces the item's name with its value or
    // caption.
    const char* shown;                            // nullptr: not checked
    std::function<int(const MacroTabData&)> ref;  // the reference the control's id lands in
};

// Indexes count from 0 in the order of the drawing text: cells t, w, edge are 0, 1, 2, and array
// entry "1" is 120, the second of 50;120. Field numbers do not follow the value order: ArrayField2
// lands on the fourth value, 70, and ArrayField5 on the second, 2. A bolt field shows the tab's
// bolt data but still has to name an existing pattern. A label whose cell is missing stays bound
// with empty text.
const BindCase kCases[] = {
    {"LabelByKey", Trx_CtrlLabel, "Welds.Size", "", true, "Weld size", nullptr},
    {"LabelOfMissingCellIsEmptied", Trx_CtrlLabel, "Welds.Size", "nothing", true, "", nullptr},
    {"CellEdit", Trx_CtrlCellEdit, "t", "", true, "12", [](const MacroTabData& t) { return t.cells[0].ref; }},
    {"CellComboReadOnly", Trx_CtrlCellCombo, "w", "", true, "S235",
     [](const MacroTabData& t) { return t.cells[1].ref; }},
    {"MissingCell", Trx_CtrlCellEdit, "none", "", false, nullptr, nullptr},
    {"FirstCount", Trx_CtrlBoltCount1, "Rows", "", true, "2",
     [](const MacroTabData& t) { return t.patterns[0].firstRef; }},
    {"SecondCount", Trx_CtrlBoltCount2, "Rows", "", true, "3",
     [](const MacroTabData& t) { return t.patterns[0].secondRef; }},
    {"SecondCountNotValid", Trx_CtrlBoltCount2, "Single", "", false, nullptr, nullptr},
    {"PatternButton", Trx_CtrlPatternButton, "Rows", "", true, "...",
     [](const MacroTabData& t) { return t.patterns[0].buttonRef; }},
    {"BoltDiameter", Trx_CtrlBoltDiameter, "Rows", "", true, "20",
     [](const MacroTabData& t) { return t.boltData.diameterRef; }},
    {"BoltFieldWithoutPattern", Trx_CtrlHoleTolerance, "none", "", false, nullptr, nullptr},
    {"BoltAdvancedKeepsItsText", Trx_CtrlBoltAdvanced, "Bolts...", "", true, "Bolts...", nullptr},
    {"ProfSelect", Trx_CtrlProfSelect, "Beam", "", true, "Select...",
     [](const MacroTabData& t) { return t.profGroups[0].selectRef; }},
    {"Rotation", Trx_CtrlRotation, "Beam", "", true, "90",
     [](const MacroTabData& t) { return t.profGroups[0].rotationRef; }},
    {"GroupAdvancedShortened", Trx_CtrlProfGroupAdvanced, "Beam", "", true, "...",
     [](const MacroTabData& t) { return t.profGroups[0].advancedRef; }},
    {"MissingGroup", Trx_CtrlOffsetType, "none", "", false, nullptr, nullptr},
    {"ArrayName", Trx_CtrlArrayField1, "Holes", "", true, "Holes",
     [](const MacroTabData& t) { return t.arrays[0].nameRef; }},
    {"ArrayFourthValue", Trx_CtrlArrayField2, "Holes", "", true, "70",
     [](const MacroTabData& t) { return t.arrays[0].valueRefs[3]; }},
    {"ArraySecondValue", Trx_CtrlArrayField5, "Holes", "", true, "2",
     [](const MacroTabData& t) { return t.arrays[0].valueRefs[1]; }},
    {"ArrayEntry", Trx_CtrlArrayEntry, "Holes", "1", true, "120",
     [](const MacroTabData& t) { return t.arrays[0].entries[1].ref; }},
    {"ArrayEntryOutside", Trx_CtrlArrayEntry, "Holes", "5", false, nullptr, nullptr},
    {"ValueButtonNeedsReadOnlyBase", Trx_CtrlValueButton, "", "", false, nullptr, nullptr},
    {"BlockSwap", Trx_CtrlBlockSwap, "", "Blocks\\Stiffeners", true, "Stiffener1",
     [](const MacroTabData& t) { return t.blockRef; }},
    {"CutValue", Trx_CtrlCutValue, "Corner", "", true, "5", [](const MacroTabData& t) { return t.cuts[0].ref; }},
    {"CellCheck", Trx_CtrlCellCheck, "Welds.Size", "edge", true, "Weld size",
     [](const MacroTabData& t) { return t.cells[2].ref; }},
    {"FlexFix", Trx_CtrlFlexFix, "t", "", true, "t", nullptr},
    {"FlexFixWithoutButton", Trx_CtrlFlexFix, "w", "", false, nullptr, nullptr},
};

class MacroTabBindingTest : public testing::TestWithParam<BindCase> {
protected:
    void SetUp() override
    {
        gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
        gSettings.language = "EN";
        reloadTexts();
        Trx_String error;
        // A fatal failure in SetUp keeps the test body from running, so no control is bound
        // against an unread tab.
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(kDrawing), "\n"), error)) << error.c_str();
        // A copy by value. Binding writes control ids into the tab, and these writes stay out of
        // the drawing.
        tab = Drawing::current().findMacro("M")->macroData()->tabs[0];
    }
    MacroTabData tab;
};

TEST_P(MacroTabBindingTest, BindsTheNamedItemOrLeavesTheControlOut)
{
    const BindCase& k = GetParam();
    Trx_DlgDesignerData design;
    Trx_DesignerControl c;
    c.type = k.type;
    // Binding stores this id in the reference of the item it picks, so finding 33007 there shows
    // that the right item was chosen, not just one with the same text.
    c.id = 33007;
    c.contents = k.contents;
    c.comboList = k.comboList;
    EXPECT_EQ(bindDesignerControl(tab, design, c), k.bound);
    if (k.shown) {
        EXPECT_EQ(c.contents, Trx_String(k.shown));
    }
    if (k.ref) {
        EXPECT_EQ(k.ref(tab), 33007);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, MacroTabBindingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Does not use the fixture above, so it sets the library folder and reads the drawing itself.
TEST(MacroTabBinding, ReadOnlyCellsDisableTheirControlsAndCheckBoxesTakeTheValue)
{
    gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromLines(strToArr(Trx_String(kDrawing), "\n"), error));
    MacroTabData tab = Drawing::current().findMacro("M")->macroData()->tabs[0];
    Trx_DlgDesignerData design;
    Trx_DesignerControl combo;
    combo.type = Trx_CtrlCellCombo;
    combo.contents = "w";
    ASSERT_TRUE(bindDesignerControl(tab, design, combo));
    EXPECT_TRUE(combo.disabled);
    // The drawing text gives this cell the choices S235;S355, which are split into two items.
    EXPECT_EQ(combo.items.logicalLength, 2);
    Trx_DesignerControl check;
    check.type = Trx_CtrlCellCheck;
    check.contents = "x";
    // Goes in as the name of the cell and comes back as its value: "edge" turns into "1".
    check.comboList = "edge";
    ASSERT_TRUE(bindDesignerControl(tab, design, check));
    EXPECT_EQ(check.comboList, Trx_String("1"));
    Trx_DesignerControl block;
    block.type = Trx_CtrlBlockSwap;
    block.comboList = "Blocks\\Stiffeners";
    ASSERT_TRUE(bindDesignerControl(tab, design, block));
    // Three items: Stiffener2 is the second, and the last is a text of the dialog, not a block.
    ASSERT_EQ(block.items.logicalLength, 3);
    EXPECT_EQ(block.items[1], Trx_String("Stiffener2"));
    EXPECT_EQ(block.items[2], Trx_String(dialString(695)));
    Trx_StringArray rotations = rotationChoices();
    // The degree sign is the single byte B0, as in the Windows Western code page, not a UTF-8
    // sequence.
    EXPECT_EQ(rotations[1], Trx_String("90\xB0"));
    EXPECT_EQ(rotations.logicalLength, 5);
}

}  // namespace
