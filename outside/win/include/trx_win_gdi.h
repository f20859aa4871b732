// GDI of the stand-in beyond Win32: BMP writing and pixel access for tests.
#pragma once

#include <windows.h>

#include <string>

namespace trxwin {

// Writes a bitmap as a 24-bit BMP beside the target, then renames; false on failure.
bool saveBitmap(HBITMAP bmp, const std::string& path);
// The pixel of a bitmap as a COLORREF (0 outside it).
COLORREF bitmapPixel(HBITMAP bmp, int x, int y);
// The bitmap selected into a memory device context (null for others).
HBITMAP selectedBitmap(HDC dc);
// The file an icon was loaded from ("" when made otherwise).
std::string iconSource(HICON icon);

}  // namespace trxwin
