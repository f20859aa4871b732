// window_lifetime_test.cpp - window classes of other libraries, checked handles, Z order, destruction order and objects deleted inside their own handlers.
#include <afxdlgs.h>
#include <afxext.h>
#include <gmock/gmock.h>
#include <shlobj.h>
#include <trx_win_gdi.h>
#include <trx_win_registry.h>

#include <cstdio>
#include <fstream>

#include "test_dialogs.h"

using ::testing::ElementsAre;

// ---- windows of other libraries, handles, lifetime ----------------------------------------------------
namespace {
struct SheetState {
    int value = 0;
};
// The window owns one SheetState, kept by pointer in its extra bytes from WM_NCCREATE to
// WM_NCDESTROY. Outside that span st is not valid, so other messages must not rely on it.
LRESULT CALLBACK SheetProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    auto* st = reinterpret_cast<SheetState*>(GetWindowLongPtr(h, 0));
    switch (m) {
        case WM_NCCREATE:
            SetWindowLongPtr(h, 0, (LONG_PTR) new SheetState);
            return DefWindowProc(h, m, w, l);
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message a window gets, so nothing reads the state after
            // this.
            delete st;
            return 0;
        case WM_USER + 1:
            st->value = (int)w;
            return 0;
        case WM_USER + 2:
            return st->value;
        default:
            return DefWindowProc(h, m, w, l);
    }
}
}  // namespace

TEST(Windows, AClassOfAnotherLibraryKeepsItsStateInTheWindow)
{
    WNDCLASS wc{};
    wc.lpszClassName = "TrxTestSheet";
    wc.lpfnWndProc = &SheetProc;
    // Reserves the pointer-sized slot that SheetProc uses at offset 0; without it there would be
    // no room for the state.
    wc.cbWndExtra = sizeof(void*);
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_CLASS_ALREADY_EXISTS);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CWnd sheet;
    // Class names are compared without regard to case, while GetClassName below gives the spelling
    // used at registration.
    ASSERT_TRUE(sheet.Create("trxtestsheet", nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 7));
    sheet.SendMessage(WM_USER + 1, 99);
    // The value was set through the CWnd and is read through the handle found by id 7, so both
    // must lead to the same window and state.
    EXPECT_EQ(::SendMessage(::GetDlgItem(parent, 7), WM_USER + 2, 0, 0), 99);
    char cls[64];
    GetClassName(sheet, cls, sizeof cls);
    EXPECT_STREQ(cls, "TrxTestSheet");
    // Destroying the parent takes the child with it and clears the handle in sheet. The class can
    // be unregistered only once no window uses it.
    parent.DestroyWindow();
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    // The class goes with the test, so the test can run again in the same process.
    EXPECT_TRUE(UnregisterClass("TrxTestSheet", nullptr));
}

TEST(Windows, DestroyedHandlesAreRecognisedNeverUsed)
{
    HWND h = CreateWindowEx(0, "Static", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(h));
    DestroyWindow(h);
    EXPECT_FALSE(IsWindow(h));
    // A window without text would also give 0, so the error code checked next is what tells a dead
    // handle apart.
    EXPECT_EQ(SendMessage(h, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(PostMessage(h, WM_NULL, 0, 0));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
    EXPECT_FALSE(DestroyWindow(h));
}

TEST(Windows, ChildrenInZOrderAndDeferredMoves)
{
    // The parent stands away from the screen origin, so mixing up screen and client coordinates
    // would change the results below.
    HWND p = CreateWindowEx(0, "Static", "", WS_POPUP, 100, 100, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control id.
    HWND a = CreateWindowEx(0, "Button", "", WS_CHILD, 0, 0, 10, 10, p, (HMENU)1, nullptr, nullptr);
    HWND b = CreateWindowEx(0, "Button", "", WS_CHILD, 0, 0, 10, 10, p, (HMENU)2, nullptr, nullptr);
    EXPECT_EQ(GetWindow(p, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    SetWindowPos(b, b, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);  // after itself: nothing moves
    EXPECT_EQ(GetWindow(p, GW_CHILD), a);
    HDWP dwp = BeginDeferWindowPos(2);
    // SWP_NOZORDER makes the null insert-after handle ignored; without it null would mean the top.
    // The handle is assigned again each time because the call may return a different one.
    dwp = DeferWindowPos(dwp, a, nullptr, 5, 6, 20, 30, SWP_NOZORDER);
    dwp = DeferWindowPos(dwp, b, nullptr, 7, 8, 40, 50, SWP_NOZORDER);
    // The moves are applied here together, not by the calls above.
    EXPECT_TRUE(EndDeferWindowPos(dwp));
    RECT r;
    GetWindowRect(b, &r);
    POINT tl{r.left, r.top};
    ScreenToClient(p, &tl);
    // The button lies at x = 107 on the screen, and the parent starts at 100.
    EXPECT_EQ(tl.x, 7);
    EXPECT_EQ(r.right - r.left, 40);
    DestroyWindow(p);
    EXPECT_FALSE(IsWindow(a));
}

// Windows that log their last messages by their text into one sequence.
namespace {
// Filled by the window procedure below, which has no other way to reach the test, and cleared by
// the test before it destroys anything.
std::vector<std::string> gGoing;
LRESULT CALLBACK logGoing(HWND h, UINT m, WPARAM w, LPARAM l)
{
    // The text can still be read in both messages, so it serves as the window's name in the log.
    if (m == WM_DESTROY || m == WM_NCDESTROY) {
        char t[16];
        GetWindowText(h, t, sizeof t);
        gGoing.push_back(std::string(m == WM_DESTROY ? "destroy:" : "ncdestroy:") + t);
    }
    return DefWindowProc(h, m, w, l);
}
}  // namespace

TEST(Windows, DestroyReachesParentsBeforeChildrenAndNcDestroyChildrenFirst)
{
    WNDCLASS wc{};
    wc.lpszClassName = "TrxTestGoing";
    wc.lpfnWndProc = &logGoing;
    RegisterClass(&wc);
    auto make = [](const char* text, HWND parent) {
        return CreateWindowEx(0, "TrxTestGoing", text, parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10, parent, nullptr,
                              nullptr, nullptr);
    };
    HWND top = make("top", nullptr);
    HWND a = make("a", top);
    make("a1", a);
    make("b", top);
    gGoing.clear();
    DestroyWindow(top);
    // The tree is top with children a and b, and a1 under a. WM_DESTROY walks it from the top
    // down: top, a, a1, b. WM_NCDESTROY then comes on the way back up: a1, a, b, top.
    EXPECT_THAT(gGoing, ElementsAre("destroy:top", "destroy:a", "destroy:a1", "destroy:b", "ncdestroy:a1",
                                    "ncdestroy:a", "ncdestroy:b", "ncdestroy:top"));
}

// A modeless dialog that destroys and deletes itself inside its own handler.
class SelfDeleting : public CDialog {
public:
    explicit SelfDeleting(bool* gone) : m_gone(gone) {}
    // The flag lives in the test, since the object cannot be asked whether it is gone.
    ~SelfDeleting() override { *m_gone = true; }
    // The base version would call EndDialog, which is meant for modal dialogs and does not destroy
    // a modeless one. The window goes first, and after the delete no member may be touched.
    void OnCancel() override
    {
        DestroyWindow();
        delete this;
    }

private:
    bool* m_gone;
};

TEST_F(WinTest, ModelessDialogDeletedInsideItsOwnHandlerIsClean)
{
    bool gone = false;
    // Must come from new, because OnCancel deletes it.
    auto* dlg = new SelfDeleting(&gone);
    ASSERT_TRUE(dlg->Create(IDD_CHILD));
    dlg->ShowWindow(SW_SHOW);
    // Kept apart, since dlg may not be used once the Escape key has been played.
    HWND h = dlg->m_hWnd;
    // The key goes to the focused edit, and the dialog's key handling turns Escape there into
    // OnCancel.
    ASSERT_EQ(GetFocus(), GetDlgItem(h, IDC_CHILD_VALUE));
    testkit::Script user;
    user.key(VK_ESCAPE);
    // A modeless dialog has no modal loop to run the script, so it is played here directly.
    user.play(h);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(IsWindow(h));
}

// A page whose Escape ends its modeless owner: the owner and the page are
// destroyed and deleted while the page's PreTranslateMessage still runs.
class OwnerDlg;
class EscapePage : public CDialog {
public:
    explicit EscapePage(OwnerDlg* owner) : m_owner(owner) {}
    BOOL PreTranslateMessage(MSG* m) override;

private:
    OwnerDlg* m_owner;
};
class OwnerDlg : public CDialog {
public:
    explicit OwnerDlg(bool* gone) : m_gone(gone), page(this) {}
    ~OwnerDlg() override { *m_gone = true; }
    // The page is a member, so deleting the owner deletes the page too. When the page calls this,
    // both objects are gone on return.
    void close()
    {
        DestroyWindow();
        delete this;
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The page needs the owner's window as its parent, which exists by the time OnInitDialog
        // runs.
        page.Create(IDD_PAGE, this);
        page.ShowWindow(SW_SHOW);
        ::SetFocus(::GetDlgItem(page, IDC_LIST));
        // FALSE keeps the focus just set on the list; TRUE would let the dialog move it to its own
        // first control.
        return FALSE;
    }

private:
    bool* m_gone;

public:
    EscapePage page;
};
BOOL EscapePage::PreTranslateMessage(MSG* m)
{
    if (m->message == WM_KEYDOWN && m->wParam == VK_ESCAPE) {
        m_owner->close();
        // This page no longer exists here, so no member may be read. TRUE reports the key as
        // consumed, which keeps it from being dispatched to a destroyed window.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(m);
}

TEST_F(WinTest, OwnerDeletedFromItsPagesPreTranslateMessageIsClean)
{
    bool gone = false;
    auto* dlg = new OwnerDlg(&gone);
    ASSERT_TRUE(dlg->Create(IDD_NAME));
    dlg->ShowWindow(SW_SHOW);
    HWND h = dlg->m_hWnd;
    // The focus lies inside the page, so its PreTranslateMessage sees the key before the owner's
    // does.
    ASSERT_EQ(GetParent(GetFocus()), dlg->page.m_hWnd);
    testkit::Script user;
    user.key(VK_ESCAPE);
    user.play(h);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(IsWindow(h));
}

// A dialog that removes a button it made at run time when that button is
// clicked: the button's own procedure is still running below the handler.
class DrawnButtonDlg : public CDialog {
public:
    DrawnButtonDlg() : CDialog(IDD_CHILD) {}
    // Owned by the dialog and null before creation and after removal, which OnCommand uses as its
    // guard.
    CButton* drawn = nullptr;
    bool removed = false;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        drawn = new CButton;
        // The id 777 has to match the one tested in OnCommand and the one the script clicks.
        drawn->Create("Drawn", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), this, 777);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 777 && HIWORD(wParam) == BN_CLICKED && drawn) {
            // The window is destroyed before its object is deleted. The button's procedure, which
            // sent this notice, resumes after the return and must cope with both being gone.
            drawn->DestroyWindow();
            delete drawn;
            drawn = nullptr;
            removed = true;
            // The click is fully handled, so the base class does not see a command whose control
            // has gone.
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(WinTest, AControlDeletedInsideItsOwnClickNoticeIsClean)
{
    testkit::Script user;
    // The second step runs in the same dialog after the click, which shows that it stays open and
    // usable without the button.
    user.click(777).inDialog([](HWND d) { EXPECT_EQ(GetDlgItem(d, 777), nullptr); });
    DrawnButtonDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(dlg.removed);
}
