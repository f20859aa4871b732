// DlgGridTest.cpp - the grid dialog, driven through StartDlgGrid by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <Trx_Texts.h>

#include "SettingsDialogFixture.h"
#include "resources/DlgGrid_ids.h"
#include "settingsdlg/DlgGrid.h"

namespace {

// Runs the grid dialog from opening to closing through StartDlgGrid and checks what it shows and
// what it hands back. A test first queues the user's steps in a testkit::Script; they are played
// while StartDlgGrid runs, so the script has to be filled before that call. Checks queued with
// inDialog see the controls at that point of the script, and the checks after the call look at the
// return value and at VlGridDlgData.
class GridDialogTest : public SettingsDialogFixture {};

TEST_F(GridDialogTest, ShowsTheDefaultsAndGivesBackTheEdits)
{
    VlGridDlgData data;
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1463));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_GRID_SECOND_LABEL_LABEL)), dialString(1468));
        const std::pair<int, const char*> shown[] = {{IDC_GRID_FIRST_COUNT, "4"},    {IDC_GRID_FIRST_TEXT, "5000"},
                                                     {IDC_GRID_FIRST_LABEL, "A"},    {IDC_GRID_SECOND_COUNT, "3"},
                                                     {IDC_GRID_SECOND_TEXT, "5000"}, {IDC_GRID_SECOND_LABEL, "1"}};
        for (const auto& [id, text] : shown)
            EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, id)), text) << "control " << id;
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_GRID_FLAG), BST_UNCHECKED);
    });
    // A count is taken from the digits at the start of the text: "7x" gives 7, and "abc", with
    // none, gives 0. The texts and labels come back exactly as typed, even when empty.
    user.type(IDC_GRID_FIRST_COUNT, "7x")
        .type(IDC_GRID_SECOND_COUNT, "abc")
        .type(IDC_GRID_FIRST_TEXT, "6000;6000")
        .type(IDC_GRID_FIRST_LABEL, "")
        .type(IDC_GRID_SECOND_TEXT, "2*4000")
        .type(IDC_GRID_SECOND_LABEL, "10")
        .check(IDC_GRID_FLAG)
        .click(IDOK);
    ASSERT_TRUE(StartDlgGrid(data));
    EXPECT_EQ(data.firstCount, 7);
    EXPECT_EQ(data.secondCount, 0);
    EXPECT_EQ(data.firstText.str(), "6000;6000");
    EXPECT_EQ(data.firstLabel.str(), "");
    EXPECT_EQ(data.secondText.str(), "2*4000");
    EXPECT_EQ(data.secondLabel.str(), "10");
    EXPECT_TRUE(data.flag);
}

TEST_F(GridDialogTest, CancelAndEscapeLeaveTheDataAlone)
{
    for (bool escape : {false, true}) {
        VlGridDlgData data;
        // Both values differ from the defaults (4 and unticked) and from what the script enters,
        // so a reset would show as well as a write-back.
        data.firstCount = 9;
        data.flag = true;
        testkit::Script user;
        user.type(IDC_GRID_FIRST_COUNT, "2").check(IDC_GRID_FLAG, BST_UNCHECKED);
        if (escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDCANCEL);
        EXPECT_FALSE(StartDlgGrid(data));
        EXPECT_EQ(data.firstCount, 9);
        EXPECT_TRUE(data.flag);
    }
}

}  // namespace
