// DlgEditLibSimpleTest.cpp - adding one section to a profile table through
// StartDlgEditLibSimple, as a person fills the dialog in.
#include <gmock/gmock.h>
#include <testkit.h>

#include <string>
#include <vector>

#include "LibraryDialogFixture.h"
#include "LibraryFixture.h"
#include "Trx_Texts.h"
#include "library/DlgEditLibSimple.h"
#include "resources/DlgEditLibSimple_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = std::vector<std::string>;

// Counts from 1. Label and value ids each advance by two per field, so value 5 has the id of value
// 1 plus 8. Renumbering the controls in the resource breaks this arithmetic.
int valueId(int i)
{
    return IDC_EDITLIBSIMPLE_VALUE1 + 2 * (i - 1);
}

// Same step of two from the first label: label 11 has the id of label 1 plus 20.
int labelId(int i)
{
    return IDC_EDITLIBSIMPLE_LABEL1 + 2 * (i - 1);
}

std::string itemText(HWND dialog, int id)
{
    return testkit::windowText(GetDlgItem(dialog, id));
}

// Every test gets its own copy of the RHS table, eight rows of which 150x100x5 is inactive, and
// checks the rows in memory after the dialog has closed.
class DlgEditLibSimpleTest : public LibraryDialogFixture {
protected:
    void SetUp() override
    {
        LibraryDialogFixture::SetUp();
        // Has to follow the base SetUp, because the table is taken from the library that the
        // fixture prepares.
        rhs = table("RHS");
    }

    // The first entry goes to value 1, the second to value 2 and so on. Fields beyond the end of
    // the list keep what the template row put there.
    static void typeValues(testkit::Script& user, const std::vector<std::string>& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            user.type(valueId(static_cast<int>(i) + 1), values[i]);
    }

    Trx_ProfValuesTable rhs;
};

// The dialog starts from the template row 200x100x5 and rebuilds the name while values are typed.
// The radius 12 is the fourth value but no part of the name, which takes the first three numbers
// only.
TEST_F(DlgEditLibSimpleTest, ComposesTheNameInTheTablesOrderAndInsertsItSorted)
{
    std::string startName, composed, label1, label4;
    bool fifthShown = true;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        startName = itemText(d, IDC_EDITLIBSIMPLE_NAME);
        label1 = itemText(d, labelId(1));
        label4 = itemText(d, labelId(4));
        fifthShown = IsWindowVisible(GetDlgItem(d, valueId(5)));
    });
    typeValues(user, {"300", "200", "8", "12"});
    user.inDialog([&](HWND d) { composed = itemText(d, IDC_EDITLIBSIMPLE_NAME); });
    user.click(IDOK);
    // A result the dialog would not give, so a row that was left unwritten is noticed.
    int row = -5;
    ASSERT_TRUE(StartDlgEditLibSimple("200x100x5", rhs, row));
    EXPECT_EQ(startName, "RHS 200x100x5");
    EXPECT_EQ(label1, "A. h:");
    EXPECT_EQ(label4, "D. r:");
    EXPECT_FALSE(fifthShown);
    EXPECT_EQ(composed, "RHS 300x200x8");
    ASSERT_EQ(rhs.rows.logicalLength, 9);
    // Columns 0 to 5 hold the system name, the active mark and the names in four languages; the
    // values start at column 6. The system name goes without the "RHS" prefix that the language
    // names carry.
    EXPECT_EQ(plainRows(rhs)[8], (Row{"300x200x8", "1", "RHS 300x200x8", "RHS 300x200x8", "RHS 300x200x8",
                                      "RHS 300x200x8", "300", "200", "8", "12"}));
    EXPECT_EQ(row, 7);  // the inactive 150x100x5 does not count
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

// The two positions differ as soon as an inactive row stands before the new one: index counts that
// row, activeRow does not.
struct PlaceCase {
    const char* name;
    const char* templateName;
    std::vector<std::string> values;
    const char* sysName;
    int index;      // among all rows
    int activeRow;  // what the caller gets
};

// Sizes are ordered by their numbers, not as text: 80x40x3 comes before 100x50x4 at index 0,
// although "8" sorts after "1". 160x80x4 lands at index 5 behind the inactive 150x100x5, which
// makes it active row 4. 80x80x3 has no smaller square to follow and so goes to index 1, and
// 300x300x10 goes to index 7, with one row still behind it.
const PlaceCase kPlaces[] = {
    // Squares go after their sorted predecessor among the squares only.
    {"SquareAfterSmallerSquare", "100x100x4", {"150", "150", "6", "12"}, "150x150x6", 4, 4},
    {"SmallestSquareAfterTheFirstRow", "100x100x4", {"80", "80", "3", "6"}, "80x80x3", 1, 1},
    {"LargestSquareAfterTheLastSquare", "200x200x8", {"300", "300", "10", "20"}, "300x300x10", 7, 6},
    // Other sizes go to their sorted place among all names.
    {"OtherSizeAmongAll", "200x100x5", {"150", "50", "4", "8"}, "150x50x4", 4, 4},
    {"OtherSizeAfterInactive", "200x100x5", {"160", "80", "4", "8"}, "160x80x4", 5, 4},
    {"OtherSizeFirst", "200x100x5", {"80", "40", "3", "6"}, "80x40x3", 0, 0},
};

class DlgEditLibSimplePlaceTest : public DlgEditLibSimpleTest, public testing::WithParamInterface<PlaceCase> {};

// The fixture is built anew for each case, so each insertion starts from the same eight rows and
// must end with nine.
TEST_P(DlgEditLibSimplePlaceTest, NewSizeStandsAtItsSortedPlace)
{
    const PlaceCase& c = GetParam();
    testkit::Script user;
    typeValues(user, c.values);
    user.click(IDOK);
    int row = -5;
    ASSERT_TRUE(StartDlgEditLibSimple(c.templateName, rhs, row));
    ASSERT_EQ(rhs.rows.logicalLength, 9);
    EXPECT_EQ(rhs.rows[c.index][0].str(), c.sysName);
    EXPECT_EQ(row, c.activeRow);
}

// gtest builds the test names from the name member, so these must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Sizes, DlgEditLibSimplePlaceTest, testing::ValuesIn(kPlaces),
                         [](const auto& i) { return std::string(i.param.name); });

// The name 100x100x4 contains the number 100 twice. Matching by value alone could assign the first
// field to both; the expected order 0, 1, 2 shows that a value already taken is not used again.
TEST_F(DlgEditLibSimpleTest, EqualValuesOfASquareNameTakeOneValueEach)
{
    std::vector<int> order;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        // FromHandlePermanent returns only an object attached by the program, not a temporary
        // wrapper, so the dynamic_cast can really tell whether this is the dialog. The order is
        // copied out here because the object is gone once the call returns.
        auto* dialog = dynamic_cast<DlgEditLibSimple*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->nameOrder().length(); ++i)
            order.push_back(dialog->nameOrder()[i]);
    });
    user.click(IDCANCEL);
    int row = -5;
    EXPECT_FALSE(StartDlgEditLibSimple("100x100x4", rhs, row));
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    // Cancel leaves both the caller's row and the table as they were.
    EXPECT_EQ(row, -5);
    EXPECT_EQ(rhs.rows.logicalLength, 8);
}

// Three attempts in one dialog, which stays open after each refusal. The composed 120x60x5 exists
// already; the typed 200X100X5 differs from an existing name only in case and is refused too;
// "Special" is free. The values 120, 60, 5 and 10 are accepted then, since it is the name that
// must be unique, not the dimensions.
TEST_F(DlgEditLibSimpleTest, ExistingSizeIsRefusedInBothNamingModes)
{
    testkit::Script user;
    typeValues(user, {"120", "60", "5", "10"});
    user.click(IDOK).answerMessageBox(IDOK);
    user.click(IDC_EDITLIBSIMPLE_TYPENAME).type(IDC_EDITLIBSIMPLE_NAME, "200X100X5");
    user.click(IDOK).answerMessageBox(IDOK);
    user.type(IDC_EDITLIBSIMPLE_NAME, "Special");
    user.click(IDOK);
    int row = -5;
    ASSERT_TRUE(StartDlgEditLibSimple("200x100x5", rhs, row));
    // Stops the test before the two messages are indexed, should fewer have appeared.
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, "The table already has a section of this name: <120x60x5>");
    EXPECT_EQ(testkit::messageBoxes()[1].text, "The table already has a section of this name: <200X100X5>");
    EXPECT_EQ(testkit::messageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    // A typed name goes to every language unchanged; "Special" sorts after all sizes.
    ASSERT_EQ(rhs.rows.logicalLength, 9);
    EXPECT_EQ(plainRows(rhs)[8],
              (Row{"Special", "1", "Special", "Special", "Special", "Special", "120", "60", "5", "10"}));
    // The new row is at index 8, and the inactive 150x100x5 before it is not counted.
    EXPECT_EQ(row, 7);
}

// While the name is typed, changing a value must not overwrite it, so "mine" survives the 222.
// Going back to composing rebuilds the name at once from the current values, without a further
// edit.
TEST_F(DlgEditLibSimpleTest, NameEditIsOpenOnlyWhileTheNameIsTyped)
{
    std::vector<bool> enabled;
    std::string afterTyping;
    testkit::Script user;
    auto record = [&](HWND d) { enabled.push_back(IsWindowEnabled(GetDlgItem(d, IDC_EDITLIBSIMPLE_NAME))); };
    user.inDialog(record).click(IDC_EDITLIBSIMPLE_TYPENAME).inDialog(record);
    user.type(IDC_EDITLIBSIMPLE_NAME, "mine").type(valueId(1), "222");
    user.inDialog([&](HWND d) { afterTyping = itemText(d, IDC_EDITLIBSIMPLE_NAME); });
    user.click(IDC_EDITLIBSIMPLE_COMPOSE).inDialog(record).inDialog([&](HWND d) {
        afterTyping += "|" + itemText(d, IDC_EDITLIBSIMPLE_NAME);
    });
    user.click(IDCANCEL);
    int row = 0;
    EXPECT_FALSE(StartDlgEditLibSimple("200x100x5", rhs, row));
    EXPECT_THAT(enabled, ElementsAre(false, true, false));
    EXPECT_EQ(afterTyping, "mine|RHS 222x100x5");
}

// The wall is 5 in each case, so the radius alone decides whether the row is accepted.
struct TubeCheckCase {
    const char* name;
    const char* radius;
    bool accepted;
};

// The limit itself is covered: a radius equal to the wall of 5 is refused, as is 2.5, while 6 and
// the special value 0 pass.
const TubeCheckCase kTubeChecks[] = {
    {"NoRadius", "0", true},
    {"RadiusAboveWall", "6", true},
    {"RadiusEqualToWall", "5", false},
    {"RadiusBelowWall", "2.5", false},
};

class DlgEditLibSimpleTubeTest : public DlgEditLibSimpleTest, public testing::WithParamInterface<TubeCheckCase> {};

TEST_P(DlgEditLibSimpleTubeTest, RadiusMustBeZeroOrAboveTheWall)
{
    const TubeCheckCase& c = GetParam();
    testkit::Script user;
    typeValues(user, {"300", "200", "5", c.radius});
    // A refused case needs extra steps: close the message, then correct the radius to 0. The OK
    // after this branch is thus the first attempt for accepted values and the second for refused
    // ones, and each case ends with one row added.
    if (!c.accepted)
        user.click(IDOK).answerMessageBox(IDOK).type(valueId(4), "0");
    user.click(IDOK);
    int row = -5;
    ASSERT_TRUE(StartDlgEditLibSimple("200x100x5", rhs, row));
    if (c.accepted) {
        EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
        // Column 9 is the radius: six fixed columns, then the fourth value.
        EXPECT_EQ(rhs.rows[8][9].str(), c.radius);
    } else {
        ASSERT_EQ(testkit::messageBoxes().size(), 1u);
        EXPECT_EQ(testkit::messageBoxes()[0].text,
                  "The radius must be 0 or greater than the wall thickness.\nThe section was not added.\n\n"
                  "Please correct the values.");
        EXPECT_EQ(testkit::messageBoxes()[0].caption, "Section library");
        // The rejected row left the table again: one new row only.
        EXPECT_EQ(rhs.rows.logicalLength, 9);
        EXPECT_EQ(rhs.rows[8][9].str(), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Radius, DlgEditLibSimpleTubeTest, testing::ValuesIn(kTubeChecks),
                         [](const auto& i) { return std::string(i.param.name); });

// No HEA section is called "nothing", so the dialog starts from the first row, HEA 100. The fourth
// value of 1 is stored without a message, as the radius rule belongs to the tube shape. The name
// 110 sorts right behind 100, at index 1.
TEST_F(DlgEditLibSimpleTest, OtherShapesAreNotCheckedAndUnknownTemplatesStartFromTheFirstRow)
{
    Trx_ProfValuesTable hea = table("HEA");
    std::string startName;
    testkit::Script user;
    user.inDialog([&](HWND d) { startName = itemText(d, IDC_EDITLIBSIMPLE_NAME); });
    user.click(IDC_EDITLIBSIMPLE_TYPENAME).type(IDC_EDITLIBSIMPLE_NAME, "110").type(valueId(4), "1").click(IDOK);
    int row = -5;
    ASSERT_TRUE(StartDlgEditLibSimple("nothing", hea, row));
    EXPECT_EQ(startName, "HEA 100");
    EXPECT_EQ(hea.rows[1][0].str(), "110");
    EXPECT_EQ(hea.rows[1][9].str(), "1");
    EXPECT_EQ(row, 1);
}

// The table has twelve value columns, and its system name is made of ten numbers. Only L1 gets a
// text in the language file, so label 11 shows how a header without a text appears: as its key
// behind a "#".
TEST_F(DlgEditLibSimpleTest, DrawingShapesLabelTheirValuesByHeaderAndLateValuesDoNotRecompose)
{
    writeLibraryFile("Languages/EN/macro.txt", "[Prof]\nL1=Length\n");
    // The texts have to be loaded again after the file is written, or L1 would have no translation
    // when the labels are made.
    reloadTexts();
    Trx_ProfValuesTable frame;
    frame.name = "FR";
    frame.shape = "Frame.dwg";
    frame.headers = texts({"SysName", "I/O", "EN", "DE", "NL", "FR"});
    Trx_StringArray row = texts({"1x2x3x4x5x6x7x8x9x10", "1", "F 1", "F 1", "F 1", "F 1"});
    // Appends header and value together so that they stay aligned: value v ends up in column v +
    // 5, which puts value 11 in column 16 and value 12 in column 17.
    for (int v = 1; v <= 12; ++v) {
        frame.headers.append(Trx_String("L" + std::to_string(v)));
        row.append(Trx_String(std::to_string(v)));
    }
    frame.rows.append(row);
    std::string label1, label11, afterNinth;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        label1 = itemText(d, labelId(1));
        label11 = itemText(d, labelId(11));
    });
    // Values 9 and 11 are changed before value 1, so the name read in the next step shows the
    // effect of late values alone.
    user.type(valueId(9), "90").type(valueId(11), "110");
    user.inDialog([&](HWND d) { afterNinth = itemText(d, IDC_EDITLIBSIMPLE_NAME); });
    user.type(valueId(1), "11").click(IDOK);
    int result = -5;
    ASSERT_TRUE(StartDlgEditLibSimple("", frame, result));
    EXPECT_EQ(label1, "A. Length:");
    EXPECT_EQ(label11, "K. #Prof:L11:");
    EXPECT_EQ(afterNinth, "F 1");  // values 9 to 11 leave the name alone
    ASSERT_EQ(frame.rows.logicalLength, 2);
    // At OK the name takes all shown values; the twelfth, without an edit, is emptied.
    EXPECT_EQ(frame.rows[1][0].str(), "11x2x3x4x5x6x7x8x90x10");
    EXPECT_EQ(frame.rows[1][16].str(), "110");
    EXPECT_EQ(frame.rows[1][17].str(), "");
    // The original row keeps index 0 and the new one follows it, both active.
    EXPECT_EQ(result, 1);
}

// Without rows there is no template to copy, so OK adds nothing. The call still returns true, and
// the caller has to recognise the case by row -1, which here replaces the 3 set before.
TEST_F(DlgEditLibSimpleTest, EmptyTableInsertsNothingAndSaysRowMinusOne)
{
    // Keeps the shape and headers of RHS, so the missing rows are the one thing that differs from
    // a normal table.
    Trx_ProfValuesTable empty = rhs;
    empty.rows.setLogicalLength(0);
    testkit::Script user;
    user.click(IDOK);
    int row = 3;
    ASSERT_TRUE(StartDlgEditLibSimple("200x100x5", empty, row));
    EXPECT_EQ(row, -1);
    EXPECT_EQ(empty.rows.logicalLength, 0);
}

}  // namespace
