// Trx_DlgDesignerPanelTest.cpp - the designer's property panel by type, and the positions printed.
#include <gmock/gmock.h>
#include <trx_host_record.h>

#include <Trx_Texts.h>

#include "DesignerFixture.h"
#include "tests/designer/resources/DesignerTest_ids.h"

namespace {

using testing::ElementsAre;

// Drives the designer's property panel through a host dialog. A control is put into the design and
// selected by id, then updatePropsOfCurSel writes its type and texts into the dialog's windows;
// propsOfCurSelUpdated goes the other way and takes edited windows back into the control. The
// parameterised test runs one LabelCase per type, with the expected labels given as text ids that
// dialString resolves. The remaining tests cover the printed positions and the calls that return
// false when there is no picture or when the design is initialised with false as its last
// argument.
struct LabelCase {
    int type;
    std::vector<int> contents;  // texts of the contents label (none: empty)
    std::vector<int> extra;     // texts of the extra label, joined by ";" (none: no extra text)
};

// An empty extra list also means that the extra field must be blank and disabled. Types 7, 12 and
// 27 expect a blank contents label, yet the contents text itself is still checked for them. Types
// not listed, such as 5 or 8, are not run.
const LabelCase kLabelCases[] = {
    {0, {827}, {1403}},
    {1, {827}, {1403}},
    {2, {828}, {}},
    {3, {828}, {833}},
    {4, {829}, {}},
    {6, {829}, {}},
    {7, {}, {}},
    {12, {}, {}},
    {13, {830}, {}},
    {17, {830}, {}},
    {18, {831}, {}},
    {23, {831}, {834}},
    {24, {831}, {}},
    {25, {827}, {1316, 1317, 1318, 1319}},
    {26, {827}, {1316, 1317, 1320, 1319}},
    {27, {}, {1342}},
    {28, {1406}, {}},
    {29, {827}, {828}},
    {30, {1429}, {705, 1430, 1431}},
};

// The separator goes in only once there is text before it, so {705, 1430, 1431} gives three texts
// with two semicolons and an empty list gives an empty string.
std::string joined(const std::vector<int>& texts)
{
    std::string out;
    for (int n : texts)
        out += (out.empty() ? "" : ";") + std::string(dialString(n));
    return out;
}

class PanelLabelTest : public DesignerFixture, public testing::WithParamInterface<LabelCase> {};

TEST_P(PanelLabelTest, ShowsTheLabelsOfTheType)
{
    const LabelCase& k = GetParam();
    writePicture("Dialog Templates/Dialog Design/p.bmp", 200, 100);
    TestDesign design;
    CDialog* dlg = hostDialog();
    ASSERT_TRUE(design.initialize(dlg, 33000, 33099, IDC_TEST_TYPES, IDC_TEST_CONTENTS_LABEL, IDC_TEST_CONTENTS,
                                  IDC_TEST_EXTRA_LABEL, IDC_TEST_EXTRA, true));
    design.attachBitmap(rootPath("p.bmp"));
    Trx_DesignerControl c = control(static_cast<Trx_ControlType>(k.type), 0.1, 0.1, 0.3, 0.3, "contents");
    // Every source of extra text is filled for every type, so a type without an extra text must
    // leave the field blank although the data is there.
    c.comboList = "list";
    c.flexTexts[0] = "group";
    c.valueBtnTexts[0] = "base";
    design.append(c);
    design.redrawAllControls();
    // The first control takes the first id of the range passed to initialize, 33000.
    design.getRectManager()->selectById(33000, true);
    design.updatePropsOfCurSel();

    // The position in the combo box must equal the type's number, so the list has to keep the
    // order of the types.
    EXPECT_EQ(static_cast<CComboBox*>(dlg->GetDlgItem(IDC_TEST_TYPES))->GetCurSel(), k.type);
    EXPECT_EQ(windowText(*dlg->GetDlgItem(IDC_TEST_CONTENTS_LABEL)), joined(k.contents));
    EXPECT_EQ(windowText(*dlg->GetDlgItem(IDC_TEST_CONTENTS)), "contents");
    CWnd* extra = dlg->GetDlgItem(IDC_TEST_EXTRA);
    EXPECT_EQ(windowText(*dlg->GetDlgItem(IDC_TEST_EXTRA_LABEL)), joined(k.extra));
    EXPECT_EQ(extra->IsWindowEnabled() != FALSE, !k.extra.empty());
    // The expected text comes from the control itself: this checks that the panel shows the merged
    // text, not how the merging is done.
    EXPECT_EQ(windowText(*extra), k.extra.empty() ? "" : design.getControl(0)->getMergedExtComboList().str());

    // Nothing selected: an empty panel that cannot be edited.
    design.getRectManager()->clearSelection();
    design.updatePropsOfCurSel();
    EXPECT_EQ(windowText(*dlg->GetDlgItem(IDC_TEST_CONTENTS)), "");
    EXPECT_FALSE(dlg->GetDlgItem(IDC_TEST_CONTENTS)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(IDC_TEST_TYPES)->IsWindowEnabled());
    // CB_ERR is what GetCurSel returns when no entry is selected.
    EXPECT_EQ(static_cast<CComboBox*>(dlg->GetDlgItem(IDC_TEST_TYPES))->GetCurSel(), CB_ERR);
}

// The type becomes the test's name, such as Type25. Names must be unique within a suite, so a type
// may stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Types, PanelLabelTest, testing::ValuesIn(kLabelCases),
                         [](const auto& i) { return "Type" + std::to_string(i.param.type); });

class PanelTest : public DesignerFixture {};

TEST_F(PanelTest, TheExtraTextIsSplitByTheNewType)
{
    writePicture("Dialog Templates/Dialog Design/p.bmp", 200, 100);
    TestDesign design;
    CDialog* dlg = hostDialog();
    ASSERT_TRUE(design.initialize(dlg, 33000, 33099, IDC_TEST_TYPES, IDC_TEST_CONTENTS_LABEL, IDC_TEST_CONTENTS,
                                  IDC_TEST_EXTRA_LABEL, IDC_TEST_EXTRA, true));
    design.attachBitmap(rootPath("p.bmp"));
    ASSERT_TRUE(design.addNewControl(Trx_CtrlLabel));
    design.getRectManager()->selectById(33000, true);
    design.updatePropsOfCurSel();
    // SetCurSel sends no change notification, so the test calls propsOfCurSelUpdated itself once
    // both fields are set.
    static_cast<CComboBox*>(dlg->GetDlgItem(IDC_TEST_TYPES))->SetCurSel(Trx_CtrlValueButton);
    // The pieces go by position: B is piece 1, the empty piece 2 keeps its place, so F lands at
    // index 3, and items, after the four button texts, goes to the combo list.
    dlg->GetDlgItem(IDC_TEST_EXTRA)->SetWindowText("A;B;;F;items");
    design.propsOfCurSelUpdated();
    const Trx_DesignerControl& c = *design.getControl(0);
    EXPECT_EQ(c.type, Trx_CtrlValueButton);
    EXPECT_EQ(c.valueBtnTexts[1].str(), "B");
    EXPECT_EQ(c.valueBtnTexts[3].str(), "F");
    EXPECT_EQ(c.comboList.str(), "items");
    EXPECT_EQ(design.getCurSel(), 0);  // selected again after the window was made anew
    char name[16] = {};
    // A window cannot change its class after creation, so finding Button here shows that the
    // label's window was replaced.
    GetClassName(design.drawnAt(0)->wnd().GetSafeHwnd(), name, sizeof name);
    EXPECT_TRUE(Trx_String(name).equal("Button", false));
}

TEST_F(PanelTest, PositionsArePrintedPerControl)
{
    Trx_DlgDesignerData design;
    // The four numbers are left, top, right and bottom, not a width and height: 0.1, 0.2, 0.3, 0.4
    // prints Left 0.1, Right 0.3, Top 0.2, Bottom 0.4.
    for (auto c : {control(Trx_CtrlCellEdit, 0.1, 0.2, 0.3, 0.4, "Length"), control(Trx_CtrlLabel, 0, 0, 1, 0.5, "")})
        design.append(c);
    // ElementsAre compares the whole list, so lines recorded earlier would break the match.
    trx::host::clearRecords();
    design.printPositions();
    EXPECT_THAT(trx::host::commandLineLines(),
                ElementsAre("**** Control Length ****", "Left: 0.100000 - Right: 0.300000",
                            "Top: 0.200000 - Bottom: 0.400000", "********", "**** Control  ****",
                            "Left: 0.000000 - Right: 1.000000", "Top: 0.000000 - Bottom: 0.500000", "********"));
}

TEST_F(PanelTest, NothingIsAddedBeforeThereIsAPicture)
{
    TestDesign design;
    // Zero for all the panel ids is accepted: initialize succeeds without a property panel.
    ASSERT_TRUE(design.initialize(hostDialog(), 33000, 33099, 0, 0, 0, 0, 0, true));
    EXPECT_FALSE(design.addNewControl(Trx_CtrlCellEdit));
    EXPECT_EQ(design.getNrControls(), 0);
    Trx_DlgDesignerData runMode;
    ASSERT_TRUE(runMode.initialize(hostDialog(), 33000, 33099, 0, 0, 0, 0, 0, false));
    EXPECT_FALSE(runMode.removeCurControls());
    EXPECT_FALSE(runMode.outlineCurCtrls());
}

}  // namespace
