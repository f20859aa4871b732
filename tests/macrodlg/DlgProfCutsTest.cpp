// DlgProfCutsTest.cpp - the profile-cuts dialog, driven by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <trx_host_record.h>

#include <string>
#include <vector>

#include <CButtonST.h>
#include <DlgProfCutsData.h>
#include <Trx_Texts.h>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgProfCuts.h"
#include "resources/DlgProfCuts_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using trx::sibling::cutPreviewsShown;
using trx::sibling::profCutsCalls;
using Names = std::vector<std::string>;

// Checks the profile-cuts dialog end to end: which cuts its list offers, which previews stand in
// the drawing and which calls it makes to the cut functions. A test queues its user steps in a
// Script first, because StartEditProfCutsDlg returns only once the dialog has closed; the steps,
// and the lambdas queued among them, run while it is open. The two helpers read the combo box
// through window messages. Cuts, previews, the call log and gRemoveCutPreviews outlive a single
// test, so the fixture resets them.
int selection(HWND dialog)
{
    return static_cast<int>(SendMessage(testkit::findControl(dialog, IDC_PROFCUTS_CUTS), CB_GETCURSEL, 0, 0));
}

// Reads the entries by index, so the result keeps the order of the list. CB_GETLBTEXT takes no
// buffer length, so an entry has to fit in 255 characters plus the terminating null.
Names comboItems(HWND dialog)
{
    HWND combo = testkit::findControl(dialog, IDC_PROFCUTS_CUTS);
    Names out;
    int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char item[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        out.emplace_back(item);
    }
    return out;
}

class ProfCutsTest : public FilteredDialogsFixture {
protected:
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        trx::host::clearRecords();
        trx::sibling::clearProfileCuts();
        trx::sibling::setProfileCuts("Beam", {"Notch", "Cope", "Chamfer"});
        trx::sibling::setProfileCuts("Column", {"Cap"});
        // This global is the inverse of the keep-previews box and OK can change it, so each test
        // starts from true, which shows the box unchecked.
        gRemoveCutPreviews = true;
        data.profile = "Beam";
    }
    void TearDown() override
    {
        trx::sibling::clearProfileCuts();
        gRemoveCutPreviews = true;
        FilteredDialogsFixture::TearDown();
    }

    DlgProfCutsData data;
};

TEST_F(ProfCutsTest, TheChosenCutIsPreviewedAndPreviewsGoWhenTheDialogCloses)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1123));
        EXPECT_FALSE(IsWindowVisible(testkit::findControl(dialog, IDCANCEL)));
        EXPECT_THAT(comboItems(dialog), ElementsAre("Notch", "Cope", "Chamfer")) << "in the order given";
        EXPECT_EQ(selection(dialog), 0);
        EXPECT_THAT(cutPreviewsShown(), ElementsAre("Beam:Notch"));
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PROFCUTS_KEEP_PREVIEWS), BST_UNCHECKED);
        // FromHandle returns the dialog's own object only for a control attached to one. Otherwise
        // it makes a temporary plain CWnd, the cast yields null, and the assertion ends this step
        // before the pointer is used.
        auto* remove = dynamic_cast<CButtonST*>(CWnd::FromHandle(testkit::findControl(dialog, IDC_PROFCUTS_REMOVE)));
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->GetIconId(), IDI_PROFCUTS_REMOVE);
        EXPECT_EQ(std::string(remove->GetTooltipText()), dialString(1122));
    });
    user.choose(IDC_PROFCUTS_CUTS, "Chamfer");
    user.inDialog([](HWND) { EXPECT_THAT(cutPreviewsShown(), ElementsAre("Beam:Chamfer")); });
    user.click(IDOK);
    EXPECT_TRUE(StartEditProfCutsDlg(data));
    EXPECT_THAT(cutPreviewsShown(), IsEmpty());
    // Opening draws index 0. Choosing Chamfer removes preview 0 before index 2 is drawn, and
    // closing clears what is left.
    EXPECT_THAT(profCutsCalls(),
                ElementsAre("drawCutPreview 0", "removeCutPreview 0", "drawCutPreview 2", "removeAllCutPreviews"));
}

TEST_F(ProfCutsTest, RemovingDownToAnEmptyListAndOnceMoreTouchesNothingOutsideIt)
{
    testkit::Script user;
    user.choose(IDC_PROFCUTS_CUTS, "Chamfer").click(IDC_PROFCUTS_REMOVE);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog), ElementsAre("Notch", "Cope"));
        EXPECT_EQ(selection(dialog), 1) << "the last cut gone: the new last one";
        EXPECT_THAT(cutPreviewsShown(), ElementsAre("Beam:Cope"));
    });
    // Two entries are left here: the first click leaves one, the second empties the list, and
    // CB_GETCURSEL then answers CB_ERR, which is -1.
    user.click(IDC_PROFCUTS_REMOVE).click(IDC_PROFCUTS_REMOVE);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog), IsEmpty());
        EXPECT_EQ(selection(dialog), -1);
        EXPECT_THAT(cutPreviewsShown(), IsEmpty());
    });
    // Runs between the clicks, not while the script is built. It empties the call log, so the
    // check below sees only what the last click causes.
    user.run([] { trx::sibling::clearProfileCuts(); });
    user.click(IDC_PROFCUTS_REMOVE);  // nothing left to remove
    user.inDialog([](HWND) { EXPECT_THAT(profCutsCalls(), IsEmpty()) << "no call with index -1"; });
    user.click(IDOK);
    EXPECT_TRUE(StartEditProfCutsDlg(data));
    EXPECT_THAT(trx::sibling::profileCuts("Beam"), IsEmpty());
}

TEST_F(ProfCutsTest, KeptPreviewsStayAndTheChoiceIsRememberedAfterOkOnly)
{
    {
        testkit::Script user;
        user.check(IDC_PROFCUTS_KEEP_PREVIEWS).choose(IDC_PROFCUTS_CUTS, "Cope").click(IDOK);
        EXPECT_TRUE(StartEditProfCutsDlg(data));
    }
    EXPECT_THAT(cutPreviewsShown(), ElementsAre("Beam:Notch", "Beam:Cope")) << "kept in the drawing";
    EXPECT_FALSE(gRemoveCutPreviews);
    {
        testkit::Script user;
        user.inDialog(
            [](HWND dialog) { EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PROFCUTS_KEEP_PREVIEWS), BST_CHECKED); });
        // The box is changed but the dialog is left with Escape, so the flag has to keep the false
        // that the earlier OK stored.
        user.check(IDC_PROFCUTS_KEEP_PREVIEWS, BST_UNCHECKED).key(VK_ESCAPE);
        EXPECT_FALSE(StartEditProfCutsDlg(data));
    }
    EXPECT_FALSE(gRemoveCutPreviews) << "not remembered without OK";
}

TEST_F(ProfCutsTest, AnotherProfileIsPickedWithTheDialogOutOfTheWay)
{
    testkit::Script user;
    user.click(IDC_PROFCUTS_PICK).answerPick("Column");
    user.inDialog([](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_THAT(comboItems(dialog), ElementsAre("Cap"));
        EXPECT_THAT(cutPreviewsShown(), ElementsAre("Column:Cap"));
    });
    user.click(IDC_PROFCUTS_PICK);  // no answer: the list stays
    user.inDialog([](HWND dialog) { EXPECT_THAT(comboItems(dialog), ElementsAre("Cap")); });
    user.click(IDOK);
    EXPECT_TRUE(StartEditProfCutsDlg(data));
    EXPECT_EQ(data.profile.str(), "Beam") << "copied in only";
    const auto& calls = trx::host::editorCommands();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "BeginEditorCommand");
    EXPECT_FALSE(calls[0].dialogVisible);
    EXPECT_EQ(calls[1].operation, "CompleteEditorCommand");
    EXPECT_FALSE(calls[1].dialogVisible);
    // Each pick removes all previews before it asks for another profile. Only the answered pick is
    // followed by a new drawCutPreview 0; the unanswered one keeps the list but draws nothing, and
    // the last call comes from closing.
    EXPECT_THAT(profCutsCalls(),
                ElementsAre("drawCutPreview 0", "removeAllCutPreviews", "selectOtherProf", "drawCutPreview 0",
                            "removeAllCutPreviews", "selectOtherProf", "removeAllCutPreviews"));
}

}  // namespace
