// BlockNumbers.h - what the texts of a block of cells read as, and where a store keeps them
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace trxspread {

/// Rows per block of a column in the store (CellStore).
inline constexpr int kBlockRowBits = 5;
inline constexpr int kBlockRows = 1 << kBlockRowBits;

/// What the texts of a block's cells read as, apart from the cells: sums read
/// a block's numbers here, 8 bytes a cell, instead of the cells themselves.
/// Invariant: a slot's bit in known is set only while its cell holds no
/// formula and its data is as it was read, the bit in numeric then telling
/// whether the data reads as number[slot]; or while its cell holds a formula
/// whose result is the number number[slot] (Cell::setResult), numeric then
/// set too. Anything that changes a cell's data or formula clears its bits
/// (Cell::changed); setting a result that is no number clears them too.
struct BlockNumbers {
    double number[kBlockRows];
    uint32_t known = 0;
    uint32_t numeric = 0;

    void knowResult(int slot, double x)
    {
        number[slot] = x;
        known |= 1u << slot;
        numeric |= 1u << slot;
    }
    void forget(int slot)
    {
        known &= ~(1u << slot);
        numeric &= ~(1u << slot);
    }
};

/// The numbers of one store's blocks, in chunks the store owns, handed out
/// in order: the numbers of a column filled from the top lie one after the
/// other, whatever other sheets left in the heap. A freed one is handed out
/// next, as new.
class NumberArena {
public:
    BlockNumbers* take()
    {
        if (!free_.empty()) {
            BlockNumbers* n = free_.back();
            free_.pop_back();
            *n = BlockNumbers();
            return n;
        }
        if (used_ == chunkSize_) {
            chunkSize_ = chunks_.empty() ? kFirstChunk : std::min(chunkSize_ * 2, kLargestChunk);
            chunks_.push_back(std::make_unique_for_overwrite<BlockNumbers[]>(chunkSize_));
            used_ = 0;
        }
        BlockNumbers* n = &chunks_.back()[used_++];
        *n = BlockNumbers();
        return n;
    }
    void give(BlockNumbers* n) { free_.push_back(n); }
    /// Every one handed out is gone.
    void clear()
    {
        chunks_.clear();
        free_.clear();
        used_ = chunkSize_ = 0;
    }

private:
    static constexpr size_t kFirstChunk = 16;
    static constexpr size_t kLargestChunk = 4096;

    std::vector<std::unique_ptr<BlockNumbers[]>> chunks_;
    std::vector<BlockNumbers*> free_;
    size_t used_ = 0, chunkSize_ = 0;  // of the last chunk
};

}  // namespace trxspread
