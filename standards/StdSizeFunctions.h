// StdSizeFunctions.h - snapping a computed dimension to a listed standard size
#pragma once

#include <fpspread.h>

#include <vector>

#include "Trx_String.h"

/// The first and second values of every line of a size file ("a x b" or "a");
/// 3 when the file is not found or cannot be read, with both lists empty.
int readStdSizes(const Trx_String& file, std::vector<double>& first, std::vector<double>& second);
/// The widths listed for a thickness (lines whose second value is 0 or equal
/// to it), ascending; 3 when the file cannot be read.
int readStdWidths(const Trx_String& file, double thickness, std::vector<double>& widths);

/// The listed value nearest to value within value - down .. value + up; the
/// lower of two at the same distance. False when none qualifies.
bool pickStdValue(const std::vector<double>& candidates, double down, double up, double value, double& result);
/// value rounded to step within the tolerances, or value kept within them.
double roundWithTolerance(double value, double step, double up, double down);
/// The multiple of step at or below a.
double roundDownTo(double a, double step);
/// The optional message on tolerances whose sum is not positive.
void reportInvalidTolerances(double down, double up);

BOOL stdSizeWithToleranceFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL stdThicknessWithToleranceFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL stdWidthWithToleranceFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
