// formula_name_resolver.h - reading and printing references per reference style
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "formula_tokens.h"

namespace ssformula {

enum class RefStyle { Default = 0, A1 = 1, R1C1 = 2 };

/// Decides whether a name is a cell reference in one style, and prints
/// references in that style. Relative references count from the formula's
/// own cell (origin).
class NameResolver {
public:
    virtual ~NameResolver() = default;
    virtual bool resolve(std::string_view name, CellAddr origin, RefSpec& out) const = 0;
    virtual std::string print(const RefSpec& ref, CellAddr origin) const = 0;
};

/// The resolver of a style; the default style reads and prints A1.
const NameResolver& resolverFor(RefStyle style);

/// What the A1 style's resolve reads ($A$1, ab12: up to four letters, a
/// row from 1, each part below 2^24), inline for callers that read many.
inline bool readA1(std::string_view s, RefSpec& out)
{
    constexpr int64_t kMaxIndex = int64_t{1} << 24;
    size_t i = 0;
    RefSpec r;
    if (i < s.size() && s[i] == '$') {
        r.colAbs = true;
        ++i;
    }
    int64_t col = 0;
    const size_t lettersAt = i;
    // ASCII letters, whatever the locale.
    while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) {
        col = col * 26 + ((s[i] & ~0x20) - 'A' + 1);
        if (col > kMaxIndex)
            return false;
        ++i;
    }
    if (i == lettersAt || i - lettersAt > 4)
        return false;
    if (i < s.size() && s[i] == '$') {
        r.rowAbs = true;
        ++i;
    }
    const size_t digitsAt = i;
    int64_t row = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        row = row * 10 + (s[i] - '0');
        if (row > kMaxIndex)
            return false;
        ++i;
    }
    if (i == digitsAt || i != s.size() || row < 1)
        return false;
    r.addr = {static_cast<int32_t>(col), static_cast<int32_t>(row)};
    out = r;
    return true;
}

/// "A".."Z", "AA".. for a column from 1.
std::string columnLetters(int32_t col);

}  // namespace ssformula
