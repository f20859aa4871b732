// WholeWordReplacerTest.cpp - whole-word replacement agrees with replacing name after name through the text
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Trx_StringArray.h"
#include "standards/WholeWordReplacer.h"

namespace {

bool wordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The plain routine: each name in list order, every whole-word occurrence
// (ASCII case ignored) replaced, the search going on after the value.
std::string byEachName(std::string text, const std::vector<std::string>& names, const std::vector<std::string>& values)
{
    for (size_t n = 0; n < names.size(); ++n) {
        const std::string& name = names[n];
        if (name.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        for (size_t at = 0; at + name.size() <= text.size();) {
            bool match = true;
            for (size_t k = 0; k < name.size() && match; ++k)
                match = lower(text[at + k]) == lower(name[k]);
            const size_t after = at + name.size();
            if (!match || (at > 0 && wordChar(text[at - 1])) || (after < text.size() && wordChar(text[after]))) {
                at += match ? name.size() : 1;
                continue;
            }
            text.replace(at, name.size(), values[n]);
            at += values[n].size();
        }
    }
    return text;
}

TEST(WholeWordReplacerTest, AgreesWithReplacingNameAfterNameOverRandomCases)
{
    // Names that overlap, differ in case, look like addresses or hold a
    // blank; values that are addresses, other names or small expressions.
    const std::vector<std::string> namePool = {"a",  "A",     "ab",  "b", "x_1", "C1", "v10",
                                               "v1", "gen_w", "a b", " ", "2",   "1b"};
    const std::vector<std::string> valuePool = {"C1", "D4", "7", "b", "a+1", "AB", "v1*2", "x_1", "Z9", ""};
    const std::vector<std::string> glue = {"+", "*", "-", "(", ")", " ", "&", "\"", ",", "/", "", "2"};
    std::mt19937 rng(20261219);
    auto pick = [&](const std::vector<std::string>& pool) { return pool[rng() % pool.size()]; };
    for (int round = 0; round < 200000; ++round) {
        std::vector<std::string> names, values;
        // Half the lists hold address values only, the case a Calc pass has.
        const bool addressesOnly = round % 2 == 0;
        for (size_t n = 1 + rng() % 6; n > 0; --n) {
            std::string name = pick(namePool);
            if (addressesOnly && name.find(' ') != std::string::npos)
                name = "q";
            names.push_back(name);
            values.push_back(addressesOnly
                                 ? std::string(1, static_cast<char>('A' + rng() % 6)) + std::to_string(rng() % 9)
                                 : pick(valuePool));
        }
        std::string text;
        for (size_t t = rng() % 8; t > 0; --t)
            text += (rng() % 2 ? pick(namePool) : pick(valuePool)) + pick(glue);

        Trx_StringArray nameArray, valueArray;
        for (size_t i = 0; i < names.size(); ++i) {
            nameArray.append(names[i].c_str());
            valueArray.append(values[i].c_str());
        }
        Trx_String got = text.c_str();
        const bool replaced = WholeWordReplacer(nameArray, valueArray, false).replace(got);
        const std::string want = byEachName(text, names, values);
        ASSERT_EQ(got.str(), want) << "text \"" << text << "\", round " << round;
        if (!replaced) {
            ASSERT_EQ(want, text);
        }
    }
}

}  // namespace
