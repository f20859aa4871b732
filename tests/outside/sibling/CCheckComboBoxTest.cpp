// CCheckComboBoxTest.cpp - the combo box with a check mark per entry.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "CCheckComboBox.h"

namespace {

// Checks the combo box that keeps a check mark per entry, using a real sorted drop-down list in a
// popup parent that is never shown. SetUp creates a plain control and subclasses it, so its
// messages reach the class under test. TearDown detaches the object before destroying the parent,
// which takes the control with it.
class CCheckComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        parent = CreateWindowEx(0, "STATIC", "dialog", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        // Sorted like the templates that hold such combos: entries must keep their order anyway.
        HWND hwnd = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 100, 80, parent,
                                   (HMENU)1336, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_TRUE(combo.SubclassWindow(hwnd));
    }
    void TearDown() override
    {
        combo.UnsubclassWindow();
        DestroyWindow(parent);
    }

    HWND parent = nullptr;
    CCheckComboBox combo;
};

TEST_F(CCheckComboBoxTest, EntriesKeepTheirOrderAndStartUnchecked)
{
    // Sorting would put "alpha" first; the returned indexes 0, 1 and 2 show plain insertion order.
    EXPECT_EQ(combo.AddString("zeta"), 0);
    EXPECT_EQ(combo.AddString("alpha"), 1);
    EXPECT_EQ(combo.AddString("Mid"), 2);
    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "alpha");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(combo.GetCheck(i)) << i;
}

TEST_F(CCheckComboBoxTest, MarksBelongToTheirEntryUntilTheListIsEmptied)
{
    combo.AddString("a");
    combo.AddString("b");
    combo.AddString("c");
    combo.SetCheck(1, TRUE);
    combo.SetCurSel(2);  // selecting changes no mark
    EXPECT_FALSE(combo.GetCheck(0));
    EXPECT_TRUE(combo.GetCheck(1));
    EXPECT_FALSE(combo.GetCheck(2));
    combo.SetCheck(1, FALSE);
    EXPECT_FALSE(combo.GetCheck(1));

    // Entry 0 is marked before the reset, so a mark that outlived ResetContent would show on the
    // new "a".
    combo.SetCheck(0, TRUE);
    combo.ResetContent();
    combo.AddString("a");
    EXPECT_FALSE(combo.GetCheck(0));
}

TEST_F(CCheckComboBoxTest, IndexesOutsideTheEntriesAreRefused)
{
    combo.AddString("a");
    EXPECT_EQ(combo.SetCheck(-1, TRUE), CB_ERR);
    EXPECT_EQ(combo.SetCheck(1, TRUE), CB_ERR);
    // Reading a bad index gives unchecked, not CB_ERR, which would count as true.
    EXPECT_FALSE(combo.GetCheck(-1));
    EXPECT_FALSE(combo.GetCheck(1));
    EXPECT_FALSE(combo.GetCheck(0));
}

}  // namespace
