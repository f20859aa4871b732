// DlgProfFeaturesTest.cpp - the profile-features dialog, driven through StartDlgProfFeatures by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <DlgProfFeaturesData.h>
#include <DlgSelectProf.h>
#include <Drawing.h>
#include <Trx_Texts.h>
#include <trx_host_record.h>

#include <string>
#include <vector>

#include "SettingsDialogFixture.h"
#include "resources/DlgLevels_ids.h"
#include "resources/DlgProfFeatures_ids.h"
#include "resources/DlgTextInput_ids.h"
#include "settingsdlg/DlgProfFeatures.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the profile-features dialog through StartDlgProfFeatures, together with the dialogs opened
// from it: the profile choice, the levels dialog and its name prompt. The fixture fills a
// DlgProfFeaturesData and a drawing with three levels, and a test changes some fields, queues the
// steps in one testkit::Script and starts the dialog. A step goes to the window open at that
// moment, so the order of the queue decides which dialog an OK or Cancel closes. Results are read
// from the data and, where levels were edited, from the current drawing and its recorded writes.
std::string text(HWND dialog, int id)
{
    return testkit::windowText(GetDlgItem(dialog, id));
}

// IsWindowVisible is also false while a parent is hidden, so the answer means something only once
// the dialog itself is on screen.
BOOL visible(HWND dialog, int id)
{
    return IsWindowVisible(GetDlgItem(dialog, id));
}

std::vector<std::string> comboItems(HWND dialog, int id)
{
    std::vector<std::string> out;
    HWND combo = GetDlgItem(dialog, id);
    // The items are read in the combo's own order, so the comparisons also fix the order in which
    // the levels are listed.
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char item[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        out.emplace_back(item);
    }
    return out;
}

// Gives the tests a request with all four rows labelled and no check box text. Row 1 holds a
// level, and row 3 is a plain value until a test sets levelMode.
class ProfFeaturesDialogTest : public SettingsDialogFixture {
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        addProfileTable();
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromLines(
            strToArr("level Ground height=0\nlevel Floor1 relative=Ground height=3500\n"
                     "level Roof relative=Floor1 height=3000\n",
                     "\n"),
            error))
            << error.c_str();
        // Clearing comes after the drawing has been loaded, so writes, commands and profile
        // dialogs recorded from here on belong to the test.
        clearDrawingRecords();
        trx::host::clearRecords();
        trx::sibling::clearProfileDialogsShown();

        data_.transaction = &transaction_;
        data_.caption = "Stiffener";
        data_.profileName = "HEA-140";
        data_.label1 = "Top";
        data_.value1 = "Roof";
        data_.label2 = "Gap";
        data_.value2 = "10";
        data_.label3 = "Offset";
        data_.value3 = "20";
        data_.label4 = "Count";
        data_.value4 = "2";
        // This collects the level names for the combos, so it has to follow the loading of the
        // drawing.
        data_.getAllLevels();
    }
    void TearDown() override
    {
        // The drawing outlives the fixture, so its levels are removed before the next test loads
        // its own.
        Drawing::current().clear();
        SettingsDialogFixture::TearDown();
    }

    AcTransaction transaction_;
    DlgProfFeaturesData data_;
};

TEST_F(ProfFeaturesDialogTest, EmptyLabelsHideTheirRowsAndHiddenRowsAreNotRead)
{
    // An empty label switches off the whole row, the label as well as the field. The values "10"
    // and "2" behind the hidden rows must then come back untouched.
    data_.label2 = "";
    data_.label4 = "";
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), "Stiffener");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_PROFILE), "HE 140 A");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LABEL1), "Top");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVELS1), std::string(dialString(329)) + "...");
        EXPECT_THAT(comboItems(dialog, IDC_PROFFEAT_LEVEL1), ElementsAre("Ground", "Floor1", "Roof"));
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL1), "Roof");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_VALUE3), "20");
        for (int id :
             {IDC_PROFFEAT_PROFILE, IDC_PROFFEAT_LABEL1, IDC_PROFFEAT_LEVEL1, IDC_PROFFEAT_LABEL3, IDC_PROFFEAT_VALUE3})
            EXPECT_TRUE(visible(dialog, id)) << "control " << id;
        // The check box is hidden because checkText is empty, and the level controls of row 3
        // because levelMode is off.
        for (int id : {IDC_PROFFEAT_LABEL2, IDC_PROFFEAT_VALUE2, IDC_PROFFEAT_LABEL4, IDC_PROFFEAT_VALUE4,
                       IDC_PROFFEAT_CHECK, IDC_PROFFEAT_LEVEL3, IDC_PROFFEAT_LEVELS3})
            EXPECT_FALSE(visible(dialog, id)) << "control " << id;
    });
    user.choose(IDC_PROFFEAT_LEVEL1, "Floor1").type(IDC_PROFFEAT_VALUE3, "25").click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    // The dialog shows the profile as "HE 140 A", but the name handed back keeps the form it came
    // in.
    EXPECT_EQ(data_.profileName.str(), "HEA-140");
    EXPECT_EQ(data_.value1.str(), "Floor1");
    EXPECT_EQ(data_.value2.str(), "10");
    EXPECT_EQ(data_.value3.str(), "25");
    EXPECT_EQ(data_.value4.str(), "2");
    EXPECT_FALSE(data_.checkValue);
}

TEST_F(ProfFeaturesDialogTest, EveryShownRowAndAPickedProfileGoBackOnOk)
{
    testkit::Script user;
    // The pick opens the profile dialog, so its answer has to be the very next step. The new name
    // is then shown in the display form, "HE 100 A".
    user.click(IDC_PROFFEAT_PICK).answer("profile", "HEA-100");
    user.inDialog([](HWND dialog) { EXPECT_EQ(text(dialog, IDC_PROFFEAT_PROFILE), "HE 100 A"); });
    // A name typed into the level combo is accepted without being compared with the levels.
    user.type(IDC_PROFFEAT_LEVEL1, "Mezzanine")  // typed, not among the levels
        .type(IDC_PROFFEAT_VALUE2, "12")
        .type(IDC_PROFFEAT_VALUE4, "3")
        .click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    EXPECT_EQ(data_.profileName.str(), "HEA-100");
    EXPECT_EQ(data_.value1.str(), "Mezzanine");
    EXPECT_EQ(data_.value2.str(), "12");
    EXPECT_EQ(data_.value3.str(), "20");
    EXPECT_EQ(data_.value4.str(), "3");
    EXPECT_THAT(trx::host::postedCommands(), IsEmpty()) << "the pick cancels no command";
}

TEST_F(ProfFeaturesDialogTest, AValueThatIsNoLevelLeavesTheComboEmpty)
{
    // A starting value has to match a level to be shown. "Basement" matches none, so the combo
    // opens empty, and OK writes that empty text over the old value. A name typed by the user is
    // kept, by contrast.
    data_.value1 = "Basement";
    testkit::Script user;
    user.inDialog([](HWND dialog) { EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL1), ""); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    EXPECT_EQ(data_.value1.str(), "");
}

TEST_F(ProfFeaturesDialogTest, TheCheckBoxSwitchesRowThreeToItsTickedVariants)
{
    // A text for the check box is what makes it appear. Row 3 then has two label and value pairs,
    // and the tick decides which pair is shown.
    data_.checkText = "Other side";
    data_.label3Ticked = "Offset back";
    data_.value3Ticked = "-20";
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_TRUE(visible(dialog, IDC_PROFFEAT_CHECK));
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_CHECK), "Other side");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LABEL3), "Offset");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_VALUE3), "20");
    });
    user.check(IDC_PROFFEAT_CHECK);
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LABEL3), "Offset back");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_VALUE3), "-20");
    });
    // What was typed before a switch is not kept.
    user.type(IDC_PROFFEAT_VALUE3, "5").check(IDC_PROFFEAT_CHECK, BST_UNCHECKED);
    // The 5 was typed in the ticked state and is dropped by the switch: the field is filled again
    // from the data, here with value3.
    user.inDialog([](HWND dialog) { EXPECT_EQ(text(dialog, IDC_PROFFEAT_VALUE3), "20"); });
    user.check(IDC_PROFFEAT_CHECK).type(IDC_PROFFEAT_VALUE3, "-30").click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    EXPECT_TRUE(data_.checkValue);
    // OK writes the field into the variant shown at that moment. With the box ticked, -30 goes to
    // value3Ticked and value3 stays 20.
    EXPECT_EQ(data_.value3Ticked.str(), "-30");
    EXPECT_EQ(data_.value3.str(), "20");
}

TEST_F(ProfFeaturesDialogTest, LevelModeChoosesRowThreeFromTheLevels)
{
    // In this mode a level combo and a button for the levels dialog take the place of the edit
    // field, and value3 is read and written as a level name.
    data_.levelMode = true;
    data_.value3 = "Floor1";
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_TRUE(visible(dialog, IDC_PROFFEAT_LEVEL3));
        EXPECT_TRUE(visible(dialog, IDC_PROFFEAT_LEVELS3));
        EXPECT_FALSE(visible(dialog, IDC_PROFFEAT_VALUE3));
        EXPECT_THAT(comboItems(dialog, IDC_PROFFEAT_LEVEL3), ElementsAre("Ground", "Floor1", "Roof"));
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL3), "Floor1");
    });
    user.choose(IDC_PROFFEAT_LEVEL3, "Ground").click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    EXPECT_EQ(data_.value3.str(), "Ground");
}

TEST_F(ProfFeaturesDialogTest, EditedLevelsReachTheDrawingAndTheCombosKeepTheirLevelsByName)
{
    data_.levelMode = true;
    data_.value3 = "Floor1";
    testkit::Script user;
    // Row 1 shows Roof (entry 2), row 3 Floor1 (entry 1). In the levels
    // dialog: Ground is deleted, Attic added.
    user.click(IDC_PROFFEAT_LEVELS3).click(IDC_LEVELS_DELETE).click(IDC_LEVELS_ADD);
    user.type(IDC_TEXTINPUT_EDIT, "Attic").click(IDOK);
    // The OK before this one closed the name prompt; this one closes the levels dialog and brings
    // the user back to the features dialog.
    user.click(IDOK);
    // With Ground gone, Roof moves from entry 2 to 1 and Floor1 from 1 to 0. Had the combos kept
    // their positions, row 1 would now show Attic and row 3 Roof.
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog, IDC_PROFFEAT_LEVEL1), ElementsAre("Floor1", "Roof", "Attic"));
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL1), "Roof");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL3), "Floor1");
    });
    // Now Floor1 goes: row 3 keeps no level; Roof moves up and stays chosen.
    user.click(IDC_PROFFEAT_LEVELS1).choose(IDC_LEVELS_LIST, "Floor1").click(IDC_LEVELS_DELETE).click(IDOK);
    // The list is now Roof, Attic. Row 3 loses its level and becomes empty instead of taking over
    // the entry that moved into its place.
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL1), "Roof");
        EXPECT_EQ(text(dialog, IDC_PROFFEAT_LEVEL3), "");
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    EXPECT_EQ(data_.value1.str(), "Roof");
    EXPECT_EQ(data_.value3.str(), "");
    // The edited levels are found in two places, the list in the data and the drawing itself, and
    // both must agree.
    EXPECT_THAT(plainList(data_.levels), ElementsAre("Roof", "Attic"));
    std::vector<std::string> drawing;
    for (const DrawingLevel& l : Drawing::current().levels())
        drawing.push_back(l.name.str());
    EXPECT_THAT(drawing, ElementsAre("Roof", "Attic"));
    // Two levels dialogs were closed with OK, and each gave one write to the drawing, however many
    // levels it changed.
    EXPECT_EQ(drawingWrites().size(), 2u);
}

TEST_F(ProfFeaturesDialogTest, ALevelsDialogCancelledChangesNothing)
{
    testkit::Script user;
    // Cancel is played while the levels dialog is open, so it drops the deletion of Ground there
    // and leaves the features dialog running for the next check.
    user.click(IDC_PROFFEAT_LEVELS1).click(IDC_LEVELS_DELETE).click(IDCANCEL);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog, IDC_PROFFEAT_LEVEL1), ElementsAre("Ground", "Floor1", "Roof"));
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgProfFeatures(data_));
    EXPECT_THAT(drawingWrites(), IsEmpty());
    EXPECT_EQ(Drawing::current().levels().size(), 3u);
}

TEST_F(ProfFeaturesDialogTest, CancelAndEscapeLeaveTheDataAlone)
{
    for (bool escape : {false, true}) {
        // Each round edits a copy, so the second one starts from the fixture's values whatever the
        // first one did.
        DlgProfFeaturesData data = data_;
        testkit::Script user;
        // One edit field and one level combo are changed, so both kinds of row are checked for a
        // write-back on closing.
        user.type(IDC_PROFFEAT_VALUE2, "99").choose(IDC_PROFFEAT_LEVEL1, "Ground");
        if (escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDCANCEL);
        EXPECT_FALSE(StartDlgProfFeatures(data));
        EXPECT_EQ(data.value2.str(), "10");
        EXPECT_EQ(data.value1.str(), "Roof");
    }
}

}  // namespace
