// ObjectExportNumbers.h - the sibling's rounding and sorting of numbers.
#pragma once

#include <acarray.h>

/// The multiple of step nearest to value, halves away from zero; value
/// itself for a step of 0 or less.
double ObjectExportRoundTo(double value, double step);
/// Sorts values ascending and moves the entries of indexes along with them,
/// so indexes[i] stays the index of values[i]; equal values keep their order.
/// False, nothing changed, when the two arrays differ in length.
bool ObjectExportSort(AcArray<double>& values, AcArray<int>& indexes);
