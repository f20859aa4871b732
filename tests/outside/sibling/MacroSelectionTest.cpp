// MacroSelectionTest.cpp - the sibling's file-name check, caption helpers,
// macro filter, previews and thumbnail list.
#include <gmock/gmock.h>
#include <testkit.h>

#include <afxcmn.h>
#include <trx_paths.h>
#include <trx_win_gdi.h>

#include <string>
#include <vector>

#include "CImageListCtrl.h"
#include "MacroPreviews.h"
#include "TempLibrary.h"
#include "TextListHelpers.h"
#include "Trx_MacroPropsFilter.h"
#include "warnInvalidFileName.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Copies the library's array into a standard vector, which the gmock matchers can compare and
// print.
std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

struct NameCase {
    const char* name;
    const char* text;
    bool refused;
};
// The first field becomes part of the test name, so it must be unique and hold only letters and
// digits. Dotted and ParentInside mark the border: single dots are accepted, two in a row are
// refused anywhere in the name.
const NameCase kNames[] = {
    {"Plain", "Endplate 12", false},
    {"Dotted", "v1.2 final", false},
    {"Empty", "", true},
    {"Backslash", "..\\..\\boot", true},
    {"Slash", "sub/file", true},
    {"ParentOnly", "..", true},
    {"ParentInside", "a..b", true},
    {"Drive", "C:evil", true},
    {"Star", "a*b", true},
    {"Question", "a?b", true},
    {"Quote", "a\"b", true},
    {"Angle", "a<b>", true},
    {"Pipe", "a|b", true},
    {"Tab", "a\tb", true},
};

class FileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, RefusedNamesAreWarnedAbout)
{
    testkit::Script user;
    EXPECT_EQ(warnInvalidFileName(GetParam().text), GetParam().refused);
    // The function shows the warning itself: one box for a refused name, none for an accepted one.
    // The fatal check also guards the access to element 0 below.
    ASSERT_EQ(testkit::messageBoxes().size(), GetParam().refused ? 1u : 0u);
    if (GetParam().refused) {
        EXPECT_EQ(testkit::messageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameTest, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CaptionHelpersTest, DigitsAtTheEndGoAndDuplicatesAreFoundIgnoringCase)
{
    EXPECT_EQ(stripNumbersAtEnd("Endplate12").str(), "Endplate");
    // Only the digits at the very end go. The leading 2 and the space before the 3 both stay.
    EXPECT_EQ(stripNumbersAtEnd("2Sided 3").str(), "2Sided ");
    EXPECT_EQ(stripNumbersAtEnd("123").str(), "");
    Trx_StringArray list = stringArr("Cleat", "endplate", "Base");
    EXPECT_FALSE(hasDuplicates(list, false));
    // Differs from "endplate" by case alone, so it is a duplicate when the flag is false and a
    // separate name when it is true.
    list.append("EndPlate");
    EXPECT_TRUE(hasDuplicates(list, false));
    EXPECT_FALSE(hasDuplicates(list, true));
    EXPECT_EQ(fillArr(3, true).length(), 3);
}

class MacroFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        trx::paths::setDriveRoot('M', folder.path().string());
        folder.write("A.dwg", "macro A\nmodule Plate\n  var t value=1\n  var w value=2\nmodule Bolts\n");
        folder.write("B.dwg", "macro B\nmodule Plate\n  var h value=1\n");
        folder.write("C.dwg", "macro C\nmodule Stiffener\n");
        // Missing.dwg is listed but never written, to show how an unreadable file is treated.
        names = stringArr("M:\\A.dwg", "M:\\B.dwg", "M:\\C.dwg", "M:\\Missing.dwg");
    }
    // The mounts are shared between tests, and TearDown also runs after a failed assertion.
    void TearDown() override { trx::paths::clearMounts(); }

    trxtest::TempFolder folder;
    Trx_StringArray names;
};

TEST_F(MacroFilesTest, ModulesAndPropertiesMergeAndSwitchMacrosOff)
{
    Trx_MacroPropsFilter filter;
    AcArray<bool> flags = fillArr(4, true);
    // The flags run parallel to the names; index 2 is C.dwg, whose Stiffener module therefore does
    // not appear in the merged rows.
    flags[2] = false;  // C is not offered
    filter.initialize(names, flags, 80, 60);
    EXPECT_EQ(filter.thumbnailWidth(), 80);
    Trx_StringArray files;
    filter.getAllDwgFiles(files);
    EXPECT_THAT(plain(files), ElementsAre("M:\\A.dwg", "M:\\B.dwg", "M:\\Missing.dwg"));

    Trx_Array<Trx_StringArray> rows, texts;
    Trx_Array<AcArray<bool>> states;
    ASSERT_TRUE(filter.getMergedProperties(rows, texts, states));
    ASSERT_EQ(rows.logicalLength, 2);
    // A row starts with the module's name, followed by its properties in the order first met: t
    // and w from A, then h from B. The two Plate modules share one row.
    EXPECT_THAT(plain(rows[0]), ElementsAre("Plate", "t", "w", "h"));
    EXPECT_THAT(plain(rows[1]), ElementsAre("Bolts"));
    // The states run parallel to the rows, with slot 0 for the module itself: one module and three
    // properties make four.
    EXPECT_EQ(states[0].length(), 4);

    // Switching off h removes B, which has it, and keeps A, which does not. Both names are given
    // in another case and still match.
    filter.setModulePropStatus("plate", "H", false);
    filter.getFilteredMacros(files);
    EXPECT_THAT(plain(files), ElementsAre("M:\\A.dwg", "M:\\Missing.dwg"));
    filter.setModuleStatus("Bolts", false);
    filter.getFilteredMacros(files);
    EXPECT_THAT(plain(files), ElementsAre("M:\\Missing.dwg")) << "an unreadable file holds no module";
    filter.getMergedProperties(rows, texts, states);
    // Slot 3 of the Plate row is h; slot 0 of the second row is the Bolts module.
    EXPECT_FALSE(states[0][3]);
    EXPECT_FALSE(states[1][0]);
}

TEST_F(MacroFilesTest, PreviewsAreWrittenBesideTheMacrosAndShownAsThumbnails)
{
    trx::sibling::clearPreviewRequests();
    EXPECT_TRUE(CreatePreviewBMPs(40, 30, stringArr("M:\\A.dwg", "M:\\B.dwg"), "abm"));
    // Both drawings go into a single request, not one request for each file.
    ASSERT_EQ(trx::sibling::previewRequests().size(), 1u);
    EXPECT_THAT(trx::sibling::previewRequests()[0].files, ElementsAre("M:\\A.dwg", "M:\\B.dwg"));
    // The given extension replaces .dwg, and the file lands in the drawing's own folder.
    EXPECT_TRUE(trx::paths::exists("M:\\a.abm"));
    EXPECT_FALSE(CreatePreviewBMPs(40, 30, stringArr("Q:\\Unmounted.dwg"), "abm"));

    HWND list = CreateWindowEx(0, WC_LISTVIEW, "", WS_POPUP | LVS_ICON | LVS_SINGLESEL, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    {
        CImageListCtrl thumbs;
        ASSERT_TRUE(thumbs.SubclassWindow(list));
        thumbs.Initialize(ImageListData());
        thumbs.m_thumbWidth = 20;
        thumbs.m_thumbHeight = 20;
        thumbs.m_imageFiles = stringArr("M:\\A.abm", "M:\\Nothing.bmp");
        // One caption for two files, so the second item has to fall back to its file name.
        thumbs.m_captions = stringArr("Plate A");
        thumbs.DrawThumbnails();
        ASSERT_EQ(thumbs.GetItemCount(), 2);
        EXPECT_EQ(std::string(thumbs.GetItemText(0, 0)), "Plate A");
        EXPECT_EQ(std::string(thumbs.GetItemText(1, 0)), "Nothing.bmp") << "no caption: the file's name";
        // The file that does not exist gets an image too, which keeps the image count equal to the
        // item count.
        EXPECT_EQ(ImageList_GetImageCount(thumbs.GetImageListHandle(LVSIL_NORMAL)), 2);
        EXPECT_TRUE(thumbs.GetSelectionName().isEmpty());
        thumbs.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        // The selection gives the full path of the image file, not the text shown under it.
        EXPECT_EQ(thumbs.GetSelectionName().str(), "M:\\Nothing.bmp");
        // The window must be detached while thumbs still exists. Otherwise DestroyWindow below
        // would send its messages to an object that is already gone.
        thumbs.UnsubclassWindow();
    }
    DestroyWindow(list);
}

}  // namespace
