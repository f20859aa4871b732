// fuzz_bitmap.cpp - BMP and icon files as the module loads them from disk;
// a bitmap that loads also saves and loads back with the same pixels.
#include <trx_win_gdi.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"

// Feeds one input through LoadImage twice, as an icon and as a bitmap, and checks a save and
// reload of the bitmap. Input that gives no bitmap ends the run normally; once one has loaded, a
// failed save, reload or comparison aborts so that the fuzzer records it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = trxfuzz::writeScratch("input.bmp", data, size);
    if (HICON icon = static_cast<HICON>(LoadImage(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)))
        DestroyIcon(icon);
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap)
        return 0;
    std::string saved = (trxfuzz::scratch() / "saved.bmp").string();
    if (!trxwin::saveBitmap(bitmap, saved))
        std::abort();
    HBITMAP back = static_cast<HBITMAP>(LoadImage(nullptr, saved.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP a = {}, b = {};
    if (!back || !GetObject(bitmap, sizeof a, &a) || !GetObject(back, sizeof b, &b) || a.bmWidth != b.bmWidth ||
        a.bmHeight != b.bmHeight)
        std::abort();
    // At most 16 rows and 16 columns are compared to keep large images quick: height 100 gives
    // step 7 and 15 rows, while below 16 every row is checked.
    for (int y = 0; y < a.bmHeight; y += 1 + a.bmHeight / 16)
        for (int x = 0; x < a.bmWidth; x += 1 + a.bmWidth / 16)
            if (trxwin::bitmapPixel(bitmap, x, y) != trxwin::bitmapPixel(back, x, y))
                std::abort();
    DeleteObject(back);
    DeleteObject(bitmap);
    return 0;
}
