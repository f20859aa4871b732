// RecalcOrder.h - the order of a sheet's full recalculation, kept between passes
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CellStore.h"

namespace trxspread {

/// The formula cells in the order a full recalculation evaluated them, each
/// after the formulas it reads, with the cells that close a cycle.
/// Invariant: it holds for the formulas the sheet had at the formula epoch
/// it was recorded under; any change of a formula, or of the cells that hold
/// formulas, moves the sheet's epoch on and so retires it. Values play no
/// part: the order follows from the formulas' texts alone. Each step holds
/// its cell's extra part and formula as well, valid under the same epoch (a
/// cell loses or changes either only with a change of its formula): a
/// sweep reads them without going through the cell.
///
/// Beside it, the cells each step's formula reads by address, found once
/// (null for a cell that does not exist). Invariant: they hold while the
/// sheet's layout epoch is the one they were found under, as no cell was
/// added or erased since; a sweep then reads its inputs from this list, in
/// the order it runs, instead of from the cell map.
class RecalcOrder {
public:
    struct Step {
        Cell* cell;
        CellExtra* extra;
        const ssformula::Formula* formula;
        bool cyclic;
        uint8_t inputCount = 0;  // a step keeps at most kMaxInputs
        uint32_t inputsBegin = 0;
    };
    static constexpr size_t kMaxInputs = 8;
    struct Input {
        uint64_t key;
        Cell* cell;
    };

    bool validFor(uint64_t epoch) const { return valid_ && epoch_ == epoch; }
    const std::vector<Step>& steps() const { return steps_; }

    void startRecording()
    {
        steps_.clear();
        valid_ = false;
        inputs_.clear();
        inputsValid_ = false;
    }
    /// A cell whose formula went while it ran is recorded too; the epoch
    /// moved on then, so the order is not kept.
    void record(Cell* c, bool cyclic)
    {
        CellExtra* e = c->extra.get();
        steps_.push_back({c, e, e ? e->formula.get() : nullptr, cyclic});
    }
    void finish(uint64_t epoch)
    {
        epoch_ = epoch;
        valid_ = true;
    }

    bool inputsValidFor(uint64_t layoutEpoch) const { return inputsValid_ && inputsEpoch_ == layoutEpoch; }
    uint64_t inputsEpoch() const { return inputsEpoch_; }
    void startInputs()
    {
        inputs_.clear();
        inputsValid_ = false;
    }
    void addInput(uint64_t key, Cell* c) { inputs_.push_back({key, c}); }
    /// The inputs added since begin, at most kMaxInputs, are step i's.
    void endStepInputs(size_t i, size_t begin)
    {
        steps_[i].inputsBegin = static_cast<uint32_t>(begin);
        steps_[i].inputCount = static_cast<uint8_t>(inputs_.size() - begin);
    }
    size_t inputCount() const { return inputs_.size(); }
    void finishInputs(uint64_t layoutEpoch)
    {
        inputsEpoch_ = layoutEpoch;
        inputsValid_ = true;
    }
    const Input* inputsBegin(const Step& s) const { return inputs_.data() + s.inputsBegin; }
    const Input* inputsEnd(const Step& s) const { return inputs_.data() + s.inputsBegin + s.inputCount; }

private:
    std::vector<Step> steps_;
    uint64_t epoch_ = 0;
    bool valid_ = false;
    std::vector<Input> inputs_;
    uint64_t inputsEpoch_ = 0;
    bool inputsValid_ = false;
};

}  // namespace trxspread
