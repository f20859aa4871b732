// timer_test.cpp - timers with and without a window, and inside the modal loop.
#include <afxdlgs.h>
#include <afxext.h>
#include <gmock/gmock.h>
#include <shlobj.h>
#include <trx_win_gdi.h>
#include <trx_win_registry.h>

#include <cstdio>
#include <fstream>

#include "test_dialogs.h"

using ::testing::ElementsAre;

// ---- timers -------------------------------------------------------------------------
namespace {
// Shared by both callbacks below, so a test that counts sets it to zero first.
int gFired = 0;
void CALLBACK countTick(HWND, UINT, UINT_PTR, DWORD)
{
    ++gFired;
}
}  // namespace

TEST(Timers, WindowlessTimerFiresOnlyAfterTheClockPassesItAndNeverAfterKill)
{
    gFired = 0;
    // Without a window the id passed in is ignored and a new one is returned; that returned id is
    // what KillTimer needs.
    UINT_PTR id = SetTimer(nullptr, 0, 1000, &countTick);
    ASSERT_NE(id, 0u);
    trxwin::advanceClock(999);
    EXPECT_EQ(gFired, 0);
    trxwin::advanceClock(1);
    EXPECT_EQ(gFired, 1);
    // The clock goes from 1000 to 3500 and passes the due times 2000 and 3000, which makes two
    // more ticks.
    trxwin::advanceClock(2500);
    EXPECT_EQ(gFired, 3);
    EXPECT_TRUE(KillTimer(nullptr, id));
    trxwin::advanceClock(5000);
    EXPECT_EQ(gFired, 3);
    // The timer is gone already, so a second kill reports FALSE.
    EXPECT_FALSE(KillTimer(nullptr, id));
}

namespace {
UINT_PTR gSelfKilling = 0;
void CALLBACK killOnFirstTick(HWND, UINT, UINT_PTR id, DWORD)
{
    ++gFired;
    // The id handed to the callback is the one SetTimer returned, so the callback can end its own
    // timer without the global.
    KillTimer(nullptr, id);
}
}  // namespace

TEST(Timers, ATimerKilledInsideItsOwnCallbackNeverFiresAgainAsTheClockJumps)
{
    gFired = 0;
    gSelfKilling = SetTimer(nullptr, 0, 100, &killOnFirstTick);
    UINT_PTR other = SetTimer(nullptr, 0, 100, &countTick);
    trxwin::advanceClock(1000);  // ten periods in one jump
    // The self-killing timer counts once, at 100; the other counts at 100, 200 and so on up to
    // 1000, ten times.
    EXPECT_EQ(gFired, 1 + 10);
    EXPECT_FALSE(KillTimer(nullptr, gSelfKilling));
    EXPECT_TRUE(KillTimer(nullptr, other));
}

// A window that counts its timer messages.
struct Ticker : CWnd {
    std::vector<UINT_PTR> ticks;
    void OnTimer(UINT_PTR id) { ticks.push_back(id); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Ticker, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(Timers, WindowTimerPostsTimerMessagesAndGoesWithItsWindow)
{
    // The count is compared with its starting value, not with zero, because other timers may exist
    // already.
    int before = trxwin::activeTimerCount();
    Ticker t;
    ASSERT_TRUE(t.CreateEx(0, AfxRegisterWndClass(0), "t", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    EXPECT_EQ(t.SetTimer(7, 100), 7u);
    // With a period of 100, a step of 250 passes 100 and 200. The ticks are delivered within the
    // call, without a separate pump.
    trxwin::advanceClock(250);
    EXPECT_THAT(t.ticks, ElementsAre(7u, 7u));
    // There is no KillTimer: destroying the window has to remove its timer.
    t.DestroyWindow();
    EXPECT_EQ(trxwin::activeTimerCount(), before);
}

TEST_F(WinTest, TimersFireInsideTheModalLoopWhenTheScriptWaits)
{
    gFired = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 50, &countTick);
    testkit::Script user;
    // Waiting 120 passes the due times 50 and 100, so two ticks have come before the next step
    // checks the count.
    user.wait(120).inDialog([](HWND) { EXPECT_EQ(gFired, 2); });
    NameDlg dlg;
    dlg.DoModal();
    // A timer without a window outlives the dialog and would go on counting in later tests.
    KillTimer(nullptr, id);
}
