// DlgEditLibSectionsTest.cpp - the section-library editor's groups and types
// pages, used through StartDlgEditLibSections by a scripted user.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <CCheckComboBox.h>

#include <string>
#include <vector>

#include "DlgEditLibData.h"
#include "LibraryDialogFixture.h"
#include "library/DlgEditLibSections.h"
#include "resources/DlgEditLibSections_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In column 1 of this grid, row n holds the name in language n - 1: text typed into row 2 comes
// back as getLangs(...)[1], the German name.
constexpr int kNames = IDC_EDITLIB_NAMES;

// Asks for the length first and sizes the string to fit, so a long name is not cut off. The + 1
// passed to SSGetData covers the terminating null, which lands in the slot std::string keeps
// behind its last character.
std::string cellData(HWND grid, int col, int row)
{
    std::string s(static_cast<size_t>(SSGetDataLen(grid, col, row)), '\0');
    SSGetData(grid, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

// Copies the entries into standard strings, which gmock can compare with ElementsAre and print
// when a test fails.
std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

// The entries of a check combo as "text" or "[x] text".
std::vector<std::string> checkEntries(HWND combo)
{
    // The cast holds only because FromHandle returns the dialog's own CCheckComboBox object. For a
    // window without an attached object MFC would hand out a temporary plain CWnd, and GetCheck
    // would then read memory that is not there.
    auto* box = static_cast<CCheckComboBox*>(CWnd::FromHandle(combo));
    std::vector<std::string> out;
    for (int i = 0; i < box->GetCount(); ++i) {
        CString text;
        box->GetLBText(i, text);
        out.push_back(std::string(box->GetCheck(i) ? "[x] " : "") + static_cast<const char*>(text));
    }
    return out;
}

// The tests hand data to the editor and inspect the same object afterwards, so it shows both what
// OK stored and what Cancel left alone.
class EditLibSectionsTest : public LibraryDialogFixture {
protected:
    void SetUp() override
    {
        LibraryDialogFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so no editor is opened on a library
        // that could not be read.
        ASSERT_TRUE(data.readLibrary());
    }
    // The groups and types pages share ids such as IDC_EDITLIB_NEW, IDC_EDITLIB_REMOVE and
    // IDC_EDITLIB_ENABLED. Which page a step reaches therefore depends on the tab chosen earlier
    // in the script.
    static HWND control(HWND dialog, int id) { return testkit::findControl(dialog, id); }
    static bool enabled(HWND dialog, int id) { return IsWindowEnabled(control(dialog, id)) != FALSE; }

    DlgEditLibData data;
};

// Runs the same edits twice on one data object, first ended with Cancel, then with OK. The
// captured values are overwritten in the second run, so the checks after the loop see what the
// editor showed after the cancelled one: had Cancel leaked, firstName would be "Girders" and not
// "Beams".
TEST_F(EditLibSectionsTest, GroupEditsReachTheCallerOnlyOnOk)
{
    std::vector<std::string> entries;
    std::string firstName, picture, caption;
    for (int confirm : {IDCANCEL, IDOK}) {
        // The steps are queued here and played while StartDlgEditLibSections runs its dialog, so
        // the script has to be complete before that call.
        testkit::Script user;
        user.inDialog([&](HWND d) {
            caption = testkit::windowText(d);
            entries = checkEntries(control(d, IDC_EDITLIB_GROUPS));
            firstName = cellData(control(d, kNames), 1, 1);
            picture = testkit::windowText(control(d, IDC_EDITLIB_PICTURE));
        });
        testkit::spread::typeIntoCell(user, kNames, 1, 1, "Girders");
        user.type(IDC_EDITLIB_PICTURE, "Beam.bmp");
        // Switching to the second group makes the next typed name belong to Tubes, and shows that
        // the edits of the first group survive the change of selection.
        user.choose(IDC_EDITLIB_GROUPS, 1);
        testkit::spread::typeIntoCell(user, kNames, 1, 2, "Hohlprofile");
        user.click(confirm);
        EXPECT_EQ(StartDlgEditLibSections(data, ""), confirm == IDOK);
    }
    EXPECT_EQ(caption, "Section library");
    EXPECT_THAT(entries, ElementsAre("[x] Beams", "[x] Tubes"));
    EXPECT_EQ(firstName, "Beams");
    EXPECT_EQ(picture, "ProfSectionI-small.bmp");
    // The hex escape stops before the "g", which is no hex digit, so \xe4 is the single byte of
    // the umlaut in the ANSI code page.
    EXPECT_THAT(plain(data.sectionGroups.getLangs(0)), ElementsAre("Girders", "Tr\xe4ger", "Liggers", "Poutres"));
    EXPECT_EQ(data.sectionGroups.getImage(0).str(), "Beam.bmp");
    // The group shown at OK is stored too.
    EXPECT_EQ(data.sectionGroups.getLangs(1)[1].str(), "Hohlprofile");
}

// The group loses its mark in the list as soon as the box is cleared, before OK. The box itself
// must stay usable, or the user could not switch the group on again.
TEST_F(EditLibSectionsTest, UncheckingEnabledGreysTheDetailsAndClearsTheMark)
{
    std::vector<std::string> entries;
    // Each flag starts as the opposite of what is expected, so the test also fails if the step
    // that reads the controls does not run.
    bool pictureOn = true, namesOn = true, boxOn = false;
    testkit::Script user;
    user.check(IDC_EDITLIB_ENABLED, BST_UNCHECKED).inDialog([&](HWND d) {
        entries = checkEntries(control(d, IDC_EDITLIB_GROUPS));
        pictureOn = enabled(d, IDC_EDITLIB_PICTURE);
        namesOn = enabled(d, kNames);
        boxOn = enabled(d, IDC_EDITLIB_ENABLED);
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    EXPECT_THAT(entries, ElementsAre("Beams", "[x] Tubes"));
    EXPECT_FALSE(pictureOn);
    EXPECT_FALSE(namesOn);
    EXPECT_TRUE(boxOn);
    EXPECT_FALSE(data.sectionGroups.getEnabled(0));
}

// The library starts with two groups, Beams and Tubes, so two clicks on Remove empty the list
// without selecting anything in between.
TEST_F(EditLibSectionsTest, RemovingEveryGroupLeavesOnlyTheListAndItsButtons)
{
    std::vector<bool> state;
    testkit::Script user;
    user.click(IDC_EDITLIB_REMOVE).click(IDC_EDITLIB_REMOVE).inDialog([&](HWND d) {
        for (int id : {IDC_EDITLIB_GROUPS, IDC_EDITLIB_NEW, IDC_EDITLIB_REMOVE, IDC_EDITLIB_ENABLED,
                       IDC_EDITLIB_PICTURE, kNames, IDC_EDITLIB_GROUP_FRAME})
            state.push_back(enabled(d, id));
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    // The values follow the order of the ids above: list, New and Remove stay enabled, while the
    // Enabled box, picture, names and frame are greyed. Remove is not greyed even though nothing
    // is left to remove.
    EXPECT_THAT(state, ElementsAre(true, true, true, false, false, false, false));
    EXPECT_EQ(data.sectionGroups.count(), 0);
}

// The third type is read before it is edited, so group and tableText show its stored values, Tubes
// and RHS. The choices made afterwards must replace them at OK, with Beams stored as group id 0.
TEST_F(EditLibSectionsTest, TypesShowTheirGroupAndTableAndStoreWhatIsChosen)
{
    std::string group, tableText;
    std::vector<std::string> types;
    testkit::Script user;
    user.choose(IDC_EDITLIB_TAB, "Section types").choose(IDC_EDITLIB_TYPES, 2).inDialog([&](HWND d) {
        types = checkEntries(control(d, IDC_EDITLIB_TYPES));
        group = testkit::windowText(control(d, IDC_EDITLIB_TYPE_GROUP));
        tableText = testkit::windowText(control(d, IDC_EDITLIB_TYPE_TABLE));
    });
    user.choose(IDC_EDITLIB_TYPE_GROUP, "Beams").type(IDC_EDITLIB_TYPE_TABLE, "HEA");
    user.click(IDOK);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    EXPECT_THAT(types, ElementsAre("[x] HEA beams", "[x] IPE beams", "[x] Rectangular hollow sections"));
    EXPECT_EQ(group, "Tubes");
    EXPECT_EQ(tableText, "RHS");
    EXPECT_EQ(data.sectionTypes[2].groupId, 0);
    EXPECT_EQ(data.sectionTypes[2].tableName.str(), "HEA");
}

TEST_F(EditLibSectionsTest, NewGroupIsOfferedToTypesAndAnUnknownGroupIsStoredAsNone)
{
    // No group has the id 42. The page shows such a type with an empty group, and OK writes -1 in
    // place of the dangling id.
    data.sectionTypes[0].groupId = 42;
    std::vector<std::string> groupChoices;
    // Starts as "?" because the expected text is empty: an untouched variable would otherwise pass
    // the check.
    std::string shownGroup = "?";
    testkit::Script user;
    // The new group becomes the selected one, so the name typed next goes to it and not to Beams.
    user.click(IDC_EDITLIB_NEW);
    testkit::spread::typeIntoCell(user, kNames, 1, 1, "Angles");
    user.choose(IDC_EDITLIB_TAB, "Section types").inDialog([&](HWND d) {
        HWND combo = control(d, IDC_EDITLIB_TYPE_GROUP);
        const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT takes no buffer size, so the array must be longer than the longest
            // entry; here that is "Angles" with its terminating null.
            char text[64] = {};
            SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            groupChoices.push_back(text);
        }
        shownGroup = testkit::windowText(combo);
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    EXPECT_THAT(groupChoices, ElementsAre("Beams", "Tubes", "Angles"));
    EXPECT_EQ(shownGroup, "");
    EXPECT_EQ(data.sectionTypes[0].groupId, -1);
    ASSERT_EQ(data.sectionGroups.count(), 3);
    EXPECT_EQ(data.sectionGroups.getName(2).str(), "Angles");
}

// Starts with three types, adds a fourth and removes the first, which leaves the new type at index
// 2. It also shows that New selects the type it makes, since the table chosen next is stored
// there.
TEST_F(EditLibSectionsTest, NewTypeAndRemovedTypeAndTablesOfferedFromTheTablesPage)
{
    std::vector<std::string> types;
    std::string tableText;
    testkit::Script user;
    // A table made on the tables page is offered to the types at once.
    user.choose(IDC_EDITLIB_TAB, "Profile tables").click(1189).choose(1248, "HEA").answerMessageBox(IDNO);
    user.choose(IDC_EDITLIB_TAB, "Section types").click(IDC_EDITLIB_NEW);
    user.choose(IDC_EDITLIB_TYPE_TABLE, "New table").choose(IDC_EDITLIB_TYPES, 0).click(IDC_EDITLIB_REMOVE);
    user.inDialog([&](HWND d) {
        types = checkEntries(control(d, IDC_EDITLIB_TYPES));
        tableText = testkit::windowText(control(d, IDC_EDITLIB_TYPE_TABLE));
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    EXPECT_THAT(types, ElementsAre("[x] IPE beams", "[x] Rectangular hollow sections", "[x] New type"));
    // After HEA beams is removed, its follower IPE beams moves to the top and is the one shown, so
    // the table field reads "IPE".
    EXPECT_EQ(tableText, "IPE");
    ASSERT_EQ(data.sectionTypes.logicalLength, 3);
    EXPECT_EQ(data.sectionTypes[2].tableName.str(), "New table");
    // A new type belongs to no group until one is chosen, and -1 stands for that.
    EXPECT_EQ(data.sectionTypes[2].groupId, -1);
    EXPECT_THAT(plain(data.sectionTypes[2].names), ElementsAre("New type", "Neuer Typ", "Nieuw type", "Nouveau type"));
}

// With the focus on a control of the page, Escape closes the editor as OK does: the call returns
// true and the cleared box is stored.
TEST_F(EditLibSectionsTest, EscapeInsideTheTypesPageConfirmsTheEditor)
{
    testkit::Script user;
    user.choose(IDC_EDITLIB_TAB, "Section types").check(IDC_EDITLIB_ENABLED, BST_UNCHECKED);
    user.focus(IDC_EDITLIB_TYPE_TABLE).key(VK_ESCAPE);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    EXPECT_FALSE(data.sectionTypes[0].enabled);
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

// Counterpart of the test above: the focus is on a button of the frame, so Escape means Cancel.
// The call returns false and the group is still enabled in the data.
TEST_F(EditLibSectionsTest, EscapeOnTheFramesButtonsCancels)
{
    testkit::Script user;
    user.check(IDC_EDITLIB_ENABLED, BST_UNCHECKED).focus(IDOK).key(VK_ESCAPE);
    EXPECT_FALSE(StartDlgEditLibSections(data, ""));
    EXPECT_TRUE(data.sectionGroups.getEnabled(0));
}

// Both the table list and the resource handle are taken away beforehand. The dialog can then load
// its template only by selecting its module's resources itself, and the names found afterwards
// must have been read again by the editor.
TEST_F(EditLibSectionsTest, EditorRunsWithTheModulesResourcesAndRefreshesTheLists)
{
    data.profileTables.setLogicalLength(0);
    AfxSetResourceHandle(nullptr);
    testkit::Script user;
    user.click(IDOK);
    ASSERT_TRUE(StartDlgEditLibSections(data, ""));
    EXPECT_THAT(plain(data.profileTables), ElementsAre("HEA", "IPE", "RHS"));
    EXPECT_THAT(plain(data.pictures), testing::Contains("ProfSectionI-big.bmp"));
}

}  // namespace
