// The list view driven by messages as its callers drive it, and by a
// person's keys: which state changes notify, single selection, focus and
// mark, sorting, callback texts and column bounds.
#include <afxcmn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <trx_win_user.h>

#include "test_parent.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A parent that writes each item notice as "changing 1: 0>2" (old and new state).
struct ListParent : Parent {
    // Holds the item notices in order of arrival; list() empties it once the items are in.
    std::vector<std::string> log;
    // While true, each LVN_ITEMCHANGING is answered with TRUE, which forbids the change.
    bool refuse = false;
    ListParent()
    {
        answer = [this](UINT m, WPARAM, LPARAM l) -> LRESULT {
            auto* hdr = reinterpret_cast<NMHDR*>(l);
            // The message is tested first, so hdr is read only for WM_NOTIFY, where l really
            // points to a notice header.
            if (m != WM_NOTIFY || (hdr->code != LVN_ITEMCHANGING && hdr->code != LVN_ITEMCHANGED))
                return 0;
            auto* nm = reinterpret_cast<NMLISTVIEW*>(l);
            log.push_back(std::string(hdr->code == LVN_ITEMCHANGING ? "changing " : "changed ") +
                          std::to_string(nm->iItem) + ": " + std::to_string(nm->uOldState) + ">" +
                          std::to_string(nm->uNewState));
            // Only the question can be refused; LVN_ITEMCHANGED is answered with 0 because the
            // change has already happened.
            return hdr->code == LVN_ITEMCHANGING && refuse;
        };
    }
    CListCtrl* list(DWORD style, int items)
    {
        // The pointer comes from CWnd::FromHandle, so the tests use it without deleting it.
        auto* lv = static_cast<CListCtrl*>(CWnd::FromHandle(child(WC_LISTVIEW, LVS_REPORT | style)));
        lv->InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        for (int i = 0; i < items; ++i)
            lv->InsertItem(i, ("item" + std::to_string(i)).c_str());
        log.clear();
        return lv;
    }
};

// As numbers, selected is 2 and focused is 1, which is how the states appear in the log: "0>2" is
// an item being selected, "1>0" one losing the focus.
constexpr UINT S = LVIS_SELECTED, F = LVIS_FOCUSED;

}  // namespace

TEST(ListViewNotices, SetItemStateAsksAndTellsPerItemAndOnlyAsksWhenNothingChanges)
{
    ListParent p;
    CListCtrl* lv = p.list(0, 3);
    EXPECT_TRUE(lv->SetItemState(1, S, S));
    EXPECT_THAT(p.log, ElementsAre("changing 1: 0>2", "changed 1: 0>2"));
    p.log.clear();
    EXPECT_TRUE(lv->SetItemState(1, S, S));
    // The parent is asked even though the state stays 2, but with nothing changed there is no
    // "changed" to follow.
    EXPECT_THAT(p.log, ElementsAre("changing 1: 2>2"));
    p.log.clear();
    // Every item (-1): one pair per item whose state changes.
    EXPECT_TRUE(lv->SetItemState(-1, S, S));
    EXPECT_THAT(p.log, ElementsAre("changing 0: 0>2", "changed 0: 0>2", "changing 1: 2>2", "changing 2: 0>2",
                                   "changed 2: 0>2"));
    p.log.clear();
    p.refuse = true;
    EXPECT_FALSE(lv->SetItemState(0, 0, S));
    EXPECT_THAT(p.log, ElementsAre("changing 0: 2>0"));
    // The refusal holds: the item is still selected, and the log has the question without its
    // "changed".
    EXPECT_EQ(lv->GetItemState(0, S), S);
}

TEST(ListViewNotices, SingleSelectionHoldsForMessagesToo)
{
    ListParent p;
    CListCtrl* lv = p.list(LVS_SINGLESEL, 3);
    lv->SetItemState(0, S, S);
    // Drops the pair from selecting item 0, so the log shows only how the selection passes from 0
    // to 2.
    p.log.clear();
    lv->SetItemState(2, S, S);
    // The other item's pair comes between the selected item's two.
    EXPECT_THAT(p.log, ElementsAre("changing 2: 0>2", "changing 0: 2>0", "changed 0: 2>0", "changed 2: 0>2"));
    EXPECT_EQ(lv->GetSelectedCount(), 1);
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_SELECTED), 2);
    p.log.clear();
    // Selecting every item is refused; deselecting every item is not.
    EXPECT_FALSE(lv->SetItemState(-1, S, S));
    EXPECT_THAT(p.log, IsEmpty());
    // Single selection forbids more than one selected item, and clearing them all cannot break
    // that rule.
    EXPECT_TRUE(lv->SetItemState(-1, 0, S));
    EXPECT_EQ(lv->GetSelectedCount(), 0);
}

TEST(ListViewNotices, FocusMovesAndSetsTheMarkOnlyWhileItIsUnset)
{
    ListParent p;
    CListCtrl* lv = p.list(0, 3);
    lv->SetItemState(2, S, S);
    EXPECT_EQ(lv->GetSelectionMark(), -1);  // selecting leaves the mark alone
    // The mark was unset (-1), so the first item to get the focus becomes the mark. The later move
    // to item 0 finds it set and leaves it at 1.
    lv->SetItemState(1, F, F);
    EXPECT_EQ(lv->GetSelectionMark(), 1);
    p.log.clear();
    lv->SetItemState(0, F, F);
    EXPECT_EQ(lv->GetSelectionMark(), 1);  // set already
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_FOCUSED), 0);
    EXPECT_EQ(lv->GetItemState(1, F), 0u);  // one item holds the focus
    // The new item is asked first, the old one then loses the focus with its own pair, and only
    // after that is the new item reported as changed.
    EXPECT_THAT(p.log, ElementsAre("changing 0: 0>1", "changing 1: 1>0", "changed 1: 1>0", "changed 0: 0>1"));
    // The mark follows its item when an item before it goes.
    lv->DeleteItem(0);
    // The mark was on item 1, which has become item 0.
    EXPECT_EQ(lv->GetSelectionMark(), 0);
}

TEST(ListView, SortItemsOrdersByTheCallersComparisonAndStatesMoveAlong)
{
    Parent p;
    auto* lv = static_cast<CListCtrl*>(CWnd::FromHandle(p.child(WC_LISTVIEW, LVS_REPORT)));
    // The key 10 occurs twice, at items 1 and 3, to show whether equal keys keep their order.
    const int keys[] = {30, 10, 20, 10};
    for (int i = 0; i < 4; ++i) {
        lv->InsertItem(i, ("k" + std::to_string(i)).c_str());
        lv->SetItemData(i, (DWORD_PTR)keys[i]);
    }
    // Taking the focus also sets the mark, so focus, selection and mark all start on item 0.
    lv->SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    ASSERT_EQ(lv->GetSelectionMark(), 0);
    // Gets the data of two items, not their indexes; the third argument is the second one given to
    // SortItems, where 0 means ascending. It captures nothing, so it can be passed as a plain
    // function pointer.
    auto byKey = [](LPARAM a, LPARAM b, LPARAM descending) -> int {
        int d = (int)a - (int)b;
        return descending ? -d : d;
    };
    EXPECT_TRUE(lv->SortItems(byKey, 0));
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(lv->GetItemText(i, 0).GetString());
    EXPECT_THAT(order, ElementsAre("k1", "k3", "k2", "k0"));  // equal keys keep their order
    // "k0" has the largest key, 30, and moves from index 0 to 3, taking its selection and the mark
    // with it.
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(lv->GetSelectionMark(), 3);
}

TEST(ListView, CallbackTextsAreAskedOfTheParentWhenRead)
{
    Parent p;
    auto* lv = static_cast<CListCtrl*>(CWnd::FromHandle(p.child(WC_LISTVIEW, LVS_REPORT)));
    int asked = 0;
    p.answer = [&](UINT m, WPARAM, LPARAM l) -> LRESULT {
        auto* di = reinterpret_cast<NMLVDISPINFO*>(l);
        // di may be read only after the message proved to be WM_NOTIFY, and its item only once the
        // code is LVN_GETDISPINFO.
        if (m != WM_NOTIFY || di->hdr.code != LVN_GETDISPINFO)
            return 0;
        ++asked;
        std::string t = "row" + std::to_string(di->item.iItem) + "." + std::to_string(di->item.iSubItem);
        // The copy is bounded by the room the list view offers, so a longer text would be cut to
        // fit.
        lstrcpyn(di->item.pszText, t.c_str(), di->item.cchTextMax);
        // Only column 1 asks for its text to be stored; column 0 stays a callback and is asked
        // again at each read.
        if (di->item.iSubItem == 1)
            di->item.mask |= LVIF_DI_SETITEM;
        return 0;
    };
    lv->InsertColumn(0, "a");
    lv->InsertColumn(1, "b");
    lv->InsertItem(0, LPSTR_TEXTCALLBACK);
    lv->SetItemText(0, 1, LPSTR_TEXTCALLBACK);
    // Setting a callback text asks nothing yet; the question comes when the text is read.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(lv->GetItemText(0, 0), CString("row0.0"));
    EXPECT_EQ(lv->GetItemText(0, 0), CString("row0.0"));
    EXPECT_EQ(asked, 2);
    // An answer with LVIF_DI_SETITEM is kept: it is asked once.
    EXPECT_EQ(lv->GetItemText(0, 1), CString("row0.1"));
    EXPECT_EQ(lv->GetItemText(0, 1), CString("row0.1"));
    EXPECT_EQ(asked, 3);
    // The search compares the text the parent supplies, not a stored one, and ignores case:
    // "ROW0.0" finds "row0.0".
    LVFINDINFO fi{LVFI_STRING, "ROW0.0", 0};
    EXPECT_EQ(lv->FindItem(&fi), 0);
}

TEST(ListView, ColumnMessagesRefuseANegativeIndex)
{
    Parent p;
    HWND lv = p.child(WC_LISTVIEW, LVS_REPORT);
    LVCOLUMN c{LVCF_TEXT | LVCF_WIDTH, 0, 60, const_cast<LPSTR>("Name"), 0, 0};
    // The refusals differ in form: inserting answers -1, since 0 would be a valid column index,
    // while the messages below answer 0.
    EXPECT_EQ(SendMessage(lv, LVM_INSERTCOLUMN, (WPARAM)-1, (LPARAM)&c), -1);
    ASSERT_EQ(SendMessage(lv, LVM_INSERTCOLUMN, 0, (LPARAM)&c), 0);
    EXPECT_EQ(SendMessage(lv, LVM_GETCOLUMNWIDTH, (WPARAM)-1, 0), 0);
    EXPECT_FALSE(SendMessage(lv, LVM_SETCOLUMNWIDTH, (WPARAM)-1, 99));
    LVCOLUMN out{LVCF_WIDTH, 0, 0, nullptr, 0, 0};
    EXPECT_FALSE(SendMessage(lv, LVM_GETCOLUMN, (WPARAM)-1, (LPARAM)&out));
    EXPECT_FALSE(SendMessage(lv, LVM_SETCOLUMN, (WPARAM)-1, (LPARAM)&c));
    EXPECT_FALSE(SendMessage(lv, LVM_DELETECOLUMN, (WPARAM)-1, 0));
    // Column 0 still has its width of 60, so the refused messages neither resized nor deleted it.
    EXPECT_EQ(SendMessage(lv, LVM_GETCOLUMNWIDTH, 0, 0), 60);
}

TEST(ListViewKeys, ArrowsAndEndsMoveTheFocusSelectingTheItemReachedAndCtrlMovesTheFocusOnly)
{
    ListParent p;
    CListCtrl* lv = p.list(0, 4);
    // Simulated keys go to the window that has the focus, so the list must take it first.
    lv->SetFocus();
    p.notes.clear();
    trxwin::pressKey(VK_DOWN);  // nothing focused yet: the first item
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_FOCUSED), 0);
    // The key itself is reported before the notices of the changes it causes.
    EXPECT_EQ(p.notes.front(), ntf(LVN_KEYDOWN));
    trxwin::pressKey(VK_END);
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_SELECTED), 3);
    // Moving to the end dropped the selection of item 0 and took the mark along to 3.
    EXPECT_EQ(lv->GetSelectedCount(), 1);
    EXPECT_EQ(lv->GetSelectionMark(), 3);
    // With Ctrl held the focus goes up to item 2 while the selection stays on 3.
    trxwin::setKeyDown(VK_CONTROL, true);
    trxwin::pressKey(VK_UP);
    trxwin::setKeyDown(VK_CONTROL, false);
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_SELECTED), 3);
    // The search starts after the focused item 2, so among texts that all begin with "i" it
    // reaches item 3.
    trxwin::typeChars("i");  // the next item whose text starts with it
    EXPECT_EQ(lv->GetNextItem(-1, LVNI_SELECTED), 3);
}
