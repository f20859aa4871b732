// MainWindowTest.cpp - the host's main window.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <aced.h>

namespace {

TEST(HostMainWindow, OneWindowThatIsAlsoTheMfcMainWindow)
{
    HWND main = adsw_acadMainWnd();
    ASSERT_TRUE(IsWindow(main));
    EXPECT_EQ(adsw_acadMainWnd(), main);
    EXPECT_EQ(GetParent(main), nullptr);
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(AfxGetMainWnd()->GetSafeHwnd(), main);

    // A test that destroys it gets a new one on the next call.
    DestroyWindow(main);
    HWND again = adsw_acadMainWnd();
    EXPECT_TRUE(IsWindow(again));
    EXPECT_EQ(AfxGetMainWnd()->GetSafeHwnd(), again);
}

}  // namespace
