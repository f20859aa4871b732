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

/// The Formulas parsed for one sheet, by what they read relative to their
/// cell: a formula that reads as one parsed before gets that one's Formula,
/// so a column of formulas filled down keeps one and is parsed once.
/// Invariant: an entry's Formula is what its key parses to. Entries no cell
/// holds any more go in a sweep once the table has doubled since the last.
class FormTable {
public:
    /// As parseFormula.
    std::shared_ptr<const Formula> compile(std::string_view text, CellAddr origin, const NameResolver& resolver);

private:
    // Open addressing over one array, keys side by side in one text: an
    // entry costs no allocation of its own, so the parsed formulas of a
    // sheet stay together in memory as they were made.
    struct Entry {
        uint64_t hash = 0;
        uint32_t keyAt = 0, keyLength = 0;    // in keys_
        std::shared_ptr<const Formula> form;  // null: a free slot
    };
    std::string_view keyOf(const Entry& e) const { return std::string_view(keys_).substr(e.keyAt, e.keyLength); }
    /// The slot of key, or the free slot where it belongs.
    size_t slotOf(std::string_view key, uint64_t hash) const;
    void add(std::string_view key, uint64_t hash, std::shared_ptr<const Formula> f);
    /// The entries again in `slots` slots, without those no cell holds when dropUnheld.
    void rebuild(size_t slots, bool dropUnheld);
    static constexpr size_t kFirstSweep = 1024;

    std::vector<Entry> slots_;
    std::string keys_;
    size_t count_ = 0;
    size_t sweepAt_ = kFirstSweep;
    std::string key_;  // kept between calls for its room
};

/// The formula's text in the resolver's style (no leading "="), anchored at
/// origin and printed for the cell there.
std::string printFormula(const Formula& f, CellAddr origin, const NameResolver& resolver);
/// The same for a formula anchored at anchor that now stands at `at`
/// (a cell moved keeps reading what it read).
std::string printFormula(const Formula& f, CellAddr anchor, CellAddr at, const NameResolver& resolver);

}  // namespace ssformula
