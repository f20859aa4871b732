// List boxes as a person uses them (clicks with and without Shift and Ctrl,
// keys, letters) and owner-drawn lists asking their parent.
#include <afxwin.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include "test_parent.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives list boxes and a combo box by simulated mouse and keys and checks the selection, the
// notices and the owner-draw requests. Lists supplies a filled list and clicks aimed at a row; its
// notes hold what the list tells its parent. DrawingParent answers measure, draw and compare
// requests and logs the first two, so a test can compare their order and row positions.
// PictureCombo covers the other route, where the parent passes such requests back to the control's
// own class.
struct Lists : Parent {
    HWND list(DWORD style, int id = 1)
    {
        HWND l = child("ListBox", style, id, 160);
        // Unless a style sorts them, the items keep this order, so "Beam" is 0 and "Bolt" is 4.
        for (const char* s : {"Beam", "Brace", "Column", "Plate", "Bolt"})
            SendMessage(l, LB_ADDSTRING, 0, (LPARAM)s);
        notes.clear();
        return l;
    }
    // A click on item i (rows 16 high).
    static void click(HWND l, int i, int modifier = 0)
    {
        // The modifier is held down for this one click only; left down, it would turn later plain
        // clicks into Shift or Ctrl clicks.
        if (modifier)
            trxwin::setKeyDown(modifier, true);
        // The point is the middle of the row: item 2 gives y = 40, inside 32 to 47.
        trxwin::clickAt(l, POINT{20, i * 16 + 8});
        if (modifier)
            trxwin::setKeyDown(modifier, false);
    }
    static std::vector<int> selected(HWND l)
    {
        std::vector<int> out;
        // LB_GETSEL gives a positive number for a selected item, 0 for an unselected one and a
        // negative one on error, hence the test for > 0.
        for (int i = 0; i < (int)SendMessage(l, LB_GETCOUNT, 0, 0); ++i)
            if (SendMessage(l, LB_GETSEL, (WPARAM)i, 0) > 0)
                out.push_back(i);
        return out;
    }
};

}  // namespace

TEST(ListBoxInput, AClickSelectsTheItemUnderTheMouseAndKeysMoveTheSelection)
{
    Lists p;
    HWND l = p.list(LBS_NOTIFY);
    Lists::click(l, 2);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 2);
    EXPECT_THAT(p.notes, ElementsAre(cmd(LBN_SETFOCUS), cmd(LBN_SELCHANGE)));
    p.notes.clear();
    Lists::click(l, 2);  // the selected item again: no change
    EXPECT_THAT(p.notes, IsEmpty());
    // No window is named: the key goes to the list because the click gave it the focus.
    trxwin::pressKey(VK_DOWN);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 3);
    trxwin::pressKey(VK_HOME);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 0);
    trxwin::pressKey(VK_END);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 4);
    trxwin::typeChars("b");  // after "Bolt" comes round to "Beam"
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 0);
    // One notice each for Down, Home, End and the letter, since each of them moved the selection.
    EXPECT_THAT(p.notes, ElementsAre(cmd(LBN_SELCHANGE), cmd(LBN_SELCHANGE), cmd(LBN_SELCHANGE), cmd(LBN_SELCHANGE)));
}

TEST(ListBoxInput, ExtendedSelectionTakesShiftRunsAndCtrlToggles)
{
    Lists p;
    HWND l = p.list(LBS_EXTENDEDSEL | LBS_NOTIFY);
    Lists::click(l, 1);
    // Shift selects the run from the last plain click, item 1, to item 3. The Ctrl click after it
    // takes out item 2 alone, and a plain click drops the rest.
    Lists::click(l, 3, VK_SHIFT);
    EXPECT_THAT(Lists::selected(l), ElementsAre(1, 2, 3));
    Lists::click(l, 2, VK_CONTROL);
    EXPECT_THAT(Lists::selected(l), ElementsAre(1, 3));
    Lists::click(l, 4);
    EXPECT_THAT(Lists::selected(l), ElementsAre(4));
}

TEST(ListBoxInput, MultipleSelectionTogglesByClickAndSpaceWhileArrowsMoveTheCaret)
{
    Lists p;
    HWND l = p.list(LBS_MULTIPLESEL | LBS_NOTIFY);
    Lists::click(l, 0);
    Lists::click(l, 2);
    // The second click on item 0 takes its selection back but leaves the caret there. Down
    // therefore moves the caret to item 1, which Space then selects.
    Lists::click(l, 0);
    EXPECT_THAT(Lists::selected(l), ElementsAre(2));
    trxwin::pressKey(VK_DOWN);
    EXPECT_THAT(Lists::selected(l), ElementsAre(2));
    trxwin::pressKey(VK_SPACE);
    EXPECT_THAT(Lists::selected(l), ElementsAre(1, 2));
}

namespace {
// A parent answering an owner-drawn list: heights by item, data compared as
// numbers, and a log of what it is asked.
struct DrawingParent : Parent {
    std::vector<std::string> log;
    DrawingParent()
    {
        // The handler captures this, so it writes to the log of the object it was made in, even if
        // that object were copied.
        answer = [this](UINT m, WPARAM, LPARAM l) -> LRESULT {
            if (m == WM_MEASUREITEM) {
                auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
                // Id -1 is a combo's closed field. Other items get 20 plus their data, or plus
                // their index when the data is 0: item 2 without data is 22 high.
                mi->itemHeight = mi->itemID == (UINT)-1 ? 30 : 20 + (mi->itemData ? (UINT)mi->itemData : mi->itemID);
                log.push_back("measure:" + std::to_string((int)mi->itemID));
                return TRUE;
            }
            if (m == WM_DRAWITEM) {
                auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
                // Writes index, top of the row and state, such as "draw:1:20:selected".
                log.push_back("draw:" + std::to_string((int)di->itemID) + ":" + std::to_string(di->rcItem.top) +
                              ((di->itemState & ODS_SELECTED) ? ":selected" : "") +
                              ((di->itemState & ODS_COMBOBOXEDIT) ? ":field" : ""));
                return TRUE;
            }
            if (m == WM_COMPAREITEM) {
                auto* ci = reinterpret_cast<COMPAREITEMSTRUCT*>(l);
                return ci->itemData1 < ci->itemData2 ? -1 : ci->itemData1 > ci->itemData2 ? 1 : 0;
            }
            return 0;
        };
    }
};
}  // namespace

TEST(OwnerDrawnLists, VariableHeightsAreAskedPerItemAndEachItemIsDrawnInItsRow)
{
    DrawingParent p;
    HWND l = p.child("ListBox", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 1, 200);
    for (const char* s : {"a", "b", "c"})
        SendMessage(l, LB_ADDSTRING, 0, (LPARAM)s);
    // The heights are asked as the items are added, before any painting.
    EXPECT_THAT(p.log, ElementsAre("measure:0", "measure:1", "measure:2"));
    EXPECT_EQ(SendMessage(l, LB_GETITEMHEIGHT, 2, 0), 22);
    SendMessage(l, LB_SETCURSEL, 1, 0);
    p.log.clear();
    trxwin::paint(l);
    // The tops add up the heights before them: 0, then 20, then 20 + 21 = 41.
    EXPECT_THAT(p.log, ElementsAre("draw:0:0", "draw:1:20:selected", "draw:2:41"));
}

TEST(OwnerDrawnLists, ItemsWithoutStringsAreTheirDataAndASortedListAsksWhereTheyGo)
{
    DrawingParent p;
    HWND l = p.child("ListBox", LBS_OWNERDRAWFIXED | LBS_SORT, 1, 200);
    EXPECT_THAT(p.log, ElementsAre("measure:0"));  // once, for every item
    // Without LBS_HASSTRINGS the number passed is the item itself, not a pointer to text, and
    // WM_COMPAREITEM decides its place.
    for (DWORD_PTR v : {30, 10, 20})
        SendMessage(l, LB_ADDSTRING, 0, (LPARAM)v);
    DWORD_PTR got[3] = {};
    // For such an item LB_GETTEXT copies the number into the buffer and returns its size in bytes.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SendMessage(l, LB_GETTEXT, (WPARAM)i, (LPARAM)&got[i]), (LRESULT)sizeof(DWORD_PTR));
    EXPECT_THAT(got, ElementsAre(10u, 20u, 30u));
    EXPECT_EQ(SendMessage(l, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)30), 2);
    EXPECT_EQ(SendMessage(l, LB_GETITEMHEIGHT, 0, 0), 20);
}

namespace {
class PictureCombo : public CComboBox {
public:
    std::vector<std::string> calls;
    void MeasureItem(LPMEASUREITEMSTRUCT mi) override
    {
        calls.push_back("measure:" + std::to_string((int)mi->itemID));
        mi->itemHeight = 40;
    }
    void DrawItem(LPDRAWITEMSTRUCT di) override { calls.push_back("draw:" + std::to_string((int)di->itemID)); }
};
}  // namespace

TEST(OwnerDrawnLists, AComboOfItsOwnClassMeasuresAndDrawsItsItemsByReflection)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), "p", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    PictureCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(0, 0, 150, 200), &parent, 9));
    // Both requests come during Create: -1 for the closed field, and 0 once for the rows, which
    // share one height.
    EXPECT_THAT(combo.calls, ElementsAre("measure:-1", "measure:0"));
    EXPECT_EQ(combo.SendMessage(CB_GETITEMHEIGHT, 0, 0), 40);
    combo.AddString("HEA 200");
    combo.SetCurSel(0);
    combo.calls.clear();
    trxwin::paint(combo.m_hWnd);
    EXPECT_THAT(combo.calls, ElementsAre("draw:0"));
    // Takes the combo's window along while both C++ objects still exist.
    parent.DestroyWindow();
}
