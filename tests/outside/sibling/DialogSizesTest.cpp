// DialogSizesTest.cpp - dialog sizes and flags kept in the registry.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "DialogSizes.h"
#include "trx_win_registry.h"

namespace {

// Checks that a dialog's position, size and flags are kept in the registry under a key per dialog.
// A test starts with a real 300 by 200 window and an empty registry, which is cleared again at the
// end so that nothing carries over. The size tests store the window's rectangle, move the window
// away and then ask for the stored one back.
class DialogSizesTest : public testing::Test {
protected:
    void SetUp() override
    {
        trxwin::clearRegistry();
        hwnd = CreateWindowEx(0, "STATIC", "dialog", WS_POPUP, 10, 20, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        dialog = CWnd::FromHandle(hwnd);
    }
    void TearDown() override
    {
        DestroyWindow(hwnd);
        trxwin::clearRegistry();
    }

    RECT windowRect() const
    {
        RECT r{};
        ::GetWindowRect(hwnd, &r);
        return r;
    }

    HWND hwnd = nullptr;
    CWnd* dialog = nullptr;
};

TEST_F(DialogSizesTest, StoredSizeComesBackUnderItsKey)
{
    int width = 0, height = 0;
    ASSERT_TRUE(getDlgSize(dialog, width, height, true));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);

    EXPECT_FALSE(ChangeDlgSize(dialog, "DLG_GENVARS", false));  // nothing stored yet
    EXPECT_EQ(windowRect().left, 10);

    ::MoveWindow(hwnd, -5, 40, 420, 260, TRUE);
    // The left edge of -5 shows that a negative position is stored and restored unchanged.
    ASSERT_TRUE(WriteDlgSize(dialog, "DLG_GENVARS"));
    ::MoveWindow(hwnd, 0, 0, 100, 100, TRUE);
    ASSERT_TRUE(ChangeDlgSize(dialog, Trx_String("DLG_GENVARS"), false));
    RECT r = windowRect();
    EXPECT_EQ(r.left, -5);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 420);
    EXPECT_EQ(r.bottom - r.top, 260);
    EXPECT_FALSE(ChangeDlgSize(dialog, "DLG_OTHER", false));
}

TEST_F(DialogSizesTest, FixedSizeDialogTakesOnlyThePosition)
{
    ::MoveWindow(hwnd, 50, 60, 500, 400, TRUE);
    ASSERT_TRUE(WriteDlgSize(dialog, "DLG_MACRO_CUTS"));
    ::MoveWindow(hwnd, 0, 0, 300, 200, TRUE);
    // With true, only left 50 and top 60 are taken from the stored entry; the window keeps its own
    // 300 by 200.
    ASSERT_TRUE(ChangeDlgSize(dialog, "DLG_MACRO_CUTS", true));
    RECT r = windowRect();
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 200);
}

TEST_F(DialogSizesTest, DestroyedOrNullDialogIsRefused)
{
    int width = 7, height = 7;
    EXPECT_FALSE(getDlgSize(nullptr, width, height, true));
    // A refused call still sets width to 0, so the old 7 cannot pass for a size.
    EXPECT_EQ(width, 0);
    HWND gone = CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CWnd wrapper;
    wrapper.Attach(gone);
    DestroyWindow(gone);
    // The wrapper still holds the handle of the destroyed window, so a test for null alone would
    // not refuse it.
    EXPECT_FALSE(WriteDlgSize(&wrapper, "DLG_GONE"));
    EXPECT_FALSE(ChangeDlgSize(&wrapper, "DLG_GONE", false));
    // Detached so that the wrapper's destructor does not try to destroy a window that is already
    // gone.
    wrapper.Detach();
}

TEST_F(DialogSizesTest, DialogFlagsRoundTrip)
{
    bool large = true;
    EXPECT_FALSE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", large));
    EXPECT_TRUE(large);  // untouched when absent
    ASSERT_TRUE(writeDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", false));
    // The key is found in lower case too, as registry names ignore case.
    ASSERT_TRUE(readDlgRegBool("dlg_select_macro", "LARGE_DLG", large));
    EXPECT_FALSE(large);
}

}  // namespace
