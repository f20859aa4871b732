// StdSizeFunctions.cpp - snapping a computed dimension to a listed standard size
#include "standards/StdSizeFunctions.h"

#include <algorithm>
#include <cstdlib>

#include "Trx_StringArray.h"
#include "standards/SSCustomFunctions.h"
#include "standards/StandardsHelpers.h"
#include "standards/StandardsMessages.h"

namespace {

// Distance given to a side that has no candidate, so that the other side wins.
constexpr double kNoCandidate = 999999999.0;

struct Choice {
    bool exists = false;
    double value = 0;
    double distance = kNoCandidate;
};

// The nearer of the two, tried first; the other one when the first fails its
// tolerance; the lower one first on a tie.
bool pickNearer(const Choice& up, const Choice& down, double upTol, double downTol, double lo, double hi,
                double& result)
{
    auto upFits = [&] { return up.exists && up.distance <= upTol && !(up.value < lo); };
    auto downFits = [&] { return down.exists && down.distance <= downTol && !(down.value > hi); };
    if (up.distance < down.distance) {
        if (upFits()) {
            result = up.value;
            return true;
        }
        if (downFits()) {
            result = down.value;
            return true;
        }
        return false;
    }
    if (downFits()) {
        result = down.value;
        return true;
    }
    if (upFits()) {
        result = up.value;
        return true;
    }
    return false;
}

// Reads the arguments from index 1 on, the file first; false on any wrong kind.
bool readArgs(const SS_VALUE* args, short count, int numbers, Trx_String& file, double* values)
{
    if (count < numbers + 1 || !ssValueGetString(args, count, 0, file))
        return false;
    for (int i = 0; i < numbers; ++i)
        if (!ssValueGetNumber(args, count, i + 1, values[i]))
            return false;
    return true;
}

// A size file that is missing gives no candidates; one that exists but
// cannot be read fails the formula rather than rounding as if it were empty.
bool unreadable(const Trx_String& file, int readResult)
{
    Trx_String path = file;
    return readResult != 0 && findDataFile(path);
}

// Told before the size file is read, so also when that file then fails the formula.
void checkTolerances(double down, double up)
{
    if (!(down + up > 0))
        reportInvalidTolerances(down, up);
}

double snap(const std::vector<double>& candidates, double step, double value, double down, double up)
{
    double picked = 0;
    if (pickStdValue(candidates, down, up, value, picked))
        return picked;
    return roundWithTolerance(value, step, up, down);
}

}  // namespace

int readStdSizes(const Trx_String& file, std::vector<double>& first, std::vector<double>& second)
{
    first.clear();
    second.clear();
    Trx_String path = file;
    Trx_StringArray lines;
    if (!findDataFile(path) || !readTextLines(path, lines))
        return 3;
    for (int i = 0; i < lines.logicalLength; ++i) {
        Trx_String line = vlstd::removeLineComment(vlstd::removeComments(lines[i]));
        // A line left with blanks only (an indented comment) lists no size;
        // read as a number it would offer 0 as a size.
        if (line.str().find_first_not_of(" \t") == std::string::npos)
            continue;
        Trx_String a, b;
        if (splitStringAtSymbol(line, "x", a, b, true)) {
            first.push_back(std::atof(a.c_str()));
            second.push_back(std::atof(b.c_str()));
        } else {
            first.push_back(std::atof(line.c_str()));
            second.push_back(0.0);
        }
    }
    return 0;
}

int readStdWidths(const Trx_String& file, double thickness, std::vector<double>& widths)
{
    widths.clear();
    std::vector<double> a, b;
    if (readStdSizes(file, a, b) != 0)
        return 3;
    for (size_t i = 0; i < a.size(); ++i)
        if (b[i] == 0.0 || b[i] == thickness)
            widths.push_back(a[i]);
    std::sort(widths.begin(), widths.end());
    return 0;
}

bool pickStdValue(const std::vector<double>& candidates, double down, double up, double value, double& result)
{
    Choice above, below;
    for (double x : candidates) {
        if (x > value) {
            double d = x - value;
            if (d < above.distance) {
                above = {true, x, d};
            }
        } else {
            double d = value - x;
            if (d < below.distance) {
                below = {true, x, d};
            }
        }
    }
    return pickNearer(above, below, up, down, value - down, value + up, result);
}

double roundDownTo(double a, double step)
{
    double r = vlstd::roundTo(a, step);
    if (r > a)
        r -= std::abs(step);
    return r;
}

double roundWithTolerance(double value, double step, double up, double down)
{
    const double lo = value - down;
    const double hi = value + up;
    double a = std::max(std::min(value, hi), lo);
    Choice roundedUp{true, vlstd::roundUp(a, step), 0};
    Choice roundedDown{true, roundDownTo(a, step), 0};
    roundedUp.distance = roundedUp.value - value;
    roundedDown.distance = value - roundedDown.value;
    // Rounded values are bounded the other way round from listed ones: the
    // rounded-up value must not pass hi, the rounded-down one not pass lo.
    auto upFits = [&] { return roundedUp.distance <= up && !(roundedUp.value > hi); };
    auto downFits = [&] { return roundedDown.distance <= down && !(roundedDown.value < lo); };
    if (roundedUp.distance < roundedDown.distance) {
        if (upFits())
            return roundedUp.value;
        if (downFits())
            return roundedDown.value;
        return a;
    }
    if (downFits())
        return roundedDown.value;
    if (upFits())
        return roundedUp.value;
    return a;
}

void reportInvalidTolerances(double down, double up)
{
    if (!standardsShowErrors())
        return;
    Trx_String text = "Invalid tolerances provided.\n DownTolerance is :";
    text += Trx_String(down, 2, false);
    text += "UpTolerance is :";
    text += Trx_String(up, 2, false);
    text += "\nAdding both tolerances should result in a positive value.";
    standardsMessageBox(text);
}

namespace {

// The size and thickness functions: the same arguments, the first or the
// second values of the size file as candidates.
BOOL snapToListedValue(LPSS_VALUE result, LPSS_VALUE args, short count, bool secondValues)
{
    ssValueSetEmpty(result);
    Trx_String file;
    double v[4];  // step, value, down, up
    if (!readArgs(args, count, 4, file, v))
        return FALSE;
    checkTolerances(v[2], v[3]);
    std::vector<double> first, second;
    if (unreadable(file, readStdSizes(file, first, second)))
        return FALSE;
    ssValueSetNumber(result, snap(secondValues ? second : first, v[0], v[1], v[2], v[3]));
    return TRUE;
}

}  // namespace

BOOL stdSizeWithToleranceFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    return snapToListedValue(result, args, count, false);
}

BOOL stdThicknessWithToleranceFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    return snapToListedValue(result, args, count, true);
}

BOOL stdWidthWithToleranceFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    Trx_String file;
    double v[5];  // step, thickness, value, down, up
    if (!readArgs(args, count, 5, file, v))
        return FALSE;
    checkTolerances(v[3], v[4]);
    std::vector<double> widths;
    if (unreadable(file, readStdWidths(file, v[1], widths)))
        return FALSE;
    ssValueSetNumber(result, snap(widths, v[0], v[2], v[3], v[4]));
    return TRUE;
}
