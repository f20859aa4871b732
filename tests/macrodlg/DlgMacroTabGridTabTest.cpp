// DlgMacroTabGridTabTest.cpp - Tab inside the property grid of a macro page, used by a scripted user.
#include "MacroDlgFixture.h"
#include <gmock/gmock.h>

#include <fpspread.h>
#include <fpspread_user.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/DlgMacroTab_ids.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;

constexpr int kWeldsTab = 3;  // the example's welds tab: only a grid of two cells, weld and note

class DlgMacroTabGridTabTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        ASSERT_NO_FATAL_FAILURE(readExample());
        ASSERT_NE(openMacro(kWeldsTab), nullptr);
        grid = &dynamic_cast<DlgMacroTab*>(dlg->page(kWeldsTab))->grid();
    }
    void TearDown() override
    {
        DestroyAllMacroDlgs();
        EXPECT_EQ(gMacroDlgs.length(), 0);
    }

    std::string whereIsFocus() const
    {
        if (GetFocus() != grid->GetSafeHwnd())
            return "outside the grid";
        int col = 0, row = 0;
        grid->getActiveCell(col, row);
        return std::to_string(col) + "," + std::to_string(row);
    }
    static std::vector<std::string> updates()
    {
        std::vector<std::string> out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == "update")
                out.push_back(w.object + " " + w.name + "=" + w.value);
        return out;
    }

    Trx_Spread* grid = nullptr;
};

TEST_F(DlgMacroTabGridTabTest, TabMovesOverTheUnlockedCellsAndFromTheLastOneLeavesTheGrid)
{
    std::vector<std::string> seen;
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_MTAB_GRID, 3, 1);
    user.key(VK_TAB).run([&] { seen.push_back(whereIsFocus()); });
    // From the last cell the page moves on; with no other area it comes back to the grid's first cell.
    user.key(VK_TAB).run([&] { seen.push_back(whereIsFocus()); });
    user.key(VK_TAB, testkit::kShift).run([&] { seen.push_back(whereIsFocus()); });
    user.key(VK_TAB).run([&] { seen.push_back(whereIsFocus()); });
    user.key(VK_TAB, testkit::kShift).run([&] { seen.push_back(whereIsFocus()); });
    user.play(dlg->GetSafeHwnd());
    // The locked label column and the cells the value spans over are passed by.
    EXPECT_THAT(seen, ElementsAre("3,2", "3,1", "3,2", "3,1", "3,2"));
    EXPECT_TRUE(IsWindow(dlg->GetSafeHwnd()));
}

TEST_F(DlgMacroTabGridTabTest, TabOutOfAnOpenCellEditEndsItAndTheValueReachesTheDrawing)
{
    HWND hwnd = grid->GetSafeHwnd();
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_MTAB_GRID, 3, 1);
    user.run([hwnd] {
        ASSERT_TRUE(SSSetEditMode(hwnd, TRUE));
        ASSERT_TRUE(fpspread_user::TypeChars(hwnd, "7"));
    });
    user.key(VK_TAB);
    user.play(dlg->GetSafeHwnd());
    EXPECT_FALSE(SSGetEditMode(hwnd));
    EXPECT_THAT(updates(), ElementsAre("Welds weld=57.00"));
    EXPECT_EQ(whereIsFocus(), "3,2");
}

}  // namespace
