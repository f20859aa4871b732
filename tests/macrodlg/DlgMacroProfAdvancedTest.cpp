// DlgMacroProfAdvancedTest.cpp - the profile-advanced dialog through its
// starters, driven by a scripted user, and its callback data.
#include "MacroDlgFixture.h"
#include <gmock/gmock.h>
#include <testkit.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <DrawingPicks.h>
#include <EditConstrData.h>
#include <ConstrDrawing.h>
#include <MacroUpdate.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacroProfAdvanced.h"
#include "macrodlg/VlMACallBackData.h"
#include "resources/DlgMacroProfAdvanced_ids.h"
#include "trx_host_record.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Two beams of one group that differ in section and rotation, and a brace
// of its own group.
const char* kDrawing =
    "macro Frame\n"
    "  module Beams type=1\n"
    "    tab Beams kind=2\n"
    "    prpl Left section=IPE-200 offset=3 rotation=0 group=Beams\n"
    "    prpl Right section=IPE-240 offset=3 rotation=90 group=Beams\n"
    "    prpl Brace section=IPE-160 offset=9 rotation=45\n";

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(testkit::findControl(dialog, id)) != FALSE;
}

// IsWindowVisible also looks at the parents, so a control counts as visible only while the dialog
// itself is shown.
bool visible(HWND dialog, int id)
{
    return IsWindowVisible(testkit::findControl(dialog, id)) != FALSE;
}

// The undetermined state counts as not checked here. A test that cares about it asks
// IsDlgButtonChecked directly.
bool checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

std::string text(HWND dialog, int id)
{
    return testkit::windowText(testkit::findControl(dialog, id));
}

// Gives the index counted from 0, or CB_ERR (-1) when nothing is selected.
int selection(HWND dialog, int id)
{
    return static_cast<int>(SendMessage(testkit::findControl(dialog, id), CB_GETCURSEL, 0, 0));
}

std::string selectedText(HWND dialog, int id)
{
    HWND combo = testkit::findControl(dialog, id);
    int sel = static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
    char item[256] = {};
    // Without a selection the buffer stays all zero, and the result is an empty string.
    if (sel >= 0)
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(item));
    return item;
}

// This is the outer height with caption and borders, so it is useful for comparing two runs of the
// dialog, not as a size of its own.
int windowHeight(HWND dialog)
{
    RECT r{};
    GetWindowRect(dialog, &r);
    return r.bottom - r.top;
}

// The stand-in of a caller's callback: it keeps the properties it was
// given and records every request.
struct CallbackRecord {
    // Get hands these out and Set replaces them, so a second dialog in the same test starts from
    // what the first one applied.
    MacroProfData props;
    std::vector<int> types;
    std::vector<MacroProfData> sets;
    HWND dialog = nullptr;            // once a step has seen it
    std::vector<bool> dialogVisible;  // at each request after that
};
// The callback is a plain function and keeps nothing in the data it is passed, so its record lives
// here. SetUp replaces it before each test.
CallbackRecord gCallback;

// Requests are recorded by number: 0 get, 1 set, 2 hide the owner, 3 show it again. The last two
// change nothing here, and the answer is true for each of them.
bool recordingCallback(VlMACallBackType type, const VlMACallBackData&, MacroProfData& props)
{
    gCallback.types.push_back(type);
    // Nothing is noted until a step has stored the window, so this list can be shorter than the
    // list of types.
    if (gCallback.dialog != nullptr)
        gCallback.dialogVisible.push_back(IsWindowVisible(gCallback.dialog) != FALSE);
    if (type == VlMACallBackGet)
        props = gCallback.props;
    if (type == VlMACallBackSet) {
        // The history keeps each hand-over, so a test can tell an early apply from the one that OK
        // makes.
        gCallback.sets.push_back(props);
        gCallback.props = props;
    }
    return true;
}

class ProfAdvancedTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        trx::sibling::clearDrawingPicks();
        // The drawing object outlives a single test, so calls recorded by an earlier one must go
        // first.
        ConstrDrawing::current().calls.clear();
        ASSERT_NO_FATAL_FAILURE(readLines(kDrawing, "Frame"));
        gCallback = CallbackRecord{};
        gCallback.props.groupName = "Brace";
        gCallback.props.profName = "IPE-160";
        gCallback.props.rotation = "0";
        // Item 3 belongs to the middle insertion radio, so the dialog opens with that one checked.
        gCallback.props.offsetType = 3;
        // The starter that takes objects returns at once on an empty list, so one id is needed to
        // see a dialog.
        ids.append(AcDbObjectId(900));
    }
    // An observer may hold references to locals of the test body, so it must not outlive the test.
    void TearDown() override { trx::sibling::setPickObserver({}); }

    // The drawing's own data of a profile of the macro (0 Left, 1 Right, 2 Brace).
    static const MacroProfData& drawn(int profile)
    {
        // Reads the drawing's state, not the fixture's data. The two differ once the dialog has
        // applied a change.
        return Drawing::current().findMacro("Frame")->macroData()->tabs[0].profiles[profile];
    }
    static Names writesOf(const std::string& what)
    {
        Names out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == what)
                out.push_back(w.object + " " + w.name + "=" + w.value);
        // Gives texts such as "Beams profiles=2". With an empty name the blank stays, as in "plane
        // =0".
        return out;
    }
    void runOnIds()
    {
        // With false going in, the morph choice is not offered, and what comes back is of no
        // interest to these tests.
        bool morph = false;
        StartDlgMacroProfAdv(&ids, morph, recordingCallback);
    }

    AcArray<AcDbObjectId> ids;
};

// The steps are queued first and run while the starter has the dialog open. What follows the
// starter therefore sees the finished result.
TEST_F(ProfAdvancedTest, AGroupWhoseProfilesDifferIsEditedWithoutTouchingWhatDiffers)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(text(dialog, 0), dialString(1011));
        EXPECT_EQ(selectedText(dialog, IDC_PROFADV_PROFILE), dialString(695)) << "the sections differ";
        EXPECT_TRUE(checked(dialog, IDC_PROFADV_ROT_VARIES));
        // Left and Right share offset 3, so a real value is shown here while section and rotation
        // show that they vary.
        EXPECT_TRUE(checked(dialog, IDC_PROFADV_POINT5)) << "both at the centre";
        EXPECT_TRUE(checked(dialog, IDC_PROFADV_WCS));
        EXPECT_FALSE(enabled(dialog, IDC_PROFADV_GROUP)) << "the group is fixed";
        EXPECT_FALSE(visible(dialog, IDC_PROFADV_MORPH_CHOICE));
        EXPECT_FALSE(visible(dialog, IDC_PROFADV_MORPH_PROFILE));
    });
    // Item 9 maps to the first insertion radio. It is applied to both beams at once, which must
    // not turn the "varies" entries into values.
    user.choose(IDC_PROFADV_OFFSET_TYPE, 9);
    user.inDialog([](HWND dialog) {
        EXPECT_TRUE(checked(dialog, IDC_PROFADV_POINT1));
        EXPECT_FALSE(checked(dialog, IDC_PROFADV_POINT5));
        EXPECT_EQ(selectedText(dialog, IDC_PROFADV_PROFILE), dialString(695)) << "still varies after the apply";
    });
    user.click(IDOK);
    // The last argument fixes the group. With false, as in the next test, the group field can be
    // edited.
    StartDlgMacroProfAdv(data, "Beams", "Beams", true);

    EXPECT_EQ(drawn(0).offsetType, 9);
    EXPECT_EQ(drawn(1).offsetType, 9);
    EXPECT_EQ(drawn(0).profName.str(), "IPE-200") << "the varies entry names no section";
    EXPECT_EQ(drawn(1).profName.str(), "IPE-240");
    EXPECT_EQ(drawn(0).rotation.str(), "0");
    EXPECT_EQ(drawn(1).rotation.str(), "90");
    EXPECT_EQ(drawn(2).offsetType, 9) << "the other group is left alone";
    EXPECT_THAT(writesOf("update"), testing::Each(std::string("Beams profiles=2")));
    // The dialog writes to the drawing only. The data passed in still has the offset it was read
    // with.
    EXPECT_EQ(data.tabs[0].profiles[0].offsetType, 3) << "nothing is copied back";
}

TEST_F(ProfAdvancedTest, ASectionChosenInTheComboReachesTheDrawing)
{
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(selectedText(dialog, IDC_PROFADV_PROFILE), "IPE-160");
        EXPECT_TRUE(enabled(dialog, IDC_PROFADV_GROUP));
        EXPECT_EQ(text(dialog, IDC_PROFADV_GROUP), "Brace");
    });
    user.choose(IDC_PROFADV_PROFILE, "IPE-300").click(IDOK);
    StartDlgMacroProfAdv(data, "Beams", "Brace", false);
    EXPECT_EQ(drawn(2).profName.str(), "IPE-300");
    EXPECT_EQ(drawn(0).profName.str(), "IPE-200");
}

// Nine radios face thirteen offset items, so items 0, 1, 2 and 4 are the result of no radio. For
// that reason the round trip at the end starts from the radios and not from the items.
TEST_F(ProfAdvancedTest, InsertionRadiosAndOffsetItemsMapBothWays)
{
    // radio (1 to 9) -> offset item
    const int expected[9] = {9, 5, 10, 7, 3, 8, 11, 6, 12};
    const int radios[9] = {IDC_PROFADV_POINT1, IDC_PROFADV_POINT2, IDC_PROFADV_POINT3,
                           IDC_PROFADV_POINT4, IDC_PROFADV_POINT5, IDC_PROFADV_POINT6,
                           IDC_PROFADV_POINT7, IDC_PROFADV_POINT8, IDC_PROFADV_POINT9};
    testkit::Script user;
    for (int r = 0; r < 9; ++r) {
        // The steps run only in runOnIds(), after the loop has ended, so r is captured by value.
        // The arrays are still alive then and can be captured by reference.
        user.click(radios[r]).inDialog([&, r](HWND dialog) {
            EXPECT_EQ(selection(dialog, IDC_PROFADV_OFFSET_TYPE), expected[r]) << "radio " << r + 1;
            EXPECT_EQ(gCallback.props.offsetType, expected[r]) << "radio " << r + 1;
            EXPECT_TRUE(checked(dialog, radios[r]));
        });
    }
    for (int item = 0; item < 13; ++item) {
        user.choose(IDC_PROFADV_OFFSET_TYPE, item).inDialog([&, item](HWND dialog) {
            int radio = 0;
            // The result is 0 when no radio is checked, its number when exactly one is, and -1
            // when there are more, so a double selection cannot pass as a valid radio.
            for (int r = 0; r < 9; ++r)
                if (checked(dialog, radios[r]))
                    radio = radio ? -1 : r + 1;
            EXPECT_EQ(radio, DlgMacroProfAdvanced::radioOfOffsetItem(item)) << "item " << item;
            // The displacement fields accept input at item 0 only. The other items disable them.
            EXPECT_EQ(enabled(dialog, IDC_PROFADV_DISP_X), item == 0) << "item " << item;
            EXPECT_EQ(enabled(dialog, IDC_PROFADV_DISP_Y), item == 0) << "item " << item;
            EXPECT_EQ(gCallback.props.offsetType, item);
        });
    }
    user.click(IDOK);
    runOnIds();
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(DlgMacroProfAdvanced::radioOfOffsetItem(DlgMacroProfAdvanced::offsetItemOfRadio(r)), r);
}

TEST_F(ProfAdvancedTest, TheRotationIsShownByItsRadio)
{
    struct Case {
        const char* rotation;
        int radio;
        const char* angle;  // the other angle's text, when shown
    };
    // The text is compared as a number, so "270.0" finds the 270 radio. "abc" falls back to 0, and
    // an angle without a radio of its own, such as 45, goes to the free field.
    const Case cases[] = {{"0", IDC_PROFADV_ROT0, ""},       {"90", IDC_PROFADV_ROT90, ""},
                          {"270.0", IDC_PROFADV_ROT270, ""}, {"45", IDC_PROFADV_ROT_OTHER, "45"},
                          {"abc", IDC_PROFADV_ROT0, ""},     {"(varies)", IDC_PROFADV_ROT_VARIES, ""}};
    for (const Case& c : cases) {
        gCallback.props.rotation = c.rotation;
        testkit::Script user;
        user.inDialog([&](HWND dialog) {
            EXPECT_TRUE(checked(dialog, c.radio)) << c.rotation;
            EXPECT_EQ(enabled(dialog, IDC_PROFADV_ROT_ANGLE), c.radio == IDC_PROFADV_ROT_OTHER) << c.rotation;
            if (*c.angle) {
                EXPECT_EQ(text(dialog, IDC_PROFADV_ROT_ANGLE), c.angle);
            }
        });
        runOnIds();
    }
    // Another angle typed and a fixed one chosen reach the callback as texts.
    gCallback.props.rotation = "0";
    testkit::Script user;
    // Checking the radio for another angle applies nothing yet. The value goes out with Enter,
    // which is why the first recorded set already holds "30".
    user.check(IDC_PROFADV_ROT_OTHER).type(IDC_PROFADV_ROT_ANGLE, "30").key(VK_RETURN);
    user.check(IDC_PROFADV_ROT180);
    user.check(IDC_PROFADV_ROT_VARIES);
    runOnIds();
    // The runs in the loop above add no sets, so the three here are 30, 180 and the "varies" text.
    ASSERT_EQ(gCallback.sets.size(), 3u);
    EXPECT_EQ(gCallback.sets[0].rotation.str(), "30");
    EXPECT_EQ(gCallback.sets[1].rotation.str(), "180");
    EXPECT_EQ(gCallback.sets[2].rotation.str(), dialString(695));
}

TEST_F(ProfAdvancedTest, OrientationRadiosEnableTheirControls)
{
    struct Case {
        int radio;
        bool pick, list, axis;
        int pickText;
    };
    // The pick button serves two purposes: its caption comes from text 1368 for an existing
    // coordinate system and from 1230 otherwise. The axis also matters for the own system, where
    // there is nothing to pick.
    const Case cases[] = {{IDC_PROFADV_WCS, false, false, false, 1230},
                          {IDC_PROFADV_OWN_CS, false, false, true, 1230},
                          {IDC_PROFADV_ORIENT_VARIES, false, false, false, 1230},
                          {IDC_PROFADV_EXISTING_CS, true, true, true, 1368},
                          {IDC_PROFADV_PLANE, true, false, false, 1230}};
    data.singleProfile = true;  // the own coordinate system is offered for a single profile only
    testkit::Script user;
    for (const Case& c : cases) {
        user.click(c.radio).inDialog([c](HWND dialog) {
            EXPECT_EQ(enabled(dialog, IDC_PROFADV_PICK_PLANE), c.pick) << c.radio;
            EXPECT_EQ(enabled(dialog, IDC_PROFADV_CS_LIST), c.list) << c.radio;
            EXPECT_EQ(enabled(dialog, IDC_PROFADV_AXIS), c.axis) << c.radio;
            EXPECT_EQ(text(dialog, IDC_PROFADV_PICK_PLANE), std::string(dialString(c.pickText)) + "...") << c.radio;
        });
    }
    user.click(IDOK);
    StartDlgMacroProfAdv(data, "Beams", "Brace", true);
}

TEST_F(ProfAdvancedTest, TheOwnCoordinateSystemIsMadeOnceAndItsAxisNamesThePlane)
{
    data.singleProfile = true;
    // The selected id is the one of the single profile, so the test can see that this object is
    // erased at the end.
    data.selectedIds.append(data.tabs[0].profiles[2].objectId);
    testkit::Script user;
    user.click(IDC_PROFADV_OWN_CS).choose(IDC_PROFADV_AXIS, 1).click(IDOK);
    StartDlgMacroProfAdv(data, "Beams", "Brace", true);

    // The radio, the axis and OK each could lead to an apply, yet the coordinate system must be
    // created a single time and then reused.
    ASSERT_EQ(writesOf("createCoordSys").size(), 1u);
    // The id is read from the drawing after the dialog has closed. It still names the system
    // although the object behind it is erased, as checked below.
    const AcDbObjectId own = drawn(2).planeId;
    EXPECT_FALSE(own.isNull());
    EXPECT_EQ(drawn(2).planeName.str(), "yp");
    // The single profile and the dialog's coordinate system go afterwards.
    EXPECT_TRUE(trx::sibling::isErased(data.selectedIds[0]));
    EXPECT_TRUE(trx::sibling::isErased(own));
}

TEST_F(ProfAdvancedTest, AnExistingCoordinateSystemIsChosenFromTheListOrPicked)
{
    // Roof comes first, so choosing "Wall" shows that the selected entry counts and not simply the
    // first one.
    trx::sibling::addCoordSys("Roof");
    const AcDbObjectId wall = trx::sibling::addCoordSys("Wall");
    testkit::Script user;
    user.click(IDC_PROFADV_EXISTING_CS).choose(IDC_PROFADV_CS_LIST, "Wall").inDialog([&](HWND) {
        EXPECT_EQ(gCallback.props.planeId, wall);
        EXPECT_EQ(gCallback.props.planeName.str(), "zp") << "the axis combo starts at its third item";
    });
    // With the existing-system radio active, the same button asks for a coordinate system instead
    // of a plane. The recorded pick therefore starts with "coordsys".
    user.click(IDC_PROFADV_PICK_PLANE).answerPick("Roof").inDialog([&](HWND) {
        EXPECT_NE(gCallback.props.planeId, wall);
    });
    user.click(IDOK);
    runOnIds();
    // Only the pick on screen is recorded. Choosing from the list asks the user for nothing.
    EXPECT_THAT(writesOf("pick"), ElementsAre("coordsys Roof=1"));
}

TEST_F(ProfAdvancedTest, WithNoCoordinateSystemChosenThePlaneIdStays)
{
    gCallback.props.planeId = AcDbObjectId(77);
    gCallback.props.planeName = "Old";
    testkit::Script user;
    // No system was added to the drawing, so the list offers none. The axis can still change: its
    // item 0 gives "xp", while id 77 is kept.
    user.click(IDC_PROFADV_EXISTING_CS).choose(IDC_PROFADV_AXIS, 0).click(IDOK);
    runOnIds();
    ASSERT_FALSE(gCallback.sets.empty());
    EXPECT_EQ(gCallback.sets.back().planeId, AcDbObjectId(77));
    EXPECT_EQ(gCallback.sets.back().planeName.str(), "xp");
}

TEST_F(ProfAdvancedTest, APickHidesTheDialogAndTheOwnerAroundIt)
{
    // It starts as true, so the check below also fails if the observer is never called.
    bool visibleAtPick = true;
    trx::sibling::setPickObserver([&](const char*) { visibleAtPick = IsWindowVisible(gCallback.dialog) != FALSE; });
    testkit::Script user;
    // From this step on the callback can note whether the dialog is visible. The get request came
    // earlier, which leaves four notes for five requests.
    user.inDialog([](HWND dialog) { gCallback.dialog = dialog; });
    // Clicking the plane radio starts the pick by itself, without the pick button.
    user.click(IDC_PROFADV_PLANE).answerPick("Roof plane").inDialog([](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_TRUE(checked(dialog, IDC_PROFADV_PLANE));
    });
    user.click(IDOK);
    runOnIds();

    EXPECT_FALSE(visibleAtPick);
    // get, hide the owner, show it, the apply after the pick, the one of OK
    EXPECT_THAT(gCallback.types, ElementsAre(0, 2, 3, 1, 1));
    // The dialog is already hidden when the owner is asked to hide, and it comes back only after
    // the owner was asked to show. Both applies happen with the dialog visible.
    EXPECT_THAT(gCallback.dialogVisible, ElementsAre(false, false, true, true));
    const auto& handOvers = trx::host::editorCommands();
    // The size is asserted because the entries are indexed right below.
    ASSERT_EQ(handOvers.size(), 2u);
    EXPECT_EQ(handOvers[0].operation, "BeginEditorCommand");
    EXPECT_TRUE(handOvers[0].dialogVisible) << "the editor is taken before the dialog hides";
    EXPECT_EQ(handOvers[1].operation, "CompleteEditorCommand");
    EXPECT_TRUE(handOvers[1].dialogVisible) << "and given back after it shows";
    EXPECT_EQ(gCallback.sets[0].planeName.str(), "Roof plane");
    EXPECT_FALSE(gCallback.sets[0].planeId.isNull());
}

TEST_F(ProfAdvancedTest, ACancelledPickChangesNothingButStillApplies)
{
    gCallback.props.planeName = "Old";
    gCallback.props.planeId = AcDbObjectId(5);
    testkit::Script user;
    // No answer is queued for either pick, so both count as cancelled and are recorded with =0.
    user.click(IDC_PROFADV_PICK_PLANE).click(IDC_PROFADV_SECTION_POINT).click(IDOK);
    runOnIds();
    EXPECT_THAT(writesOf("pick"), ElementsAre("plane =0", "sectionpoint =0"));
    // The plane pick applies after it whatever came of it; the cancelled
    // section point does not.
    EXPECT_THAT(gCallback.types, ElementsAre(0, 2, 3, 1, 2, 3, 1));
    EXPECT_EQ(gCallback.sets[0].planeName.str(), "Old");
    EXPECT_EQ(gCallback.sets[0].planeId, AcDbObjectId(5));
    EXPECT_FALSE(gCallback.sets.back().sectionPointSet);
}

TEST_F(ProfAdvancedTest, TheSectionPointIsPickedWithTheSectionTurnedByTheRotation)
{
    gCallback.props.rotation = "90";
    testkit::Script user;
    // Escape ends the dialog without an apply, so the only recorded set is the one made by the
    // pick itself.
    user.click(IDC_PROFADV_SECTION_POINT).answerPick("10,-20").key(VK_ESCAPE);
    runOnIds();
    // The rotation of 90 degrees is passed on in radians: 90 * pi / 180 = 1.5708.
    EXPECT_THAT(writesOf("sectionPoint"), ElementsAre("IPE-160 10,-20=1.5708"));
    ASSERT_EQ(gCallback.sets.size(), 1u);
    EXPECT_TRUE(gCallback.sets[0].sectionPointSet);
    EXPECT_EQ(gCallback.sets[0].sectionPoint, AcGeVector2d(10, -20));
}

TEST_F(ProfAdvancedTest, ZoomRunsAsAnEditorCommandWithTheDialogHidden)
{
    testkit::Script user;
    user.click(IDC_PROFADV_ZOOM).inDialog([](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); });
    runOnIds();
    // The command is run through the editor-command route, and the owner is hidden and shown
    // around it as for a pick.
    EXPECT_THAT(ConstrDrawing::current().calls, ElementsAre("ZoomCommand (editor command)"));
    EXPECT_THAT(gCallback.types, ElementsAre(0, 2, 3)) << "a zoom applies nothing";
}

TEST_F(ProfAdvancedTest, EnterAppliesOkAppliesOnceMoreEscapeNot)
{
    // Item 0 is the one that enables the displacement fields, so the test can type into them.
    gCallback.props.offsetType = 0;
    gCallback.props.displacementX = 12.34567;
    gCallback.props.displacementY = 1;
    {
        testkit::Script user;
        // The field shows three decimals, so 12.34567 appears as 12.346. Reading the field back on
        // apply would lose the remaining digits.
        user.inDialog([](HWND dialog) { EXPECT_EQ(text(dialog, IDC_PROFADV_DISP_X), "12.346"); });
        // Enter applies and leaves the dialog open, so the Escape after it still finds a dialog to
        // close.
        user.type(IDC_PROFADV_DISP_Y, "5.5").key(VK_RETURN).key(VK_ESCAPE);
        runOnIds();
        EXPECT_THAT(gCallback.types, ElementsAre(0, 1)) << "Escape applies nothing more";
        EXPECT_EQ(gCallback.sets[0].displacementX, 12.34567) << "an untouched value keeps its precision";
        EXPECT_EQ(gCallback.sets[0].displacementY, 5.5);
    }
    // Only the request list is cleared. The stored properties stay, so the second run opens with
    // the values applied by the first.
    gCallback.types.clear();
    testkit::Script user;
    user.type(IDC_PROFADV_DISP_X, "3.25").click(IDOK);
    runOnIds();
    // Typing alone sends nothing. The new displacement goes out with the single apply of OK.
    EXPECT_THAT(gCallback.types, ElementsAre(0, 1));
    EXPECT_EQ(gCallback.props.displacementX, 3.25);
}

TEST_F(ProfAdvancedTest, SegmentAndSectionPointCheckBoxesReachTheCallback)
{
    gCallback.props.sectionPointCheck = 2;  // varies
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PROFADV_SECTION_CHECK), static_cast<UINT>(BST_INDETERMINATE));
        EXPECT_FALSE(enabled(dialog, IDC_PROFADV_SEGMENT));
    });
    // From 2 the first click gives 0 and the second gives 1, and each is applied at once. The user
    // can leave "varies" but not click back to it.
    user.click(IDC_PROFADV_SECTION_CHECK).click(IDC_PROFADV_SECTION_CHECK);
    user.check(IDC_PROFADV_ON_SEGMENT).inDialog([](HWND dialog) { EXPECT_TRUE(enabled(dialog, IDC_PROFADV_SEGMENT)); });
    user.type(IDC_PROFADV_SEGMENT, "3").click(IDOK);
    runOnIds();
    // Two sets come from the clicks and at least one more from the steps after them.
    ASSERT_GE(gCallback.sets.size(), 3u);
    EXPECT_EQ(gCallback.sets[0].sectionPointCheck, 0) << "varies is left by the first click";
    EXPECT_EQ(gCallback.sets[1].sectionPointCheck, 1) << "and not reached again";
    EXPECT_TRUE(gCallback.props.onSegment);
    EXPECT_EQ(gCallback.props.segmentNr, 3);
}

TEST_F(ProfAdvancedTest, TheMorphedGroupShowsOnlyForAMorphedProfile)
{
    // The first run measures the dialog without the morphed group, so the second can check the
    // difference and does not depend on an absolute height.
    int plainHeight = 0;
    {
        testkit::Script user;
        user.inDialog([&](HWND dialog) {
            plainHeight = windowHeight(dialog);
            EXPECT_FALSE(visible(dialog, IDC_PROFADV_MORPH_PROFILE));
            EXPECT_FALSE(visible(dialog, IDC_PROFADV_PARAM1));
        });
        runOnIds();
    }
    gCallback.props.morphed = true;
    gCallback.props.morphProfName = "IPE-200";
    gCallback.props.morphParam1 = "0.5";
    testkit::Script user;
    user.inDialog([&](HWND dialog) {
        // The morphed group adds 65 pixels to the height when it is shown.
        EXPECT_EQ(windowHeight(dialog), plainHeight + 65);
        EXPECT_TRUE(visible(dialog, IDC_PROFADV_MORPH_PROFILE));
        EXPECT_EQ(selectedText(dialog, IDC_PROFADV_MORPH_PROFILE), "IPE-200");
        EXPECT_EQ(text(dialog, IDC_PROFADV_PARAM1), "0.5");
    });
    user.choose(IDC_PROFADV_MORPH_PROFILE, "IPE-220").type(IDC_PROFADV_PARAM2, "2").click(IDOK);
    runOnIds();
    EXPECT_EQ(gCallback.props.morphProfName.str(), "IPE-220");
    EXPECT_EQ(gCallback.props.morphParam2.str(), "2");
}

TEST_F(ProfAdvancedTest, APickedProfileIsKeptThroughTheApply)
{
    testkit::Script user;
    // The picker opened by the button is answered with HEA-100. The name must hold in the first
    // set and still be there after the one of OK.
    user.click(IDC_PROFADV_PICK_PROFILE).answer("profile", "HEA-100").click(IDOK);
    runOnIds();
    ASSERT_FALSE(gCallback.sets.empty());
    EXPECT_EQ(gCallback.sets[0].profName.str(), "HEA-100");
    EXPECT_EQ(gCallback.props.profName.str(), "HEA-100");
    EXPECT_THAT(trx::host::postedCommands(), IsEmpty()) << "no CANCELCMD inside the dialog";
}

TEST_F(ProfAdvancedTest, TheObjectStarterReturnsAtOnceWithoutObjects)
{
    testkit::Script user;
    // Starting with true makes a change visible: an early return must leave the caller's flag as
    // it was.
    bool morph = true;
    StartDlgMacroProfAdv(nullptr, morph, recordingCallback);
    AcArray<AcDbObjectId> none;
    StartDlgMacroProfAdv(&none, morph, recordingCallback);
    EXPECT_THAT(testkit::dialogsShown(), IsEmpty());
    // Not even the get request is made, so the check for objects comes before any contact with the
    // callback.
    EXPECT_THAT(gCallback.types, IsEmpty());
    EXPECT_TRUE(morph);
}

TEST_F(ProfAdvancedTest, TheMorphFlagComesBackCheckedOnlyThroughOk)
{
    struct Case {
        bool offered;
        bool escape;
        bool expected;
    };
    // The flag works both ways: going in it says whether the choice is offered, coming out whether
    // it was checked and confirmed. Escape turns an incoming true into false.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        testkit::Script user;
        if (c.offered) {
            user.inDialog([](HWND dialog) {
                EXPECT_TRUE(visible(dialog, IDC_PROFADV_MORPH_CHOICE));
                // The group field is hidden while the morph choice is offered.
                EXPECT_FALSE(visible(dialog, IDC_PROFADV_GROUP));
            });
            user.check(IDC_PROFADV_MORPH_CHOICE);
        }
        if (c.escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDOK);
        bool morph = c.offered;
        StartDlgMacroProfAdv(&ids, morph, recordingCallback);
        EXPECT_EQ(morph, c.expected) << c.offered << c.escape;
    }
}

TEST_F(ProfAdvancedTest, TheMacroCallbackWorksOnItsOwnCopy)
{
    VlMACallBackData callbackData;
    MacroProfData props;
    // Without initDataClass() there is no macro data to read from, and the callback reports that
    // by returning false.
    EXPECT_FALSE(macroProfAdvCallback(VlMACallBackGet, callbackData, props)) << "no copy";
    callbackData.initDataClass(data);
    callbackData.moduleName = "Beams";
    callbackData.groupName = "Brace";
    ASSERT_TRUE(macroProfAdvCallback(VlMACallBackGet, callbackData, props));
    EXPECT_EQ(props.profName.str(), "IPE-160");
    props.rotation = "180";
    // A set writes to two places, the drawing and the callback's own copy, so a later get would
    // see 180 as well.
    ASSERT_TRUE(macroProfAdvCallback(VlMACallBackSet, callbackData, props));
    EXPECT_EQ(drawn(2).rotation.str(), "180");
    EXPECT_EQ(callbackData.macroData->tabs[0].profiles[2].rotation.str(), "180");
    EXPECT_EQ(data.tabs[0].profiles[2].rotation.str(), "45") << "the caller's data is not the copy";
    // The request to hide the owner succeeds even though no owner was set here.
    EXPECT_TRUE(macroProfAdvCallback(VlMACallBackHideOwner, callbackData, props));
}

TEST_F(ProfAdvancedTest, CallbackDataOwnsOneCopyOfTheMacroData)
{
    VlMACallBackData a;
    a.initDataClass(data);
    // The address is remembered to prove that the second init neither replaces nor reallocates the
    // copy.
    MacroData* first = a.macroData;
    MacroData other = data;
    other.caption = "other";
    a.initDataClass(other);
    EXPECT_EQ(a.macroData, first) << "a second init keeps the first copy";
    a.groupName = "Beams";
    a.objectIds.append(AcDbObjectId(3));

    // The copy constructor must duplicate the macro data. With a shared pointer value, two owners
    // would hold the same object.
    VlMACallBackData b(a);
    ASSERT_NE(b.macroData, nullptr);
    EXPECT_NE(b.macroData, a.macroData);
    EXPECT_EQ(b.groupName.str(), "Beams");
    EXPECT_EQ(b.objectIds.length(), 1);

    VlMACallBackData c;
    c.initDataClass(other);
    // Here c already owns a copy with the caption "other", so the assignment has to replace
    // existing data and not just fill an empty object.
    c = a;
    EXPECT_NE(c.macroData, a.macroData);
    EXPECT_EQ(c.macroData->caption.str(), data.caption.str());
    // Assigning an object to itself is the case where releasing the old copy before reading the
    // source would destroy the data.
    VlMACallBackData& self = c;
    c = self;  // keeps its copy whole
    ASSERT_NE(c.macroData, nullptr);
    EXPECT_EQ(c.macroData->tabs.logicalLength, data.tabs.logicalLength);
    VlMACallBackData empty;
    // Assigning from an object without data must leave none behind, so the pointer becomes null
    // and does not keep the former copy.
    c = empty;
    EXPECT_EQ(c.macroData, nullptr);
}

}  // namespace
