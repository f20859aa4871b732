// RoundingTest.cpp - ROUND, ROUNDUP and ROUNDDOWN on plain numbers, bit for bit as computed with floor, ceil and pow
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "outside/spread/src/formula/formula_functions.h"

namespace spreadtest {
namespace {

using ssformula::ErrorCode;

// The rounding written out plainly: the digits' whole part, ten to its power,
// the nudge, floor or ceil, the sign back.
ErrorCode reference(int mode, const double* a, size_t argc, double& out)
{
    const double x = a[0], whole = std::trunc(argc > 1 ? a[1] : 0);
    const double scale = std::pow(10.0, whole);
    const double ax = std::fabs(x) * scale;
    if (!std::isfinite(ax)) {
        out = x;
        return ErrorCode::None;
    }
    if (scale == 0) {
        out = 0;
        return ErrorCode::None;
    }
    const double nudge = 1e-9 * std::max(1.0, ax) * 1e-6;
    const double r = mode == 0   ? std::floor(ax + 0.5 + nudge)
                     : mode == 1 ? std::ceil(ax - nudge)
                                 : std::floor(ax + nudge);
    out = std::copysign(r / scale, x) + 0.0;
    return std::isfinite(out) ? ErrorCode::None : ErrorCode::Value;
}

uint64_t bitsOf(double d)
{
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// Numbers of every size, halves and near-halves at many digits, whole and
// broken digit counts on both sides of the table's reach, NaN and infinity.
TEST(RoundingTest, EqualsFloorCeilAndPowBitForBit)
{
    const char* names[] = {"ROUND", "ROUNDUP", "ROUNDDOWN"};
    std::mt19937_64 rng(20261219);
    std::uniform_real_distribution<double> unit(0, 1);
    const double special[] = {0.0,
                              -0.0,
                              0.5,
                              -0.5,
                              2.675,
                              1.005,
                              4503599627370495.5,
                              4503599627370496.0,
                              9007199254740993.0,
                              1e300,
                              -1e300,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const double digitList[] = {
        0,    1,    2,  3,  6,    15,   22,  22.9, 23,   24,   30,
        308,  400,  -1, -2, -0.5, -0.0, 2.7, -15,  -300, -400, std::numeric_limits<double>::quiet_NaN(),
        1e10, -1e10};
    for (int mode = 0; mode < 3; ++mode) {
        const ssformula::BuiltinFunction* fn = ssformula::findBuiltin(names[mode]);
        ASSERT_TRUE(fn && fn->ofNumbers);
        for (int i = 0; i < 300000; ++i) {
            double x;
            switch (i % 4) {
                case 0:  // any size
                    x = std::ldexp(unit(rng), static_cast<int>(rng() % 200) - 100);
                    break;
                case 1:  // a half at some digit, or next to one
                    x = (static_cast<double>(rng() % 2000000) + 0.5) / std::pow(10.0, static_cast<double>(rng() % 8));
                    x = rng() % 3 == 0 ? std::nextafter(x, 0.0) : rng() % 2 ? std::nextafter(x, 1e300) : x;
                    break;
                case 2:  // whole or near whole numbers, large ones too
                    x = std::ldexp(static_cast<double>(rng() % 1000000), static_cast<int>(rng() % 50)) +
                        (rng() % 2 ? 0.0 : unit(rng));
                    break;
                default:
                    x = special[rng() % std::size(special)];
                    break;
            }
            if (rng() % 2)
                x = -x;
            const double args[2] = {x, rng() % 5 == 0 ? unit(rng) * 60 - 30 : digitList[rng() % std::size(digitList)]};
            const size_t argc = rng() % 8 == 0 ? 1 : 2;
            double got = 0, want = 0;
            const ErrorCode e = fn->ofNumbers(args, argc, got), we = reference(mode, args, argc, want);
            ASSERT_EQ(e, we) << names[mode] << " " << x << " " << args[1];
            if (we == ErrorCode::None) {
                ASSERT_EQ(bitsOf(got), bitsOf(want))
                    << names[mode] << "(" << x << "," << args[1] << ") " << got << " against " << want;
            }
        }
    }
}

}  // namespace
}  // namespace spreadtest
