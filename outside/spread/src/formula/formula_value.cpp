// formula_value.cpp - number text of formula values
#include "formula_value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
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

bool parseNumber(const std::string& s, double& out)
{
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!*p)
        return false;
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
