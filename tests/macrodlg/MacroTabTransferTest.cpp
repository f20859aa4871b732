// MacroTabTransferTest.cpp - a macro page's edits read back, applied to the drawing and shown again.
#include <aced.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <MacroUpdate.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "macrodlg/MacroTabTransfer.h"
#include "resources/DlgMacroTab_ids.h"
#include "resources/DlgMacro_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

HINSTANCE moduleResources()
{
    static HINSTANCE instance = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    return instance;
}

[[maybe_unused]] std::vector<std::string> writesOf(const std::string& what)
{
    std::vector<std::string> out;
    for (const DrawingWrite& w : drawingWrites())
        if (w.what == what)
            out.push_back(w.object + " " + w.name + "=" + w.value);
    return out;
}

// The example macro: tab 0 "EndPlate" (kind 0, the Endplate design), tab 1
// "BoltGroup" (kind 1, the same design), tab 2 profiles, tab 3 "Welds"
// (kind 3, no design: every cell in the grid).
class MacroTabTransferTest : public testing::Test {
protected:
    void SetUp() override
    {
        gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
        gSettings.language = "EN";
        reloadTexts();
        gTempResourceOverride.SaveDefaultResource(moduleResources());
        AfxSetResourceHandle(moduleResources());
        trxwin::clearRegistry();
        trxwin::clearRecords();
        clashSetStatus(false);
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
        MacroData data = *Drawing::current().findMacro("EndPlate1")->macroData();
        ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
        dlg = gMacroDlgs[slot];
        trx::host::clearRecords();
        clearDrawingRecords();
    }
    void TearDown() override { DestroyAllMacroDlgs(); }

    DlgMacroTab* page(int i) { return dynamic_cast<DlgMacroTab*>(dlg->page(i)); }
    MacroTabData& tab(int i) { return dlg->data.tabs[i]; }
    // The designed control of a type on page i (the design has one of each).
    int idOf(int i, Trx_ControlType type)
    {
        Trx_DlgDesignerData& d = page(i)->design();
        for (int c = 0; c < d.getNrControls(); ++c)
            if (d.getControl(c)->type == type)
                return d.getControl(c)->id;
        ADD_FAILURE() << "no control of type " << type;
        return 0;
    }
    std::string controlText(int i, int id)
    {
        Trx_String value;
        page(i)->design().getCtrlValue(id, value);
        return value.str();
    }
    std::string gridText(int i, int col, int row)
    {
        Trx_String text;
        page(i)->grid().getCellText(col, row, text, 3);
        return text.str();
    }
    // Plays the steps on the dialog with the page of tab i shown.
    void play(int i, testkit::Script& user)
    {
        testkit::Script show;
        show.choose(IDC_MACRO_TAB, i);
        show.play(dlg->GetSafeHwnd());
        user.play(dlg->GetSafeHwnd());
    }
    static std::vector<std::string> posted() { return trx::host::postedCommands(); }

    int slot = -1;
    DlgMacro* dlg = nullptr;
};

// ---- reading back what the person changed --------------------------------------------

// One edit a person makes on a page, and the one difference it must send.
struct StoreCase {
    const char* name;
    int tab;
    int control;  ///< the designed control's type; -1: a grid row
    int row;      ///< of the grid
    const char* how;
    const char* text;
    const char* sent;
};
const StoreCase kStores[] = {
    {"CellEdit", 0, Trx_CtrlCellEdit, 0, "type", "14", "EndPlate thickness=14"},
    {"CellCombo", 0, Trx_CtrlCellCombo, 0, "choose", "260", "EndPlate height=260"},
    {"CellCheck", 0, Trx_CtrlCellCheck, 0, "click", "", "EndPlate edge=1"},
    {"Cut", 0, Trx_CtrlCutValue, 0, "choose", "2", "EndPlate Corner=2"},
    {"ArrayName", 0, Trx_CtrlArrayField1, 0, "type", "Slots", "EndPlate Slots=2"},
    {"ArrayValue", 0, Trx_CtrlArrayField4, 0, "type", "45", "EndPlate Holes=2"},
    {"FirstBoltCount", 1, Trx_CtrlBoltCount1, 0, "type", "3", "BoltGroup Rows.nr1=3"},
    {"SecondBoltCount", 1, Trx_CtrlBoltCount2, 0, "type", "4", "BoltGroup Rows.nr2=4"},
    {"HoleTolerance", 1, Trx_CtrlHoleTolerance, 0, "type", "3", "BoltGroup bolt.holeTolerance=3"},
    {"AddedLength", 1, Trx_CtrlAddedLength, 0, "type", "5", "BoltGroup bolt.addedLength=5"},
    {"GridNumberWithTwoDecimals", 3, -1, 1, "cell", "7", "Welds weld=7.00"},
    {"GridText", 3, -1, 2, "cell", "welded", "Welds note=welded"},
    {"GridList", 0, -1, 1, "pick", "1", "EndPlate material=S355"},
};

void PrintTo(const StoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class MacroTabStoreTest : public MacroTabTransferTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(MacroTabStoreTest, AnEditSendsExactlyItsDifference)
{
    const StoreCase& c = GetParam();
    testkit::Script user;
    const int id = c.control >= 0 ? idOf(c.tab, static_cast<Trx_ControlType>(c.control)) : 0;
    const std::string how = c.how;
    if (how == "type")
        user.type(id, c.text);
    else if (how == "choose" && c.control == Trx_CtrlCutValue)
        user.choose(id, std::atoi(c.text));
    else if (how == "choose")
        user.choose(id, c.text);
    else if (how == "click")
        user.click(id);
    else if (how == "cell")
        testkit::spread::typeIntoCell(user, IDC_MTAB_GRID, 3, c.row, c.text);
    else
        testkit::spread::chooseInCombo(user, IDC_MTAB_GRID, 3, c.row, std::atoi(c.text));
    if (how == "cell" || how == "pick")
        user.key(VK_RETURN);
    play(c.tab, user);
    EXPECT_THAT(writesOf("update"), ElementsAre(c.sent));
}

INSTANTIATE_TEST_SUITE_P(EachItemKind, MacroTabStoreTest, testing::ValuesIn(kStores),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
