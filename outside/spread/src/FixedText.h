// FixedText.h - a number as the control shows it with a fixed count of decimals
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace trxspread {

/// The text printf's "%.*f" gives, decimals kept to 0..15, except that a
/// negative number showing as zero ("-0.00") loses its sign. to_chars
/// rounds exactly as printf does, without its formatting machinery.
inline std::string fixedText(double v, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    char buf[400];
    char* end = buf;
    if (std::isfinite(v)) {
        end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr;
    } else {
        const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        end = buf + std::clamp(n, 0, static_cast<int>(sizeof buf) - 1);
    }
    if (buf[0] == '-' && std::none_of(buf + 1, end, [](char c) { return c >= '1' && c <= '9'; }))
        return std::string(buf + 1, end);
    return std::string(buf, end);
}

}  // namespace trxspread
