// DlgMacroSettingsListsTest.cpp - the lists, variables and texts pages of the
// macro settings, used from the constraints editor.
#include <MacroSettingsData.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_user.h>

#include <string>
#include <vector>

#include "ConstrEditorFixture.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgEditConstraints_ids.h"
#include "resources/DlgMacroSetListsTab_ids.h"
#include "resources/DlgMacroSetTextsTab_ids.h"
#include "resources/DlgMacroSetVarsTab_ids.h"
#include "resources/DlgMacroSettings_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks that edits made on three pages of the macro settings dialog reach the stored data at OK
// and are dropped at Cancel or Escape. Each test takes the values that SetUp puts into stored(),
// passes inSettings a script of user steps, and compares stored() afterwards. Inside a script the
// pages are picked by tab index: 2 for lists, 3 for variables, 4 for texts. The array helpers copy
// library arrays into std::vector, so that one matcher checks length, order and content together.
std::vector<std::string> texts(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

template <typename T>
std::vector<T> items(const AcArray<T>& list)
{
    std::vector<T> out;
    for (int i = 0; i < list.length(); ++i)
        out.push_back(list[i]);
    return out;
}

class MacroListPagesTest : public ConstrEditorFixture {
protected:
    void SetUp() override
    {
        ConstrEditorFixture::SetUp();
        MacroSettingsData& s = stored();
        s.listNames = stringArr("Plates", "Bolts");
        // A grow length set by hand before the entries go in lets a test see whether storing the
        // lists carries it over along with the strings.
        s.listEntries.growLength = 3;
        s.listEntries.append(stringArr("P1", "P2"));
        s.listEntries.append(stringArr("M16"));
        s.listPictures = stringArr("PlatePicture", "BoltPicture");
        s.firstChoice = 1;
        s.secondChoice = 2;
        s.number = 3;
        s.firstText = "Head";
        s.secondText = "Foot";
        s.firstColumnTexts = stringArr("Row one", "Row two");
        s.secondColumnTexts = stringArr("Eins", "Zwei");
        s.rowReferences.append(2);
        // With two text rows, 2 names an existing row and 7 names none, so the texts page meets
        // both a usable and an unusable reference.
        s.rowReferences.append(7);
    }

    static std::string text(HWND dialog, int id) { return testkit::windowText(testkit::findControl(dialog, id)); }
    static int selection(HWND dialog, int id)
    {
        return static_cast<int>(SendMessage(testkit::findControl(dialog, id), CB_GETCURSEL, 0, 0));
    }
};

TEST_F(MacroListPagesTest, ListsKeepTheirOrderTheEditsOfTheListLeftAndTheGrowLength)
{
    inSettings([](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, 2);
        user.inDialog([](HWND d) {
            EXPECT_EQ(cell(d, IDC_MSL_GRID, 1, 2), "P2");
            EXPECT_EQ(text(d, IDC_MSL_PICTURE), "PlatePicture");
        });
        testkit::spread::typeIntoCell(user, IDC_MSL_GRID, 1, 2, "P9");
        // Choosing the other list refills the grid, so P9 has to be taken into the first list
        // before Bolts appears; the check of listEntries[0] below would otherwise still find P2.
        user.choose(IDC_MSL_LIST, 1);
        user.inDialog([](HWND d) { EXPECT_EQ(cell(d, IDC_MSL_GRID, 1, 1), "M16"); });
        testkit::spread::typeIntoCell(user, IDC_MSL_GRID, 1, 1, "M20");
        user.type(IDC_MSL_PICTURE, "Not designed").click(IDOK);
    });
    const MacroSettingsData& s = stored();
    EXPECT_THAT(texts(s.listNames), ElementsAre("Plates", "Bolts"));
    EXPECT_THAT(texts(s.listEntries[0]), ElementsAre("P1", "P9"));
    // The list still shown at OK is stored too, its typed picture name as typed.
    EXPECT_THAT(texts(s.listEntries[1]), ElementsAre("M20"));
    EXPECT_THAT(texts(s.listPictures), ElementsAre("PlatePicture", "Not designed"));
    EXPECT_EQ(s.listEntries.growLength, 3);
}

TEST_F(MacroListPagesTest, AMacroWithoutNamedValuesStoresNoneAndTheChoicesAreStored)
{
    inSettings([](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, 3);
        user.inDialog([](HWND d) {
            EXPECT_EQ(selection(d, IDC_MSV_FIRST), 1);
            EXPECT_EQ(selection(d, IDC_MSV_SECOND), 2);
            EXPECT_EQ(text(d, IDC_MSV_NUMBER), "3");
        });
        user.choose(IDC_MSV_FIRST, 0).type(IDC_MSV_NUMBER, "12").click(IDOK);
    });
    const MacroSettingsData& s = stored();
    EXPECT_EQ(s.firstChoice, 0);
    EXPECT_EQ(s.secondChoice, 2);
    EXPECT_EQ(s.number, 12);
    // SetUp names no values, so OK must leave both arrays empty and not add an entry with an empty
    // name and 0.
    EXPECT_THAT(texts(s.valueNames), IsEmpty());
    EXPECT_THAT(items(s.values), IsEmpty());
}

TEST_F(MacroListPagesTest, NamedValuesLeftAsShownKeepTheirPrecisionAndEmptyNamesAreStored)
{
    stored().valueNames = stringArr("angle", "gap");
    stored().values.append(0.7854);
    stored().values.append(2);
    inSettings([](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, 3);
        user.inDialog([](HWND d) {
            EXPECT_EQ(cell(d, IDC_MSV_GRID, 1, 1), "angle");
            // The grid shows 0.7854 rounded to two decimals. Reading that text back at OK would
            // store 0.79, so an unedited cell must keep the number it came from.
            EXPECT_EQ(cell(d, IDC_MSV_GRID, 2, 1), "0.79");
        });
        testkit::spread::typeIntoCell(user, IDC_MSV_GRID, 2, 2, "3.5");
        // The click makes row 2 current before Add; the new row then comes third, with no name and
        // the value 0.
        testkit::spread::clickCell(user, IDC_MSV_GRID, 2, 2);
        user.click(IDC_MSV_ADD).click(IDOK);
    });
    const MacroSettingsData& s = stored();
    EXPECT_THAT(texts(s.valueNames), ElementsAre("angle", "gap", ""));
    EXPECT_THAT(items(s.values), ElementsAre(0.7854, 3.5, 0));
}

TEST_F(MacroListPagesTest, TextsAndRowReferencesAreStoredAtOk)
{
    inSettings([](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, 4);
        user.inDialog([](HWND d) {
            EXPECT_EQ(text(d, IDC_MST_FIRST), "Head");
            EXPECT_EQ(cell(d, IDC_MST_GRID, 1, 2), "Row two");
            EXPECT_EQ(cell(d, IDC_MST_GRID, 3, 1), "2");
            // A reference past the rows shows as none.
            EXPECT_EQ(cell(d, IDC_MST_GRID, 3, 2), "<None>");
        });
        user.type(IDC_MST_SECOND, "Sole");
        testkit::spread::typeIntoCell(user, IDC_MST_GRID, 2, 1, "Un");
        // Item 1 of the combo stands for reference 1 and replaces the 7 in the second row, while
        // the first row keeps its 2.
        testkit::spread::chooseInCombo(user, IDC_MST_GRID, 3, 2, 1);
        user.click(IDOK);
    });
    const MacroSettingsData& s = stored();
    EXPECT_EQ(s.firstText, Trx_String("Head"));
    EXPECT_EQ(s.secondText, Trx_String("Sole"));
    EXPECT_THAT(texts(s.firstColumnTexts), ElementsAre("Row one", "Row two"));
    EXPECT_THAT(texts(s.secondColumnTexts), ElementsAre("Un", "Zwei"));
    EXPECT_THAT(items(s.rowReferences), ElementsAre(2, 1));
}

// One way of leaving the dialog: the tab and the field that has the focus at that moment, and
// whether Escape or the Cancel button ends it.
struct DropCase {
    const char* name;
    int tab;
    int field;
    bool escape;
};

class MacroListPagesDropTest : public MacroListPagesTest, public testing::WithParamInterface<DropCase> {};

TEST_P(MacroListPagesDropTest, CancelAndEscapeDropTheEditsOfEveryPage)
{
    inSettings([](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, 4).type(IDC_MST_FIRST, "Changed");
        user.choose(IDC_MSET_TAB, 3).type(IDC_MSV_NUMBER, "1");
        // The two edits lie on other pages or on this one, depending on the case. The focus goes
        // into a page's own control, so Escape has to get from the page to the dialog around it.
        user.choose(IDC_MSET_TAB, GetParam().tab).focus(GetParam().field);
        if (GetParam().escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDCANCEL);
    });
    // No write call together with the old values shows that the edits were never written, rather
    // than written and restored.
    EXPECT_THAT(callsOf("SetMacroSettings"), IsEmpty());
    EXPECT_EQ(stored().firstText, Trx_String("Head"));
    EXPECT_EQ(stored().number, 3);
}

const DropCase kDrops[] = {{"Cancel", 2, IDC_MSL_PICTURE, false},
                           {"EscapeOnTheListsPage", 2, IDC_MSL_PICTURE, true},
                           {"EscapeOnTheVariablesPage", 3, IDC_MSV_NUMBER, true},
                           {"EscapeOnTheTextsPage", 4, IDC_MST_SECOND, true}};

INSTANTIATE_TEST_SUITE_P(Ends, MacroListPagesDropTest, testing::ValuesIn(kDrops),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

}  // namespace
