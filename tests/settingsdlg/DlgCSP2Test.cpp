// DlgCSP2Test.cpp - the cutting-stock dialog and its files, driven by a scripted user.
#include <afxdlgs.h>
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_host_record.h>

#include <CButtonST.h>
#include <DlgInfoData.h>
#include <ObjectExportFiles.h>
#include <Trx_Texts.h>
#include <trx_afxfile.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DstvStockFixture.h"
#include "resources/DlgCSP2_ids.h"
#include "resources/DlgTextInput_ids.h"
#include "settingsdlg/DlgCSP2.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Trx_StringArray row(std::initializer_list<const char*> cells)
{
    Trx_StringArray out;
    for (const char* cell : cells)
        out.append(cell);
    return out;
}

/// A table's rows as "id:a|b|c", in table order.
std::vector<std::string> table(const AcArray<int>& ids, const Trx_Array<Trx_StringArray>& rows)
{
    std::vector<std::string> out;
    // The two arrays run in parallel: ids[i] is the set that rows[i] belongs to. The loop goes by
    // the rows, so there must be at least as many ids.
    for (int i = 0; i < rows.logicalLength; ++i)
        out.push_back(std::to_string(ids[i]) + ":" + arrToStr(rows[i], "|").str());
    return out;
}

/// A grid's rows as "a|b|c".
std::vector<std::string> gridRows(HWND grid)
{
    std::vector<std::string> out;
    const int rows = static_cast<int>(SSGetMaxRows(grid));
    // Spread rows and columns count from 1. An empty cell leaves nothing between its bars, as in
    // "IPE240||1".
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        for (int c = 1; c <= 3; ++c) {
            char buf[256] = {};
            SSGetData(grid, c, r, buf, sizeof buf);
            line += (c > 1 ? "|" : "") + std::string(buf);
        }
        out.push_back(line);
    }
    return out;
}

std::string header(HWND grid, int col)
{
    char buf[256] = {};
    // SS_HEADER in place of a row number addresses the column's heading.
    SSGetData(grid, col, SS_HEADER, buf, sizeof buf);
    return buf;
}

// Appends to both arrays at once, which keeps each row at the same index as its set's id.
void addRow(AcArray<int>& ids, Trx_Array<Trx_StringArray>& rows, int id, std::initializer_list<const char*> cells)
{
    ids.append(id);
    rows.append(row(cells));
}

// Sets up two sets and three tables. Each table is one flat list holding the rows of all sets,
// every row tagged with a set id, and the dialog shows the rows of the selected set in three
// grids. Tests queue the user's steps, run StartDlgCSP2 on data, then compare the flat lists,
// whose order matters too.
class CSP2Test : public DstvStockFixture {
protected:
    void SetUp() override
    {
        DstvStockFixture::SetUp();
        // The ids 4 and 9 differ from the positions 0 and 1, so mixing up a set's id with its
        // index in the combo would show.
        data.setIds.append(4);
        data.setIds.append(9);
        data.setNames = texts({"Hall", "Yard"});
        data.headers1 = texts({"Part", "Length", "Count"});
        data.headers2 = texts({"Profile", "Length", "Stock"});
        data.headers3 = texts({"Profile", "Length", "Price"});
        addRow(data.rowSetIds1, data.rows1, 4, {"P1", "1200", "3"});
        addRow(data.rowSetIds1, data.rows1, 9, {"Y1", "800", "1"});
        // Here the row of set 9 comes first, unlike in the first table, so the rows of "Hall" do
        // not start at index 0.
        addRow(data.rowSetIds2, data.rows2, 9, {"HEA200", "6000", "2"});
        addRow(data.rowSetIds2, data.rows2, 4, {"IPE200", "12000", "5"});
        // The empty length must survive showing, storing and the files as an empty field, not
        // shift the count to the left.
        addRow(data.rowSetIds2, data.rows2, 4, {"IPE240", "", "1"});
        // Only "Hall" has a purchase row, so the third grid is empty for "Yard".
        addRow(data.rowSetIds3, data.rows3, 4, {"IPE200", "12000", "80"});
    }

    // Takes n from 1 to 3 and relies on the three grid ids being consecutive: n = 2 gives
    // IDC_CSP2_GRID1 + 1.
    static HWND grid(HWND dialog, int n) { return testkit::findControl(dialog, IDC_CSP2_GRID1 + n - 1); }
    // Gives the index in the combo, not the set's id, and -1 when nothing is selected.
    static int selected(HWND dialog)
    {
        return static_cast<int>(SendDlgItemMessage(dialog, IDC_CSP2_SETS, CB_GETCURSEL, 0, 0));
    }

    DlgCSP2Data data;
};

TEST_F(CSP2Test, ShowsTheFirstSetInItsThreeGrids)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), dialString(620));
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_CSP2_SETS)), ElementsAre("Hall", "Yard"));
        EXPECT_EQ(selected(d), 0);
        EXPECT_THAT(gridRows(grid(d, 1)), ElementsAre("P1|1200|3"));
        EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("IPE200|12000|5", "IPE240||1"));
        EXPECT_THAT(gridRows(grid(d, 3)), ElementsAre("IPE200|12000|80"));
        EXPECT_EQ(header(grid(d, 2), 3), "Stock");
        EXPECT_EQ(SSGetMaxCols(grid(d, 1)), 3);
        EXPECT_FALSE(SSGetBool(grid(d, 1), SSB_SHOWROWHEADERS));
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_CSP2_RUN)), dialString(629));
        // The box belongs to the stock-only mode and stays hidden in the normal one.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CSP2_EACH_FILE)));
        // FromHandlePermanent returns only an object that the dialog itself attached to the
        // window, never a temporary wrapper. The cast therefore tells whether the button really is
        // a CButtonST.
        auto* save = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(GetDlgItem(d, IDC_CSP2_SAVE3)));
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->GetIconId(), IDI_CSP2_SAVE);
        EXPECT_EQ(std::string(save->GetTooltipText().GetString()), dialString(619));
        auto* add = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(GetDlgItem(d, IDC_CSP2_ADD1)));
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->GetIconId(), IDI_CSP2_ADD_ROW);
    });
    // An edit made before Cancel, so the comparison at the end can tell a dropped edit from a
    // stored one.
    testkit::spread::typeIntoCell(user, IDC_CSP2_GRID2, 1, 1, "changed");
    user.click(IDCANCEL);
    const DlgCSP2Data before = data;
    EXPECT_FALSE(StartDlgCSP2(data));
    EXPECT_EQ(table(data.rowSetIds2, data.rows2), table(before.rowSetIds2, before.rows2));
}

TEST_F(CSP2Test, ChangingTheSetStoresTheGridsAndShowsTheOther)
{
    testkit::Script user;
    // The column comes before the row: column 3 of row 2 is the count of IPE240, which goes from 1
    // to 4.
    testkit::spread::typeIntoCell(user, IDC_CSP2_GRID2, 3, 2, "4");
    testkit::spread::typeIntoCell(user, IDC_CSP2_GRID3, 3, 1, "75");
    // Changing the set has to store the grids of "Hall" first. The 4 that is still there after
    // coming back shows that it did.
    user.choose(IDC_CSP2_SETS, "Yard");
    user.inDialog([](HWND d) {
        EXPECT_THAT(gridRows(grid(d, 1)), ElementsAre("Y1|800|1"));
        EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("HEA200|6000|2"));
        EXPECT_THAT(gridRows(grid(d, 3)), IsEmpty());
    });
    user.choose(IDC_CSP2_SETS, "Hall");
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("IPE200|12000|5", "IPE240||4")); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    // Both sets were stored on the way, and "Hall" once more by OK. Rows just stored stand behind
    // those of the other set, so 9 comes first.
    EXPECT_THAT(table(data.rowSetIds2, data.rows2), ElementsAre("9:HEA200|6000|2", "4:IPE200|12000|5", "4:IPE240||4"));
    EXPECT_THAT(table(data.rowSetIds3, data.rows3), ElementsAre("4:IPE200|12000|75"));
}

TEST_F(CSP2Test, RowButtonsAddBelowTheSelectionAndDeleteIt)
{
    testkit::Script user;
    // The click selects row 1, and the new row then appears as row 2, between the two existing
    // ones.
    testkit::spread::clickCell(user, IDC_CSP2_GRID2, 1, 1);
    user.click(IDC_CSP2_ADD2);
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("IPE200|12000|5", "||", "IPE240||1")); });
    // This is the only part row of "Hall", so deleting it leaves just the row of "Yard" in the
    // first table.
    testkit::spread::clickCell(user, IDC_CSP2_GRID1, 1, 1);
    user.click(IDC_CSP2_DELETE1);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    EXPECT_THAT(table(data.rowSetIds2, data.rows2),
                ElementsAre("9:HEA200|6000|2", "4:IPE200|12000|5", "4:||", "4:IPE240||1"))
        << "empty rows stay";
    EXPECT_THAT(table(data.rowSetIds1, data.rows1), ElementsAre("9:Y1|800|1"));
}

TEST_F(CSP2Test, NewSetTakesTheNextIdAndIsShownEmpty)
{
    testkit::Script user;
    // An edit not yet stored when the new set is asked for. It would be lost if the dialog emptied
    // the grids without storing them.
    testkit::spread::typeIntoCell(user, IDC_CSP2_GRID1, 3, 1, "7");
    user.click(IDC_CSP2_NEW_SET);
    // This step runs in the text input dialog, which the button opens on top of the first one.
    user.inDialog([](HWND input) {
        EXPECT_EQ(testkit::windowText(input), dialString(631));
        EXPECT_EQ(testkit::windowText(GetDlgItem(input, IDC_TEXTINPUT_PROMPT)), dialString(632));
    });
    // This OK closes only the input dialog. The cutting-stock dialog stays open until the later
    // one.
    user.type(IDC_TEXTINPUT_EDIT, "Store").click(IDOK);
    user.inDialog([](HWND d) {
        EXPECT_EQ(selected(d), 2);
        EXPECT_THAT(gridRows(grid(d, 1)), IsEmpty());
        EXPECT_THAT(gridRows(grid(d, 2)), IsEmpty());
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    ASSERT_EQ(data.setIds.length(), 3);
    // The largest id is 9, so the new one is 10. Counting the sets would have given 3, which is no
    // safe rule once sets have been deleted.
    EXPECT_EQ(data.setIds[2], 10) << "one more than the largest id";
    EXPECT_THAT(plain(data.setNames), ElementsAre("Hall", "Yard", "Store"));
    // The row of "Hall" stood first and now follows that of "Yard", because storing a set puts its
    // rows at the end of the table.
    EXPECT_THAT(table(data.rowSetIds1, data.rows1), ElementsAre("9:Y1|800|1", "4:P1|1200|7"))
        << "the shown set was stored first";
}

TEST_F(CSP2Test, NewSetOnAnEmptyListIsOne)
{
    DlgCSP2Data empty;
    testkit::Script user;
    // Two OK clicks are needed, this one for the input dialog and the next for the main one. With
    // no ids to go by, numbering starts at 1.
    user.click(IDC_CSP2_NEW_SET).type(IDC_TEXTINPUT_EDIT, "First").click(IDOK);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(empty));
    ASSERT_EQ(empty.setIds.length(), 1);
    EXPECT_EQ(empty.setIds[0], 1);
    EXPECT_THAT(plain(empty.setNames), ElementsAre("First"));
}

TEST_F(CSP2Test, HostileSetNameIsRefusedWithNothingAdded)
{
    testkit::Script user;
    // A set's name becomes a folder under "Cutting Stock", so one with "..\" in it would lead out
    // of there. It is refused with a message when entered, before a set or a folder exists.
    user.click(IDC_CSP2_NEW_SET).type(IDC_TEXTINPUT_EDIT, "..\\..\\Outside").click(IDOK);
    user.answerMessageBox(IDOK);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].caption, dialString(20502));
    EXPECT_THAT(plain(data.setNames), ElementsAre("Hall", "Yard"));
    EXPECT_THAT(libraryFiles(), IsEmpty());
}

TEST_F(CSP2Test, DeletingTheLastSetSelectsThePreviousOne)
{
    testkit::Script user;
    // "Yard" is the last entry, so no set moves up into its place and the selection falls back to
    // index 0.
    user.choose(IDC_CSP2_SETS, "Yard").click(IDC_CSP2_DELETE_SET);
    user.inDialog([](HWND d) {
        EXPECT_EQ(selected(d), 0);
        EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("IPE200|12000|5", "IPE240||1"));
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    EXPECT_THAT(plain(data.setNames), ElementsAre("Hall"));
    // Deleting a set takes its rows along: those with id 9 are gone from the first and the second
    // table.
    EXPECT_THAT(table(data.rowSetIds1, data.rows1), ElementsAre("4:P1|1200|3"));
    EXPECT_THAT(table(data.rowSetIds2, data.rows2), ElementsAre("4:IPE200|12000|5", "4:IPE240||1"));
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty()) << "no question is asked";
}

TEST_F(CSP2Test, DeletingTheOnlySetLeavesEmptyGridsAndButtonsThatDoNothing)
{
    testkit::Script user;
    // The first click deletes "Hall" and the selection moves to "Yard", if both are there; the
    // second finds and deletes what is left.
    user.click(IDC_CSP2_DELETE_SET).click(IDC_CSP2_DELETE_SET);
    user.inDialog([](HWND d) {
        EXPECT_EQ(selected(d), -1);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(SSGetMaxRows(grid(d, n)), 0);
    });
    // With no set selected there is no folder to work in, so none of these clicks may open a file
    // dialog or a report. The script has no answer ready for one.
    user.click(IDC_CSP2_SAVE2).click(IDC_CSP2_OPEN3).click(IDC_CSP2_RUN);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    EXPECT_EQ(data.setIds.length(), 0);
    EXPECT_THAT(table(data.rowSetIds2, data.rows2), IsEmpty());
    EXPECT_THAT(testkit::fileDialogs(), IsEmpty());
    EXPECT_THAT(trx::sibling::infoDialogsShown(), IsEmpty());
}

TEST_F(CSP2Test, RowsOfASetApartShowOnlyTheFirstRunAndStoringDropsTheRest)
{
    addRow(data.rowSetIds2, data.rows2, 9, {"HEA300", "6000", "1"});
    // The ids of the second table now read 9, 4, 4, 9, 4. Only the unbroken run 4, 4 is shown for
    // "Hall", and "Stray" behind it is not.
    addRow(data.rowSetIds2, data.rows2, 4, {"Stray", "1", "1"});
    testkit::Script user;
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("IPE200|12000|5", "IPE240||1")); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    // OK replaces all rows of "Hall" by what its grid showed, so "Stray" is gone. "Yard" was never
    // shown and keeps both its rows, though they were apart.
    EXPECT_THAT(table(data.rowSetIds2, data.rows2),
                ElementsAre("9:HEA200|6000|2", "9:HEA300|6000|1", "4:IPE200|12000|5", "4:IPE240||1"));
}

TEST_F(CSP2Test, StockOnlyModeKeepsOnlyTheStockGridUsable)
{
    data.stockOnly = true;
    testkit::Script user;
    user.inDialog([](HWND d) {
        // Off is whatever changes the list of sets, the parts or the purchase rows. The combo in
        // the second list stays on, so the stock of each set can still be reached.
        for (int id : {IDC_CSP2_NEW_SET, IDC_CSP2_DELETE_SET, IDC_CSP2_FRAME, IDC_CSP2_FRAME1, IDC_CSP2_FRAME3,
                       IDC_CSP2_GRID1, IDC_CSP2_GRID3, IDC_CSP2_ADD1, IDC_CSP2_DELETE1, IDC_CSP2_ADD3, IDC_CSP2_DELETE3,
                       IDC_CSP2_OPEN3, IDC_CSP2_SAVE3})
            EXPECT_FALSE(IsWindowEnabled(testkit::findControl(d, id))) << id;
        for (int id : {IDC_CSP2_GRID2, IDC_CSP2_ADD2, IDC_CSP2_DELETE2, IDC_CSP2_OPEN2, IDC_CSP2_SAVE2, IDC_CSP2_SETS,
                       IDC_CSP2_RUN, IDC_CSP2_EACH_FILE, IDOK, IDCANCEL})
            EXPECT_TRUE(IsWindowEnabled(testkit::findControl(d, id))) << id;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_CSP2_EACH_FILE)));
        // The same button carries another text here, because in this mode it saves stock files
        // instead of loading them for the overview.
        EXPECT_EQ(testkit::windowText(GetDlgItem(d, IDC_CSP2_RUN)), dialString(628));
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(StartDlgCSP2(data));
}

TEST_F(CSP2Test, TheDialogKeepsItsSizeAndMinimum)
{
    testkit::Script user;
    // The size set here is kept beyond this dialog, and the second script looks for it in a newly
    // opened one.
    user.resize(900, 500).click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    testkit::Script again;
    again.inDialog([](HWND d) {
        RECT r{};
        GetWindowRect(d, &r);
        EXPECT_EQ(r.right - r.left, 900);
        EXPECT_EQ(r.bottom - r.top, 500);
        RECT g1{}, g3{}, dlg{};
        GetWindowRect(grid(d, 1), &g1);
        GetWindowRect(grid(d, 3), &g3);
        GetClientRect(d, &dlg);
        EXPECT_GT(g1.right - g1.left, 200) << "the grids share the grown width";
        // The widths may differ by up to 20 pixels, which leaves room for rounding when the width
        // is divided among the grids.
        EXPECT_NEAR(g1.right - g1.left, g3.right - g3.left, 20);
    });
    again.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
}

// ---- Files -------------------------------------------------------------------------------

const char* const kHallFolder = "L:\\Cutting Stock\\Hall\\";

TEST_F(CSP2Test, SavedStockProposesTheNextNumberAndReadsBackEqual)
{
    writeLibraryFile("Cutting Stock/Hall/Stock1.shp", "x\r\n");
    writeLibraryFile("Cutting Stock/Hall/stock7.shp", "y\r\n");
    // The file with the higher number is made the older one. The next number must come from the
    // names, 7 + 1 = 8, and not from the newest file, which would give 2.
    setFileTime("Cutting Stock/Hall/Stock1.shp", 1000);
    setFileTime("Cutting Stock/Hall/stock7.shp", 500);
    testkit::Script user;
    user.click(IDC_CSP2_SAVE2).chooseFile(std::string(kHallFolder) + "Stock8.shp");
    // Changes the grid after saving, so the old rows can only return by being read from the file.
    testkit::spread::typeIntoCell(user, IDC_CSP2_GRID2, 1, 1, "edited after saving");
    // The file just saved is newer than the other two, whose times lie close to 1970, so opening
    // proposes it.
    user.click(IDC_CSP2_OPEN2).chooseFile(std::string(kHallFolder) + "stock8.shp");
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("IPE200|12000|5", "IPE240||1")); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));

    ASSERT_EQ(testkit::fileDialogs().size(), 2u);
    const auto& save = testkit::fileDialogs()[0];
    EXPECT_FALSE(save.open);
    EXPECT_EQ(save.initialPath, std::string(kHallFolder) + "Stock8.shp");
    EXPECT_EQ(save.title, dialString(619));
    EXPECT_EQ(save.filter, std::string(dialString(626)) + " (*.shp)|*.shp");
    EXPECT_EQ(save.defExt, "shp");
    EXPECT_EQ(save.flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    const auto& open = testkit::fileDialogs()[1];
    EXPECT_TRUE(open.open);
    EXPECT_EQ(open.initialPath, std::string(kHallFolder) + "stock8.shp") << "the newest file";
    EXPECT_EQ(open.flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST));
    EXPECT_EQ(open.title, dialString(618));

    EXPECT_TRUE(libraryFileExists("Cutting Stock/Hall/stock8.shp")) << "written with a lower-case name";
    // Fields are separated by the byte BF and rows end in CR LF. The literals are split after each
    // BF because a hex escape takes in all hex digits that follow, so "\xBF" joined to "12000"
    // would be read as one number. The empty length of IPE240 shows as two separators in a row.
    EXPECT_EQ(readLibraryFile("Cutting Stock/Hall/stock8.shp"),
              "IPE200\xBF"
              "12000\xBF"
              "5\r\nIPE240\xBF\xBF"
              "1\r\n")
        << "one field per column, empty ones too";
    EXPECT_THAT(table(data.rowSetIds2, data.rows2), ElementsAre("9:HEA200|6000|2", "4:IPE200|12000|5", "4:IPE240||1"));
}

TEST_F(CSP2Test, PurchaseListIsSavedAndOpenedAsBuyFiles)
{
    testkit::Script user;
    user.click(IDC_CSP2_SAVE3).chooseFile(std::string(kHallFolder) + "Stock1.buy");
    // The price goes from 80 to 99 after saving. Opening the file has to bring the 80 back.
    testkit::spread::typeIntoCell(user, IDC_CSP2_GRID3, 3, 1, "99");
    user.click(IDC_CSP2_OPEN3).chooseFile(std::string(kHallFolder) + "stock1.buy");
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    ASSERT_EQ(testkit::fileDialogs().size(), 2u);
    // There is no purchase file yet, so the numbering starts at 1.
    EXPECT_EQ(testkit::fileDialogs()[0].initialPath, std::string(kHallFolder) + "Stock1.buy");
    EXPECT_EQ(testkit::fileDialogs()[0].defExt, "buy");
    EXPECT_EQ(testkit::fileDialogs()[1].initialPath, std::string(kHallFolder) + "stock1.buy");
    EXPECT_EQ(readLibraryFile("Cutting Stock/Hall/stock1.buy"),
              "IPE200\xBF"
              "12000\xBF"
              "80\r\n");
    EXPECT_THAT(table(data.rowSetIds3, data.rows3), ElementsAre("4:IPE200|12000|80")) << "read back as saved";
    EXPECT_THAT(table(data.rowSetIds2, data.rows2), ElementsAre("9:HEA200|6000|2", "4:IPE200|12000|5", "4:IPE240||1"));
}

// One file name as the user types it and the name expected on disk. The first field only names the
// test.
struct ChosenName {
    const char* name;
    const char* typed;
    const char* written;
};

// The extension is added unless the name already ends in it, whatever the case: "List.txt" becomes
// "list.txt.shp", while "BIG.SHP" only becomes "big.shp".
const ChosenName kChosenNames[] = {
    {"WithoutExtension", "MyList", "mylist.shp"},
    {"OtherExtension", "List.txt", "list.txt.shp"},
    {"CapitalsWithTheExtension", "BIG.SHP", "big.shp"},
};

class CSP2ChosenNameTest : public CSP2Test, public testing::WithParamInterface<ChosenName> {};

TEST_P(CSP2ChosenNameTest, IsLowerCasedWithTheExtensionOnce)
{
    testkit::Script user;
    user.click(IDC_CSP2_SAVE2).chooseFile(std::string(kHallFolder) + GetParam().typed);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    // The whole library is listed, so a second file under the typed name would fail the test too.
    EXPECT_THAT(libraryFiles(), ElementsAre(std::string("Cutting Stock/Hall/") + GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Files, CSP2ChosenNameTest, testing::ValuesIn(kChosenNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CSP2Test, OpeningWithoutFilesProposesTheFolderAndCancelChangesNothing)
{
    testkit::Script user;
    user.click(IDC_CSP2_OPEN3).cancelFile();
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    ASSERT_EQ(testkit::fileDialogs().size(), 1u);
    // With no file to propose, the dialog starts on a pattern in the set's folder.
    EXPECT_EQ(testkit::fileDialogs()[0].initialPath, std::string(kHallFolder) + "*.buy");
    EXPECT_EQ(testkit::fileDialogs()[0].filter, std::string(dialString(627)) + " (*.buy)|*.buy");
    EXPECT_THAT(table(data.rowSetIds3, data.rows3), ElementsAre("4:IPE200|12000|80"));
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "Cutting Stock" / "Hall")) << "the folder is made";
}

TEST_F(CSP2Test, AFileThatCannotBeReadLeavesThatTablesRowsOfTheSetEmpty)
{
    testkit::Script user;
    // No such file was written. The rows of the set are cleared although nothing could be read,
    // and OK then stores that empty grid.
    user.click(IDC_CSP2_OPEN2).chooseFile(std::string(kHallFolder) + "gone.shp");
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), IsEmpty()); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    // Only the stock rows of "Hall" are lost. Those of "Yard" and the purchase table are not
    // touched.
    EXPECT_THAT(table(data.rowSetIds2, data.rows2), ElementsAre("9:HEA200|6000|2"));
    EXPECT_THAT(table(data.rowSetIds3, data.rows3), ElementsAre("4:IPE200|12000|80"));
}

TEST_F(CSP2Test, StockOnlyRunSavesOneNewStockFilePerSetAndLeavesOutAHostileName)
{
    data.stockOnly = true;
    data.setIds.append(12);
    // Added straight to the data, so the name never went through the check in the input dialog.
    data.setNames.append("..\\Escape");
    // The set gets a stock row of its own, so it is left out because of its name and not for
    // having nothing to save.
    addRow(data.rowSetIds2, data.rows2, 12, {"Evil", "1", "1"});
    // "Yard" already has number 2, so its new file is 3 and the old one stays. "Hall" has no file
    // and gets 1.
    writeLibraryFile("Cutting Stock/Yard/stock2.shp", "old\r\n");
    testkit::Script user;
    user.click(IDC_CSP2_RUN);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    EXPECT_THAT(testkit::fileDialogs(), IsEmpty()) << "the proposed names are used at once";
    EXPECT_THAT(libraryFiles(), ElementsAre("Cutting Stock/Hall/stock1.shp", "Cutting Stock/Yard/stock2.shp",
                                            "Cutting Stock/Yard/stock3.shp"));
    EXPECT_EQ(readLibraryFile("Cutting Stock/Yard/stock3.shp"),
              "HEA200\xBF"
              "6000\xBF"
              "2\r\n");
    // The run does not stop for the refused name: it writes a line on the command line and no
    // message box has to be answered.
    EXPECT_THAT(trx::host::commandLineLines(), ElementsAre(std::string(dialString(20505)) + " \"..\\Escape\""));
    EXPECT_FALSE(std::filesystem::exists(root_ / "Escape"));
}

TEST_F(CSP2Test, StockOnlyRunWithTheBoxTickedAsksForEachFile)
{
    data.stockOnly = true;
    testkit::Script user;
    user.check(IDC_CSP2_EACH_FILE).click(IDC_CSP2_RUN);
    // One answer for each set in turn. Cancelling the file for "Yard" does not undo the one
    // already saved for "Hall".
    user.chooseFile(std::string(kHallFolder) + "Mine.shp").cancelFile();
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    ASSERT_EQ(testkit::fileDialogs().size(), 2u);
    EXPECT_EQ(testkit::fileDialogs()[1].initialPath, "L:\\Cutting Stock\\Yard\\Stock1.shp");
    EXPECT_THAT(libraryFiles(), ElementsAre("Cutting Stock/Hall/mine.shp"));
}

TEST_F(CSP2Test, OverviewLoadsTheNewestFilesAndReportsEverySet)
{
    writeLibraryFile("Cutting Stock/Hall/stock1.shp", "old\xBF\xBF\r\n");
    writeLibraryFile("Cutting Stock/Hall/stock2.shp",
                     "HEA100\xBF"
                     "3000\xBF"
                     "9\r\n");
    // Makes stock1 by far the older file, so stock2 is the one to load.
    setFileTime("Cutting Stock/Hall/stock1.shp", 1000);
    // A fixed time, because the report prints when the loaded file was written.
    const CTime when(2026, 3, 5, 14, 7, 0);
    setFileTime("Cutting Stock/Hall/stock2.shp", when.GetTime());
    testkit::Script user;
    // Run is clicked while "Yard" is shown, yet the file of "Hall" must be loaded as well.
    user.choose(IDC_CSP2_SETS, "Yard").click(IDC_CSP2_RUN);
    // "Yard" has no files, so its rows stay as they were.
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("HEA200|6000|2")); });
    user.choose(IDC_CSP2_SETS, "Hall");
    user.inDialog([](HWND d) { EXPECT_THAT(gridRows(grid(d, 2)), ElementsAre("HEA100|3000|9")); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));

    EXPECT_THAT(table(data.rowSetIds2, data.rows2), ElementsAre("9:HEA200|6000|2", "4:HEA100|3000|9"));
    EXPECT_THAT(table(data.rowSetIds3, data.rows3), ElementsAre("4:IPE200|12000|80"))
        << "without a purchase file Hall's purchase rows stay";
    ASSERT_EQ(trx::sibling::infoDialogsShown().size(), 1u);
    const DlgInfoData& info = trx::sibling::infoDialogsShown()[0];
    EXPECT_EQ(info.caption.str(), dialString(652));
    EXPECT_EQ(info.closeText.str(), dialString(285));
    const std::string rule(116, '-');
    const std::string t634 = dialString(634);
    // Each set takes a stock line, an empty line and a purchase line, with a rule between the sets
    // and at both ends, nine lines in all. "Hall" names its file and time, in an English locale
    // "05 March, 2026 (14:07)", while "Yard" gets the text for no stock file.
    EXPECT_THAT(plain(info.lines), ElementsAre(rule,
                                               std::string(dialString(635)) + " \"stock2.shp\" " + t634 + " \"Hall\" " +
                                                   dialString(636) + when.Format("%d %B, %Y (%H:%M)").GetString(),
                                               "", std::string(dialString(637)) + " " + t634 + " \"Hall\".", rule,
                                               std::string(dialString(633)) + " " + t634 + " \"Yard\".", "",
                                               std::string(dialString(637)) + " " + t634 + " \"Yard\".", rule));
}

TEST_F(CSP2Test, FileButtonsRefuseAHostileSetNameFromTheCaller)
{
    // The caller can hand over a name that the input dialog would have refused, so the file
    // buttons have to check it themselves.
    data.setNames[0] = "C:\\Windows";
    testkit::Script user;
    user.click(IDC_CSP2_SAVE2).answerMessageBox(IDOK);
    user.click(IDC_CSP2_RUN);
    user.click(IDOK);
    ASSERT_TRUE(StartDlgCSP2(data));
    EXPECT_THAT(testkit::fileDialogs(), IsEmpty());
    // Only the save button asks for an answer. The run puts its refusal into the report instead,
    // as the line right after the first rule.
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_THAT(testkit::messageBoxes()[0].text, HasSubstr("\"C:\\Windows\""));
    EXPECT_THAT(libraryFiles(), IsEmpty());
    ASSERT_EQ(trx::sibling::infoDialogsShown().size(), 1u);
    EXPECT_EQ(trx::sibling::infoDialogsShown()[0].lines[1].str(), std::string(dialString(20506)) + " \"C:\\Windows\".");
}

}  // namespace
