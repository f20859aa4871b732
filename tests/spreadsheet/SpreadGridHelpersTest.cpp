// SpreadGridHelpersTest.cpp - the width rules, cell texts by kind and the row helpers.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "SheetFixture.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace sheettest {
namespace {

// A client width of 400 pixels; -1 in `want` leaves a width unchecked.
struct WidthCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int cols;
    bool rowHeaders;
    bool scrollBar;
    std::function<void(CWnd*)> rule;
    // Needs cols + 1 entries, because the test reads it at each index from 0 to cols.
    std::vector<int> want;  // the row-header column, then columns 1..cols
};

AcArray<int> list(std::initializer_list<int> values)
{
    AcArray<int> a;
    for (int v : values)
        a.append(v);
    return a;
}

// Shares are whole pixels, rounded down. FixedLastNoHeader: (400 - 40) / 3 = 120; a visible header
// takes a share too, so 360 / 4 = 90. PercentOfLastThree: 53% of 400 is 212, 212 / 3 = 70, and the
// other two columns split 400 - 210, giving 95 each. A fixed width above the equal share is
// dropped, as in FixedAboveShare. LessScrollBar loses 17 pixels to the bar, whereas PercentOfAll
// still counts from 400.
const WidthCase kWidthCases[] = {
    {"ShareWithoutFixed", 4, false, false, [](CWnd* s) { fitColumnWidths(s, false, -1); }, {100, 100, 100, 100, 100}},
    {"FixedLastNoHeader", 4, false, false, [](CWnd* s) { fitColumnWidths(s, false, 40); }, {120, 120, 120, 120, 40}},
    {"FixedLastWithHeader", 4, true, false, [](CWnd* s) { fitColumnWidths(s, false, 40); }, {90, 90, 90, 90, 40}},
    {"FixedFirst", 4, false, false, [](CWnd* s) { fitColumnWidths(s, true, 40); }, {120, 40, 120, 120, 120}},
    {"FixedAboveShare", 4, false, false, [](CWnd* s) { fitColumnWidths(s, false, 150); }, {100, 100, 100, 100, 100}},
    {"LessScrollBar", 1, false, true, [](CWnd* s) { fitColumnWidths(s, false, -1); }, {383, 383}},
    {"OneColumnFixed", 1, false, false, [](CWnd* s) { fitColumnWidths(s, false, 40); }, {400, 400}},
    {"PercentOfLastThree", 5, false, false, [](CWnd* s) { fitColumnsByPercent(s, -3, 53); }, {-1, 95, 95, 70, 70, 70}},
    {"PercentOfFirstTwo", 4, true, false, [](CWnd* s) { fitColumnsByPercent(s, 2, 50); }, {66, 100, 100, 66, 66}},
    {"PercentOfAll", 5, false, true, [](CWnd* s) { fitColumnsByPercent(s, 5, 50); }, {-1, 40, 40, 40, 40, 40}},
    {"PercentBeyondSheet", 2, false, false, [](CWnd* s) { fitColumnsByPercent(s, -7, 50); }, {-1, 100, 100}},
    {"PercentOfNone", 4, false, false, [](CWnd* s) { fitColumnsByPercent(s, 0, 50); }, {-1, 100, 100, 100, 100}},
    {"AroundSecond", 4, false, false, [](CWnd* s) { fitColumnsAroundFixed(s, 2, 40); }, {-1, 120, 40, 120, 120}},
    {"AroundHeader", 4, true, false, [](CWnd* s) { fitColumnsAroundFixed(s, -32767, 52); }, {52, 87, 87, 87, 87}},
    {"AroundOnlyColumn", 1, false, false, [](CWnd* s) { fitColumnsAroundFixed(s, 1, 150); }, {-1, 150}},
    {"AroundHiddenHeader", 4, false, false, [](CWnd* s) { fitColumnsAroundFixed(s, 0, 52); }, {52, 100, 100, 100, 100}},
    {"ListsWithHeader",
     4,
     true,
     false,
     [](CWnd* s) {
         // Column 0 is the row header. The three columns not listed share the rest: (400 - 160 -
         // 22) / 3 = 72.
         setColumnWidthsByLists(s, list({0, 2}), list({160, 22}));
     },
     {160, 72, 22, 72, 72}},
    {"ListsCoverAll",
     2,
     false,
     false,
     [](CWnd* s) {
         // With a width given for each column nothing is left to share, and the columns need not
         // fill the 400 pixels.
         setColumnWidthsByLists(s, list({1, 2}), list({100, 50}));
     },
     {-1, 100, 50}},
    {"ListsLongerThanWidths",
     3,
     false,
     false,
     [](CWnd* s) {
         // Column 3 has no matching width and is left untouched, yet it still counts in the
         // division: (400 - 100) / 2 = 150 for column 2.
         setColumnWidthsByLists(s, list({1, 3}), list({100}));
     },
     {-1, 100, 150, -1}},
};

class WidthRuleTest : public SheetFixture, public testing::WithParamInterface<WidthCase> {};

// The header and scroll bar are switched before the client area is sized, so each rule starts from
// a client width of 400 whatever the case shows.
TEST_P(WidthRuleTest, GivesTheColumnsTheirWidths)
{
    const WidthCase& c = GetParam();
    makeSheet(c.cols, 3);
    SSSetBool(h(), SSB_SHOWROWHEADERS, c.rowHeaders);
    SSSetBool(h(), SSB_VERTSCROLLBAR, c.scrollBar);
    setClientSize(400, 200);
    // No rule in the table yields 11, so a column that still has it was not touched.
    for (int col = 0; col <= c.cols; ++col)
        SSSetColWidthInPixels(h(), col, 11);
    c.rule(sheet.get());
    for (int col = 0; col <= c.cols; ++col) {
        SCOPED_TRACE(col);
        // A negative entry is checked as well: it expects the preset 11 pixels, meaning that the
        // rule left the column alone.
        EXPECT_EQ(colWidth(col), c.want[col] < 0 ? 11 : c.want[col]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, WidthRuleTest, testing::ValuesIn(kWidthCases),
                         [](const auto& i) { return std::string(i.param.name); });

using GridHelpersTest = SheetFixture;

// The null calls pass if they return at all. On a sheet without columns the header width, the
// column count and the change flag must stay as they were.
TEST_F(GridHelpersTest, RulesDoNothingForANullSheetOrNoColumns)
{
    fitColumnWidths(nullptr, false, -1);
    fitColumnsByPercent(nullptr, 2, 50);
    fitColumnsAroundFixed(nullptr, 1, 10);
    setColumnWidthsByLists(nullptr, list({1}), list({10}));
    makeSheet(0, 2);
    int headerBefore = 0;
    ASSERT_TRUE(SSGetColWidthInPixels(h(), 0, &headerBefore));
    // Cleared after the setup, so the flag covers only the two calls below.
    clearChanged();
    fitColumnsByPercent(sheet.get(), 0, 50);
    // On a sheet that has columns, fixing column 0 does set the header's width, as
    // AroundHiddenHeader shows; with none it must not.
    fitColumnsAroundFixed(sheet.get(), 0, 10);
    int headerAfter = 0;
    ASSERT_TRUE(SSGetColWidthInPixels(h(), 0, &headerAfter));
    EXPECT_EQ(headerAfter, headerBefore);
    EXPECT_EQ(SSGetMaxCols(h()), 0);
    EXPECT_FALSE(changed());
}

// Kind 0 reads the data, 1 the formula, 2 the tag and 3 the value. An empty cell or an unknown
// kind gives false and empties the text.
TEST_F(GridHelpersTest, CellTextByKind)
{
    makeSheet(3, 3);
    // One cell holds three different texts, "2*3", "tagged" and the result "6", so a mixed-up kind
    // cannot pass.
    SSSetFormula(h(), 1, 1, "2*3", TRUE);
    SSSetCellTag(h(), 1, 1, "tagged");
    SSSetData(h(), 2, 1, "typed");
    Trx_String text = "old";
    EXPECT_TRUE(getCellString(sheet.get(), 1, 1, text, 1));
    EXPECT_EQ(text, Trx_String("2*3"));
    EXPECT_TRUE(getCellString(sheet.get(), 1, 1, text, 2));
    EXPECT_EQ(text, Trx_String("tagged"));
    EXPECT_TRUE(getCellString(sheet.get(), 1, 1, text, 3));
    EXPECT_EQ(text, Trx_String("6"));
    EXPECT_TRUE(getCellString(sheet.get(), 2, 1, text, 0));
    EXPECT_EQ(text, Trx_String("typed"));
    EXPECT_FALSE(getCellString(sheet.get(), 3, 3, text, 0));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(getCellString(sheet.get(), 2, 1, text, 7));
    EXPECT_TRUE(text.isEmpty());
    // The wrapper's own getter answers true for an empty cell and any kind.
    EXPECT_TRUE(sheet->getCellText(3, 3, text, 0));
    EXPECT_TRUE(sheet->getCellText(2, 1, text, 7));
    EXPECT_TRUE(text.isEmpty());
    // Column 4 lies outside the three columns, which the wrapper's getter does refuse.
    EXPECT_FALSE(sheet->getCellText(4, 1, text, 0));
}

// Each row holds its own number, so moved rows can be recognised. Inserting below row 2 makes an
// empty row 3 and pushes "3" down to row 4; the active cell moves to the new row and keeps its
// column.
TEST_F(GridHelpersTest, InsertAndDeleteAtTheActiveCell)
{
    makeSheet(2, 3);
    for (int r = 1; r <= 3; ++r)
        SSSetData(h(), 1, r, std::to_string(r).c_str());
    SSSetActiveCell(h(), 2, 2);
    insertRowBelowActive(sheet.get());
    EXPECT_EQ(sheet->getMaxRows(), 4);
    EXPECT_EQ(data(1, 3), "");
    EXPECT_EQ(data(1, 4), "3");
    SS_COORD col = 0;
    SS_COORD row = 0;
    SSGetActiveCell(h(), &col, &row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);

    // Deleting the last row leaves the active cell on the new last row.
    SSSetActiveCell(h(), 1, 4);
    deleteActiveRow(sheet.get());
    EXPECT_EQ(sheet->getMaxRows(), 3);
    SSGetActiveCell(h(), &col, &row);
    EXPECT_EQ(row, 3);
    // Deleting also leaves the cell in edit mode, so the user can type on at once.
    EXPECT_TRUE(SSGetEditMode(h()));
}

}  // namespace
}  // namespace sheettest
