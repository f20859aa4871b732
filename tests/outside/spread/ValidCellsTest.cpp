// ValidCellsTest.cpp - the stored cells of a sheet listed in reading order
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <fpspread.h>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

class ValidCellsTest : public SpreadFixture {};

TEST_F(ValidCellsTest, ListsTheStoredCellsInsideTheSizeInReadingOrder)
{
    SSSetMaxCols(sheet_, 40);
    SSSetMaxRows(sheet_, 100);
    // Across column blocks and row blocks, set out of order.
    const std::vector<std::pair<SS_COORD, SS_COORD>> set = {{3, 70}, {1, 2}, {35, 2}, {2, 33}, {1, 70}, {3, 1}};
    for (const auto& [c, r] : set)
        SSSetData(sheet_, c, r, "x");
    SSSetData(sheet_, 40, 100, "gone");
    SSSetMaxRows(sheet_, 99);  // the last cell now lies outside

    struct Case {
        BOOL byRows;
        std::vector<std::pair<SS_COORD, SS_COORD>> order;
    };
    for (const Case& c : {Case{TRUE, {{3, 1}, {1, 2}, {35, 2}, {2, 33}, {1, 70}, {3, 70}}},
                          Case{FALSE, {{1, 2}, {1, 70}, {2, 33}, {3, 1}, {3, 70}, {35, 2}}}}) {
        ASSERT_EQ(SSGetValidCells(sheet_, c.byRows, nullptr, nullptr, 0), 6);
        std::vector<SS_COORD> cols(6), rows(6);
        ASSERT_EQ(SSGetValidCells(sheet_, c.byRows, cols.data(), rows.data(), 6), 6);
        std::vector<std::pair<SS_COORD, SS_COORD>> got;
        for (size_t i = 0; i < 6; ++i)
            got.emplace_back(cols[i], rows[i]);
        EXPECT_EQ(got, c.order) << (c.byRows ? "by rows" : "by columns");

        // A short buffer takes the first ones and the count stays whole.
        std::vector<SS_COORD> few(2, -1), fewRows(3, -1);
        ASSERT_EQ(SSGetValidCells(sheet_, c.byRows, few.data(), fewRows.data(), 2), 6);
        EXPECT_EQ(std::make_pair(few[1], fewRows[1]), c.order[1]);
        EXPECT_EQ(fewRows[2], -1);
    }
}

// The list of the stored cells `set` (col, row) is that set in reading order,
// by rows and by columns, and a short buffer takes its start.
void expectReadingOrder(HWND sheet, const std::set<std::pair<SS_COORD, SS_COORD>>& set)
{
    const SS_COORD n = static_cast<SS_COORD>(set.size());
    ASSERT_EQ(SSGetValidCells(sheet, TRUE, nullptr, nullptr, 0), n);
    for (BOOL byRows : {TRUE, FALSE}) {
        std::vector<std::pair<SS_COORD, SS_COORD>> want;  // (major, minor)
        for (const auto& [c, r] : set)
            want.emplace_back(byRows ? r : c, byRows ? c : r);
        std::sort(want.begin(), want.end());
        std::vector<SS_COORD> cols(static_cast<size_t>(n)), rows(static_cast<size_t>(n));
        ASSERT_EQ(SSGetValidCells(sheet, byRows, cols.data(), rows.data(), n), n);
        for (size_t i = 0; i < want.size(); ++i) {
            const auto got = byRows ? std::make_pair(rows[i], cols[i]) : std::make_pair(cols[i], rows[i]);
            ASSERT_EQ(got, want[i]) << (byRows ? "by rows, " : "by columns, ") << i;
        }
        std::vector<SS_COORD> few(n / 2 + 1, -1), fewRows(n / 2 + 1, -1);
        ASSERT_EQ(SSGetValidCells(sheet, byRows, few.data(), fewRows.data(), n / 2), n);
        const auto last = byRows ? std::make_pair(fewRows[n / 2 - 1], few[n / 2 - 1])
                                 : std::make_pair(few[n / 2 - 1], fewRows[n / 2 - 1]);
        EXPECT_EQ(last, want[static_cast<size_t>(n / 2 - 1)]) << (byRows ? "by rows" : "by columns");
        EXPECT_EQ(few[n / 2], -1);
    }
}

TEST_F(ValidCellsTest, ManyCellsFarApartComeInReadingOrder)
{
    SSSetMaxCols(sheet_, 70000);
    SSSetMaxRows(sheet_, 300000);
    std::mt19937 rng(20261219);
    std::set<std::pair<SS_COORD, SS_COORD>> set;  // (col, row)
    // Small and large addresses, so that every byte of them differs somewhere.
    for (int i = 0; i < 3000; ++i) {
        const SS_COORD col = i % 3 == 0 ? 1 + rng() % 70000 : 1 + rng() % 12;
        const SS_COORD row = i % 2 == 0 ? 1 + rng() % 300000 : 1 + rng() % 300;
        set.emplace(col, row);
        SSSetData(sheet_, col, row, "x");
    }
    expectReadingOrder(sheet_, set);
}

TEST_F(ValidCellsTest, CellsFillingMostOfTheirExtentComeInReadingOrder)
{
    SSSetMaxCols(sheet_, 12);
    SSSetMaxRows(sheet_, 300);
    std::mt19937 rng(20261220);
    std::set<std::pair<SS_COORD, SS_COORD>> set;  // (col, row)
    // Headers among them, and holes; the corners set so the extent is whole.
    for (SS_COORD col = 0; col <= 12; ++col)
        for (SS_COORD row = 0; row <= 300; ++row)
            if (rng() % 4 != 0 || (col == 12 && row == 300)) {
                set.emplace(col, row);
                SSSetData(sheet_, col, row, "x");
            }
    expectReadingOrder(sheet_, set);
}

}  // namespace
}  // namespace spreadtest
