// formula_name_resolver.h - reading and printing references per reference style
#pragma once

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

/// "A".."Z", "AA".. for a column from 1.
std::string columnLetters(int32_t col);

}  // namespace ssformula
