// Controls driven by messages only, as their callers drive them, and by a
// person through the input functions: what they keep and what they tell.
#include <afxcmn.h>
#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include "test_parent.h"

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Long text is cut to 255 characters, because the buffer also has to hold the terminator. Empty
// text comes back as an empty string.
std::string text(HWND h)
{
    char buf[256];
    GetWindowText(h, buf, sizeof buf);
    return buf;
}

}  // namespace

// ---- combo matching ---------------------------------------------------------------
struct ComboCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A combo box message. The list box test translates it to its LB_ twin, so a message added
    // here needs a branch there too, or it runs as LB_FINDSTRING.
    UINT message;
    // The item before the first one searched, so 0 begins the search at item 1 and -1 begins it at
    // the top.
    int start;
    const char* text;
    // The index of the match, or CB_ERR. LB_ERR has the same value, -1, which lets both tests
    // share the table.
    int want;
};
class ComboMatch : public ::testing::TestWithParam<ComboCase> {};

// The indices refer to the items both tests add: Beam is 0, column is 1, Brace is 2. Searching "b"
// after item 0 passes over column and stops at Brace, giving 2. The exact search for "beam" after
// item 2 runs off the end and continues at the top, giving 0.
const ComboCase kComboCases[] = {
    {"SelectPrefixIgnoringCase", CB_SELECTSTRING, -1, "be", 0},
    {"SelectEmptyPrefixTakesTheFirst", CB_SELECTSTRING, -1, "", 0},
    {"SelectSearchesAfterStartAndWraps", CB_SELECTSTRING, 0, "b", 2},
    {"SelectMissLeavesTheSelection", CB_SELECTSTRING, -1, "zz", CB_ERR},
    {"FindExactIgnoringCase", CB_FINDSTRINGEXACT, -1, "COLUMN", 1},
    {"FindExactIsNoPrefixMatch", CB_FINDSTRINGEXACT, -1, "col", CB_ERR},
    {"FindExactWrapsPastTheEnd", CB_FINDSTRINGEXACT, 2, "beam", 0},
    {"FindPrefix", CB_FINDSTRING, -1, "BR", 2},
};

TEST_P(ComboMatch, MatchesAsWin32Does)
{
    Parent p;
    HWND c = p.child("ComboBox", CBS_DROPDOWN);
    for (const char* s : {"Beam", "column", "Brace"})
        SendMessage(c, CB_ADDSTRING, 0, (LPARAM)s);
    // Item 1 is selected beforehand because no select case expects 1. A hit therefore visibly
    // moves the selection, and a miss visibly leaves it at 1.
    SendMessage(c, CB_SETCURSEL, 1, 0);
    const ComboCase& k = GetParam();
    // The cast through INT_PTR widens the signed start first, so -1 reaches the control as an
    // all-ones WPARAM on 64-bit builds as well.
    EXPECT_EQ(SendMessage(c, k.message, (WPARAM)(INT_PTR)k.start, (LPARAM)k.text), k.want);
    // Only the select message moves the selection; for the find messages the returned index is the
    // whole result.
    if (k.message == CB_SELECTSTRING) {
        EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), k.want == CB_ERR ? 1 : k.want);
    }
}
// A list box searches its items by the same rules.
TEST_P(ComboMatch, ListBoxMatchesTheSameWay)
{
    Parent p;
    HWND l = p.child("ListBox", 0);
    for (const char* s : {"Beam", "column", "Brace"})
        SendMessage(l, LB_ADDSTRING, 0, (LPARAM)s);
    SendMessage(l, LB_SETCURSEL, 1, 0);
    const ComboCase& k = GetParam();
    // Picks the list box message that corresponds to the case's combo message. CB_FINDSTRING is
    // the one left for the last branch.
    UINT message = k.message == CB_SELECTSTRING      ? LB_SELECTSTRING
                   : k.message == CB_FINDSTRINGEXACT ? LB_FINDSTRINGEXACT
                                                     : LB_FINDSTRING;
    EXPECT_EQ(SendMessage(l, message, (WPARAM)(INT_PTR)k.start, (LPARAM)k.text), k.want);
    if (message == LB_SELECTSTRING) {
        EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), k.want == LB_ERR ? 1 : k.want);
    }
}
INSTANTIATE_TEST_SUITE_P(Combo, ComboMatch, ::testing::ValuesIn(kComboCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Both boxes receive the same strings in the same order, so the style bit alone accounts for the
// difference. The expected order a, b, C also shows that sorting ignores case: by character code
// the capital C would come first.
TEST(Combo, KeepsInsertionOrderUnlessSorted)
{
    Parent p;
    HWND plain = p.child("ComboBox", CBS_DROPDOWNLIST, 1);
    HWND sorted = p.child("ComboBox", CBS_DROPDOWNLIST | CBS_SORT, 2);
    for (const char* s : {"b", "C", "a"}) {
        SendMessage(plain, CB_ADDSTRING, 0, (LPARAM)s);
        SendMessage(sorted, CB_ADDSTRING, 0, (LPARAM)s);
    }
    // Reads the items back by index, in the order the control holds them. CB_GETLBTEXT is told no
    // buffer size, so the items must stay under 16 characters here.
    auto items = [](HWND c) {
        std::vector<std::string> out;
        char buf[16];
        for (int i = 0; i < SendMessage(c, CB_GETCOUNT, 0, 0); ++i) {
            SendMessage(c, CB_GETLBTEXT, (WPARAM)i, (LPARAM)buf);
            out.push_back(buf);
        }
        return out;
    };
    EXPECT_THAT(items(plain), ElementsAre("b", "C", "a"));
    EXPECT_THAT(items(sorted), ElementsAre("a", "b", "C"));
    // An insertion at a place is never sorted.
    SendMessage(sorted, CB_INSERTSTRING, 0, (LPARAM) "z");
    // By sort order "z" would be last, so finding it at the front shows that the given index won.
    EXPECT_EQ(items(sorted).front(), "z");
}

TEST(Combo, SetCurSelMinusOneClearsTheTextAndDropListTextIsTheSelection)
{
    Parent p;
    HWND drop = p.child("ComboBox", CBS_DROPDOWN, 1);
    HWND list = p.child("ComboBox", CBS_DROPDOWNLIST, 2);
    for (HWND c : {drop, list}) {
        SendMessage(c, CB_ADDSTRING, 0, (LPARAM) "one");
        SendMessage(c, CB_SETCURSEL, 0, 0);
        EXPECT_EQ(text(c), "one");
        // CB_ERR is the normal answer to a selection of -1 and does not mean that clearing failed.
        // The text and CB_GETCURSEL checks that follow show that it worked.
        EXPECT_EQ(SendMessage(c, CB_SETCURSEL, (WPARAM)-1, 0), CB_ERR);
        EXPECT_EQ(text(c), "");
        EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), CB_ERR);
    }
    // Setting a drop-down list's text has no effect; a drop-down's shows in its edit.
    SetWindowText(list, "free");
    SetWindowText(drop, "free");
    EXPECT_EQ(text(list), "");
    EXPECT_EQ(text(drop), "free");
    // 1001 is the control ID of the edit inside a drop-down combo box, so the text set on the
    // combo must be readable from that inner window too.
    EXPECT_EQ(text(GetDlgItem(drop, 1001)), "free");
    // The notes are never cleared in this test, so this covers the creation of both boxes, the
    // added items, the selections and the text changes together.
    EXPECT_TRUE(p.notes.empty());
}

TEST(Combo, WindowIsOneLineHighAndKeepsTheDroppedHeight)
{
    Parent p;
    // The 150 given at creation is the height with the list dropped down. The closed window does
    // not take it over: it measures 24, and the dropped rectangle still reports 150.
    HWND c = p.child("ComboBox", CBS_DROPDOWNLIST, 1, 150);
    RECT r, d;
    GetWindowRect(c, &r);
    SendMessage(c, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&d);
    EXPECT_EQ(r.bottom - r.top, 24);
    EXPECT_EQ(d.bottom - d.top, 150);
}

TEST(Combo, AChoiceByAPersonNotifiesInWin32Order)
{
    Parent p;
    HWND c = p.child("ComboBox", CBS_DROPDOWNLIST);
    SendMessage(c, CB_ADDSTRING, 0, (LPARAM) "a");
    SendMessage(c, CB_ADDSTRING, 0, (LPARAM) "b");
    // Drops whatever the set-up caused, so that the list compared below holds the person's choice
    // alone.
    p.notes.clear();
    // The capital "B" has to find item "b", so a choice by text ignores case. The remaining checks
    // make no sense without a choice, hence the ASSERT.
    ASSERT_TRUE(trxwin::chooseItemText(c, "B"));
    // Set focus, drop down, end with OK, close up, then the selection change.
    EXPECT_THAT(p.notes, ElementsAre("cmd:3", "cmd:7", "cmd:9", "cmd:8", "cmd:1"));
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 1);
}

// ---- edit -----------------------------------------------------------------------------
TEST(Edit, SelectionLimitAndReadOnly)
{
    Parent p;
    HWND e = p.child("Edit", ES_AUTOHSCROLL);
    SetWindowText(e, "abcdef");
    EXPECT_THAT(p.notes, ElementsAre("cmd:1024", "cmd:768"));  // EN_UPDATE, EN_CHANGE
    // From 0 to -1 selects the whole text. The reported end lies one past the last selected
    // character, so six characters read back as 0 and 6.
    SendMessage(e, EM_SETSEL, 0, -1);
    DWORD a = 0, b = 0;
    SendMessage(e, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 6u);
    // The limit bounds what a person can enter and does not shorten the six characters already
    // there. They are still selected, so typing x replaces them all, y and z fill the field up to
    // three, and w is refused.
    SendMessage(e, EM_LIMITTEXT, 3, 0);
    SetFocus(e);
    trxwin::typeChars("xyzw");
    EXPECT_EQ(text(e), "xyz");
    // Read-only stops typed input; the text stays as it was.
    SendMessage(e, EM_SETREADONLY, TRUE, 0);
    trxwin::typeChars("q");
    EXPECT_EQ(text(e), "xyz");
}

TEST(Edit, LinesEndAtCrLfOrALoneBreak)
{
    Parent p;
    HWND e = p.child("Edit", ES_MULTILINE);
    SetWindowText(e, "a\n\rbb\r\nccc");
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessage(e, EM_LINELENGTH, (WPARAM)SendMessage(e, EM_LINEINDEX, 1, 0), 0), 0);
    // EM_GETLINE reads the buffer size from the first WORD of the buffer itself, so the size must
    // be stored there before the message is sent.
    char buf[16] = {};
    *reinterpret_cast<WORD*>(buf) = sizeof buf;
    // EM_GETLINE returns the number of characters copied and adds no terminator, which is why the
    // string below is built with an explicit length of 3.
    EXPECT_EQ(SendMessage(e, EM_GETLINE, 3, (LPARAM)buf), 3);
    EXPECT_EQ(std::string(buf, 3), "ccc");
}

TEST(Edit, FocusNoticesAccompanyEveryFocusMove)
{
    Parent p;
    HWND e = p.child("Edit", 0, 1);
    HWND other = p.child("Edit", 0, 2);
    SetFocus(e);
    SetFocus(other);
    ShowWindow(other, SW_HIDE);  // a hidden focus window gives up the focus
    // 256 is EN_SETFOCUS and 512 is EN_KILLFOCUS. The first edit gains and loses the focus, then
    // the second does. The first loss must come before the second gain.
    EXPECT_THAT(p.notes, ElementsAre("cmd:256", "cmd:512", "cmd:256", "cmd:512"));
    // The focus is not left empty after the hiding: it passes to the parent window.
    EXPECT_EQ(GetFocus(), p.hwnd);
}

// ---- list box -----------------------------------------------------------------------------
TEST(ListBox, NotifiesAPersonsChoiceOnlyWithLbsNotify)
{
    Parent p;
    HWND quiet = p.child("ListBox", 0, 1);
    HWND loud = p.child("ListBox", LBS_NOTIFY, 2);
    for (HWND l : {quiet, loud})
        for (const char* s : {"x", "y"})
            SendMessage(l, LB_ADDSTRING, 0, (LPARAM)s);
    // A selection set by message stays silent even in the box that has LBS_NOTIFY; the style only
    // matters for a person's choice.
    SendMessage(loud, LB_SETCURSEL, 0, 0);
    EXPECT_TRUE(p.notes.empty());
    trxwin::chooseItem(quiet, 1);
    // The click on the first box moves the focus as well, so the notes are emptied before the
    // second box is tried.
    p.notes.clear();
    trxwin::chooseItem(loud, 1, true);
    EXPECT_THAT(p.notes, ElementsAre("cmd:4", "cmd:1", "cmd:2"));  // set focus, selection, double click
    EXPECT_EQ(SendMessage(quiet, LB_GETCURSEL, 0, 0), 1);
}

// ---- common controls -------------------------------------------------------------------------
TEST(ListView, ReportItemsSubItemsAndSelectionNotices)
{
    Parent p;
    // FromHandle returns a wrapper that does not own the window, and the list view calls on it go
    // out as messages to the handle. Use such a pointer only within the test and do not delete it.
    CListCtrl* lv = static_cast<CListCtrl*>(CWnd::FromHandle(p.child(WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL)));
    lv->InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    lv->InsertColumn(1, "Size", LVCFMT_LEFT, 40);
    EXPECT_EQ(lv->InsertItem(0, "first"), 0);
    EXPECT_EQ(lv->InsertItem(1, "second"), 1);
    lv->SetItemText(1, 1, "20");
    lv->SetItemData(1, 77);
    EXPECT_EQ(lv->GetItemText(1, 1), CString("20"));
    EXPECT_EQ(lv->GetItemData(1), 77u);
    // Filling the list is not what is being measured, so its notes are dropped before the choice.
    p.notes.clear();
    ASSERT_TRUE(trxwin::chooseItemText(*lv, "second", true));
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_SELECTED), 1);
    // The notice codes are unsigned constants that stand for negative numbers. Without the cast to
    // int, NM_CLICK would print as a huge positive number instead of -2 and could not equal the
    // recorded note.
    std::vector<std::string> want{"ntf:" + std::to_string((int)LVN_ITEMCHANGING),
                                  "ntf:" + std::to_string((int)LVN_ITEMCHANGED), "ntf:" + std::to_string((int)NM_CLICK),
                                  "ntf:" + std::to_string((int)NM_DBLCLK)};
    EXPECT_EQ(p.notes, want);
}

TEST(TreeView, ParentsChildrenExpandAndSelection)
{
    Parent p;
    CTreeCtrl* tv = static_cast<CTreeCtrl*>(CWnd::FromHandle(p.child(WC_TREEVIEW, TVS_HASBUTTONS)));
    // Insertion without a position appends, so under the root HEA comes first and IPE is its next
    // sibling. The checks below rely on that order.
    HTREEITEM root = tv->InsertItem("Profiles");
    HTREEITEM hea = tv->InsertItem("HEA", root);
    tv->InsertItem("IPE", root);
    EXPECT_EQ(tv->GetParentItem(hea), root);
    EXPECT_EQ(tv->GetChildItem(root), hea);
    EXPECT_EQ(tv->GetItemText(tv->GetNextSiblingItem(hea)), CString("IPE"));
    tv->Expand(root, TVE_EXPAND);
    EXPECT_TRUE(p.notes.empty());  // expanding by message is silent
    // A tree item is named by its path from the root, with backslashes between the labels, and
    // case is ignored.
    EXPECT_TRUE(trxwin::chooseItemText(*tv, "profiles\\ipe"));
    EXPECT_EQ(tv->GetItemText(tv->GetSelectedItem()), CString("IPE"));
    // The first notice must be the one sent before the selection changes.
    EXPECT_EQ(p.notes.front(), "ntf:" + std::to_string((int)TVN_SELCHANGING));
}

TEST(Tab, ItemRectsAndAPersonsChoice)
{
    Parent p;
    CTabCtrl* tab = static_cast<CTabCtrl*>(CWnd::FromHandle(p.child(WC_TABCONTROL, 0)));
    tab->InsertItem(0, "General");
    tab->InsertItem(1, "Bolts");
    CRect r0, r1;
    tab->GetItemRect(0, &r0);
    tab->GetItemRect(1, &r1);
    // "General" has 7 letters, each 8 wide, and the tab adds 12, which gives 68. The next tab
    // begins exactly where this one ends.
    EXPECT_EQ(r0.Width(), 7 * 8 + 12);
    EXPECT_EQ(r1.left, r0.right);
    // Moves the selection away from the first tab, so that choosing "general" afterwards is a real
    // change. The move by message must leave no note.
    tab->SetCurSel(1);
    EXPECT_TRUE(p.notes.empty());
    ASSERT_TRUE(trxwin::chooseItemText(*tab, "general"));
    EXPECT_EQ(tab->GetCurSel(), 0);
    EXPECT_EQ(p.notes.back(), "ntf:" + std::to_string((int)TCN_SELCHANGE));
}

TEST(Spin, APersonsClickMovesThePositionAndWritesTheBuddy)
{
    Parent p;
    // The edit has to exist before the up-down control, because UDS_AUTOBUDDY takes the window
    // just before it in the z-order as its buddy.
    HWND buddy = p.child("Edit", 0, 1);
    HWND spin = p.child(UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_SETBUDDYINT, 2);
    // The lower bound goes in wParam and the upper in lParam, so the range is 0 to 3 and the
    // position set next is the top.
    SendMessage(spin, UDM_SETRANGE32, 0, 3);
    SendMessage(spin, UDM_SETPOS32, 0, 3);
    EXPECT_EQ(text(buddy), "3");
    p.notes.clear();
    // At 3 a step up changes nothing, yet the call still reports success. The step down then gives
    // 2, which UDS_SETBUDDYINT writes into the edit.
    EXPECT_TRUE(trxwin::spin(spin, +1));  // at the top it stays
    EXPECT_TRUE(trxwin::spin(spin, -1));
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS32, 0, 0), 2);
    EXPECT_EQ(text(buddy), "2");
    EXPECT_EQ(p.notes.front(), "ntf:" + std::to_string((int)UDN_DELTAPOS));
}

// ---- behaviour every control shares: a change by message tells nobody ----------------------
struct SilentCase {
    const char* name;
    const char* cls;
    DWORD style;
    UINT fill;  // a message that adds an item, or 0
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
class SilentChange : public ::testing::TestWithParam<SilentCase> {};

// A case that selects item 0 of a combo or list box needs a fill message, since there would
// otherwise be nothing to select. A case joins both tables' test scheme only through its name,
// which must be unique.
const SilentCase kSilentCases[] = {
    {"CheckBox", "Button", BS_AUTOCHECKBOX, 0, BM_SETCHECK, BST_CHECKED, 0},
    {"ThreeState", "Button", BS_AUTO3STATE, 0, BM_SETCHECK, BST_INDETERMINATE, 0},
    {"ComboSelection", "ComboBox", CBS_DROPDOWN, CB_ADDSTRING, CB_SETCURSEL, 0, 0},
    {"ComboText", "ComboBox", CBS_DROPDOWN, CB_ADDSTRING, WM_SETTEXT, 0, (LPARAM) "x"},
    {"ListSelection", "ListBox", LBS_NOTIFY, LB_ADDSTRING, LB_SETCURSEL, 0, 0},
    {"TabSelection", WC_TABCONTROL, 0, 0, TCM_SETCURSEL, 0, 0},
    {"SpinPosition", UPDOWN_CLASS, 0, 0, UDM_SETPOS32, 0, 5},
    {"StaticText", "Static", SS_NOTIFY, 0, WM_SETTEXT, 0, (LPARAM) "x"},
    {"ListViewInsert", WC_LISTVIEW, LVS_REPORT, 0, LVM_DELETEALLITEMS, 0, 0},
};

TEST_P(SilentChange, SendsNoNotification)
{
    Parent p;
    const SilentCase& k = GetParam();
    HWND c = p.child(k.cls, k.style);
    if (k.fill)
        SendMessage(c, k.fill, 0, (LPARAM) "item");
    // Tabs are inserted with a TCITEM and not with a plain string, so the fill message cannot add
    // them. The comparison goes through std::string to compare the class names and not their
    // pointers.
    if (std::string(k.cls) == WC_TABCONTROL) {
        TCITEM it{TCIF_TEXT, 0, 0, const_cast<LPSTR>("a"), 0, 0, 0};
        SendMessage(c, TCM_INSERTITEM, 0, (LPARAM)&it);
        SendMessage(c, TCM_INSERTITEM, 1, (LPARAM)&it);
    }
    // Notes from creating and filling the control are dropped, so that only the message under test
    // can leave any.
    p.notes.clear();
    SendMessage(c, k.message, k.wParam, k.lParam);
    // The streamed part is evaluated only when the check fails, that is when there is at least one
    // note, so front() is never reached on an empty list.
    EXPECT_TRUE(p.notes.empty()) << p.notes.front();
}

// Their selections notify, as on Win32 (see the list and tree view tests);
// adding and removing items does not.
TEST(SilentChange, ListViewAndTreeItemsByMessage)
{
    Parent p;
    CListCtrl* lv = static_cast<CListCtrl*>(CWnd::FromHandle(p.child(WC_LISTVIEW, LVS_REPORT, 1)));
    lv->InsertItem(0, "a");
    lv->DeleteItem(0);
    CTreeCtrl* tv = static_cast<CTreeCtrl*>(CWnd::FromHandle(p.child(WC_TREEVIEW, 0, 2)));
    tv->InsertItem("r");
    tv->DeleteAllItems();
    EXPECT_TRUE(p.notes.empty()) << p.notes.front();
}
INSTANTIATE_TEST_SUITE_P(Controls, SilentChange, ::testing::ValuesIn(kSilentCases),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- behaviour every control shares: every focus move is told ------------------------------
struct FocusKind {
    const char* name;
    const char* cls;
    DWORD style;
    int setCode, killCode;
};
// How the focus leaves the control: another window takes it, or the control
// is disabled, hidden or destroyed while it holds it.
enum class Leave { OtherWindow, Disabled, Hidden, Destroyed };

// Edits and combo boxes report the focus without being asked. Buttons need BS_NOTIFY and list
// boxes LBS_NOTIFY, so those rows carry the style.
const FocusKind kFocusKinds[] = {
    {"Edit", "Edit", 0, EN_SETFOCUS, EN_KILLFOCUS},
    {"NotifyingButton", "Button", BS_NOTIFY, BN_SETFOCUS, BN_KILLFOCUS},
    {"DropList", "ComboBox", CBS_DROPDOWNLIST, CBN_SETFOCUS, CBN_KILLFOCUS},
    {"DropDownThroughItsInnerEdit", "ComboBox", CBS_DROPDOWN, CBN_SETFOCUS, CBN_KILLFOCUS},
    {"NotifyingListBox", "ListBox", LBS_NOTIFY, LBN_SETFOCUS, LBN_KILLFOCUS},
};
const Leave kLeaves[] = {Leave::OtherWindow, Leave::Disabled, Leave::Hidden, Leave::Destroyed};

// Combine pairs each control with each way of losing the focus: 5 kinds times 4 ways make 20
// cases.
class FocusNotices : public ::testing::TestWithParam<std::tuple<FocusKind, Leave>> {};

TEST_P(FocusNotices, ArriveOnceForTheFocusComingAndOnceForItGoing)
{
    const auto& [kind, leave] = GetParam();
    Parent p;
    // A plain static can take the focus by SetFocus and adds no notes of its own, so the list
    // stays limited to the control under test.
    HWND other = p.child("Static", 0, 2);
    HWND c = p.child(kind.cls, kind.style, 1);
    p.notes.clear();
    SetFocus(c);
    ASSERT_THAT(p.notes, ElementsAre("cmd:" + std::to_string(kind.setCode)));
    // Focusing it again, or its own inner edit, is no move.
    SetFocus(GetFocus());
    // For the drop-down combo, GetFocus returns its inner edit, so the call above touches a
    // different window than the first SetFocus did. The combo must still count as focused
    // throughout.
    EXPECT_EQ(p.notes.size(), 1u);
    switch (leave) {
        case Leave::OtherWindow:
            SetFocus(other);
            break;
        case Leave::Disabled:
            EnableWindow(c, FALSE);
            break;
        case Leave::Hidden:
            ShowWindow(c, SW_HIDE);
            break;
        case Leave::Destroyed:
            DestroyWindow(c);
            break;
    }
    // The whole list is compared, so a second loss notice, for instance one from hiding and one
    // from the focus moving on, would fail here.
    EXPECT_THAT(p.notes, ElementsAre("cmd:" + std::to_string(kind.setCode), "cmd:" + std::to_string(kind.killCode)));
    EXPECT_NE(GetFocus(), c);
}
std::string focusCaseName(const ::testing::TestParamInfo<std::tuple<FocusKind, Leave>>& i)
{
    // Indexed by the value of Leave, so these names must stay in the order of its enumerators. A
    // drop list that is hidden becomes "DropListLeftHidden".
    static const char* leaves[] = {"OtherWindow", "Disabled", "Hidden", "Destroyed"};
    return std::string(std::get<0>(i.param).name) + "Left" + leaves[(int)std::get<1>(i.param)];
}
INSTANTIATE_TEST_SUITE_P(Controls, FocusNotices,
                         ::testing::Combine(::testing::ValuesIn(kFocusKinds), ::testing::ValuesIn(kLeaves)),
                         focusCaseName);

TEST(ListBox, SetCurSelMinusOneClearsTheSelectionAndAnswersLbErr)
{
    Parent p;
    HWND l = p.child("ListBox", 0);
    SendMessage(l, LB_ADDSTRING, 0, (LPARAM) "x");
    SendMessage(l, LB_SETCURSEL, 0, 0);
    // LB_ERR is the regular answer when the selection is cleared. The query after it would still
    // give 0 if nothing had been cleared.
    EXPECT_EQ(SendMessage(l, LB_SETCURSEL, (WPARAM)-1, 0), LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), LB_ERR);
}
