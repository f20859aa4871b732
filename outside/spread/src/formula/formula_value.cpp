// formula_value.cpp - number text of formula values
#include "formula_value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

namespace ssformula {

std::string formatNumber(double d)
{
    if (d == 0)
        return "0";  // also -0
    // The spreadsheet form: 15 significant digits, "1E+20" and "1E-07".
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", d);
    return buf;
}

bool readPlainDecimal(std::string_view s, double& out)
{
    // Up to 15 digits are exact in a double, and so is 10^k for k <= 22:
    // the one rounding of the division is the correct rounding of the text.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    uint64_t m = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return false;
            m = m * 10 + static_cast<uint64_t>(c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    out = static_cast<double>(m) / kTens[decimals];
    return true;
}

bool parseNumber(const std::string& s, double& out)
{
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!*p)
        return false;
    {
        const bool negative = *p == '-';
        std::string_view plain(p + (*p == '-' || *p == '+' ? 1 : 0));
        while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\t'))
            plain.remove_suffix(1);
        double v;
        if (readPlainDecimal(plain, v)) {
            out = negative ? -v : v;
            return true;
        }
    }
    // strtod also reads hex, "inf" and "nan": a cell's text is none of those.
    const char* q = p;
    if (*q == '+' || *q == '-')
        ++q;
    if (!std::isdigit(static_cast<unsigned char>(*q)) && *q != '.')
        return false;
    char* end = nullptr;
    double v = std::strtod(p, &end);
    if (end == p)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end)
        return false;
    for (const char* c = p; c < end; ++c)
        if (*c == 'x' || *c == 'X')
            return false;
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

}  // namespace ssformula
