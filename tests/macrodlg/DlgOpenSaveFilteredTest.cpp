// DlgOpenSaveFilteredTest.cpp - the filtered open/save dialog, driven by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <string>
#include <vector>

#include <Trx_Texts.h>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgOpenSaveFiltered.h"
#include "resources/DlgOpenSaveFiltered_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The folder ends in a backslash and the extension starts with a dot, so a bare list name such as
// Light can be placed between them to form the path.
constexpr const char* kFolder = "L:\\Props\\";
constexpr const char* kExtension = ".prp";

// Reads the entries in display order, which lets the tests check the order as well as the content.
// LB_GETTEXT takes no buffer size, so the texts used here must fit in 256 characters.
std::vector<std::string> listBoxItems(HWND dialog)
{
    HWND list = testkit::findControl(dialog, IDC_OPENSAVE_LIST);
    std::vector<std::string> out;
    int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

// Expected texts come from the numbered text table, so the checks compare text numbers and do not
// repeat the wording.
std::string t(int n)
{
    return dialString(n);
}

class OpenSaveTest : public FilteredDialogsFixture {
protected:
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        // The names cover the cases of the lookup: Light is in the first list alone, Shared in the
        // second alone, and Heavy is in both with different case. victim.prp lies one level above
        // the folder the dialog works in.
        writeLibraryFile("Props/Heavy.prp", "heavy");
        writeLibraryFile("Props/Light.prp", "light");
        writeLibraryFile("Props/Shared.prp", "shared");
        writeLibraryFile("victim.prp", "outside the folder");
        list1 = texts({"Light", "Heavy"});
        list2 = texts({"Shared", "heavy"});
    }

    // Blocks until the dialog is closed, so the script has to be queued first. The preset name
    // lets a test see that a cancelled dialog leaves the caller's value alone. The lists are the
    // fixture's own, so deletions show up in them afterwards.
    bool run(bool save)
    {
        name = "unchanged";
        return StartDlgOpenSaveFiltered(save, kFolder, kExtension, list1, list2, name);
    }

    Trx_StringArray list1;
    Trx_StringArray list2;
    Trx_String name;
};

TEST_F(OpenSaveTest, OpenTakesTheChosenEntryOfEitherListInItsOwnOrder)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), t(1126));
        EXPECT_EQ(testkit::windowText(testkit::findControl(dialog, IDOK)), t(841));
        EXPECT_FALSE(IsWindowEnabled(testkit::findControl(dialog, IDC_OPENSAVE_NAME))) << "no typing when opening";
        EXPECT_THAT(listBoxItems(dialog), ElementsAre("Light", "Heavy")) << "the sort style must not reorder";
    });
    user.choose(IDC_OPENSAVE_LIST, "Heavy");
    // From here the box shows the second list, while the name field keeps the entry picked from
    // the first one.
    user.check(IDC_OPENSAVE_SECOND_LIST);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(listBoxItems(dialog), ElementsAre("Shared", "heavy"));
        EXPECT_EQ(testkit::windowText(testkit::findControl(dialog, IDC_OPENSAVE_NAME)), "Heavy")
            << "switching lists leaves the name alone";
    });
    user.choose(IDC_OPENSAVE_LIST, "Shared", true);  // a double click is OK
    ASSERT_TRUE(run(false));
    EXPECT_EQ(name.str(), "Shared");
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

TEST_F(OpenSaveTest, OkWithoutANameOrCancelGivesNothing)
{
    testkit::Script user;
    // OK without a name leaves the dialog open, so the script needs Cancel to end it.
    user.click(IDOK).click(IDCANCEL);
    EXPECT_FALSE(run(false));
    EXPECT_EQ(name.str(), "unchanged");
}

TEST_F(OpenSaveTest, SavingUnderANewNameAsksNothing)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), t(1127));
        EXPECT_EQ(testkit::windowText(testkit::findControl(dialog, IDOK)), t(842));
    });
    // Medium is in neither list and has no file, so there is nothing to confirm.
    user.type(IDC_OPENSAVE_NAME, "Medium").click(IDOK);
    ASSERT_TRUE(run(true));
    EXPECT_EQ(name.str(), "Medium");
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

struct OverwriteCase {
    const char* name;
    int answer;
    // True when the dialog returns the name. Otherwise the user is back in the open dialog.
    bool saved;
};
const OverwriteCase kOverwrite[] = {{"Yes", IDYES, true}, {"No", IDNO, false}, {"Cancel", IDCANCEL, false}};

class OverwriteTest : public OpenSaveTest, public testing::WithParamInterface<OverwriteCase> {};

TEST_P(OverwriteTest, AnExistingFileIsOverwrittenOnlyAfterYes)
{
    testkit::Script user;
    user.type(IDC_OPENSAVE_NAME, "Shared").click(IDOK).answerMessageBox(GetParam().answer);
    // After No or Cancel in the question the dialog is still open, and without this step the modal
    // call would not return.
    if (!GetParam().saved)
        user.click(IDCANCEL);
    EXPECT_EQ(run(true), GetParam().saved);
    EXPECT_EQ(name.str(), GetParam().saved ? "Shared" : "unchanged");
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    // "Shared" is only in list 2: the question says so.
    EXPECT_EQ(testkit::messageBoxes()[0].text, t(1128) + "\n" + t(1129) + "\n\n" + t(1130) + "\n");
    EXPECT_EQ(testkit::messageBoxes()[0].caption, t(1131));
    EXPECT_EQ(testkit::messageBoxes()[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest, testing::ValuesIn(kOverwrite),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenSaveTest, OverwritingANameOfTheFirstListLeavesOutItsExtraLine)
{
    testkit::Script user;
    // The name matches Light in the first list in spite of its case, so the question appears
    // without the extra line t(1129) that Shared gets.
    user.type(IDC_OPENSAVE_NAME, "LIGHT").click(IDOK).answerMessageBox(IDYES);
    ASSERT_TRUE(run(true));
    EXPECT_EQ(testkit::messageTexts(), std::vector<std::string>{t(1128) + "\n\n" + t(1130) + "\n"});
}

struct DeleteCase {
    const char* name;
    int answer;
    bool deleted;
};
const DeleteCase kDelete[] = {{"Yes", IDYES, true}, {"No", IDNO, false}};

class DeleteTest : public OpenSaveTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, TheSelectedFileGoesFromDiskAndBothListsAfterYes)
{
    using Names = std::vector<std::string>;
    // Deleting Heavy also takes heavy out of the second list, which leaves one name in each. After
    // No both lists keep their two entries.
    const Names shown1 = GetParam().deleted ? Names{"Light"} : Names{"Light", "Heavy"};
    const Names shown2 = GetParam().deleted ? Names{"Shared"} : Names{"Shared", "heavy"};
    testkit::Script user;
    user.choose(IDC_OPENSAVE_LIST, "Heavy").click(IDC_OPENSAVE_DELETE).answerMessageBox(GetParam().answer);
    // Looks at the box while the dialog is still open, so the shown list must have been refreshed
    // along with the array behind it.
    user.inDialog([&](HWND dialog) { EXPECT_EQ(listBoxItems(dialog), shown1); });
    user.click(IDCANCEL);
    // Deleting does not count as a choice: the dialog still ends with Cancel and returns false,
    // even though the file is gone.
    EXPECT_FALSE(run(false));
    EXPECT_EQ(libraryFileExists("Props/Heavy.prp"), !GetParam().deleted);
    EXPECT_EQ(plain(list1), shown1);
    EXPECT_EQ(plain(list2), shown2)
        << "the first equal entry, ignoring case, leaves the other list too; Cancel keeps the deletion";
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, t(1132) + " \"Heavy\" " + t(1133) + "\n" + t(1134) + "\n");
    EXPECT_EQ(testkit::messageBoxes()[0].caption, t(1135));
    EXPECT_EQ(testkit::messageBoxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest, testing::ValuesIn(kDelete),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenSaveTest, AHostileNameIsRefusedAndNeverDeleted)
{
    testkit::Script user;
    // Without a selection Delete does nothing, whatever is typed.
    user.type(IDC_OPENSAVE_NAME, "..\\victim").click(IDC_OPENSAVE_DELETE);
    user.click(IDOK);  // refused, with the sibling's warning
    // With a selection, Delete names and removes that entry's file only.
    user.choose(IDC_OPENSAVE_LIST, "Light").type(IDC_OPENSAVE_NAME, "..\\victim");
    user.click(IDC_OPENSAVE_DELETE).answerMessageBox(IDYES);
    user.click(IDCANCEL);
    // Runs as a save, because the name field is disabled when opening and nothing could be typed
    // there.
    EXPECT_FALSE(run(true));
    EXPECT_EQ(name.str(), "unchanged");
    EXPECT_TRUE(libraryFileExists("victim.prp"));
    EXPECT_FALSE(libraryFileExists("Props/Light.prp"));
    // The first box is the warning after OK and the second the question about Light. The first
    // click on Delete, without a selection, adds none.
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_THAT(testkit::messageBoxes()[0].text, testing::HasSubstr("..\\victim"));
    EXPECT_THAT(testkit::messageBoxes()[1].text, testing::HasSubstr("\"Light\""));
}

}  // namespace
