// DlgMacroProfSegmentedTest.cpp - the segmented-profile dialog, run as its page runs it, by a scripted user.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <string>
#include <vector>

#include <MacroSubDialogData.h>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgMacroProfSegmented.h"
#include "resources/DlgMacroProfSegmented_ids.h"

namespace {

using testing::ElementsAre;

constexpr int kGrid = IDC_SEGMENTED_GRID;

// Holds only the fields the tests compare. The defaulted == compares doubles exactly and the
// vectors by length and order, so a swapped row counts as a difference.
struct Segment {
    std::string name;
    double clearance;
    bool breakAtPoints;
    std::vector<int> points;
    std::vector<double> values;
    bool operator==(const Segment&) const = default;
};

// The second text is a separate argument because Segment has no field for it; comparisons through
// plainSegments therefore say nothing about it.
MacroProfSegmentedData make(const Segment& s, const std::string& second)
{
    MacroProfSegmentedData d;
    d.name = s.name;
    d.secondText = second;
    d.clearance = s.clearance;
    d.breakAtPoints = s.breakAtPoints;
    for (int p : s.points)
        d.pointNumbers.append(p);
    for (double v : s.values)
        d.values.append(v);
    return d;
}

// Copies the list in its own order, so index 0 of the result is the first segment. Point numbers
// and values are read by their own lengths, so a column longer than the other shows up in the
// comparison.
std::vector<Segment> plainSegments(const Trx_Array<MacroProfSegmentedData>& list)
{
    std::vector<Segment> out;
    for (int i = 0; i < list.logicalLength; ++i) {
        const MacroProfSegmentedData& d = list[i];
        Segment s{d.name.str(), d.clearance, d.breakAtPoints, {}, {}};
        for (int j = 0; j < d.pointNumbers.length(); ++j)
            s.points.push_back(d.pointNumbers[j]);
        for (int j = 0; j < d.values.length(); ++j)
            s.values.push_back(d.values[j]);
        out.push_back(s);
    }
    return out;
}

// Takes the column before the row, as SSGetData does; SS_HEADER as the row reads the column's
// heading. The buffer starts zeroed, so an untouched buffer gives an empty string.
std::string cellData(HWND sheet, int col, int row)
{
    char buf[256] = {};
    SSGetData(sheet, col, row, buf, sizeof buf);
    return buf;
}

class ProfSegmentedTest : public FilteredDialogsFixture {
protected:
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        // The two segments differ in row count (2 and 1) and in the break flag, so data that ends
        // up in the wrong segment fails the comparison.
        dialog.segments.append(make({"Web", 2.5, false, {1, 2}, {10, 20}}, "IPE200"));
        dialog.segments.append(make({"Flange", 0, true, {4}, {7.25}}, "HEA160"));
    }

    DlgMacroProfSegmented dialog;
};

TEST_F(ProfSegmentedTest, ShowsTheFirstSegmentAndListsEveryOne)
{
    // The steps have to be queued before DoModal, which returns only when the dialog closes; the
    // last step must therefore be the one that closes it.
    testkit::Script user;
    user.inDialog([](HWND d) {
        HWND list = testkit::findControl(d, IDC_SEGMENTED_LIST);
        // A failed ASSERT inside this lambda leaves the lambda only, not the test, so the checks
        // after DoModal are still reached.
        ASSERT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(testkit::windowText(list), "Web - IPE200");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_SEGMENTED_NAME)), "Web");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_SEGMENTED_CLEARANCE)), "2.50");
        HWND grid = testkit::findControl(d, kGrid);
        ASSERT_EQ(SSGetMaxRows(grid), 2);
        ASSERT_EQ(SSGetMaxCols(grid), 2);
        EXPECT_EQ(cellData(grid, 1, SS_HEADER), "#1032 nr.");
        EXPECT_EQ(cellData(grid, 2, SS_HEADER), "#1033");
        // Column 1 holds the point numbers and column 2 the values: row 2 is points[1] = 2 beside
        // values[1] = 20, shown with two decimals.
        EXPECT_EQ(cellData(grid, 1, 2), "2");
        EXPECT_EQ(cellData(grid, 2, 2), "20.00");
    });
    user.click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // OK without an edit must give back both segments exactly, including 7.25 of the segment that
    // was never shown.
    EXPECT_THAT(plainSegments(dialog.segments),
                ElementsAre(Segment{"Web", 2.5, false, {1, 2}, {10, 20}}, Segment{"Flange", 0, true, {4}, {7.25}}));
}

TEST_F(ProfSegmentedTest, EditsOfTheShownSegmentAreStoredOnOk)
{
    testkit::Script user;
    user.type(IDC_SEGMENTED_NAME, "Web2").type(IDC_SEGMENTED_CLEARANCE, "3.125").check(IDC_SEGMENTED_BREAK);
    testkit::spread::typeIntoCell(user, kGrid, 2, 1, "11.5");
    user.click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The clearance comes back as 3.125 although the field shows stored numbers with two decimals,
    // so the typed text counts and not a rounded form. Only row 1 of the value column changed,
    // from 10 to 11.5.
    EXPECT_EQ(plainSegments(dialog.segments)[0], (Segment{"Web2", 3.125, true, {1, 2}, {11.5, 20}}));
}

TEST_F(ProfSegmentedTest, SwitchingSegmentsKeepsTheEditsOfBoth)
{
    testkit::Script user;
    user.type(IDC_SEGMENTED_CLEARANCE, "1");
    // Choosing the other segment has to store the typed clearance first, because the same fields
    // are then filled with Flange's data.
    user.choose(IDC_SEGMENTED_LIST, 1);
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_SEGMENTED_NAME)), "Flange");
        EXPECT_EQ(SSGetMaxRows(testkit::findControl(d, kGrid)), 1);
    });
    user.type(IDC_SEGMENTED_NAME, "Top");
    user.choose(IDC_SEGMENTED_LIST, 0);
    // Going back shows the clearance as stored at the first switch: "1" was typed, and "1.00" is
    // its formatted form.
    user.inDialog(
        [](HWND d) { EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_SEGMENTED_CLEARANCE)), "1.00"); });
    user.click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(plainSegments(dialog.segments),
                ElementsAre(Segment{"Web", 1, false, {1, 2}, {10, 20}}, Segment{"Top", 0, true, {4}, {7.25}}));
}

TEST_F(ProfSegmentedTest, RowsInsertedAndDeletedChangeBothColumns)
{
    testkit::Script user;
    testkit::spread::clickCell(user, kGrid, 1, 2);
    user.click(IDC_SEGMENTED_INSERT_ROW);  // a new row 2 above the second point
    testkit::spread::typeIntoCell(user, kGrid, 1, 2, "9");
    testkit::spread::typeIntoCell(user, kGrid, 2, 2, "15");
    // By now the rows are (1, 10), (9, 15), (2, 20). Clicking row 1 makes it the one that the
    // delete button removes, which leaves (9, 15), (2, 20).
    testkit::spread::clickCell(user, kGrid, 1, 1);
    user.click(IDC_SEGMENTED_DELETE_ROW);
    user.click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(plainSegments(dialog.segments)[0], (Segment{"Web", 2.5, false, {9, 2}, {15, 20}}));
}

TEST_F(ProfSegmentedTest, AnEmptyTableTakesItsFirstRowAtTheEnd)
{
    // A segment without points has no row to click, so the insert button must work without a
    // chosen cell and create row 1.
    dialog.segments[1] = make({"Bare", 0, false, {}, {}}, "");
    testkit::Script user;
    user.choose(IDC_SEGMENTED_LIST, 1);
    user.click(IDC_SEGMENTED_INSERT_ROW);
    testkit::spread::typeIntoCell(user, kGrid, 1, 1, "3");
    testkit::spread::typeIntoCell(user, kGrid, 2, 1, "4");
    user.click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(plainSegments(dialog.segments)[1], (Segment{"Bare", 0, false, {3}, {4}}));
}

TEST_F(ProfSegmentedTest, WithoutSegmentsTheDetailIsDisabled)
{
    // Empties the list filled by SetUp before the dialog opens, so there is no segment to show.
    dialog.segments.setLogicalLength(0);
    testkit::Script user;
    user.inDialog([](HWND d) {
        for (int id : {kGrid, IDC_SEGMENTED_NAME, IDC_SEGMENTED_CLEARANCE, IDC_SEGMENTED_BREAK,
                       IDC_SEGMENTED_INSERT_ROW, IDC_SEGMENTED_DELETE_ROW, IDC_SEGMENTED_PICK_POINT})
            EXPECT_FALSE(IsWindowEnabled(testkit::findControl(d, id))) << id;
    });
    // OK must still close the dialog and must not create a segment from the disabled, empty
    // fields.
    user.click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.segments.logicalLength, 0);
}

}  // namespace
