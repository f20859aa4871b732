// FormulaKeys.h - the addresses of a sheet's formula cells
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trxspread {

/// The keys of the cells that hold a formula, kept without a node per cell.
/// Invariant: every formula cell's key is in the list (a formula set adds
/// its key, a formula taken away only counts down), so the list may also
/// hold keys of cells that have none any more, some more than once, until
/// compact() sorts them out; size() is exact throughout.
class FormulaKeys {
public:
    void add(uint64_t key)
    {
        keys_.push_back(key);
        ++count_;
    }
    void drop() { --count_; }
    void clear()
    {
        keys_.clear();
        count_ = 0;
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// Stale keys outnumber the live ones: time to compact.
    bool loose() const { return keys_.size() > 2 * count_ + 64; }

    /// The keys in order, each once, of the cells holds(key) says have a formula.
    template <class Holds>
    const std::vector<uint64_t>& compact(Holds holds)
    {
        std::sort(keys_.begin(), keys_.end());
        keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
        std::erase_if(keys_, [&](uint64_t k) { return !holds(k); });
        count_ = keys_.size();
        return keys_;
    }

private:
    std::vector<uint64_t> keys_;
    size_t count_ = 0;
};

}  // namespace trxspread
