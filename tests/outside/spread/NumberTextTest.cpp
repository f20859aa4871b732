// NumberTextTest.cpp - reading number texts of cells and formulas: the short way agrees with strtod
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "outside/spread/src/formula/formula_value.h"

namespace spreadtest {
namespace {

using ssformula::parseNumber;
using ssformula::readPlainDecimal;

// Bit for bit, as the same double must come out whichever way reads it.
void expectAsStrtod(const std::string& text)
{
    double fast = 0;
    ASSERT_TRUE(readPlainDecimal(text, fast)) << text;
    const double slow = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << text << ": " << fast << " vs " << slow;
}

TEST(NumberTextTest, PlainDecimalsReadAsStrtodReadsThem)
{
    for (const char* t : {"0", "2.5", "0.1", "0.3", "5.", ".5", "007", "999999999999999", "0.00000000000001",
                          "123456789.123456", "9007199254740.99", "1.7976931348623"})
        expectAsStrtod(t);
    std::mt19937_64 rng(20261219);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 15);
        std::string t;
        for (int d = 0; d < digits; ++d)
            t += static_cast<char>('0' + rng() % 10);
        t.insert(rng() % (t.size() + 1), ".");
        expectAsStrtod(t);
    }
}

TEST(NumberTextTest, OtherTextsAreLeftToTheFullReader)
{
    double v = 0;
    for (const char* t : {"", ".", "1.2.3", "1e5", "-1", "+1", " 1", "1 ", "0x10", "inf", "1234567890123456",
                          "0.000000000000001", "1,5"})
        EXPECT_FALSE(readPlainDecimal(t, v)) << t;
    // ...which still reads every number a cell may hold.
    struct Case {
        const char* text;
        double want;
    };
    for (const Case& c : {Case{" -2.5 ", -2.5}, Case{"+4", 4}, Case{"1e3", 1000},
                          Case{"1234567890123456", 1234567890123456.0}, Case{"-0", 0}})
        EXPECT_TRUE(parseNumber(c.text, v) && v == c.want) << c.text;
    EXPECT_TRUE(parseNumber("-0", v) && std::signbit(v));
    for (const char* t : {"", " ", "-", "1.2.3", "0x10", "inf", "nan", "1e999", "12abc"})
        EXPECT_FALSE(parseNumber(t, v)) << t;
}

}  // namespace
}  // namespace spreadtest
