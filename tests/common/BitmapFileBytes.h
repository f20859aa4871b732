// BitmapFileBytes.h - the bytes of a small bitmap file for file-based tests
#pragma once

#include <string>

// A bitmap file of width x height, 24 bits per pixel, bottom-up, every
// colour byte `fill`.
inline std::string bmpBytes(int width, int height, char fill = '\x40')
{
    const int stride = (width * 3 + 3) & ~3;
    const int pixels = stride * height;
    std::string b;
    auto u16 = [&](int v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](int v) {
        u16(v & 0xFFFF);
        u16((v >> 16) & 0xFFFF);
    };
    b += "BM";
    u32(14 + 40 + pixels);
    u16(0);
    u16(0);
    u32(14 + 40);
    u32(40);
    u32(width);
    u32(height);
    u16(1);
    u16(24);
    u32(0);
    u32(pixels);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    b.append(static_cast<size_t>(pixels), fill);
    return b;
}
