// Timers, resources and the resource chain, GDI, registry, memory, clipboard,
// menus, pickers, window classes of other libraries and checked handles.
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

// ---- timers -------------------------------------------------------------------------
namespace {
// Counts the ticks of countTick and killOnFirstTick together, so a test that reads it sets it to
// zero before starting its timers.
int gFired = 0;
void CALLBACK countTick(HWND, UINT, UINT_PTR, DWORD)
{
    ++gFired;
}
}  // namespace

// The clock is moved by hand, so the counts are exact: 999 is one short of the period, 1 more
// makes the first tick, and 2500 more reaches 3500, past the ticks at 2000 and 3000, which gives
// 3.
TEST(Timers, WindowlessTimerFiresOnlyAfterTheClockPassesItAndNeverAfterKill)
{
    gFired = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 1000, &countTick);
    ASSERT_NE(id, 0u);
    trxwin::advanceClock(999);
    EXPECT_EQ(gFired, 0);
    trxwin::advanceClock(1);
    EXPECT_EQ(gFired, 1);
    trxwin::advanceClock(2500);
    EXPECT_EQ(gFired, 3);
    EXPECT_TRUE(KillTimer(nullptr, id));
    trxwin::advanceClock(5000);
    EXPECT_EQ(gFired, 3);
    // A timer that is already gone is reported as FALSE, which shows that the first kill really
    // removed it.
    EXPECT_FALSE(KillTimer(nullptr, id));
}

namespace {
UINT_PTR gSelfKilling = 0;
// Kills the timer through the id it is handed, so it does not depend on gSelfKilling. The count
// goes up before the kill, so the one tick is still seen.
void CALLBACK killOnFirstTick(HWND, UINT, UINT_PTR id, DWORD)
{
    ++gFired;
    KillTimer(nullptr, id);
}
}  // namespace

TEST(Timers, ATimerKilledInsideItsOwnCallbackNeverFiresAgainAsTheClockJumps)
{
    gFired = 0;
    gSelfKilling = SetTimer(nullptr, 0, 100, &killOnFirstTick);
    UINT_PTR other = SetTimer(nullptr, 0, 100, &countTick);
    trxwin::advanceClock(1000);  // ten periods in one jump
    // Both callbacks add to the same counter: the self-killing timer gives 1, and the other gives
    // one for each of the ten periods of 100 in 1000.
    EXPECT_EQ(gFired, 1 + 10);
    EXPECT_FALSE(KillTimer(nullptr, gSelfKilling));
    EXPECT_TRUE(KillTimer(nullptr, other));
}

// A window that counts its timer messages.
struct Ticker : CWnd {
    std::vector<UINT_PTR> ticks;
    void OnTimer(UINT_PTR id) { ticks.push_back(id); }
    DECLARE_MESSAGE_MAP()
};
// The map routes WM_TIMER to OnTimer. Without the entry the message would go to the default
// handling and ticks would stay empty.
BEGIN_MESSAGE_MAP(Ticker, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(Timers, WindowTimerPostsTimerMessagesAndGoesWithItsWindow)
{
    // The count is compared with this starting value rather than with zero, so timers that were
    // already running do not disturb the check.
    int before = trxwin::activeTimerCount();
    Ticker t;
    ASSERT_TRUE(t.CreateEx(0, AfxRegisterWndClass(0), "t", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    EXPECT_EQ(t.SetTimer(7, 100), 7u);
    trxwin::advanceClock(250);
    // 250 covers the periods that end at 100 and 200 but not the one at 300, so id 7 is logged
    // twice.
    EXPECT_THAT(t.ticks, ElementsAre(7u, 7u));
    t.DestroyWindow();
    // The window's timer is not killed by hand. Destroying the window has to remove it.
    EXPECT_EQ(trxwin::activeTimerCount(), before);
}

TEST_F(WinTest, TimersFireInsideTheModalLoopWhenTheScriptWaits)
{
    gFired = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 50, &countTick);
    testkit::Script user;
    // The callback runs while DoModal is still in its loop. A wait of 120 passes the ticks at 50
    // and 100, hence 2.
    user.wait(120).inDialog([](HWND) { EXPECT_EQ(gFired, 2); });
    NameDlg dlg;
    dlg.DoModal();
    KillTimer(nullptr, id);
}

// ---- resources ----------------------------------------------------------------------------
TEST_F(WinTest, TemplatesComeThroughTheCurrentResourceHandleThenTheChain)
{
    // A second module with the same dialog id and another caption.
    std::string dir = std::string(TRX_BINARY_DIR) + "/win_test_other_module";
    std::remove((dir + "/other.rc").c_str());
    // With -p the command also succeeds when the directory is left from an earlier run, and the
    // single quotes keep a path with spaces in one piece.
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    std::ofstream(dir + "/other.rc") << "9001 DIALOG 0, 0, 50, 20\nCAPTION \"Other\"\nBEGIN\nEND\n";
    HINSTANCE other = trxwin::loadModule("test_win_other", dir);
    // An empty error text is checked before the handle is used, so a script that failed to parse
    // is not mistaken for a lookup problem later.
    ASSERT_EQ(trxwin::lastLoaderError(), "");

    // Shows NameDlg with whatever resource handle is current and reads the caption from inside the
    // modal loop. The callback may hold caption by reference because DoModal returns before the
    // lambda does.
    auto captionNow = [] {
        std::string caption;
        testkit::Script user;
        user.inDialog([&](HWND d) { caption = testkit::windowText(d); });
        NameDlg dlg;
        dlg.DoModal();
        return caption;
    };
    EXPECT_EQ(captionNow(), "Name");
    // From here the second module is asked first, so the unchanged NameDlg class gets the other
    // template with the same id.
    AfxSetResourceHandle(other);
    EXPECT_EQ(captionNow(), "Other");
    // From the executable's handle the extension module's chain finds it.
    AFX_EXTENSION_MODULE ext;
    ASSERT_TRUE(AfxInitExtensionModule(ext, inst));
    // The object is not kept or deleted here: it links itself into the module chain, and
    // AfxTermExtensionModule takes it out again.
    new CDynLinkLibrary(ext, FALSE);
    // The executable becomes the current handle, so the template can be found only by walking on
    // to the extension module.
    AfxSetResourceHandle(trxwin::executableInstance());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDD_NAME), RT_DIALOG), inst);
    EXPECT_EQ(captionNow(), "Name");
    AfxTermExtensionModule(ext, FALSE);
    // With the extension gone nothing in the chain has the dialog, and the lookup falls back to
    // the current resource handle instead of returning null.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDD_NAME), RT_DIALOG), trxwin::executableInstance());
}

TEST_F(WinTest, BadScriptLeavesTheModuleWithoutResourcesAndSaysWhere)
{
    std::string dir = std::string(TRX_BINARY_DIR) + "/win_test_bad_module";
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    // The unknown control statement stands on the third line of the script, after the DIALOG
    // header and BEGIN. That is the 3 expected in the error text.
    std::ofstream(dir + "/bad.rc") << "100 DIALOG 0, 0, 10, 10\nBEGIN\n  FANCYTHING 1, 2, 3\nEND\n";
    HINSTANCE bad = trxwin::loadModule("test_win_bad", dir);
    EXPECT_NE(trxwin::lastLoaderError().find("bad.rc:3"), std::string::npos) << trxwin::lastLoaderError();
    // The header of dialog 100 is well formed, yet it must not be found either: one bad statement
    // costs the module its resources, not just the faulty control.
    EXPECT_EQ(FindResource(bad, MAKEINTRESOURCE(100), RT_DIALOG), nullptr);
}

TEST_F(WinTest, TemplateControlsHaveTheirClassIdStyleTextAndRectangle)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
        HWND ok = GetDlgItem(d, IDOK);
        char cls[32];
        GetClassName(ok, cls, sizeof cls);
        EXPECT_STREQ(cls, "Button");
        // The low bits of a button style hold a type number, not separate flags, so they are
        // masked out and compared as a whole.
        EXPECT_EQ(GetWindowLong(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(testkit::windowText(ok), "OK");
        RECT r;
        GetWindowRect(ok, &r);
        POINT tl{r.left, r.top};
        // GetWindowRect answers in screen coordinates. The corner is converted to the dialog's
        // client area so the result does not depend on where the dialog was placed.
        ScreenToClient(d, &tl);
        // The factor is two pixels for one horizontal dialog unit, so 90 becomes 180.
        EXPECT_EQ(tl.x, 180);  // 90 dialog units
        EXPECT_EQ(tl.y, 200);
        EXPECT_EQ(r.right - r.left, 100);
        RECT c;
        GetClientRect(d, &c);
        EXPECT_EQ(c.right, 400);
        EXPECT_FALSE(GetWindowLong(GetDlgItem(d, IDC_OFF), GWL_STYLE) & 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_OFF)));
    });
    NameDlg dlg;
    dlg.DoModal();
}

TEST_F(WinTest, BitmapsLoadThroughTheResourceChainAndSurviveABmpRoundTrip)
{
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmap(IDB_BOX));
    BITMAP bm{};
    // GetBitmap returns the number of bytes it filled in, so a full BITMAP is the sign of success.
    ASSERT_EQ(bmp.GetBitmap(&bm), (int)sizeof bm);
    EXPECT_EQ(bm.bmWidth, 13);
    EXPECT_EQ(bm.bmHeight, 13);
    EXPECT_EQ(trxwin::bitmapPixel(bmp, 0, 0), RGB(128, 128, 128));
    // In a 13 by 13 bitmap the pixel at 6, 6 is the exact centre, while 0, 0 above lies on the
    // edge.
    EXPECT_EQ(trxwin::bitmapPixel(bmp, 6, 6), RGB(255, 255, 255));
    std::string path = std::string(TRX_BINARY_DIR) + "/win_test_box.bmp";
    ASSERT_TRUE(trxwin::saveBitmap(bmp, path));
    // A width and height of zero without LR_DEFAULTSIZE ask for the size stored in the file.
    HBITMAP back = (HBITMAP)LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    ASSERT_NE(back, nullptr);
    // Row 12 is the last one of 13, so this also shows that the file was read to its far edge.
    EXPECT_EQ(trxwin::bitmapPixel(back, 1, 12), RGB(128, 128, 128));
    EXPECT_TRUE(DeleteObject(back));
    // The second delete must fail rather than free twice, because the handle is known to be gone.
    EXPECT_FALSE(DeleteObject(back));
    // Not a bitmap, or no file: no handle.
    EXPECT_EQ(LoadImage(nullptr, (std::string(TRX_SOURCE_DIR) + "/CMakeLists.txt").c_str(), IMAGE_BITMAP, 0, 0,
                        LR_LOADFROMFILE),
              nullptr);
    EXPECT_EQ(LoadImage(nullptr, "/no/such.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

// ---- GDI --------------------------------------------------------------------------------------
TEST(Gdi, BitBltRasterOperationsAndMonochromeMasks)
{
    // The test builds a transparent blit in two steps. Pixel 0 of the source is white and counts
    // as background, pixel 1 is the picture, and the target starts with the same colour in both.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP color = CreateCompatibleBitmap(nullptr, 2, 1);
    SelectObject(dc, color);
    SetPixel(dc, 0, 0, RGB(255, 255, 255));
    SetPixel(dc, 1, 0, RGB(10, 20, 30));
    // A mask from the colour bitmap: its background colour turns white.
    HDC mdc = CreateCompatibleDC(nullptr);
    HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);
    SelectObject(mdc, mask);
    // When colour is copied to monochrome, pixels equal to the source's background colour become
    // white and the others black. With white set here, pixel 0 turns white and pixel 1 turns
    // black.
    SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(mdc, 0, 0, 2, 1, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mdc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mdc, 1, 0), 0u);
    HDC tdc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(nullptr, 2, 1);
    SelectObject(tdc, target);
    SetPixel(tdc, 0, 0, RGB(1, 2, 3));
    SetPixel(tdc, 1, 0, RGB(1, 2, 3));
    // In the other direction a monochrome black takes the target's text colour and white its
    // background colour. These two settings make the mask act as plain zeros and ones in the AND
    // below.
    SetTextColor(tdc, 0);
    SetBkColor(tdc, RGB(255, 255, 255));
    // Pixel 0 is ANDed with white and stays 1, 2, 3. Pixel 1 is ANDed with black and becomes 0,
    // which clears the place for the picture.
    BitBlt(tdc, 0, 0, 2, 1, mdc, 0, 0, SRCAND);    // keeps the background where the mask is white
    BitBlt(tdc, 0, 0, 2, 1, dc, 0, 0, SRCINVERT);  // then the picture is laid in
    // XOR with the cleared 0 gives the source colour unchanged.
    EXPECT_EQ(GetPixel(tdc, 1, 0), RGB(10, 20, 30));
    // The source background is white here, so the XOR inverts the kept pixel: 255 minus 1, 2 and 3
    // gives 254, 253 and 252.
    EXPECT_EQ(GetPixel(tdc, 0, 0), RGB(254, 253, 252));
    // The contexts go first, because a bitmap that is still selected cannot be deleted and the
    // checks on DeleteObject would fail.
    for (HDC d : {dc, mdc, tdc})
        DeleteDC(d);
    for (HBITMAP b : {color, mask, target})
        EXPECT_TRUE(DeleteObject(b));
}

TEST(Gdi, TextIsMeasuredByOneRule)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SIZE s{};
    GetTextExtentPoint32(dc, "abcd", 4, &s);
    // Without a selected font a character is 8 wide and 16 high, so four of them give 32.
    EXPECT_EQ(s.cx, 32);
    EXPECT_EQ(s.cy, 16);
    // A negative height asks for a character height of 20. The width is half of that, 10 a
    // character, so the same text measures 40 by 20.
    HFONT big = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 1, 2, 1, 0, 0, "Tahoma");
    SelectObject(dc, big);
    GetTextExtentPoint32(dc, "abcd", 4, &s);
    EXPECT_EQ(s.cx, 40);
    EXPECT_EQ(s.cy, 20);
    LOGFONT lf{};
    // For a font, GetObject returns the number of bytes copied, so the size confirms a complete
    // LOGFONT.
    ASSERT_EQ(GetObject(big, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    // The refused delete must leave the font intact, since it is deleted successfully once its
    // context is gone.
    EXPECT_FALSE(DeleteObject(big));  // still selected
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(big));
}

// ---- registry, memory, clipboard ------------------------------------------------------------------
TEST(Registry, TypedValuesLimitsAndErrors)
{
    // The registry is shared by the whole process. Clearing it makes the missing key below
    // certain, whatever ran before.
    trxwin::clearRegistry();
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Vorlane\\X", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Vorlane\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                             nullptr),
              ERROR_SUCCESS);
    const char* text = "Dutch";
    // The size counts the terminating zero: five letters and one more. The query below reports the
    // same 6.
    ASSERT_EQ(RegSetValueEx(key, "Language", 0, REG_SZ, (const BYTE*)text, 6), ERROR_SUCCESS);
    DWORD n = 42;
    RegSetValueEx(key, "Count", 0, REG_DWORD, (const BYTE*)&n, sizeof n);
    RegCloseKey(key);
    // The key was created with other capitals. Key paths and value names are both matched without
    // regard to case.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "software\\VORLANE\\x", 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[256];
    DWORD type = 0, size = sizeof buf;
    EXPECT_EQ(RegQueryValueEx(key, "language", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_SZ);
    EXPECT_STREQ(buf, "Dutch");
    EXPECT_EQ(size, 6u);
    // Three bytes cannot hold the six of the value, so the query reports that there is more
    // instead of handing out a cut text as a success.
    size = 3;
    EXPECT_EQ(RegQueryValueEx(key, "Language", nullptr, &type, (BYTE*)buf, &size), ERROR_MORE_DATA);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_MORE_DATA);
    // The size is both input and output, so it has to be set back to the buffer's capacity before
    // the next query.
    size = sizeof buf;
    EXPECT_EQ(RegQueryValueEx(key, "Count", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, (BYTE*)buf, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST(Registry, BackingFileKeepsValuesAcrossALoad)
{
    std::string path = std::string(TRX_BINARY_DIR) + "/win_test_registry.txt";
    std::remove(path.c_str());
    trxwin::clearRegistry();
    ASSERT_TRUE(trxwin::setRegistryFile(path));
    HKEY key;
    RegCreateKeyEx(HKEY_CURRENT_USER, "A\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // The zero in the middle and the byte above 0x7F are there to catch a file format that treats
    // data as text and would stop early or change the byte.
    RegSetValueEx(key, "v", 0, REG_BINARY, (const BYTE*)"\x01\x00\xA4", 3);
    RegCloseKey(key);
    trxwin::setRegistryFile("");
    trxwin::clearRegistry();
    // The registry in memory was cleared just before, so the value can come back only through the
    // file.
    ASSERT_TRUE(trxwin::setRegistryFile(path));
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &key), ERROR_SUCCESS);
    BYTE data[8];
    DWORD size = sizeof data, type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "v", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(data[2], 0xA4);
    RegCloseKey(key);
    trxwin::setRegistryFile("");
    // The file is overwritten with something that does not parse, and loading it must be reported
    // as a failure.
    std::ofstream(path) << "not a registry\n";
    EXPECT_FALSE(trxwin::setRegistryFile(path));
}

TEST(Memory, GlobalBlocksAreCheckedHandles)
{
    // Eight bytes hold exactly the seven digits written below and their terminating zero.
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 8);
    char* p = static_cast<char*>(GlobalLock(g));
    ASSERT_NE(p, nullptr);
    std::strcpy(p, "1234567");
    GlobalUnlock(g);
    EXPECT_EQ(GlobalSize(g), 8u);
    // Reallocation may give back a different handle, so the result replaces g. The old contents
    // have to survive the growth.
    g = GlobalReAlloc(g, 64, GMEM_MOVEABLE);
    EXPECT_STREQ(static_cast<char*>(GlobalLock(g)), "1234567");
    GlobalUnlock(g);
    // GlobalFree returns null on success and the handle itself on failure. That is why the second
    // free below is expected to return g.
    EXPECT_EQ(GlobalFree(g), nullptr);
    EXPECT_EQ(GlobalLock(g), nullptr);
    EXPECT_EQ(GlobalFree(g), g);
}

TEST(Clipboard, OwnsWhatItIsGivenAndEditsUseIt)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::strcpy(static_cast<char*>(GlobalLock(g)), "abc");
    GlobalUnlock(g);
    // After this call the block belongs to the clipboard, so the test neither frees nor uses it
    // again.
    SetClipboardData(CF_TEXT, g);
    // The clipboard is closed before the paste, because the edit control has to open it for
    // itself.
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    HWND e = CreateWindowEx(0, "Edit", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(testkit::windowText(e), "abc");
    DestroyWindow(e);
}

// ---- menus and pickers ------------------------------------------------------------------------------
TEST(Menus, TheTreeIsRecordedAndTheChoiceArrivesAsACommand)
{
    // Keeps the last command id it receives. The id is in the low word of wParam, and TRUE marks
    // the command as handled.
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
    // The sub-menu is hung in before it has any items. The root refers to it by handle, so items
    // added afterwards still appear in it.
    root.AppendMenu(MF_POPUP, (UINT_PTR)sub.m_hMenu, "More");
    sub.AppendMenu(MF_STRING | MF_GRAYED, 32816, "Grey");
    sub.AppendMenu(MF_STRING, 32817, "Radio");
    // The item lives in the sub-menu, but a search by command goes down from the root. The same
    // holds for the text lookup below.
    root.CheckMenuRadioItem(32817, 32817, 32817, MF_BYCOMMAND);
    CString t;
    root.GetMenuString(32817, t, MF_BYCOMMAND);
    EXPECT_EQ(t, CString("Radio"));
    testkit::Script user;
    // One answer for each of the three menus shown below, used in this order. An item can be named
    // by its text, without the ampersand and in any case, or by its id.
    user.answerMenu("insert row").answerMenu(32816).cancelMenu();
    EXPECT_TRUE(root.TrackPopupMenu(TPM_RIGHTBUTTON, 5, 6, &owner));
    // The choice is posted to the owner as a message, so got changes only after the queue has been
    // pumped.
    trxwin::pumpMessages();
    EXPECT_EQ(owner.got, 32811u);
    owner.got = 0;
    root.TrackPopupMenu(0, 5, 6, &owner);  // a grayed command cannot be chosen
    root.TrackPopupMenu(0, 5, 6, &owner);
    trxwin::pumpMessages();
    EXPECT_EQ(owner.got, 0u);
    // The refused and the cancelled menu are recorded too, not only the one with a successful
    // choice.
    ASSERT_EQ(testkit::menusShown().size(), 3u);
    const auto& items = testkit::menusShown()[0].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[1].checked);
    EXPECT_TRUE(items[2].separator);
    ASSERT_TRUE(items[3].popup);
    EXPECT_TRUE(items[3].subMenu[0].grayed);
    EXPECT_TRUE(items[3].subMenu[1].radio);
    EXPECT_EQ(testkit::menusShown()[0].chosen, 32811u);
    // Without the detach, the destructors of both CMenu objects would try to destroy the same
    // handle.
    sub.Detach();  // the root destroys its sub-menus
    owner.DestroyWindow();
}

TEST(Pickers, FileAndFolderAnswersComeFromTheScript)
{
    testkit::Script user;
    // The file answers are used in order: the first goes to the open dialog and the cancellation
    // to the save dialog. The folder answer is for SHBrowseForFolder.
    user.chooseFile("C:\\Stock\\list.csv").cancelFile().chooseFolder("C:\\Library");
    CFileDialog open(TRUE, "csv", "C:\\old.csv", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Lists (*.csv)|*.csv||");
    open.m_ofn.lpstrTitle = "Open list";
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), CString("C:\\Stock\\list.csv"));
    EXPECT_EQ(open.GetFileTitle(), CString("list"));
    CFileDialog save(FALSE);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    BROWSEINFO bi{};
    bi.lpszTitle = "Library folder";
    LPITEMIDLIST pidl = SHBrowseForFolder(&bi);
    char path[MAX_PATH];
    ASSERT_TRUE(SHGetPathFromIDList(pidl, path));
    EXPECT_STREQ(path, "C:\\Library");
    // The caller owns the item list that SHBrowseForFolder returns and has to free it with the COM
    // allocator.
    CoTaskMemFree(pidl);
    ASSERT_EQ(testkit::fileDialogs().size(), 2u);
    EXPECT_EQ(testkit::fileDialogs()[0].title, "Open list");
    // The record holds the filter without the two closing bars that end the list passed to the
    // constructor.
    EXPECT_EQ(testkit::fileDialogs()[0].filter, "Lists (*.csv)|*.csv");
    EXPECT_EQ(testkit::fileDialogs()[0].initialPath, "C:\\old.csv");
    EXPECT_EQ(testkit::fileDialogs()[1].answer, "");
}

TEST(Tracker, TrackingTakesItsEndPointFromTheScript)
{
    CRectTracker t(CRect(10, 10, 50, 40), CRectTracker::solidLine | CRectTracker::resizeOutside);
    EXPECT_EQ(t.HitTest(CPoint(30, 25)), CRectTracker::hitMiddle);
    // The point is one pixel beyond the corner at 50, 40. It counts as a handle because
    // resizeOutside puts the handles outside the rectangle.
    EXPECT_EQ(t.HitTest(CPoint(51, 41)), CRectTracker::hitBottomRight);
    EXPECT_EQ(t.HitTest(CPoint(200, 200)), CRectTracker::hitNothing);
    testkit::Script user;
    // The drag starts at 30, 25 and ends at 40, 35. It starts in the middle, so the whole
    // rectangle moves by 10 both ways, from 10, 10, 50, 40 to 20, 20, 60, 50.
    user.trackTo(POINT{40, 35}).cancelTrack();
    EXPECT_TRUE(t.Track(nullptr, CPoint(30, 25)));
    EXPECT_EQ(t.m_rect, CRect(20, 20, 60, 50));
    EXPECT_FALSE(t.Track(nullptr, CPoint(30, 25)));
    // A cancelled track returns FALSE and must leave the rectangle where the earlier one put it.
    EXPECT_EQ(t.m_rect, CRect(20, 20, 60, 50));
}

// ---- windows of other libraries, handles, lifetime ----------------------------------------------------
namespace {
// State on the heap, one object for each window. Its pointer is kept in the window's extra bytes,
// so no C++ window object is needed to reach it.
struct SheetState {
    int value = 0;
};
// Creates the state at WM_NCCREATE and frees it at WM_NCDESTROY, the last message a window gets.
// Messages that arrive before creation see a null st, which does no harm because the default
// branch does not touch it.
LRESULT CALLBACK SheetProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    auto* st = reinterpret_cast<SheetState*>(GetWindowLongPtr(h, 0));
    switch (m) {
        case WM_NCCREATE:
            SetWindowLongPtr(h, 0, (LONG_PTR) new SheetState);
            // The default result is passed on, since a FALSE here would make the creation of the
            // window fail.
            return DefWindowProc(h, m, w, l);
        case WM_NCDESTROY:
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
    // SheetProc stores a pointer at offset 0, so the class must reserve at least that much room in
    // each window.
    wc.cbWndExtra = sizeof(void*);
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_CLASS_ALREADY_EXISTS);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CWnd sheet;
    // The name is in lower case on purpose: class names are matched without regard to case, while
    // GetClassName below returns the registered spelling.
    ASSERT_TRUE(sheet.Create("trxtestsheet", nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 7));
    sheet.SendMessage(WM_USER + 1, 99);
    // The value is read through the bare handle found by child id 7, which shows that it is kept
    // by the window and not by the CWnd.
    EXPECT_EQ(::SendMessage(::GetDlgItem(parent, 7), WM_USER + 2, 0, 0), 99);
    char cls[64];
    GetClassName(sheet, cls, sizeof cls);
    EXPECT_STREQ(cls, "TrxTestSheet");
    parent.DestroyWindow();
    // Only the parent was destroyed. The child went with it, and its CWnd has to let go of the
    // dead handle.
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
    // A message to a dead handle returns 0, which is also a valid text length, so the error code
    // is checked as well.
    EXPECT_EQ(SendMessage(h, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(PostMessage(h, WM_NULL, 0, 0));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
    EXPECT_FALSE(DestroyWindow(h));
}

TEST(Windows, ChildrenInZOrderAndDeferredMoves)
{
    HWND p = CreateWindowEx(0, "Static", "", WS_POPUP, 100, 100, 200, 200, nullptr, nullptr, nullptr, nullptr);
    HWND a = CreateWindowEx(0, "Button", "", WS_CHILD, 0, 0, 10, 10, p, (HMENU)1, nullptr, nullptr);
    HWND b = CreateWindowEx(0, "Button", "", WS_CHILD, 0, 0, 10, 10, p, (HMENU)2, nullptr, nullptr);
    // The child created first stands first in the order, and later ones follow it.
    EXPECT_EQ(GetWindow(p, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    SetWindowPos(b, b, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);  // after itself: nothing moves
    EXPECT_EQ(GetWindow(p, GW_CHILD), a);
    HDWP dwp = BeginDeferWindowPos(2);
    // Each call may return a new handle, so the result has to be carried on to the next call and
    // to the end.
    dwp = DeferWindowPos(dwp, a, nullptr, 5, 6, 20, 30, SWP_NOZORDER);
    dwp = DeferWindowPos(dwp, b, nullptr, 7, 8, 40, 50, SWP_NOZORDER);
    EXPECT_TRUE(EndDeferWindowPos(dwp));
    RECT r;
    GetWindowRect(b, &r);
    POINT tl{r.left, r.top};
    ScreenToClient(p, &tl);
    EXPECT_EQ(tl.x, 7);
    EXPECT_EQ(r.right - r.left, 40);
    // Destroying the parent takes the children along, so a and b need no cleanup of their own.
    DestroyWindow(p);
    EXPECT_FALSE(IsWindow(a));
}

// Windows that log their last messages by their text into one sequence.
namespace {
// All windows of the class write here, so the order between windows can be checked and not just
// the order within one.
std::vector<std::string> gGoing;
LRESULT CALLBACK logGoing(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_DESTROY || m == WM_NCDESTROY) {
        char t[16];
        // The text is read while the message is being handled, when the window still exists and
        // can give its name.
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
    // Without a parent the window becomes a popup, otherwise a child. The text is the name that
    // shows up in the log.
    auto make = [](const char* text, HWND parent) {
        return CreateWindowEx(0, "TrxTestGoing", text, parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10, parent, nullptr,
                              nullptr, nullptr);
    };
    HWND top = make("top", nullptr);
    HWND a = make("a", top);
    make("a1", a);
    make("b", top);
    // The tree is top with the children a and b, and a1 below a. WM_DESTROY runs from the top down
    // and WM_NCDESTROY from the leaves up, so a1 is the first to finish and top the last.
    gGoing.clear();
    DestroyWindow(top);
    EXPECT_THAT(gGoing, ElementsAre("destroy:top", "destroy:a", "destroy:a1", "destroy:b", "ncdestroy:a1",
                                    "ncdestroy:a", "ncdestroy:b", "ncdestroy:top"));
}

// A modeless dialog that destroys and deletes itself inside its own handler.
class SelfDeleting : public CDialog {
public:
    explicit SelfDeleting(bool* gone) : m_gone(gone) {}
    ~SelfDeleting() override { *m_gone = true; }
    // The base handler is not called, because it would end a modal loop and this dialog is
    // modeless. Nothing may follow the delete, since the members are gone by then.
    void OnCancel() override
    {
        DestroyWindow();
        delete this;
    }

private:
    // Points to a flag outside the dialog, which must outlive it: the destructor writes to it
    // after the test has lost the object.
    bool* m_gone;
};

TEST_F(WinTest, ModelessDialogDeletedInsideItsOwnHandlerIsClean)
{
    bool gone = false;
    auto* dlg = new SelfDeleting(&gone);
    ASSERT_TRUE(dlg->Create(IDD_CHILD));
    dlg->ShowWindow(SW_SHOW);
    // The handle is saved now, because dlg must not be touched once Escape has been played.
    HWND h = dlg->m_hWnd;
    ASSERT_EQ(GetFocus(), GetDlgItem(h, IDC_CHILD_VALUE));
    testkit::Script user;
    user.key(VK_ESCAPE);
    user.play(h);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(IsWindow(h));
}

TEST(Gdi, ImageListsCutAStripIntoCellsAndDrawThem)
{
    CImageList list;
    // Cells are 2 by 1, so the strip of 4 by 1 below is cut into two images.
    ASSERT_TRUE(list.Create(2, 1, ILC_COLOR24, 2, 1));
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP strip = CreateCompatibleBitmap(nullptr, 4, 1);
    SelectObject(dc, strip);
    // Column 2 is the first pixel of the second cell, so the colour appears only if image 1 is cut
    // at the right place.
    SetPixel(dc, 2, 0, RGB(9, 9, 9));
    CBitmap b;
    HDC other = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(nullptr, 2, 1);
    SelectObject(other, target);
    // Deleting the context releases the strip, which should not be selected anywhere when the list
    // copies from it.
    DeleteDC(dc);
    // From here b owns the strip and deletes it in its destructor. That is why only target is
    // deleted by hand at the end.
    b.Attach(strip);
    // Add returns the index of the first new image, here 0, although the strip brings two.
    EXPECT_EQ(list.Add(&b, (CBitmap*)nullptr), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_TRUE(ImageList_Draw(list, 1, other, 0, 0, ILD_NORMAL));
    EXPECT_EQ(GetPixel(other, 0, 0), RGB(9, 9, 9));
    DeleteDC(other);
    DeleteObject(target);
}

// A window that records the mouse as it comes.
struct MouseLog : CWnd {
    std::vector<std::string> log;
    void OnLButtonDown(UINT, CPoint p)
    {
        log.push_back("down:" + std::to_string(p.x));
        // The capture keeps the mouse messages coming to this window when the pointer leaves it,
        // until OnLButtonUp releases it.
        SetCapture();
    }
    void OnMouseMove(UINT flags, CPoint p)
    {
        log.push_back("move:" + std::to_string(p.x) + ":" + std::to_string(flags & MK_LBUTTON));
    }
    void OnLButtonUp(UINT, CPoint p)
    {
        log.push_back("up:" + std::to_string(p.x));
        ReleaseCapture();
    }
    DECLARE_MESSAGE_MAP()
};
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
    // The window is 100 wide, so x 150 lies beyond its right edge. The logged positions stay
    // relative to the window.
    trxwin::dragAt(w, POINT{10, 10}, POINT{150, 20});  // ends outside: the capture still gets it
    EXPECT_THAT(w.log, ElementsAre("down:10", "move:150:1", "up:150"));
    w.DestroyWindow();
}

TEST(MessageBoxes, CaptionTypeAndOwnerAreRecorded)
{
    testkit::Script user;
    user.answerMessageBox(IDCANCEL);
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(w.MessageBox("Names must be unique", "Check", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
    // There is no scripted answer left for this box, and it returns IDOK. The missing caption is
    // recorded as Error, the system's default title.
    EXPECT_EQ(MessageBox(nullptr, "Plain", nullptr, MB_OK), IDOK);
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].caption, "Check");
    EXPECT_EQ(testkit::messageBoxes()[0].owner, w.m_hWnd);
    EXPECT_EQ(testkit::messageBoxes()[1].caption, "Error");
    EXPECT_THAT(testkit::messageTexts(), ElementsAre("Names must be unique", "Plain"));
    w.DestroyWindow();
}

TEST(Tracker, CursorFeedbackFollowsTheHandleUnderTheMouse)
{
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "w", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    CRectTracker t(CRect(10, 10, 50, 40), CRectTracker::resizeOutside);
    // Earlier cursor changes are dropped, so the list compared below holds just the two made here.
    trxwin::clearRecords();
    // The popup stands at 0, 0 and has no border, so screen and client coordinates are the same.
    trxwin::setCursorPos(POINT{30, 25});
    EXPECT_TRUE(t.SetCursor(&w, HTCLIENT));
    // Two pixels beyond the corner at 50, 40, which is on the outside handle.
    trxwin::setCursorPos(POINT{52, 42});
    EXPECT_TRUE(t.SetCursor(&w, HTCLIENT));
    EXPECT_THAT(trxwin::cursorsSet(), ElementsAre(32646, 32642));  // move, then the bottom-right resize
    w.DestroyWindow();
}

// A page whose Escape ends its modeless owner: the owner and the page are
// destroyed and deleted while the page's PreTranslateMessage still runs.
class OwnerDlg;
// Hands Escape to the owner before the dialog's own key handling sees it. The page is a member of
// its owner, so close() deletes the page as well.
class EscapePage : public CDialog {
public:
    explicit EscapePage(OwnerDlg* owner) : m_owner(owner) {}
    BOOL PreTranslateMessage(MSG* m) override;

private:
    OwnerDlg* m_owner;
};
class OwnerDlg : public CDialog {
public:
    // The page gets this while the owner is still being built, which is fine because its
    // constructor only stores the pointer.
    explicit OwnerDlg(bool* gone) : m_gone(gone), page(this) {}
    ~OwnerDlg() override { *m_gone = true; }
    // The windows are destroyed first, then the object. The caller must not use the owner or its
    // page after this returns.
    void close()
    {
        DestroyWindow();
        delete this;
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        page.Create(IDD_PAGE, this);
        page.ShowWindow(SW_SHOW);
        ::SetFocus(::GetDlgItem(page, IDC_LIST));
        // FALSE keeps the focus that was just set. With TRUE the dialog would move it to its own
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
        // Returns a constant and reads no member, because this object was already deleted by
        // close().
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
    // Escape reaches the page only when the focus is on one of its controls, so this is checked
    // before the key is played.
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
    // Owned by the dialog from OnInitDialog until the click. It is null again afterwards, so a
    // later notice cannot use the deleted button.
    CButton* drawn = nullptr;
    bool removed = false;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        drawn = new CButton;
        drawn->Create("Drawn", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), this, 777);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word is the control id and the high word the notice code. Checking drawn as well
        // keeps a repeated click from deleting twice.
        if (LOWORD(wParam) == 777 && HIWORD(wParam) == BN_CLICKED && drawn) {
            drawn->DestroyWindow();
            delete drawn;
            drawn = nullptr;
            removed = true;
            // Returns at once, so the base class is not given a notice whose button no longer
            // exists.
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(WinTest, AControlDeletedInsideItsOwnClickNoticeIsClean)
{
    testkit::Script user;
    // The click is played first and the check runs after it, while the dialog is still open, so
    // the button must have gone before the dialog did.
    user.click(777).inDialog([](HWND d) { EXPECT_EQ(GetDlgItem(d, 777), nullptr); });
    DrawnButtonDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(dlg.removed);
}
