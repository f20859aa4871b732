// DlgSelectMacroTest.cpp - the select-macro dialog, driven by a scripted user.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include <CButtonST.h>
#include <DialogSizes.h>
#include <MacroPreviews.h>
#include <TextListHelpers.h>
#include <Trx_Texts.h>

#include "FilteredDialogsFixture.h"
#include "macrodlg/DlgSelectMacro.h"
#include "resources/DlgSelectMacro_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Drives the select-macro dialog over three small macro files and checks its filter grid, its
// thumbnails and what it hands back. The fixture writes the macros, their caption texts and one
// picture into the library; a test then queues user steps and calls run(), which blocks until the
// dialog closes. Grid checks decide which macros have a thumbnail, and the captions are worked out
// anew from those that remain. Preview requests are recorded outside the dialog and the shown or
// hidden filter is kept in the registry, so both can be checked across openings.
constexpr int kGrid = IDC_SELMACRO_FILTER_GRID;

// Asks for subitem 0, the item's own label, in list order. The control copies at most cchTextMax
// characters including the null, so a longer caption would arrive cut off.
Names thumbnailCaptions(HWND dialog)
{
    HWND list = testkit::findControl(dialog, IDC_SELMACRO_THUMBNAILS);
    Names out;
    int count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        LVITEM item{};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        out.emplace_back(text);
    }
    return out;
}

// The column comes before the row, as in the SSGetData call. SS_HEADER as the row reads the
// column's heading, and a check cell reads "1" or "0".
std::string cellData(HWND sheet, int col, int row)
{
    char buf[256] = {};
    SSGetData(sheet, col, row, buf, sizeof buf);
    return buf;
}

// The rectangle is in screen coordinates: heights compare across openings, but a top compares only
// while the dialog stands at the same place.
RECT childRect(HWND dialog, int id)
{
    RECT r{};
    GetWindowRect(testkit::findControl(dialog, id), &r);
    return r;
}

class SelectMacroTest : public FilteredDialogsFixture {
protected:
    void SetUp() override
    {
        FilteredDialogsFixture::SetUp();
        trx::sibling::clearPreviewRequests();
        writeLibraryFile("Languages/languages.txt", "EN\n");
        writeLibraryFile("Languages/EN/macro.txt", "Endplate1=Endplate1\nEndplate2=Endplate2\nCleat3=Cleat3\n");
        // The base SetUp has already loaded texts from a library without any, so the files written
        // above count only after this second load.
        reloadTexts();
        // Plate is in Endplate1 and Endplate2; only Endplate2's plate has "w"; Cleat3 has Angle.
        writeLibraryFile("Macros/Endplate1.dwg", "macro Endplate1\nmodule Plate\n  var t value=1\nmodule Bolts\n");
        writeLibraryFile("Macros/Endplate2.dwg", "macro Endplate2\nmodule Plate\n  var t value=1\n  var w value=2\n");
        writeLibraryFile("Macros/Cleat3.dwg", "macro Cleat3\nmodule Angle\n");
        writeLibraryFile("Macros/Cleat3.bmp", "");  // a picture of its own: no preview needed
        names = texts({"L:\\Macros\\Endplate1.dwg", "L:\\Macros\\Endplate2.dwg", "L:\\Macros\\Cleat3.dwg"});
    }

    // Result starts as "unchanged" so that a test can tell a result left alone from one that was
    // emptied. The member alternative works both ways: it goes in as whether the button is offered
    // and comes back as whether the user left through it.
    bool run(bool alternativeOffered = true, bool hint = false)
    {
        alternative = alternativeOffered;
        result = "unchanged";
        return StartDlgSelectMacro("", names, 48, 32, result, alternative, hint);
    }

    Trx_StringArray names;
    Trx_String result;
    bool alternative = false;
};

TEST_F(SelectMacroTest, TheFilterGridHasACheckAndLabelPairPerModuleAndProperty)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1116)) << "no caption given";
        HWND grid = testkit::findControl(dialog, kGrid);
        ASSERT_EQ(SSGetMaxRows(grid), 3) << "Plate, Bolts, Angle";
        // Columns come in pairs of check and label: 1 and 2 for the module, 3 and 4 for its first
        // property, 5 and 6 for its second. Plate sets the width with t and w, although Endplate1
        // has only t.
        ASSERT_EQ(SSGetMaxCols(grid), 6) << "the module and its two properties at most";
        EXPECT_EQ(cellData(grid, 1, SS_HEADER), dialString(1119));
        EXPECT_EQ(cellData(grid, 5, SS_HEADER), std::string(dialString(1120)) + " 2");
        EXPECT_EQ(cellData(grid, 2, 1), "Plate");
        EXPECT_EQ(cellData(grid, 6, 1), "w");
        EXPECT_EQ(cellData(grid, 1, 1), "1");
        COLORREF back = 0, fore = 0;
        SSGetColor(grid, 4, 2, &back, &fore);
        EXPECT_EQ(back, 0xDCDCDCu) << "Bolts has no second entry: a grey pair";
        EXPECT_TRUE(SSGetLock(grid, 3, 2));
        EXPECT_FALSE(SSGetLock(grid, 1, 2));
        EXPECT_THAT(thumbnailCaptions(dialog), ElementsAre("Endplate1", "Endplate2", "Cleat3"))
            << "two would read Endplate: all keep their digits";
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(run());
    EXPECT_EQ(result.str(), "unchanged");
}

TEST_F(SelectMacroTest, ChecksInTheGridRebuildTheThumbnails)
{
    testkit::Script user;
    // A macro goes as soon as something it contains is unchecked. Endplate1 has no "w" and stays,
    // and with its twin gone its caption loses the digit.
    testkit::spread::toggleCheck(user, kGrid, 5, 1);  // Plate's "w" off: Endplate2 goes
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(thumbnailCaptions(dialog), ElementsAre("Endplate", "Cleat")) << "digits go again without twins";
        EXPECT_EQ(cellData(testkit::findControl(dialog, kGrid), 5, 1), "0");
    });
    testkit::spread::toggleCheck(user, kGrid, 1, 3);  // module Angle off
    user.inDialog([](HWND dialog) { EXPECT_THAT(thumbnailCaptions(dialog), ElementsAre("Endplate")); });
    // Neither this click nor the one on the heading may change a check: the lists below come out
    // as if they had not happened.
    testkit::spread::clickCell(user, kGrid, 3, 2);  // a grey pair
    testkit::spread::clickCell(user, kGrid, 1, SS_HEADER);
    // Angle is still off at this point, so Endplate2 returns but Cleat3 does not: a rebuild goes
    // by all checks, not just the last one changed.
    testkit::spread::toggleCheck(user, kGrid, 5, 1);  // "w" on again
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(thumbnailCaptions(dialog), ElementsAre("Endplate1", "Endplate2"));
        EXPECT_EQ(cellData(testkit::findControl(dialog, kGrid), 1, 3), "0");
    });
    user.choose(IDC_SELMACRO_THUMBNAILS, "Endplate2", true);  // a double click is OK
    ASSERT_TRUE(run());
    EXPECT_EQ(result.str(), "L:\\Macros\\Endplate2.dwg");
    EXPECT_FALSE(alternative);
    ASSERT_EQ(trx::sibling::previewRequests().size(), 1u) << "a rebuild makes no previews";
}

TEST_F(SelectMacroTest, PreviewsAreMadeAtEveryOpeningForMacrosWithoutAPicture)
{
    for (int opening = 0; opening < 2; ++opening) {
        testkit::Script user;
        user.choose(IDC_SELMACRO_THUMBNAILS, "Cleat3").click(IDOK);
        ASSERT_TRUE(run());
        EXPECT_EQ(result.str(), "L:\\Macros\\Cleat3.dwg") << "from its own picture";
    }
    const auto& requests = trx::sibling::previewRequests();
    // The .abm files from the first opening do not spare the second its request. Cleat3 is in
    // neither request because it has a .bmp.
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_THAT(request.files, ElementsAre("L:\\Macros\\Endplate1.dwg", "L:\\Macros\\Endplate2.dwg"));
        EXPECT_EQ(request.extension, "abm");
        EXPECT_EQ(request.width, 48);
        EXPECT_EQ(request.height, 32);
    }
    EXPECT_TRUE(libraryFileExists("Macros/Endplate1.abm"));
}

TEST_F(SelectMacroTest, OkNeedsASelectedThumbnail)
{
    testkit::Script user;
    // The first OK comes with nothing selected and has to leave the dialog open, or the steps
    // after it would find no dialog.
    user.click(IDOK).choose(IDC_SELMACRO_THUMBNAILS, "Endplate1").click(IDOK);
    ASSERT_TRUE(run());
    EXPECT_EQ(result.str(), "L:\\Macros\\Endplate1.dwg") << "made from the .abm preview";
}

TEST_F(SelectMacroTest, TheAlternativeButtonLeavesWithItsFlagAndNoFile)
{
    testkit::Script user;
    // Cleat3 is selected first to show that the button empties the result even when a thumbnail is
    // chosen.
    user.choose(IDC_SELMACRO_THUMBNAILS, "Cleat3").click(IDC_SELMACRO_ALTERNATIVE);
    ASSERT_TRUE(run());
    EXPECT_TRUE(alternative);
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(SelectMacroTest, WithoutTheAlternativeTheHintTakesRoomFromTheThumbnails)
{
    LONG plainHeight = 0;
    {
        testkit::Script user;
        user.inDialog([&](HWND dialog) {
            RECT r = childRect(dialog, IDC_SELMACRO_THUMBNAILS);
            plainHeight = r.bottom - r.top;
        });
        user.click(IDCANCEL);
        // The hint is asked for here too, but the alternative is offered. The height measured is
        // therefore the plain one, and the second opening, without the alternative, comes out 60
        // pixels lower.
        run(true, true);
    }
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(testkit::findControl(dialog, IDC_SELMACRO_ALTERNATIVE)));
        HWND hint = testkit::findControl(dialog, IDC_SELMACRO_HINT);
        EXPECT_TRUE(IsWindowVisible(hint));
        EXPECT_EQ(testkit::windowText(hint), std::string(dialString(1312)) + "\n" + dialString(1313));
        RECT r = childRect(dialog, IDC_SELMACRO_THUMBNAILS);
        EXPECT_EQ(r.bottom - r.top, plainHeight - 60);
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(run(false, true));
    EXPECT_FALSE(alternative) << "untouched on Cancel";
}

TEST_F(SelectMacroTest, AHiddenFilterStaysHiddenAtTheNextOpening)
{
    LONG shownTop = 0;
    {
        testkit::Script user;
        user.inDialog([&](HWND dialog) { shownTop = childRect(dialog, IDC_SELMACRO_THUMBNAILS).top; });
        user.click(IDC_SELMACRO_SHOW_FILTER);
        user.inDialog([&](HWND dialog) {
            EXPECT_FALSE(IsWindowVisible(testkit::findControl(dialog, kGrid)));
            EXPECT_LT(childRect(dialog, IDC_SELMACRO_THUMBNAILS).top, shownTop);
        });
        user.click(IDCANCEL);
        run();
    }
    // Starts as true, the opposite of the expected value, so the check below proves that false was
    // really read. The dialog was cancelled, so the state is stored without OK.
    bool large = true;
    ASSERT_TRUE(readDlgRegBool("DLG_SELECT_MACRO", "LARGE_DLG", large));
    EXPECT_FALSE(large);
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        EXPECT_FALSE(IsWindowVisible(testkit::findControl(dialog, kGrid)));
        auto* button =
            dynamic_cast<CButtonST*>(CWnd::FromHandle(testkit::findControl(dialog, IDC_SELMACRO_SHOW_FILTER)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetIconId(), IDI_SELMACRO_FILTER_HIDDEN);
    });
    user.click(IDC_SELMACRO_SHOW_FILTER);
    user.inDialog([&](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(testkit::findControl(dialog, kGrid)));
        EXPECT_EQ(childRect(dialog, IDC_SELMACRO_THUMBNAILS).top, shownTop);
    });
    user.click(IDCANCEL);
    run();
}

struct CaptionCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* texts;  // the keyed language texts
    Names captions;
};
// All digits at the end go, but nothing before them: "Plate12" becomes "Plate" and "Angle 3" keeps
// its space as "Angle ". If two shortened captions would be equal, every caption keeps its digits,
// even one without a twin. "Plate12" beside "Plate" therefore leaves "Angle3" whole, and "PLATE1"
// beside "plate" does the same because case is ignored.
const CaptionCase kCaptions[] = {
    {"DigitsGoWithoutTwins", "Endplate1=Plate12\nEndplate2=Cleat\nCleat3=Angle 3\n", {"Plate", "Cleat", "Angle "}},
    {"ADigitlessTwin", "Endplate1=Plate12\nEndplate2=Plate\nCleat3=Angle3\n", {"Plate12", "Plate", "Angle3"}},
    {"NoDigits", "Endplate1=Plate\nEndplate2=Cleat\nCleat3=Angle\n", {"Plate", "Cleat", "Angle"}},
    {"TwinsKeepTheirDigits", "Endplate1=Plate1\nEndplate2=Plate2\nCleat3=Angle3\n", {"Plate1", "Plate2", "Angle3"}},
    {"TwinsIgnoreCase", "Endplate1=PLATE1\nEndplate2=plate\nCleat3=Angle3\n", {"PLATE1", "plate", "Angle3"}},
};

class CaptionTest : public SelectMacroTest, public testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, TrailingDigitsGoUnlessTwoCaptionsBecomeEqual)
{
    // Replaces the texts the fixture wrote. The reload has to come before the dialog opens, since
    // the captions are taken from the loaded texts.
    writeLibraryFile("Languages/EN/macro.txt", GetParam().texts);
    reloadTexts();
    testkit::Script user;
    user.inDialog([&](HWND dialog) { EXPECT_EQ(thumbnailCaptions(dialog), GetParam().captions); });
    user.click(IDCANCEL);
    run();
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest, testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectMacroTest, TheShortStarterOffersEveryNameAndFlagsLeaveNamesOut)
{
    // The flags run parallel to names. Leaving out Endplate1 also takes away the twin of
    // Endplate2, so the two remaining captions lose their digits.
    AcArray<bool> flags = fillArr(3, true);
    flags[0] = false;
    testkit::Script user;
    user.inDialog([](HWND dialog) { EXPECT_THAT(thumbnailCaptions(dialog), ElementsAre("Endplate", "Cleat")); });
    user.click(IDCANCEL);
    bool alt = true;
    EXPECT_FALSE(StartDlgSelectMacro("Pick", names, flags, 48, 32, result, alt, false));
}

}  // namespace
