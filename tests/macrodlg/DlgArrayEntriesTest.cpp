// DlgArrayEntriesTest.cpp - the array-entries dialog, through StartArrayDlg and a scripted user.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <string>
#include <vector>

#include <Drawing.h>
#include <MacroData.h>
#include <Trx_Texts.h>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgArrayEntries.h"
#include "resources/DlgArrayEntries_ids.h"

namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr int kGrid = IDC_ARRAY_GRID;

// Expected dialog texts are fetched by their number, so the tests do not depend on the wording.
std::string t(int n)
{
    return dialString(n);
}

// Column comes before row, as in SSGetData. The zeroed buffer gives an empty string when nothing
// is written to it.
std::string cellData(HWND sheet, int col, int row)
{
    char buf[256] = {};
    SSGetData(sheet, col, row, buf, sizeof buf);
    return buf;
}

std::string text(HWND dialog, int id)
{
    return testkit::windowText(testkit::findControl(dialog, id));
}

// IsWindowVisible is also false while a parent window is hidden, so this tells about the control
// itself only while the dialog is showing. The tests call it from inDialog steps for that reason.
bool visible(HWND dialog, int id)
{
    return IsWindowVisible(testkit::findControl(dialog, id)) != FALSE;
}

// Returns the items in list order, not the text shown in the edit field, which text() reads.
// CB_GETLBTEXT takes no buffer size, so an item must fit into 255 characters.
Names comboItems(HWND dialog, int id)
{
    HWND combo = testkit::findControl(dialog, id);
    Names out;
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char item[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        out.emplace_back(item);
    }
    return out;
}

// One grid row as plain values. The defaulted comparison lets ElementsAre check choice, check mark
// and name in one go.
struct Entry {
    int choice;
    bool checked;
    std::string name;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> entriesOf(const DynArrayData& a)
{
    std::vector<Entry> out;
    for (int i = 0; i < a.entries.logicalLength; ++i)
        out.push_back({a.entries[i].choice, a.entries[i].checked, a.entries[i].value.str()});
    return out;
}

class ArrayEntriesTest : public FilteredDialogsFixture {
protected:
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        Trx_String error;
        // Width and height are cells of kind 1, grade is the only one of kind 3. The combo tests
        // rely on this split to tell the two kinds of offer apart.
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr("macro Frame\n"
                                                              "  module Plate\n"
                                                              "    tab Plate kind=0\n"
                                                              "    cell width kind=1 value=100\n"
                                                              "    cell grade kind=3 value=S235 items=S235;S355\n"
                                                              "    cell height kind=1 value=200\n",
                                                              "\n"),
                                                     error))
            << error.c_str();
        // Cleared after the drawing is read, so the entry-action test finds only what the dialog
        // itself writes.
        clearDrawingRecords();
        // The id can only be looked up once the lines above have been read into the drawing.
        ids.append(Drawing::current().findMacro("Frame")->objectId());
        data.name = "Holes";
        data.arrayType = 0;
        data.designName = "Plates\\Holes";
        data.firstDimName = "width";
        data.secondDimName = "height";
        data.thirdDimName = "grade";
        data.type1Text = "kept";
        // Five different texts, "t1" at index 0 to "t5" at index 4, so fields swapped on the way
        // through the dialog would show.
        for (int i = 0; i < 5; ++i)
            data.texts[i] = Trx_String("t" + std::to_string(i + 1));
        data.entriesToSkip = "1";
        // -1 is the undetermined state: the check box shows it as BST_INDETERMINATE and hands it
        // back as -1 if the user leaves it alone.
        data.firstFlag = -1;
        data.alternating = 1;
        setEntries({{1, true, "50"}, {0, false, "120"}});
    }

    // Splits the entries into the three parallel columns the data takes, always equally long. A
    // second call replaces the entries of the first, which the tests use to start from other rows.
    void setEntries(const std::vector<Entry>& entries)
    {
        AcArray<int> choices;
        AcArray<bool> checks;
        Trx_StringArray names;
        for (const Entry& e : entries) {
            choices.append(e.choice);
            checks.append(e.checked);
            names.append(e.name);
        }
        data.setEntryColumns(choices, checks, names);
    }

    // The dialog changes data in place and returns true for OK, false for Cancel or Escape. The
    // script must be filled before this call, as its steps are played while the dialog is open.
    bool run() { return StartArrayDlg(data, ids, "Plate"); }

    DynArrayData data;
    AcArray<AcDbObjectId> ids;
};

// ---- What shows, by type ----------------------------------------------------------------------

struct TypeCase {
    const char* name;
    int type;
    const char* typeItem;  ///< the selected text of the type combo
    bool firstDim;         ///< 1129 and 1347
    bool thirdDim;         ///< 1131 and 1351
    bool type1Text;        ///< 1134 and 1011
    bool entries;          ///< 1349, the grid and 1089
    int thirdLabel;        ///< text of 1131, 0 empty
};

// Linear and Varies expect the same controls, and Grid differs from them only by its label. Single
// hides both dimensions and the entries and shows its own text instead. List hides only the first
// dimension.
const TypeCase kTypes[] = {
    {"Linear", 0, "#1071", true, true, false, true, 0},  {"Single", 1, "#1072", false, false, true, false, 1076},
    {"Grid", 2, "#1073", true, true, false, true, 1076}, {"List", 3, "#1074", false, true, false, true, 1077},
    {"Varies", -1, "#695", true, true, false, true, 0},
};

class ArrayTypeTest : public ArrayEntriesTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(ArrayTypeTest, ShowsTheControlsOfTheType)
{
    const TypeCase& c = GetParam();
    // Set before run(), so the dialog opens with this type and the user does not switch to it.
    data.arrayType = c.type;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        EXPECT_EQ(text(d, IDC_ARRAY_TYPE), c.typeItem);
        for (int id : {IDC_ARRAY_DIM1_LABEL, IDC_ARRAY_DIM1})
            EXPECT_EQ(visible(d, id), c.firstDim) << id;
        for (int id : {IDC_ARRAY_DIM3_LABEL, IDC_ARRAY_DIM3})
            EXPECT_EQ(visible(d, id), c.thirdDim) << id;
        for (int id : {IDC_ARRAY_TYPE1_LABEL, IDC_ARRAY_TYPE1_TEXT})
            EXPECT_EQ(visible(d, id), c.type1Text) << id;
        for (int id : {IDC_ARRAY_ENTRIES_GROUP, kGrid, IDC_ARRAY_ENTRY_ACTION})
            EXPECT_EQ(visible(d, id), c.entries) << id;
        // The text is checked even where the label is hidden: Single expects text 1076 although
        // 1131 does not show.
        EXPECT_EQ(text(d, IDC_ARRAY_DIM3_LABEL), c.thirdLabel ? t(c.thirdLabel) : "");
        // The data holds "kept" in each case, but the field is filled only for type 1.
        EXPECT_EQ(text(d, IDC_ARRAY_TYPE1_TEXT), c.type == 1 ? "kept" : "");
        EXPECT_FALSE(visible(d, IDC_ARRAY_HIDDEN1));
        EXPECT_FALSE(visible(d, IDC_ARRAY_HIDDEN2));
    });
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(data.arrayType, c.type) << "an untouched type is stored as it came, -1 included";
}

// The name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Types, ArrayTypeTest, testing::ValuesIn(kTypes),
                         [](const testing::TestParamInfo<TypeCase>& i) { return std::string(i.param.name); });

TEST_F(ArrayEntriesTest, DimensionCombosOfferTheModulesVariablesAndKeepTheNamesShown)
{
    // Type 3 is the one whose third combo offers list cells, here grade. The switch to another
    // type further down must then refill that combo.
    data.arrayType = 3;
    // No cell has this name. It has to stay in the field although the list does not contain it.
    data.firstDimName = "not offered";
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(d, IDC_ARRAY_DIM1), ElementsAre("width", "height"));
        EXPECT_THAT(comboItems(d, IDC_ARRAY_DIM2), ElementsAre("width", "height"));
        EXPECT_THAT(comboItems(d, IDC_ARRAY_DIM3), ElementsAre("grade")) << "a list dimension for type 3";
        // The first dimension is hidden for type 3 but keeps its text, which is needed when a
        // later type shows it again.
        EXPECT_EQ(text(d, IDC_ARRAY_DIM1), "not offered");
        EXPECT_EQ(text(d, IDC_ARRAY_DIM3), "grade");
    });
    user.choose(IDC_ARRAY_TYPE, "#1073");
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(d, IDC_ARRAY_DIM3), ElementsAre("width", "height"));
        EXPECT_TRUE(visible(d, IDC_ARRAY_DIM1));
    });
    user.click(IDOK);
    ASSERT_TRUE(run());
    // The unknown name has survived the hidden field, the change of type and OK.
    EXPECT_EQ(data.firstDimName, "not offered");
    EXPECT_EQ(data.arrayType, 2);
}

// ---- Copying back -------------------------------------------------------------------------------

TEST_F(ArrayEntriesTest, OkCopiesBackFieldsFlagsAndEntries)
{
    setEntries({{2, true, "50"}});  // one entry whose choice differs among the macros
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), t(1056) + " (Holes)");
        HWND grid = testkit::findControl(d, kGrid);
        // Choice 2 in the data stands for differing values and shows as "#695", the same text the
        // type combo uses for -1.
        EXPECT_EQ(cellData(grid, 1, 1), "#695");
        EXPECT_EQ(cellData(grid, 3, 1), "50");
        EXPECT_EQ(SendMessage(testkit::findControl(d, IDC_ARRAY_FIRST_FLAG), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    });
    // "depth" is no cell of the module, so this also shows that a dimension typed by hand is
    // accepted.
    user.type(IDC_ARRAY_TEXT2, "second").type(IDC_ARRAY_SKIP, "3").type(IDC_ARRAY_DIM2, "depth");
    user.check(IDC_ARRAY_ALTERNATING, BST_UNCHECKED);
    user.type(IDC_ARRAY_DESIGN, "Plates\\Other");
    user.click(IDOK);
    ASSERT_TRUE(run());
    // The edit field TEXT2 belongs to index 1. Index 0 is checked too, to show that its neighbour
    // was left alone.
    EXPECT_EQ(data.texts[1], "second");
    EXPECT_EQ(data.texts[0], "t1");
    EXPECT_EQ(data.entriesToSkip, "3");
    EXPECT_EQ(data.secondDimName, "depth");
    EXPECT_EQ(data.designName, "Plates\\Other");
    EXPECT_EQ(data.firstFlag, -1) << "an undetermined flag the user left alone";
    EXPECT_EQ(data.alternating, 0);
    EXPECT_EQ(data.type1Text, "kept") << "read back only while the type is 1";
    EXPECT_THAT(entriesOf(data), ElementsAre(Entry{2, true, "50"})) << "the varies choice is kept";
}

TEST_F(ArrayEntriesTest, EntriesEditedInTheGridAreCopiedBack)
{
    testkit::Script user;
    // The helpers take column, then row, and grid rows count from 1 while entries count from 0.
    // Choosing item 1 in row 2 turns the second entry's choice from 0 to 1, the toggle in row 1
    // unchecks "50", and "120" becomes "140".
    testkit::spread::chooseInCombo(user, kGrid, 1, 2, 1);
    testkit::spread::toggleCheck(user, kGrid, 2, 1);
    testkit::spread::typeIntoCell(user, kGrid, 3, 2, "140");
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_THAT(entriesOf(data), ElementsAre(Entry{1, false, "50"}, Entry{1, false, "140"}));
}

TEST_F(ArrayEntriesTest, SwitchingToType1HidesTheEntriesAndReadsItsText)
{
    testkit::Script user;
    user.choose(IDC_ARRAY_TYPE, "#1072");
    user.inDialog([](HWND d) {
        EXPECT_FALSE(visible(d, kGrid));
        EXPECT_TRUE(visible(d, IDC_ARRAY_TYPE1_TEXT));
        // The second dimension keeps its offer for type 1, while the entries disappear.
        EXPECT_THAT(comboItems(d, IDC_ARRAY_DIM2), ElementsAre("width", "height"));
    });
    // Typed only after the switch, because the field is hidden for type 0, with which the dialog
    // opens.
    user.type(IDC_ARRAY_TYPE1_TEXT, "single");
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(data.arrayType, 1);
    EXPECT_EQ(data.type1Text, "single");
}

struct LeaveCase {
    const char* name;
    bool escape;
};

class ArrayLeaveTest : public ArrayEntriesTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(ArrayLeaveTest, LeavesTheDataAsItWas)
{
    // A copy taken before the dialog runs, as data itself is handed to it for changing.
    const DynArrayData before = data;
    testkit::Script user;
    // One edit field and the type are changed first, so leaving has something to discard.
    user.type(IDC_ARRAY_TEXT1, "changed").choose(IDC_ARRAY_TYPE, "#1072");
    if (GetParam().escape)
        user.key(VK_ESCAPE);
    else
        user.click(IDCANCEL);
    EXPECT_FALSE(run());
    EXPECT_EQ(data.texts[0], before.texts[0]);
    EXPECT_EQ(data.arrayType, before.arrayType);
    // No step is left over, so the dialog was ended by the scripted Cancel or Escape and not
    // before it.
    EXPECT_EQ(user.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ArrayLeaveTest, testing::Values(LeaveCase{"Cancel", false}, LeaveCase{"Escape", true}),
                         [](const testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

// ---- The entry action ---------------------------------------------------------------------------

TEST_F(ArrayEntriesTest, ButtonRunsTheActionOnTheActiveRow)
{
    testkit::Script user;
    user.click(IDC_ARRAY_ENTRY_ACTION);  // no active cell yet: the first row
    // Clicking a cell in row 2 makes that row active, so the second click on the button must act
    // there.
    testkit::spread::clickCell(user, kGrid, 3, 2);
    user.click(IDC_ARRAY_ENTRY_ACTION);
    user.click(IDOK);
    ASSERT_TRUE(run());
    std::vector<std::string> writes;
    // Each write becomes one line, such as "entryAction Holes 2=1" for the second row, with the
    // row number counted from 1.
    for (const DrawingWrite& w : drawingWrites())
        writes.push_back(w.what + " " + w.object + " " + w.name + "=" + w.value);
    // The exact list also shows that OK adds no write of its own and that neither click ran the
    // action twice.
    EXPECT_THAT(writes, ElementsAre("entryAction Holes 1=1", "entryAction Holes 2=1"));
}

}  // namespace
