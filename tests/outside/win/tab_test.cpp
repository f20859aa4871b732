// The tab control driven by messages as its callers drive it, and by a
// person's keys: selection, focus item and their notices.
#include <afxcmn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include "test_parent.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Makes a tab control with the given number of tabs under p. The notes are cleared last, so a test
// sees only the notices it causes itself.
HWND tabs(Parent& p, DWORD style, int count)
{
    HWND t = p.child(WC_TABCONTROL, style);
    for (int i = 0; i < count; ++i) {
        std::string name = "tab" + std::to_string(i);
        // The item takes a non-const text pointer, hence data(). The name lives for one pass of
        // the loop, long enough because the control copies it during the message.
        TCITEM it{TCIF_TEXT, 0, 0, name.data(), 0, 0, 0};
        SendMessage(t, TCM_INSERTITEM, (WPARAM)i, (LPARAM)&it);
    }
    p.notes.clear();
    return t;
}

}  // namespace

TEST(TabNotices, SetCurFocusSelectsAsAPersonWouldUnlessTheTabsAreButtons)
{
    Parent p;
    HWND t = tabs(p, 0, 3);
    SendMessage(t, TCM_SETCURFOCUS, 2, 0);
    EXPECT_THAT(p.notes, ElementsAre(ntf(TCN_SELCHANGING), ntf(TCN_SELCHANGE)));
    EXPECT_EQ(SendMessage(t, TCM_GETCURSEL, 0, 0), 2);
    p.notes.clear();
    SendMessage(t, TCM_SETCURFOCUS, 2, 0);  // selected and focused already
    EXPECT_THAT(p.notes, IsEmpty());
    // A parent refusing the change keeps the selection; the focus item moves.
    p.answer = [](UINT m, WPARAM, LPARAM l) -> LRESULT {
        // A nonzero result to TCN_SELCHANGING refuses the change. The message is tested first,
        // because l points to an NMHDR only for WM_NOTIFY.
        return m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == TCN_SELCHANGING;
    };
    SendMessage(t, TCM_SETCURFOCUS, 0, 0);
    EXPECT_THAT(p.notes, ElementsAre(ntf(TCN_SELCHANGING)));
    EXPECT_EQ(SendMessage(t, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessage(t, TCM_GETCURFOCUS, 0, 0), 0);

    Parent q;
    HWND b = tabs(q, TCS_BUTTONS, 3);
    // With TCS_BUTTONS the focus item moves to 1 while the selection stays on 0, and the parent
    // hears nothing.
    SendMessage(b, TCM_SETCURFOCUS, 1, 0);
    EXPECT_THAT(q.notes, IsEmpty());
    EXPECT_EQ(SendMessage(b, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessage(b, TCM_GETCURFOCUS, 0, 0), 1);
}

TEST(TabNotices, SetCurSelIsSilentMovesTheFocusItemAndMinusOneClearsBoth)
{
    Parent p;
    HWND t = tabs(p, 0, 3);
    // The result is the index selected before: 0, since the first tab inserted became the
    // selection.
    EXPECT_EQ(SendMessage(t, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_EQ(SendMessage(t, TCM_GETCURFOCUS, 0, 0), 2);
    // Three tabs have the indexes 0 to 2. The refused call leaves the selection where it was.
    EXPECT_EQ(SendMessage(t, TCM_SETCURSEL, 3, 0), -1);  // past the end: refused
    EXPECT_EQ(SendMessage(t, TCM_GETCURSEL, 0, 0), 2);
    // The 2 is again the previous selection, so the call that clears everything still reports a
    // valid index.
    EXPECT_EQ(SendMessage(t, TCM_SETCURSEL, (WPARAM)-1, 0), 2);
    EXPECT_EQ(SendMessage(t, TCM_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(SendMessage(t, TCM_GETCURFOCUS, 0, 0), -1);
    EXPECT_THAT(p.notes, IsEmpty());
}

TEST(TabKeys, ArrowsSelectTheNeighbourTabAsAPersonsChoice)
{
    Parent p;
    HWND t = tabs(p, 0, 3);
    SetFocus(t);
    // Taking the focus may send notices of its own; they are dropped before the keys are tested.
    p.notes.clear();
    trxwin::pressKey(VK_RIGHT);
    EXPECT_THAT(p.notes, ElementsAre(ntf(TCN_KEYDOWN), ntf(TCN_SELCHANGING), ntf(TCN_SELCHANGE)));
    EXPECT_EQ(SendMessage(t, TCM_GETCURSEL, 0, 0), 1);
    // This first Left goes from tab 1 back to tab 0, so the second one has no neighbour to go to.
    trxwin::pressKey(VK_LEFT);
    trxwin::pressKey(VK_LEFT);  // at the first tab: told, nothing more
    EXPECT_EQ(SendMessage(t, TCM_GETCURSEL, 0, 0), 0);
    // A change would have ended with TCN_SELCHANGE; a last note of TCN_KEYDOWN shows that the
    // second Left selected nothing.
    EXPECT_EQ(p.notes.back(), ntf(TCN_KEYDOWN));
}
