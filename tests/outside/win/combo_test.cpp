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

namespace {
// Answers an owner-drawn combo: heights, drawing and order of its data.
struct OwnerParent : Parent {
    std::vector<std::string> log;
    OwnerParent()
    {
        answer = [this](UINT m, WPARAM, LPARAM l) -> LRESULT {
            if (m == WM_MEASUREITEM) {
                auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
                mi->itemHeight = mi->itemID == (UINT)-1 ? 30 : 20;
                log.push_back("measure:" + std::to_string((int)mi->itemID));
            } else if (m == WM_DRAWITEM) {
                auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
                log.push_back("draw:" + std::to_string((int)di->itemData) +
                              ((di->itemState & ODS_COMBOBOXEDIT) ? ":field" : ""));
            } else if (m == WM_COMPAREITEM) {
                auto* ci = reinterpret_cast<COMPAREITEMSTRUCT*>(l);
                return ci->itemData1 < ci->itemData2 ? -1 : ci->itemData1 > ci->itemData2 ? 1 : 0;
            }
            return 0;
        };
    }
};
}  // namespace

TEST(ComboOwnerDrawn, MeasuresAtCreationSortsDataByTheParentAndDrawsTheFieldAndTheOpenList)
{
    OwnerParent p;
    HWND c = p.child("ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT, 1, 200);
    EXPECT_THAT(p.log, ElementsAre("measure:-1", "measure:0"));
    EXPECT_EQ(SendMessage(c, CB_GETITEMHEIGHT, (WPARAM)-1, 0), 30);
    EXPECT_EQ(SendMessage(c, CB_GETITEMHEIGHT, 0, 0), 20);
    for (DWORD_PTR v : {30, 10, 20})
        SendMessage(c, CB_ADDSTRING, 0, (LPARAM)v);
    EXPECT_EQ(SendMessage(c, CB_GETITEMDATA, 0, 0), 10);
    EXPECT_EQ(SendMessage(c, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)20), 1);
    EXPECT_EQ(SendMessage(c, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)30), 2);
    p.log.clear();
    trxwin::paint(c);
    EXPECT_THAT(p.log, ElementsAre("draw:30:field"));
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    p.log.clear();
    trxwin::paint(c);
    EXPECT_THAT(p.log, ElementsAre("draw:30:field", "draw:10", "draw:20", "draw:30"));
}
