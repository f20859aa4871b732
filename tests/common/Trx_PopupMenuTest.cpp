// Trx_PopupMenuTest.cpp - the menu tree from levelled items and the chosen command
#include "common/Trx_PopupMenu.h"

#include <gtest/gtest.h>

#include <testkit.h>
#include <trx_win_user.h>

#include <string>
#include <vector>

namespace {

using trxwin::MenuItemRecord;

// The window procedure has no access to the fixture, so received commands go through this shared
// list. It is made on first use and never deleted, so it stays valid until the process ends.
std::vector<UINT>& commandsReceived()
{
    static auto* received = new std::vector<UINT>;
    return *received;
}

// For WM_COMMAND the low word of wParam carries the command id. The message still goes on to
// DefWindowProc after it is noted.
LRESULT ownerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND)
        commandsReceived().push_back(LOWORD(wParam));
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class PopupMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A window class can be registered under one name once per process, while SetUp runs for
        // each test. The static keeps the first result for later tests.
        static bool registered = [] {
            WNDCLASS wc = {};
            wc.lpfnWndProc = ownerProc;
            wc.lpszClassName = "TrxPopupOwner";
            return RegisterClass(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        hwnd_ =
            CreateWindowEx(0, "TrxPopupOwner", "owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        owner_.Attach(hwnd_);
        // The list outlives the tests, so commands from an earlier one have to be cleared.
        commandsReceived().clear();
    }
    void TearDown() override
    {
        // The handle is taken out of owner_ first, so the window is destroyed once, by the call
        // below, and owner_ holds no dead handle.
        owner_.Detach();
        DestroyWindow(hwnd_);
    }

    // Shows the menu with nothing chosen and answers what it held.
    std::vector<MenuItemRecord> shown(Trx_PopupMenu& menu, const std::vector<int>& levels,
                                      const std::vector<Trx_PopupMenuItem>& items)
    {
        // The answer is scripted before track is called, because the menu takes it while track is
        // running.
        testkit::Script user;
        user.cancelMenu();
        menu.track(0, 10, 20, &owner_, levels, items);
        return testkit::menusShown().empty() ? std::vector<MenuItemRecord>() : testkit::menusShown().back().items;
    }

    HWND hwnd_ = nullptr;
    CWnd owner_;
};

std::vector<int> ones(size_t n)
{
    return std::vector<int>(n, 1);
}

TEST_F(PopupMenuTest, AChoiceInASubMenuArrivesAtTheOwnerAsItsCommand)
{
    Trx_PopupMenu menu;
    // The two lists run in parallel: levels[i] is the depth of items[i]. "More" has kind 6 and
    // opens a sub-menu, the two 2s fall into it, and the last 1 returns to the root.
    const std::vector<int> levels{1, 1, 2, 2, 1};
    const std::vector<Trx_PopupMenuItem> items{
        {"Copy", 1}, {"More", 6}, {"Insert row", 1}, {"Delete row", 2}, {"Paste", 1}};
    testkit::Script user;
    user.answerMenu("Delete row");
    EXPECT_TRUE(menu.track(8, 30, 40, &owner_, levels, items));
    // The owner's list is read after pumping, so a command waiting in the queue has reached
    // ownerProc.
    trxwin::pumpMessages();
    EXPECT_EQ(commandsReceived(), std::vector<UINT>{32816});  // the third command id

    ASSERT_EQ(testkit::menusShown().size(), 1u);
    const trxwin::MenuRecord& rec = testkit::menusShown().back();
    EXPECT_EQ(rec.flags, 8u);
    EXPECT_EQ(rec.x, 30);
    EXPECT_EQ(rec.y, 40);
    ASSERT_EQ(rec.items.size(), 3u);
    // Ids go out in item order across the levels, and "More" takes none: Copy 32811, Insert row
    // 32812, Delete row 32816, Paste 32817. The ids are not consecutive, so they cannot be worked
    // out by adding to the first.
    EXPECT_EQ(rec.items[0].id, 32811u);
    EXPECT_EQ(rec.items[1].text, "More");
    ASSERT_EQ(rec.items[1].subMenu.size(), 2u);
    EXPECT_EQ(rec.items[1].subMenu[0].id, 32812u);
    EXPECT_TRUE(rec.items[1].subMenu[1].checked);
    EXPECT_EQ(rec.items[2].text, "Paste");  // back in the root
    EXPECT_EQ(rec.items[2].id, 32817u);
    EXPECT_EQ(menu.getMenuText(32817), "Paste");
    // An id without an item gives an empty text.
    EXPECT_EQ(menu.getMenuText(12345), "");
}

TEST_F(PopupMenuTest, CancelledMenuSendsNoCommand)
{
    Trx_PopupMenu menu;
    shown(menu, {1}, {{"Copy", 1}});
    trxwin::pumpMessages();
    EXPECT_TRUE(commandsReceived().empty());
}

TEST_F(PopupMenuTest, OnlyTenCommandIdsExist)
{
    Trx_PopupMenu menu;
    std::vector<Trx_PopupMenuItem> items;
    // Eleven commands, c0 to c10, are one more than there are ids.
    for (int i = 0; i < 11; ++i)
        items.push_back({"c" + std::to_string(i), 1});
    items.insert(items.begin() + 10, {"", 5});  // a separator after the tenth command
    auto got = shown(menu, ones(items.size()), items);
    // Neither the separator after c9 nor c10 appears in the menu.
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got.back().text, "c9");
    EXPECT_EQ(got.back().id, 32804u);
    // The order of this list is the order in which ids are given out. It steps back from 32818 to
    // 32800 after the fifth.
    EXPECT_EQ(menu.commandIds(),
              (std::vector<UINT>{32811, 32812, 32816, 32817, 32818, 32800, 32801, 32802, 32803, 32804}));
}

TEST_F(PopupMenuTest, KindsGiveTheirMarksAndAnIdSkip)
{
    Trx_PopupMenu menu;
    // Kind 7 adds no item, so six entries give five. Kind 4 is grayed, 5 a separator and 3 a radio
    // mark.
    auto got = shown(menu, ones(6), {{"plain", 1}, {"", 7}, {"grayed", 4}, {"", 5}, {"radio", 3}, {"odd kind", 42}});
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].id, 32811u);
    EXPECT_EQ(got[1].id, 32816u);  // the skipped id 32812 is used up
    EXPECT_TRUE(got[1].grayed);
    EXPECT_TRUE(got[2].separator);
    // The separator takes no id: the grayed item before it has 32816 and the radio item after it
    // 32817.
    EXPECT_EQ(got[3].id, 32817u);
    EXPECT_TRUE(got[3].radio);
    EXPECT_EQ(got[4].id, 32818u);  // an unknown kind is a command
    EXPECT_FALSE(got[4].checked || got[4].grayed || got[4].radio);
}

TEST_F(PopupMenuTest, LevelsOutOfPlaceAreSkipped)
{
    Trx_PopupMenu menu;
    // a level-2 item without an open sub-menu, a level 0 and a level-3 jump
    auto got = shown(menu, {1, 2, 0, 1, 1, 3, 2},
                     {{"a", 1}, {"lost", 1}, {"zero", 1}, {"Sub", 6}, {"b", 1}, {"deep", 1}, {"late", 1}});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, "a");
    // "b" at level 1 closes "Sub", so "late" at level 2 finds no open sub-menu and is dropped
    // instead of landing in "Sub".
    EXPECT_TRUE(got[1].subMenu.empty());
    EXPECT_EQ(got[2].text, "b");
    // Skipped items use up no id: "a" has 32811 and "b" gets the very next one. That differs from
    // kind 7, which does consume one.
    EXPECT_EQ(got[2].id, 32812u);
}

TEST_F(PopupMenuTest, ItemsBackFromADeeperLevelStayInTheirOwnSubMenu)
{
    Trx_PopupMenu menu;
    auto got = shown(menu, {1, 2, 3, 2, 2, 1},
                     {{"Outer", 6}, {"Inner", 6}, {"deep", 1}, {"second", 1}, {"third", 1}, {"root", 1}});
    ASSERT_EQ(got.size(), 2u);
    const auto& outer = got[0].subMenu;
    // After "deep" at level 3, "second" and "third" return to level 2 and must land in "Outer",
    // beside "Inner" and not inside it.
    ASSERT_EQ(outer.size(), 3u);
    EXPECT_EQ(outer[0].text, "Inner");
    ASSERT_EQ(outer[0].subMenu.size(), 1u);
    EXPECT_EQ(outer[1].text, "second");
    EXPECT_EQ(outer[2].text, "third");
    EXPECT_EQ(got[1].text, "root");
}

TEST_F(PopupMenuTest, BuildingAgainReplacesTheEarlierTree)
{
    Trx_PopupMenu menu;
    menu.create({1, 1, 2}, {{"first", 1}, {"Sub", 6}, {"x", 1}});
    // The raw handle is kept because the next build replaces the root menu, and the old one can
    // then be checked by handle alone.
    HMENU first = menu.rootMenu()->GetSafeHmenu();
    auto got = shown(menu, {1}, {{"only", 1}});
    ASSERT_EQ(got.size(), 1u);
    // Ids start again from the first with each build.
    EXPECT_EQ(got[0].id, 32811u);
    // The old root must be destroyed, not just let go, or each rebuild would leak a menu.
    EXPECT_FALSE(IsMenu(first));
}

}  // namespace
