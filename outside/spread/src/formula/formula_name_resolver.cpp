// formula_name_resolver.cpp - reading and printing references per reference style
#include "formula_name_resolver.h"

#include <cctype>
#include <cstdlib>

namespace ssformula {

namespace {

// Far beyond any sheet; keeps the arithmetic in 32 bits.
constexpr int32_t kMaxIndex = 1 << 24;

// Reads and prints cell references in the A1 and R1C1 styles, each style a stateless NameResolver
// that resolverFor hands out. The A1 side ignores the origin, since its text names the cell
// itself. The R1C1 side reads a row part, then a column part, through the same helper, counting
// relative ones from the origin, and print reverses this given the same origin. A failed resolve
// leaves the caller's out unchanged, so a name can be tried as a reference first and treated as
// something else after.
bool readInt(std::string_view s, size_t& i, int32_t& out, bool allowSign)
{
    bool neg = false;
    if (allowSign && i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    size_t start = i;
    int64_t v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        v = v * 10 + (s[i] - '0');
        // Checked at each digit, so v stays far below the 64-bit limit however long the digits
        // run, and the result fits in 32 bits.
        if (v > kMaxIndex)
            return false;
        ++i;
    }
    // No digits at all, as in R[]C or R[-]C.
    if (i == start)
        return false;
    out = static_cast<int32_t>(neg ? -v : v);
    return true;
}

class A1Resolver : public NameResolver {
public:
    bool resolve(std::string_view s, CellAddr, RefSpec& out) const override { return readA1(s, out); }
    std::string print(const RefSpec& r, CellAddr) const override
    {
        std::string s;
        if (r.colAbs)
            s += '$';
        s += columnLetters(r.addr.col);
        if (r.rowAbs)
            s += '$';
        s += std::to_string(r.addr.row);
        return s;
    }
};

class R1C1Resolver : public NameResolver {
public:
    bool resolve(std::string_view s, CellAddr origin, RefSpec& out) const override
    {
        size_t i = 0;
        RefSpec r;
        if (!part(s, i, 'R', origin.row, r.addr.row, r.rowAbs))
            return false;
        if (!part(s, i, 'C', origin.col, r.addr.col, r.colAbs))
            return false;
        // The whole name must be used up, so R1C1X is no reference. An offset may also lead off
        // the sheet: R[-5] from row 3 gives row -2, and R0 gives 0.
        if (i != s.size() || r.addr.row < 1 || r.addr.col < 1)
            return false;
        out = r;
        return true;
    }
    std::string print(const RefSpec& r, CellAddr origin) const override
    {
        return piece('R', r.addr.row, origin.row, r.rowAbs) + piece('C', r.addr.col, origin.col, r.colAbs);
    }

private:
    // Reads one half of a reference at i and moves i past it. With origin 5, R[-1] gives 4 and is
    // relative, while R2 gives 2 and is absolute. The range of the result is left for resolve to
    // check.
    static bool part(std::string_view s, size_t& i, char letter, int32_t origin, int32_t& out, bool& abs)
    {
        if (i >= s.size() || std::toupper(static_cast<unsigned char>(s[i])) != letter)
            return false;
        ++i;
        if (i < s.size() && s[i] == '[') {
            ++i;
            int32_t off = 0;
            if (!readInt(s, i, off, true) || i >= s.size() || s[i] != ']')
                return false;
            ++i;
            out = origin + off;
            abs = false;
        } else if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            if (!readInt(s, i, out, false))
                return false;
            abs = true;
        } else {
            out = origin;  // "R" alone: the formula's own row
            abs = false;
        }
        return true;
    }
    static std::string piece(char letter, int32_t v, int32_t origin, bool abs)
    {
        std::string s(1, letter);
        if (abs)
            return s + std::to_string(v);
        if (v == origin)
            return s;
        // A negative offset brings its own minus sign and a positive one gets none, so R[+2]
        // prints as R[2].
        return s + "[" + std::to_string(v - origin) + "]";
    }
};

}  // namespace

std::string columnLetters(int32_t col)
{
    std::string s;
    while (col > 0) {
        // The letters count from 1 with no zero digit, hence the col - 1 here and in the division.
        // Column 28 gives remainder 1, B, and leaves 1, which gives A: AB. Column 26 gives Z and
        // leaves 0.
        int32_t rem = (col - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + rem));
        col = (col - 1) / 26;
    }
    return s;
}

const NameResolver& resolverFor(RefStyle style)
{
    // Made on first use and never deleted, so the returned references stay valid even while other
    // static objects are destroyed at exit.
    static const A1Resolver* a1 = new A1Resolver;
    static const R1C1Resolver* r1c1 = new R1C1Resolver;
    if (style == RefStyle::R1C1)
        return *r1c1;
    return *a1;
}

}  // namespace ssformula
