// Combo boxes as a person uses them: typing, keys, the list opening and
// closing, and the focus, each with the notices Win32 sends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include "test_parent.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::string text(HWND h)
{
    char buf[256];
    GetWindowText(h, buf, sizeof buf);
    return buf;
}

// A parent writing each combo notice with the text the combo shows then.
struct ComboParent : Parent {
    std::vector<std::string> log;
    HWND combo = nullptr;
    explicit ComboParent(DWORD style)
    {
        combo = child("ComboBox", style, 1);
        for (const char* s : {"Beam", "Brace", "Column"})
            SendMessage(combo, CB_ADDSTRING, 0, (LPARAM)s);
        answer = [this](UINT m, WPARAM w, LPARAM) -> LRESULT {
            static const char* names[] = {"",           "selchange", "dblclk",  "setfocus", "killfocus",   "editchange",
                                          "editupdate", "dropdown",  "closeup", "selendok", "selendcancel"};
            int code = HIWORD(w);
            if (m == WM_COMMAND && LOWORD(w) == 1 && code >= 1 && code <= 10)
                log.push_back(std::string(names[code]) + ":" + text(combo));
            return 0;
        };
    }
    int sel() const { return (int)SendMessage(combo, CB_GETCURSEL, 0, 0); }
};

}  // namespace

TEST(ComboKeys, TypingWithTheListClosedClearsTheSelection)
{
    ComboParent p(CBS_DROPDOWN);
    SendMessage(p.combo, CB_SETCURSEL, 1, 0);
    trxwin::typeText(p.combo, "Bea");
    EXPECT_EQ(p.sel(), -1);
    EXPECT_EQ(text(p.combo), "Bea");
}

TEST(ComboKeys, AnArrowSelectsTheNextItemAndTellsBeforeTheTextChanges)
{
    ComboParent p(CBS_DROPDOWN);
    SendMessage(p.combo, CB_SETCURSEL, 0, 0);
    // Pressed in the inner edit, which holds the focus.
    SetFocus(p.combo);
    p.log.clear();
    trxwin::pressKey(VK_DOWN);
    EXPECT_THAT(p.log, ElementsAre("selchange:Beam"));
    EXPECT_EQ(text(p.combo), "Brace");
    // Sent to the combo itself.
    SendMessage(p.combo, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(p.sel(), 2);
    SendMessage(p.combo, WM_KEYDOWN, VK_DOWN, 0);  // at the end: nothing
    EXPECT_THAT(p.log, ElementsAre("selchange:Beam", "selchange:Brace"));
}

TEST(ComboKeys, LettersInADropDownListSelectTheNextItemStartingWithThem)
{
    ComboParent p(CBS_DROPDOWNLIST);
    SetFocus(p.combo);
    p.log.clear();
    trxwin::typeChars("bbc");
    // A drop-down list shows its selection, the new one already.
    EXPECT_THAT(p.log, ElementsAre("selchange:Beam", "selchange:Brace", "selchange:Column"));
    EXPECT_EQ(text(p.combo), "Column");
    trxwin::typeChars("x");  // no item starts with it
    EXPECT_EQ(p.sel(), 2);
}

TEST(ComboKeys, CharactersSentToAnEditableComboReachItsEdit)
{
    ComboParent p(CBS_DROPDOWN);
    SendMessage(p.combo, WM_CHAR, 'H', 0);
    SendMessage(p.combo, WM_CHAR, 'E', 0);
    EXPECT_EQ(text(p.combo), "HE");
    EXPECT_THAT(p.log, ElementsAre("editupdate:H", "editchange:H", "editupdate:HE", "editchange:HE"));
}

TEST(ComboList, AChoiceEndsOkBeforeTheSelectionChangeAndAClickOnTheButtonOpens)
{
    ComboParent p(CBS_DROPDOWN);
    SendMessage(p.combo, CB_SETCURSEL, 0, 0);
    ASSERT_TRUE(trxwin::chooseItemText(p.combo, "column"));
    EXPECT_THAT(p.log,
                ElementsAre("setfocus:Beam", "dropdown:Beam", "selendok:Beam", "closeup:Beam", "selchange:Beam"));
    EXPECT_EQ(text(p.combo), "Column");
    p.log.clear();
    RECT rc;
    GetClientRect(p.combo, &rc);
    trxwin::clickAt(p.combo, POINT{rc.right - 5, rc.bottom / 2});
    EXPECT_THAT(p.log, ElementsAre("dropdown:Column"));
    EXPECT_TRUE(SendMessage(p.combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST(ComboList, LosingTheFocusWithTheListOpenCancelsTheChoice)
{
    ComboParent p(CBS_DROPDOWNLIST);
    HWND other = p.child("Edit", 0, 2, 20, 200);
    SetFocus(p.combo);
    SendMessage(p.combo, CB_SHOWDROPDOWN, TRUE, 0);
    p.log.clear();
    SetFocus(other);
    EXPECT_THAT(p.log, ElementsAre("selendcancel:", "closeup:", "killfocus:"));
}

TEST(ComboFocus, GainingTheFocusSelectsTheWholeTextLosingItCollapsesIt)
{
    ComboParent p(CBS_DROPDOWN);
    HWND other = p.child("Edit", 0, 2, 20, 200);
    SetWindowText(p.combo, "Brace");
    SendMessage(p.combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 2));
    SetFocus(p.combo);
    DWORD a = 0, b = 0;
    SendMessage(p.combo, CB_GETEDITSEL, (WPARAM)&a, (LPARAM)&b);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 5u);
    SetFocus(other);
    SendMessage(p.combo, CB_GETEDITSEL, (WPARAM)&a, (LPARAM)&b);
    EXPECT_EQ(a, b);
}
