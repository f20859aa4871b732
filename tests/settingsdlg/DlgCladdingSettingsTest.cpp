// DlgCladdingSettingsTest.cpp - the cladding settings dialog, driven through StartDlgCladdingSettings by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <DlgSelectProf.h>
#include <Trx_Texts.h>
#include <VlCladdingDlgData.h>
#include <trx_host_record.h>

#include <string>
#include <vector>

#include "SettingsDialogFixture.h"
#include "resources/DlgCladdingSettings_ids.h"
#include "settingsdlg/CladConstrainTypes.h"
#include "settingsdlg/DlgCladdingSettings.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// For a combo this gives the entry shown, so the tests use it for edit fields and for chosen names
// alike.
std::string text(HWND dialog, int id)
{
    return testkit::windowText(GetDlgItem(dialog, id));
}

// Gives the index of the chosen entry, or -1 when nothing is chosen.
int selection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
}

std::vector<std::string> comboItems(HWND dialog, int id)
{
    std::vector<std::string> out;
    const int count = static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is told no buffer size, so an entry must fit in 255 characters and the
        // terminator.
        char item[256] = {};
        SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        out.emplace_back(item);
    }
    return out;
}

// The type names stand in the dialog texts one after another in the order of the type values: type
// 0 is text 1723, and type 4 (overlap) is text 1727.
std::string typeName(int type)
{
    return dialString(1723 + type);
}

class CladdingDialogTest : public SettingsDialogFixture {
protected:
    // Builds the settings from which the tests start. The profile table must be there before a
    // dialog opens, since it supplies the entry shown for HEA-140, and the host's records are
    // cleared so that a test can claim that no command was posted.
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        addProfileTable();
        trx::host::clearRecords();
        data_.profileName = "HEA-140";
        data_.purlinType = VlPurlinSigma;
        data_.firstChoice = 1;
        data_.secondChoice = 3;
        data_.valueText = "600";
        data_.firstConstrainType = VlCladConstrainCentred;
        data_.secondConstrainType = VlCladConstrainOverlap;
        data_.flag = true;
    }

    // Compares field by field, so a failure names the setting that changed. Tests use it to show
    // that a dialog left the data as it was.
    static void expectSame(const VlCladdingDlgData& a, const VlCladdingDlgData& b)
    {
        EXPECT_EQ(a.profileName.str(), b.profileName.str());
        EXPECT_EQ(a.purlinType, b.purlinType);
        EXPECT_EQ(a.firstChoice, b.firstChoice);
        EXPECT_EQ(a.secondChoice, b.secondChoice);
        EXPECT_EQ(a.valueText.str(), b.valueText.str());
        EXPECT_EQ(a.firstConstrainType, b.firstConstrainType);
        EXPECT_EQ(a.secondConstrainType, b.secondConstrainType);
        EXPECT_EQ(a.flag, b.flag);
    }

    VlCladdingDlgData data_;
};

// Changes all the fields that have a control, each to a value other than its starting one, so a
// field that is not written back fails its own check.
TEST_F(CladdingDialogTest, ShowsTheSettingsAndGivesBackTheEdits)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1708));
        EXPECT_EQ(text(dialog, IDC_CLADDING_FIRST_TYPE_LABEL), std::string(dialString(1721)) + ":");
        // The data holds the internal name HEA-140, while the combo shows the display name; the
        // way back is checked after OK, where HE 100 A must become HEA-100.
        EXPECT_EQ(text(dialog, IDC_CLADDING_PROFILE), "HE 140 A");
        EXPECT_THAT(comboItems(dialog, IDC_CLADDING_FIRST_CHOICE),
                    ElementsAre(dialString(1713), dialString(1714), dialString(1715)));
        EXPECT_EQ(comboItems(dialog, IDC_CLADDING_SECOND_CHOICE).size(), 5u);
        // A sigma purlin allows types 0, 2 and 4, so a combo index is not a type value: overlap is
        // type 4 but sits at index 2. The checks and the script therefore go by name for these two
        // combos.
        EXPECT_THAT(comboItems(dialog, IDC_CLADDING_FIRST_TYPE), ElementsAre(typeName(0), typeName(2), typeName(4)));
        EXPECT_EQ(text(dialog, IDC_CLADDING_FIRST_TYPE), typeName(2));
        EXPECT_EQ(text(dialog, IDC_CLADDING_SECOND_TYPE), typeName(4));
        EXPECT_EQ(selection(dialog, IDC_CLADDING_FIRST_CHOICE), 1);
        EXPECT_EQ(selection(dialog, IDC_CLADDING_SECOND_CHOICE), 3);
        EXPECT_EQ(text(dialog, IDC_CLADDING_VALUE), "600");
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CLADDING_FLAG), BST_CHECKED);
    });
    // The value can be typed because the second choice starts at 3, which keeps that field
    // enabled; the later change to 4 keeps it so.
    user.choose(IDC_CLADDING_PROFILE, "HE 100 A")
        .choose(IDC_CLADDING_FIRST_TYPE, typeName(0))
        .choose(IDC_CLADDING_SECOND_TYPE, typeName(2))
        .choose(IDC_CLADDING_FIRST_CHOICE, 2)
        .type(IDC_CLADDING_VALUE, "750")
        .choose(IDC_CLADDING_SECOND_CHOICE, 4)
        .check(IDC_CLADDING_FLAG, BST_UNCHECKED)
        .click(IDOK);
    ASSERT_TRUE(StartDlgCladdingSettings(data_));
    EXPECT_EQ(data_.profileName.str(), "HEA-100");
    EXPECT_EQ(data_.firstConstrainType, VlCladConstrainNone);
    EXPECT_EQ(data_.secondConstrainType, VlCladConstrainCentred);
    EXPECT_EQ(data_.firstChoice, 2);
    EXPECT_EQ(data_.secondChoice, 4);
    EXPECT_EQ(data_.valueText.str(), "750");
    EXPECT_FALSE(data_.flag);
    // The purlin type decides which constraints are offered, but this dialog hands it back
    // unchanged.
    EXPECT_EQ(data_.purlinType, VlPurlinSigma);
}

struct EnableCase {
    int choice;
    bool enabled;
};
// gtest finds this by the type of its argument and prints it for a failing case; without it the
// parameter would appear as raw bytes.
void PrintTo(const EnableCase& c, std::ostream* out)
{
    *out << "choice " << c.choice;
}
// Serves twice: as the starting values of the parameterized test, and as the list of entries that
// each of those runs steps through. The value field opens up from choice 3.
const EnableCase kEnableCases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};

class CladdingValueEnableTest : public CladdingDialogTest, public testing::WithParamInterface<EnableCase> {};

// Five runs, one for each starting choice, check the field when the dialog opens and again after
// every change, so both the initial state and the combo's notification are covered.
TEST_P(CladdingValueEnableTest, TheValueIsEditableForTheSecondChoicesThreeAndFour)
{
    const EnableCase c = GetParam();
    data_.secondChoice = c.choice;
    testkit::Script user;
    user.inDialog([&c](HWND dialog) {
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_CLADDING_VALUE)) != FALSE, c.enabled) << "at start";
    });
    // Then after each change of the combo, to every entry and back.
    for (const EnableCase& to : kEnableCases) {
        user.choose(IDC_CLADDING_SECOND_CHOICE, to.choice);
        // This lambda runs after the loop has ended. The captured reference stays good because it
        // refers to an element of the global table and not to a local copy.
        user.inDialog([&to](HWND dialog) {
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_CLADDING_VALUE)) != FALSE, to.enabled)
                << "after choosing " << to.choice;
        });
    }
    // Goes back to the starting choice, so that the result can be compared with it after OK.
    user.choose(IDC_CLADDING_SECOND_CHOICE, c.choice).click(IDOK);
    ASSERT_TRUE(StartDlgCladdingSettings(data_));
    EXPECT_EQ(data_.secondChoice, c.choice);
}

INSTANTIATE_TEST_SUITE_P(SecondChoice, CladdingValueEnableTest, testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return "Choice" + std::to_string(info.param.choice); });

TEST_F(CladdingDialogTest, WithoutAValidProfileTheComboStillRulesTheValueAndOkKeepsAllTheData)
{
    // Choice 0 starts with the value field disabled, so finding it enabled after choosing 3 proves
    // that the combo still works without a profile.
    data_.secondChoice = 0;
    const VlCladdingDlgData before = data_;
    testkit::Script user;
    user.choose(IDC_CLADDING_PROFILE, dialString(695))  // the last entry is no profile
        .choose(IDC_CLADDING_SECOND_CHOICE, 3);
    user.inDialog([](HWND dialog) { EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_CLADDING_VALUE))); });
    user.type(IDC_CLADDING_VALUE, "900").check(IDC_CLADDING_FLAG, BST_UNCHECKED).click(IDOK);
    // The dialog returns true here although it stores nothing: with no valid profile, the typed
    // value, the flag and the second choice are all dropped. A true result does not promise
    // changed data.
    ASSERT_TRUE(StartDlgCladdingSettings(data_));
    expectSame(data_, before);
}

TEST_F(CladdingDialogTest, APickedProfileIsShownWithTheEditsMadeBefore)
{
    testkit::Script user;
    // The value is typed before the profile is picked, because showing the new profile must not
    // reload the other fields from the stored data.
    user.type(IDC_CLADDING_VALUE, "450").click(IDC_CLADDING_PICK).answer("profile", "HEA-100");
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(text(dialog, IDC_CLADDING_PROFILE), "HE 100 A");
        EXPECT_EQ(text(dialog, IDC_CLADDING_VALUE), "450");
    });
    user.click(IDC_CLADDING_PICK);  // cancelled: nothing changes
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCladdingSettings(data_));
    EXPECT_EQ(data_.profileName.str(), "HEA-100");
    EXPECT_EQ(data_.valueText.str(), "450");
    // Records the profile with which the picker was opened each time. The second entry shows that
    // the picker starts from the profile picked last, before OK has stored it.
    EXPECT_THAT(trx::sibling::profileDialogsShown(), ElementsAre("HEA-140", "HEA-100"));
    EXPECT_THAT(trx::host::postedCommands(), IsEmpty());
}

TEST_F(CladdingDialogTest, APurlinThatAllowsNoConstraintLeavesTheCombosEmptyAndTheTypesFirst)
{
    data_.purlinType = VlPurlinNone;
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog, IDC_CLADDING_FIRST_TYPE), IsEmpty());
        EXPECT_THAT(comboItems(dialog, IDC_CLADDING_SECOND_TYPE), IsEmpty());
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCladdingSettings(data_));
    // The types began as centred and overlap. With nothing to choose in the combos, OK stores type
    // 0 for both and does not keep values that the purlin forbids.
    EXPECT_EQ(data_.firstConstrainType, VlCladConstrainNone);
    EXPECT_EQ(data_.secondConstrainType, VlCladConstrainNone);
}

TEST_F(CladdingDialogTest, CancelAndEscapeLeaveTheDataAlone)
{
    for (bool escape : {false, true}) {
        // Each way of closing gets its own copy and script, so a change leaking through one cannot
        // hide or cause a failure in the other.
        VlCladdingDlgData data = data_;
        testkit::Script user;
        user.choose(IDC_CLADDING_PROFILE, "HE 100 A").type(IDC_CLADDING_VALUE, "1");
        if (escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDCANCEL);
        EXPECT_FALSE(StartDlgCladdingSettings(data));
        expectSame(data, data_);
    }
}

// The types column lists the type values that the purlin allows, in the expected order; the test
// turns them into names.
struct TypesCase {
    const char* name;
    VlPurlinType purlin;
    bool flag;
    std::vector<int> types;
};
void PrintTo(const TypesCase& c, std::ostream* out)
{
    *out << c.name;
}
// The flag is tried both ways for the C purlin, where it adds types 3 and 4. The value 9 lies
// outside the known purlins and must give an empty list.
const TypesCase kTypesCases[] = {
    {"NoPurlin", VlPurlinNone, true, {}},
    {"Z", VlPurlinZ, false, {0, 1, 2, 3, 4}},
    {"CWithFlag", VlPurlinC, true, {0, 1, 2, 3, 4}},
    {"CWithoutFlag", VlPurlinC, false, {0, 1, 2}},
    {"Sigma", VlPurlinSigma, true, {0, 2, 4}},
    {"Unknown", static_cast<VlPurlinType>(9), true, {}},
};

class CladConstrainTypesTest : public SettingsDialogFixture, public testing::WithParamInterface<TypesCase> {};

TEST_P(CladConstrainTypesTest, ThePurlinAllowsItsTypesInTypeOrder)
{
    const TypesCase& c = GetParam();
    // Starts with a leftover entry, so the comparison fails if the function appends without
    // emptying the array first.
    Trx_StringArray names = textList({"stale"});
    fillCladConstrainTypes(c.purlin, c.flag, names);
    std::vector<std::string> want;
    for (int type : c.types)
        want.push_back(typeName(type));
    EXPECT_EQ(plainList(names), want);
}

INSTANTIATE_TEST_SUITE_P(Purlins, CladConstrainTypesTest, testing::ValuesIn(kTypesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CladdingDialogTest, TypeNamesAndBack)
{
    EXPECT_EQ(cladConstrainTypeName(VlCladConstrainFlush).str(), dialString(1724));
    // The values 5 and -1 lie just outside the range 0 to 4. They must give an empty name and not
    // the dialog text that happens to stand next to the type names.
    EXPECT_EQ(cladConstrainTypeName(static_cast<VlCladConstrainType>(5)).str(), "");
    EXPECT_EQ(cladConstrainTypeName(static_cast<VlCladConstrainType>(-1)).str(), "");
    // Replaces the texts with known names, so the lookups below do not depend on the wording of
    // the standard texts; the reload is needed for the new file to take effect.
    writeLibraryFile("Languages/English/dialog.txt", "1723\tNone\n1724\tFlush\n1725\tCentred\n");
    reloadTexts();
    // Names match as a whole and ignoring case. A mere beginning such as "Flus", or an empty name,
    // falls back to the type for no constraint.
    EXPECT_EQ(cladConstrainTypeFromName("FLUSH"), VlCladConstrainFlush);
    EXPECT_EQ(cladConstrainTypeFromName("Centred"), VlCladConstrainCentred);
    EXPECT_EQ(cladConstrainTypeFromName("Flus"), VlCladConstrainNone);
    EXPECT_EQ(cladConstrainTypeFromName(""), VlCladConstrainNone);
}

}  // namespace
