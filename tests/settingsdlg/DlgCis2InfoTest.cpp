// DlgCis2InfoTest.cpp - the CIS/2 options dialog and its section-name file, driven by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <SectionTranslation.h>
#include <Trx_Texts.h>

#include "SettingsDialogFixture.h"
#include "resources/DlgCis2Info_ids.h"
#include "settingsdlg/DlgCis2Info.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Controls that are enabled exactly while option 1 is off. Option 3 takes two ids because it is a
// pair of radio buttons, and option 4 is listed although it is hidden, since being enabled and
// being visible are separate states.
constexpr int kDependent[] = {IDC_CIS2_OPTION2, IDC_CIS2_OPTION4, IDC_CIS2_OPTION5, IDC_CIS2_OPTION3_OFF,
                              IDC_CIS2_OPTION3_ON};

class Cis2DialogTest : public SettingsDialogFixture {
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        // The list of editors shown is kept outside the fixture, so it is emptied before a test;
        // the tests below count its entries and index into it.
        trx::sibling::clearSectionTranslationEditorsShown();
    }
};

TEST_F(Cis2DialogTest, OptionOneOnDisablesTheRestAndTheHiddenOptionComesBackAsItCame)
{
    VlDlgCis2Data data;
    // Option 4 starts out false, so true here shows at the end that the dialog carried the value
    // through and did not reset it.
    data.option4 = true;
    // The steps are queued here and played once StartDlgCis2Info opens the dialog, so the
    // expectations inside the lambda run in the middle of that later call.
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1731));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_CIS2_INFO_TEXT)),
                  std::string(dialString(1732)) + "\n" + dialString(1733));
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CIS2_OPTION1_ON), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CIS2_OPTION2), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CIS2_OPTION3_OFF), BST_CHECKED);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_CIS2_OPTION4)));
        for (int id : kDependent)
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << "control " << id;
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCis2Info(data));
    EXPECT_TRUE(data.option1);
    EXPECT_TRUE(data.option2);
    EXPECT_FALSE(data.option3);
    EXPECT_TRUE(data.option4);
    EXPECT_FALSE(data.option5);
}

TEST_F(Cis2DialogTest, OptionOneOffEnablesTheRestAndEveryOptionGoesBack)
{
    VlDlgCis2Data data;
    testkit::Script user;
    // Option 1 starts on and keeps the other controls disabled, so it has to go off before the
    // steps below can reach them.
    user.click(IDC_CIS2_OPTION1_OFF);
    user.inDialog([](HWND dialog) {
        for (int id : kDependent)
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, id))) << "control " << id;
    });
    // Options 2, 3 and 5 all move away from their starting values (true, false, false), so the
    // checks after OK prove that each one was written.
    user.check(IDC_CIS2_OPTION2, BST_UNCHECKED).check(IDC_CIS2_OPTION5).click(IDC_CIS2_OPTION3_ON).click(IDOK);
    ASSERT_TRUE(StartDlgCis2Info(data));
    EXPECT_FALSE(data.option1);
    EXPECT_FALSE(data.option2);
    EXPECT_TRUE(data.option3);
    EXPECT_FALSE(data.option4);
    EXPECT_TRUE(data.option5);

    // Shown again from the data: option 3 on sets its own radio.
    testkit::Script again;
    again.inDialog([](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CIS2_OPTION1_OFF), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CIS2_OPTION3_ON), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CIS2_OPTION3_OFF), BST_UNCHECKED);
    });
    // The data holds option 1 as false from the first run. Switching it on before Cancel would
    // therefore show up if Cancel stored anything.
    again.click(IDC_CIS2_OPTION1_ON).click(IDCANCEL);
    EXPECT_FALSE(StartDlgCis2Info(data));
    EXPECT_FALSE(data.option1) << "Cancel keeps the data";
}

TEST_F(Cis2DialogTest, TheTranslationFileIsEditedAndReadBack)
{
    VlDlgCis2Data data;
    testkit::Script user;
    // First opening: no file yet, the editor starts empty; the user saves two pairs.
    user.click(IDC_CIS2_EDIT_NAMES).answer("sectionTranslation", "HEA-200\tHE200A\nIPE-300\tIPE300\n");
    // Second opening shows what was saved; closing the editor without saving writes nothing.
    user.click(IDC_CIS2_EDIT_NAMES);
    // Escape closes the options dialog itself. The pairs saved by the first editor stay on disk
    // all the same, because they do not wait for this dialog's OK.
    user.key(VK_ESCAPE);
    VlDlgCis2Data before = data;
    EXPECT_FALSE(StartDlgCis2Info(data));
    EXPECT_EQ(data.option1, before.option1);

    const auto& editors = trx::sibling::sectionTranslationEditorsShown();
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_EQ(editors[0].title, dialString(670));
    EXPECT_EQ(editors[0].prompt, dialString(1740));
    EXPECT_EQ(editors[0].file, "CIS2ProfNames.dat");
    // A missing file counts as an empty table and raises no message; later contents come as one
    // pair to a line, name and translation parted by a tab.
    EXPECT_EQ(editors[0].pairs, "");
    EXPECT_EQ(editors[1].pairs, "HEA-200\tHE200A\nIPE-300\tIPE300\n");

    Trx_StringArray names, translations;
    // Reads the file back by the same bare name; both arrays keep the file's order, so equal
    // indexes belong together.
    ASSERT_TRUE(readSectionTranslation("CIS2ProfNames.dat", names, translations));
    EXPECT_THAT(plainList(names), ElementsAre("HEA-200", "IPE-300"));
    EXPECT_THAT(plainList(translations), ElementsAre("HE200A", "IPE300"));
    EXPECT_TRUE(std::filesystem::exists(machine("Settings/CIS2ProfNames.dat")));
}

TEST_F(Cis2DialogTest, AnUnreadableTranslationFileIsReportedAndNotOverwritten)
{
    writeLibraryFile("Settings/CIS2ProfNames.dat", "not a table\n");
    VlDlgCis2Data data;
    testkit::Script user;
    // The message box returns to the options dialog, which is still usable, so the last OK ends it
    // with true.
    user.click(IDC_CIS2_EDIT_NAMES).answerMessageBox(IDOK).click(IDOK);
    EXPECT_TRUE(StartDlgCis2Info(data));
    EXPECT_THAT(trx::sibling::sectionTranslationEditorsShown(), IsEmpty());
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_THAT(testkit::messageBoxes()[0].text, testing::HasSubstr("CIS2ProfNames.dat"));
    // The type combines button and icon flags in one value, so the mask leaves just the icon to
    // compare.
    EXPECT_EQ(testkit::messageBoxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(readLibraryFile("Settings/CIS2ProfNames.dat"), "not a table\n");
}

}  // namespace
