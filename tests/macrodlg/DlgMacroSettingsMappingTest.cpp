// DlgMacroSettingsMappingTest.cpp - the standards-mapping page in its place
// in the macro settings, opened from the constraints editor.
#include <MacroSettingsData.h>
#include <fpspread.h>
#include <fpspread_user.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <algorithm>
#include <string>

#include "ConstrEditorFixture.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgEditConstraints_ids.h"
#include "resources/DlgMacroFilterAngleTab_ids.h"
#include "resources/DlgMacroSettings_ids.h"
#include "resources/DlgStandardsMappingPage_ids.h"
#include "standards/VlSSMapping.h"
#include "tests/support/MappingStandards.h"
#include "tests/support/TempLibrary.h"
#include "tests/support/TestTexts.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using trxtest::kGapRow;
using trxtest::kMappingFileHeader;
using trxtest::kNameRow;

// Checks when the standards page writes mapping files and when it changes the macro's own
// settings, which are two separate things. SetUp builds a temporary library and a drawing, and
// ties candidates_ to the settings through mappingPageData. The tests then work in the preview
// grid and leave by OK, Cancel or Escape. OK stores new keys in stored() and lines in the file;
// going from one standard to another writes the line at once, and a later Cancel leaves that line
// in place.
constexpr int kStandardsTab = 5;

HWND preview(HWND dialog)
{
    return testkit::findControl(dialog, IDC_MAPPING_PREVIEW);
}

// Chooses in the preview row's combo the candidate shown as text.
void choose(testkit::Script& user, int row, const char* text)
{
    // The values are captured by copy because the step runs when the script plays, after this
    // function has returned. The index is looked up in the open combo by text, so the tests do not
    // depend on the order of the candidates.
    user.inDialog([row, text](HWND d) {
        int index = trxtest::itemIndex(preview(d), 2, row, text);
        EXPECT_TRUE(fpspread_user::ChooseInCombo(preview(d), 2, row, index)) << text;
    });
}

/// The constraints editor's macro with the standards of the mapping page's
/// own tests: "Endplate" without a key yet and "Sub\Other" mapped to a
/// group, in a copy of the example library whose mapping files the page may
/// write.
class MacroSettingsMappingTest : public ConstrEditorFixture {
protected:
    void SetUp() override
    {
        ConstrEditorFixture::SetUp();
        library_.create("trx_msetmap", TRX_SOURCE_DIR "/examples/library");
        // The example's standards are cleared from the copy, so that the folder holds just the
        // mapping standards written below and no earlier mapping file.
        std::filesystem::remove_all(library_.machine("Connection Standards"));
        std::filesystem::create_directories(library_.machine("Connection Standards"));
        reloadTexts();
        gSettings.showStandardsErrors = false;
        trxtest::writeMappingStandards(library_.machine("Connection Standards"));
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr(trxtest::kMappingFixtureDrawing, "\n"), error))
            << error.c_str();
        // Endplate can only be looked up once the drawing lines are read, and candidates_ is
        // filled before its address goes to mappingPageData. The assertions stop the set-up at the
        // first step that fails.
        ASSERT_EQ(candidates_.initAllVarsFromMacro(Drawing::current().findMacro("Endplate"), nullptr), Acad::eOk);
        stored().mapping = trxtest::mappingPageData(&candidates_);
    }
    void TearDown() override
    {
        ConstrEditorFixture::TearDown();
        library_.remove();
    }

    [[nodiscard]] std::string mappingFile() const { return library_.read("Connection Standards/Endplate.map"); }

    /// Opens the editor and its settings on the standards page, runs the
    /// steps there and leaves the editor by OK.
    template <typename Steps>
    static void inStandardsPage(Steps steps)
    {
        inSettings([&steps](testkit::Script& user) {
            user.choose(IDC_MSET_TAB, kStandardsTab);
            steps(user);
        });
    }

    trxtest::TempLibrary library_;
    VlSSMapping candidates_;
};

TEST_F(MacroSettingsMappingTest, OkStoresTheChoicesUnderANewKeyAndHandsTheKeyToTheMacro)
{
    inStandardsPage([this](testkit::Script& user) {
        user.inDialog([](HWND d) {
            EXPECT_TRUE(IsWindowVisible(GetParent(preview(d)))) << "the page shows in its tab";
            EXPECT_EQ(SSGetMaxRows(preview(d)), 7) << "Endplate's preview";
        });
        choose(user, kGapRow, "Plates.w");
        choose(user, kNameRow, "Prof1.PrPlMaterial");
        user.inDialog([this](HWND) { EXPECT_EQ(mappingFile(), "") << "nothing written before OK"; });
        user.click(IDOK);
    });
    EXPECT_THAT(callsOf("SetMacroSettings"), ElementsAre("SetMacroSettings 500"));
    const TabMappingData& mapping = stored().mapping;
    ASSERT_EQ(mapping.mappingKeys.logicalLength, 2);
    // Endplate started without a key, so OK draws a new one of 24 characters; the group's key
    // beside it must come through unchanged.
    ASSERT_EQ(mapping.mappingKeys[0].length(), 24);
    EXPECT_EQ(mapping.mappingKeys[1].str(), "Module.Plates");
    EXPECT_TRUE(stored().mappingsChanged);
    // The new key is not known beforehand, so the expected line is built around the one that was
    // stored. The literal is split before Distance because a hex escape takes in every hex digit
    // that follows, and D is one.
    EXPECT_EQ(mappingFile(), kMappingFileHeader + mapping.mappingKeys[0].str() +
                                 "=gap\x83Plates\x95"
                                 "Distance w\xBFplateName\x83\x95PrPlMaterial Prof1\r\n");
    EXPECT_FALSE(library_.exists("Connection Standards/Sub/Other.map")) << "a group standard stores no mapping";
}

TEST_F(MacroSettingsMappingTest, TheStoredChoicesUnchangedLeaveKeyFileAndFlagAlone)
{
    const std::string stored_ = kMappingFileHeader + "K1=gap\x83Plates\x95" + "Distance t\r\n";
    library_.write("Connection Standards/Endplate.map", stored_);
    stored().mapping.mappingKeys[0] = "K1";
    inStandardsPage([](testkit::Script& user) {
        user.inDialog([](HWND d) {
            EXPECT_EQ(trxtest::cellData(preview(d), 2, kGapRow), "Plates.t") << "the stored choice shown";
        });
        // OK still writes the settings as a whole, but choices that match the file must not draw a
        // new key, raise mappingsChanged or rewrite the line.
        user.click(IDOK);
    });
    EXPECT_THAT(callsOf("SetMacroSettings"), ElementsAre("SetMacroSettings 500"));
    EXPECT_EQ(stored().mapping.mappingKeys[0].str(), "K1");
    EXPECT_FALSE(stored().mappingsChanged);
    EXPECT_EQ(mappingFile(), stored_);
}

struct LeaveCase {
    const char* name;
    void (*leave)(testkit::Script&);
};
const LeaveCase kLeaves[] = {
    {"Cancel", [](testkit::Script& u) { u.click(IDCANCEL); }},
    {"EscapeInAFilterPage", [](testkit::Script& u) { u.choose(IDC_MSET_TAB, 0).focus(IDC_MFA_SECOND).key(VK_ESCAPE); }},
    {"EscapeInTheStandardsPage", [](testkit::Script& u) { u.focus(IDC_MAPPING_LIST).key(VK_ESCAPE); }},
};

class MacroSettingsMappingLeaveTest : public MacroSettingsMappingTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(MacroSettingsMappingLeaveTest, KeepsTheOldSettingsAndTheLinesAlreadyWritten)
{
    inStandardsPage([this](testkit::Script& user) {
        choose(user, kGapRow, "Plates.w");
        testkit::spread::clickCell(user, IDC_MAPPING_LIST, 1, 2);  // leaving the standard saves its mapping
        user.inDialog([this](HWND) { EXPECT_NE(mappingFile(), ""); });
        GetParam().leave(user);
    });
    EXPECT_THAT(callsOf("SetMacroSettings"), IsEmpty());
    // The file already has a line under a new key, yet the settings still hold the empty key,
    // since they are written at OK alone.
    EXPECT_EQ(stored().mapping.mappingKeys[0].str(), "");
    EXPECT_FALSE(stored().mappingsChanged);
    const std::string file = mappingFile();
    // Two line ends mean the header and a single mapping line, so what follows the header is that
    // line. Its first 24 characters are the drawn key, which the test cannot know and cuts off
    // before comparing.
    ASSERT_EQ(std::count(file.begin(), file.end(), '\n'), 2) << file;
    const std::string line = file.substr(kMappingFileHeader.size());
    EXPECT_EQ(line.substr(24),
              "=gap\x83Plates\x95"
              "Distance w\r\n")
        << "the line stays under the key the dialog drew";
}

INSTANTIATE_TEST_SUITE_P(Leaves, MacroSettingsMappingLeaveTest, testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
