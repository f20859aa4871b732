// ValidCellsTest.cpp - the stored cells of a sheet listed in reading order
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace spreadtest
