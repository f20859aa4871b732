// DlgLevelsTest.cpp - the levels dialog, driven through StartDlgLevels by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <CButtonST.h>
#include <Drawing.h>
#include <Trx_Texts.h>
#include <VlLevelsDlgData.h>

#include <string>
#include <vector>

#include "SettingsDialogFixture.h"
#include "resources/DlgLevels_ids.h"
#include "resources/DlgTextInput_ids.h"
#include "settingsdlg/DlgLevels.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A level as "name<relative:height" for comparing lists at a glance.
std::vector<std::string> levelsOf(const VlLevelsDlgData& data)
{
    // A level relative to nothing leaves the part after "<" empty, as in "Ground<:0". Heights
    // print without padding zeros, so 3500 gives "3500" and 12.5 gives "12.5".
    std::vector<std::string> out;
    for (const DrawingLevel& l : data.levels())
        out.push_back(l.name.str() + "<" + l.relativeTo.str() + ":" + Trx_String(l.height, 1, true).str());
    return out;
}

std::vector<std::string> comboItems(HWND dialog, int id)
{
    std::vector<std::string> out;
    HWND combo = GetDlgItem(dialog, id);
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is given no buffer size, so an item must fit in 255 characters plus the
        // closing zero.
        char text[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

std::string text(HWND dialog, int id)
{
    return testkit::windowText(GetDlgItem(dialog, id));
}

BOOL enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id));
}

// Starts each test with the same three levels, both in the current drawing and in data_, which is
// what the dialog edits. A test can so compare data_ with the drawing's recorded writes to see
// which of the two a step changed.
class LevelsDialogTest : public SettingsDialogFixture {
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        Trx_String error;
        // Roof names its base as "floor1" although the level is called Floor1. The tests use this
        // to show that names match whatever their case, while the stored spelling stays as it was
        // read.
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr("level Ground height=0\n"
                                                              "level Floor1 relative=Ground height=3500\n"
                                                              "level Roof relative=floor1 height=3000\n",
                                                              "\n"),
                                                     error))
            << error.c_str();
        // The levels must be in the drawing before data_ is initialized from it. The records are
        // cleared last, so that drawingWrites() counts what the dialog does and not this
        // preparation.
        data_.initialize(&transaction_);
        clearDrawingRecords();
    }
    void TearDown() override
    {
        // The current drawing is shared by the whole process, so levels left in it would still be
        // there for the next test.
        Drawing::current().clear();
        SettingsDialogFixture::TearDown();
    }

    // Answers the name prompt with a name.
    static void name(testkit::Script& user, const std::string& text)
    {
        // This just queues the two steps. The prompt has to be open when they are played, so a
        // click on the add button must come earlier in the script.
        user.type(IDC_TEXTINPUT_EDIT, text).click(IDOK);
    }
    // Answers the name prompt with a taken name and confirms the message.
    static void takenName(testkit::Script& user, const std::string& text)
    {
        // After the message is confirmed the prompt is open again, so the next queued step has to
        // answer it. The twentieth refusal is the exception: it ends the add.
        name(user, text);
        user.answerMessageBox(IDOK);
    }

    // Declared before data_, which is given its address, so it is destroyed after data_.
    AcTransaction transaction_;
    VlLevelsDlgData data_;
};

TEST_F(LevelsDialogTest, ShowsTheFirstLevelAndOnlyItsHeightCanBeEdited)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1478));
        EXPECT_THAT(comboItems(dialog, IDC_LEVELS_LIST), ElementsAre("Ground", "Floor1", "Roof"));
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_LEVELS_LIST, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(text(dialog, IDC_LEVELS_NAME), "Ground");
        // The level shown is left out of its own list of bases, so the entries change with the
        // selection.
        EXPECT_THAT(comboItems(dialog, IDC_LEVELS_RELATIVE), ElementsAre("Floor1", "Roof"));
        // Ground has no base, so no entry is selected and CB_GETCURSEL answers CB_ERR.
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_LEVELS_RELATIVE, CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(text(dialog, IDC_LEVELS_HEIGHT), "0.000");
        EXPECT_FALSE(enabled(dialog, IDC_LEVELS_NAME));
        EXPECT_FALSE(enabled(dialog, IDC_LEVELS_RELATIVE));
        EXPECT_FALSE(enabled(dialog, IDC_LEVELS_ABSOLUTE));
        EXPECT_TRUE(enabled(dialog, IDC_LEVELS_HEIGHT));
        // FromHandlePermanent returns an object only if one is attached to the window, and creates
        // no temporary CWnd as FromHandle would. Null therefore means that the button has no
        // object of its own. The cast itself checks nothing.
        auto* add = static_cast<CButtonST*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, IDC_LEVELS_ADD)));
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->GetIconId(), IDI_LEVELS_ADD);
        EXPECT_EQ(std::string(add->GetTooltipText()), dialString(131));
    });
    user.choose(IDC_LEVELS_LIST, "Roof");
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(text(dialog, IDC_LEVELS_NAME), "Roof");
        EXPECT_THAT(comboItems(dialog, IDC_LEVELS_RELATIVE), ElementsAre("Ground", "Floor1"));
        EXPECT_EQ(text(dialog, IDC_LEVELS_RELATIVE), "Floor1") << "selected ignoring case";
        EXPECT_EQ(text(dialog, IDC_LEVELS_HEIGHT), "3000.000");
        // The absolute height adds up the chain of bases: Roof 3000 + Floor1 3500 + Ground 0 =
        // 6500.
        EXPECT_EQ(text(dialog, IDC_LEVELS_ABSOLUTE), "6500.000");
    });
    user.key(VK_ESCAPE);
    EXPECT_FALSE(StartDlgLevels(data_));
}

TEST_F(LevelsDialogTest, HeightsAreStoredWhenAnotherLevelIsShownAndOnOk)
{
    testkit::Script user;
    // Choosing Roof stores the height typed for Floor1, and OK stores the one typed for Roof. The
    // number at the start of the text counts: "12.5abc" gives 12.5, and "high" gives 0.
    user.choose(IDC_LEVELS_LIST, "Floor1")
        .type(IDC_LEVELS_HEIGHT, "12.5abc")
        .choose(IDC_LEVELS_LIST, "Roof")
        .type(IDC_LEVELS_HEIGHT, "high")
        .click(IDOK);
    ASSERT_TRUE(StartDlgLevels(data_));
    EXPECT_THAT(levelsOf(data_), ElementsAre("Ground<:0", "Floor1<Ground:12.5", "Roof<floor1:0"));
    // Roof's absolute height follows the edit of its base: 0 + 12.5 + 0 = 12.5.
    EXPECT_EQ(data_.levels()[2].absolute, 12.5);
    EXPECT_THAT(drawingWrites(), IsEmpty()) << "the drawing changes only when the caller says so";
    EXPECT_EQ(data_.transaction(), &transaction_);
}

TEST_F(LevelsDialogTest, CancelLeavesTheCallersLevelsAlone)
{
    testkit::Script user;
    // The height is typed for Ground, which is then deleted. Both changes stay inside the dialog,
    // so after Cancel the caller still has Ground with height 0.
    user.type(IDC_LEVELS_HEIGHT, "99").click(IDC_LEVELS_DELETE).click(IDCANCEL);
    EXPECT_FALSE(StartDlgLevels(data_));
    EXPECT_THAT(levelsOf(data_), ElementsAre("Ground<:0", "Floor1<Ground:3500", "Roof<floor1:3000"));
}

TEST_F(LevelsDialogTest, TakenNamesAndTheWorldsNameAreRefusedUntilAFreeNameComes)
{
    testkit::Script user;
    user.click(IDC_LEVELS_ADD);
    // No level is called "wcs", yet the name is refused like a taken one. "FLOOR1" is refused
    // because it differs from Floor1 in case alone.
    takenName(user, "wcs");
    takenName(user, "FLOOR1");
    name(user, "Mezzanine");
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog, IDC_LEVELS_LIST), ElementsAre("Ground", "Floor1", "Roof", "Mezzanine"));
        // A new level goes to the end of the list, here index 3, and becomes the level shown, so
        // the next edits are meant for it.
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_LEVELS_LIST, CB_GETCURSEL, 0, 0), 3);
        EXPECT_EQ(text(dialog, IDC_LEVELS_NAME), "Mezzanine");
        EXPECT_TRUE(enabled(dialog, IDC_LEVELS_RELATIVE)) << "a new level chooses what it is relative to";
    });
    // Going to Ground stores both the base and the height of Mezzanine, as the expected list at
    // the end confirms.
    user.choose(IDC_LEVELS_RELATIVE, "Floor1").type(IDC_LEVELS_HEIGHT, "1200").choose(IDC_LEVELS_LIST, "Ground");
    // The choice of a base is open for the level just added but stays closed for Ground, which
    // came with the drawing.
    user.inDialog([](HWND dialog) { EXPECT_FALSE(enabled(dialog, IDC_LEVELS_RELATIVE)); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgLevels(data_));
    EXPECT_THAT(levelsOf(data_),
                ElementsAre("Ground<:0", "Floor1<Ground:3500", "Roof<floor1:3000", "Mezzanine<Floor1:1200"));

    const auto& boxes = testkit::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, std::string(dialString(857)) + ".\n" + dialString(858) + ".");
    EXPECT_EQ(boxes[0].caption, dialString(856));
    // The type holds the buttons and the icon in one number, and the mask leaves the icon bits for
    // the comparison.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
}

TEST_F(LevelsDialogTest, TheNamePromptStartsFromTheNewLevelTextAndCancelAddsNothing)
{
    testkit::Script user;
    user.click(IDC_LEVELS_ADD);
    user.inDialog([](HWND prompt) {
        EXPECT_EQ(testkit::windowText(prompt), dialString(87));
        EXPECT_EQ(text(prompt, IDC_TEXTINPUT_EDIT), dialString(171));
    });
    // The two clicks meet different windows: Cancel closes the name prompt, and OK then closes the
    // levels dialog behind it.
    user.click(IDCANCEL).click(IDOK);
    ASSERT_TRUE(StartDlgLevels(data_));
    EXPECT_EQ(data_.levels().size(), 3u);
}

TEST_F(LevelsDialogTest, TwentyRefusedNamesEndTheAddWithNothingAdded)
{
    testkit::Script user;
    user.click(IDC_LEVELS_ADD);
    // Even rounds try "roof", taken but for its case, and odd rounds "wcs". After the twentieth
    // refusal the prompt does not return, so the next queued check meets the levels dialog, still
    // showing Ground.
    for (int i = 0; i < 20; ++i)
        takenName(user, i % 2 ? "wcs" : "roof");
    user.inDialog([](HWND dialog) { EXPECT_EQ(text(dialog, IDC_LEVELS_NAME), "Ground"); });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgLevels(data_));
    EXPECT_EQ(data_.levels().size(), 3u);
    EXPECT_EQ(testkit::messageBoxes().size(), 20u);
}

// One deletion: the level to choose and delete, the level expected to be shown next, and the whole
// list expected after 7 has been typed as the height of that level.
struct DeleteCase {
    const char* name;
    const char* deleted;
    const char* shownAfter;
    std::vector<std::string> left;
};
// GoogleTest finds this overload through the argument's type and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const DeleteCase& c, std::ostream* out)
{
    *out << c.name;
}

class LevelsDeleteTest : public LevelsDialogTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(LevelsDeleteTest, DeletingShowsTheLevelBeforeOrTheNewFirstOne)
{
    const DeleteCase& c = GetParam();
    testkit::Script user;
    user.choose(IDC_LEVELS_LIST, c.deleted).click(IDC_LEVELS_DELETE);
    // Capturing by reference is enough because the script is played by StartDlgLevels below, while
    // the parameter still exists.
    user.inDialog([&c](HWND dialog) {
        EXPECT_EQ(text(dialog, IDC_LEVELS_NAME), c.shownAfter);
        EXPECT_EQ(text(dialog, IDC_LEVELS_LIST), c.shownAfter) << "the list names the level shown";
        EXPECT_TRUE(enabled(dialog, IDC_LEVELS_HEIGHT));
    });
    // An edit after the delete lands on the level shown.
    user.type(IDC_LEVELS_HEIGHT, "7").click(IDOK);
    ASSERT_TRUE(StartDlgLevels(data_));
    EXPECT_THAT(levelsOf(data_), testing::ElementsAreArray(c.left));
    EXPECT_THAT(testkit::messageBoxes(), IsEmpty()) << "no question before a delete";
}

// A level whose base is deleted is left with none and keeps its relative height. In the Middle
// case Roof turns from "floor1:3000" into ":3000" and is not moved on to Ground. The 7 marks the
// level shown after the deletion.
const DeleteCase kDeleteCases[] = {
    {"First", "Ground", "Floor1", {"Floor1<:7", "Roof<floor1:3000"}},
    {"Middle", "Floor1", "Ground", {"Ground<:7", "Roof<:3000"}},
    {"Last", "Roof", "Floor1", {"Ground<:0", "Floor1<Ground:7"}},
};
// The names become parts of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, LevelsDeleteTest, testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelsDialogTest, WithNoLevelLeftNothingIsShownNorEditable)
{
    testkit::Script user;
    // Deleting the first level shows the new first one, so three clicks in a row remove Ground,
    // Floor1 and Roof without choosing anything in between.
    for (int i = 0; i < 3; ++i)
        user.click(IDC_LEVELS_DELETE);
    user.inDialog([](HWND dialog) {
        EXPECT_THAT(comboItems(dialog, IDC_LEVELS_LIST), IsEmpty());
        EXPECT_EQ(text(dialog, IDC_LEVELS_NAME), "");
        EXPECT_EQ(text(dialog, IDC_LEVELS_HEIGHT), "");
        EXPECT_FALSE(enabled(dialog, IDC_LEVELS_HEIGHT));
        EXPECT_FALSE(enabled(dialog, IDC_LEVELS_DELETE));
    });
    // A level added now is shown and editable again.
    user.click(IDC_LEVELS_ADD);
    name(user, "Base");
    // Negative heights are accepted, and a level added to an empty list has no base.
    user.type(IDC_LEVELS_HEIGHT, "-250").click(IDOK);
    ASSERT_TRUE(StartDlgLevels(data_));
    EXPECT_THAT(levelsOf(data_), ElementsAre("Base<:-250"));
}

}  // namespace
