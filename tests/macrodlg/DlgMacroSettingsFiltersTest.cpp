// DlgMacroSettingsFiltersTest.cpp - the angle and size filter pages of the
// macro settings, used from the constraints editor.
#include <MacroSettingsData.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_user.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConstrEditorFixture.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgEditConstraints_ids.h"
#include "resources/DlgMacroFilterAngleTab_ids.h"
#include "resources/DlgMacroFilterSizeTab_ids.h"
#include "resources/DlgMacroSettings_ids.h"
#include "tests/support/TempLibrary.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AcArray<double> reals(std::initializer_list<double> values)
{
    AcArray<double> out;
    for (double v : values)
        out.append(v);
    return out;
}

AcArray<bool> flags(std::initializer_list<bool> values)
{
    AcArray<bool> out;
    for (bool v : values)
        out.append(v);
    return out;
}

// The matchers need a standard container with begin, end and size; the copy keeps the order, and
// an empty array gives an empty vector.
std::vector<double> asVector(const AcArray<double>& values)
{
    std::vector<double> out;
    for (int i = 0; i < values.length(); ++i)
        out.push_back(values[i]);
    return out;
}

// Changes the stored settings before a dialog is opened, lets a scripted user work in the settings
// dialog through inSettings(), and then reads the stored settings again. The arrays of one filter
// kind run in parallel: entry i of the names, active flags, modes and values together describes
// one filter, so they must have equal lengths.
class MacroFiltersTest : public ConstrEditorFixture {
protected:
    void SetUp() override
    {
        ConstrEditorFixture::SetUp();
        // A reference, because the values have to land in the settings that the dialog will read,
        // not in a copy.
        MacroSettingsData& s = stored();
        s.angleFiltersOn = true;
        s.axisNames = stringArr("Axis A", "Axis B");
        s.axisActive = flags({true, false});
        s.axisModes.append(0);
        // Mode 0 shows as the first radio button and mode 3 as the second, so the stored number is
        // not the button's index.
        s.axisModes.append(3);
        // 10.123456 has more decimals than the field shows, so writing back the shown "10.12"
        // would be noticed.
        s.axisFirst = reals({10.123456, 20});
        s.axisSecond = reals({30, 40});
        s.sectionAngleNames = stringArr("Section A", "Section B");
        s.sectionAngleActive = flags({true, true});
        // The list is flat and read in pairs: (1.5, 2) and (3, 4.004). The 5 at the end has no
        // partner.
        s.sectionAnglePairs.append(reals({1.5, 2, 3, 4.004, 5}));
        s.sectionAnglePairs.append(reals({}));
        s.pathNames = stringArr("Path");
        s.pathActive = flags({true});
        s.pathFirst = reals({0.333333});
        s.pathSecond = reals({8});
    }

    static std::string text(HWND dialog, int id) { return testkit::windowText(testkit::findControl(dialog, id)); }
    static bool enabled(HWND dialog, int id) { return IsWindowEnabled(testkit::findControl(dialog, id)) != FALSE; }
    static bool checked(HWND dialog, int id)
    {
        return SendMessage(testkit::findControl(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
};

TEST_F(MacroFiltersTest, AxisFiltersAreShownAndSwitchingKeepsTheEditsOfTheFirst)
{
    inSettings([](testkit::Script& user) {
        user.inDialog([](HWND d) {
            EXPECT_TRUE(checked(d, IDC_MFA_ON));
            EXPECT_TRUE(checked(d, IDC_MFA_AXIS_ACTIVE));
            EXPECT_TRUE(checked(d, IDC_MFA_MODE_FIRST));
            EXPECT_EQ(text(d, IDC_MFA_FIRST), "10.12");
            EXPECT_EQ(text(d, IDC_MFA_SECOND), "30.00");
        });
        // The switch must store 35 for Axis A before the same fields are filled with the values of
        // Axis B.
        user.type(IDC_MFA_SECOND, "35").choose(IDC_MFA_AXIS_COMBO, 1);
        user.inDialog([](HWND d) {
            EXPECT_FALSE(checked(d, IDC_MFA_AXIS_ACTIVE));
            EXPECT_TRUE(checked(d, IDC_MFA_MODE_SECOND));
            EXPECT_EQ(text(d, IDC_MFA_FIRST), "20.00");
            EXPECT_FALSE(enabled(d, IDC_MFA_FIRST));
        });
        // Axis B is inactive and its value fields are disabled, so it must be switched on before
        // the next step can type into them.
        user.click(IDC_MFA_AXIS_ACTIVE);
        user.inDialog([](HWND d) { EXPECT_TRUE(enabled(d, IDC_MFA_FIRST)); });
        // "7x" is stored as 7: the number at the start counts and the rest is dropped. Clicking
        // the first mode turns the stored 3 into 0, and clicking the page's own switch turns the
        // angle filters off.
        user.type(IDC_MFA_FIRST, "7x").click(IDC_MFA_MODE_FIRST).click(IDC_MFA_ON).click(IDOK);
    });
    const MacroSettingsData& s = stored();
    EXPECT_FALSE(s.angleFiltersOn);
    EXPECT_TRUE(s.axisActive[0]);
    EXPECT_TRUE(s.axisActive[1]);
    // The first filter's value was left as shown: its full precision stays.
    EXPECT_THAT(asVector(s.axisFirst), ElementsAre(10.123456, 7));
    // 35 was typed before the switch; 40 belongs to the second filter and was never edited.
    EXPECT_THAT(asVector(s.axisSecond), ElementsAre(35, 40));
    EXPECT_EQ(s.axisModes[0], 0);
    EXPECT_EQ(s.axisModes[1], 0);
}

TEST_F(MacroFiltersTest, PairGridShowsWholePairsAndDropsRowsOfTwoZeros)
{
    inSettings([](testkit::Script& user) {
        user.inDialog([](HWND d) {
            EXPECT_EQ(cell(d, IDC_MFA_GRID, 1, 1), "1.50");
            // Column 2 of row 2 is the fourth number of the flat list, 4.004, shown with two
            // decimals.
            EXPECT_EQ(cell(d, IDC_MFA_GRID, 2, 2), "4.00");
            EXPECT_TRUE(enabled(d, IDC_MFA_ADD_ROW));
        });
        // Both cells of the first pair become 0, which marks the row for removal when the list is
        // stored.
        testkit::spread::typeIntoCell(user, IDC_MFA_GRID, 1, 1, "0");
        testkit::spread::typeIntoCell(user, IDC_MFA_GRID, 2, 1, "0");
        user.choose(IDC_MFA_SECTION_COMBO, 1);
        user.inDialog([](HWND d) { EXPECT_EQ(cell(d, IDC_MFA_GRID, 1, 1), ""); });
        // Only the second cell of the empty grid is filled. The blank first cell counts as 0, and
        // since just one of the two is zero, the pair (0, 9) is kept.
        testkit::spread::typeIntoCell(user, IDC_MFA_GRID, 2, 1, "9");
        user.click(IDC_MFA_SECTION_ACTIVE).click(IDOK);
    });
    const MacroSettingsData& s = stored();
    // The odd last value was never shown, the zero row is gone, the unchanged pair keeps its precision.
    EXPECT_THAT(asVector(s.sectionAnglePairs[0]), ElementsAre(3, 4.004));
    EXPECT_THAT(asVector(s.sectionAnglePairs[1]), ElementsAre(0, 9));
    EXPECT_FALSE(s.sectionAngleActive[1]);
}

TEST_F(MacroFiltersTest, SizePageStoresItsFiltersAndAKindWithoutNamesStaysDisabled)
{
    inSettings([](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, 1);
        user.inDialog([](HWND d) {
            EXPECT_FALSE(checked(d, IDC_MFS_ON));
            // The path fields can be edited although the page's switch is still off; what disables
            // a kind is having no names, as with the sizes below.
            EXPECT_EQ(text(d, IDC_MFS_PATH_FIRST), "0.33");
            EXPECT_TRUE(enabled(d, IDC_MFS_PATH_FIRST));
            EXPECT_FALSE(enabled(d, IDC_MFS_SIZE_COMBO));
            EXPECT_FALSE(enabled(d, IDC_MFS_SIZE1));
        });
        user.type(IDC_MFS_PATH_SECOND, "12.5").click(IDC_MFS_ON).click(IDOK);
    });
    const MacroSettingsData& s = stored();
    EXPECT_TRUE(s.sizeFiltersOn);
    // Only the second path value was edited, so the first keeps 0.333333 and does not become the
    // 0.33 on the screen.
    EXPECT_THAT(asVector(s.pathFirst), ElementsAre(0.333333));
    EXPECT_THAT(asVector(s.pathSecond), ElementsAre(12.5));
    EXPECT_EQ(s.sizeFirst.length(), 0);
}

// For a mouse message, wParam holds button flags and not a key: left 1, right 2, Ctrl 8 and middle
// 16 make 27, which equals VK_ESCAPE. The page must therefore look at the kind of message before
// it takes the code for a key.
TEST_F(MacroFiltersTest, AMouseMessageWithTheEscapeCodeDoesNotCancel)
{
    inSettings([](testkit::Script& user) {
        // Left, right and middle buttons with Ctrl held add up to the Escape code.
        user.inDialog([](HWND d) { PostMessage(testkit::findControl(d, IDC_MFA_SECOND), WM_MOUSEMOVE, VK_ESCAPE, 0); });
        // The mouse message is posted, so it waits in the queue; the pause gives it time to be
        // handled before OK closes the dialog.
        user.wait(10).click(IDOK);
    });
    // The call that stores the settings shows that the dialog ended with OK and was not cancelled.
    EXPECT_THAT(callsOf("SetMacroSettings"), ElementsAre("SetMacroSettings 500"));
}

// One page of the dialog, with an edit field on it that has the focus when Escape is pressed.
struct EscapeCase {
    const char* name;
    int tab;
    int field;
};

class MacroFiltersEscapeTest : public MacroFiltersTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(MacroFiltersEscapeTest, EscapeInAPageCancelsTheWholeDialog)
{
    inSettings([](testkit::Script& user) {
        // The typed 99 leaves an unsaved edit in the field, so a cancel that stored anything would
        // show.
        user.choose(IDC_MSET_TAB, GetParam().tab).type(GetParam().field, "99").key(VK_ESCAPE);
    });
    EXPECT_THAT(callsOf("SetMacroSettings"), IsEmpty());
    // Both stored values are checked for either page; each must still have its value from SetUp.
    EXPECT_EQ(stored().axisSecond[0], 30);
    EXPECT_EQ(stored().pathSecond[0], 8);
}

const EscapeCase kEscapes[] = {{"AnglePage", 0, IDC_MFA_SECOND}, {"SizePage", 1, IDC_MFS_PATH_SECOND}};

// The test framework accepts only letters, digits and underscores in these names and needs them to
// be unique, so each case carries its own.
INSTANTIATE_TEST_SUITE_P(Pages, MacroFiltersEscapeTest, testing::ValuesIn(kEscapes),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// Names the control that shows a picture, the tab it sits on, the file it is loaded from and the
// size in pixels expected of the loaded bitmap.
struct PictureCase {
    const char* name;
    int tab;
    int id;
    const char* file;
    int width;
    int height;
};
const PictureCase kPictures[] = {
    {"Angle90", 0, IDC_MFA_PICTURE_90, "MacroFilterAngle90.bmp", 96, 72},
    {"Angle180", 0, IDC_MFA_PICTURE_180, "MacroFilterAngle180.bmp", 96, 72},
    {"SectionAngle", 0, IDC_MFA_PICTURE_SECTION, "MacroFilterSectionAngle.bmp", 200, 72},
    {"PathDistance", 1, IDC_MFS_PICTURE_PATH, "MacroFilterPathDistance.bmp", 200, 88},
    {"SectionSize", 1, IDC_MFS_PICTURE_SIZE, "MacroFilterSectionSize.bmp", 200, 88},
};

class MacroFilterPictureTest : public MacroFiltersTest, public testing::WithParamInterface<PictureCase> {
protected:
    // TearDown also runs after a failed ASSERT, so the temporary library is removed even when the
    // test stops early.
    void TearDown() override
    {
        MacroFiltersTest::TearDown();
        library_.remove();
    }
    trxtest::TempLibrary library_;
};

TEST_P(MacroFilterPictureTest, ThePageShowsItsPictureWhenTheFileIsThere)
{
    const PictureCase& c = GetParam();
    inSettings([&c](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, c.tab).inDialog([&c](HWND d) {
            HWND button = testkit::findControl(d, c.id);
            // Asks the button for the bitmap it shows; the answer is null when none was set, which
            // the second half of the test relies on.
            auto bitmap = reinterpret_cast<HBITMAP>(SendMessage(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
            ASSERT_NE(bitmap, nullptr) << "the example library's " << c.file;
            BITMAP info{};
            ASSERT_NE(GetObject(bitmap, sizeof info, &info), 0);
            EXPECT_EQ(info.bmWidth, c.width);
            EXPECT_EQ(info.bmHeight, c.height);
            EXPECT_FALSE(IsWindowEnabled(button)) << "a picture, not a button";
        });
        user.click(IDCANCEL);
    });
    // The second half works in a temporary copy of the example library, so deleting the picture
    // leaves the examples as they are.
    library_.create("trx_filterpics", TRX_SOURCE_DIR "/examples/library");
    std::filesystem::remove(library_.machine(std::string("Settings/icons/") + c.file));
    // The settings are opened a second time, because the dialog has to be built again to find the
    // file gone.
    inSettings([&c](testkit::Script& user) {
        user.choose(IDC_MSET_TAB, c.tab).inDialog([&c](HWND d) {
            EXPECT_EQ(SendMessage(testkit::findControl(d, c.id), BM_GETIMAGE, IMAGE_BITMAP, 0), 0)
                << "no file, no picture";
        });
        user.click(IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(Pictures, MacroFilterPictureTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
