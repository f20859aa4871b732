// DlgTextInputTest.cpp - the one-line prompt driven by the scripted user
#include "common/DlgTextInput.h"

#include <gtest/gtest.h>

#include <testkit.h>
#include <trx_win_loader.h>

#include "resources/DlgTextInput_ids.h"

namespace {

// Runs the modal one-line prompt against a scripted user and checks what it shows and what it
// leaves in its members. Each test queues its steps on a testkit::Script before calling DoModal,
// because that call returns only once the dialog has ended. The fixture fills in the same starting
// texts for all tests, so "old name" afterwards means the text was not taken over. It also points
// the resource handle at the dialog's module and puts the former one back.
class DlgTextInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Static, so the module is loaded once and shared by the tests that follow in the same
        // process.
        static HINSTANCE module = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
        saved_ = AfxGetResourceHandle();
        AfxSetResourceHandle(module);
        dlg_.caption = "Rename";
        dlg_.prompt = "New name:";
        dlg_.text = "old name";
        dlg_.okText = "Ok";
        dlg_.cancelText = "Stop";
    }
    void TearDown() override { AfxSetResourceHandle(saved_); }

    HINSTANCE saved_ = nullptr;
    DlgTextInput dlg_;
};

TEST_F(DlgTextInputTest, ShowsItsTextsWithTheWholeEditSelected)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), "Rename");
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_TEXTINPUT_PROMPT)), "New name:");
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDOK)), "Ok");
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDCANCEL)), "Stop");
        HWND edit = GetDlgItem(d, IDC_TEXTINPUT_EDIT);
        EXPECT_EQ(testkit::windowText(edit), "old name");
        EXPECT_TRUE(IsWindowVisible(edit));
        EXPECT_EQ(GetFocus(), edit);
        DWORD start = 0, end = 0;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        // "old name" has 8 characters, so a selection from 0 to 8 covers the whole text.
        EXPECT_EQ(end, 8u);
    });
    user.click(IDCANCEL);
    EXPECT_EQ(dlg_.DoModal(), IDCANCEL);
}

TEST_F(DlgTextInputTest, OkReturnsTheTypedText)
{
    testkit::Script user;
    user.type(IDC_TEXTINPUT_EDIT, "HEA 200").click(IDOK);
    EXPECT_EQ(dlg_.DoModal(), IDOK);
    EXPECT_TRUE(dlg_.accepted);
    EXPECT_EQ(dlg_.text, "HEA 200");
}

TEST_F(DlgTextInputTest, OkOnAnEmptyEditKeepsTheDialogOpenWithoutAMessage)
{
    testkit::Script user;
    bool stillOpen = false;
    // The first OK meets an empty edit. The steps queued after it can only run if the dialog is
    // still there, and the second OK, with "x" typed, ends it.
    user.type(IDC_TEXTINPUT_EDIT, "").click(IDOK);
    user.inDialog([&](HWND d) { stillOpen = IsWindowVisible(d) != FALSE; });
    user.type(IDC_TEXTINPUT_EDIT, "x").click(IDOK);
    EXPECT_EQ(dlg_.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(testkit::messageBoxes().empty());
    EXPECT_EQ(dlg_.text, "x");
}

TEST_F(DlgTextInputTest, CancelKeepsTextAndAccepted)
{
    testkit::Script user;
    // The edit is changed before cancelling, so the check on text shows that typed text is dropped
    // and not just that nothing was typed.
    user.type(IDC_TEXTINPUT_EDIT, "changed").click(IDCANCEL);
    EXPECT_EQ(dlg_.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg_.accepted);
    EXPECT_EQ(dlg_.text, "old name");
}

TEST_F(DlgTextInputTest, EscapeCancelsAsWell)
{
    testkit::Script user;
    user.key(VK_ESCAPE);
    EXPECT_EQ(dlg_.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg_.accepted);
}

TEST_F(DlgTextInputTest, WithTheEditHiddenOkEndsAndKeepsTheText)
{
    dlg_.showEdit = false;
    testkit::Script user;
    // Looked at before the click, while the dialog and its edit still exist.
    user.inDialog([](HWND d) { EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TEXTINPUT_EDIT))); });
    user.click(IDOK);
    EXPECT_EQ(dlg_.DoModal(), IDOK);
    EXPECT_TRUE(dlg_.accepted);
    EXPECT_EQ(dlg_.text, "old name");
}

}  // namespace
