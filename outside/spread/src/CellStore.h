// CellStore.h - a sheet's cells, kept small and side by side down each column
#pragma once

#include <fpspread.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

#include "BlockNumbers.h"
#include "formula/formula_tokens.h"
#include "formula/formula_value.h"

namespace trxspread {

/// A cell's address as one number: (column, row); 0 is the header address.
using Key = uint64_t;
inline Key keyOf(int32_t col, int32_t row)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(col);
}
inline int32_t colOf(Key k)
{
    return static_cast<int32_t>(k & 0xFFFFFFFFu);
}
inline int32_t rowOf(Key k)
{
    return static_cast<int32_t>(k >> 32);
}

/// Cells below each other hash to neighbouring buckets, so walking a column
/// (the long blocks of a sheet) touches memory in order. Noexcept, so hash
/// tables keep no copy of it per entry.
struct KeyHash {
    size_t operator()(Key k) const noexcept { return static_cast<size_t>((k >> 32) + (k & 0xFFFFFFFFu) * 0x100000u); }
};

/// How a cell looks beyond its type and lock (which the cell itself holds)
/// and what it is tagged with; few cells have any of it.
struct CellLooks {
    COLORREF back = SS_COLOR_DEFAULT;
    COLORREF fore = SS_COLOR_DEFAULT;
    int32_t font = -1;  // index into SheetData::fonts
    WORD borderType = 0;
    WORD borderStyle = 0;
    COLORREF borderColor = 0;
    std::string tag;

    bool isDefault() const
    {
        return back == SS_COLOR_DEFAULT && fore == SS_COLOR_DEFAULT && font < 0 && borderType == 0 &&
               borderStyle == 0 && tag.empty();
    }
};

/// What only some cells hold: a formula with its result and recalculation
/// marks, and the looks.
struct CellExtra final {
    std::shared_ptr<const ssformula::Formula> formula;  // shared by cells that read alike
    ssformula::CellAddr anchor;  // where the formula was set: it runs and prints from there, also once the cell moved
    ssformula::Value result;     // of the formula
    // Recalculation marks, valid for the pass numbered calcPass only.
    uint32_t calcPass = 0;
    uint8_t calcState = 0;
    std::unique_ptr<CellLooks> looks;

    CellExtra() = default;
    CellExtra(const CellExtra& o)
        : formula(o.formula),
          anchor(o.anchor),
          result(o.result),
          calcPass(o.calcPass),
          calcState(o.calcState),
          looks(o.looks ? std::make_unique<CellLooks>(*o.looks) : nullptr)
    {
    }
    CellExtra& operator=(const CellExtra&) = delete;

    // From a pool of their own, side by side in the order they were made:
    // a recalculation sweeping many formulas then reads their results in
    // order instead of wherever the heap put them between parsed formulas.
    static void* operator new(size_t bytes);
    static void operator delete(void* p) noexcept;
};

/// One cell. The common one, a number or a text, is its data alone; the
/// rest lies out of line, and what its data reads as in its block.
struct Cell {
    std::string data;
    std::unique_ptr<CellExtra> extra;

    Cell() = default;
    // A copy or a moved cell is loose until it is put into a store; a cell
    // assigned to keeps its place, and forgets what its data read as. A
    // moved-from cell is left with the default type and no lock.
    Cell(Cell&& o) noexcept
        : data(std::move(o.data)),
          extra(std::move(o.extra)),
          lock_(std::exchange(o.lock_, false)),
          type_(std::exchange(o.type_, -1))
    {
        o.changed();
    }
    Cell& operator=(Cell&& o) noexcept
    {
        if (this != &o) {
            data = std::move(o.data);
            extra = std::move(o.extra);
            lock_ = std::exchange(o.lock_, false);
            type_ = std::exchange(o.type_, -1);
            changed();
            o.changed();
        }
        return *this;
    }
    Cell(const Cell& o)
        : data(o.data), extra(o.extra ? std::make_unique<CellExtra>(*o.extra) : nullptr), lock_(o.lock_), type_(o.type_)
    {
    }
    Cell& operator=(const Cell& o)
    {
        if (this != &o)
            *this = Cell(o);
        return *this;
    }

    /// Whether data reads as a number, and which: read once and kept in
    /// the cell's block while the cell holds no formula. Not for a formula
    /// cell, whose block may hold its result instead.
    bool readsAsNumber(double& out) const
    {
        if (slot_ == kLoose)
            return ssformula::parseNumber(data, out);
        BlockNumbers& n = numbers();
        const uint32_t bit = 1u << slot_;
        if (!(n.known & bit)) {
            double x = 0;
            const bool numeric = ssformula::parseNumber(data, x);
            if (calc()) {
                if (numeric)
                    out = x;
                return numeric;
            }
            n.number[slot_] = x;
            n.known |= bit;
            if (numeric)
                n.numeric |= bit;
        }
        if (!(n.numeric & bit))
            return false;
        out = n.number[slot_];
        return true;
    }
    /// Sets the result of the cell's formula; a number result (what sums and
    /// arithmetic read as one) is kept in the cell's block too, where they
    /// read it without the extra part.
    [[gnu::always_inline]] void setResult(ssformula::Value&& v)
    {
        CellExtra& e = *extra;
        e.result = std::move(v);
        if (slot_ == kLoose)
            return;
        const ssformula::Value& r = e.result;
        if (r.kind == ssformula::ValueKind::Number || r.kind == ssformula::ValueKind::Bool ||
            (r.kind == ssformula::ValueKind::String && r.numericText))
            numbers().knowResult(slot_, r.number);
        else
            numbers().forget(slot_);
    }
    /// Call after changing data or the formula.
    void changed()
    {
        if (slot_ != kLoose)
            numbers().forget(slot_);
    }

    const std::shared_ptr<const ssformula::Formula>& formula() const { return extra ? extra->formula : noFormula(); }
    const ssformula::Value& result() const { return extra ? extra->result : noResult(); }
    /// The extra part when the cell holds a formula, else null.
    const CellExtra* calc() const { return extra && extra->formula ? extra.get() : nullptr; }
    /// The extra part, made when missing.
    CellExtra& extraToEdit()
    {
        if (!extra)
            extra = std::make_unique<CellExtra>();
        return *extra;
    }
    const CellLooks& looks() const { return extra && extra->looks ? *extra->looks : defaultLooks(); }
    CellLooks& looksToEdit()
    {
        CellExtra& e = extraToEdit();
        if (!e.looks)
            e.looks = std::make_unique<CellLooks>();
        return *e.looks;
    }

    /// The cell's type: an index into SheetData::types, -1 the default edit
    /// type. Kept in the cell itself, so typing a cell allocates nothing.
    int32_t type() const { return type_; }
    void setType(int32_t type) { type_ = type; }
    bool locked() const { return lock_; }
    void setLocked(bool lock) { lock_ = lock; }

    /// Nothing set: the cell may be dropped.
    bool blank() const { return data.empty() && type_ < 0 && !lock_ && !formula() && looks().isDefault(); }

private:
    friend class CellStore;
    static constexpr uint8_t kLoose = 0xFF;
    // Made in slot `slot` of a store's block.
    explicit Cell(uint8_t slot) : slot_(slot) { changed(); }

    // A block's kBlockRows cells are followed by its numbers' address
    // (CellStore::Run).
    BlockNumbers& numbers() const { return numbersAt(this, slot_); }
    static BlockNumbers& numbersAt(const Cell* c, int slot)
    {
        const auto* at = reinterpret_cast<const std::byte*>(c);
        return **std::launder(
            reinterpret_cast<BlockNumbers* const*>(at + static_cast<size_t>(kBlockRows - slot) * sizeof(Cell)));
    }

    static const std::shared_ptr<const ssformula::Formula>& noFormula()
    {
        static const std::shared_ptr<const ssformula::Formula> none;
        return none;
    }
    static const ssformula::Value& noResult()
    {
        static const ssformula::Value* none = new ssformula::Value();
        return *none;
    }
    static const CellLooks& defaultLooks()
    {
        static const CellLooks* none = new CellLooks();
        return *none;
    }

    uint8_t slot_ = kLoose;  // in its block, or kLoose outside a store
    // In the room the alignment leaves after slot_.
    bool lock_ = false;
    int32_t type_ = -1;
};
static_assert(sizeof(Cell) == sizeof(std::string) + 2 * sizeof(void*), "type and lock take no room of their own");

/// The cells of a sheet by address. Invariants: each column is cut into
/// runs of kRun rows, a run's cells lie side by side in one block with a
/// bit per row telling which exist and the numbers their texts read as
/// (BlockNumbers), and a block goes when its last cell does; each block
/// knows the block of the rows below it, so a walk down a column goes
/// from one to the next without hashing; a cell
/// never moves while it exists, so its address may be held until it is
/// erased.
class CellStore {
public:
    CellStore() = default;
    CellStore(CellStore&& o) noexcept : runs_(std::move(o.runs_)), numbers_(std::move(o.numbers_)), size_(o.size_)
    {
        o.clearMoved();
    }
    CellStore& operator=(CellStore&& o) noexcept
    {
        if (this != &o) {
            clear();
            runs_ = std::move(o.runs_);
            numbers_ = std::move(o.numbers_);
            size_ = o.size_;
            o.clearMoved();
            forgetLast();
        }
        return *this;
    }
    CellStore(const CellStore& o) { copyFrom(o); }
    CellStore& operator=(const CellStore& o)
    {
        if (this != &o) {
            clear();
            copyFrom(o);
        }
        return *this;
    }
    ~CellStore() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    Cell* find(Key k) const
    {
        Run* run = runOf(k);
        const uint32_t bit = bitOf(k);
        return run && (run->present & bit) ? run->cell(slotOf(k)) : nullptr;
    }
    /// The cell, made empty when missing; second tells whether it was made.
    std::pair<Cell*, bool> tryEmplace(Key k)
    {
        Run* run = runOf(k);
        if (!run) {
            auto owned = std::make_unique<Run>(numbers_.take());
            run = owned.get();
            const Key rk = runKey(k);
            runs_.emplace(rk, std::move(owned));
            run->below = stored(keyOf(colOf(rk), rowOf(rk) + 1));
            if (Run* above = rowOf(rk) > 0 ? stored(keyOf(colOf(rk), rowOf(rk) - 1)) : nullptr)
                above->below = run;
            remember(rk, run);
        }
        const uint32_t bit = bitOf(k);
        if (run->present & bit)
            return {run->cell(slotOf(k)), false};
        Cell* c = new (run->cell(slotOf(k))) Cell(static_cast<uint8_t>(slotOf(k)));
        run->present |= bit;
        ++size_;
        return {c, true};
    }
    /// False when the cell exists already.
    bool emplace(Key k, Cell&& c)
    {
        auto [at, made] = tryEmplace(k);
        if (made)
            *at = std::move(c);
        return made;
    }
    Cell& operator[](Key k) { return *tryEmplace(k).first; }
    bool erase(Key k)
    {
        const Key rk = runKey(k);
        auto it = runs_.find(rk);
        const uint32_t bit = bitOf(k);
        if (it == runs_.end() || !(it->second->present & bit))
            return false;
        Run& run = *it->second;
        std::destroy_at(run.cell(slotOf(k)));
        run.present &= ~bit;
        --size_;
        if (run.present == 0) {
            numbers_.give(run.numbers);
            runs_.erase(it);
            unlink(rk);
            forgetLast();
        }
        return true;
    }
    /// Erases every cell pred(key, cell) answers true for.
    template <class Pred>
    void eraseIf(Pred pred)
    {
        for (auto it = runs_.begin(); it != runs_.end();) {
            Run& run = *it->second;
            for (uint32_t bits = run.present; bits; bits &= bits - 1) {
                const int slot = std::countr_zero(bits);
                Cell* c = run.cell(slot);
                if (pred(keyAt(it->first, slot), static_cast<const Cell&>(*c))) {
                    std::destroy_at(c);
                    run.present &= ~(1u << slot);
                    --size_;
                }
            }
            if (run.present) {
                ++it;
            } else {
                numbers_.give(run.numbers);
                const Key rk = it->first;
                it = runs_.erase(it);
                unlink(rk);
            }
        }
        forgetLast();
    }
    void clear()
    {
        for (auto& [rk, run] : runs_)
            for (uint32_t bits = run->present; bits; bits &= bits - 1)
                std::destroy_at(run->cell(std::countr_zero(bits)));
        runs_.clear();
        numbers_.clear();
        size_ = 0;
        forgetLast();
    }
    /// Calls f(key, cell) for each cell, in no particular order.
    template <class F>
    void forEach(F f)
    {
        for (auto& [rk, run] : runs_)
            for (uint32_t bits = run->present; bits; bits &= bits - 1) {
                const int slot = std::countr_zero(bits);
                f(keyAt(rk, slot), *run->cell(slot));
            }
    }
    template <class F>
    void forEach(F f) const
    {
        for (const auto& [rk, run] : runs_)
            for (uint32_t bits = run->present; bits; bits &= bits - 1) {
                const int slot = std::countr_zero(bits);
                f(keyAt(rk, slot), static_cast<const Cell&>(*run->cell(slot)));
            }
    }

    /// Calls f(cell) for each cell of column col from row first to last, in
    /// row order, until it answers false: a block at a time, each block's
    /// cells read side by side, the next block found and fetched ahead.
    template <class F>
    void forEachDown(int32_t col, int32_t first, int32_t last, F f)
    {
        const auto fetch = [](const Run& run) {
            for (int line = 0; line < 4; ++line)
                __builtin_prefetch(run.cells + 64 * line);
        };
        forEachRunDown(col, first, last, fetch, [&](Run& run, uint32_t bits) {
            for (; bits; bits &= bits - 1) {
                Cell* c = run.cell(std::countr_zero(bits));
                __builtin_prefetch(reinterpret_cast<const std::byte*>(c) + 256);
                if (!f(*c))
                    return false;
            }
            return true;
        });
    }

    /// The number of cell c, found at k, when its block tells it: the number
    /// its data reads as, or its formula's number result; found without
    /// reading the cell.
    static bool knownNumber(const Cell* c, Key k, double& out)
    {
        const int slot = slotOf(k);
        const BlockNumbers& n = Cell::numbersAt(c, slot);
        const uint32_t bit = 1u << slot;
        if (!(n.known & n.numeric & bit))
            return false;
        out = n.number[slot];
        return true;
    }

    /// As forEachDown, for sums: calls number(x) for each cell holding no
    /// formula whose data reads as x, and for each formula cell whose result
    /// is the number x, and formula(cell) for each other cell holding a
    /// formula, until that answers false; other cells count for nothing.
    /// The numbers come from the blocks' numbers, a cell is read only where
    /// they do not tell.
    template <class N, class F>
    void forEachNumberDown(int32_t col, int32_t first, int32_t last, N number, F formula)
    {
        const auto fetch = [](const Run& run) {
            const auto* at = reinterpret_cast<const std::byte*>(run.numbers);
            for (size_t line = 0; line < sizeof(BlockNumbers); line += 64)
                __builtin_prefetch(at + line);
        };
        forEachRunDown(col, first, last, fetch, [&](Run& run, uint32_t bits) {
            const BlockNumbers& n = *run.numbers;
            for (; bits; bits &= bits - 1) {
                const int slot = std::countr_zero(bits);
                const uint32_t bit = 1u << slot;
                if (n.known & bit) {
                    if (n.numeric & bit)
                        number(n.number[slot]);
                    continue;
                }
                const Cell& c = *run.cell(slot);
                __builtin_prefetch(reinterpret_cast<const std::byte*>(&c) + 256);
                double x;
                if (c.calc()) {
                    if (!formula(c))
                        return false;
                } else if (c.readsAsNumber(x)) {
                    number(x);
                }
            }
            return true;
        });
    }

private:
    static constexpr int kRunBits = kBlockRowBits;
    static constexpr int kRun = kBlockRows;

    struct Run {
        // The cells' bytes are left as they are: each is made when it is added.
        explicit Run(BlockNumbers* n) : numbers(n) {}

        alignas(Cell) std::byte cells[kRun * sizeof(Cell)];
        BlockNumbers* numbers;  // from the store's numbers_; right after the cells, where Cell::numbers finds it
        uint32_t present = 0;
        Run* below = nullptr;  // the block of the next kRun rows of the column, null when there is none
        Cell* cell(int slot)
        {
            return std::launder(reinterpret_cast<Cell*>(cells + static_cast<size_t>(slot) * sizeof(Cell)));
        }
    };
    static_assert(sizeof(uint32_t) * 8 == kRun);
    static_assert(offsetof(Run, numbers) == kRun * sizeof(Cell));

    /// Calls f(run, bits) for each block of column col holding rows of first
    /// to last, in row order, with the bits of its cells in those rows, until
    /// it answers false; fetch(run) is called on each block one ahead. A
    /// block's next one is its link below; only past a gap is it looked up.
    template <class Fetch, class F>
    void forEachRunDown(int32_t col, int32_t first, int32_t last, Fetch fetch, F f)
    {
        const auto runAt = [&](int64_t base) {
            Run* run = base <= last ? runOf(keyOf(col, static_cast<int32_t>(base))) : nullptr;
            if (run)
                fetch(*run);
            return run;
        };
        int64_t base = first & ~int64_t{kRun - 1};
        for (Run* run = runAt(base); base <= last; base += kRun) {
            Run* next = !run ? runAt(base + kRun) : base + kRun <= last && run->below ? run->below : nullptr;
            if (run && next) {
                fetch(*next);
                // Found as a look-up finds it: the next walk, starting
                // where this one ends, finds it again without hashing.
                remember(runKey(keyOf(col, static_cast<int32_t>(base + kRun))), next);
            }
            if (run) {
                const int lo = base < first ? static_cast<int>(first - base) : 0;
                const int hi = base + kRun - 1 > last ? static_cast<int>(last - base) : kRun - 1;
                uint32_t bits = run->present & (~0u << lo);
                if (hi < kRun - 1)
                    bits &= (1u << (hi + 1)) - 1;
                if (bits && !f(*run, bits))
                    return;
            }
            run = next;
        }
    }

    static Key runKey(Key k)
    {
        return keyOf(colOf(k), static_cast<int32_t>(static_cast<uint32_t>(rowOf(k)) >> kRunBits));
    }
    static int slotOf(Key k) { return static_cast<int>(static_cast<uint32_t>(rowOf(k)) & (kRun - 1)); }
    static uint32_t bitOf(Key k) { return 1u << slotOf(k); }
    static Key keyAt(Key rk, int slot)
    {
        return keyOf(colOf(rk), static_cast<int32_t>((static_cast<uint32_t>(rowOf(rk)) << kRunBits) |
                                                     static_cast<uint32_t>(slot)));
    }

    // The block found last in each of sixteen columns: walks down a column,
    // also side by side with others (a formula reading its neighbours, a
    // sheet read row by row across its columns), find it again without
    // hashing.
    Run* runOf(Key k) const
    {
        const Key rk = runKey(k);
        const LastRun& last = last_[lastSlot(rk)];
        if (last.run && last.key == rk)
            return last.run;
        auto it = runs_.find(rk);
        if (it == runs_.end())
            return nullptr;
        remember(rk, it->second.get());
        return it->second.get();
    }
    Run* stored(Key rk) const
    {
        auto it = runs_.find(rk);
        return it == runs_.end() ? nullptr : it->second.get();
    }
    /// The block at rk went: the one above it has none below.
    void unlink(Key rk)
    {
        if (Run* above = rowOf(rk) > 0 ? stored(keyOf(colOf(rk), rowOf(rk) - 1)) : nullptr)
            above->below = nullptr;
    }
    void remember(Key rk, Run* run) const { last_[lastSlot(rk)] = {rk, run}; }
    void forgetLast() const
    {
        for (LastRun& last : last_)
            last = LastRun();
    }
    void clearMoved()
    {
        runs_.clear();
        numbers_.clear();
        size_ = 0;
        forgetLast();
    }
    void copyFrom(const CellStore& o)
    {
        o.forEach([this](Key k, const Cell& c) { *tryEmplace(k).first = c; });
    }

    std::unordered_map<Key, std::unique_ptr<Run>, KeyHash> runs_;
    NumberArena numbers_;  // the blocks' numbers
    size_t size_ = 0;
    struct LastRun {
        Key key = 0;
        Run* run = nullptr;
    };
    static constexpr size_t kLastRuns = 16;
    static size_t lastSlot(Key rk) { return static_cast<uint32_t>(colOf(rk)) & (kLastRuns - 1); }
    mutable LastRun last_[kLastRuns];
};

}  // namespace trxspread
