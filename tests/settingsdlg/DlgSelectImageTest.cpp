// DlgSelectImageTest.cpp - the image selection, driven through StartDlgSelectImage by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "../common/BitmapFileBytes.h"
#include "SettingsDialogFixture.h"
#include "resources/DlgSelectImage_ids.h"
#include "settingsdlg/DlgSelectImage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the item texts back from the list control itself, by message, so the tests compare what
// the dialog shows and not what it was given. The result follows the item index, and an empty list
// gives an empty vector.
std::vector<std::string> captions(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_SELECT_IMAGE_LIST);
    std::vector<std::string> out;
    const int count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Zeroed on each pass, so an item that returns nothing gives an empty text and not the one
        // before it.
        char text[256] = {};
        LVITEM item{};
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        out.emplace_back(text);
    }
    return out;
}

RECT rectOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// The two bitmaps differ in size, 40 by 30 and 20 by 20, so the thumbnail size shows which file
// set it. In macro.txt "Plate" stands before any section, while "Beam" stands only under [Prof],
// so a caption looked up without a section must not become "not this section".
class SelectImageDialogTest : public SettingsDialogFixture {
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        writeLibraryFile("Settings/icons/Plate.bmp", bmpBytes(40, 30));
        writeLibraryFile("Settings/icons/Beam.bmp", bmpBytes(20, 20));
        writeLibraryFile("Languages/English/macro.txt", "Plate=Base plate\n[Prof]\nBeam=not this section\n");
        // Must follow the writing of macro.txt, or the new texts would not be among those loaded.
        reloadTexts();
        data_.caption = "Choose a picture";
        // Plate comes first on purpose: the tests expect its 40 by 30 to become the size of the
        // thumbnails.
        data_.imageFiles = textList({"L:\\Settings\\icons\\Plate.bmp", "L:\\Settings\\icons\\Beam.bmp"});
    }

    VlSelectImageDlgData data_;
};

TEST_F(SelectImageDialogTest, ThumbnailsTakeTheFirstBitmapsSizeAndTheirCaptionsFromTheKeyedTexts)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), "Choose a picture");
        // The caption for Beam is asked from the text table with an empty section, because
        // macro.txt has no entry for it there. The script below picks the item by the same call.
        EXPECT_THAT(captions(dialog), ElementsAre("Base plate", gMacroLangs.GetString("", "Beam").str()));
        auto images = reinterpret_cast<HIMAGELIST>(
            SendDlgItemMessage(dialog, IDC_SELECT_IMAGE_LIST, LVM_GETIMAGELIST, LVSIL_NORMAL, 0));
        int cx = 0, cy = 0;
        // A failure here leaves only this lambda; the rest of the script and of the test still
        // runs.
        ASSERT_TRUE(ImageList_GetIconSize(images, &cx, &cy));
        EXPECT_EQ(cx, 40);
        EXPECT_EQ(cy, 30);
    });
    // The steps are queued before the starter is called, because the call returns only once a step
    // has ended the dialog.
    user.choose(IDC_SELECT_IMAGE_LIST, gMacroLangs.GetString("", "Beam").str()).click(IDOK);
    ASSERT_TRUE(StartDlgSelectImage(data_));
    EXPECT_EQ(data_.chosenName.str(), "L:\\Settings\\icons\\Beam.bmp");
}

TEST_F(SelectImageDialogTest, ADoubleClickChoosesAsOkDoes)
{
    testkit::Script user;
    // The last argument makes the choice a double click. No OK step follows, so a true result can
    // only come from the double click.
    user.choose(IDC_SELECT_IMAGE_LIST, "Base plate", true);
    ASSERT_TRUE(StartDlgSelectImage(data_));
    EXPECT_EQ(data_.chosenName.str(), "L:\\Settings\\icons\\Plate.bmp");
}

TEST_F(SelectImageDialogTest, OkWithoutAChoiceKeepsTheDialogOpen)
{
    data_.chosenName = "before";
    testkit::Script user;
    user.click(IDOK);
    // This step needs an open dialog, so it also proves that the OK before it did not end the
    // call.
    user.inDialog([](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)) << "still open"; });
    user.click(IDCANCEL);
    EXPECT_FALSE(StartDlgSelectImage(data_));
    EXPECT_EQ(data_.chosenName.str(), "before");
}

TEST_F(SelectImageDialogTest, WithoutImageFilesTheListStaysEmptyAndOnlyCancelEnds)
{
    data_.imageFiles = Trx_StringArray();
    testkit::Script user;
    user.inDialog([](HWND dialog) { EXPECT_THAT(captions(dialog), IsEmpty()); });
    // OK and the double click must both have no effect on an empty list; Escape is the step that
    // ends the dialog, hence the false result.
    user.click(IDOK).doubleClick(IDC_SELECT_IMAGE_LIST).key(VK_ESCAPE);
    EXPECT_FALSE(StartDlgSelectImage(data_));
    EXPECT_TRUE(data_.chosenName.isEmpty());
}

TEST_F(SelectImageDialogTest, TheListFollowsTheSizeWhichIsKeptForTheNextOpening)
{
    RECT listBefore{}, okBefore{};
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        listBefore = rectOf(GetDlgItem(dialog, IDC_SELECT_IMAGE_LIST));
        okBefore = rectOf(GetDlgItem(dialog, IDOK));
        MINMAXINFO info{};
        SendMessage(dialog, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, 50);
        EXPECT_EQ(info.ptMinTrackSize.y, 50);
    });
    RECT grown{};
    user.run([&] {
        HWND dialog = GetActiveWindow();
        RECT r = rectOf(dialog);
        MoveWindow(dialog, r.left, r.top, r.right - r.left + 60, r.bottom - r.top + 40, TRUE);
        // Read back after the move instead of computed, so the second opening is compared with the
        // size the window really took.
        grown = rectOf(dialog);
    });
    user.inDialog([&](HWND dialog) {
        const RECT list = rectOf(GetDlgItem(dialog, IDC_SELECT_IMAGE_LIST));
        // The window grew by 60 and 40, and the list must take up the whole of both.
        EXPECT_EQ(list.right - list.left, listBefore.right - listBefore.left + 60);
        EXPECT_EQ(list.bottom - list.top, listBefore.bottom - listBefore.top + 40);
        const RECT ok = rectOf(GetDlgItem(dialog, IDOK));
        // These are screen coordinates. They can be compared because MoveWindow kept the upper
        // left corner, so OK moves by 0 across and 40 down.
        EXPECT_EQ(ok.left - okBefore.left, 0) << "OK stays at the left";
        EXPECT_EQ(ok.top - okBefore.top, 40) << "and at the bottom";
        EXPECT_EQ(ok.right - ok.left, okBefore.right - okBefore.left);
    });
    user.click(IDCANCEL);
    EXPECT_FALSE(StartDlgSelectImage(data_));

    // The first dialog was ended with Cancel, so this second opening shows that the size is kept
    // without OK. Only width and height are compared, not the position.
    testkit::Script again;
    again.inDialog([&](HWND dialog) {
        const RECT r = rectOf(dialog);
        EXPECT_EQ(r.right - r.left, grown.right - grown.left);
        EXPECT_EQ(r.bottom - r.top, grown.bottom - grown.top);
    });
    again.click(IDCANCEL);
    EXPECT_FALSE(StartDlgSelectImage(data_));
}

}  // namespace
