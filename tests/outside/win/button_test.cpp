// Buttons driven by messages and by a person: radio groups, their tab stops
// and the click a radio gets with the focus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include "test_parent.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Radios {
    Parent p;
    HWND r[3];
    Radios()
    {
        r[0] = p.child("Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 1, 20, 10);
        r[1] = p.child("Button", BS_AUTORADIOBUTTON | WS_TABSTOP, 2, 20, 40);
        r[2] = p.child("Button", BS_AUTORADIOBUTTON, 3, 20, 70);
        p.child("Edit", WS_GROUP | WS_TABSTOP, 4, 20, 100);
        p.notes.clear();
    }
    bool stop(int i) const { return (GetWindowLongPtr(r[i], GWL_STYLE) & WS_TABSTOP) != 0; }
    int checked(int i) const { return (int)SendMessage(r[i], BM_GETCHECK, 0, 0); }
};

}  // namespace

TEST(RadioButtons, TheTabStopFollowsTheCheckSilently)
{
    Radios g;
    SendMessage(g.r[2], BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(g.stop(2));
    EXPECT_TRUE(g.stop(0));  // code checking one radio unchecks no other
    CheckRadioButton(g.p.hwnd, 1, 3, 3);
    EXPECT_FALSE(g.stop(0));
    EXPECT_FALSE(g.stop(1));
    EXPECT_TRUE(g.stop(2));
    EXPECT_THAT(g.p.notes, IsEmpty());
    // A person's click moves it along with the check.
    trxwin::clickWindow(g.r[1]);
    EXPECT_TRUE(g.stop(1));
    EXPECT_FALSE(g.stop(2));
    EXPECT_EQ(g.checked(2), BST_UNCHECKED);
}

TEST(RadioButtons, AnUncheckedRadioGettingTheFocusIsClickedOnceAndAMouseClickClicksOnce)
{
    Radios g;
    SendMessage(g.r[0], BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(g.r[0]);  // checked: no click
    EXPECT_THAT(g.p.notes, IsEmpty());
    SetFocus(g.r[1]);
    EXPECT_THAT(g.p.notes, ElementsAre(cmd(BN_CLICKED)));
    EXPECT_EQ(g.checked(1), BST_CHECKED);
    EXPECT_EQ(g.checked(0), BST_UNCHECKED);
    g.p.notes.clear();
    trxwin::clickWindow(g.r[2]);
    EXPECT_THAT(g.p.notes, ElementsAre(cmd(BN_CLICKED)));
    EXPECT_EQ(g.checked(2), BST_CHECKED);
    EXPECT_EQ(g.checked(1), BST_UNCHECKED);
}
