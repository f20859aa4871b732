// DlgLookUpTest.cpp - the look-up dialog, driven through StartDlgLookUp by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <Trx_Texts.h>

#include "SettingsDialogFixture.h"
#include "resources/DlgLookUp_ids.h"
#include "settingsdlg/DlgLookUp.h"

namespace {

// Runs the look-up dialog through StartDlgLookUp and checks both directions of the exchange: how a
// VlLookUpDlgData request fills the controls, and what the controls write back. The tests take
// their data from request(), adjust it, queue the user's steps in a testkit::Script and then start
// the dialog, which plays them. OK and the show-all button both answer true and differ in
// resultCode, while Cancel and Escape answer false and leave the request as it was.
int comboSelection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
}

BOOL enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id));
}

class LookUpDialogTest : public SettingsDialogFixture {
protected:
    // A request with a list behind every text.
    static VlLookUpDlgData request()
    {
        // text2 and text4 are not set, and text3 is not an entry of list3, so a test also meets
        // texts that no list entry matches. The two choices are zero-based positions.
        VlLookUpDlgData data;
        data.list1 = textList({"Beam", "Column"});
        data.text1 = "Column";
        data.list2 = textList({"S235", "S355"});
        data.list3 = textList({"HEA", "IPE"});
        data.text3 = "free text";
        data.list4 = textList({"1", "2"});
        data.list5 = textList({"100", "200"});
        data.text5 = "200";
        data.choice = 1;
        data.secondChoice = 2;
        return data;
    }
};

TEST_F(LookUpDialogTest, ShowsTheRequestAndGivesBackTypedAndPickedTexts)
{
    VlLookUpDlgData data = request();
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1499));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_LOOKUP_TEXT2_LABEL)), string(2262));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_LOOKUP_SHOW_ALL)), dialString(1503));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_LOOKUP_TEXT1)), "Column");
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_LOOKUP_TEXT3)), "free text");
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_LOOKUP_TEXT2, CB_GETCOUNT, 0, 0), 2);
        // The request holds no list for the choices: the dialog brings the three entries itself,
        // and just the position goes in and out.
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_LOOKUP_CHOICE, CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(comboSelection(dialog, IDC_LOOKUP_CHOICE), 1);
        EXPECT_EQ(comboSelection(dialog, IDC_LOOKUP_CHOICE2), 2);
        // request() leaves mode at its default, and the dialog opens with mode 0 chosen.
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LOOKUP_MODE0), BST_CHECKED);
        EXPECT_TRUE(enabled(dialog, IDC_LOOKUP_OPTION));
    });
    user.choose(IDC_LOOKUP_TEXT1, "Beam")
        .type(IDC_LOOKUP_TEXT2, "S460")  // not among the entries: answered as typed
        .choose(IDC_LOOKUP_TEXT4, "2")
        .choose(IDC_LOOKUP_CHOICE, 0)
        .choose(IDC_LOOKUP_CHOICE2, 1)
        .check(IDC_LOOKUP_OPTION)
        .click(IDOK);
    ASSERT_TRUE(StartDlgLookUp(data));
    EXPECT_EQ(data.text1.str(), "Beam");
    EXPECT_EQ(data.text2.str(), "S460");
    EXPECT_EQ(data.text3.str(), "free text");
    EXPECT_EQ(data.text4.str(), "2");
    EXPECT_EQ(data.text5.str(), "200");
    EXPECT_EQ(data.choice, 0);
    EXPECT_EQ(data.secondChoice, 1);
    EXPECT_EQ(data.mode, 0);
    EXPECT_TRUE(data.option);
    EXPECT_EQ(data.resultCode, 0);
    // The typed "S460" goes back in text2 but is not added to the list behind it.
    EXPECT_THAT(plainList(data.list2), testing::ElementsAre("S235", "S355"));
}

TEST_F(LookUpDialogTest, ShowAllAnswersTrueWithResultTwoAndTheTextsAsTheyStand)
{
    VlLookUpDlgData data = request();
    // Starting from 0 makes sure that the 2 expected below was written by the show-all button.
    data.resultCode = 0;
    testkit::Script user;
    user.type(IDC_LOOKUP_TEXT3, "IP").click(IDC_LOOKUP_SHOW_ALL);
    ASSERT_TRUE(StartDlgLookUp(data));
    EXPECT_EQ(data.resultCode, 2);
    EXPECT_EQ(data.text3.str(), "IP");
    EXPECT_EQ(data.text1.str(), "Column");

    // A later OK gives result 0 again.
    testkit::Script again;
    // The second run starts from the data of the first, with resultCode still 2, so the 0 must
    // have been written by OK.
    again.click(IDOK);
    ASSERT_TRUE(StartDlgLookUp(data));
    EXPECT_EQ(data.resultCode, 0);
}

TEST_F(LookUpDialogTest, ModeOneDisablesTheOptionYetItsValueGoesBack)
{
    VlLookUpDlgData data = request();
    data.mode = 1;
    data.option = true;
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LOOKUP_MODE1), BST_CHECKED);
        EXPECT_FALSE(enabled(dialog, IDC_LOOKUP_OPTION));
    });
    // The option follows each change of mode at once. The script ends in mode 1, so the option is
    // disabled when OK reads it, and its tick still has to come back as true.
    user.click(IDC_LOOKUP_MODE0);
    user.inDialog([](HWND dialog) { EXPECT_TRUE(enabled(dialog, IDC_LOOKUP_OPTION)); });
    user.click(IDC_LOOKUP_MODE1);
    user.inDialog([](HWND dialog) { EXPECT_FALSE(enabled(dialog, IDC_LOOKUP_OPTION)); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgLookUp(data));
    EXPECT_EQ(data.mode, 1);
    EXPECT_TRUE(data.option);
}

TEST_F(LookUpDialogTest, CancelAndEscapeLeaveTheDataAlone)
{
    for (bool escape : {false, true}) {
        VlLookUpDlgData data = request();
        // 5 is neither the 0 of OK nor the 2 of show-all, so a result written while cancelling
        // would be noticed.
        data.resultCode = 5;
        testkit::Script user;
        // One text and one mode are changed first; without an edit, a dialog that wrote back on
        // Cancel would pass unnoticed.
        user.type(IDC_LOOKUP_TEXT1, "changed").click(IDC_LOOKUP_MODE1);
        if (escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDCANCEL);
        EXPECT_FALSE(StartDlgLookUp(data));
        EXPECT_EQ(data.text1.str(), "Column");
        EXPECT_EQ(data.mode, 0);
        EXPECT_EQ(data.resultCode, 5);
    }
}

}  // namespace
