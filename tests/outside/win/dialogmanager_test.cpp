// The dialog manager of plain Win32 dialogs (a dialog procedure, no MFC):
// creation order, first focus, default button, modal start and end, and
// which child dialogs Tab enters.
#include <gmock/gmock.h>

#include "test_dialogs.h"

using ::testing::ElementsAre;

namespace {

// The dialog procedures are plain callbacks with no object to write to, so they share this list.
// It lives for the whole run, and a test that checks it must clear it first.
std::vector<std::string>& events()
{
    static std::vector<std::string> e;
    return e;
}

// Tells apart no focus at all, the dialog itself, one of its controls by ID, and a window
// elsewhere.
std::string focusName(HWND dlg)
{
    HWND f = GetFocus();
    if (!f)
        return "none";
    if (f == dlg)
        return "dialog";
    return IsChild(dlg, f) ? std::to_string(GetDlgCtrlID(f)) : "outside";
}

// Checks radio C only (radio A keeps its tab stop from the template).
INT_PTR CALLBACK RadiosProc(HWND dlg, UINT m, WPARAM w, LPARAM)
{
    if (m == WM_INITDIALOG)
        CheckDlgButton(dlg, IDC_RC, BST_CHECKED);
    if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED)
        events().push_back("clicked:" + std::to_string(LOWORD(w)));
    // TRUE for WM_INITDIALOG asks the dialog manager to place the first focus itself, which is
    // what the tests look at.
    return m == WM_INITDIALOG;
}

}  // namespace

TEST_F(WinTest, TheFirstFocusGoesToTheCheckedRadioOrTheFirstControlWithoutTabStops)
{
    events().clear();
    HWND dlg = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_RADIOS), nullptr, &RadiosProc, 0);
    ASSERT_TRUE(dlg);
    // Radio A holds the group's tab stop, but C is the checked one, so the focus has to go to C.
    EXPECT_EQ(focusName(dlg), std::to_string(IDC_RC));
    EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_RC), BST_CHECKED);
    // Neither checking the button by call nor giving it the focus may count as a click.
    EXPECT_TRUE(events().empty()) << events().front();
    DestroyWindow(dlg);

    HWND bare = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_NOSTOPS), nullptr, &RadiosProc, 0);
    ASSERT_TRUE(bare);
    EXPECT_EQ(focusName(bare), std::to_string(IDC_FIRST));
    DestroyWindow(bare);
}

TEST_F(WinTest, DefaultIdIsOkUntilSetAndTheDefaultLookFollowsTheFocus)
{
    HWND dlg = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_RADIOS), nullptr, &RadiosProc, 0);
    ASSERT_TRUE(dlg);
    // The low word is the ID and the high word DC_HASDEFID, which says that a default really is
    // set.
    EXPECT_EQ(SendMessage(dlg, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    // The default look is a button style and separate from the default ID, so the two are checked
    // apart.
    auto looksDefault = [&](int id) {
        return (GetWindowLongPtr(GetDlgItem(dlg, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    SetFocus(GetDlgItem(dlg, IDC_APPLY));
    EXPECT_TRUE(looksDefault(IDC_APPLY));
    EXPECT_FALSE(looksDefault(IDOK));
    // The memo is no push button, so the look returns to the real default, OK.
    SetFocus(GetDlgItem(dlg, IDC_MEMO));
    EXPECT_FALSE(looksDefault(IDC_APPLY));
    EXPECT_TRUE(looksDefault(IDOK));
    // The default itself stays where it was set.
    SetFocus(GetDlgItem(dlg, IDCANCEL));
    EXPECT_EQ(SendMessage(dlg, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    DestroyWindow(dlg);
}

namespace {
INT_PTR CALLBACK StartProc(HWND dlg, UINT m, WPARAM w, LPARAM)
{
    // Records at each stage whether the dialog is visible yet and where the focus is.
    auto seen = [&](const std::string& what) {
        events().push_back(what + ":" + (IsWindowVisible(dlg) ? "shown" : "hidden") + ":" + focusName(dlg));
    };
    switch (m) {
        case WM_SETFONT:
            events().push_back("font");
            return FALSE;
        case WM_INITDIALOG:
            events().push_back("init");
            // A posted message waits for the modal loop, so its arrival shows what the dialog
            // looks like once the loop is running.
            PostMessage(dlg, WM_APP, 0, 0);
            SetTimer(dlg, 7, 10, nullptr);
            Sleep(20);  // the timer is due when the loop starts
            return TRUE;
        case WM_APP:
            seen("posted");
            return TRUE;
        case WM_TIMER:
            KillTimer(dlg, 7);
            seen("timer");
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(w) == IDCANCEL) {
                // Recorded before EndDialog, because that call hides the dialog.
                seen("cancel");
                EndDialog(dlg, IDCANCEL);
            }
            return TRUE;
        default:
            return FALSE;
    }
}
}  // namespace

TEST_F(WinTest, AModalDialogIsShownAndFocusedOnlyWhenItsLoopFirstGoesIdle)
{
    events().clear();
    EXPECT_EQ(DialogBoxParam(inst, MAKEINTRESOURCE(IDD_CHILD), nullptr, &StartProc, 0), IDCANCEL);
    const std::string edit = std::to_string(IDC_CHILD_VALUE);
    // The posted message and the due timer are both handled while the dialog is still hidden and
    // unfocused. It appears only when the queue is empty, so the cancelling that follows finds it
    // shown, with the focus in its edit.
    EXPECT_THAT(events(),
                ElementsAre("font", "init", "posted:hidden:none", "timer:hidden:none", "cancel:shown:" + edit));
}

namespace {
INT_PTR CALLBACK ClosingProc(HWND dlg, UINT m, WPARAM, LPARAM)
{
    if (m == WM_INITDIALOG)
        PostMessage(dlg, WM_CLOSE, 0, 0);
    // The window is destroyed without EndDialog, so no result is ever set and the dialog box
    // returns 0.
    if (m == WM_CLOSE)
        DestroyWindow(dlg);
    return m == WM_INITDIALOG || m == WM_CLOSE;
}
}  // namespace

TEST_F(WinTest, ADialogBoxDestroyedWhileClosingReturnsZero)
{
    EXPECT_EQ(DialogBoxParam(inst, MAKEINTRESOURCE(IDD_CHILD), nullptr, &ClosingProc, 0), 0);
}

TEST_F(WinTest, TabEntersAChildDialogOnlyWhenItIsAControlParent)
{
    HWND host = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_CHILD), nullptr, &RadiosProc, 0);
    ASSERT_TRUE(host);
    HWND page = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_PAGE), host, &RadiosProc, 0);
    HWND plain = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_PLAINPAGE), host, &RadiosProc, 0);
    ASSERT_TRUE(page && plain);
    ShowWindow(page, SW_SHOW);
    ShowWindow(plain, SW_SHOW);
    EXPECT_TRUE(GetWindowLongPtr(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    EXPECT_FALSE(GetWindowLongPtr(plain, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    std::vector<int> order;
    HWND start = GetDlgItem(host, IDC_CHILD_VALUE);
    HWND h = start;
    // Walks the tab order once round, back to where it began. The limit of 10 ends the loop should
    // the order never return to the start.
    do {
        order.push_back(GetDlgCtrlID(h));
        h = GetNextDlgTabItem(host, h, FALSE);
    } while (h && h != start && order.size() < 10);
    // The host's own controls come first, then the two inside the control parent page. Nothing
    // from the plain page appears, although it is visible as well.
    EXPECT_THAT(order, ElementsAre(IDC_CHILD_VALUE, IDOK, IDCANCEL, IDC_LIST, IDC_TABS));
    // Takes both pages with it, so they need no call of their own.
    DestroyWindow(host);
}
