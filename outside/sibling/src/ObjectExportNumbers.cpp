// ObjectExportNumbers.cpp - the sibling's rounding and sorting of numbers.
#include "ObjectExportNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

// Rounds a value to the nearest multiple of a step, and sorts numbers while carrying a parallel
// index list along.
double ObjectExportRoundTo(double value, double step)
{
    // Written as a negation so that a NaN step, like zero or a negative one, returns the value
    // unrounded.
    if (!(step > 0.0))
        return value;
    return std::round(value / step) * step;
}

bool ObjectExportSort(AcArray<double>& values, AcArray<int>& indexes)
{
    if (values.length() != indexes.length())
        return false;
    std::vector<int> order(static_cast<size_t>(values.length()));
    std::iota(order.begin(), order.end(), 0);
    // Sorting positions lets both lists be rebuilt in one order; equal values keep their sequence.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    AcArray<double> sortedValues;
    AcArray<int> sortedIndexes;
    for (int i : order) {
        sortedValues.append(values[i]);
        sortedIndexes.append(indexes[i]);
    }
    values = sortedValues;
    indexes = sortedIndexes;
    return true;
}
