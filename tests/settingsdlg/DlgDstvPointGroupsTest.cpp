// DlgDstvPointGroupsTest.cpp - the weld-point groups dialog, driven by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <CCheckComboBox.h>
#include <DlgDstvPoints.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "DstvStockFixture.h"
#include "resources/DlgDstvPointEditor_ids.h"
#include "resources/DlgDstvPointGroups_ids.h"
#include "resources/DlgTextInput_ids.h"
#include "settingsdlg/DlgDstvPointGroups.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kGroupHeader = "TRX DSTV POINTS 1\r\n";

// Sets up two groups for the tests: Columns, an empty file and the standard group, and Beams with
// two points. The tests check both what the combo shows and what lies in the folder.
class DstvGroupsTest : public DstvStockFixture {
protected:
    void SetUp() override
    {
        DstvStockFixture::SetUp();
        writeLibraryFile("DSTV Points/Columns.dat", "");
        // The fields are parted by tabs: the name, the extent flag and its two sides come first,
        // the minimum distance is the tenth and the diameter the last. The numbers are spelled as
        // the program writes them, so an unchanged line can be compared byte for byte after a
        // save.
        writeLibraryFile("DSTV Points/Beams.dat", std::string(kGroupHeader) +
                                                      "Top\t1\t0\t2\t0\t1\t0\t1\t0\t50\t0\t0\t16\r\n"
                                                      "Bottom\t0\t1\t3\t1\t0\t2\t3\t4\t25.5\t1\t1\t22\r\n");
        // The name is given without an extension here but is read back as Columns.dat.
        DlgDstvPoints().setStandardDstvPointsFile("Columns");
    }

    /// The combo's entries with a '*' after each checked one.
    static std::vector<std::string> marked(HWND dialog)
    {
        HWND combo = GetDlgItem(dialog, IDC_DSTVGROUPS_LIST);
        std::vector<std::string> items = comboItems(combo);
        // The check mark is kept as the entry's item data, apart from the selection, so a group
        // can be checked without being the chosen one.
        for (size_t i = 0; i < items.size(); ++i)
            if (SendMessage(combo, CB_GETITEMDATA, i, 0) != 0)
                items[i] += "*";
        return items;
    }
    // Gives -1 when no group is chosen.
    static int selected(HWND dialog)
    {
        return static_cast<int>(SendDlgItemMessage(dialog, IDC_DSTVGROUPS_LIST, CB_GETCURSEL, 0, 0));
    }
};

TEST_F(DstvGroupsTest, ListsTheGroupsWithTheStandardOneChecked)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(863));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDOK)), dialString(285));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_DSTVGROUPS_STANDARD)), dialString(861));
        EXPECT_EQ(testkit::windowText(GetDlgItem(dialog, IDC_DSTVGROUPS_EDIT)), dialString(862));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDCANCEL)));
        EXPECT_THAT(marked(dialog), ElementsAre("Beams", "Columns*"));
        // The dialog opens on the first group even though the standard one is second; the buttons
        // act on the selection and not on the check mark.
        EXPECT_EQ(selected(dialog), 0);
    });
    user.click(IDOK);
    StartDSTVPointsDlg();
    // No steps may be left over; otherwise the dialog closed early and some of the expectations
    // above never ran.
    EXPECT_EQ(user.remaining(), 0u);
}

TEST_F(DstvGroupsTest, NewGroupIsAnEmptyFileListedUncheckedUntilMadeStandard)
{
    testkit::Script user;
    user.click(IDC_DSTVGROUPS_NEW);
    user.inDialog([](HWND input) {
        EXPECT_EQ(testkit::windowText(input), dialString(87));
        EXPECT_EQ(testkit::windowText(GetDlgItem(input, IDC_TEXTINPUT_PROMPT)), dialString(864));
        EXPECT_EQ(testkit::windowText(GetDlgItem(input, IDC_TEXTINPUT_EDIT)), dialString(171));
    });
    user.type(IDC_TEXTINPUT_EDIT, "Angles").click(IDOK);
    user.inDialog([](HWND dialog) {
        // The list is sorted, so the new group comes first. As the selected index stays 0, the
        // selection has moved from Beams to Angles without a click, and the Standard button below
        // therefore acts on Angles.
        EXPECT_THAT(marked(dialog), ElementsAre("Angles", "Beams", "Columns*"));
        EXPECT_EQ(selected(dialog), 0) << "the selection index is kept";
    });
    user.click(IDC_DSTVGROUPS_STANDARD);
    user.inDialog([](HWND dialog) { EXPECT_THAT(marked(dialog), ElementsAre("Angles*", "Beams", "Columns")); });
    user.click(IDOK);
    StartDSTVPointsDlg();

    EXPECT_TRUE(libraryFileExists("DSTV Points/Angles.dat"));
    EXPECT_EQ(readLibraryFile("DSTV Points/Angles.dat"), "");
    EXPECT_EQ(DlgDstvPoints().getStandardDstvPointsFile().str(), "Angles.dat");
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

TEST_F(DstvGroupsTest, NewGroupInAMissingFolderMakesTheFolder)
{
    // Takes away the whole folder, so the list starts empty and creating a group has to make the
    // folder before the file.
    std::filesystem::remove_all(root_ / "DSTV Points");
    testkit::Script user;
    user.click(IDC_DSTVGROUPS_NEW).type(IDC_TEXTINPUT_EDIT, "First").click(IDOK);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(marked(dialog), ElementsAre("First"));
        EXPECT_EQ(selected(dialog), -1) << "no group was selected before";
    });
    user.click(IDOK);
    StartDSTVPointsDlg();
    EXPECT_THAT(libraryFiles(), ElementsAre("DSTV Points/First.dat"));
}

TEST_F(DstvGroupsTest, ExistingNameIsRefusedIgnoringCase)
{
    const std::string before = readLibraryFile("DSTV Points/Beams.dat");
    testkit::Script user;
    // Windows file names ignore case, so BEAMS would mean the existing Beams.dat, and creating it
    // as an empty file would wipe out its points.
    user.click(IDC_DSTVGROUPS_NEW).type(IDC_TEXTINPUT_EDIT, "BEAMS").click(IDOK);
    user.answerMessageBox(IDOK);
    user.click(IDOK);
    StartDSTVPointsDlg();
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, std::string(dialString(857)) + ".\n" + dialString(858) + ".");
    EXPECT_EQ(testkit::messageBoxes()[0].caption, dialString(856));
    EXPECT_EQ(readLibraryFile("DSTV Points/Beams.dat"), before);
    EXPECT_THAT(libraryFiles(), ElementsAre("DSTV Points/Beams.dat", "DSTV Points/Columns.dat"));
}

struct HostileName {
    const char* name;
    const char* text;
};

// The cases stand for different rules of Windows file names: separators, a drive or a parent step
// lead out of the folder, a star is a wildcard, device names stay reserved even with an extension,
// and a dot or blank at the end is dropped by the system, so the file would get another name than
// the one typed.
const HostileName kHostileNames[] = {
    {"ParentFolder", "..\\Outside"},
    {"Drive", "C:Outside"},
    {"Slash", "sub/inner"},
    {"Wildcard", "a*"},
    {"Device", "con"},
    {"DeviceWithExtension", "LPT1.txt"},
    {"TrailingDot", "name."},
    {"TrailingBlank", "name "},
    {"DotDot", ".."},
};

class DstvHostileNameTest : public DstvGroupsTest, public testing::WithParamInterface<HostileName> {};

TEST_P(DstvHostileNameTest, IsRefusedWithNothingWritten)
{
    testkit::Script user;
    user.click(IDC_DSTVGROUPS_NEW).type(IDC_TEXTINPUT_EDIT, GetParam().text).click(IDOK);
    user.answerMessageBox(IDOK);
    user.click(IDOK);
    StartDSTVPointsDlg();
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].caption, dialString(20502));
    // The message quotes the typed text as it was entered, which also makes a blank at the end
    // visible to the user.
    EXPECT_THAT(testkit::messageBoxes()[0].text, HasSubstr(std::string("\"") + GetParam().text + "\""));
    EXPECT_THAT(libraryFiles(), ElementsAre("DSTV Points/Beams.dat", "DSTV Points/Columns.dat"));
    EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "Outside.dat"));
}

INSTANTIATE_TEST_SUITE_P(Groups, DstvHostileNameTest, testing::ValuesIn(kHostileNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DstvGroupsTest, DeleteRemovesTheChosenFileWithoutAskingAndKeepsThePosition)
{
    testkit::Script user;
    // Columns is the standard group as well as the last entry; it can be deleted like another one.
    // Its index 1 is then past the end of the list, so nothing stays selected and the script has
    // to choose again before the next Delete.
    user.choose(IDC_DSTVGROUPS_LIST, "Columns").click(IDC_DSTVGROUPS_DELETE);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(marked(dialog), ElementsAre("Beams"));
        EXPECT_EQ(selected(dialog), -1) << "the position held the last group";
    });
    user.choose(IDC_DSTVGROUPS_LIST, 0).click(IDC_DSTVGROUPS_DELETE);
    user.inDialog([](HWND dialog) { EXPECT_THAT(marked(dialog), IsEmpty()); });
    user.click(IDOK);
    StartDSTVPointsDlg();
    EXPECT_THAT(libraryFiles(), IsEmpty());
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

TEST_F(DstvGroupsTest, WithNoGroupChosenDeleteEditAndStandardDoNothing)
{
    const std::vector<std::string> before = libraryFiles();
    testkit::Script user;
    // Clears the selection directly through the combo, since the dialog opens with its first group
    // chosen.
    user.inDialog([](HWND dialog) { SendDlgItemMessage(dialog, IDC_DSTVGROUPS_LIST, CB_SETCURSEL, -1, 0); });
    user.click(IDC_DSTVGROUPS_DELETE).click(IDC_DSTVGROUPS_EDIT).click(IDC_DSTVGROUPS_STANDARD);
    user.inDialog([](HWND dialog) { EXPECT_THAT(marked(dialog), ElementsAre("Beams", "Columns*")); });
    user.click(IDOK);
    StartDSTVPointsDlg();
    EXPECT_EQ(libraryFiles(), before);
    EXPECT_EQ(DlgDstvPoints().getStandardDstvPointsFile().str(), "Columns.dat");
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
    // The one dialog recorded is the groups dialog itself.
    ASSERT_EQ(testkit::dialogsShown().size(), 1u) << "no editor was opened";
}

TEST_F(DstvGroupsTest, EditWritesTheGroupOnlyAfterTheEditorsOk)
{
    const std::string before = readLibraryFile("DSTV Points/Beams.dat");
    testkit::Script user;
    user.choose(IDC_DSTVGROUPS_LIST, "Beams").click(IDC_DSTVGROUPS_EDIT);
    user.inDialog([](HWND editor) {
        EXPECT_THAT(comboItems(GetDlgItem(editor, IDC_DSTVPOINT_POINTS)), ElementsAre("Top", "Bottom"));
    });
    // This Cancel goes to the point editor, which is on top, and returns to the groups dialog.
    user.type(IDC_DSTVPOINT_NAME, "Changed").click(IDCANCEL);
    // Looks at the file while the groups dialog is still open, so a write made by the cancelled
    // editor is caught before the second edit changes the file anyway.
    user.inDialog([&](HWND) { EXPECT_EQ(readLibraryFile("DSTV Points/Beams.dat"), before); });
    // Beams is still chosen after the editor closes, so the group is not chosen again.
    user.click(IDC_DSTVGROUPS_EDIT);
    user.type(IDC_DSTVPOINT_NAME, "Upper").type(IDC_DSTVPOINT_MIN_DISTANCE, "12.5").click(IDOK);
    user.click(IDOK);
    StartDSTVPointsDlg();

    // The distance is written as 12.5, without the padding to three decimals that the editor
    // shows. The second point was never displayed and keeps its line exactly.
    EXPECT_EQ(readLibraryFile("DSTV Points/Beams.dat"), std::string(kGroupHeader) +
                                                            "Upper\t1\t0\t2\t0\t1\t0\t1\t0\t12.5\t0\t0\t16\r\n"
                                                            "Bottom\t0\t1\t3\t1\t0\t2\t3\t4\t25.5\t1\t1\t22\r\n");
}

TEST_F(DstvGroupsTest, MalformedGroupIsRefusedWithItsReasonAndNotOpened)
{
    const std::string bad = std::string(kGroupHeader) + "Top\t1\t0\t9\t0\t1\t0\t1\t0\t50\t0\t0\t16\r\n";
    writeLibraryFile("DSTV Points/Beams.dat", bad);
    testkit::Script user;
    user.choose(IDC_DSTVGROUPS_LIST, "Beams").click(IDC_DSTVGROUPS_EDIT);
    user.answerMessageBox(IDOK);
    user.click(IDOK);
    StartDSTVPointsDlg();
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_THAT(testkit::messageBoxes()[0].text, HasSubstr(dialString(20503)));
    EXPECT_THAT(testkit::messageBoxes()[0].text, HasSubstr("line 2: extent side 2 is \"9\", not 0 to 3"));
    EXPECT_EQ(testkit::dialogsShown().size(), 1u) << "the editor was not opened";
    // A group that cannot be read must also not be written back, so the user's file keeps its
    // contents.
    EXPECT_EQ(readLibraryFile("DSTV Points/Beams.dat"), bad);
}

}  // namespace
