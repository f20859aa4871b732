// DlgStandardsMappingPageTest.cpp - the standards-mapping page in a host dialog, driven by a scripted user.
#include <fpspread.h>
#include <fpspread_user.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_host_record.h>
#include <trx_win_loader.h>

#include <TabMappingData.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StandardsSheetFixture.h"
#include "resources/DlgStandardsMappingPage_ids.h"
#include "standards/DlgStandardsMappingPage.h"
#include "standards/VlMappingRow.h"
#include "standards/VlMappingTypes.h"
#include "tests/standards/resources/MappingPageHost_ids.h"
#include "tests/support/MappingStandards.h"
#include "tests/support/TestTexts.h"

namespace {

using trxtest::cellData;
using trxtest::comboItems;
using trxtest::itemIndex;

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The settings dialog's part as far as the page needs it: it hands the page
// its data before creating it and calls storeMappings on OK.
class MappingPageHost : public CDialog {
public:
    // The data is held by reference, so it must outlive the host. pageResources is the module that
    // holds the page's template, which is not the one the host's own template comes from.
    MappingPageHost(TabMappingData& data, HINSTANCE pageResources)
        : CDialog(IDD_MAPPING_PAGE_HOST), data_(data), pageResources_(pageResources)
    {
    }

    // A member rather than a local of OnInitDialog, so a test can still ask it for its state once
    // DoModal has returned and the windows are gone.
    DlgStandardsMappingPage page;
    // Handed to storeMappings by OnStore. It keeps false when the page reports no change.
    bool changed = false;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        page.m_data = &data_;
        // The page's template is looked up through the current resource handle, so the handle is
        // switched for the creation alone and put back for the host's later lookups.
        HINSTANCE own = AfxGetResourceHandle();
        AfxSetResourceHandle(pageResources_);
        page.Create(IDD_STANDARDS_MAPPING_PAGE, this);
        page.ShowWindow(SW_SHOW);
        AfxSetResourceHandle(own);
        return TRUE;
    }
    // Stores before EndDialog, while the page's sheets still exist. The dialog ends with IDOK
    // whatever storeMappings did, so a test of a failed write also gets IDOK and has to look at
    // the keys.
    void OnStore()
    {
        page.storeMappings(changed);
        EndDialog(IDOK);
    }
    DECLARE_MESSAGE_MAP()

private:
    TabMappingData& data_;
    HINSTANCE pageResources_;
};

BEGIN_MESSAGE_MAP(MappingPageHost, CDialog)
ON_BN_CLICKED(IDC_HOST_OK, &MappingPageHost::OnStore)
END_MESSAGE_MAP()

std::string shownValue(HWND sheet, int col, int row)
{
    // Zeroed, so a cell without a value reads as an empty string. For a combo cell the value is
    // the position of the chosen item as decimal text, and empty when nothing is chosen.
    char buf[512] = {};
    SSGetValue(sheet, col, row, buf, sizeof buf);
    return buf;
}

using trxtest::kBoltsRow;
using trxtest::kGapRow;
using trxtest::kNameRow;
// Expected file contents start with this header, which holds one line break of its own. A file
// with one saved mapping therefore counts two.
const std::string& kHeader = trxtest::kMappingFileHeader;

// Keeps three resource handles apart: the one in force before the test, the host dialog's, and the
// page's, which is the first again. The run method and OnInitDialog switch between them.
class MappingPageTest : public StandardsSheetFixture {
protected:
    void SetUp() override
    {
        StandardsSheetFixture::SetUp();
        // Saved before the first assertion, because TearDown also runs after a failed SetUp and
        // puts this handle back.
        moduleResources_ = AfxGetResourceHandle();
        // Static, so the module is loaded once for the whole test process. A failed load is kept
        // as well and fails the assertion below in each later test.
        static HINSTANCE host = trxwin::loadModule("standards-tests", TRX_SOURCE_DIR "/tests/standards/resources");
        hostResources_ = host;
        ASSERT_NE(hostResources_, nullptr) << trxwin::lastLoaderError();

        trxtest::writeMappingStandards(standardsMachinePath(""));
        // The candidates are read from the base fixture's macro before the page data is built
        // around their address.
        ASSERT_EQ(candidates_.initAllVarsFromMacro(macro_, nullptr), Acad::eOk);
        data_ = trxtest::mappingPageData(&candidates_);
    }
    void TearDown() override
    {
        // Puts the handle back even when a test was left between the two switches in run.
        AfxSetResourceHandle(moduleResources_);
        StandardsSheetFixture::TearDown();
    }

    // Runs the host modally with the script; the page's state stays readable after.
    INT_PTR run(MappingPageHost& host)
    {
        // DoModal finds the host's template through the current handle. OnInitDialog switches on
        // to the page's module and back while this call is running.
        AfxSetResourceHandle(hostResources_);
        INT_PTR result = host.DoModal();
        AfxSetResourceHandle(moduleResources_);
        return result;
    }

    static HWND preview(HWND dialog) { return testkit::findControl(dialog, IDC_MAPPING_PREVIEW); }
    static HWND list(HWND dialog) { return testkit::findControl(dialog, IDC_MAPPING_LIST); }

    // Shares its name with the control lookup above and is told apart by its argument. Empty texts
    // are kept as elements, so two empty strings give an array of length 2, one key for each row.
    static Trx_StringArray list(std::initializer_list<const char*> texts)
    {
        Trx_StringArray out;
        for (const char* text : texts)
            out.append(text);
        return out;
    }

    // Takes the name with a forward slash, such as Sub/Other, where the list shows a backslash. A
    // directory of that name counts as existing too.
    bool mapFileExists(const std::string& name) const { return fs::exists(standardsMachinePath(name + ".map")); }

    HINSTANCE moduleResources_ = nullptr;
    HINSTANCE hostResources_ = nullptr;
    // What the preview's combos offer. Its address goes into data_, so both live as long as the
    // fixture.
    VlSSMapping candidates_;
    // The page edits this object in place, so tests set it up before run and read the outcome from
    // it afterwards. Element 0 belongs to row 1 of the list.
    TabMappingData data_;
};

// The steps are only recorded at first and run while the dialog is open. Whatever their lambdas
// capture must therefore live until run returns.
TEST_F(MappingPageTest, ListsTheStandardsAndPreviewsTheFirst)
{
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        HWND grid = list(dialog);
        // A failed ASSERT leaves just this lambda. The script goes on to its click on OK, so the
        // dialog still closes.
        ASSERT_EQ(SSGetMaxRows(grid), 2);
        EXPECT_EQ(cellData(grid, 1, 1), "Endplate");
        EXPECT_EQ(cellData(grid, 2, 1), "<Entire macro>");
        EXPECT_EQ(cellData(grid, 1, 2), "Sub\\Other");
        EXPECT_EQ(cellData(grid, 2, 2), "Plates");
        // The first column offers the standards found in the folder, so Broken appears although no
        // row uses it.
        EXPECT_THAT(comboItems(grid, 1, 1), ElementsAre("Broken", "Endplate", "Sub\\Other"));
        EXPECT_THAT(comboItems(grid, 2, 1), ElementsAre("<Entire macro>", "Plates", "BoltGroup"));

        HWND sheet = preview(dialog);
        // Two separators, two section headings and three variables make the seven rows.
        ASSERT_EQ(SSGetMaxRows(sheet), 7);
        ASSERT_EQ(SSGetMaxCols(sheet), 2);
        std::vector<std::string> headers;
        for (int row = 1; row <= 7; ++row)
            headers.push_back(cellData(sheet, SS_HEADER, row));
        EXPECT_THAT(headers, ElementsAre(" ", "Input", "Decim", "Tekst", " ", "Output", "Getal"));
        EXPECT_EQ(cellData(sheet, SS_HEADER, SS_HEADER), "Type");
        EXPECT_EQ(cellData(sheet, 1, SS_HEADER), "Std Name");
        EXPECT_EQ(cellData(sheet, 2, SS_HEADER), "Macro object");
        EXPECT_EQ(cellData(sheet, 1, kGapRow), "gap");
        EXPECT_EQ(cellData(sheet, 1, kBoltsRow), "bolts");
        COLORREF back = 0, fore = 0;
        SSGetColor(sheet, 1, kGapRow, &back, &fore);
        EXPECT_EQ(back, 15790320u);
        EXPECT_EQ(fore, 0x8000000Bu);

        // Numbers are offered numeric properties, texts the text properties.
        std::vector<std::string> numeric = comboItems(sheet, 2, kGapRow);
        // The two lists are checked in both directions: a numeric property must be missing from
        // the texts and a text property from the numbers.
        std::vector<std::string> texts = comboItems(sheet, 2, kNameRow);
        EXPECT_THAT(numeric, testing::Contains("Plates.t"));
        EXPECT_THAT(numeric, testing::Contains("Plates.Notch.CutCenterOffset"));
        EXPECT_THAT(numeric, testing::Contains("Prof0;0h")) << "a section size with its dimension";
        EXPECT_THAT(numeric, testing::Not(testing::Contains("Prof0.PrPlName")));
        EXPECT_THAT(texts, testing::Contains("Prof0.PrPlName"));
        EXPECT_THAT(texts, testing::Not(testing::Contains("Plates.t")));
        EXPECT_EQ(comboItems(sheet, 2, kBoltsRow), numeric);
        EXPECT_EQ(shownValue(sheet, 2, kGapRow), "") << "nothing stored, nothing chosen";
        // Only the variables count here, not the separators and headings, hence 3 against the
        // sheet's 7 rows.
        EXPECT_EQ(host.page.previewRows().logicalLength, 3);
    });
    // The closing step of the script. DoModal returns only once the dialog has been ended.
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
}

// Follows one choice all the way round: made in the preview, written when the row is left, shown
// again on return, and not written a second time.
TEST_F(MappingPageTest, ChoicesAreSavedUnderANewKeyWhenAnotherStandardIsSelected)
{
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    // Filled by the first step and read by a later one, so they stand outside the lambdas. A
    // lookup that never ran leaves -1, which is no position a combo could show.
    int gapChoice = -1, nameChoice = -1;
    // The positions are looked up in the combos as shown, then chosen as a person would.
    user.inDialog([&](HWND dialog) {
        gapChoice = itemIndex(preview(dialog), 2, kGapRow, "Plates.w");
        nameChoice = itemIndex(preview(dialog), 2, kNameRow, "Prof1.PrPlMaterial");
        // Chosen directly and not as a recorded step, because the position is known only once the
        // combo is on screen.
        EXPECT_TRUE(fpspread_user::ChooseInCombo(preview(dialog), 2, kGapRow, gapChoice));
        EXPECT_TRUE(fpspread_user::ChooseInCombo(preview(dialog), 2, kNameRow, nameChoice));
        EXPECT_FALSE(mapFileExists("Endplate")) << "nothing is written before the standard is left";
    });
    // Selecting row 2 leaves Endplate, and that is what triggers the save.
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 2);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 0) << "a module-group standard has no preview";
        // Asserted first, because the expected file text below is built from this key.
        ASSERT_EQ(data_.mappingKeys[0].length(), 24);
        // One line per key, its entries parted by \xBF. An entry is the variable, \x83, the
        // module, \x95, then the kind and the object. Prof1 belongs to no module, so nothing
        // stands between its \x83 and \x95. The unchosen bolts has no entry. The literal is broken
        // after \x95 because the D of Distance is a hex digit and would be read into the escape.
        EXPECT_EQ(readStandardsFile("Endplate.map"), kHeader + data_.mappingKeys[0].str() +
                                                         "=gap\x83Plates\x95"
                                                         "Distance w\xBFplateName\x83\x95PrPlMaterial Prof1\r\n");
    });
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 1);
    user.inDialog([&](HWND dialog) {
        // The stored mapping is turned back into combo positions, so the same numbers must come up
        // as were chosen.
        EXPECT_EQ(shownValue(preview(dialog), 2, kGapRow), std::to_string(gapChoice)) << "preselected";
        EXPECT_EQ(shownValue(preview(dialog), 2, kNameRow), std::to_string(nameChoice));
        EXPECT_EQ(shownValue(preview(dialog), 2, kBoltsRow), "");
    });
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_TRUE(host.changed);
    EXPECT_FALSE(mapFileExists("Sub/Other")) << "a module-group standard stores no mapping";
    EXPECT_EQ(data_.mappingKeys[1], Trx_String("Module.Plates"));
    // Unchanged choices on the way back and at OK wrote nothing more.
    std::string file = readStandardsFile("Endplate.map");
    // The header's line and one entry. A further save under another key would add a third line
    // break.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
}

TEST_F(MappingPageTest, TheSameChoicesWriteNothing)
{
    // K1 comes second, behind an entry with the same target for another variable, so the page has
    // to look the line up by key and not take the first.
    writeStandardsFile("Endplate.map", kHeader +
                                           "OTHER=x\x83Plates\x95"
                                           "Distance t\r\n" +
                                           "K1=gap\x83Plates\x95"
                                           "Distance t\r\n");
    // The whole content is compared afterwards, so even a rewrite that only reordered the lines
    // would show.
    const std::string before = readStandardsFile("Endplate.map");
    data_.mappingKeys[0] = "K1";
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        // Shows that K1 was really found. Without this check, a page that read nothing and saved
        // nothing would pass too.
        EXPECT_EQ(shownValue(preview(dialog), 2, kGapRow),
                  std::to_string(itemIndex(preview(dialog), 2, kGapRow, "Plates.t")));
    });
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 2);
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_FALSE(host.changed);
    EXPECT_EQ(data_.mappingKeys[0], Trx_String("K1"));
    EXPECT_EQ(readStandardsFile("Endplate.map"), before);
}

// Row 2 starts with the key Module.Plates. Choosing the entire macro clears the key at once, but a
// new one is made only when there is a mapping to save.
TEST_F(MappingPageTest, AStandardTakenOffItsGroupGetsAKeyAtItsFirstSave)
{
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    testkit::spread::chooseInCombo(user, IDC_MAPPING_LIST, 2, 2, 0);  // "<Entire macro>"
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(data_.mappingKeys[1], Trx_String());
        // Choosing in the row's combo also selects the row, so its preview replaces Endplate's.
        EXPECT_EQ(host.page.currentIndex(), 1);
        ASSERT_EQ(SSGetMaxRows(preview(dialog)), 6) << "Sub\\Other: separator, Input, t, separator, Output, w";
        EXPECT_EQ(cellData(preview(dialog), 1, 3), "t");
    });
    // Row 3 is the variable t, and its item 0 is the thickness property that the saved line names
    // as Distance t.
    testkit::spread::chooseInCombo(user, IDC_MAPPING_PREVIEW, 2, 3, 0);
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_TRUE(host.changed);
    ASSERT_EQ(data_.mappingKeys[1].length(), 24);
    // The variable w was left without a choice and so has no entry in the line.
    EXPECT_EQ(readStandardsFile("Sub/Other.map"), kHeader + data_.mappingKeys[1].str() +
                                                      "=t\x83Plates\x95"
                                                      "Distance t\r\n");
}

// Rows left over from the standard shown before must not be saved under the name of one whose
// preview failed.
TEST_F(MappingPageTest, AFailedPreviewLeavesNothingToSave)
{
    data_.standardNames = stringArr("Endplate", "Broken", "Missing");
    data_.mappingKeys = stringArr("K1", "K2", "K3");
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    // Gives Endplate something to save, so the test also shows that leaving it for a broken
    // standard still writes its file.
    testkit::spread::chooseInCombo(user, IDC_MAPPING_PREVIEW, 2, kGapRow, 0);
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 2);  // no Output section
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 0);
        // Empty as well as the sheet: these rows are what a save would work from.
        EXPECT_EQ(host.page.previewRows().logicalLength, 0);
    });
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 3);  // no file at all
    user.inDialog([&](HWND dialog) { EXPECT_EQ(SSGetMaxRows(preview(dialog)), 0); });
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_TRUE(mapFileExists("Endplate"));
    // The choice differs from what K1 stood for, so it was saved under a new key and K1 was
    // replaced.
    EXPECT_NE(data_.mappingKeys[0], Trx_String("K1"));
    EXPECT_FALSE(mapFileExists("Broken"));
    EXPECT_FALSE(mapFileExists("Missing"));
    EXPECT_EQ(data_.mappingKeys[1], Trx_String("K2"));
    EXPECT_EQ(data_.mappingKeys[2], Trx_String("K3"));
}

// The directory created here has the mapping file's name, so opening it as a file fails. The key
// must then stay, or the row would point to a mapping that was never written.
TEST_F(MappingPageTest, AFailedWriteKeepsTheOldKey)
{
    // A mapping file that cannot be read is never overwritten.
    fs::create_directories(standardsMachinePath("Endplate.map"));
    data_.mappingKeys[0] = "OLD";
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    testkit::spread::chooseInCombo(user, IDC_MAPPING_PREVIEW, 2, kGapRow, 0);
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_EQ(data_.mappingKeys[0], Trx_String("OLD"));
}

// Follows the keys through each step: K1, Plates, BoltGroup becomes Plates, K1, BoltGroup after
// the move, gets an empty key in third place from the addition, and ends as K1, empty, BoltGroup
// after the removal.
TEST_F(MappingPageTest, RowsMoveAndAreAddedAndRemoved)
{
    data_.standardNames = stringArr("Endplate", "Sub\\Other", "Broken");
    data_.mappingKeys = list({"K1", "Module.Plates", "Module.BoltGroup"});
    // With an empty mapping stored under K1, the untouched preview equals what is stored. Nothing
    // is saved and the key is still K1 at the end.
    writeStandardsFile("Endplate.map", kHeader + "K1=\r\n");  // stored: nothing mapped
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    // Makes row 1 the active one, which the buttons then work on.
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 1);
    user.click(IDC_MAPPING_UP);  // already first: nothing moves
    user.inDialog([&](HWND) {
        EXPECT_EQ(data_.standardNames[0], Trx_String("Endplate"));
        EXPECT_FALSE(host.page.isChanged());
    });
    user.click(IDC_MAPPING_DOWN);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(cellData(list(dialog), 1, 1), "Sub\\Other");
        EXPECT_EQ(cellData(list(dialog), 1, 2), "Endplate");
        EXPECT_EQ(host.page.currentIndex(), 1) << "the moved row stays selected";
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 7) << "and shows its preview";
    });
    // The new row goes in before the selected one. With row 3 selected, the blank row becomes 3
    // and Broken moves to 4.
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 3);
    user.click(IDC_MAPPING_DOWN);  // already last
    user.click(IDC_MAPPING_ADD);
    user.inDialog([&](HWND dialog) {
        ASSERT_EQ(SSGetMaxRows(list(dialog)), 4);
        EXPECT_EQ(cellData(list(dialog), 1, 3), "");
        EXPECT_EQ(cellData(list(dialog), 2, 3), "<Entire macro>");
        EXPECT_EQ(cellData(list(dialog), 1, 4), "Broken");
    });
    // Row 1 is now Sub\Other, so its removal brings Endplate back to the top.
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 1);
    user.click(IDC_MAPPING_REMOVE);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(host.page.currentIndex(), 0) << "the row that took the removed one's place";
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 7) << "Endplate's preview";
    });
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_TRUE(host.changed);
    EXPECT_THAT(std::vector<std::string>(
                    {data_.standardNames[0].str(), data_.standardNames[1].str(), data_.standardNames[2].str()}),
                ElementsAre("Endplate", "", "Broken"));
    // The keys must have shrunk and grown together with the names, since the two arrays are
    // matched by index alone.
    ASSERT_EQ(data_.mappingKeys.logicalLength, 3);
    EXPECT_EQ(data_.mappingKeys[0], Trx_String("K1"));
    EXPECT_EQ(data_.mappingKeys[1], Trx_String());
    EXPECT_EQ(data_.mappingKeys[2], Trx_String("Module.BoltGroup"));
}

// A save after the exchange would put Endplate's choices under the other standard's name, so the
// order of the two matters.
TEST_F(MappingPageTest, AMoveSavesTheChoicesFirstAndTheKeyTravelsWithItsStandard)
{
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    int gapChoice = -1;
    user.inDialog([&](HWND dialog) {
        gapChoice = itemIndex(preview(dialog), 2, kGapRow, "Plates.w");
        EXPECT_TRUE(fpspread_user::ChooseInCombo(preview(dialog), 2, kGapRow, gapChoice));
    });
    // The choice was made in the preview. This click returns to the list on the same row, so no
    // other standard is selected by it.
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 1);
    user.click(IDC_MAPPING_DOWN);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(cellData(list(dialog), 1, 2), "Endplate");
        // The key was made at index 0 and moved to index 1 with its standard.
        ASSERT_EQ(data_.mappingKeys[1].length(), 24) << "saved before the rows were exchanged";
        EXPECT_EQ(readStandardsFile("Endplate.map"), kHeader + data_.mappingKeys[1].str() +
                                                         "=gap\x83Plates\x95"
                                                         "Distance w\r\n");
        EXPECT_EQ(host.page.currentIndex(), 1);
        EXPECT_EQ(shownValue(preview(dialog), 2, kGapRow), std::to_string(gapChoice))
            << "the moved standard shows its saved choice";
    });
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_EQ(data_.mappingKeys[0], Trx_String("Module.Plates"));
    EXPECT_EQ(data_.standardNames[0], Trx_String("Sub\\Other"));
    std::string file = readStandardsFile("Endplate.map");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2) << "OK found the same choice stored";
}

// Removes the rows one by one down to none, where there is neither a following nor a preceding row
// to select.
TEST_F(MappingPageTest, RemovingTheLastRowSelectsTheOneBefore)
{
    // Both keys empty means that both standards map to the entire macro, so either row has a
    // preview.
    data_.mappingKeys = list({"", ""});
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 2);
    // Nothing follows row 2 to take its place, so the selection falls back to index 0.
    user.click(IDC_MAPPING_REMOVE);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(SSGetMaxRows(list(dialog)), 1);
        EXPECT_EQ(host.page.currentIndex(), 0);
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 7) << "Endplate's preview";
    });
    user.click(IDC_MAPPING_REMOVE);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(SSGetMaxRows(list(dialog)), 0);
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 0);
    });
    // OK with no rows left: storeMappings has no current standard to save.
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    EXPECT_EQ(data_.standardNames.logicalLength, 0);
    EXPECT_EQ(data_.mappingKeys.logicalLength, 0);
    EXPECT_TRUE(host.changed);
}

// Adding starts here without a selected row to insert before.
TEST_F(MappingPageTest, AnEmptyListTakesAnAddedRow)
{
    // Both arrays are cleared, as names and keys must keep the same length.
    data_.standardNames.setLogicalLength(0);
    data_.mappingKeys.setLogicalLength(0);
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    user.inDialog([&](HWND dialog) { EXPECT_EQ(SSGetMaxRows(list(dialog)), 0); });
    user.click(IDC_MAPPING_ADD);
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
    ASSERT_EQ(data_.standardNames.logicalLength, 1);
    EXPECT_EQ(data_.standardNames[0], Trx_String());
    EXPECT_EQ(data_.mappingKeys[0], Trx_String());
}

// Each of the list's notifications that may follow a move of its active cell
// selects that row's standard; the same notification from the preview does not.
struct SelectionNotice {
    const char* name;
    UINT message;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class MappingPageSelectionTest : public MappingPageTest, public testing::WithParamInterface<SelectionNotice> {};

TEST_P(MappingPageSelectionTest, ANoticeOfTheListSelectsItsActiveRow)
{
    MappingPageHost host(data_, moduleResources_);
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        // Moving the active cell from code does not select the standard by itself, as the index is
        // still 0 at the first check.
        SSSetActiveCell(list(dialog), 1, 2);
        // SendMessage returns after the handler has run, so the index can be read at once. The
        // lParam is 0, so the row has to come from the list's active cell.
        SendMessage(host.page.m_hWnd, GetParam().message, MAKEWPARAM(IDC_MAPPING_PREVIEW, 0), 0);
        EXPECT_EQ(host.page.currentIndex(), 0);
        SendMessage(host.page.m_hWnd, GetParam().message, MAKEWPARAM(IDC_MAPPING_LIST, 0), 0);
        EXPECT_EQ(host.page.currentIndex(), 1);
        EXPECT_EQ(SSGetMaxRows(preview(dialog)), 0) << "Sub\\Other maps to a module group";
    });
    user.click(IDC_HOST_OK);
    EXPECT_EQ(run(host), IDOK);
}

// The names become part of the test names and must therefore be unique and made of letters, digits
// or underscores.
const SelectionNotice kSelectionNotices[] = {
    {"LeaveCell", SSM_LEAVECELL},         {"Click", SSM_CLICK}, {"LeaveRow", SSM_LEAVEROW}, {"KeyPress", SSM_KEYPRESS},
    {"ComboDropDown", SSM_COMBODROPDOWN},
};

INSTANTIATE_TEST_SUITE_P(Notices, MappingPageSelectionTest, testing::ValuesIn(kSelectionNotices),
                         [](const auto& info) { return std::string(info.param.name); });

// One candidate's fields and the text the combo should show for it. The name only labels the test.
struct ComboTextCase {
    const char* name;
    const char* object;
    const char* property;
    int kind;
    const char* dimension;
    const char* text;
};

class MappingRowComboText : public testing::TestWithParam<ComboTextCase> {};

TEST_P(MappingRowComboText, JoinsObjectPropertyKindAndDimension)
{
    VlObjectMap candidate;
    candidate.objectName = GetParam().object;
    candidate.property = GetParam().property;
    candidate.kind = GetParam().kind;
    candidate.dimensionName = GetParam().dimension;
    EXPECT_EQ(VlMappingRow::comboText(candidate).str(), GetParam().text);
}

// A dot precedes the property when there is an object, and the kind when there is a property:
// Plates, Notch and CutRadius give Plates.Notch.CutRadius, but Bolts without a property runs
// straight into BoltsDiameter. A distance shows no kind, and a section size shows its dimension in
// place of the kind, so Prof0;1 and b give Prof0;1b.
const ComboTextCase kComboTexts[] = {
    {"DistanceHasNoKind", "Plates", "t", VlKindDistance, "", "Plates.t"},
    {"NoObjectNoLeadingDot", "", "gap", VlKindGenVar, "", "gap.GenVar"},
    {"NoPropertyNoDots", "Bolts", "", VlKindBoltsDiameter, "", "BoltsBoltsDiameter"},
    {"SectionSizeWithDimension", "", "Prof0;1", VlKindMemberSectionSize, "b", "Prof0;1b"},
    {"CutKind", "Plates", "Notch", VlKindCutRadius, "", "Plates.Notch.CutRadius"},
};

INSTANTIATE_TEST_SUITE_P(Candidates, MappingRowComboText, testing::ValuesIn(kComboTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MappingPageDump, ListsEveryEntry)
{
    VlSSMapping mapping;
    // The second entry has no module, which leaves two spaces after Module: in the expected text.
    // ObjName is the word behind the kind, so Distance t gives t.
    mapping.initMappingFromLine(
        "K=gap\x83Plates\x95"
        "Distance t\xBFname\x83\x95PrPlName Prof0");
    // The command line keeps the output of earlier tests in the same process, so only what is
    // added after this point is compared.
    const size_t before = trx::host::commandLineText().size();
    DlgStandardsMappingPage::dumpMapping(mapping);
    EXPECT_EQ(trx::host::commandLineText().substr(before),
              "---Mapping---\n"
              "SSVar: gap Module: Plates ObjName: t \n"
              "SSVar: name Module:  ObjName: Prof0 \n"
              "---Mapping end---\n\n");
}

}  // namespace
