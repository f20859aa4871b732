// Trx_DlgDesignerLiveTest.cpp - the live windows of a design: classes, values, picture, Tab order.
#include <gmock/gmock.h>
#include <testkit.h>
#include <trx_win_gdi.h>
#include <trx_win_user.h>

#include <Trx_Texts.h>

#include <cstring>

#include "DesignerFixture.h"
#include "tests/designer/resources/DesignerTest_ids.h"

namespace {

using testing::ElementsAre;

// A live design over a 200 x 100 picture in the host dialog.
class LiveDesignTest : public DesignerFixture {
protected:
    // The picture and the empty design share the name "live", so reading the design brings the
    // picture along. Tests may count on 200 by 100 pixels when they turn fractions into positions.
    void SetUp() override
    {
        DesignerFixture::SetUp();
        writePicture("Dialog Templates/Dialog Design/live.bmp", 200, 100);
        writeLibraryFile("Dialog Templates/Dialog Design/live.txt", "nrOfControls=0\n");
    }
    // Binds the design, reads the empty design with its picture and adds the controls.
    void open(TestDesign& design, std::vector<Trx_DesignerControl> controls, bool designMode = false)
    {
        // The id of the type list is passed in design mode only. A failed ASSERT returns from this
        // helper, not from the test that called it.
        ASSERT_TRUE(
            design.initialize(hostDialog(), 33000, 33099, designMode ? IDC_TEST_TYPES : 0, 0, 0, 0, 0, designMode));
        ASSERT_TRUE(design.readFromFile(rootPath("live.txt"), true));
        for (Trx_DesignerControl& c : controls)
            design.append(c);
        // The windows are created here and not by append, so the calls that need a window, such as
        // drawnAt, work only after this step.
        design.redrawAllControls();
    }
    static std::string className(HWND wnd)
    {
        // The class names are compared in upper case, as Windows spells them in mixed case, such
        // as "ComboBox". The buffer starts as zeros, and those stay zero in the loop, so the text
        // remains terminated.
        char name[32] = {};
        GetClassName(wnd, name, sizeof name);
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }
    int designedWindows() const
    {
        int n = 0;
        // The count comes from the dialog's child windows rather than from the design's own list,
        // so windows left behind by a redraw are found. The inner edit of a combo box is a child
        // of the combo, not of the dialog, and does not count.
        for (HWND child = GetWindow(host_->GetSafeHwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetDlgCtrlID(child) >= 33000 && GetDlgCtrlID(child) <= 33099)
                ++n;
        return n;
    }
};

struct WindowCase {
    int type;
    const char* className;
    DWORD style;  // the style bits the type must have beyond WS_CHILD and WS_VISIBLE
    bool clientEdge;
};

// One row per control type, in the order of the type numbers. A style of 0 asks for no particular
// bits. The edit types are the ones expected to have a client edge.
const WindowCase kWindowCases[] = {
    {0, "STATIC", 0, false},
    {1, "BUTTON", BS_GROUPBOX, false},
    {2, "EDIT", ES_AUTOHSCROLL, true},
    {3, "COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, false},
    {4, "EDIT", ES_MULTILINE | ES_AUTOVSCROLL, true},
    {5, "EDIT", ES_MULTILINE | ES_AUTOVSCROLL, true},
    {6, "BUTTON", 0, false},
    {7, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, false},
    {8, "EDIT", ES_AUTOHSCROLL, true},
    {9, "EDIT", ES_AUTOHSCROLL, true},
    {10, "EDIT", ES_AUTOHSCROLL, true},
    {11, "EDIT", ES_AUTOHSCROLL, true},
    {12, "BUTTON", 0, false},
    {13, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, false},
    {14, "BUTTON", 0, false},
    {15, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, false},
    {16, "COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, false},
    {17, "BUTTON", 0, false},
    {18, "EDIT", ES_AUTOHSCROLL, true},
    {19, "EDIT", ES_AUTOHSCROLL, true},
    {20, "EDIT", ES_AUTOHSCROLL, true},
    {21, "EDIT", ES_AUTOHSCROLL, true},
    {22, "EDIT", ES_AUTOHSCROLL, true},
    {23, "EDIT", ES_AUTOHSCROLL, true},
    {24, "BUTTON", 0, false},
    {25, "BUTTON", 0, false},
    {26, "BUTTON", 0, false},
    {27, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, false},
    {28, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, false},
    {29, "BUTTON", BS_AUTOCHECKBOX, false},
    {30, "BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_ICON | BS_VCENTER, false},
};

class WindowOfTypeTest : public LiveDesignTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(WindowOfTypeTest, HasItsClassStyleTextAndTheDialogFont)
{
    const WindowCase& k = GetParam();
    TestDesign design;
    open(design, {control(static_cast<Trx_ControlType>(k.type), 0.1, 0.1, 0.5, 0.3, "Caption")});
    // The drawn count is checked with ASSERT because everything below reads the window at index 0.
    ASSERT_EQ(design.drawnCount(), 1);
    HWND wnd = design.drawnAt(0)->wnd().GetSafeHwnd();
    ASSERT_TRUE(IsWindow(wnd));
    EXPECT_EQ(GetParent(wnd), host_->GetSafeHwnd());
    EXPECT_EQ(GetDlgCtrlID(wnd), 33000);
    EXPECT_EQ(className(wnd), k.className);
    auto style = static_cast<DWORD>(GetWindowLongPtr(wnd, GWL_STYLE));
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(style & k.style, k.style);
    // Without WS_TABSTOP the dialog manager's own Tab handling passes these windows by;
    // handleTabKey moves the focus among them by their Tab order.
    EXPECT_EQ((style & WS_TABSTOP) != 0, false);
    auto exStyle = static_cast<DWORD>(GetWindowLongPtr(wnd, GWL_EXSTYLE));
    EXPECT_EQ((exStyle & WS_EX_CLIENTEDGE) != 0, k.clientEdge);
    // Both windows must return the same font handle. The next check rules out that they agree only
    // because neither has a font, which would read as 0.
    EXPECT_EQ(SendMessage(wnd, WM_GETFONT, 0, 0), SendMessage(host_->GetSafeHwnd(), WM_GETFONT, 0, 0));
    EXPECT_NE(SendMessage(wnd, WM_GETFONT, 0, 0), 0);
    // Combo boxes are left out: these have no items, and a drop-down list can show only an entry
    // of its list, so the caption need not appear.
    if (std::strcmp(k.className, "COMBOBOX") != 0) {
        EXPECT_EQ(windowText(design.drawnAt(0)->wnd()), "Caption");
    }
}

INSTANTIATE_TEST_SUITE_P(Types, WindowOfTypeTest, testing::ValuesIn(kWindowCases),
                         [](const auto& i) { return "Type" + std::to_string(i.param.type); });

TEST_F(LiveDesignTest, RectanglesComeFromThePictureAndAnEmptyOneIsStillCreated)
{
    TestDesign design;
    // The first control gives 0.1 * 200 = 20 and 0.4025 * 200 = 80.5 across, and 20 to 50 down.
    // The second starts and ends at one point.
    open(design, {control(Trx_CtrlCellEdit, 0.1, 0.2, 0.4025, 0.5), control(Trx_CtrlCellEdit, 0.3, 0.3, 0.3, 0.3)});
    int w = 0, h = 0;
    design.getImageSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    ASSERT_EQ(design.drawnCount(), 2);
    EXPECT_EQ(design.drawnAt(0)->m_rect, CRect(20, 20, 81, 50));  // 80.5 rounds up
    CRect r;
    design.drawnAt(0)->wnd().GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, while the stored rectangle is relative to the
    // dialog, so the two can be compared only after this conversion.
    host_->ScreenToClient(&r);
    EXPECT_EQ(r, CRect(20, 20, 81, 50));
    EXPECT_TRUE(IsWindow(design.drawnAt(1)->wnd().GetSafeHwnd()));
    EXPECT_TRUE(design.drawnAt(1)->m_rect.IsRectEmpty());
}

TEST_F(LiveDesignTest, ACombosDropHeightIsAtLeast200PixelsInRunModeOnly)
{
    TestDesign run;
    open(run, {control(Trx_CtrlCellCombo, 0.1, 0.1, 0.5, 0.3)});
    // The fractions 0.1 to 0.3 of 100 pixels give a height of 20, which is raised to 200. The
    // rectangle of a combo box includes its dropped list.
    EXPECT_EQ(run.drawnAt(0)->m_rect.Height(), 200);
    RECT dropped{};
    SendMessage(run.drawnAt(0)->wnd().GetSafeHwnd(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 200);
    // The dialog is closed so that the second design gets a new one, without the windows and ids
    // of the first.
    host_->DestroyWindow();
    host_.reset();

    TestDesign designer;
    open(designer, {control(Trx_CtrlCellCombo, 0.1, 0.1, 0.5, 0.3)}, true);
    // In design mode the rectangle keeps the 20 pixels that follow from the fractions.
    EXPECT_EQ(designer.drawnAt(0)->m_rect.Height(), 20);
}

TEST_F(LiveDesignTest, RedrawingTwiceLeavesOneWindowPerControl)
{
    TestDesign design;
    open(design, {control(Trx_CtrlLabel, 0, 0, 0.1, 0.1), control(Trx_CtrlCellEdit, 0, 0.2, 0.1, 0.3),
                  control(Trx_CtrlCellCombo, 0, 0.4, 0.1, 0.5)});
    // The controls were already drawn once by open, so this second pass must destroy the old
    // windows first, or the dialog would hold six with doubled ids.
    design.redrawAllControls();
    EXPECT_EQ(design.drawnCount(), 3);
    EXPECT_EQ(designedWindows(), 3);
    // Only the windows go; the list of controls stays and can be drawn again.
    design.removeAllDrawnCtrls();
    EXPECT_EQ(designedWindows(), 0);
    EXPECT_EQ(design.getNrControls(), 3);
}

TEST_F(LiveDesignTest, DesignModeDisablesAllButLabelsAndListsTheTypes)
{
    TestDesign design;
    open(design, {control(Trx_CtrlLabel, 0, 0, 0.1, 0.1), control(Trx_CtrlCellEdit, 0, 0.2, 0.1, 0.3)}, true);
    // The label stays enabled in design mode while the edit box is disabled and so takes neither
    // focus nor input.
    EXPECT_TRUE(design.drawnAt(0)->wnd().IsWindowEnabled());
    EXPECT_FALSE(design.drawnAt(1)->wnd().IsWindowEnabled());
    ASSERT_NE(design.getRectManager(), nullptr);
    // The rectangle manager holds one entry for each drawn control.
    EXPECT_EQ(design.getRectManager()->count(), 2);

    auto* types = static_cast<CComboBox*>(host_->GetDlgItem(IDC_TEST_TYPES));
    ASSERT_EQ(types->GetCount(), kTrxControlTypeCount);
    CString text;
    types->GetLBText(0, text);
    EXPECT_EQ(std::string(text), dialString(799));
    // The entry for type 4 is put together from text 803, a number and text 2220, whereas the
    // first and the last entry are plain texts.
    types->GetLBText(4, text);
    EXPECT_EQ(std::string(text), std::string(dialString(803)) + " 1: " + string(2220));
    types->GetLBText(30, text);
    EXPECT_EQ(std::string(text), dialString(1428));

    EXPECT_EQ(design.getCurSel(), -1);
    // The manager works with ids and getCurSel with indexes, so the id 33001 reads back as 1.
    design.getRectManager()->selectById(33001, true);
    EXPECT_EQ(design.getCurSel(), 1);
    // A redraw drops the selection and builds the entries anew; if the old ones stayed, the count
    // would be 4.
    design.redrawAllControls();
    EXPECT_EQ(design.getCurSel(), -1);
    EXPECT_EQ(design.getRectManager()->count(), 2);
}

TEST_F(LiveDesignTest, DesignModeTakesMovedWindowsIntoTheFractions)
{
    TestDesign design;
    open(design, {control(Trx_CtrlCellEdit, 0.1, 0.1, 0.2, 0.2)}, true);
    // Moving the window leaves the stored fractions alone until getSizeFromControl takes them
    // over: 50 / 200 is 0.25 and 75 / 100 is 0.75.
    design.drawnAt(0)->moveTo(50, 25, 150, 75);
    ASSERT_TRUE(design.getSizeFromControl(0));
    EXPECT_DOUBLE_EQ(design.getControl(0)->topLeftX, 0.25);
    EXPECT_DOUBLE_EQ(design.getControl(0)->bottomRightY, 0.75);
    Trx_DesignerControl extra;
    design.append(extra);  // not drawn: the windows no longer match the list
    EXPECT_FALSE(design.getSizeFromControl(0));
}

// ---- values ----------------------------------------------------------------------------

struct ValueCase {
    const char* name;
    Trx_ControlType type;
    const char* contents;
    const char* comboList;
    // The value is read through getCtrlValue before anything is written, so it shows what the
    // control makes of its contents or its combo list.
    const char* initial;  // read right after creation
    const char* write;    // "" writes nothing
    const char* after;    // read after the write
};

// Text 695 of the example library is "(varies)".
const ValueCase kValueCases[] = {
    {"CutValueUnselected", Trx_CtrlCutValue, "-1", "", "-1", "2", "2"},
    {"CutValueFromContents", Trx_CtrlCutValue, "3", "", "3", "-1", "-1"},
    {"CheckVaries", Trx_CtrlCellCheck, "key", "(varies)", "(varies)", "0", "0"},
    {"CheckTwoAndAHalf", Trx_CtrlCellCheck, "key", "2.5", "1", "(varies)", "(varies)"},
    {"CheckZero", Trx_CtrlCellCheck, "key", "0", "0", "1", "1"},
    {"CheckNotANumber", Trx_CtrlCellCheck, "key", "yes", "0", "0.01", "1"},
    {"ValueButtonWriteChangesNothing", Trx_CtrlValueButton, "Go", "", "Go", "other", "Go"},
    {"ValueButton2WriteChangesNothing", Trx_CtrlValueButton2, "Go", "", "Go", "other", "Go"},
    {"CellEditText", Trx_CtrlCellEdit, "12.5", "", "12.5", "40", "40"},
    {"FlexButtonText", Trx_CtrlFlexFix, "Var", "", "Var", "Other", "Other"},
};

class ValueTest : public LiveDesignTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTest, ReadsAndWritesByType)
{
    const ValueCase& k = GetParam();
    TestDesign design;
    Trx_DesignerControl c = control(k.type, 0.1, 0.1, 0.5, 0.3, k.contents);
    // The combo list must be filled in before the design is opened, because the first state of the
    // control is set when its window is created.
    c.comboList = k.comboList;
    open(design, {c});
    Trx_String value;
    ASSERT_TRUE(design.getCtrlValue(33000, value));
    EXPECT_EQ(value.str(), k.initial);
    // The call succeeds for value buttons too, although their text does not change; success means
    // that the id was found, not that the value was taken.
    ASSERT_TRUE(design.setCtrlValue(33000, k.write));
    ASSERT_TRUE(design.getCtrlValue(33000, value));
    EXPECT_EQ(value.str(), k.after);
}

INSTANTIATE_TEST_SUITE_P(Types, ValueTest, testing::ValuesIn(kValueCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LiveDesignTest, CheckBoxStyleFollowsTheValue)
{
    TestDesign design;
    Trx_DesignerControl c = control(Trx_CtrlCellCheck, 0.1, 0.1, 0.5, 0.3, "key");
    c.comboList = "(varies)";
    open(design, {c});
    HWND wnd = design.drawnAt(0)->wnd().GetSafeHwnd();
    // The low four bits of a button's style are one number for its kind, not separate flags, so
    // they are cut out and compared as a whole.
    EXPECT_EQ(GetWindowLongPtr(wnd, GWL_STYLE) & 0x0F, BS_AUTO3STATE);
    EXPECT_EQ(SendMessage(wnd, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    // A definite value also takes the third state away: the style turns back to a two-state box,
    // so clicking can no longer bring back the undecided state.
    design.setCtrlValue(33000, "1");
    EXPECT_EQ(GetWindowLongPtr(wnd, GWL_STYLE) & 0x0F, BS_AUTOCHECKBOX);
    EXPECT_EQ(SendMessage(wnd, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(LiveDesignTest, ValuesOfUnknownIdsAndReadOnlyByType)
{
    TestDesign design;
    open(design, {control(Trx_CtrlCellEdit, 0, 0, 0.1, 0.1), control(Trx_CtrlCellCombo, 0, 0.2, 0.1, 0.3),
                  control(Trx_CtrlBoltDiameter, 0, 0.4, 0.1, 0.5)});
    Trx_String value;
    // The id 33050 lies within the design's range but belongs to no control, so the range alone
    // does not make an id known.
    EXPECT_FALSE(design.getCtrlValue(33050, value));
    EXPECT_FALSE(design.setCtrlValue(33050, "x"));
    // Read-only is done by disabling the window, and taking it back enables it again.
    EXPECT_TRUE(design.setCtrlReadOnly(33000, true));
    EXPECT_FALSE(design.drawnAt(0)->wnd().IsWindowEnabled());
    EXPECT_TRUE(design.setCtrlReadOnly(33001, true));
    EXPECT_TRUE(design.setCtrlReadOnly(33001, false));
    EXPECT_TRUE(design.drawnAt(1)->wnd().IsWindowEnabled());
    // A bolt diameter cannot be made read-only: the call fails and the window stays enabled.
    EXPECT_FALSE(design.setCtrlReadOnly(33002, true));
    EXPECT_TRUE(design.drawnAt(2)->wnd().IsWindowEnabled());
    // Starting from a different type shows that the call really fills in its result.
    Trx_ControlType type = Trx_CtrlLabel;
    EXPECT_TRUE(design.getDynControlType(33002, type));
    EXPECT_EQ(type, Trx_CtrlBoltDiameter);
    EXPECT_TRUE(design.isADynControl(33001));
    EXPECT_FALSE(design.isADynControl(33003));
}

TEST_F(LiveDesignTest, ComboItemsSelectTheContentsOrShowItAsText)
{
    writeLibraryFile("lists/sizes.txt", "M12\nM16\nM20\n");
    TestDesign design;
    // Lower case in the contents against "M16" in the file: the entry is found without regard to
    // case and selected at index 1.
    Trx_DesignerControl fromFile = control(Trx_CtrlCellCombo, 0, 0, 0.3, 0.1, "m16");
    fromFile.comboList = "L:\\lists\\sizes.txt";
    // The contents "45" are not among the items, so nothing is selected and the text goes into the
    // edit part of the combo box.
    Trx_DesignerControl fromItems = control(Trx_CtrlRotation, 0, 0.2, 0.3, 0.3, "45");
    fromItems.items.append("0");
    fromItems.items.append("90");
    fromItems.comboList = "L:\\lists\\sizes.txt";  // items held win over the file
    // This control has neither items nor a file, so its list stays empty.
    Trx_DesignerControl empty = control(Trx_CtrlCellCombo, 0, 0.4, 0.3, 0.5, "x");
    Trx_DesignerControl cut = control(Trx_CtrlCutValue, 0, 0.6, 0.3, 0.7, "-1");
    open(design, {fromFile, fromItems, empty, cut});
    auto* first = static_cast<CComboBox*>(&design.drawnAt(0)->wnd());
    EXPECT_EQ(first->GetCount(), 3);
    EXPECT_EQ(first->GetCurSel(), 1);
    auto* second = static_cast<CComboBox*>(&design.drawnAt(1)->wnd());
    EXPECT_EQ(second->GetCount(), 2);
    EXPECT_EQ(second->GetCurSel(), CB_ERR);
    EXPECT_EQ(windowText(*second), "45");
    EXPECT_EQ(static_cast<CComboBox*>(&design.drawnAt(2)->wnd())->GetCount(), 0);
    auto* cuts = static_cast<CComboBox*>(&design.drawnAt(3)->wnd());
    // The cut list fills itself with five fixed entries and needs no items or file. The entry for
    // differing values comes last.
    ASSERT_EQ(cuts->GetCount(), 5);
    CString text;
    cuts->GetLBText(0, text);
    EXPECT_EQ(std::string(text), dialString(1395));
    cuts->GetLBText(4, text);
    EXPECT_EQ(std::string(text), dialString(695));
}

// ---- the picture -----------------------------------------------------------------------------

TEST_F(LiveDesignTest, PureWhiteShowsTheSurfaceAndEveryOtherColourIsDrawn)
{
    // The second and third pixels miss pure white by one step in a single colour channel, so a
    // mask with any tolerance would wrongly let the surface through.
    writePicture("Dialog Templates/Dialog Design/mask.bmp", 4, 1,
                 {RGB(255, 255, 255), RGB(255, 255, 254), RGB(254, 255, 255), RGB(0, 0, 0)});
    writeLibraryFile("Dialog Templates/Dialog Design/mask.txt", "nrOfControls=0\n");
    for (bool designMode : {false, true}) {
        SCOPED_TRACE(designMode);
        TestDesign design;
        ASSERT_TRUE(design.initialize(hostDialog(), 33000, 33099, 0, 0, 0, 0, 0, designMode));
        ASSERT_TRUE(design.readFromFile(rootPath("mask.txt"), true));
        CDC target;
        // Drawing goes into a bitmap in memory with 32 bits per pixel, so the colours can be read
        // back exactly.
        target.CreateCompatibleDC(nullptr);
        CBitmap surface;
        // The surface is larger than the 4 by 1 picture, which leaves column 4 to show what
        // happens beside it.
        surface.CreateBitmap(6, 2, 1, 32, nullptr);
        CBitmap* old = target.SelectObject(&surface);
        // The blue fill is a colour the picture lacks, so a pixel that still has it was not
        // painted over.
        target.FillSolidRect(0, 0, 6, 2, RGB(0, 0, 200));
        EXPECT_EQ(design.OnEraseBkgnd(&target), 0);
        // In run mode the surface shows through white pixels as it was. In design mode it is
        // filled with the button face colour first, and that shows instead.
        COLORREF ground = designMode ? GetSysColor(COLOR_BTNFACE) : RGB(0, 0, 200);
        EXPECT_EQ(target.GetPixel(0, 0), ground);
        EXPECT_EQ(target.GetPixel(1, 0), RGB(255, 255, 254));
        EXPECT_EQ(target.GetPixel(2, 0), RGB(254, 255, 255));
        EXPECT_EQ(target.GetPixel(3, 0), RGB(0, 0, 0));
        EXPECT_EQ(target.GetPixel(4, 0), ground);  // beyond the picture
        // The old bitmap goes back in because the surface is destroyed before the device context,
        // and a bitmap cannot be deleted while it is selected into one.
        target.SelectObject(old);
    }
}

TEST_F(LiveDesignTest, AMissingPictureKeepsTheOldOneAndABadOneLeavesNone)
{
    TestDesign design;
    open(design, {});
    // The file does not exist, so the picture from live.bmp stays and the width is still 200.
    design.attachBitmap(rootPath("missing.bmp"));
    int w = 0, h = 0;
    design.getImageSize(w, h);
    EXPECT_EQ(w, 200);
    writeLibraryFile("Dialog Templates/Dialog Design/bad.bmp", "not a bitmap");
    // This file exists but cannot be read as a bitmap. The old picture is already given up by
    // then, so both sizes become 0.
    design.attachBitmap(rootPath("bad.bmp"));
    design.getImageSize(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    TestDesign unbound;
    // Without a dialog no width is reported, although live.bmp is 200 pixels wide.
    unbound.attachBitmap(rootPath("live.bmp"));
    unbound.getImageSize(w, h);
    EXPECT_EQ(w, 0);
}

// ---- Tab order and the Tab key -----------------------------------------------------------------

TEST_F(LiveDesignTest, TabOrderRunsByRowsThenLeftToRight)
{
    TestDesign design;
    // It lies in the top left corner and would come first if disabled controls were counted.
    Trx_DesignerControl disabled = control(Trx_CtrlCellEdit, 0.0, 0.0, 0.1, 0.1);
    disabled.disabled = true;
    open(design, {
                     control(Trx_CtrlCellEdit, 0.5, 0.1, 0.6, 0.2),   // 0: row 1, right
                     control(Trx_CtrlCellEdit, 0.2, 0.1, 0.3, 0.2),   // 1: row 1, left
                     control(Trx_CtrlLabel, 0.0, 0.0, 0.1, 0.1),      // 2: labels get none
                     control(Trx_CtrlGroupBox, 0.0, 0.0, 1.0, 1.0),   // 3: nor group boxes
                     control(Trx_CtrlCellCombo, 0.1, 0.2, 0.2, 0.3),  // 4: top on the row's bottom: row 1
                     control(Trx_CtrlCellEdit, 0.0, 0.5, 0.1, 0.6),   // 5: row 2
                     control(Trx_CtrlCellEdit, 0.9, 0.5, 1.0, 0.6),   // 6: row 2, same top as 5
                     disabled,                                        // 7: disabled ones get none
                 });
    std::vector<int> orders;
    for (int i = 0; i < design.getNrControls(); ++i)
        orders.push_back(design.getControl(i)->tabOrder);
    // Row 1 is sorted by its left edges: index 4 at 0.1, index 1 at 0.2 and index 0 at 0.5 get 1,
    // 2 and 3. Row 2 goes on with 4 and 5, and 0 means no place in the order.
    EXPECT_THAT(orders, ElementsAre(3, 2, 0, 0, 1, 4, 5, 0));
}

TEST_F(LiveDesignTest, TabKeyMovesOnAndReportsTheEnds)
{
    TestDesign design;
    open(design, {control(Trx_CtrlCellEdit, 0.1, 0.1, 0.2, 0.2, "first"),
                  control(Trx_CtrlCellEdit, 0.3, 0.1, 0.4, 0.2, "second")});
    HWND first = design.drawnAt(0)->wnd().GetSafeHwnd();
    HWND second = design.drawnAt(1)->wnd().GetSafeHwnd();
    Trx_TabMsgHandle result = Trx_TabFocusMoved;

    // True asks for the first control in Tab order and false for the last.
    ASSERT_TRUE(design.setFocusToCtrl(true));
    EXPECT_EQ(GetFocus(), first);
    EXPECT_TRUE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabFocusMoved);
    EXPECT_EQ(GetFocus(), second);
    // The start values are the wrong way round on purpose of the check: a message that fills in
    // nothing would fail it. "second" has six letters, so 0 to 6 means that all its text is
    // selected on arrival.
    DWORD start = 1, end = 0;
    SendMessage(second, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 6u);

    // At the last control the key still counts as handled, but the focus stays, and the result
    // tells the caller that the end was reached.
    EXPECT_TRUE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabPastLast);
    EXPECT_EQ(GetFocus(), second);

    // The Shift state is read from the keyboard and not passed in, so the test sets it; with Shift
    // held the same key steps backwards.
    trxwin::setKeyDown(VK_SHIFT, true);
    EXPECT_TRUE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabFocusMoved);
    EXPECT_EQ(GetFocus(), first);
    EXPECT_TRUE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabBeforeFirst);
    // The key state lives outside the design, so it has to be reset or the later Tab calls would
    // go on running backwards.
    trxwin::setKeyDown(VK_SHIFT, false);

    // A key other than Tab is refused, and the result is overwritten as well, so no value from an
    // earlier call remains.
    EXPECT_FALSE(design.handleTabKey(VK_RETURN, result));
    EXPECT_EQ(result, Trx_TabNotHandled);
    ::SetFocus(host_->GetDlgItem(IDC_TEST_OUTSIDE)->GetSafeHwnd());
    // The focus is now on a dialog control that is not part of the design, so Tab is left to the
    // caller.
    EXPECT_FALSE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabNotHandled);

    ASSERT_TRUE(design.setFocusToCtrl(false));
    EXPECT_EQ(GetFocus(), second);
}

TEST_F(LiveDesignTest, TabFromAnEditableCombosInnerEditMovesOn)
{
    TestDesign design;
    open(design, {control(Trx_CtrlCellCombo, 0.1, 0.1, 0.2, 0.2), control(Trx_CtrlCellEdit, 0.3, 0.1, 0.4, 0.2)});
    ASSERT_TRUE(design.setFocusToCtrl(true));
    int id = 0;
    // The focus sits in the edit window inside the combo box, which is not itself a control of the
    // design. It has to be traced to the combo around it, which gives the id 33000.
    ASSERT_TRUE(design.getFocusedDynControl(id));
    EXPECT_EQ(id, 33000);
    Trx_TabMsgHandle result = Trx_TabNotHandled;
    EXPECT_TRUE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabFocusMoved);
    EXPECT_EQ(GetFocus(), design.drawnAt(1)->wnd().GetSafeHwnd());
}

TEST_F(LiveDesignTest, FocusToTheLastFailsWhenNoControlHasATabOrder)
{
    TestDesign labels;
    open(labels, {control(Trx_CtrlLabel, 0.1, 0.1, 0.2, 0.2), control(Trx_CtrlGroupBox, 0.3, 0.1, 0.4, 0.2)});
    ::SetFocus(host_->GetDlgItem(IDC_TEST_OUTSIDE)->GetSafeHwnd());
    // Labels and group boxes have the Tab order 0 and are no targets, so the call fails in both
    // directions and the focus stays where it was.
    EXPECT_FALSE(labels.setFocusToCtrl(false));
    EXPECT_FALSE(labels.setFocusToCtrl(true));
    EXPECT_EQ(GetFocus(), host_->GetDlgItem(IDC_TEST_OUTSIDE)->GetSafeHwnd());
    TestDesign none;
    open(none, {});
    EXPECT_FALSE(none.setFocusToCtrl(false));
}

// ---- flexible/fixed buttons ----------------------------------------------------------------------

TEST_F(LiveDesignTest, FlexButtonsByGroup)
{
    // Builds a flex button: the group is text 1, the variable is the contents, and the third text
    // decides whether the button enters the second result list.
    auto flex = [](const char* group, const char* variable, const char* third) {
        Trx_DesignerControl c = control(Trx_CtrlFlexFix, 0.1, 0.1, 0.2, 0.2, variable);
        c.flexTexts[0] = group;
        c.flexTexts[2] = third;
        return c;
    };
    TestDesign design;
    // "Plate" and "plate" are one group, since case is ignored. The edit box has the same text as
    // the first button, so a search that forgot the type would find it.
    open(design, {flex("Plate", "A", ""), flex("Bolt", "B", "x"), flex("plate", "C", "y"),
                  control(Trx_CtrlCellEdit, 0, 0, 0.1, 0.1, "A")});
    AcArray<int> all, withText3;
    EXPECT_TRUE(design.getFlexBtnsInGroup("PLATE", all, withText3));
    EXPECT_EQ(all.length(), 2);
    // The lists hold positions in the design and not ids: 0 and 2 belong to the group, and only 2
    // has a third text.
    EXPECT_EQ(all[1], 2);
    ASSERT_EQ(withText3.length(), 1);
    EXPECT_EQ(withText3[0], 2);
    EXPECT_TRUE(design.getFlexBtnsInGroup("", all, withText3));
    EXPECT_EQ(all.length(), 0);
    Trx_StringArray groups;
    design.getFlexBtnsGroups(groups);
    // Each group appears once, in the spelling and at the place of its first button.
    EXPECT_THAT(plain(groups), ElementsAre("Plate", "Bolt"));
    design.getAllFlexVarsOfGroup("plate", groups);
    EXPECT_THAT(plain(groups), ElementsAre("A", "C"));
    Trx_String group, variable;
    // The button is looked up by its id here, whereas the status calls below take a position or
    // the names of group and variable.
    EXPECT_TRUE(design.getFlexBtnGroupName(33001, group, variable));
    EXPECT_EQ(group.str(), "Bolt");
    EXPECT_EQ(variable.str(), "B");
    EXPECT_FALSE(design.getFlexBtnGroupName(33003, group, variable));

    EXPECT_TRUE(design.setFlexBtnStatus("plate", "c", 1));
    int status = -1;
    EXPECT_TRUE(design.getFlexBtnStatus(2, status));
    EXPECT_EQ(status, 1);
    // A status of 2 is not kept: reading it back gives 0.
    EXPECT_TRUE(design.setFlexBtnStatus("Plate", "C", 2));
    EXPECT_TRUE(design.getFlexBtnStatus(2, status));
    EXPECT_EQ(status, 0);
    status = 2;
    // The call sets the status and hands back what was kept through the same variable, so the 2
    // passed in returns as 0.
    EXPECT_TRUE(design.getSetFlexBtnStatus(true, 0, status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(design.getFlexBtnStatus(3, status));

    // The button returns the very handle the design holds in m_flexIcon, so the icon must live as
    // long as the button shows it.
    HWND icon = reinterpret_cast<HWND>(SendMessage(design.drawnAt(0)->wnd().GetSafeHwnd(), BM_GETIMAGE, IMAGE_ICON, 0));
    EXPECT_EQ(reinterpret_cast<HICON>(icon), design.m_flexIcon);
    EXPECT_NE(trxwin::iconSource(design.m_flexIcon).find("flexfix.ico"), std::string::npos);

    // The buttons of the group are hidden whatever the case of its name, and the "Bolt" button
    // between them stays visible.
    EXPECT_TRUE(design.hideAllFlexBtns("PLATE"));
    EXPECT_FALSE(design.drawnAt(0)->wnd().IsWindowVisible());
    EXPECT_TRUE(design.drawnAt(1)->wnd().IsWindowVisible());
    EXPECT_FALSE(design.drawnAt(2)->wnd().IsWindowVisible());
}

TEST_F(LiveDesignTest, AnUnboundDesignDoesNothing)
{
    TestDesign design;
    Trx_DesignerControl c = control(Trx_CtrlCellEdit, 0, 0, 0.1, 0.1);
    design.append(c);
    EXPECT_FALSE(design.redrawAllControls());
    EXPECT_EQ(design.drawnCount(), 0);
    EXPECT_EQ(design.getDlgPtr(), nullptr);
    // The start value differs from the expected one, so the failed call must still write its
    // result.
    Trx_TabMsgHandle result = Trx_TabFocusMoved;
    EXPECT_FALSE(design.handleTabKey(VK_TAB, result));
    EXPECT_EQ(result, Trx_TabNotHandled);
    EXPECT_FALSE(design.initialize(nullptr, 33000, 33099, 0, 0, 0, 0, 0, false));
    // The copy starts with no controls and no dialog, although the source holds one control; code
    // that needs the controls must not rely on a copy.
    Trx_DlgDesignerData copy(design);
    EXPECT_EQ(copy.getNrControls(), 0);
    EXPECT_FALSE(copy.isBound());
}

}  // namespace
