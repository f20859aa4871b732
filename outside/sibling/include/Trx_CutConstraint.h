// Trx_CutConstraint.h - a cut of a module and its offsets.
#pragma once

#include <acarray.h>

#include "Trx_String.h"

/// The offset types 0..8 of cuts: offset, polyline offset, length offset,
/// center offset, inside offset, outside offset, chamfer 1, chamfer 2, radius.
inline constexpr int kCutOffsetCount = 9;

/// A cut constraint of a module. Which offsets a cut has follows from its
/// type (getCutOffsets); the values of the others are kept but unused.
class Trx_CutConstraint {
public:
    Trx_String name;
    int cutType = 1;  ///< 1..6
    double offsets[kCutOffsetCount] = {};
};

/// The offset types a cut type has, in ascending order:
///   1 straight {0}, 2 polyline {0, 1}, 3 length {2}, 4 center {3, 4, 5},
///   5 chamfer {6, 7}, 6 rounded {0, 8}.
/// False, with an empty list, for any other type.
bool getCutOffsets(int cutType, AcArray<int>& offsets);
