// RecalcOrder.h - the order of a sheet's full recalculation, kept between passes
#ifndef TRX_OUTSIDE_SPREAD_RECALCORDER_H
#define TRX_OUTSIDE_SPREAD_RECALCORDER_H

#include <cstdint>
#include <vector>

namespace trxspread {

struct Cell;

/// The formula cells in the order a full recalculation evaluated them, each
/// after the formulas it reads, with the cells that close a cycle.
/// Invariant: it holds for the formulas the sheet had at the formula epoch
/// it was recorded under; any change of a formula, or of the cells that hold
/// formulas, moves the sheet's epoch on and so retires it. Values play no
/// part: the order follows from the formulas' texts alone.
class RecalcOrder {
public:
    struct Step {
        Cell* cell;
        bool cyclic;
    };

    bool validFor(uint64_t epoch) const { return valid_ && epoch_ == epoch; }
    const std::vector<Step>& steps() const { return steps_; }

    void startRecording()
    {
        steps_.clear();
        valid_ = false;
    }
    void record(Cell* c, bool cyclic) { steps_.push_back({c, cyclic}); }
    void finish(uint64_t epoch)
    {
        epoch_ = epoch;
        valid_ = true;
    }

private:
    std::vector<Step> steps_;
    uint64_t epoch_ = 0;
    bool valid_ = false;
};

}  // namespace trxspread

#endif
