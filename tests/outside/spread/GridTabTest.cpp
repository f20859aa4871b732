// GridTabTest.cpp - Tab and Shift+Tab on a spreadsheet control inside a dialog
#include <gmock/gmock.h>

#include <fpspread.h>
#include <fpspread_user.h>
#include <testkit.h>
#include <trx_win_loader.h>

#include <string>
#include <vector>

#include "resources/grid_dialog_ids.h"

namespace {

using testing::ElementsAre;

std::vector<std::string>& notices()
{
    static auto* v = new std::vector<std::string>;
    return *v;
}

// A sheet of 3 x 3 with the process-Tab option on:
//   row 1: open   locked open
//   row 2: locked open   locked
//   row 3: span over columns 1-2 (its covered cell open), open
// The dialog runs modal, as the dialog manager handles keys there; the
// grid starts focused on its start cell.
class GridTabTest : public testing::Test {
protected:
    void SetUp() override
    {
        inst = trxwin::loadModule("test_spread_dialogs", TRX_SOURCE_DIR "/tests/outside/spread/resources");
        ASSERT_EQ(trxwin::lastLoaderError(), "");
    }

    void prepare(HWND d)
    {
        dlg = d;
        grid = GetDlgItem(dlg, IDC_GRID);
        SSSetMaxCols(grid, 3);
        SSSetMaxRows(grid, 3);
        SSSetBool(grid, SSB_PROCESSTAB, processTab);
        for (auto [col, row] : {std::pair{2, 1}, {1, 2}, {3, 2}})
            SSSetLock(grid, col, row, TRUE);
        SSAddCellSpan(grid, 1, 3, 2, 1);
        SetFocus(grid);
        SSSetActiveCell(grid, startCol, startRow);
        notices().clear();
    }
    static INT_PTR CALLBACK proc(HWND d, UINT msg, WPARAM, LPARAM lParam)
    {
        if (msg == WM_INITDIALOG) {
            reinterpret_cast<GridTabTest*>(lParam)->prepare(d);
            return FALSE;  // the focus is set
        }
        if (msg == SSM_LEAVECELL || msg == SSM_LEAVEROW) {
            const auto* r = reinterpret_cast<const SS_LEAVECELL*>(lParam);
            notices().push_back(std::string(msg == SSM_LEAVECELL ? "leave " : "row ") + std::to_string(r->ColCurrent) +
                                "," + std::to_string(r->RowCurrent) + ">" + std::to_string(r->ColNew) + "," +
                                std::to_string(r->RowNew));
        } else if (msg == SSM_CLICK) {
            notices().push_back("click");
        }
        return FALSE;
    }
    void play() { DialogBoxParam(inst, MAKEINTRESOURCE(IDD_GRID_DIALOG), nullptr, &proc, (LPARAM)this); }

    // Where the focus is: the grid with its active cell, or the control id.
    std::string focus() const
    {
        HWND f = GetFocus();
        if (f != grid)
            return std::to_string(GetDlgCtrlID(f));
        SS_COORD col = 0, row = 0;
        SSGetActiveCell(grid, &col, &row);
        return "grid " + std::to_string(col) + "," + std::to_string(row);
    }
    // Where the focus is after each of the presses of Tab.
    std::vector<std::string> walk(unsigned modifiers, int presses)
    {
        std::vector<std::string> seen;
        testkit::Script user;
        for (int i = 0; i < presses; ++i)
            user.key(VK_TAB, modifiers).run([&] { seen.push_back(focus()); });
        play();
        return seen;
    }

    HINSTANCE inst = nullptr;
    HWND dlg = nullptr;
    HWND grid = nullptr;
    BOOL processTab = TRUE;
    SS_COORD startCol = 1, startRow = 1;
};

TEST_F(GridTabTest, TabWalksTheUnlockedCellsInRowOrderThenLeavesTheGrid)
{
    EXPECT_THAT(walk(testkit::kNone, 6), ElementsAre("grid 3,1", "grid 2,2", "grid 1,3", "grid 3,3",
                                                     std::to_string(IDC_AFTER), std::to_string(IDC_BEFORE)));
    // A key move tells the leaving of the cell and row, and is no click.
    EXPECT_THAT(notices(), ElementsAre("leave 1,1>3,1", "leave 3,1>2,2", "row 3,1>2,2", "leave 2,2>1,3", "row 2,2>1,3",
                                       "leave 1,3>3,3"));
}

TEST_F(GridTabTest, ShiftTabWalksBackAndLeavesBeforeTheFirstUnlockedCell)
{
    startCol = startRow = 3;
    EXPECT_THAT(walk(testkit::kShift, 5),
                ElementsAre("grid 1,3", "grid 2,2", "grid 3,1", "grid 1,1", std::to_string(IDC_BEFORE)));
}

TEST_F(GridTabTest, TabCommitsTheOpenEditorBeforeMoving)
{
    std::string where, text;
    testkit::Script user;
    user.key(VK_F2).run([&] { ASSERT_TRUE(fpspread_user::TypeChars(grid, "typed")); }).key(VK_TAB).run([&] {
        where = focus();
        char buf[16] = {};
        SSGetData(grid, 1, 1, buf, sizeof buf);
        text = buf;
    });
    play();
    EXPECT_EQ(where, "grid 3,1");
    EXPECT_EQ(text, "typed");
}

TEST_F(GridTabTest, WithoutTheProcessTabOptionTabLeavesTheGridAtOnce)
{
    processTab = FALSE;
    EXPECT_THAT(walk(testkit::kNone, 1), ElementsAre(std::to_string(IDC_AFTER)));
    EXPECT_THAT(notices(), testing::IsEmpty());
}

}  // namespace
