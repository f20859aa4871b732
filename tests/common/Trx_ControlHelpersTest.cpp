// Trx_ControlHelpersTest.cpp - icon and picture buttons, enabling dialog controls
#include "common/Trx_ControlHelpers.h"

#include <gtest/gtest.h>

#include <CButtonST.h>
#include <Trx_Settings.h>
#include <trx_paths.h>
#include <trx_win_loader.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/common/BitmapFileBytes.h"
#include "tests/common/resources/ControlHelpersTest_ids.h"

namespace {

namespace fs = std::filesystem;

// Checks the button and enabling helpers on a real dialog created from a test template. The
// fixture creates that dialog without showing it modally, writes two small bitmaps into a
// temporary directory and maps drive T: onto it, so the helpers can load pictures by Windows
// paths. The tests then call a helper and inspect both the button object and the control's window.
// The resource handle, the settings directory and the drive mapping are shared state, so teardown
// restores or clears them.
class ButtonsDialog : public CDialog {
public:
    ButtonsDialog() : CDialog(IDD_BUTTONS_TEST) {}
    CButtonST icon;
    CButtonST picture;
};

class ControlHelpersTest : public testing::Test {
protected:
    void SetUp() override
    {
        static HINSTANCE resources = trxwin::loadModule("common-tests", TRX_SOURCE_DIR "/tests/common/resources");
        savedResources_ = AfxGetResourceHandle();
        AfxSetResourceHandle(resources);
        // The template is looked up through the resource handle, so this has to follow
        // AfxSetResourceHandle.
        ASSERT_TRUE(dialog_.Create(IDD_BUTTONS_TEST, nullptr)) << trxwin::lastLoaderError();

        // A writable array, because mkdtemp replaces the X characters in place with the unique
        // part of the name.
        char tmpl[] = "/tmp/trx_buttons_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::create_directories(dir_ / "Settings" / "icons");
        std::ofstream(dir_ / "Settings" / "icons" / "DrawBolt2.bmp", std::ios::binary) << bmpBytes(4, 2);
        std::ofstream(dir_ / "plain.bmp", std::ios::binary) << bmpBytes(2, 2);
        // From here "T:\plain.bmp" means plain.bmp in the temporary directory, and the settings
        // directory below leads to the icons folder made above.
        trx::paths::setDriveRoot('T', dir_.string());
        savedSettingsDir_ = gSettings.settingsDir;
        gSettings.settingsDir = "T:\\Settings\\";
    }
    void TearDown() override
    {
        dialog_.DestroyWindow();
        gSettings.settingsDir = savedSettingsDir_;
        trx::paths::clearMounts();
        fs::remove_all(dir_);
        AfxSetResourceHandle(savedResources_);
    }

    HINSTANCE savedResources_ = nullptr;
    Trx_String savedSettingsDir_;
    fs::path dir_;
    ButtonsDialog dialog_;
};

TEST_F(ControlHelpersTest, IconButtonTakesOverTheControlWithIconAndTooltip)
{
    ASSERT_TRUE(setupIconButton(&dialog_, &dialog_.icon, IDC_TEST_ICON, IDI_TEST_DELETE, "Delete a row"));
    EXPECT_EQ(dialog_.icon.GetSafeHwnd(), ::GetDlgItem(dialog_.GetSafeHwnd(), IDC_TEST_ICON));
    EXPECT_FALSE(dialog_.icon.IsFlat());
    EXPECT_FALSE(dialog_.icon.DrawsFlatFocus());
    EXPECT_EQ(std::string(dialog_.icon.GetTooltipText()), "Delete a row");
    EXPECT_EQ(dialog_.icon.GetIconId(), IDI_TEST_DELETE);
    EXPECT_NE(dialog_.icon.GetIcon(), nullptr);  // the button window shows it
    EXPECT_TRUE(dialog_.icon.IsWindowEnabled());
}

TEST_F(ControlHelpersTest, IconButtonWithoutTooltipOrWithoutDialogOrButton)
{
    // The refused calls come first, while the button is still unattached, so the null window
    // handle shows that they did not touch it.
    EXPECT_FALSE(setupIconButton(nullptr, &dialog_.icon, IDC_TEST_ICON, IDI_TEST_DELETE, "x"));
    EXPECT_FALSE(setupIconButton(&dialog_, nullptr, IDC_TEST_ICON, IDI_TEST_DELETE, "x"));
    EXPECT_EQ(dialog_.icon.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(setupIconButton(&dialog_, &dialog_.icon, IDC_TEST_ICON, IDI_TEST_DELETE, ""));
    EXPECT_TRUE(dialog_.icon.GetTooltipText().IsEmpty());
}

TEST_F(ControlHelpersTest, BitmapButtonIsADisabledPictureInColour)
{
    struct {
        const char* file;
        bool inIcons, white;
        COLORREF transparent;
    } cases[] = {
        {"DrawBolt2.bmp", true, false, 0xC0C0C0},
        {"T:\\plain.bmp", false, true, 0xFFFFFF},
    };
    // The first case gives a bare file name to be found in the icons folder, the second a full
    // path. The white flag shows in the transparent colour: 0xFFFFFF with it, 0xC0C0C0 without.
    for (const auto& c : cases) {
        CButtonST button;
        setupBitmapButton(&dialog_, &button, IDC_TEST_PICTURE, c.file, c.inIcons, c.white, true);
        EXPECT_EQ(button.GetSafeHwnd(), ::GetDlgItem(dialog_.GetSafeHwnd(), IDC_TEST_PICTURE)) << c.file;
        EXPECT_FALSE(button.IsWindowEnabled()) << c.file;
        EXPECT_TRUE(button.DrawsDisabledInColor()) << c.file;
        EXPECT_FALSE(button.DrawsBorder()) << c.file;
        EXPECT_EQ(button.GetTransparentColor(), c.transparent) << c.file;
        EXPECT_NE(button.GetPictureBitmap(), nullptr) << c.file;
        // Both cases use the same control, so it is released for the next button and enabled
        // again. Otherwise the second case would find it disabled already and its check would
        // prove nothing.
        button.UnsubclassWindow();
        ::EnableWindow(::GetDlgItem(dialog_.GetSafeHwnd(), IDC_TEST_PICTURE), TRUE);
    }
}

TEST_F(ControlHelpersTest, BitmapButtonNeedsADialogAndAButton)
{
    setupBitmapButton(nullptr, &dialog_.picture, IDC_TEST_PICTURE, "DrawBolt2.bmp", true, false, true);
    setupBitmapButton(&dialog_, nullptr, IDC_TEST_PICTURE, "DrawBolt2.bmp", true, false, true);
    EXPECT_EQ(dialog_.picture.GetSafeHwnd(), nullptr);
    // The call without a button had a valid dialog and control id, yet it must not disable the
    // control.
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog_.GetSafeHwnd(), IDC_TEST_PICTURE)));
}

TEST_F(ControlHelpersTest, EnableDlgItem)
{
    HWND edit = ::GetDlgItem(dialog_.GetSafeHwnd(), IDC_TEST_EDIT);
    EXPECT_TRUE(enableDlgItem(&dialog_, IDC_TEST_EDIT, 0));
    EXPECT_FALSE(::IsWindowEnabled(edit));
    // Repeats the call with variables in place of constants, and turns the control on again after
    // the 0 above turned it off.
    int id = IDC_TEST_EDIT, on = 1;
    EXPECT_TRUE(enableDlgItem(&dialog_, id, on));
    EXPECT_TRUE(::IsWindowEnabled(edit));
    // The dialog has no control with this id, so the result is false, as it is for a null dialog.
    EXPECT_FALSE(enableDlgItem(&dialog_, 4711, 1));
    EXPECT_FALSE(enableDlgItem(nullptr, IDC_TEST_EDIT, 1));
}

}  // namespace
