// AcUiDialogTest.cpp - the host's dialog framework hands the editor over
// without hiding anything by itself.
#include <aced.h>
#include <acui.h>
#include <gtest/gtest.h>
#include <trx_win_loader.h>

#include <string>

#include "resources/host_dialogs_ids.h"
#include "trx_host_record.h"

namespace {

// A dialog whose pick button steps aside the way the module's dialogs do.
class PickDlg : public CAcUiDialog {
public:
    PickDlg() : CAcUiDialog(IDD_HOST_PICK) {}
    void pick()
    {
        // Hiding comes before BeginEditorCommand and showing after CompleteEditorCommand, so both
        // records are made while the dialog is invisible.
        ShowWindow(SW_HIDE);
        BeginEditorCommand();
        activeDuringPick = editorCommandActive();
        CompleteEditorCommand(TRUE);
        ShowWindow(SW_SHOW);
    }
    bool activeDuringPick = false;
};

// Loads the dialog resources and empties the host's records before a test. The resource handle is
// shared by the whole module, so the earlier one is put back afterwards.
class AcUiDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HINSTANCE inst =
            trxwin::loadModule("test_host_dialogs", std::string(TRX_SOURCE_DIR) + "/tests/outside/host/resources");
        ASSERT_EQ(trxwin::lastLoaderError(), "");
        saved = AfxGetResourceHandle();
        AfxSetResourceHandle(inst);
        trx::host::clearRecords();
    }
    void TearDown() override { AfxSetResourceHandle(saved); }
    HINSTANCE saved = nullptr;
};

TEST_F(AcUiDialogTest, EditorHandOverIsRecordedWithTheDialogsVisibility)
{
    PickDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_HOST_PICK, nullptr));
    dlg.ShowWindow(SW_SHOW);
    dlg.pick();
    // A zoom-like command: the dialog stays visible throughout.
    dlg.BeginEditorCommand();
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.CompleteEditorCommand();
    EXPECT_TRUE(dlg.activeDuringPick);
    EXPECT_FALSE(dlg.editorCommandActive());

    // Two records come from pick(), made while hidden, and two from the direct calls, made while
    // visible. A count of 4 also shows that ShowWindow adds no record.
    const auto& calls = trx::host::editorCommands();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "BeginEditorCommand");
    EXPECT_FALSE(calls[0].dialogVisible);
    EXPECT_EQ(calls[1].operation, "CompleteEditorCommand");
    EXPECT_FALSE(calls[1].dialogVisible);
    // activeBefore holds the state just before the call, so a complete that follows a begin finds
    // it true.
    EXPECT_TRUE(calls[1].activeBefore);
    EXPECT_TRUE(calls[2].dialogVisible);
    EXPECT_TRUE(calls[3].dialogVisible);
    EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CAdUiBaseDialog)));
    dlg.DestroyWindow();
}

TEST_F(AcUiDialogTest, CompletingWithoutACommandAndCancellingAreRecorded)
{
    // The dialog is constructed but never created, so these calls run without a window and must
    // still be recorded.
    CAcUiTabMainDialog dlg(IDD_HOST_PICK);
    dlg.CompleteEditorCommand();
    dlg.BeginEditorCommand();
    // The second begin finds a command already active. One cancel ends both, as begins are not
    // counted.
    dlg.BeginEditorCommand();
    dlg.CancelEditorCommand();
    const auto& calls = trx::host::editorCommands();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FALSE(calls[0].activeBefore);
    EXPECT_FALSE(calls[0].dialogVisible);  // no window yet
    EXPECT_TRUE(calls[2].activeBefore);
    EXPECT_EQ(calls[3].operation, "CancelEditorCommand");
    EXPECT_FALSE(dlg.editorCommandActive());
}

TEST_F(AcUiDialogTest, DisplayUpdatesAreCounted)
{
    acedUpdateDisplay();
    acedUpdateDisplay();
    EXPECT_EQ(trx::host::displayUpdates(), 2);
    // clearRecords resets the display counter as well as the recorded calls, so the fixture's
    // SetUp also gives this test its zero.
    trx::host::clearRecords();
    EXPECT_EQ(trx::host::displayUpdates(), 0);
}

}  // namespace
