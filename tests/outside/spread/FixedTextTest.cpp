// FixedTextTest.cpp - numbers shown with fixed decimals read as printf writes them
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "outside/spread/src/FixedText.h"

namespace spreadtest {
namespace {

using trxspread::fixedText;

std::string printfFixed(double v, int decimals)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string text = buf;
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

TEST(FixedTextTest, AgreesWithPrintfOnEdgesAndRandomNumbers)
{
    // Ties that round either way, signed zeros, huge and tiny magnitudes.
    for (double v : {0.0,
                     -0.0,
                     -0.0000001,
                     0.5,
                     1.5,
                     2.5,
                     -2.5,
                     0.125,
                     0.375,
                     1.005,
                     2.675,
                     1e15,
                     1e22,
                     -1e300,
                     1.7976931348623157e308,
                     4.9e-324,
                     123456789.123456789,
                     0.1,
                     0.3,
                     9.9999999999999995})
        for (int d = 0; d <= 15; ++d)
            EXPECT_EQ(fixedText(v, d), printfFixed(v, d)) << v << " with " << d;
    for (int d : {-3, 16, 40})  // out of range, held to 0..15
        EXPECT_EQ(fixedText(2.675, d), printfFixed(2.675, d < 0 ? 0 : 15));
    EXPECT_EQ(fixedText(INFINITY, 2), printfFixed(INFINITY, 2));
    EXPECT_EQ(fixedText(-NAN, 2), printfFixed(-NAN, 2));

    std::mt19937_64 rng(20261219);
    std::uniform_int_distribution<int> decimals(0, 15);
    for (int i = 0; i < 450000; ++i) {
        // Any double by its bits, and decimals of a few digits (the numbers
        // a sheet holds) where rounding meets its ties.
        double v;
        if (i % 3 == 2) {
            // Binary fractions: exact ties between two shown numbers.
            v = static_cast<double>(static_cast<int64_t>(rng() % 2000000) - 1000000) /
                static_cast<double>(uint64_t{1} << (1 + rng() % 30));
        } else if (i % 3 == 0) {
            const uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v))
                continue;
        } else {
            v = static_cast<double>(static_cast<int64_t>(rng() % 2000000) - 1000000) /
                std::pow(10.0, static_cast<int>(rng() % 9));
        }
        const int d = decimals(rng);
        ASSERT_EQ(fixedText(v, d), printfFixed(v, d)) << v << " with " << d;
    }
}

}  // namespace
}  // namespace spreadtest
