// DlgMacroBoltAdvancedTest.cpp - the bolt-advanced dialog, opened by the Advanced button of the
// example macro's bolt tab; every change reaches the drawing at once.
#include <fpspread.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>

#include <memory>
#include <string>
#include <vector>

#include "MacroPageFixture.h"
#include "macrodlg/DlgMacroBoltAdvanced.h"
#include "resources/DlgMacroBoltAdvanced_ids.h"
#include "resources/DlgMacroTab_ids.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(testkit::findControl(dialog, id)) != FALSE;
}

UINT checkOf(HWND dialog, int id)
{
    // BM_GETCHECK comes back as an LRESULT; the cast to UINT lets callers compare it with the BST_
    // constants cast the same way, without a signed/unsigned mismatch.
    return static_cast<UINT>(SendMessage(testkit::findControl(dialog, id), BM_GETCHECK, 0, 0));
}

std::string text(HWND dialog, int id)
{
    return testkit::windowText(testkit::findControl(dialog, id));
}

// Sets only the four fields these tests vary. The two left at their defaults still take part in
// the written form, where they appear as the empty fields at the end, as in "1,-1,6,20,,".
MacroSlottedHole slot(int active, int type, const char* radius, const char* length)
{
    MacroSlottedHole s;
    s.active = active;
    s.slotType = type;
    s.radius = radius;
    s.length = length;
    return s;
}

// Each test first changes bolts(), then calls open() to get the script and queue its steps, and
// last play() to run them. Keep that order: the steps only run inside play(), so expectations
// about the outcome belong after it, and expectations about a moment in between belong in an
// inDialog step.
class BoltAdvancedTest : public MacroPageFixture {
protected:
    MacroBoltData& bolts() { return data.tabs[kBoltTab].boltData; }

    /// Opens the bolt tab and starts a script whose first step presses
    /// Advanced; the steps added after it run in the bolt-advanced dialog.
    testkit::Script& open()
    {
        // The page is opened right here, while the click below is only queued. A change made to
        // bolts() after this call is not part of what the page was opened with.
        page_ = openBoltTab();
        user_ = std::make_unique<testkit::Script>();
        user_->click(IDC_MTAB_ADVANCED);
        return *user_;
    }
    /// Plays the script on the page; the tab's bolt data afterwards.
    const MacroBoltData& play()
    {
        user_->play(page_->GetSafeHwnd());
        // Without this check a script that stopped early would pass unnoticed, because the
        // expectations inside its unplayed inDialog steps would never run.
        EXPECT_EQ(user_->remaining(), 0u);
        return page_->tab()->boltData;
    }
    static const MacroBoltData& drawingBolts()
    {
        // Looks the macro up again in the current drawing, so a test can tell what reached the
        // drawing from what only the page's tab holds.
        return Drawing::current().findMacro("EndPlate1")->macroData()->tabs[kBoltTab].boltData;
    }

    DlgMacroTab* page_ = nullptr;
    // Held by the fixture because open() hands out a reference to it and play() still needs it
    // after the test has added its steps.
    std::unique_ptr<testkit::Script> user_;
};

TEST_F(BoltAdvancedTest, ShowsTheTabsBoltData)
{
    // The value 2 is the third state of the check box and is expected below as BST_INDETERMINATE.
    bolts().tapped = 2;
    bolts().penetrationLength = "5";
    AcArray<bool> flags;
    flags.append(true);
    flags.append(false);
    // Flags and names are paired by position: A gets true and B gets false. Row 1 of the grid
    // therefore holds "1" in its first column, and row 2 holds "B" in its second.
    bolts().setHoleColumns(flags, strToArr("A;B"));
    testkit::Script& user = open();
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), "Bolt details");
        EXPECT_EQ(text(d, IDC_BOLTADV_COMPOSITION), "8.8");
        EXPECT_EQ(text(d, IDC_BOLTADV_DIAMETER), "20");
        EXPECT_EQ(text(d, IDC_BOLTADV_HOLE_TOLERANCE), "2");
        EXPECT_EQ(text(d, IDC_BOLTADV_PENETRATION), "5");
        EXPECT_EQ(text(d, IDC_BOLTADV_NUT1_LABEL), "Nut1");
        EXPECT_EQ(checkOf(d, IDC_BOLTADV_TAPPED), static_cast<UINT>(BST_INDETERMINATE));
        EXPECT_EQ(checkOf(d, IDC_BOLTADV_NUT1), static_cast<UINT>(BST_CHECKED));
        EXPECT_FALSE(enabled(d, IDC_BOLTADV_OPTION)) << "no option without an option count";
        EXPECT_EQ(text(d, IDC_BOLTADV_OPTION_LABEL), "No option");
        HWND picture = testkit::findControl(d, IDC_BOLTADV_PICTURE);
        EXPECT_NE(SendMessage(picture, BM_GETIMAGE, IMAGE_BITMAP, 0), 0) << "the bolt picture is shown";
        EXPECT_FALSE(IsWindowEnabled(picture));
        HWND grid = testkit::findControl(d, IDC_BOLTADV_HOLE_COLUMNS);
        ASSERT_EQ(SSGetMaxRows(grid), 2);
        char cell[32] = {};
        SSGetData(grid, 2, 2, cell, sizeof cell);
        EXPECT_STREQ(cell, "B");
        SSGetData(grid, 1, 1, cell, sizeof cell);
        EXPECT_STREQ(cell, "1");
    });
    user.click(IDOK);
    play();
    EXPECT_THAT(updates(), IsEmpty()) << "OK applies, but nothing changed";
}

TEST_F(BoltAdvancedTest, EveryChangeIsAppliedAtOnceAndEnterKeepsTheDialogOpen)
{
    testkit::Script& user = open();
    // A choice in a combo box is applied without a further step, unlike the typed tolerance below,
    // which stays in its field until Return applies it.
    user.choose(IDC_BOLTADV_DIAMETER, "24");
    user.inDialog([](HWND) { EXPECT_THAT(updates(), ElementsAre("bolt.diameter=24")); });
    user.typeInto(IDC_BOLTADV_HOLE_TOLERANCE, "3");
    user.inDialog([](HWND) { EXPECT_EQ(updates().size(), 1u) << "an edit waits for the next apply"; });
    user.key(VK_RETURN);
    user.inDialog([](HWND d) {
        EXPECT_THAT(updates(), ElementsAre("bolt.diameter=24", "bolt.holeTolerance=3"));
        EXPECT_TRUE(IsWindowVisible(d));
    });
    user.click(IDC_BOLTADV_TAPPED);
    user.click(IDC_BOLTADV_TAPPED);  // the third state is never reached by clicks
    user.key(VK_ESCAPE);
    const MacroBoltData& after = play();
    // The two clicks give tapped=1 and then tapped=0. A third state in the click cycle would show
    // up here as another value, and Escape adds no entry of its own.
    EXPECT_THAT(updates(), ElementsAre("bolt.diameter=24", "bolt.holeTolerance=3", "bolt.tapped=1", "bolt.tapped=0"));
    EXPECT_EQ(after.holeTolerance, "3") << "Escape keeps what was applied";
    EXPECT_EQ(drawingBolts().diameter, "24");
}

TEST_F(BoltAdvancedTest, NutsAndWashersFollowTheCompositionAcrossApplies)
{
    testkit::Script& user = open();
    // This composition leaves only the first nut available. The choice is applied while the other
    // four controls are disabled, which is the moment their stored values could get lost.
    user.choose(IDC_BOLTADV_COMPOSITION, "4.6");
    user.inDialog([](HWND d) {
        EXPECT_TRUE(enabled(d, IDC_BOLTADV_NUT1));
        for (int id : {IDC_BOLTADV_NUT2, IDC_BOLTADV_WASHER1, IDC_BOLTADV_WASHER2, IDC_BOLTADV_WASHERS})
            EXPECT_FALSE(enabled(d, id)) << id;
    });
    user.choose(IDC_BOLTADV_COMPOSITION, "8.8");
    user.inDialog([](HWND d) {
        for (int id : {IDC_BOLTADV_NUT2, IDC_BOLTADV_WASHER1, IDC_BOLTADV_WASHER2, IDC_BOLTADV_WASHERS})
            EXPECT_TRUE(enabled(d, id)) << id << " applies again";
        EXPECT_EQ(checkOf(d, IDC_BOLTADV_NUT2), static_cast<UINT>(BST_UNCHECKED));
    });
    user.click(IDC_BOLTADV_NUT2);
    user.click(IDOK);
    const MacroBoltData& after = play();
    EXPECT_EQ(after.nut2, 1);
    EXPECT_EQ(after.washers, 0) << "not written over with -1";
    EXPECT_EQ(drawingBolts().nut2, 1);
    EXPECT_EQ(drawingBolts().washer1, 0);
    // Looks through every update of the whole run, including those made while the controls were
    // disabled, so a passing -1 that a later apply corrected would still fail the test.
    EXPECT_THAT(updates(), Not(Contains(testing::HasSubstr("=-1"))));
    EXPECT_THAT(updates(), Contains("bolt.nut2=1"));
}

TEST_F(BoltAdvancedTest, TheNutLabelTogglesItsButtonWithoutApplying)
{
    testkit::Script& user = open();
    // The label acts as a second way to toggle the button, but it only changes what is shown. The
    // new state reaches the data with the next apply, here the OK, which gives the single update
    // below.
    user.click(IDC_BOLTADV_NUT1_LABEL);
    user.inDialog([](HWND d) {
        EXPECT_EQ(checkOf(d, IDC_BOLTADV_NUT1), static_cast<UINT>(BST_UNCHECKED));
        EXPECT_THAT(updates(), IsEmpty());
    });
    user.click(IDOK);
    EXPECT_EQ(play().nut1, 0);
    EXPECT_THAT(updates(), ElementsAre("bolt.nut1=0"));
}

TEST_F(BoltAdvancedTest, TheOptionIsOfferedOnlyWithAnOptionCount)
{
    bolts().optionCount = 1;
    testkit::Script& user = open();
    user.inDialog([](HWND d) { EXPECT_EQ(text(d, IDC_BOLTADV_OPTION_LABEL), "Option available"); });
    user.click(IDC_BOLTADV_OPTION);
    user.click(IDOK);
    EXPECT_TRUE(play().option);
    EXPECT_THAT(updates(), ElementsAre("bolt.option=1"));
}

TEST_F(BoltAdvancedTest, HoleColumnsTickedInTheGridAreApplied)
{
    AcArray<bool> flags;
    flags.append(false);
    bolts().setHoleColumns(flags, strToArr("A"));
    testkit::Script& user = open();
    testkit::spread::toggleCheck(user, IDC_BOLTADV_HOLE_COLUMNS, 1, 1);
    // Return applies the ticked column, so the OK after it finds nothing new. That is why one
    // update is expected and not two.
    user.key(VK_RETURN);
    user.click(IDOK);
    play();
    EXPECT_THAT(updates(), ElementsAre("bolt.holeColumns=A:1"));
}

// ---- Slotted holes ------------------------------------------------------------------------------

TEST_F(BoltAdvancedTest, AnActiveSlotNeedsARadiusAndALength)
{
    bolts().slottedHoles.append(slot(0, 0, "0", "0"));  // inactive: anything goes
    // Active with a radius but with length 0, so this slot alone fails the check. The message
    // counts from 1, which makes index 1 "Slotted hole 2".
    bolts().slottedHoles.append(slot(1, -1, "6", "0"));
    testkit::Script& user = open();
    user.choose(IDC_BOLTADV_SLOTS, 1);
    user.inDialog([](HWND d) {
        EXPECT_EQ(text(d, IDC_BOLTADV_SLOT_TYPE), "Both ends") << "type -1 shows the last type";
        EXPECT_TRUE(enabled(d, IDC_BOLTADV_SLOT_LENGTH));
    });
    user.click(IDOK).answerMessageBox(IDOK);  // refused: the dialog stays open
    user.inDialog([](HWND) { EXPECT_THAT(updates(), IsEmpty()); });
    user.type(IDC_BOLTADV_SLOT_LENGTH, "20");
    user.click(IDOK);
    const MacroBoltData& after = play();
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].caption, "Ongeldige waarde");
    EXPECT_EQ(testkit::messageBoxes()[0].text,
              "Slotted hole 2 needs a radius and a length above 0.\n\nPlease correct the values.");
    EXPECT_EQ(after.slottedHoles[1].length, "20");
    // Type -1 is shown as the last entry of the list, and showing it must not turn the stored -1
    // into that entry's position.
    EXPECT_EQ(after.slottedHoles[1].slotType, -1);
    // The slots are written together as one value, separated by semicolons, with the fields in the
    // order active, type, radius, length. Correcting only the second slot therefore repeats the
    // first one unchanged.
    EXPECT_THAT(updates(), ElementsAre("bolt.slottedHoles=0,0,0,0,,;1,-1,6,20,,"));
}

TEST_F(BoltAdvancedTest, SwitchingSlotsStoresWithoutApplyingAndTheNextApplyCarriesBoth)
{
    bolts().slottedHoles.append(slot(1, 0, "6", "20"));
    bolts().slottedHoles.append(slot(0, 1, "", ""));
    testkit::Script& user = open();
    user.inDialog([](HWND d) { EXPECT_TRUE(enabled(d, IDC_BOLTADV_SLOT_TYPE)) << "the first slot is active"; });
    // Typed for the first slot and not yet applied when the next step selects the second one. The
    // 7 has to survive that switch and appear in the final update.
    user.type(IDC_BOLTADV_SLOT_RADIUS, "7");
    user.choose(IDC_BOLTADV_SLOTS, 1);
    user.inDialog([](HWND d) {
        EXPECT_THAT(updates(), IsEmpty());
        EXPECT_FALSE(enabled(d, IDC_BOLTADV_SLOT_RADIUS)) << "an inactive slot's fields are disabled";
    });
    // The slot turns active while its radius and length are still empty, so the apply is refused
    // with a message box. The answer has to be queued directly after the click that raises it.
    user.click(IDC_BOLTADV_SLOT_ACTIVE);  // turns it active and applies: it has no radius yet
    user.answerMessageBox(IDOK);
    user.type(IDC_BOLTADV_SLOT_RADIUS, "4").type(IDC_BOLTADV_SLOT_LENGTH, "12");
    user.choose(IDC_BOLTADV_SLOT_TYPE, "Both ends");
    user.click(IDOK);
    const MacroBoltData& after = play();
    EXPECT_EQ(testkit::messageBoxes().size(), 1u);
    // A single entry shows that neither the switch nor the refused apply wrote anything. The
    // second slot started with type 1 and ends with -1, the stored form of "Both ends".
    EXPECT_THAT(updates(), ElementsAre("bolt.slottedHoles=1,0,7,20,,;1,-1,4,12,,"));
    EXPECT_EQ(after.slottedHoles[0].radius, "7");
}

}  // namespace
