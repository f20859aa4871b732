// Trx_DesignerControlTest.cpp - the extra text of a control as stored, and its pointers.
#include "designer/Trx_DesignerControl.h"

#include <gmock/gmock.h>

#include "DesignerFixture.h"

namespace {

using testing::ElementsAre;

// One stored text with what the split and the merge must make of it. The test compares only the
// fields that belong to the row's type.
struct ExtraCase {
    const char* name;
    Trx_ControlType type;
    const char* stored;
    std::vector<std::string> flex;   // flex texts 1-4
    std::vector<std::string> value;  // value-button texts 1-4
    const char* comboList;
    // May differ from the stored text: a fifth flex part is dropped, so "G;a;b;c;lost" comes back
    // as "G;a;b;c".
    const char* writtenBack;  // the merged text made from what was read
};

// Value buttons have five places, four texts and then the combo list, while flex buttons have four
// texts only. "A;B;C" comes back as "A;B;C;;" because the merge writes a separator for the empty
// places too. A cell edit is not split at all.
const ExtraCase kExtraCases[] = {
    {"CellTextWithSemicolonsStaysWhole",
     Trx_CtrlCellEdit,
     "a;b;c",
     {"", "", "", ""},
     {"", "", "", ""},
     "a;b;c",
     "a;b;c"},
    {"ValueButtonThreeParts", Trx_CtrlValueButton, "A;B;C", {"", "", "", ""}, {"A", "B", "C", ""}, "", "A;B;C;;"},
    {"ValueButtonEmptyPartsKept",
     Trx_CtrlValueButton2,
     ";x;;;list",
     {"", "", "", ""},
     {"", "x", "", ""},
     "list",
     ";x;;;list"},
    {"ValueButtonPartsBeyondFiveIgnored",
     Trx_CtrlValueButton,
     "1;2;3;4;5;6;7",
     {"", "", "", ""},
     {"1", "2", "3", "4"},
     "5",
     "1;2;3;4;5"},
    {"ValueButtonAllEmpty", Trx_CtrlValueButton2, "", {"", "", "", ""}, {"", "", "", ""}, "", ";;;;"},
    {"FlexFourParts", Trx_CtrlFlexFix, "G;t2;;t4", {"G", "t2", "", "t4"}, {"", "", "", ""}, "", "G;t2;;t4"},
    {"FlexFifthPartDropped", Trx_CtrlFlexFix, "G;a;b;c;lost", {"G", "a", "b", "c"}, {"", "", "", ""}, "", "G;a;b;c"},
};

class ExtraTextTest : public testing::TestWithParam<ExtraCase> {};

TEST_P(ExtraTextTest, SplitsAndMergesBack)
{
    const ExtraCase& k = GetParam();
    Trx_DesignerControl c;
    // The type must be set before the split, since it decides whether semicolons separate parts
    // and which fields receive them.
    c.type = k.type;
    // Stale texts are emptied by the split.
    for (auto& t : c.flexTexts)
        t = "old";
    for (auto& t : c.valueBtnTexts)
        t = "old";
    c.comboList = "old";
    ASSERT_TRUE(c.setSplitExtComboList(k.stored));
    if (k.type == Trx_CtrlFlexFix) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.flexTexts[i].str(), k.flex[i]) << i;
        EXPECT_EQ(c.comboList.str(), "old");  // not stored for flex buttons
        c.comboList = "";
    } else if (k.type == Trx_CtrlValueButton || k.type == Trx_CtrlValueButton2) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.valueBtnTexts[i].str(), k.value[i]) << i;
        EXPECT_EQ(c.comboList.str(), k.comboList);
    } else {
        EXPECT_EQ(c.comboList.str(), k.comboList);
    }
    // The merge works on the fields the split has just filled, so this checks the round trip:
    // "1;2;3;4;5;6;7" returns as "1;2;3;4;5".
    EXPECT_EQ(c.getMergedExtComboList().str(), k.writtenBack);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Types, ExtraTextTest, testing::ValuesIn(kExtraCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DesignerControl, FlexButtonDoesNotStoreItsComboList)
{
    Trx_DesignerControl c;
    c.type = Trx_CtrlFlexFix;
    c.flexTexts[0] = "Group";
    c.comboList = "not stored";
    EXPECT_EQ(c.getMergedExtComboList().str(), "Group;;;");
}

class ControlPointersTest : public DesignerFixture {};

TEST_F(ControlPointersTest, ComboButtonAndEditPointersFollowTheType)
{
    CDialog* dlg = hostDialog();
    Trx_DlgDesignerData design;
    // The dialog and the id range must be known before the controls are appended, because append
    // hands out the ids by which the windows are looked up later.
    ASSERT_TRUE(design.initialize(dlg, 33000, 33099, 0, 0, 0, 0, 0, false));
    design.attachBitmap("L:\\none.bmp");
    for (Trx_ControlType type : {Trx_CtrlCellCombo, Trx_CtrlBoltComposition, Trx_CtrlPatternButton, Trx_CtrlCellEdit}) {
        // All fractions are zero, so the rectangles are empty. The windows are still created, and
        // the pointers need no more than that.
        Trx_DesignerControl c = control(type, 0, 0, 0, 0);
        design.append(c);
    }
    // Appending only adds to the list; the windows the pointers lead to are created here.
    design.redrawAllControls();
    const Trx_DesignerControl& cellCombo = *design.getControl(0);
    const Trx_DesignerControl& composition = *design.getControl(1);
    const Trx_DesignerControl& button = *design.getControl(2);
    const Trx_DesignerControl& edit = *design.getControl(3);
    EXPECT_NE(cellCombo.getComboPtr(dlg), nullptr);
    EXPECT_EQ(composition.getComboPtr(dlg), nullptr);  // a list of its own kind
    EXPECT_NE(button.getButtonPtr(dlg), nullptr);
    EXPECT_EQ(button.getEditPtr(dlg), nullptr);
    EXPECT_NE(edit.getEditPtr(dlg), nullptr);
    EXPECT_EQ(edit.getButtonPtr(dlg), nullptr);
    EXPECT_EQ(edit.getComboPtr(nullptr), nullptr);
    // The copy differs from the edit control in its id alone, so the null pointer can come only
    // from the missing id.
    Trx_DesignerControl unnumbered = edit;
    unnumbered.id = 0;
    EXPECT_EQ(unnumbered.getEditPtr(dlg), nullptr);
}

TEST_F(ControlPointersTest, ComboItemsComeFromTheNamedFileOnly)
{
    writeLibraryFile("lists/sizes.txt", "M12\r\nM16\r\nM20\r\n");
    Trx_DesignerControl c;
    c.type = Trx_CtrlCellCombo;
    Trx_StringArray items;
    // An entry that is already there tells a list left alone from one that was emptied.
    items.append("kept");
    c.getComboItemsFromFile(items);
    EXPECT_THAT(plain(items), ElementsAre("kept"));
    c.comboList = "L:\\lists\\missing.txt";
    // A file that cannot be found leaves the items untouched, just as an unset file name does.
    c.getComboItemsFromFile(items);
    EXPECT_THAT(plain(items), ElementsAre("kept"));
    c.comboList = "L:\\lists\\sizes.txt";
    // A file that can be read replaces the items: "kept" is gone and the three lines follow in
    // file order.
    c.getComboItemsFromFile(items);
    EXPECT_THAT(plain(items), ElementsAre("M12", "M16", "M20"));
}

}  // namespace
