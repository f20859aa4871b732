// The tree view driven by messages as its callers drive it.
#include <afxcmn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_parent.h"

using ::testing::ElementsAre;

TEST(TreeViewNotices, TreeSelectionByMessageNotifiesAndSoDoesClearingIt)
{
    Parent p;
    CTreeCtrl* tv = static_cast<CTreeCtrl*>(CWnd::FromHandle(p.child(WC_TREEVIEW, 0, 2)));
    HTREEITEM a = tv->InsertItem("a");
    // This is destroyed before p, whose window goes down afterwards. ~Parent drops the answer
    // function first, so no late notice writes to it.
    std::vector<std::string> seen;
    // Set after the item is inserted, so only the selection calls are logged. Returning 0 lets
    // each change go ahead.
    p.answer = [&](UINT m, WPARAM, LPARAM l) -> LRESULT {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(l);
        // The message is tested before nm is read, because l points to a notice only for
        // WM_NOTIFY.
        if (m == WM_NOTIFY && (nm->hdr.code == TVN_SELCHANGING || nm->hdr.code == TVN_SELCHANGED))
            seen.push_back(std::string(nm->hdr.code == TVN_SELCHANGING ? "changing " : "changed ") +
                           (nm->itemOld.hItem ? "a" : "-") + ">" + (nm->itemNew.hItem ? "a" : "-") + " " +
                           std::to_string(nm->action));
        return 0;
    };
    tv->SelectItem(a);
    tv->SelectItem(a);  // the selected item again: nothing
    tv->SelectItem(nullptr);
    // Each entry gives the old item, ">", the new item and the action. So "changing ->a 0" goes
    // from none to a, and action 0 means neither mouse nor keyboard.
    EXPECT_THAT(seen, ElementsAre("changing ->a 0", "changed ->a 0", "changing a>- 0", "changed a>- 0"));
    EXPECT_EQ(tv->GetSelectedItem(), nullptr);
}
