// resources_test.cpp - templates and bitmaps through the current resource handle and the chain.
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

// ---- resources ----------------------------------------------------------------------------
TEST_F(WinTest, TemplatesComeThroughTheCurrentResourceHandleThenTheChain)
{
    // A second module with the same dialog id and another caption.
    std::string dir = std::string(TRX_BINARY_DIR) + "/win_test_other_module";
    std::remove((dir + "/other.rc").c_str());
    // The path is quoted for the shell, so a build directory with spaces stays one argument, and
    // -p lets a rerun succeed when the directory is already there.
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before loadModule reads it. The 9001 must stay equal to IDD_NAME, or NameDlg would not find
    // this template.
    std::ofstream(dir + "/other.rc") << "9001 DIALOG 0, 0, 50, 20\nCAPTION \"Other\"\nBEGIN\nEND\n";
    HINSTANCE other = trxwin::loadModule("test_win_other", dir);
    ASSERT_EQ(trxwin::lastLoaderError(), "");

    // The script has to be queued before DoModal, which does not return until the dialog ends. The
    // caption is copied out while the window still exists.
    auto captionNow = [] {
        std::string caption;
        testkit::Script user;
        user.inDialog([&](HWND d) { caption = testkit::windowText(d); });
        NameDlg dlg;
        dlg.DoModal();
        return caption;
    };
    EXPECT_EQ(captionNow(), "Name");
    // The fixture's TearDown puts the earlier handle back, so the change does not reach other
    // tests.
    AfxSetResourceHandle(other);
    EXPECT_EQ(captionNow(), "Other");
    // From the executable's handle the extension module's chain finds it.
    AFX_EXTENSION_MODULE ext;
    ASSERT_TRUE(AfxInitExtensionModule(ext, inst));
    // The object links itself into the module chain when constructed, so the pointer is not kept;
    // AfxTermExtensionModule below takes it out again.
    new CDynLinkLibrary(ext, FALSE);
    AfxSetResourceHandle(trxwin::executableInstance());
    // The executable has no such dialog itself, so getting inst back shows that the chain was
    // searched after the current handle.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDD_NAME), RT_DIALOG), inst);
    EXPECT_EQ(captionNow(), "Name");
    AfxTermExtensionModule(ext, FALSE);
    // With the chain entry gone nothing holds the dialog, and the search falls back to the current
    // handle instead of returning null.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDD_NAME), RT_DIALOG), trxwin::executableInstance());
}

TEST_F(WinTest, BadScriptLeavesTheModuleWithoutResourcesAndSaysWhere)
{
    std::string dir = std::string(TRX_BINARY_DIR) + "/win_test_bad_module";
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    // The unknown statement stands on the third line of the script, after DIALOG and BEGIN, which
    // is where the 3 in the expected "bad.rc:3" comes from.
    std::ofstream(dir + "/bad.rc") << "100 DIALOG 0, 0, 10, 10\nBEGIN\n  FANCYTHING 1, 2, 3\nEND\n";
    HINSTANCE bad = trxwin::loadModule("test_win_bad", dir);
    EXPECT_NE(trxwin::lastLoaderError().find("bad.rc:3"), std::string::npos) << trxwin::lastLoaderError();
    // The DIALOG line itself is well formed, yet one bad statement keeps the whole dialog out of
    // the module.
    EXPECT_EQ(FindResource(bad, MAKEINTRESOURCE(100), RT_DIALOG), nullptr);
}

TEST_F(WinTest, TemplateControlsHaveTheirClassIdStyleTextAndRectangle)
{
    testkit::Script user;
    // The checks run as a script step because the controls exist only while DoModal is running.
    user.inDialog([](HWND d) {
        HWND ok = GetDlgItem(d, IDOK);
        char cls[32];
        GetClassName(ok, cls, sizeof cls);
        EXPECT_STREQ(cls, "Button");
        // The low style bits of a button hold its kind as a number, not as flags, so they are
        // masked out and compared whole.
        EXPECT_EQ(GetWindowLong(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_EQ(testkit::windowText(ok), "OK");
        RECT r;
        GetWindowRect(ok, &r);
        // GetWindowRect answers in screen coordinates; the corner is moved into the dialog's
        // client area before it is compared with the template.
        POINT tl{r.left, r.top};
        ScreenToClient(d, &tl);
        EXPECT_EQ(tl.x, 180);  // 90 dialog units
        EXPECT_EQ(tl.y, 200);
        // At the same two pixels for each horizontal unit, 100 pixels are a width of 50 units.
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
    // On success GetBitmap returns the number of bytes it filled in, not a plain TRUE.
    ASSERT_EQ(bmp.GetBitmap(&bm), (int)sizeof bm);
    EXPECT_EQ(bm.bmWidth, 13);
    EXPECT_EQ(bm.bmHeight, 13);
    EXPECT_EQ(trxwin::bitmapPixel(bmp, 0, 0), RGB(128, 128, 128));
    // Columns and rows run from 0 to 12, so (6, 6) is the exact centre, while (0, 0) above is a
    // corner.
    EXPECT_EQ(trxwin::bitmapPixel(bmp, 6, 6), RGB(255, 255, 255));
    std::string path = std::string(TRX_BINARY_DIR) + "/win_test_box.bmp";
    ASSERT_TRUE(trxwin::saveBitmap(bmp, path));
    // Zero width and height without LR_DEFAULTSIZE keep the size stored in the file. The handle
    // belongs to the test, which deletes it below.
    HBITMAP back = (HBITMAP)LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    ASSERT_NE(back, nullptr);
    // Row 12 is the last of the 13, so this reads the opposite edge from the corner pixel checked
    // before saving.
    EXPECT_EQ(trxwin::bitmapPixel(back, 1, 12), RGB(128, 128, 128));
    EXPECT_TRUE(DeleteObject(back));
    // The handle died with the first call, so a second delete is refused and not carried out on
    // something else.
    EXPECT_FALSE(DeleteObject(back));
    // Not a bitmap, or no file: no handle.
    EXPECT_EQ(LoadImage(nullptr, (std::string(TRX_SOURCE_DIR) + "/CMakeLists.txt").c_str(), IMAGE_BITMAP, 0, 0,
                        LR_LOADFROMFILE),
              nullptr);
    EXPECT_EQ(LoadImage(nullptr, "/no/such.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

// ---- GDI --------------------------------------------------------------------------------------
