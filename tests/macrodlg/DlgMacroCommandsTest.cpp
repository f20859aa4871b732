// DlgMacroCommandsTest.cpp - the macro dialog's bottom row on the example
// macro, driven by a scripted user: other macros, the two filters, the
// standards and the property files.
#include <aced.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <trx_host_record.h>

#include <Drawing.h>
#include <MacroUpdate.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroPage.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/DlgMacro_ids.h"
#include "resources/DlgOpenSaveFiltered_ids.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives each record of one kind as "object name=value". A record without an object keeps the blank
// in front, so expected strings such as " initDlgStarted=-1" start with a space.
std::vector<std::string> writesOf(const std::string& what)
{
    std::vector<std::string> out;
    for (const DrawingWrite& w : drawingWrites())
        if (w.what == what)
            out.push_back(w.object + " " + w.name + "=" + w.value);
    return out;
}

// The records of the kinds given, in the order they were made.
std::vector<std::string> writesOf(std::initializer_list<const char*> kinds)
{
    std::vector<std::string> out;
    // The records form the outer loop, so the result keeps their order in time across the kinds.
    // With the kinds outside, a test could not tell which of two different actions came first.
    for (const DrawingWrite& w : drawingWrites())
        for (const char* kind : kinds)
            if (w.what == kind)
                out.push_back(w.what + " " + w.name);
    return out;
}

// The designed thickness field of the example's end-plate page.
constexpr int kThickness = 33002;

std::string comboText(HWND dialog, int id)
{
    HWND combo = testkit::findControl(dialog, id);
    int selected = static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; asking for the text of
    // that position would fail.
    if (selected < 0)
        return "";
    // CB_GETLBTEXT takes no buffer size, so the items read here must be at most 127 characters
    // long, plus the terminating null.
    char text[128] = {};
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    return text;
}

int tabItems(HWND dialog)
{
    return static_cast<int>(SendMessage(GetDlgItem(dialog, IDC_MACRO_TAB), TCM_GETITEMCOUNT, 0, 0));
}

/// The example library copied into a throw-away one, so that property files
/// can be written, with the example drawing current and its macro's data.
class MacroCommandsTest : public FilteredDialogsFixture {
protected:
    // Every test starts from the same state: a private copy of the library, English texts, empty
    // records, no chosen macros and a freshly read drawing. The base class goes first because the
    // copy needs its root_.
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        fs::copy(TRX_SOURCE_DIR "/examples/library", root_, fs::copy_options::recursive);
        gSettings.language = "EN";
        // Has to follow the language setting, since the tests compare captions and messages with
        // English literals.
        reloadTexts();
        trx::host::clearRecords();
        setSelectOtherMacrosAnswer(false, nullptr);
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
        // Taken as a copy, so a test can change it before opening the dialog while the drawing
        // keeps its own values to compare with.
        data = *Drawing::current().findMacro("EndPlate1")->macroData();
        // Drops what reading the drawing recorded, so a test sees only the writes made after this
        // point.
        clearDrawingRecords();
    }
    void TearDown() override
    {
        // A test may leave a modeless dialog open, as the filter test does. It has to go while the
        // fixture's library is still there.
        DestroyAllMacroDlgs();
        // The answer is global and may still point at a MacroData that was local to the finished
        // test.
        setSelectOtherMacrosAnswer(false, nullptr);
        FilteredDialogsFixture::TearDown();
    }

    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const
    {
        // Opened in binary mode so that the \r\n line ends reach the comparison unchanged.
        std::ifstream in(machine(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    [[nodiscard]] std::vector<std::string> filesIn(const std::string& relative) const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(machine(relative)))
            out.push_back(entry.path().filename().string());
        // A directory iterator promises no order, and the tests compare the names as a sequence.
        std::sort(out.begin(), out.end());
        return out;
    }
    static const MacroCell* cellOf(const MacroData& d, int tab, const char* name)
    {
        // The search is called on a non-const tab, hence the cast; the result is handed out as
        // const again. It points into the data given, so it lives no longer than that data.
        return const_cast<MacroTabData&>(d.tabs[tab]).findCellWithName(name);
    }
    static std::string drawingValue(int tab, const char* name)
    {
        const MacroCell* cell = cellOf(*Drawing::current().findMacro("EndPlate1")->macroData(), tab, name);
        // A missing cell gives "(none)", so the expectation fails with a readable value instead of
        // following a null pointer.
        return cell ? cell->value.str() : "(none)";
    }

    MacroData data;
};

TEST_F(MacroCommandsTest, OtherMacrosRebuildThePagesOnlyWhenTheSelectionChanged)
{
    // Differs from the first macro in caption, tab count (2 instead of 4) and number of macros, so
    // each expectation after the second pick can only be met by the new data.
    MacroData other = data;
    other.caption = "EndPlate1 and 2 more";
    other.macroCount = 3;
    other.tabs.setLogicalLength(2);
    other.objectIds.append(other.objectIds[0]);
    other.objectIds.append(other.objectIds[0]);

    testkit::Script user;
    user.click(IDC_MACRO_SELECT_OTHER);
    user.inDialog([](HWND d) {
        EXPECT_EQ(tabItems(d), 4) << "nothing chosen, nothing rebuilt";
        EXPECT_TRUE(IsWindowVisible(d)) << "shown again after the pick";
        // These records cover both the opening of the dialog and the pick that chose nothing. Any
        // extra clash check caused by that pick would make the list longer.
        EXPECT_THAT(writesOf("clash"), ElementsAre(" initDlgStarted=-1", "1 resetInfo=-1", "1 check=-1"));
    });
    // Queued as a step because the answer must change between the two clicks. Set directly, it
    // would already hold for the first click, as no step plays before StartDlgMacro below.
    user.run([&other] { setSelectOtherMacrosAnswer(true, &other); });
    user.click(IDC_MACRO_SELECT_OTHER);
    user.inDialog([](HWND d) {
        EXPECT_EQ(tabItems(d), 2);
        EXPECT_EQ(testkit::windowText(d), "EndPlate1 and 2 more");
        EXPECT_EQ(writesOf("clash").back(), "3 resetInfo=-1") << "the clash check on the new macros";
        EXPECT_TRUE(IsWindowVisible(d));
    });
    user.click(IDOK);
    // Runs the dialog until the script's OK closes it; the steps queued above play during this
    // call.
    StartDlgMacro(data);
    EXPECT_THAT(writesOf("selectOtherMacros"), ElementsAre("EndPlate1 =0", "EndPlate1 =1"));
    EXPECT_THAT(trx::host::postedCommands(),
                ElementsAre("CANCELCMD", "CANCELCMD", "CANCELCMD", trx::host::kPromptEntry));
    EXPECT_EQ(data.macroCount, 3) << "the chosen macros reach the caller";
    EXPECT_TRUE(data.closed);
}

// One filter to change, with the position to choose in it. Both lists start at position 0 in the
// test, so each choice is a real change.
struct FilterCase {
    const char* name;
    int combo;
    int choice;
    const char* record;  // the filter told and the selection it has
};
const FilterCase kFilters[] = {
    {"Groups", IDC_MACRO_FILTER1, 2, " 1=2"},
    {"Macros", IDC_MACRO_FILTER2, 1, " 2=1"},
};

class MacroFilterTest : public MacroCommandsTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(MacroFilterTest, AChoiceIsStoredWithTheOtherFiltersAndThePagesRebuilt)
{
    data.groupNames = stringArr("Frames", "Stairs");
    data.filter1 = stringArr("All", "Frames", "Stairs");
    data.filter1Sel = 0;
    data.filter2 = stringArr("EndPlate1", "EndPlate2");
    data.filter2Sel = 0;
    int slot = -1;
    // The slot starts at -1 and receives the dialog's index in gMacroDlgs, through which the
    // dialog is reached from here on.
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    HWND window = gMacroDlgs[slot]->GetSafeHwnd();
    // Opening the dialog may record writes as well; only those caused by the choice are to be
    // compared.
    clearDrawingRecords();
    testkit::Script user;
    user.run([window] { SetActiveWindow(window); });
    // A tab other than the first is chosen before the filter. With the first tab, a rebuild that
    // simply fell back to position 0 would look the same as one that kept the tab.
    user.choose(IDC_MACRO_TAB, 2);
    user.choose(GetParam().combo, GetParam().choice);
    user.play(window);

    const MacroData& shown = gMacroDlgs[slot]->data;
    const bool first = GetParam().combo == IDC_MACRO_FILTER1;
    // Only the filter that was used may move. For Groups this gives 2 and 0, for Macros 0 and 1.
    EXPECT_EQ(shown.filter1Sel, first ? GetParam().choice : 0);
    EXPECT_EQ(shown.filter2Sel, first ? 0 : GetParam().choice);
    EXPECT_THAT(writesOf("filterModified"), ElementsAre(std::string("EndPlate1") + GetParam().record));
    EXPECT_EQ(comboText(window, IDC_MACRO_FILTER1), first ? "Stairs" : "All") << "refilled with its selection";
    EXPECT_EQ(comboText(window, IDC_MACRO_FILTER2), first ? "EndPlate1" : "EndPlate2");
    EXPECT_EQ(tabItems(window), 4);
    EXPECT_EQ(SendMessage(GetDlgItem(window, IDC_MACRO_TAB), TCM_GETCURSEL, 0, 0), 2) << "the tab stays chosen";
    ASSERT_NE(gMacroDlgs[slot]->page(2), nullptr);
    EXPECT_TRUE(IsWindowVisible(gMacroDlgs[slot]->page(2)->GetSafeHwnd()));
}

// Uses the name of the case as suffix for the test, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Filters, MacroFilterTest, testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroCommandsTest, LoadFromStandardsRebuildsAndChecksClashesAfter)
{
    testkit::Script user;
    // Clears from within the script because the dialog makes a clash record of its own while it
    // opens, which is after the last line the test could run beforehand.
    user.run([] { clearDrawingRecords(); });
    user.click(IDC_MACRO_STANDARDS);
    user.inDialog([](HWND d) {
        // The order matters here: the clashes are checked after the standards are loaded, so the
        // check sees the loaded values.
        EXPECT_THAT(writesOf({"loadFromStandards", "clash"}), ElementsAre("loadFromStandards ", "clash check"));
        EXPECT_EQ(tabItems(d), 4);
    });
    user.click(IDOK);
    StartDlgMacro(data);
}

TEST_F(MacroCommandsTest, ReadingAPropertyFileAppliesWhatItCanAndTellsTheRest)
{
    // Two lines match the macro and two do not: nosuch is no cell of an existing tab, and Ghost is
    // no tab at all. Both kinds add to the count of 2 in the message.
    writeLibraryFile("Macro Properties/EndPlate1_Heavy.mpr",
                     "EndPlate|thickness=20\r\nBoltGroup|pitch=80\r\nEndPlate|nosuch=1\r\nGhost|thickness=2\r\n");
    // Belongs to another macro by the start of its name, so the list shows 1 file at first and 2
    // once the check box widens it.
    writeLibraryFile("Macro Properties/Cleat_Light.mpr", "EndPlate|thickness=8\r\n");
    testkit::Script user;
    user.click(IDC_MACRO_READ_PROPS);
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), "Open properties");
        HWND list = testkit::findControl(d, IDC_OPENSAVE_LIST);
        EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 1) << "this macro's files only";
    });
    user.check(IDC_OPENSAVE_SECOND_LIST);
    user.inDialog([](HWND d) {
        EXPECT_EQ(SendMessage(testkit::findControl(d, IDC_OPENSAVE_LIST), LB_GETCOUNT, 0, 0), 2) << "every macro's";
    });
    user.choose(IDC_OPENSAVE_LIST, "EndPlate1_Heavy").click(IDOK);
    user.answerMessageBox(IDOK);
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, kThickness)), "20") << "the page shows what was read";
        EXPECT_EQ(writesOf("clash").back(), "1 check=-1");
    });
    user.click(IDOK);
    StartDlgMacro(data);

    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    const trxwin::MessageBoxRecord& box = testkit::messageBoxes()[0];
    EXPECT_EQ(box.text,
              "Not every property of the file could be read.\n"
              "The file holds 2 properties that no tab of the macro has.\n\n"
              "The other properties were applied.");
    EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=20", "BoltGroup pitch=80"));
    EXPECT_EQ(drawingValue(0, "thickness"), "20");
    EXPECT_EQ(drawingValue(1, "pitch"), "80");
    EXPECT_EQ(cellOf(data, 0, "thickness")->value.str(), "20") << "read into the dialog's tabs";
}

TEST_F(MacroCommandsTest, AFileWithEveryPropertyKnownTellsNothing)
{
    writeLibraryFile("Macro Properties/EndPlate1_Thin.mpr", "EndPlate|thickness=8\r\n");
    testkit::Script user;
    // The first OK closes the file dialog, the second on the next line closes the macro dialog.
    user.click(IDC_MACRO_READ_PROPS).choose(IDC_OPENSAVE_LIST, "EndPlate1_Thin").click(IDOK);
    user.click(IDOK);
    StartDlgMacro(data);
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=8"));
}

TEST_F(MacroCommandsTest, WritingAPropertyFileSavesTheTabsWithAnEditStillInItsField)
{
    // Besides being the neighbour in the listing below, this file makes sure that the folder
    // exists; without the folder a save fails.
    writeLibraryFile("Macro Properties/EndPlate1_Heavy.mpr", "EndPlate|thickness=20\r\n");
    testkit::Script user;
    // The text is left in the field without being applied. The command has to take it over before
    // it saves, otherwise the file would hold the old thickness.
    user.typeInto(kThickness, "25");
    user.click(IDC_MACRO_WRITE_PROPS);
    user.inDialog([](HWND d) { EXPECT_EQ(testkit::windowText(d), "Save properties"); });
    user.type(IDC_OPENSAVE_NAME, "EndPlate1_Copy").click(IDOK);
    user.click(IDOK);
    StartDlgMacro(data);

    EXPECT_THAT(filesIn("Macro Properties"), ElementsAre("EndPlate1_Copy.mpr", "EndPlate1_Heavy.mpr"))
        << "nothing left beside the file";
    const std::string file = readLibraryFile("Macro Properties/EndPlate1_Copy.mpr");
    EXPECT_THAT(file, testing::StartsWith("EndPlate|thickness=25\r\nEndPlate|height=230\r\n"));
    // A cell with several values is written as one line per value, numbered from 1.
    EXPECT_THAT(file, testing::HasSubstr("BoltGroup|Rows.nr1=2\r\nBoltGroup|Rows.nr2=2\r\n"));
    EXPECT_THAT(file, testing::HasSubstr("BoltGroup|bolt.diameter=20\r\n"));

    // Read back into a fresh dialog, the copy gives the same tabs.
    MacroData fresh = *Drawing::current().findMacro("EndPlate1")->macroData();
    // Overwritten first, so that the 25 found after reading can only have come from the file.
    const_cast<MacroCell*>(cellOf(fresh, 0, "thickness"))->value = "1";
    // Starts at -1, so the 0 expected below shows that the read really set it.
    int count = -1;
    ASSERT_TRUE(fresh.readFromFile("L:\\Macro Properties\\EndPlate1_Copy.mpr", count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cellOf(fresh, 0, "thickness")->value.str(), "25");
    EXPECT_THAT(writesOf("update"), ElementsAre("EndPlate thickness=25")) << "the edit reached the drawing once";
}

TEST_F(MacroCommandsTest, AFileThatCannotBeWrittenOrReadIsToldWithItsPath)
{
    // No folder for property files yet: the save fails. A file listed and
    // then removed by someone else cannot be read.
    testkit::Script user;
    user.click(IDC_MACRO_WRITE_PROPS).type(IDC_OPENSAVE_NAME, "EndPlate1_New").click(IDOK).answerMessageBox(IDOK);
    // Has to wait until after the failed save. Written earlier, the file would bring the folder
    // with it and the save would succeed.
    user.run([this] { writeLibraryFile("Macro Properties/EndPlate1_Gone.mpr", "EndPlate|thickness=8\r\n"); });
    user.click(IDC_MACRO_READ_PROPS).choose(IDC_OPENSAVE_LIST, "EndPlate1_Gone");
    // Removed after it was chosen in the list but before OK, so the name is still offered and the
    // reading itself fails.
    user.run([this] { fs::remove(machine("Macro Properties/EndPlate1_Gone.mpr")); });
    user.click(IDOK).answerMessageBox(IDOK);
    user.click(IDOK);
    StartDlgMacro(data);
    EXPECT_THAT(testkit::messageTexts(),
                ElementsAre("The property file could not be written:\nL:\\Macro Properties\\EndPlate1_New.mpr",
                            "The property file could not be read:\nL:\\Macro Properties\\EndPlate1_Gone.mpr"));
    EXPECT_FALSE(libraryFileExists("Macro Properties/EndPlate1_New.mpr"));
    EXPECT_THAT(writesOf("update"), IsEmpty());
}

TEST_F(MacroCommandsTest, AMacroWithoutPropertyFilesHasBothButtonsDisabled)
{
    data.propFilesAllowed = false;
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_MACRO_READ_PROPS)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_MACRO_WRITE_PROPS)));
    });
    user.click(IDOK);
    StartDlgMacro(data);
}

}  // namespace
