// MacroTabFocusTest.cpp - the focus memory of the macro pages: what each kind
// of focus window is remembered as, and where the focus comes back.
#include "MacroDlgFixture.h"
#include <fpspread.h>
#include <gmock/gmock.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "macrodlg/MacroTabFocusList.h"
#include "resources/DlgMacroTab_ids.h"

namespace {

// Designed controls of the example's end-plate design, as the tabs bind them.
constexpr int kThickness = 33002;   // a cell edit
constexpr int kHeight = 33003;      // a cell in an editable combo
constexpr int kFirstCount = 33004;  // a bolt count (bolt tab)

// EM_GETSEL fills two 32-bit positions through the pointers. The end is the position after the
// last selected character, so (1, 3) means two characters are selected.
std::pair<int, int> selectionOf(HWND edit)
{
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

class MacroTabFocusTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        ASSERT_NO_FATAL_FAILURE(readExample());
        ASSERT_NE(openMacro(), nullptr);
        // The cast gives null for a page of another class. The assert below then stops the set-up,
        // and the test body does not run on a null page.
        plate = dynamic_cast<DlgMacroTab*>(dlg->page(0));
        bolts = dynamic_cast<DlgMacroTab*>(dlg->page(1));
        ASSERT_TRUE(plate && bolts);
    }
    void TearDown() override { DestroyAllMacroDlgs(); }

    bool save(DlgMacroTab* page, const char* name = "EndPlate")
    {
        return list.save(name, page, page->design(), page->grid());
    }
    bool restore(DlgMacroTab* page, const char* name = "EndPlate")
    {
        return list.restore(name, page, page->design(), page->grid());
    }
    HWND item(DlgMacroTab* page, int id) { return page->GetDlgItem(id)->GetSafeHwnd(); }
    // Takes the focus away to the dialog's close button.
    void focusElsewhere() { SetFocus(dlg->GetDlgItem(IDOK)->GetSafeHwnd()); }

    // Both pages belong to the open dialog. The pointers are valid only until TearDown destroys
    // it.
    DlgMacroTab* plate = nullptr;
    DlgMacroTab* bolts = nullptr;
    MacroTabFocusList list;
};

// Before the first save, both find and restore answer false. The third save differs from the first
// only in case, so it reuses item 0: the length stays 2 and the item keeps its first spelling,
// "EndPlate".
TEST_F(MacroTabFocusTest, ItemsAreKeyedByTabNameIgnoringCaseAndMadeOnce)
{
    int index = -1;
    EXPECT_FALSE(list.find("EndPlate", index));
    EXPECT_FALSE(restore(plate));
    SetFocus(item(plate, kThickness));
    EXPECT_TRUE(save(plate, "EndPlate"));
    // The focus is still in the plate page here. The save for the bolt page nevertheless succeeds
    // and makes its own item.
    EXPECT_TRUE(save(bolts, "BoltGroup"));
    EXPECT_TRUE(save(plate, "ENDPLATE"));
    ASSERT_EQ(list.logicalLength, 2);
    ASSERT_TRUE(list.find("endplate", index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list[0].tabName, Trx_String("EndPlate"));
}

TEST_F(MacroTabFocusTest, AGridCellComesBackAtItsColumnAndRow)
{
    Trx_Spread& grid = plate->grid();
    ASSERT_TRUE(grid.focusUnlockedCell(true));
    ASSERT_TRUE(save(plate));
    EXPECT_EQ(list[0].kind, MacroTabFocusItem::kGridCell);
    EXPECT_EQ(list[0].column, 3);
    EXPECT_EQ(list[0].row, 1);
    focusElsewhere();
    // Moves the selection to column 1, so finding column 3 afterwards proves that restore set it.
    grid.selectBlock(1, 1, 1, 1);
    ASSERT_TRUE(restore(plate));
    EXPECT_EQ(GetFocus(), grid.GetSafeHwnd());
    EXPECT_EQ(grid.getSelectedCol(), 3);
    EXPECT_EQ(grid.getSelectedRow(), 1);
}

TEST_F(MacroTabFocusTest, ABoltCountKeepsItsEditSelection)
{
    HWND count = item(bolts, kFirstCount);
    SetWindowText(count, "12345");
    SetFocus(count);
    // Selects "23" of "12345". The selection is emptied again before the restore, so (1, 3) can
    // only come from the saved item.
    SendMessage(count, EM_SETSEL, 1, 3);
    ASSERT_TRUE(save(bolts));
    EXPECT_EQ(list[0].kind, MacroTabFocusItem::kEditSelection);
    focusElsewhere();
    SendMessage(count, EM_SETSEL, 0, 0);
    ASSERT_TRUE(restore(bolts));
    EXPECT_EQ(GetFocus(), count);
    EXPECT_EQ(selectionOf(count), std::make_pair(1, 3));
}

// Unlike a bolt count, this edit is remembered by its id alone. The bare caret saved at position 1
// is not kept: the restore selects from 0 to the text length.
TEST_F(MacroTabFocusTest, AnOtherEditComesBackWithAllItsTextSelected)
{
    HWND thickness = item(plate, kThickness);
    SetFocus(thickness);
    SendMessage(thickness, EM_SETSEL, 1, 1);
    ASSERT_TRUE(save(plate));
    EXPECT_EQ(list[0].kind, MacroTabFocusItem::kControl);
    EXPECT_EQ(list[0].id, kThickness);
    focusElsewhere();
    ASSERT_TRUE(restore(plate));
    EXPECT_EQ(GetFocus(), thickness);
    EXPECT_EQ(selectionOf(thickness), std::make_pair(0, GetWindowTextLength(thickness)));
}

TEST_F(MacroTabFocusTest, AnEditableComboIsRememberedAsTheComboNotItsInnerEdit)
{
    HWND combo = item(plate, kHeight);
    HWND inner = GetWindow(combo, GW_CHILD);
    ASSERT_EQ(GetDlgCtrlID(inner), IDC_MTAB_GRID);  // the inner edit shares the grid's id
    // The focus really sits in the combo's child window, whose id is the same as the grid's.
    // Saving that id alone would lead back to the grid, so the item must hold the combo's id.
    SetFocus(inner);
    ASSERT_TRUE(save(plate));
    EXPECT_EQ(list[0].id, kHeight);
    focusElsewhere();
    ASSERT_TRUE(restore(plate));
    // A combo with an edit field passes the focus on to that child, so the parent of the focus
    // window is compared.
    EXPECT_EQ(GetParent(GetFocus()), combo);
    EXPECT_FALSE(Trx_Spread::focusIsSpread());
}

TEST_F(MacroTabFocusTest, NothingFocusedIsRememberedAsNothing)
{
    SetFocus(item(plate, kThickness));
    ASSERT_TRUE(save(plate));
    SetFocus(nullptr);
    // The second save must overwrite the control remembered by the first one. Restoring such an
    // item still answers true but leaves the focus on the close button.
    ASSERT_TRUE(save(plate));
    EXPECT_EQ(list[0].kind, MacroTabFocusItem::kNothing);
    focusElsewhere();
    EXPECT_TRUE(restore(plate));
    EXPECT_EQ(GetFocus(), dlg->GetDlgItem(IDOK)->GetSafeHwnd());
}

}  // namespace
