// ReplaceVariablesTest.cpp - a standard's names turned into their cells' addresses agree with the whole-word replacer
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Trx_String.h"
#include "standards/StandardsHelpers.h"
#include "standards/VlStandardsSS.h"
#include "standards/WholeWordReplacer.h"

namespace {

// Folds only A to Z, independent of the locale.
std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Swaps the case of about one letter in three. A number is drawn for each character, letter or
// not.
std::string randomCase(std::string s, std::mt19937& rng)
{
    for (char& c : s)
        if (rng() % 3 == 0)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return s;
}

TEST(ReplaceVariablesTest, AgreesWithTheReplacerOfTheNamesAndTheirFirstAddressesOverRandomCases)
{
    // Mostly word names, some repeated in another case, some written like
    // the cell of another variable, blank or holding other characters: the
    // sheet then takes other ways, which must give the same text.
    const std::vector<std::string> words = {"a", "ab", "b", "x_1", "v1", "v10", "gen_w", "len", "_t", "2", "1b", "AA3"};
    // Names that are not whole words, to reach the sheet's other ways.
    const std::vector<std::string> others = {"", " ", "a b", "x-1", "w\t"};
    // The empty glue and the digits join pieces into longer words: a followed by 2 gives a2, in
    // which the name a must not be replaced.
    const std::vector<std::string> glue = {"+", "*", "-", "(", ")", " ", "&", "\"", ",", "/", "", "2", ".5", "^"};
    // A fixed seed, so a failing round can be run again.
    std::mt19937 rng(20261219);
    auto pick = [&](const std::vector<std::string>& pool) { return pool[rng() % pool.size()]; };
    for (int round = 0; round < 200000; ++round) {
        VlStandardsSS sheet;
        VlVarCells& cells = sheet.varCells();
        std::vector<Trx_String> names, firstAddresses;
        std::vector<std::string> cellAddresses;
        for (size_t n = 1 + rng() % 8; n > 0; --n) {
            VlVarCell cell;
            // Thirty columns go past Z, so addresses with two letters occur. The words v1, v10 and
            // AA3 can then be both a name and another variable's address.
            cell.column = 1 + static_cast<int>(rng() % 30);
            cell.row = 1 + static_cast<int>(rng() % 12);
            const std::string address = (vlstd::getAlfabet(cell.column) + Trx_String(cell.row)).str();
            std::string name;
            // Of 20 values, 2 take an earlier cell's address, 2 the variable's own, 1 an odd name
            // and 15 a word. The first variable has no earlier cell and takes its own address
            // instead.
            const unsigned kind = rng() % 20;
            if (kind < 2 && !cellAddresses.empty())
                name = cellAddresses[rng() % cellAddresses.size()];  // an earlier variable's cell
            else if (kind < 4)
                name = address;  // a later one may sit there too
            else if (kind < 5)
                name = pick(others);
            else
                name = pick(words);
            cell.name = randomCase(name, rng).c_str();
            cells.append(cell);
            cellAddresses.push_back(address);
        }
        // Names equal but for case share the address of the first one: Len in C2 and len in F5
        // both become C2. The search ends at i at the latest.
        for (int i = 0; i < cells.length(); ++i) {
            int first = 0;
            while (lowered(cells[first].name.str()) != lowered(cells[i].name.str()))
                ++first;
            names.push_back(cells[i].name);
            firstAddresses.push_back(Trx_String(cellAddresses[static_cast<size_t>(first)].c_str()));
        }
        std::string text;
        // Up to eight pieces. None at all tests the empty text.
        for (size_t t = rng() % 9; t > 0; --t) {
            const unsigned kind = rng() % 4;
            const std::string piece = kind == 0   ? cells[static_cast<int>(rng() % cells.length())].name.str()
                                      : kind == 1 ? cellAddresses[rng() % cellAddresses.size()]
                                                  : pick(words);
            text += randomCase(piece, rng) + pick(glue);
        }

        // Both replacers change their argument in place, so each gets its own copy.
        Trx_String got = text.c_str();
        ASSERT_EQ(sheet.replaceVariables(got), Acad::eOk);
        Trx_String want = text.c_str();
        WholeWordReplacer(names, firstAddresses, false).replace(want);
        ASSERT_EQ(got.str(), want.str()) << "text \"" << text << "\", round " << round;
    }
}

}  // namespace
