// DlgMacroCutsTest.cpp - the macro-cuts dialog, driven by a scripted user.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <trx_host_record.h>

#include <filesystem>
#include <string>
#include <vector>

#include <CBitmapPickerCombo.h>
#include <Drawing.h>
#include <DlgMacroCutsData.h>
#include <NameHelpers.h>
#include <Trx_Texts.h>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgMacroCuts.h"
#include "resources/DlgMacroCuts_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr int kGrid = IDC_CUTS_GRID;

// Expected texts are looked up by number like this, so the tests do not depend on the wording or
// the language.
std::string t(int n)
{
    return dialString(n);
}

// The column comes before the row, as in the spreadsheet calls themselves. Row SS_HEADER gives the
// column heading.
std::string cellData(HWND sheet, int col, int row)
{
    char buf[256] = {};
    SSGetData(sheet, col, row, buf, sizeof buf);
    return buf;
}

bool visible(HWND dialog, int id)
{
    return IsWindowVisible(testkit::findControl(dialog, id)) != FALSE;
}

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(testkit::findControl(dialog, id)) != FALSE;
}

std::string text(HWND dialog, int id)
{
    return testkit::windowText(testkit::findControl(dialog, id));
}

// Returns the items in the order of the list, which lets a test check sorting as well as content.
Names comboItems(HWND dialog, int id)
{
    HWND combo = testkit::findControl(dialog, id);
    Names out;
    int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char item[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        out.emplace_back(item);
    }
    return out;
}

// Holds a drawing with two macros and the data of one cut, set up so that OK would succeed. A test
// spoils or changes the data, queues its script and calls run(), during which the steps play.
class MacroCutsTest : public FilteredDialogsFixture {
protected:
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        trx::host::clearRecords();
        Trx_String error;
        // Frame has the modules Column and Beam, Other has Stiffener and Plate. The only cut
        // called Cope sits in Other's Plate, so the name set below is free in Frame and taken
        // there.
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr("macro Frame\n"
                                                              "  module Column\n"
                                                              "    cut Notch type=1\n"
                                                              "  module Beam\n"
                                                              "macro Other\n"
                                                              "  module Stiffener\n"
                                                              "  module Plate\n"
                                                              "    cut Cope type=2\n",
                                                              "\n"),
                                                     error))
            << error.c_str();
        frame = Drawing::current().findMacro("Frame")->objectId();
        other = Drawing::current().findMacro("Other")->objectId();
        data.cutName = "Cope";
        data.cutType = kCutProfVsPlate;
        data.paramNames = texts({"Offset", "Offset2", "Custom"});
        // One value for three names on purpose: the dialog has to fill in the other two, which
        // then show as 0.
        data.paramValues = texts({"5"});
        data.paramFlags.append(true);
        data.paramFlags.append(false);
        data.paramFlags.append(true);
        // The data only points at the picker, so the picker has to outlive it; it is a member
        // declared before data and is therefore destroyed after it.
        data.macroPicker = &picker;
        // Target 1 stands for the macro itself and 2 for another macro, as the picking test shows.
        data.target = 1;
        data.targetMacro = frame;
        data.moduleName = "Column";
    }

    bool run()
    {
        // Set to true beforehand, so that a false found after the call must have been written by
        // the dialog.
        escaped = true;
        return StartDlgMacroCuts(data, escaped);
    }

    MacrosInDlgData picker;
    DlgMacroCutsData data;
    AcDbObjectId frame;
    AcDbObjectId other;
    bool escaped = false;
};

TEST_F(MacroCutsTest, ParametersShowTheirDisplayNamesAndMissingValuesAsZero)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), t(1080));
        HWND grid = testkit::findControl(dialog, kGrid);
        ASSERT_EQ(SSGetMaxRows(grid), 3);
        // The columns are the name, the flag and the value, in that order; the column numbers in
        // these tests rely on it.
        ASSERT_EQ(SSGetMaxCols(grid), 3);
        EXPECT_EQ(cellData(grid, 3, SS_HEADER), t(1078));
        EXPECT_EQ(cellData(grid, 1, 1), t(1099));
        // A number at the end of a name is kept behind the translated text, so "Offset2" becomes
        // text 1104 followed by "2". A name without a text of its own, such as "Custom", is shown
        // as it is.
        EXPECT_EQ(cellData(grid, 1, 2), t(1104) + "2");
        EXPECT_EQ(cellData(grid, 1, 3), "Custom");
        EXPECT_TRUE(SSGetLock(grid, 1, 1));
        EXPECT_EQ(cellData(grid, 2, 1), "1");
        EXPECT_EQ(cellData(grid, 3, 2), "0");
        EXPECT_EQ(cellData(grid, 3, 3), "0");
        // The drawing lists Column before Beam, so this order can only come from sorting.
        EXPECT_THAT(comboItems(dialog, IDC_CUTS_MODULE), ElementsAre("Beam", "Column")) << "sorted";
        EXPECT_EQ(text(dialog, IDC_CUTS_MODULE), "Column");
        EXPECT_EQ(comboItems(dialog, IDC_CUTS_TYPE).size(), 6u);
    });
    // Column 2 of row 2 is the flag of Offset2, which starts as false; it is read back as true
    // through paramFlags[1].
    testkit::spread::toggleCheck(user, kGrid, 2, 2);
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_FALSE(escaped);
    EXPECT_THAT(plain(data.paramNames), ElementsAre("Offset", "Offset2", "Custom")) << "the names, not as shown";
    EXPECT_THAT(plain(data.paramValues), ElementsAre("5", "0", "0"));
    ASSERT_EQ(data.paramFlags.length(), 3);
    EXPECT_TRUE(data.paramFlags[1]);
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty());
}

TEST_F(MacroCutsTest, ThePickerShowsTheSixCutPicturesOfTheSettingsFolder)
{
    const std::filesystem::path icons = std::filesystem::path(TRX_SOURCE_DIR) / "examples/library/Settings/icons";
    // The folder has to exist first, since copy_file does not create missing directories.
    std::filesystem::create_directories(machine("Settings/icons"));
    for (const char* file : {"CutProfvsPlate.bmp", "CutProfvsProf.bmp", "CutProfinProf.bmp",
                             "CutProfvsProf3Segments.bmp", "CutChamfer.bmp", "CutFillet.bmp"})
        std::filesystem::copy_file(icons / file, machine(std::string("Settings/icons/") + file));
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        // FromHandle gives the dialog's own object only when the control is attached to one;
        // otherwise it gives a temporary plain CWnd, for which the cast yields null and the
        // assertion fails.
        auto* picker = dynamic_cast<CBitmapPickerCombo*>(CWnd::FromHandle(testkit::findControl(dialog, IDC_CUTS_TYPE)));
        ASSERT_NE(picker, nullptr);
        EXPECT_THAT(comboItems(dialog, IDC_CUTS_TYPE),
                    ElementsAre(t(1084), t(1085), t(1086), t(1087), t(1088), t(1089)));
        for (int i = 0; i < 6; ++i)
            EXPECT_NE(picker->GetItemBitmap(i), nullptr) << "picture " << i;
        EXPECT_EQ(picker->GetCurSel(), 0);
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
}

// Which option controls each cut type shows, and with which text (0: hidden).
struct OptionCase {
    const char* name;
    int type;
    // Each number is the text expected on that control, so one column checks both whether the
    // control is visible and what it says.
    int radio1, radio2, radio3, optionsLabel, check, option2, option3, extraLabel;
};
const OptionCase kOptions[] = {
    {"ProfVsPlate", 1, 1105, 1106, 0, 1394, 1108, 1109, 1399, 0},
    {"ProfVsProf", 2, 0, 0, 0, 0, 0, 0, 0, 0},
    {"ProfInProf", 3, 0, 0, 0, 0, 1113, 0, 0, 0},
    {"ThreeSegments", 4, 1110, 1111, 1112, 0, 0, 0, 0, 1114},
    {"Chamfer", 5, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Fillet", 6, 0, 0, 0, 0, 0, 0, 0, 0},
};

class CutOptionsTest : public MacroCutsTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(CutOptionsTest, TheCutTypeDecidesTheOptionControls)
{
    const OptionCase& c = GetParam();
    data.cutType = c.type;
    // Both options set means the second radio button for a three-segment cut. That choice shows
    // the extra value with label 1114, as the ThreeSegments row expects; for the other types the
    // settings must make no difference.
    data.segmentsOption1 = true;
    data.segmentsOption2 = true;
    // The text is compared only for a control that should be visible, because a hidden one may
    // hold any text.
    auto expect = [](HWND dialog, int id, int want) {
        EXPECT_EQ(visible(dialog, id), want != 0) << "control " << id;
        if (want != 0) {
            EXPECT_EQ(text(dialog, id), t(want)) << "control " << id;
        }
    };
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        expect(dialog, IDC_CUTS_RADIO1, c.radio1);
        expect(dialog, IDC_CUTS_RADIO2, c.radio2);
        expect(dialog, IDC_CUTS_RADIO3, c.radio3);
        expect(dialog, IDC_CUTS_OPTIONS_LABEL, c.optionsLabel);
        // The option list has no text number of its own and follows its label: both are shown or
        // both are hidden.
        EXPECT_EQ(visible(dialog, IDC_CUTS_OPTIONS), c.optionsLabel != 0);
        expect(dialog, IDC_CUTS_CHECK, c.check);
        expect(dialog, IDC_CUTS_OPTION2, c.option2);
        expect(dialog, IDC_CUTS_OPTION3, c.option3);
        expect(dialog, IDC_CUTS_EXTRA_LABEL, c.extraLabel);
        EXPECT_EQ(visible(dialog, IDC_CUTS_EXTRA_VALUE), c.extraLabel != 0);
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
}

INSTANTIATE_TEST_SUITE_P(Types, CutOptionsTest, testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The two flags encode three choices: true/false is the first radio button, true/true the second
// and false/true the third. Each case opens with one pair and clicks another button, so every
// button is tested once for showing and once for reading back.
struct SegmentsCase {
    const char* name;
    bool option1, option2;
    int shownRadio;
    int chosenRadio;
    bool read1, read2;
};
const SegmentsCase kSegments[] = {
    {"Third", false, true, IDC_CUTS_RADIO3, IDC_CUTS_RADIO1, true, false},
    {"Second", true, true, IDC_CUTS_RADIO2, IDC_CUTS_RADIO3, false, true},
    {"First", true, false, IDC_CUTS_RADIO1, IDC_CUTS_RADIO2, true, true},
};

class SegmentsTest : public MacroCutsTest, public testing::WithParamInterface<SegmentsCase> {};

TEST_P(SegmentsTest, TheThreeSegmentOptionsMapToTheRadioGroupBothWays)
{
    const SegmentsCase& c = GetParam();
    data.cutType = kCutProfVsProf3Segments;
    data.paramValues = texts({"1", "2", "3"});
    data.segmentsOption1 = c.option1;
    data.segmentsOption2 = c.option2;
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, c.shownRadio), BST_CHECKED);
        // The third choice has no extra value, so the field is hidden for it and shown for the
        // other two.
        EXPECT_EQ(visible(dialog, IDC_CUTS_EXTRA_VALUE), c.shownRadio != IDC_CUTS_RADIO3);
    });
    user.click(c.chosenRadio);
    user.inDialog([&](HWND dialog) {
        EXPECT_EQ(visible(dialog, IDC_CUTS_EXTRA_VALUE), c.chosenRadio != IDC_CUTS_RADIO3);
        if (c.chosenRadio != IDC_CUTS_RADIO3) {
            // The same field serves two purposes: the first button labels it with text 1115, the
            // second with text 1114.
            EXPECT_EQ(text(dialog, IDC_CUTS_EXTRA_LABEL), t(c.chosenRadio == IDC_CUTS_RADIO1 ? 1115 : 1114));
        }
    });
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(data.segmentsOption1, c.read1);
    EXPECT_EQ(data.segmentsOption2, c.read2);
}

INSTANTIATE_TEST_SUITE_P(Radios, SegmentsTest, testing::ValuesIn(kSegments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroCutsTest, ThePlateCutsCheckAndSecondOptionExcludeEachOther)
{
    data.paramValues = texts({"1", "2", "3"});
    testkit::Script user;
    // With the check set, the second option is locked out, and the third goes with it because it
    // depends on the second.
    user.check(IDC_CUTS_CHECK);
    user.inDialog([](HWND dialog) {
        EXPECT_FALSE(enabled(dialog, IDC_CUTS_OPTION2));
        EXPECT_FALSE(enabled(dialog, IDC_CUTS_OPTION3));
    });
    // The check has to be cleared first, as the second option is disabled until then. Setting the
    // second option in turn locks the check and frees the third.
    user.check(IDC_CUTS_CHECK, BST_UNCHECKED).check(IDC_CUTS_OPTION2);
    user.inDialog([](HWND dialog) {
        EXPECT_TRUE(enabled(dialog, IDC_CUTS_OPTION2));
        EXPECT_FALSE(enabled(dialog, IDC_CUTS_CHECK));
        EXPECT_TRUE(enabled(dialog, IDC_CUTS_OPTION3));
    });
    // The third option can only be set at this point, after the second has enabled it.
    user.check(IDC_CUTS_OPTION3).click(IDC_CUTS_RADIO2).choose(IDC_CUTS_OPTIONS, t(1397));
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_TRUE(data.plateOption1);
    EXPECT_TRUE(data.plateOption2);
    EXPECT_TRUE(data.plateOption3);
    EXPECT_FALSE(data.checkOption);
    EXPECT_EQ(data.plateOptionIndex, 2);
}

TEST_F(MacroCutsTest, AnotherTypeStartsFromItsDefaultParameters)
{
    testkit::Script user;
    // Text 1089 is the last of the six types. Its two default parameters replace the three of the
    // fixture, and the old value 5 is not carried over to the new Offset.
    user.choose(IDC_CUTS_TYPE, t(1089));
    user.inDialog([](HWND dialog) {
        HWND grid = testkit::findControl(dialog, kGrid);
        ASSERT_EQ(SSGetMaxRows(grid), 2);
        EXPECT_EQ(cellData(grid, 1, 1), t(1099));
        EXPECT_EQ(cellData(grid, 1, 2), t(740));
        EXPECT_FALSE(visible(dialog, IDC_CUTS_RADIO1));
    });
    user.type(IDC_CUTS_NAME, "Round").click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(data.cutType, kCutFillet);
    EXPECT_EQ(data.cutName.str(), "Round");
    // The data keeps the internal names, although the grid showed their translated texts.
    EXPECT_THAT(plain(data.paramNames), ElementsAre("Offset", "Radius"));
    EXPECT_THAT(plain(data.paramValues), ElementsAre("0", "0"));
}

TEST_F(MacroCutsTest, EachOkCheckFailsInOrderAndKeepsTheDialogOpen)
{
    data.target = 2;
    data.targetMacro = other;
    data.moduleName = "";
    // Together with the empty module and the name Cope this gives three faults at once. The script
    // corrects one between each two OKs, so each OK gets one check further than the one before.
    data.paramValues = texts({"5", "gap", "1"});
    testkit::Script user;
    user.click(IDOK);                                 // no module
    user.type(IDC_CUTS_MODULE, "Plate").click(IDOK);  // "Cope" is a cut of Other's Plate
    user.type(IDC_CUTS_NAME, "Fresh").click(IDOK);    // "gap" is no general variable
    // Column 3 of row 2 is the value that held "gap". With the prefix "gen_" it counts as a
    // general variable and passes, like the plain numbers beside it.
    testkit::spread::typeIntoCell(user, kGrid, 3, 2, "gen_gap");
    user.click(IDOK);
    ASSERT_TRUE(run());
    // The first OK meets all three faults and yet adds a single message, which shows that the
    // checks stop at the first failure. The last OK adds none.
    EXPECT_THAT(testkit::messageTexts(), ElementsAre(t(1090), t(1092) + "\n" + t(1093),
                                                     t(1095) + "\n" + t(1096) + " " + t(1097) + " \"gen_\".\n"));
    const auto& boxes = testkit::messageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, t(1091));
    EXPECT_EQ(boxes[1].caption, t(1094));
    EXPECT_EQ(boxes[2].caption, t(1098));
    for (const auto& box : boxes)
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(data.cutName.str(), "Fresh");
    EXPECT_EQ(data.moduleName.str(), "Plate");
    EXPECT_EQ(data.target, 2);
    EXPECT_THAT(plain(data.paramValues), ElementsAre("5", "gen_gap", "1"));
}

TEST_F(MacroCutsTest, AnEmptyModuleStopsOkAlsoForTheMacroItself)
{
    data.moduleName = "";
    testkit::Script user;
    // The refused OK leaves the dialog open, so the Cancel is needed to end it and makes run()
    // return false.
    user.click(IDOK).click(IDCANCEL);
    EXPECT_FALSE(run());
    EXPECT_THAT(testkit::messageTexts(), ElementsAre(t(1090)));
}

TEST_F(MacroCutsTest, PickingAnotherMacroListsItsModulesBetweenTheEditorHandOver)
{
    testkit::Script user;
    // Picking is offered only when another macro is the target, and the fixture starts with the
    // macro itself.
    user.inDialog([](HWND dialog) { EXPECT_FALSE(enabled(dialog, IDC_CUTS_PICK_MACRO)); });
    // Choosing the other macro starts a pick at once, without the separate button, so its answer
    // is queued right here.
    user.click(IDC_CUTS_OTHER_MACRO).answerPick("Other");
    user.inDialog([](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_TRUE(enabled(dialog, IDC_CUTS_PICK_MACRO));
        EXPECT_THAT(comboItems(dialog, IDC_CUTS_MODULE), ElementsAre("Plate", "Stiffener"));
        // Column is no module of Other. The new list replaces the items, but the text in the field
        // is left for the user to change.
        EXPECT_EQ(text(dialog, IDC_CUTS_MODULE), "Column") << "the typed module stays";
    });
    user.click(IDC_CUTS_PICK_MACRO).answerPick("NoSuchMacro");  // a failed pick keeps the list
    user.inDialog(
        [](HWND dialog) { EXPECT_THAT(comboItems(dialog, IDC_CUTS_MODULE), ElementsAre("Plate", "Stiffener")); });
    user.choose(IDC_CUTS_MODULE, "Stiffener").click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(data.target, 2);
    EXPECT_TRUE(data.targetMacro == other);
    EXPECT_EQ(data.moduleName.str(), "Stiffener");
    const auto& calls = trx::host::editorCommands();
    // Two picks give two pairs. The failed pick has its closing call too; without it the editor
    // would not be handed back after a miss.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "BeginEditorCommand");
    EXPECT_EQ(calls[1].operation, "CompleteEditorCommand");
    EXPECT_EQ(calls[2].operation, "BeginEditorCommand");
    EXPECT_EQ(calls[3].operation, "CompleteEditorCommand");
}

TEST_F(MacroCutsTest, AFixedCutKeepsTypeNameTargetAndModule)
{
    data.fixed = true;
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), t(1079));
        EXPECT_FALSE(enabled(dialog, IDC_CUTS_TYPE));
        EXPECT_FALSE(enabled(dialog, IDC_CUTS_NAME));
        for (int id : {IDC_CUTS_THIS_MACRO, IDC_CUTS_OTHER_MACRO, IDC_CUTS_PICK_MACRO, IDC_CUTS_MODULE_LABEL,
                       IDC_CUTS_MODULE, IDC_CUTS_OPTION2})
            EXPECT_FALSE(visible(dialog, id)) << "control " << id;
        // Changes the controls directly, which works although they are disabled. OK must then
        // leave the stored values alone and not read these controls back.
        SetDlgItemText(dialog, IDC_CUTS_NAME, "Changed");
        SendMessage(testkit::findControl(dialog, IDC_CUTS_TYPE), CB_SETCURSEL, 3, 0);
    });
    user.click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(data.cutType, kCutProfVsPlate);
    EXPECT_EQ(data.cutName.str(), "Cope");
    EXPECT_EQ(data.target, 1);
    EXPECT_EQ(data.moduleName.str(), "Column");
}

TEST_F(MacroCutsTest, EscapeAndCancelLeaveTheDataAndTellWhichItWas)
{
    {
        // The inner block ends this script before the next one is created, so the steps of the two
        // runs cannot mix.
        testkit::Script user;
        user.type(IDC_CUTS_NAME, "Lost").key(VK_ESCAPE);
        EXPECT_FALSE(run());
        EXPECT_TRUE(escaped);
    }
    testkit::Script user;
    user.type(IDC_CUTS_NAME, "Lost").click(IDCANCEL);
    EXPECT_FALSE(run());
    // run() sets the flag to true each time, so this false comes from the Cancel and is not left
    // over from an earlier state.
    EXPECT_FALSE(escaped);
    EXPECT_EQ(data.cutName.str(), "Cope");
}

}  // namespace
