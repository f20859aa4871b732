// DlgDesignerTest.cpp - the dialog designer, driven by a scripted user.
#include "designer/DlgDesigner.h"

#include <gmock/gmock.h>
#include <testkit.h>
#include <trx_host_record.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Trx_Texts.h>

#include <optional>

#include "DesignerFixture.h"
#include "resources/DlgDesigner_ids.h"
#include "resources/DlgTextInput_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A design "d" of three cell edits over a 300 x 150 picture:
//   33000 at (30, 15)-(90, 33), 33001 at (120, 30)-(180, 45), 33002 at (60, 90)-(150, 120).
const char* kDesign =
    "nrOfControls=3\r\n"
    "type0=2\r\ntopLeftX0=0.1\r\ntopLeftY0=0.1\r\nbottomRightX0=0.3\r\nbottomRightY0=0.22\r\ncontents0=A\r\n"
    "type1=2\r\ntopLeftX1=0.4\r\ntopLeftY1=0.2\r\nbottomRightX1=0.6\r\nbottomRightY1=0.3\r\ncontents1=B\r\n"
    "type2=2\r\ntopLeftX2=0.2\r\ntopLeftY2=0.6\r\nbottomRightX2=0.5\r\nbottomRightY2=0.8\r\ncontents2=C\r\n";

// Most tests write their whole script first and then open the designer, whose modal run plays it.
// Checks inside inDialog therefore see the dialog at that point of the script, and code after the
// modal call sees what is left on disk.
class DlgDesignerTest : public DesignerFixture {
protected:
    // The base class must run first, because it empties and creates the library folder. The
    // picture shares the design's base name, and its 300 x 150 pixels are what the fractions are
    // taken of: 0.1 is 30 across and 15 down. Records and registry are cleared so that nothing
    // from an earlier test is counted or restored.
    void SetUp() override
    {
        DesignerFixture::SetUp();
        writeLibraryFile("Dialog Templates/Dialog Design/d.txt", kDesign);
        writePicture("Dialog Templates/Dialog Design/d.bmp", 300, 150);
        trx::host::clearRecords();
        trxwin::clearRegistry();
    }
    // Returns the raw bytes, so that comparing them with kDesign shows whether the file was
    // written at all.
    std::string designFile() const { return readLibraryFile("Dialog Templates/Dialog Design/d.txt"); }

    // Steps that click a point of the dialog's surface with modifiers held.
    // A drag from the point ends at trackEnd; without one it is let go where it began.
    static void clickSurface(testkit::Script& user, POINT pt, unsigned modifiers = testkit::kNone,
                             std::optional<POINT> trackEnd = std::nullopt)
    {
        // The keys change in a script step and not at once, since the script is played later, when
        // the dialog runs. The modifiers are captured by value because this function has returned
        // by then.
        user.run([modifiers] {
            trxwin::setKeyDown(VK_SHIFT, (modifiers & testkit::kShift) != 0);
            trxwin::setKeyDown(VK_CONTROL, (modifiers & testkit::kCtrl) != 0);
        });
        user.clickAt(0, pt);
        if (trackEnd)
            user.trackTo(*trackEnd);
        // The keys are released again, or the next click would still count as a Shift or Ctrl
        // click.
        user.run([] {
            trxwin::setKeyDown(VK_SHIFT, false);
            trxwin::setKeyDown(VK_CONTROL, false);
        });
    }
    static std::vector<int> selected(DlgDesigner& dlg)
    {
        AcArray<int> ids;
        dlg.design().getRectManager()->getSelectedIds(ids);
        std::vector<int> out;
        for (int i = 0; i < ids.length(); ++i)
            out.push_back(ids[i]);
        return out;
    }
    // Works out the rectangle from the design's data, whereas windowRect measures the window on
    // the screen. Adding 0.5 before the cast rounds to the nearest pixel: if 0.22 * 150 comes out
    // just below 33, plain truncation would give 32.
    static CRect pixels(DlgDesigner& dlg, int index)
    {
        Trx_DlgDesignerData& d = dlg.design();
        const Trx_DesignerControl& c = *d.getControl(index);
        return CRect(static_cast<int>(d.getTopLeftX(c) + 0.5), static_cast<int>(d.getTopLeftY(c) + 0.5),
                     static_cast<int>(d.getBottomRightX(c) + 0.5), static_cast<int>(d.getBottomRightY(c) + 0.5));
    }
    // The window's screen coordinates are converted to the dialog's client area, the system in
    // which the script's clicks are given.
    static CRect windowRect(DlgDesigner& dlg, int index)
    {
        CRect r;
        dlg.design().drawnAt(index)->wnd().GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    }
};

TEST_F(DlgDesignerTest, OpensTheDesignDisabledOnItsPictureWithAnEmptyPanel)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
        // The title shows the design's name without folder and extension.
        EXPECT_EQ(testkit::windowText(d), std::string(dialString(843)) + " - <d>");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDCANCEL)));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDOK)), dialString(285));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_DESIGNER_PANEL)), dialString(836));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_DESIGNER_ALIGN)), "_ _");
        EXPECT_EQ(SendDlgItemMessage(d, IDC_DESIGNER_TYPE, CB_GETCOUNT, 0, 0), kTrxControlTypeCount);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_DESIGNER_CONTENTS)));
        HWND a = GetDlgItem(d, 33000);
        ASSERT_TRUE(a);
        // The design's windows are disabled, and Windows passes mouse input over a disabled child
        // to its parent. This is how clicks on a control arrive at the designer.
        EXPECT_FALSE(IsWindowEnabled(a));
        EXPECT_EQ(testkit::windowText(a), "A");
        EXPECT_NE(SendMessage(GetDlgItem(d, IDC_DESIGNER_OPEN), BM_GETIMAGE, IMAGE_ICON, 0), 0);
    });
    user.key(VK_ESCAPE);  // swallowed: the designer stays open
    user.inDialog([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)); });
    // Nothing was changed, so OK leaves without a question; the empty list of message boxes below
    // confirms it.
    user.click(IDOK);
    EXPECT_TRUE(StartDlgDesigner(rootPath("d.txt")));
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

TEST_F(DlgDesignerTest, ClicksSelectAndTheSelectionMovesByDrag)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    clickSurface(user, {40, 20});
    user.inDialog([&](HWND) { EXPECT_THAT(selected(dlg), ElementsAre(33000)); });
    // Shift adds 33001, Ctrl adds 33002, and the second Ctrl click takes 33000 out again, which
    // leaves the two in the order they were selected.
    clickSurface(user, {130, 35}, testkit::kShift);
    clickSurface(user, {70, 100}, testkit::kCtrl);
    clickSurface(user, {40, 20}, testkit::kCtrl);
    user.inDialog([&](HWND) { EXPECT_THAT(selected(dlg), ElementsAre(33001, 33002)); });
    // A drag on the middle of one moves both.
    clickSurface(user, {70, 100}, testkit::kNone, POINT{80, 105});
    // The drag from (70, 100) to (80, 105) is a shift of (10, 5): 33001 goes from (120, 30) to
    // (130, 35) and 33002 from (60, 90) to (70, 95). The unselected 33000 stays.
    user.inDialog([&](HWND) {
        EXPECT_THAT(selected(dlg), ElementsAre(33001, 33002));
        EXPECT_EQ(windowRect(dlg, 1), CRect(130, 35, 190, 50));
        EXPECT_EQ(windowRect(dlg, 2), CRect(70, 95, 160, 125));
        EXPECT_EQ(windowRect(dlg, 0), CRect(30, 15, 90, 33));
    });
    // A rubber band around the first one alone.
    clickSurface(user, {20, 5}, testkit::kNone, POINT{100, 40});
    // The band from (20, 5) to (100, 40) holds 33000 whole; 33001 now starts at x 130, outside it.
    // Without a modifier the band replaces the earlier selection.
    user.inDialog([&](HWND) { EXPECT_THAT(selected(dlg), ElementsAre(33000)); });
    // Its bottom-right handle resizes it.
    clickSurface(user, {92, 35}, testkit::kNone, POINT{102, 45});
    user.click(IDOK).answerMessageBox(IDYES);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    // A second design object reads the file back, so the values come from disk and not from the
    // dialog's memory.
    Trx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(rootPath("d.txt"), true));
    // The corner at (90, 33) was dragged by (10, 10). 100 of 300 pixels is a fraction with no
    // finite decimal form, so the file must hold enough digits for the value to come back almost
    // exactly.
    EXPECT_DOUBLE_EQ(saved.getBottomRightX(*saved.getControl(0)), 100.0);
    EXPECT_DOUBLE_EQ(saved.getBottomRightY(*saved.getControl(0)), 43.0);
    EXPECT_DOUBLE_EQ(saved.getTopLeftX(*saved.getControl(1)), 130.0);
    EXPECT_DOUBLE_EQ(saved.getTopLeftY(*saved.getControl(2)), 95.0);
}

TEST_F(DlgDesignerTest, AddedControlTakesItsContentsFromThePanelAtEveryKeystroke)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    user.click(IDC_DESIGNER_ADD);
    user.inDialog([&](HWND d) {
        ASSERT_EQ(dlg.design().getNrControls(), 4);
        // The new control is 30 x 18 pixels and overlaps 33000, which reaches down to y 33.
        EXPECT_EQ(pixels(dlg, 3), CRect(60, 30, 90, 48));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, 33003)), dialString(171));
        EXPECT_THAT(selected(dlg), IsEmpty());
    });
    // The point is below 33000 and its handles, since in an overlap the control added earlier
    // would take the click.
    clickSurface(user, {65, 45});
    user.inDialog([&](HWND d) {
        EXPECT_THAT(selected(dlg), ElementsAre(33003));
        EXPECT_EQ(SendDlgItemMessage(d, IDC_DESIGNER_TYPE, CB_GETCURSEL, 0, 0), Trx_CtrlCellEdit);
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_DESIGNER_CONTENTS_LABEL)), dialString(828));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_DESIGNER_CONTENTS)), dialString(171));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_DESIGNER_EXTRA)));
    });
    // Typed without leaving the field, so the check that follows shows that the control's window
    // changes while the user is still typing.
    user.typeInto(IDC_DESIGNER_CONTENTS, "Le");
    user.inDialog([](HWND d) { EXPECT_EQ(testkit::windowText(GetDlgItem(d, 33003)), "Le"); });
    user.typeInto(IDC_DESIGNER_CONTENTS, "Length");
    user.inDialog([&](HWND d) {
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, 33003)), "Length");
        EXPECT_EQ(dlg.design().getControl(3)->contents.str(), "Length");
    });
    user.click(IDOK).answerMessageBox(IDYES);
    EXPECT_EQ(dlg.DoModal(), IDOK);

    Trx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(rootPath("d.txt"), true));
    ASSERT_EQ(saved.getNrControls(), 4);
    EXPECT_EQ(saved.getControl(3)->contents.str(), "Length");
    EXPECT_EQ(saved.getControl(0)->contents.str(), "A");
    // An untouched control must keep its stored fraction and not come back altered by a conversion
    // to pixels.
    EXPECT_DOUBLE_EQ(saved.getControl(0)->topLeftX, 0.1);
}

TEST_F(DlgDesignerTest, ATypeChangeRecreatesTheWindowInPlace)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    clickSurface(user, {130, 35});
    user.choose(IDC_DESIGNER_TYPE, static_cast<int>(Trx_CtrlPatternButton));
    user.inDialog([&](HWND d) {
        // The window is looked up again by its id, because the change of type replaces the old
        // one. Place, id and selection must survive the exchange, and the label of the contents
        // field changes with the type.
        HWND b = GetDlgItem(d, 33001);
        char name[16] = {};
        GetClassName(b, name, sizeof name);
        EXPECT_TRUE(Trx_String(name).equal("Button", false)) << name;
        EXPECT_EQ(windowRect(dlg, 1).TopLeft(), CPoint(120, 30));
        EXPECT_THAT(selected(dlg), ElementsAre(33001));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_DESIGNER_CONTENTS_LABEL)), dialString(829));
    });
    // Closing and answering No must leave the file byte for byte as it was.
    user.close().answerMessageBox(IDNO);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(designFile(), kDesign);
}

TEST_F(DlgDesignerTest, CopiesGetNewIdsTwentyPixelsOnAndAloneAreSelected)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    clickSurface(user, {40, 20});
    clickSurface(user, {130, 35}, testkit::kShift);
    user.click(IDC_DESIGNER_COPY);
    user.inDialog([&](HWND) {
        ASSERT_EQ(dlg.design().getNrControls(), 5);
        // New ids continue after the highest one in use, 33002. Each copy lies 20 pixels right of
        // and below its original: (30, 15) gives (50, 35) and (120, 30) gives (140, 50).
        EXPECT_EQ(dlg.design().getControl(3)->id, 33003);
        EXPECT_EQ(dlg.design().getControl(4)->id, 33004);
        EXPECT_EQ(pixels(dlg, 3), CRect(50, 35, 110, 53));
        EXPECT_EQ(pixels(dlg, 4), CRect(140, 50, 200, 65));
        EXPECT_EQ(dlg.design().getControl(4)->contents.str(), "B");
        // The selection passes from the originals to the copies, so the Remove below acts on the
        // copies and leaves the three originals.
        EXPECT_THAT(selected(dlg), ElementsAre(33003, 33004));
        EXPECT_EQ(dlg.design().drawnCount(), 5);
    });
    // Both copies go again, with the ids they had.
    user.click(IDC_DESIGNER_REMOVE);
    user.inDialog([&](HWND d) {
        EXPECT_EQ(dlg.design().getNrControls(), 3);
        // The windows must be gone as well as the entries in the design.
        EXPECT_EQ(GetDlgItem(d, 33003), nullptr);
        EXPECT_EQ(GetDlgItem(d, 33004), nullptr);
        EXPECT_THAT(selected(dlg), IsEmpty());
    });
    user.close().answerMessageBox(IDNO);
    dlg.DoModal();
}

TEST_F(DlgDesignerTest, WidthAndHeightComeFromThePrompt)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    user.click(IDC_DESIGNER_WIDTH);  // nothing selected: no prompt
    clickSurface(user, {40, 20});
    clickSurface(user, {70, 100}, testkit::kShift);
    user.click(IDC_DESIGNER_WIDTH);
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), dialString(90));
        // The prompt opens with 30 although the selected controls are 60 and 90 pixels wide, so it
        // does not start from their width. An added control is 30 wide and 18 high, the same
        // figures as in the two prompts.
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_TEXTINPUT_EDIT)), "30");
    });
    user.type(IDC_TEXTINPUT_EDIT, "45").click(IDOK);
    user.click(IDC_DESIGNER_HEIGHT);
    user.inDialog([](HWND d) { EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_TEXTINPUT_EDIT)), "18"); });
    user.click(IDCANCEL);
    user.inDialog([&](HWND) {
        // The left edges stay and the right ones follow the new width: 30 + 45 = 75 and 60 + 45 =
        // 105. The heights are unchanged, because the second prompt was cancelled.
        EXPECT_EQ(pixels(dlg, 0), CRect(30, 15, 75, 33));
        EXPECT_EQ(pixels(dlg, 2), CRect(60, 90, 105, 120));
        EXPECT_EQ(pixels(dlg, 1), CRect(120, 30, 180, 45));
        EXPECT_THAT(selected(dlg), ElementsAre(33000, 33002));
    });
    user.close().answerMessageBox(IDNO);
    dlg.DoModal();
    // The count shows that the first click on Width, with nothing selected, opened no prompt.
    EXPECT_EQ(testkit::dialogsShown().size(), 3u);  // two prompts and the designer
}

TEST_F(DlgDesignerTest, AlignAndStickRight)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    user.click(IDC_DESIGNER_ALIGN);  // nothing selected: nothing happens
    clickSurface(user, {40, 20});
    clickSurface(user, {130, 35}, testkit::kShift);
    clickSurface(user, {70, 100}, testkit::kShift);
    user.click(IDC_DESIGNER_STICK);  // three selected: nothing happens
    user.inDialog([&](HWND) { EXPECT_EQ(pixels(dlg, 1), CRect(120, 30, 180, 45)); });
    user.click(IDC_DESIGNER_ALIGN);
    user.inDialog([&](HWND) {
        // The bottoms meet at 33, that of 33000, and the heights are kept: 33001 is 15 high and
        // gets top 18, 33002 is 30 high and gets top 3.
        EXPECT_EQ(pixels(dlg, 0), CRect(30, 15, 90, 33));
        EXPECT_EQ(pixels(dlg, 1), CRect(120, 18, 180, 33));
        EXPECT_EQ(pixels(dlg, 2), CRect(60, 3, 150, 33));
        EXPECT_THAT(selected(dlg), ElementsAre(33000, 33001, 33002));
    });
    clickSurface(user, {250, 140});  // empty surface: the selection is cleared
    // The click is at y 25 because 33001 has moved up to 18-33. 33002 now covers this point too,
    // but 33001 was added earlier and takes the click.
    clickSurface(user, {130, 25});
    clickSurface(user, {40, 20}, testkit::kShift);
    user.click(IDC_DESIGNER_STICK);
    user.inDialog([&](HWND) {
        EXPECT_EQ(pixels(dlg, 0), CRect(30, 15, 90, 33));
        // 33001 moves to the right edge of 33000, x 90, and keeps its width of 60. It also takes
        // over the top and the height of 33000, so it grows from 15 to 18 pixels.
        EXPECT_EQ(pixels(dlg, 1), CRect(90, 15, 150, 33));
        EXPECT_THAT(selected(dlg), ElementsAre(33001, 33000));
    });
    user.close().answerMessageBox(IDNO);
    dlg.DoModal();
}

// One way of leaving a changed design: the button used, the answer to the question, and what
// should follow from the two.
struct PromptCase {
    const char* name;
    int answer;
    bool closeBox;  // else OK
    // True for the answer Cancel, after which the designer is still open and the test has to leave
    // it a second time.
    bool stays;
    // Whether the design file differs from kDesign at the end.
    bool saved;
};

const PromptCase kPromptCases[] = {
    {"OkYes", IDYES, false, false, true},       {"OkNo", IDNO, false, false, false},
    {"OkCancel", IDCANCEL, false, true, false}, {"CloseYes", IDYES, true, false, true},
    {"CloseNo", IDNO, true, false, false},      {"CloseCancel", IDCANCEL, true, true, false},
};

class SavePromptTest : public DlgDesignerTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, AsksBeforeLeaving)
{
    const PromptCase& k = GetParam();
    testkit::Script user;
    // Adding a control makes the design modified; without a change there would be no question.
    user.click(IDC_DESIGNER_ADD);
    if (k.closeBox)
        user.close();
    else
        user.click(IDOK);
    user.answerMessageBox(k.answer);
    if (k.stays) {
        user.inDialog([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)); });
        // Ends the modal run in the cases that stay. It closes with No, so these cases return
        // false and write nothing.
        user.close().answerMessageBox(IDNO);
    }
    bool result = StartDlgDesigner(rootPath("d.txt"));
    // The result follows the button and not the saving: OK answered with No returns true although
    // nothing was written.
    EXPECT_EQ(result, !k.closeBox && !k.stays);
    ASSERT_FALSE(testkit::messageBoxes().empty());
    // Index 0 is the question under test; the cases that stay bring up a second one.
    EXPECT_EQ(testkit::messageBoxes()[0].text, std::string(dialString(838)) + "\n<d>");
    EXPECT_EQ(testkit::messageBoxes()[0].caption, dialString(837));
    EXPECT_EQ(designFile() != kDesign, k.saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, SavePromptTest, testing::ValuesIn(kPromptCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DlgDesignerTest, OpeningAnotherDesignAsksFirst)
{
    writeLibraryFile("Dialog Templates/Dialog Design/sub/e.txt", "nrOfControls=1\r\ntype0=0\r\ncontents0=E\r\n");
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    user.click(IDC_DESIGNER_ADD);
    // Cancel must stop the command before the file dialog appears, which the next step checks by
    // the empty record. No goes on to the file dialog and drops the added control.
    user.click(IDC_DESIGNER_OPEN).answerMessageBox(IDCANCEL);
    user.inDialog([](HWND) { EXPECT_TRUE(testkit::fileDialogs().empty()); });
    user.click(IDC_DESIGNER_OPEN).answerMessageBox(IDNO).chooseFile(rootPath("sub\\e.txt").str());
    user.inDialog([&](HWND d) {
        // For a design in a subfolder the title shows the path below the root, again without the
        // extension.
        EXPECT_EQ(testkit::windowText(d), std::string(dialString(843)) + " - <sub\\e>");
        EXPECT_EQ(dlg.design().getNrControls(), 1);
        EXPECT_FALSE(dlg.isModified());
        ASSERT_EQ(testkit::fileDialogs().size(), 1u);
        EXPECT_TRUE(testkit::fileDialogs()[0].open);
        EXPECT_EQ(testkit::fileDialogs()[0].title, dialString(841));
    });
    // The newly opened design is unmodified, so this OK needs no answer to a question.
    user.click(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(designFile(), kDesign);
}

TEST_F(DlgDesignerTest, AFailedSaveKeepsTheDesignerOpenAndTheOldFileWhole)
{
    DlgDesigner dlg(rootPath("d.txt"));
    testkit::Script user;
    clickSurface(user, {40, 20});
    // A line break cannot be stored in the design file.
    user.inDialog([&](HWND) { dlg.design().getControlWrite(0)->contents = "two\nlines"; });
    // The first answer is for the question about saving, the second for the error message that
    // follows. After the failure the design must still count as modified, or the user's changes
    // could be lost without a question.
    user.click(IDOK).answerMessageBox(IDYES).answerMessageBox(IDOK);
    user.inDialog([&](HWND d) {
        EXPECT_TRUE(IsWindowVisible(d));
        EXPECT_TRUE(dlg.isModified());
    });
    // Nor can a file outside the designer's folder be written.
    user.click(IDC_DESIGNER_SAVEAS).chooseFile("L:\\elsewhere.txt").answerMessageBox(IDOK);
    user.close().answerMessageBox(IDNO);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(designFile(), kDesign);
    EXPECT_FALSE(std::filesystem::exists(machine("elsewhere.txt")));
    std::vector<std::string> texts = testkit::messageTexts();
    // The four are the question at OK, the two errors, and the question at closing, so the errors
    // are at 1 and 2.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], dialString(20100));
    EXPECT_EQ(texts[2], dialString(20100));
}

TEST_F(DlgDesignerTest, ANewDesignIsNamedBeforeItIsSaved)
{
    writePicture("pictures/back.bmp", 200, 100, RGB(0, 128, 0));
    testkit::Script user;
    // A picture for a design without a name needs the name first; cancelling changes nothing.
    user.click(IDC_DESIGNER_PICTURE).chooseFile("L:\\pictures\\back.bmp").cancelFile();
    // The first file chosen is the picture, the second the name for the design. As the name is
    // then known, the later Yes brings up no further file dialog.
    user.click(IDC_DESIGNER_PICTURE).chooseFile("L:\\pictures\\back.bmp").chooseFile(rootPath("new.txt").str());
    user.click(IDC_DESIGNER_ADD);
    user.click(IDOK).answerMessageBox(IDYES);
    EXPECT_TRUE(StartDlgDesigner(rootPath("missing.txt")));
    // The picture is copied unchanged to the design's folder, under the design's name and with its
    // own extension.
    EXPECT_EQ(readLibraryFile("Dialog Templates/Dialog Design/new.bmp"), readLibraryFile("pictures/back.bmp"));
    Trx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(rootPath("new.txt"), true));
    EXPECT_EQ(saved.getNrControls(), 1);
    int w = 0, h = 0;
    saved.getImageSize(w, h);
    EXPECT_EQ(w, 0);  // unbound
    EXPECT_FALSE(std::filesystem::exists(machine("Dialog Templates/Dialog Design/.txt")));
}

// Yes alone cannot save a design without a name, so a file dialog follows. Cancelling it must
// return to the designer and not close it unsaved; the second round gives a name and leaves.
TEST_F(DlgDesignerTest, YesOnAnUnnamedDesignAsksForANameAndCancellingStays)
{
    testkit::Script user;
    clickSurface(user, {40, 20});
    user.click(IDOK).answerMessageBox(IDYES).cancelFile();
    user.inDialog([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)); });
    user.click(IDOK).answerMessageBox(IDYES).chooseFile(rootPath("named.txt").str());
    EXPECT_TRUE(StartDlgDesigner(""));
    EXPECT_TRUE(std::filesystem::exists(machine("Dialog Templates/Dialog Design/named.txt")));
    EXPECT_FALSE(std::filesystem::exists(machine("Dialog Templates/Dialog Design/.txt")));
}

TEST_F(DlgDesignerTest, PlainLabelsShowThePictureAndTheSizeIsKept)
{
    writeLibraryFile("Dialog Templates/Dialog Design/l.txt",
                     "nrOfControls=2\r\ntype0=0\r\ncontents0=Label\r\nbottomRightX0=0.2\r\nbottomRightY0=0.1\r\n"
                     "type1=1\r\ncontents1=Frame\r\ntopLeftY1=0.5\r\nbottomRightX1=0.5\r\nbottomRightY1=0.9\r\n");
    writePicture("Dialog Templates/Dialog Design/l.bmp", 300, 150);
    // Measures how far the OK button's lower right corner is from that of the client area. The
    // distance stays the same on resizing if the button moves along with the corner.
    auto okOffset = [](HWND d) {
        RECT client{}, ok{};
        GetClientRect(d, &client);
        GetWindowRect(GetDlgItem(d, IDOK), &ok);
        POINT p{ok.right, ok.bottom};
        ScreenToClient(d, &p);
        return POINT{client.right - p.x, client.bottom - p.y};
    };
    POINT before{};
    testkit::Script user;
    user.inDialog([&](HWND d) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HWND label = GetDlgItem(d, 33000), frame = GetDlgItem(d, 33001);
        auto brush = [&](HWND w) {
            return reinterpret_cast<HGDIOBJ>(SendMessage(
                d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(w)));
        };
        // A null brush leaves the background unpainted, so the picture shows through the label.
        // The frame must get a different brush.
        EXPECT_EQ(brush(label), GetStockObject(NULL_BRUSH));
        EXPECT_NE(brush(frame), GetStockObject(NULL_BRUSH));
        // Kept in a variable of the test, because a later step of the script compares it with the
        // distance after the resize.
        before = okOffset(d);
    });
    user.resize(1000, 760);
    user.inDialog([&](HWND d) {
        POINT after = okOffset(d);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
    });
    // No question is answered here: a new window size does not count as a change to the design.
    user.click(IDOK);
    EXPECT_TRUE(StartDlgDesigner(rootPath("l.txt")));

    // A second run of the designer in the same test, to show that the outer size of the window
    // outlives the dialog.
    testkit::Script again;
    again.inDialog([](HWND d) {
        RECT r{};
        GetWindowRect(d, &r);
        EXPECT_EQ(r.right - r.left, 1000);
        EXPECT_EQ(r.bottom - r.top, 760);
    });
    again.click(IDOK);
    EXPECT_TRUE(StartDlgDesigner(rootPath("l.txt")));
}

}  // namespace
