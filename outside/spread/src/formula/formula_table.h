// formula_table.h - the parsed formulas of a sheet, shared by cells that read alike
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formula_name_resolver.h"
#include "formula_tokens.h"

namespace ssformula {

/// The Formulas parsed for one sheet, by what they read relative to their
/// cell: a formula that reads as one parsed before gets that one's Formula,
/// so a column of formulas filled down keeps one and is parsed once.
/// Invariant: an entry's Formula is what its key parses to. Entries no cell
/// holds any more go in a sweep once the table has doubled since the last.
class FormTable {
public:
    /// As parseFormula; the reference holds until the next compile.
    const std::shared_ptr<const Formula>& compile(std::string_view text, CellAddr origin, const NameResolver& resolver);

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
    /// The entry's formula.
    const std::shared_ptr<const Formula>& add(std::string_view key, uint64_t hash, std::shared_ptr<const Formula> f);
    /// The entries again in `slots` slots, without those no cell holds when dropUnheld.
    void rebuild(size_t slots, bool dropUnheld);
    static constexpr size_t kFirstSweep = 1024;
    /// Room for a key of `bytes` and the zeros its hash reads past it.
    char* keyRoom(size_t bytes);
    static constexpr size_t kKeptKeyRoom = 64 * 1024;  // a longer formula's room goes with the next

    std::vector<Entry> slots_;
    std::string keys_;
    size_t count_ = 0;
    size_t sweepAt_ = kFirstSweep;
    std::unique_ptr<char[]> keyRoom_;  // kept between calls
    size_t keyRoomSize_ = 0;
};

}  // namespace ssformula
