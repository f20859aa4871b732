// Modal runs driven by the scripted user: results, cancelling, nesting,
// message boxes, creation and destruction order, deletion inside a handler.
#include <gmock/gmock.h>

#include "test_dialogs.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

int count(const std::vector<std::string>& log, const std::string& entry)
{
    return (int)std::count(log.begin(), log.end(), entry);
}

// Gives the position of the first exact match, so of a repeated entry only the earliest counts,
// and -1 if there is none.
int indexOf(const std::vector<std::string>& log, const std::string& entry)
{
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : (int)(it - log.begin());
}

}  // namespace

TEST_F(WinTest, TypingThenOkReturnsOkWithTheTextReadInOnOk)
{
    testkit::Script user;
    // DoModal does not return until the dialog has ended, so the person's steps must be queued
    // before it is called.
    user.type(IDC_NAME, "HEA 200").click(IDOK);
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.name, "HEA 200");
    // Each typed character is a change; leaving the field ends the edit.
    EXPECT_EQ(count(dlg.log, "name-change"), 7);
    EXPECT_EQ(count(dlg.log, "name-kill"), 1);
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

TEST_F(WinTest, NoScriptOrARunOutScriptCancels)
{
    {
        NameDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.name, "");
    }
    {
        testkit::Script user;
        user.type(IDC_NAME, "typed but never confirmed");
        NameDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // The typed text was in the field, but the name is read only when the dialog is confirmed,
        // so cancelling leaves it empty.
        EXPECT_EQ(dlg.name, "");
    }
}

TEST_F(WinTest, DialogThatSwallowsEscapeStillEnds)
{
    // Escape is consumed before the dialog sees it, and the empty OnCancel never ends the dialog,
    // so neither usual way of cancelling works. The run must still finish and report IDCANCEL.
    class Stubborn : public NameDlg {
        BOOL PreTranslateMessage(MSG* m) override { return m->wParam == VK_ESCAPE || NameDlg::PreTranslateMessage(m); }
        void OnCancel() override {}
    };
    Stubborn dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(WinTest, MessageBoxFromAHandlerIsRecordedAndAnswered)
{
    testkit::Script user;
    // An answer belongs to the box opened by the click before it. The first box gets No. After the
    // second click comes no answer but a click on OK, so that box falls back to its default
    // button, which is Yes for this type.
    user.click(IDC_ASK).answerMessageBox(IDNO).click(IDC_ASK).click(IDOK);
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, "Keep the name?");
    EXPECT_EQ(testkit::messageBoxes()[0].type, (UINT)(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(testkit::messageBoxes()[0].result, IDNO);
    // Without an answer the default button answers.
    EXPECT_EQ(testkit::messageBoxes()[1].result, IDYES);
    // The second box overwrites the first result in the dialog, so the earlier No can only be
    // checked in the recorded boxes.
    EXPECT_EQ(dlg.askResult, IDYES);
}

TEST_F(WinTest, NestedModalDialogReturnsToItsOpener)
{
    testkit::Script user;
    // The steps run in one sequence across both dialogs. The first IDOK closes the child, so the
    // typing after it goes to the opener again, and the second IDOK closes the opener.
    user.click(IDC_OPEN_CHILD).type(IDC_CHILD_VALUE, "12").click(IDOK).type(IDC_NAME, "after").click(IDOK);
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.childResult, IDOK);
    EXPECT_EQ(dlg.childValue, "12");
    EXPECT_EQ(dlg.name, "after");
    EXPECT_LT(indexOf(dlg.log, "child:1"), indexOf(dlg.log, "ok"));
    ASSERT_EQ(testkit::dialogsShown().size(), 2u);
    // The list is in order of closing: the child opened second but ended first, so it stands at 0
    // and its opener at 1.
    EXPECT_EQ(testkit::dialogsShown()[0].caption, "Child");
    EXPECT_EQ(testkit::dialogsShown()[1].name, "#9001");
    EXPECT_EQ(testkit::dialogsShown()[1].result, IDOK);
}

TEST_F(WinTest, NestedDialogCancelledByARunOutScriptLeavesItsOpenerRunning)
{
    testkit::Script user;
    // The script ends while the child is open, so the child is cancelled first. The opener gets
    // that result back and carries on, then finds no steps either and is cancelled in turn.
    user.click(IDC_OPEN_CHILD);
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.childResult, IDCANCEL);
}

TEST_F(WinTest, AModalDialogOpeningEndsTheOpenersEditAndGivesTheFocusBackAfter)
{
    testkit::Script user;
    // Declared before the steps are built, because one of them captures it to read its log while
    // the dialog is running.
    NameDlg dlg;
    // Stays at -1 if the step inside the child never runs, which the check for 1 would then show.
    int killsWhileChildOpen = -1;
    // The steps after the opening one play into the child until it closes.
    user.typeInto(IDC_NAME, "x")
        .inDialog([&](HWND d) {
            ChildDlg child(CWnd::FromHandle(d));  // as a key would open it: the edit still has the focus
            child.DoModal();
        })
        .inDialog([&](HWND) { killsWhileChildOpen = count(dlg.log, "name-kill"); })  // inside the child
        .click(IDOK)                                                                 // the child's
        .inDialog([](HWND d) { EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_NAME)); })
        .key(VK_RETURN);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The edit had already reported its loss of focus while the child was open, and had done so
    // once, not again when the child closed.
    EXPECT_EQ(killsWhileChildOpen, 1);
    EXPECT_EQ(dlg.name, "x");
}

TEST_F(WinTest, ANestedDialogClosingGivesTheFocusBackWithoutPassingTheFirstField)
{
    testkit::Script user;
    NameDlg dlg;
    int killsAfterChild = -1;
    user.focus(IDC_KIND)  // the name field, the first tab stop, loses the focus here
        .inDialog([](HWND d) {
            ChildDlg child(CWnd::FromHandle(d));
            child.DoModal();
        })
        .click(IDOK)  // the child's
        .inDialog([&](HWND d) {
            // Taken in the first step after the child has closed, when the focus is back and
            // before the dialog itself ends.
            killsAfterChild = count(dlg.log, "name-kill");
            // The kind field is a combo box whose inner edit holds the focus, so the focused
            // window's parent is compared and not the window itself.
            EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(d, IDC_KIND));
        });
    dlg.DoModal();
    // The one loss comes from moving to the kind field at the start. Had the focus touched the
    // name field on its way back, leaving it again would have made this 2.
    EXPECT_EQ(killsAfterChild, 1);
}

TEST_F(WinTest, SizeArrivesBeforeInitDialogAndDestroyReachesTheParentFirst)
{
    NameDlg dlg;
    dlg.DoModal();
    ASSERT_GE(dlg.log.size(), 2u);
    // Only the prefix is compared, since the width that follows is of no interest here; what
    // counts is that the entry stands before the init one.
    EXPECT_EQ(dlg.log[0].substr(0, 5), "size:");
    EXPECT_EQ(dlg.log[1], "init:1");
    // The children are still there while the dialog handles WM_DESTROY.
    EXPECT_THAT(dlg.log, Contains("destroy:1"));
}

TEST_F(WinTest, TemplateNotFoundThroughTheResourceHandleGivesMinusOne)
{
    // Sends MFC to the executable for its resources, where the dialog's template is not found.
    // DoModal then answers -1, which a caller can tell apart from IDCANCEL.
    AfxSetResourceHandle(trxwin::executableInstance());
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST_F(WinTest, AutoButtonsChangeStateBeforeClickedAndAClickFocusesFirst)
{
    testkit::Script user;
    // From unchecked, three clicks take the three-state box to 1, 2 and back to 0. The handler
    // logs the state it finds, so each value appears once only if the state changes before the
    // notification.
    user.typeInto(IDC_NAME, "x").click(IDC_AUTO).click(IDC_THREE).click(IDC_THREE).click(IDC_THREE).click(IDOK);
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    int kill = indexOf(dlg.log, "name-kill");
    int autoOn = indexOf(dlg.log, "auto:1");
    // A missing entry would give -1, which would pass as earlier than the other one, so its
    // presence is asserted before the order is compared.
    ASSERT_GE(kill, 0);
    EXPECT_LT(kill, autoOn);
    EXPECT_EQ(count(dlg.log, "three:1"), 1);
    EXPECT_EQ(count(dlg.log, "three:2"), 1);
    EXPECT_EQ(count(dlg.log, "three:0"), 1);
}

TEST_F(WinTest, ProgrammaticChangesAreSilentExceptAnEditsText)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
            CheckDlgButton(d, IDC_AUTO, BST_CHECKED);
            SendDlgItemMessage(d, IDC_KIND, CB_SETCURSEL, 1, 0);
            SetDlgItemText(d, IDC_NAME, "set");
        })
        .click(IDOK);
    NameDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(count(dlg.log, "auto:1"), 0);
    EXPECT_EQ(indexOf(dlg.log, "kind-sel:1:column"), -1);
    EXPECT_EQ(count(dlg.log, "kind-edit"), 0);
    // Setting the text replaces it in one go and so counts as one change, whereas typing "set"
    // would count as three.
    EXPECT_EQ(count(dlg.log, "name-change"), 1);
}

TEST_F(WinTest, RadioButtonsOfAGroupUncheckEachOther)
{
    testkit::Script user;
    // The states are read in a step, while the dialog is still open, because the buttons are gone
    // once DoModal returns.
    user.click(IDC_RADIO1).click(IDC_RADIO2).inDialog([](HWND d) {
        EXPECT_EQ(IsDlgButtonChecked(d, IDC_RADIO1), (UINT)BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(d, IDC_RADIO2), (UINT)BST_CHECKED);
    });
    NameDlg dlg;
    dlg.DoModal();
}

TEST_F(WinTest, ClicksOnADisabledChildOrASilentStaticReachTheDialog)
{
    testkit::Script user;
    // The first two clicks, on the disabled control and on the static that does not notify, fall
    // through to the dialog and make the count of 2. The label reports its own click, so it must
    // not add a third.
    user.click(IDC_OFF).click(IDC_NOTE).click(IDC_LABEL);
    NameDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(count(dlg.log, "dialog-click"), 2);
    EXPECT_EQ(count(dlg.log, "label"), 1);
}

TEST_F(WinTest, ChoosingInADropDownShowsTheOldTextDuringSelChange)
{
    testkit::Script user;
    // Typing "be" gives two edit notices. The choice then reports index 1 while the text still
    // reads "be", and only afterwards does the text become "column", without a third edit notice.
    user.typeInto(IDC_KIND, "be").choose(IDC_KIND, "COLUMN").inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_KIND)), "column");
        // The focus of an editable combo is its inner edit.
        HWND f = GetFocus();
        char cls[32];
        GetClassName(f, cls, sizeof cls);
        EXPECT_STREQ(cls, "Edit");
        EXPECT_EQ(GetDlgCtrlID(f), 1001);
        EXPECT_EQ(GetParent(f), GetDlgItem(d, IDC_KIND));
    });
    NameDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(count(dlg.log, "kind-edit"), 2);
    EXPECT_EQ(count(dlg.log, "kind-sel:1:be"), 1);
}

TEST_F(WinTest, EnterPressesTheDefaultButtonAndKeysPassPreTranslateFirst)
{
    class Keys : public NameDlg {
    public:
        std::vector<std::string> keys;
        BOOL PreTranslateMessage(MSG* m) override
        {
            if (m->message == WM_KEYDOWN)
                keys.push_back("down:" + std::to_string(m->wParam));
            if (m->message == WM_KEYUP)
                keys.push_back("up:" + std::to_string(m->wParam));
            // Returning TRUE swallows the F3 press before the dialog can act on it. The release is
            // a separate message and is still recorded.
            if (m->message == WM_KEYDOWN && m->wParam == VK_F3)
                return TRUE;
            return NameDlg::PreTranslateMessage(m);
        }
    };
    testkit::Script user;
    user.typeInto(IDC_NAME, "n").key(VK_F3).key(VK_RETURN);
    Keys dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.name, "n");
    // 114 is VK_F3 and 13 is VK_RETURN. The typed "n" leaves no entry, so characters from typeInto
    // do not pass here as key presses. The release of Enter still comes through, although its
    // press has confirmed the dialog.
    EXPECT_THAT(dlg.keys, ElementsAre("down:114", "up:114", "down:13", "up:13"));
}

TEST_F(WinTest, TabAndShiftTabMoveTheFocusThroughTheTabStops)
{
    testkit::Script user;
    user.focus(IDC_NAME)
        .key(VK_TAB)
        .inDialog([](HWND d) { EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(d, IDC_KIND)); })
        .key(VK_TAB, testkit::kShift)
        .inDialog([](HWND d) { EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_NAME)); });
    NameDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(count(dlg.log, "name-kill"), 2);  // leaving by Tab, and the end of the dialog
}

TEST_F(WinTest, TabFromAControlThatIsNoTabStopGoesToTheStopsBesideIt)
{
    testkit::Script user;
    // The radio button is given the focus directly, as Tab would not stop on it. It is focused
    // again before the second key because Shift+Tab has already moved away from it.
    user.focus(IDC_RADIO1)
        .key(VK_TAB, testkit::kShift)
        .inDialog([](HWND d) { EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_THREE)); })
        .focus(IDC_RADIO1)
        .key(VK_TAB)
        .inDialog([](HWND d) { EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_OPEN_CHILD)); });
    NameDlg dlg;
    dlg.DoModal();
}

TEST_F(WinTest, CloseBoxCancels)
{
    testkit::Script user;
    user.close();
    NameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A resizable dialog with a least size.
class SizedDlg : public NameDlg {
protected:
    // Only the least size is changed; the other limits keep the values they arrive with. It is a
    // size for the whole window, frame included.
    void OnGetMinMaxInfo(MINMAXINFO* mmi) { mmi->ptMinTrackSize = POINT{300, 200}; }
    DECLARE_MESSAGE_MAP()
};
// The handler is not virtual, so it is this map entry that gets it called. Without it the resize
// would not be held to 300 by 200.
BEGIN_MESSAGE_MAP(SizedDlg, NameDlg)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

TEST_F(WinTest, ResizeByTheUserIsLimitedByMinTrackSize)
{
    testkit::Script user;
    user.resize(100, 100).inDialog([](HWND d) {
        RECT r;
        GetWindowRect(d, &r);
        EXPECT_EQ(r.right - r.left, 300);
        EXPECT_EQ(r.bottom - r.top, 200);
    });
    SizedDlg dlg;
    dlg.DoModal();
    // The logged width is that of the client area: 300 less 8 for the frame.
    EXPECT_THAT(dlg.log, Contains("size:292"));
}

// A dialog that opens a modeless child window of its own.
class OpensModeless : public NameDlg {
public:
    // Owned by this dialog. The object outlives its window, which is destroyed along with the
    // dialog's, so the test can still look at it until the destructor deletes it.
    ChildDlg* tool = nullptr;
    ~OpensModeless() override { delete tool; }

protected:
    void OnOpenChild()
    {
        tool = new ChildDlg(this);
        // Create returns at once, unlike DoModal, so the dialog's own loop goes on and serves both
        // windows. The object must therefore live on the heap and not in this handler.
        tool->Create(IDD_CHILD, this);
        tool->ShowWindow(SW_SHOW);
    }
    DECLARE_MESSAGE_MAP()
};
// A derived map is searched before its base, so this entry takes the click that NameDlg would
// otherwise answer with a modal child.
BEGIN_MESSAGE_MAP(OpensModeless, NameDlg)
ON_BN_CLICKED(IDC_OPEN_CHILD, &OpensModeless::OnOpenChild)
END_MESSAGE_MAP()

TEST_F(WinTest, StepsReachAModelessWindowTheOpenDialogOwns)
{
    testkit::Script user;
    // The value field lies in the modeless window and not in the dialog that DoModal is running,
    // so the step has to look beyond that dialog to find it.
    user.click(IDC_OPEN_CHILD).typeInto(IDC_CHILD_VALUE, "7").inDialog([](HWND) {
        EXPECT_EQ(testkit::windowText(GetFocus()), "7");
    });
    OpensModeless dlg;
    dlg.DoModal();
    EXPECT_FALSE(dlg.tool->m_hWnd);  // owned windows go with their owner
}

// A dialog that colours its labels as the macro pages do.
class Coloured : public NameDlg {
public:
    // One "id:kind" entry for each request, in the order the controls ask while being painted.
    std::vector<std::string> asked;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
    {
        asked.push_back(std::to_string(wnd->GetDlgCtrlID()) + ":" + std::to_string(kind));
        if (kind == CTLCOLOR_STATIC) {
            dc->SetBkMode(TRANSPARENT);
            // With the hollow brush and the transparent mode, the text is drawn over whatever is
            // already there. It is a stock object, so nobody has to delete it.
            return (HBRUSH)GetStockObject(NULL_BRUSH);
        }
        return CDialog::OnCtlColor(dc, wnd, kind);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Coloured, NameDlg)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST_F(WinTest, PaintingAsksTheParentForEachControlsColours)
{
    testkit::Script user;
    user.inDialog([](HWND d) { trxwin::paint(d); });
    Coloured dlg;
    dlg.DoModal();
    EXPECT_THAT(dlg.asked, Contains(std::to_string(IDC_PROMPT) + ":" + std::to_string(CTLCOLOR_STATIC)));
    EXPECT_THAT(dlg.asked, Contains(std::to_string(IDC_NAME) + ":" + std::to_string(CTLCOLOR_EDIT)));
    EXPECT_THAT(dlg.asked, Contains(std::to_string(IDOK) + ":" + std::to_string(CTLCOLOR_BTN)));
    // A check box asks as a static does, whereas the push button above asks with the button kind.
    // A handler that colours labels therefore reaches check boxes too.
    EXPECT_THAT(dlg.asked, Contains(std::to_string(IDC_AUTO) + ":" + std::to_string(CTLCOLOR_STATIC)));
}
