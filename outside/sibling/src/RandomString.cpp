// RandomString.cpp - random texts for keys.
#include "RandomString.h"

#include <random>

// Builds a text from random picks out of letters and, on request, digits, using one engine seeded
// on first use.
Trx_String generateRandomString(int length, bool digits)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static auto* engine = new std::mt19937(std::random_device{}());
    // Both bounds are inclusive: 0 to 51 are the 52 letters, 52 to 61 the digits.
    std::uniform_int_distribution<int> pick(0, digits ? 61 : 51);
    Trx_String text;
    for (int i = 0; i < length; ++i)
        text.append(kAlphabet[pick(*engine)]);
    return text;
}
