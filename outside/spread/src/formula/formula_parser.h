// formula_parser.h - parses a formula's text once into a Formula
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formula_name_resolver.h"
#include "formula_tokens.h"

namespace ssformula {

/// Parses text (no leading "=") written in the resolver's style, relative
/// references counted from origin. Throws LexerError or ParseError.
/// Precedence, low to high: comparisons, &, + -, * /, ^, unary + -, postfix %;
/// all binary operators are left-associative, so 2^3^2 is 64 and -2^2 is 4.
/// An argument left out (IF(A1,,2)) is an empty value. Nesting of any depth
/// parses without deepening the call stack, in time linear in the text.
/// A literal beyond the double range evaluates to an error.
/// A name that is neither a reference nor a function call is kept and
/// evaluates to an error; unknown functions are looked up when they run.
/// The Formula's addresses are relative to origin (see RefSpec): it runs
/// and prints anchored there.
std::shared_ptr<const Formula> parseFormula(std::string_view text, CellAddr origin, const NameResolver& resolver);

/// The formula's text in the resolver's style (no leading "="), anchored at
/// origin and printed for the cell there.
std::string printFormula(const Formula& f, CellAddr origin, const NameResolver& resolver);
/// The same for a formula anchored at anchor that now stands at `at`
/// (a cell moved keeps reading what it read).
std::string printFormula(const Formula& f, CellAddr anchor, CellAddr at, const NameResolver& resolver);

}  // namespace ssformula
