// DlgMacroPatternPropsTest.cpp - the pattern-properties dialog, opened from the bolt tab of the
// example macro by a scripted user; every change reaches the drawing at once.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <memory>
#include <string>
#include <vector>

#include "MacroPageFixture.h"
#include "resources/DlgMacroPatternProps_ids.h"
#include "resources/DlgMacroTab_ids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(testkit::findControl(dialog, id)) != FALSE;
}

// BM_GETCHECK returns a BST_ value, so the third state can be told apart from plain off, which a
// bool could not do.
UINT checkOf(HWND dialog, int id)
{
    return static_cast<UINT>(SendMessage(testkit::findControl(dialog, id), BM_GETCHECK, 0, 0));
}

class PatternPropsTest : public MacroPageFixture {
protected:
    // This is the fixture's data, not the page's. Tests set it up before open(), and play() hands
    // back the page's own copy, so the two can be compared afterwards.
    MacroPatternProps& pattern() { return data.tabs[kBoltTab].patterns[0]; }

    /// Opens the bolt tab and starts a script whose first step presses the
    /// pattern's button (a designed one, or a button cell of the grid); the
    /// steps added after it run in the pattern dialog.
    testkit::Script& open()
    {
        page_ = openBoltTab();
        user_ = std::make_unique<testkit::Script>();
        // A positive buttonRef is the id of a designed button. Otherwise its negated value is the
        // position in the grid, so -3 presses the button cell at 3.
        const int ref = page_->tab()->patterns[0].buttonRef;
        if (ref > 0)
            user_->click(ref);
        else
            testkit::spread::pressButton(*user_, IDC_MTAB_GRID, 2, -ref);
        return *user_;
    }
    /// Plays the script on the page; the page's copy of the pattern afterwards.
    const MacroPatternProps& play()
    {
        user_->play(page_->GetSafeHwnd());
        // A step left over means that the dialog closed too early or never opened, and the checks
        // inside that step would have been skipped without a sound.
        EXPECT_EQ(user_->remaining(), 0u);
        return page_->tab()->patterns[0];
    }

    // Both members are null until open() has run, so play() must come after it.
    DlgMacroTab* page_ = nullptr;
    std::unique_ptr<testkit::Script> user_;
};

TEST_F(PatternPropsTest, ShowsTheFirstPanelAndTheFlags)
{
    MacroPatternProps& p = pattern();
    // The values stand for enable, text, list, second text, choice and panel flag. Choice 1 counts
    // from 0 and so shows the second entry, "Middle".
    p.panels[0] = {1, "40", {}, "edge", 1, true};
    p.panels[0].list.append("Default");
    p.panels[0].list.append("custom");
    p.panels[1].choice = -1;
    p.flags[3] = -1;
    testkit::Script& user = open();
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), "Pattern properties");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_PATTERN_CHOICE1)), "Middle");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_PATTERN_CHOICE2)), "(varies)");
        EXPECT_EQ(testkit::windowText(testkit::findControl(d, IDC_PATTERN_TEXT1)), "40");
        EXPECT_TRUE(enabled(d, IDC_PATTERN_TEXT1)) << "its enable box is checked";
        EXPECT_FALSE(enabled(d, IDC_PATTERN_TEXT2));
        EXPECT_EQ(checkOf(d, IDC_PATTERN_PANEL_FLAG1), static_cast<UINT>(BST_CHECKED));
        // Flag value -1 stands for "varies" and appears as the undetermined state of the box.
        EXPECT_EQ(checkOf(d, IDC_PATTERN_FLAG_D), static_cast<UINT>(BST_INDETERMINATE));
        HWND grid = testkit::findControl(d, IDC_PATTERN_GRID1);
        ASSERT_EQ(SSGetMaxRows(grid), 2);
        char cell[64] = {};
        // Rows count from 1, so row 2 holds the second list entry, "custom".
        SSGetData(grid, 1, 2, cell, sizeof cell);
        EXPECT_STREQ(cell, "custom");
    });
    user.click(IDOK);
    play();
    EXPECT_THAT(updates(), IsEmpty()) << "nothing changed, so nothing reaches the drawing";
}

// ---- The three-state mapping, both ways ---------------------------------------------------------

struct TriStateCase {
    const char* name;
    int value;   ///< the flag as it comes
    UINT shown;  ///< the box's state
    int clicks;  ///< on the box
    int stored;  ///< the flag handed back
};

// A click moves the box from off to on, from on to undetermined and from there back to off. The
// last row's three clicks therefore run 1, -1, 0, 1.
const TriStateCase kTriStates[] = {
    {"OffClickedOn", 0, BST_UNCHECKED, 1, 1},     {"OnClickedUndetermined", 1, BST_CHECKED, 1, -1},
    {"VariesKept", -1, BST_INDETERMINATE, 0, -1}, {"VariesClickedOff", -1, BST_INDETERMINATE, 1, 0},
    {"TwoClicksBackToOn", 1, BST_CHECKED, 3, 1},
};

class PatternTriStateTest : public PatternPropsTest, public testing::WithParamInterface<TriStateCase> {};

TEST_P(PatternTriStateTest, BoxShowsTheFlagAndHandsBackItsState)
{
    const TriStateCase& c = GetParam();
    pattern().flags[0] = c.value;
    // The same value goes into a pattern flag and a panel's enable field, because both kinds of
    // box must follow the same mapping.
    pattern().panels[0].enable = c.value;
    testkit::Script& user = open();
    user.inDialog([&](HWND d) {
        EXPECT_EQ(checkOf(d, IDC_PATTERN_FLAG_A), c.shown);
        EXPECT_EQ(checkOf(d, IDC_PATTERN_ENABLE1), c.shown);
    });
    for (int i = 0; i < c.clicks; ++i)
        user.click(IDC_PATTERN_FLAG_A).click(IDC_PATTERN_ENABLE1);
    user.click(IDOK);
    const MacroPatternProps& after = play();
    EXPECT_EQ(after.flags[0], c.stored);
    EXPECT_EQ(after.panels[0].enable, c.stored);
    if (c.clicks > 0) {  // an untouched box changes nothing, so nothing is written
        // The page's copy alone would not prove the hand-over, so the value is read again from the
        // macro stored in the drawing.
        const MacroData& written = *Drawing::current().findMacro("EndPlate1")->macroData();
        EXPECT_EQ(written.tabs[kBoltTab].patterns[0].flags[0], c.stored) << "the macro in the drawing has it";
    }
}

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(States, PatternTriStateTest, testing::ValuesIn(kTriStates),
                         [](const testing::TestParamInfo<TriStateCase>& i) { return std::string(i.param.name); });

TEST_F(PatternPropsTest, TheFourthChoiceStandsForVaries)
{
    // Starting from -1 makes "Start" a real change to 0, and "(varies)" a second one back to -1.
    pattern().panels[0].choice = -1;
    testkit::Script& user = open();
    user.choose(IDC_PATTERN_CHOICE1, "Start");
    user.inDialog([](HWND) { EXPECT_THAT(updates(), ElementsAre("Rows.props=0,0,,,0,;0,0,,,0,;0000")); });
    user.choose(IDC_PATTERN_CHOICE1, "(varies)");
    user.click(IDOK);
    EXPECT_EQ(play().panels[0].choice, -1);
    // The two choices give one update each, and OK adds none.
    EXPECT_EQ(updates().size(), 2u);
}

// ---- Handing over -------------------------------------------------------------------------------

TEST_F(PatternPropsTest, EveryKeystrokeAndGridChoiceReachesTheDrawing)
{
    MacroPatternProps& p = pattern();
    // The text box takes input only while its panel's enable flag is set.
    p.panels[0].enable = 1;
    // The grid needs a list entry to have a row whose combo can be used.
    p.panels[1].list.append("Default");
    testkit::Script& user = open();
    user.typeInto(IDC_PATTERN_TEXT1, "ab");
    testkit::spread::chooseInCombo(user, IDC_PATTERN_GRID2, 1, 1, 1);
    user.click(IDOK);
    const MacroPatternProps& after = play();
    // Each panel is written as choice, enable, text, second text, panel flag and list, and the
    // four pattern flags close the line. Typing "ab" gives one update for "a" and one for "ab",
    // then the grid choice replaces Default with (varies).
    EXPECT_THAT(updates(),
                ElementsAre("Rows.props=0,1,a,,0,;0,0,,,0,Default;0000", "Rows.props=0,1,ab,,0,;0,0,,,0,Default;0000",
                            "Rows.props=0,1,ab,,0,;0,0,,,0,(varies);0000"));
    EXPECT_EQ(after.panels[0].text, "ab");
}

TEST_F(PatternPropsTest, OnlyTheFirstPanelAppliesInMode1AndTheSecondKeepsItsValues)
{
    MacroPatternProps& p = pattern();
    p.mode = 1;
    // The values differ from the defaults, so a panel that was reset or emptied would show up in
    // the comparison below.
    p.panels[1] = {1, "kept", {}, "second", 2, true};
    p.panels[1].list.append("x");
    testkit::Script& user = open();
    user.inDialog([](HWND d) {
        for (int id : {IDC_PATTERN_CHOICE2_LABEL, IDC_PATTERN_CHOICE2, IDC_PATTERN_ENABLE2, IDC_PATTERN_TEXT2,
                       IDC_PATTERN_SECOND2_LABEL, IDC_PATTERN_SECOND2, IDC_PATTERN_PANEL_FLAG2, IDC_PATTERN_FLAG_A,
                       IDC_PATTERN_FLAG_B, IDC_PATTERN_FLAG_C, IDC_PATTERN_FLAG_D})
            EXPECT_FALSE(enabled(d, id)) << id;
        EXPECT_TRUE(enabled(d, IDC_PATTERN_SECOND1));
    });
    user.type(IDC_PATTERN_SECOND1, "s");
    user.click(IDOK);
    const MacroPatternProps& after = play();
    EXPECT_EQ(after.panels[0].secondText, "s");
    EXPECT_TRUE(after.panels[1] == p.panels[1]);
    // The second panel is still written in full although its controls are disabled, so its values
    // survive in the drawing too.
    EXPECT_THAT(updates(), ElementsAre("Rows.props=0,0,,s,0,;2,1,kept,second,1,x;0000"));
}

TEST_F(PatternPropsTest, InMode2TheLastTwoBoxesFollowTheSecond)
{
    pattern().mode = 2;
    testkit::Script& user = open();
    user.inDialog([](HWND d) {
        EXPECT_FALSE(enabled(d, IDC_PATTERN_FLAG_C));
        EXPECT_FALSE(enabled(d, IDC_PATTERN_FLAG_D));
    });
    // The first click takes the second flag from 0 to 1, and only the checked state opens the two
    // boxes after it.
    user.click(IDC_PATTERN_FLAG_B);
    user.inDialog([](HWND d) {
        EXPECT_TRUE(enabled(d, IDC_PATTERN_FLAG_C));
        EXPECT_TRUE(enabled(d, IDC_PATTERN_FLAG_D));
    });
    user.click(IDC_PATTERN_FLAG_C);
    user.click(IDC_PATTERN_FLAG_B);  // undetermined: not checked
    user.inDialog([](HWND d) { EXPECT_FALSE(enabled(d, IDC_PATTERN_FLAG_C)); });
    user.click(IDOK);
    const MacroPatternProps& after = play();
    EXPECT_EQ(after.flags[1], -1);
    // Disabling the third box does not clear it. The 1 it got while the second was checked is
    // handed back.
    EXPECT_EQ(after.flags[2], 1);
}

}  // namespace
