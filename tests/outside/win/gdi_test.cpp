// gdi_test.cpp - device contexts, text measures and image lists.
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

// Draws and measures on memory device contexts and compares exact pixels and sizes. Bitmaps and
// fonts are selected into a context, used, and deleted only after the context is gone, since a
// selected object cannot be deleted. The image list test follows the same order before it hands
// its strip to a CBitmap.
TEST(Gdi, BitBltRasterOperationsAndMonochromeMasks)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP color = CreateCompatibleBitmap(nullptr, 2, 1);
    SelectObject(dc, color);
    SetPixel(dc, 0, 0, RGB(255, 255, 255));
    SetPixel(dc, 1, 0, RGB(10, 20, 30));
    // A mask from the colour bitmap: its background colour turns white.
    HDC mdc = CreateCompatibleDC(nullptr);
    HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);
    SelectObject(mdc, mask);
    // The source's background colour decides the mask: pixel 0 equals it and turns white, pixel 1
    // differs and turns black.
    SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(mdc, 0, 0, 2, 1, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mdc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mdc, 1, 0), 0u);
    HDC tdc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(nullptr, 2, 1);
    SelectObject(tdc, target);
    SetPixel(tdc, 0, 0, RGB(1, 2, 3));
    SetPixel(tdc, 1, 0, RGB(1, 2, 3));
    // These colours stand for the mask's black and white when it is copied to a colour bitmap.
    // ANDing with them leaves pixel 0 at (1, 2, 3) and clears pixel 1.
    SetTextColor(tdc, 0);
    SetBkColor(tdc, RGB(255, 255, 255));
    BitBlt(tdc, 0, 0, 2, 1, mdc, 0, 0, SRCAND);    // keeps the background where the mask is white
    BitBlt(tdc, 0, 0, 2, 1, dc, 0, 0, SRCINVERT);  // then the picture is laid in
    EXPECT_EQ(GetPixel(tdc, 1, 0), RGB(10, 20, 30));
    // Pixel 0 of the picture is still white, so XOR inverts the kept background: 1, 2, 3 become
    // 254, 253, 252.
    EXPECT_EQ(GetPixel(tdc, 0, 0), RGB(254, 253, 252));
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
    // Four characters of 8 by 16; the font of height 20 below gives 10 each, half the height
    // again.
    EXPECT_EQ(s.cx, 32);
    EXPECT_EQ(s.cy, 16);
    HFONT big = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 1, 2, 1, 0, 0, "Tahoma");
    SelectObject(dc, big);
    GetTextExtentPoint32(dc, "abcd", 4, &s);
    EXPECT_EQ(s.cx, 40);
    EXPECT_EQ(s.cy, 20);
    LOGFONT lf{};
    ASSERT_EQ(GetObject(big, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    EXPECT_FALSE(DeleteObject(big));  // still selected
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(big));
}

// ---- registry, memory, clipboard ------------------------------------------------------------------

TEST(Gdi, ImageListsCutAStripIntoCellsAndDrawThem)
{
    CImageList list;
    ASSERT_TRUE(list.Create(2, 1, ILC_COLOR24, 2, 1));
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP strip = CreateCompatibleBitmap(nullptr, 4, 1);
    SelectObject(dc, strip);
    SetPixel(dc, 2, 0, RGB(9, 9, 9));
    CBitmap b;
    HDC other = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(nullptr, 2, 1);
    SelectObject(other, target);
    DeleteDC(dc);
    // The CBitmap now owns the strip and deletes it when it goes, so there is no DeleteObject for
    // it here.
    b.Attach(strip);
    // Add returns the index of the first new image; a strip 4 wide makes two cells of width 2.
    EXPECT_EQ(list.Add(&b, (CBitmap*)nullptr), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_TRUE(ImageList_Draw(list, 1, other, 0, 0, ILD_NORMAL));
    // Cell 1 starts at x = 2 of the strip, where the coloured pixel was set.
    EXPECT_EQ(GetPixel(other, 0, 0), RGB(9, 9, 9));
    DeleteDC(other);
    DeleteObject(target);
}
