// FixedText.h - a number as the control shows it with a fixed count of decimals
#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace trxspread {

namespace detail {

/// v = m * 2^e, rounded exactly to decimals places, as printf rounds (ties
/// to even), into the digits of q = round(|v| * 10^decimals); false when q
/// would not fit in 64 bits. The mantissa below 2^53 times 10^15 below 2^50
/// fits in 128 bits.
inline bool scaledDigits(double v, int decimals, uint64_t& q)
{
    const uint64_t bits = std::bit_cast<uint64_t>(std::fabs(v));
    const int biased = static_cast<int>(bits >> 52);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
    uint64_t power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    const unsigned __int128 p = static_cast<unsigned __int128>(m) * power;
    if (e >= 0) {
        if (e >= 64 || (p >> (64 - e)) != 0)
            return false;
        q = static_cast<uint64_t>(p << e);
        return true;
    }
    const int k = -e;
    if (k >= 120) {  // below half of the last place shown
        q = 0;
        return true;
    }
    const unsigned __int128 whole = p >> k;
    const unsigned __int128 rest = p - (whole << k);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (k - 1);
    unsigned __int128 rounded = whole;
    if (rest > half || (rest == half && (whole & 1) != 0))
        ++rounded;
    if ((rounded >> 64) != 0)
        return false;
    q = static_cast<uint64_t>(rounded);
    return true;
}

}  // namespace detail

/// The text printf's "%.*f" gives, decimals kept to 0..15, except that a
/// negative number showing as zero ("-0.00") loses its sign. Numbers whose
/// shown digits fit in 64 bits are rounded here exactly as printf rounds,
/// the rest through to_chars, which rounds alike.
inline std::string fixedText(double v, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    char buf[400];
    char* end = buf;
    uint64_t q = 0;
    if (std::isfinite(v) && detail::scaledDigits(v, decimals, q)) {
        char digits[24];
        char* last = std::to_chars(digits, digits + sizeof digits, q).ptr;
        const int n = static_cast<int>(last - digits);
        if (q != 0 && std::signbit(v))
            *end++ = '-';
        // The digits of q with the point before the last decimals of them,
        // zeros in front where q has fewer.
        if (n <= decimals)
            *end++ = '0';
        else
            end = std::copy(digits, digits + (n - decimals), end);
        if (decimals > 0) {
            *end++ = '.';
            for (int pad = decimals - n; pad > 0; --pad)
                *end++ = '0';
            end = std::copy(digits + std::max(0, n - decimals), last, end);
        }
        return std::string(buf, end);
    }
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
