// services_test.cpp - global memory, the clipboard, menus, pickers, message boxes, the mouse and the tracker.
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

TEST(Memory, GlobalBlocksAreCheckedHandles)
{
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 8);
    // A movable block is reached through its handle; the pointer is good only between GlobalLock
    // and GlobalUnlock.
    char* p = static_cast<char*>(GlobalLock(g));
    ASSERT_NE(p, nullptr);
    // Seven characters and the terminator fill the 8 bytes exactly.
    std::strcpy(p, "1234567");
    GlobalUnlock(g);
    EXPECT_EQ(GlobalSize(g), 8u);
    // Reallocating may return another handle and move the bytes, so g is replaced and the text is
    // read through a new lock, not through p.
    g = GlobalReAlloc(g, 64, GMEM_MOVEABLE);
    EXPECT_STREQ(static_cast<char*>(GlobalLock(g)), "1234567");
    GlobalUnlock(g);
    // GlobalFree returns null when it succeeds and the handle itself when it fails. That is why
    // the second call, on the freed handle, is expected to give g back.
    EXPECT_EQ(GlobalFree(g), nullptr);
    EXPECT_EQ(GlobalLock(g), nullptr);
    EXPECT_EQ(GlobalFree(g), g);
}

TEST(Clipboard, OwnsWhatItIsGivenAndEditsUseIt)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Emptying drops whatever an earlier test left, so the text found later can only be the one
    // set here.
    EmptyClipboard();
    // Four bytes hold "abc" and its terminator.
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::strcpy(static_cast<char*>(GlobalLock(g)), "abc");
    GlobalUnlock(g);
    // From here the clipboard owns the block: the test must not free g, and the block had to be
    // unlocked before it was handed over.
    SetClipboardData(CF_TEXT, g);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    HWND e = CreateWindowEx(0, "Edit", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The edit opens the clipboard itself to paste, so the test has to have closed it first.
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(testkit::windowText(e), "abc");
    DestroyWindow(e);
}

// ---- menus and pickers ------------------------------------------------------------------------------
TEST(Menus, TheTreeIsRecordedAndTheChoiceArrivesAsACommand)
{
    // Overriding OnCommand catches any command id without a message map entry for each one. The
    // low word of w is the id, and TRUE marks the command as handled.
    struct Owner : CWnd {
        UINT got = 0;
        BOOL OnCommand(WPARAM w, LPARAM) override
        {
            got = LOWORD(w);
            return TRUE;
        }
    } owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CMenu root, sub;
    root.CreatePopupMenu();
    sub.CreatePopupMenu();
    root.AppendMenu(MF_STRING, 32811, "&Insert row");
    root.AppendMenu(MF_STRING | MF_CHECKED, 32812, "Delete row");
    root.AppendMenu(MF_SEPARATOR);
    // The sub-menu is attached while still empty. The root refers to it by handle, so the items
    // appended to sub afterwards appear under "More" as well.
    root.AppendMenu(MF_POPUP, (UINT_PTR)sub.m_hMenu, "More");
    sub.AppendMenu(MF_STRING | MF_GRAYED, 32816, "Grey");
    sub.AppendMenu(MF_STRING, 32817, "Radio");
    // First, last and checked id are the same, a radio group of one item. The call goes to the
    // root, and finding 32817 by command reaches into the sub-menu.
    root.CheckMenuRadioItem(32817, 32817, 32817, MF_BYCOMMAND);
    CString t;
    root.GetMenuString(32817, t, MF_BYCOMMAND);
    EXPECT_EQ(t, CString("Radio"));
    testkit::Script user;
    // The answers are used up in order, one for each TrackPopupMenu call. A text answer ignores
    // case and the ampersand, so "insert row" matches "&Insert row".
    user.answerMenu("insert row").answerMenu(32816).cancelMenu();
    EXPECT_TRUE(root.TrackPopupMenu(TPM_RIGHTBUTTON, 5, 6, &owner));
    // Without TPM_RETURNCMD the choice is posted to the owner as WM_COMMAND, so it arrives only
    // once messages are pumped.
    trxwin::pumpMessages();
    EXPECT_EQ(owner.got, 32811u);
    // Reset to zero, so that a command arriving from either of the next two menus would show.
    owner.got = 0;
    root.TrackPopupMenu(0, 5, 6, &owner);  // a grayed command cannot be chosen
    root.TrackPopupMenu(0, 5, 6, &owner);
    trxwin::pumpMessages();
    EXPECT_EQ(owner.got, 0u);
    // A menu is recorded each time it is shown, whether a choice, a grayed item or a cancel
    // followed.
    ASSERT_EQ(testkit::menusShown().size(), 3u);
    const auto& items = testkit::menusShown()[0].items;
    // The separator and the popup count as items too; the two sub-menu entries are listed under
    // the popup, not here.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[1].checked);
    EXPECT_TRUE(items[2].separator);
    ASSERT_TRUE(items[3].popup);
    EXPECT_TRUE(items[3].subMenu[0].grayed);
    EXPECT_TRUE(items[3].subMenu[1].radio);
    EXPECT_EQ(testkit::menusShown()[0].chosen, 32811u);
    // Without Detach the CMenu destructor would destroy the same handle a second time.
    sub.Detach();  // the root destroys its sub-menus
    owner.DestroyWindow();
}

TEST(Pickers, FileAndFolderAnswersComeFromTheScript)
{
    testkit::Script user;
    // Each dialog takes the next answer as it opens: the path goes to the open dialog, the cancel
    // to the save dialog and the folder to the browser.
    user.chooseFile("C:\\Stock\\list.csv").cancelFile().chooseFolder("C:\\Library");
    CFileDialog open(TRUE, "csv", "C:\\old.csv", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Lists (*.csv)|*.csv||");
    // DoModal passes m_ofn on, so changes to it must be made before that call.
    open.m_ofn.lpstrTitle = "Open list";
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), CString("C:\\Stock\\list.csv"));
    // The title is the file name without directory and extension: "list" from
    // "C:\\Stock\\list.csv".
    EXPECT_EQ(open.GetFileTitle(), CString("list"));
    CFileDialog save(FALSE);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    BROWSEINFO bi{};
    bi.lpszTitle = "Library folder";
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    char path[MAX_PATH];
    ASSERT_TRUE(SHGetPathFromIDList(pidl, path));
    EXPECT_STREQ(path, "C:\\Library");
    // The shell allocates the item list and the caller frees it with the COM allocator.
    CoTaskMemFree(pidl);
    // The folder browser is not counted here; only the open and the save dialog are.
    ASSERT_EQ(testkit::fileDialogs().size(), 2u);
    EXPECT_EQ(testkit::fileDialogs()[0].title, "Open list");
    // The two bars closing the filter string are not part of the recorded text.
    EXPECT_EQ(testkit::fileDialogs()[0].filter, "Lists (*.csv)|*.csv");
    EXPECT_EQ(testkit::fileDialogs()[0].initialPath, "C:\\old.csv");
    // A cancelled dialog is still recorded, with an empty answer.
    EXPECT_EQ(testkit::fileDialogs()[1].answer, "");
}

TEST(Tracker, TrackingTakesItsEndPointFromTheScript)
{
    // With resizeOutside the handles lie around the rectangle, not in it, so (51, 41), one pixel
    // past the corner (50, 40), hits the bottom-right handle.
    CRectTracker t(CRect(10, 10, 50, 40), CRectTracker::solidLine | CRectTracker::resizeOutside);
    EXPECT_EQ(t.HitTest(CPoint(30, 25)), CRectTracker::hitMiddle);
    EXPECT_EQ(t.HitTest(CPoint(51, 41)), CRectTracker::hitBottomRight);
    EXPECT_EQ(t.HitTest(CPoint(200, 200)), CRectTracker::hitNothing);
    testkit::Script user;
    user.trackTo(POINT{40, 35}).cancelTrack();
    // The drag starts at (30, 25) in the middle and ends at (40, 35), so the whole rectangle moves
    // by 10 in both directions, from (10, 10, 50, 40) to (20, 20, 60, 50).
    EXPECT_TRUE(t.Track(nullptr, CPoint(30, 25)));
    EXPECT_EQ(t.m_rect, CRect(20, 20, 60, 50));
    // A cancelled track returns FALSE and leaves m_rect as the first drag set it.
    EXPECT_FALSE(t.Track(nullptr, CPoint(30, 25)));
    EXPECT_EQ(t.m_rect, CRect(20, 20, 60, 50));
}

// A window that records the mouse as it comes.
struct MouseLog : CWnd {
    std::vector<std::string> log;
    void OnLButtonDown(UINT, CPoint p)
    {
        log.push_back("down:" + std::to_string(p.x));
        // The capture keeps moves and the release coming to this window after the mouse has left
        // it; OnLButtonUp gives it back.
        SetCapture();
    }
    void OnMouseMove(UINT flags, CPoint p)
    {
        // MK_LBUTTON is 1, so the last number is 1 while the left button is held and 0 otherwise.
        log.push_back("move:" + std::to_string(p.x) + ":" + std::to_string(flags & MK_LBUTTON));
    }
    void OnLButtonUp(UINT, CPoint p)
    {
        log.push_back("up:" + std::to_string(p.x));
        ReleaseCapture();
    }
    DECLARE_MESSAGE_MAP()
};
// The handlers are not virtual; only these entries connect them to the messages, and a handler
// without an entry would not be called.
BEGIN_MESSAGE_MAP(MouseLog, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

TEST(Mouse, ADragPressesMovesAndReleasesWhereThePersonSays)
{
    MouseLog w;
    ASSERT_TRUE(
        w.CreateEx(0, AfxRegisterWndClass(0), "m", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, nullptr, nullptr));
    // Both points are relative to the window's client area. It is 100 wide, so x = 150 lies 50
    // pixels past its right edge.
    trxwin::dragAt(w, POINT{10, 10}, POINT{150, 20});  // ends outside: the capture still gets it
    EXPECT_THAT(w.log, ElementsAre("down:10", "move:150:1", "up:150"));
    w.DestroyWindow();
}

TEST(MessageBoxes, CaptionTypeAndOwnerAreRecorded)
{
    testkit::Script user;
    // One answer is queued for two boxes: the first takes IDCANCEL, and the second, a plain MB_OK
    // box, ends with IDOK without one.
    user.answerMessageBox(IDCANCEL);
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(w.MessageBox("Names must be unique", "Check", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Plain", nullptr, MB_OK), IDOK);
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].caption, "Check");
    EXPECT_EQ(testkit::messageBoxes()[0].owner, w.m_hWnd);
    // A null caption is shown as "Error", the system's default title.
    EXPECT_EQ(testkit::messageBoxes()[1].caption, "Error");
    EXPECT_THAT(testkit::messageTexts(), ElementsAre("Names must be unique", "Plain"));
    w.DestroyWindow();
}

TEST(Tracker, CursorFeedbackFollowsTheHandleUnderTheMouse)
{
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    CRectTracker t(CRect(10, 10, 50, 40), CRectTracker::resizeOutside);
    // Earlier cursor changes are dropped, so the list compared at the end holds only the two made
    // here.
    trxwin::clearRecords();
    // The window sits at the screen origin and has no border, so screen and client coordinates are
    // the same.
    trxwin::setCursorPos(POINT{30, 25});
    EXPECT_TRUE(t.SetCursor(&w, HTCLIENT));
    // Two pixels beyond the corner (50, 40) is still on the bottom-right handle, since
    // resizeOutside places it there.
    trxwin::setCursorPos(POINT{52, 42});
    EXPECT_TRUE(t.SetCursor(&w, HTCLIENT));
    EXPECT_THAT(trxwin::cursorsSet(), ElementsAre(32646, 32642));  // move, then the bottom-right resize
    w.DestroyWindow();
}
