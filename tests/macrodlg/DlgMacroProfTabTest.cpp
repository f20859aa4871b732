// DlgMacroProfTabTest.cpp - the profile page of the macro dialog, used by a
// scripted user; effects read from the stand-in drawing.
#include "MacroDlgFixture.h"
#include <aced.h>
#include <gmock/gmock.h>
#include <testkit.h>
#include <testkit/SpreadSteps.h>
#include <trx_win_loader.h>
#include <trx_win_registry.h>
#include <trx_win_user.h>

#include <Drawing.h>
#include <DrawingPicks.h>
#include <MacroUpdate.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacro.h"
#include "macrodlg/DlgMacroProfTab.h"
#include "macrodlg/MacroDlgRegistry.h"
#include "resources/DlgMacroProfAdvanced_ids.h"
#include "resources/DlgMacroProfSegmented_ids.h"
#include "resources/DlgMacroProfTab_ids.h"
#include "resources/DlgMacro_ids.h"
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
    "    cell gap kind=1 label=Gap value=10\n"
    "    prpl Left section=IPE-200 offset=3 rotation=0 group=Beams\n"
    "    prpl Right section=IPE-240 offset=3 rotation=90 group=Beams\n"
    "    prpl Brace section=IPE-160 offset=9 rotation=45\n";

// Returns the entries in the order the combo lists them, so ElementsAre checks the order too. An
// empty combo gives an empty list.
Names comboItems(HWND combo)
{
    Names items;
    const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// Gives the zero-based index of the chosen entry, or CB_ERR (-1) when nothing is chosen.
int selection(HWND combo)
{
    return static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
}

// Shown within its page, whether that page is the one in front or not.
bool shown(HWND control)
{
    // IsWindowVisible would also be false when a parent is hidden; the style bit belongs to the
    // control alone.
    return (GetWindowLong(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A test opens the dialog modeless with open(), queues user steps, runs them with play(), and then
// compares what the page shows with the drawing's own data and with the recorded writes and posted
// commands. The drawing starts as kDrawing; a test that needs other tabs reads its own lines
// before it opens the dialog.
class ProfTabTest : public MacroDlgFixture {
protected:
    void SetUp() override
    {
        prepareModule();
        trx::sibling::clearDrawingPicks();
        // readLines can fail fatally, but that alone would end only readLines; the wrapper ends
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(readLines(kDrawing, "Frame"));
    }
    void TearDown() override
    {
        // A test's observer may capture its local variables by reference, so it must be dropped
        // before a later pick could call it.
        trx::sibling::setPickObserver({});
        DestroyAllMacroDlgs();
        // The registry is shared by the tests, so a dialog left in it would carry over into the
        // next one.
        EXPECT_EQ(gMacroDlgs.length(), 0);
    }

    // Opens the data modeless on the tab of that index; its profile page.
    DlgMacroProfTab* open(int tab = 0) { return dynamic_cast<DlgMacroProfTab*>(openMacro(tab)->page(tab)); }
    // The dialog is modeless, so no DoModal call runs the steps. It needs an open dialog, and the
    // steps take effect only here, not where they are queued.
    void play(testkit::Script& user) { user.play(dlg->GetSafeHwnd()); }
    HWND control(int id) const { return testkit::findControl(dlg->GetSafeHwnd(), id); }
    std::string text(int id) const { return testkit::windowText(control(id)); }

    // The drawing's own data of a profile of the macro Frame (0 Left, 1 Right, 2 Brace).
    static const MacroProfData& drawn(int profile)
    {
        // Looks the macro up on each call, so a value read after an apply is the current one. It
        // always reads the first tab of Frame.
        return Drawing::current().findMacro("Frame")->macroData()->tabs[0].profiles[profile];
    }
    // Picks the writes of one kind in the order they were made, as "object name=value". With an
    // empty object the text starts with a space, as in the check of the erase writes.
    static Names writesOf(const std::string& what)
    {
        Names out;
        for (const DrawingWrite& w : drawingWrites())
            if (w.what == what)
                out.push_back(w.object + " " + w.name + "=" + w.value);
        return out;
    }
};

TEST_F(ProfTabTest, TheExampleProfileTabShowsItsGroupAndAppliesAChoice)
{
    Trx_String error;
    ASSERT_TRUE(Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error)) << error.c_str();
    // The dialog works on this copy; the checks after play() look the macro up in the drawing
    // again, so they see what was really applied.
    data = *Drawing::current().findMacro("EndPlate1")->macroData();
    DlgMacroProfTab* page = open(2);
    // open() casts the page to the profile page, so a tab that got another kind of page gives
    // null.
    ASSERT_NE(page, nullptr) << "tabs of kind 2 get the profile page";
    for (int id : {IDC_PTAB_GROUP_FRAME, IDC_PTAB_GROUP, IDC_PTAB_PROFILE, IDC_PTAB_SECTION, IDC_PTAB_OFFSET,
                   IDC_PTAB_ROTATION, IDC_PTAB_PLANE, IDC_PTAB_PICK_PROFILE, IDC_PTAB_ADVANCED, IDC_PTAB_PICK_PLANE})
        EXPECT_TRUE(shown(control(id))) << id;
    EXPECT_FALSE(shown(control(IDC_PTAB_SEGMENTED)));
    EXPECT_EQ(text(IDC_PTAB_ROTATION_LABEL), "Rotation (\xB0):");
    EXPECT_THAT(comboItems(control(IDC_PTAB_GROUP)), ElementsAre("Beam"));
    const AcDbObjectId beam = data.tabs[2].profiles[0].objectId;
    // The profile list begins with the entry for the whole group, followed by one entry per
    // profile, named by its old-style object id.
    EXPECT_THAT(comboItems(control(IDC_PTAB_PROFILE)), ElementsAre("Whole group", std::to_string(beam.asOldId())));
    EXPECT_EQ(selection(control(IDC_PTAB_PROFILE)), 0);
    EXPECT_EQ(text(IDC_PTAB_OFFSET), "Displaced");
    EXPECT_EQ(text(IDC_PTAB_ROTATION), "0") << "a rotation without item is shown as its text";
    EXPECT_EQ(text(IDC_PTAB_PLANE), dialString(697)) << "no plane";

    testkit::Script user;
    user.choose(IDC_PTAB_OFFSET, "Top").choose(IDC_PTAB_ROTATION, "90\xB0");
    play(user);
    // Reads the group's own record rather than a profile's, since the whole group is chosen.
    const MacroProfData& now = Drawing::current().findMacro("EndPlate1")->macroData()->tabs[2].profGroups[0];
    EXPECT_EQ(now.offsetType, 5);
    EXPECT_EQ(now.rotation.str(), "90\xB0") << "the chosen item's text, copied into the edit, is applied";
    // The offset and the rotation are each applied as soon as they are chosen, which makes two
    // writes.
    EXPECT_THAT(writesOf("update"), ElementsAre("BeamEnd Beam=IPE200", "BeamEnd Beam=IPE200"))
        << "the group's profile goes with its group";
    // Each apply posts one prompt entry and does not cancel a running command, unlike a picked
    // profile.
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre(trx::host::kPromptEntry, trx::host::kPromptEntry));
}

TEST_F(ProfTabTest, ASectionChosenForAGroupReachesItsProfiles)
{
    open();
    testkit::Script user;
    // Brace names no group in the drawing text, so it is listed as a group under its own name.
    user.choose(IDC_PTAB_GROUP, "Brace");
    // These checks run between the queued steps: after the group is chosen, but before its section
    // is changed.
    user.run([&] {
        EXPECT_EQ(text(IDC_PTAB_SECTION), "IPE-160");
        EXPECT_EQ(text(IDC_PTAB_OFFSET), "Top left");
    });
    // Applies to the group Brace, whose only profile is number 2; profile 0 belongs to Beams and
    // must keep IPE-200.
    user.choose(IDC_PTAB_SECTION, "IPE-300");
    play(user);
    EXPECT_EQ(drawn(2).profName.str(), "IPE-300");
    EXPECT_EQ(drawn(0).profName.str(), "IPE-200");
    EXPECT_EQ(text(IDC_PTAB_GROUP), "Brace") << "the group stays chosen after the refresh";
}

TEST_F(ProfTabTest, TheVariesEntryIsAppliedWithoutTouchingWhatDiffers)
{
    open();
    EXPECT_EQ(text(IDC_PTAB_GROUP), "Beams");
    // Left and Right differ in section (IPE-200, IPE-240) and rotation (0, 90), so both fields
    // show the text for differing values. They share offset 3, which leaves that field with a real
    // value.
    EXPECT_EQ(text(IDC_PTAB_SECTION), dialString(695));
    EXPECT_EQ(text(IDC_PTAB_ROTATION), dialString(695));
    testkit::Script user;
    // The page applies while section and rotation still show the text for differing values, so
    // that text must mean "leave as it is" and must never be written as a section or an angle.
    user.choose(IDC_PTAB_OFFSET, "Bottom right");
    play(user);
    // The offset does reach both profiles: 3 becomes 12 in each, while the sections and rotations
    // checked below stay apart.
    EXPECT_EQ(drawn(0).offsetType, 12);
    EXPECT_EQ(drawn(1).offsetType, 12);
    EXPECT_EQ(drawn(0).profName.str(), "IPE-200");
    EXPECT_EQ(drawn(1).profName.str(), "IPE-240");
    EXPECT_EQ(drawn(0).rotation.str(), "0");
    EXPECT_EQ(drawn(1).rotation.str(), "90");
    EXPECT_EQ(text(IDC_PTAB_SECTION), dialString(695));
}

TEST_F(ProfTabTest, OneProfileOfAGroupIsEditedOnItsOwn)
{
    open();
    // The profile combo lists profiles by object id, so the id of Right is needed to choose it and
    // later to check that it is still chosen.
    const AcDbObjectId right = data.tabs[0].profiles[1].objectId;
    testkit::Script user;
    user.choose(IDC_PTAB_PROFILE, std::to_string(right.asOldId()));
    user.run([&] {
        EXPECT_EQ(text(IDC_PTAB_SECTION), "IPE-240");
        EXPECT_EQ(text(IDC_PTAB_ROTATION), "90");
    });
    // Typing alone does not choose a list item, so Return is what applies the typed angle.
    user.focus(IDC_PTAB_ROTATION).typeInto(IDC_PTAB_ROTATION, "30").key(VK_RETURN);
    play(user);
    EXPECT_EQ(drawn(1).rotation.str(), "30");
    EXPECT_EQ(drawn(0).rotation.str(), "0") << "its neighbour in the group is left alone";
    EXPECT_EQ(text(IDC_PTAB_PROFILE), std::to_string(right.asOldId())) << "the profile stays chosen";
    // There is one write, for Beams#1. A write for the neighbour or for the whole group would add
    // to this list.
    EXPECT_THAT(writesOf("update"), ElementsAre("Beams Beams#1=IPE-240"));
}

TEST_F(ProfTabTest, UnchangedControlsSendNothing)
{
    open();
    testkit::Script user;
    // Return is pressed once in the first group and once after switching to Brace. The switch
    // changes what the fields show, so the page must compare with the newly shown group; against
    // the old one, the second Return would look like an edit.
    user.focus(IDC_PTAB_OFFSET).key(VK_RETURN).choose(IDC_PTAB_GROUP, "Brace").key(VK_RETURN);
    play(user);
    EXPECT_THAT(writesOf("update"), IsEmpty());
    EXPECT_THAT(trx::host::postedCommands(), IsEmpty());
}

TEST_F(ProfTabTest, BasePlanePicksAndTheNoneChoice)
{
    const AcDbObjectId roof = trx::sibling::addCoordSys("Roof");
    // Starts as true, so the later check fails both when the dialog stays visible during the pick
    // and when the observer is not called at all.
    bool ownerVisibleAtPick = true;
    trx::sibling::setPickObserver(
        [&](const char*) { ownerVisibleAtPick = IsWindowVisible(dlg->GetSafeHwnd()) != FALSE; });
    open();
    testkit::Script user;
    user.choose(IDC_PTAB_GROUP, "Brace");
    // Choosing this item starts a pick at once, without the pick button; the answer names the
    // coordinate system that the user points at.
    user.choose(IDC_PTAB_PLANE, "Coordinate system").answerPick("Roof");
    user.run([&] {
        EXPECT_FALSE(ownerVisibleAtPick);
        EXPECT_TRUE(IsWindowVisible(dlg->GetSafeHwnd()));
        // A picked coordinate system is stored as a fixed plane name together with the object's
        // id, while a plane picked with the button below is stored under its own name.
        EXPECT_EQ(drawn(2).planeName.str(), "xp");
        EXPECT_EQ(drawn(2).planeId, roof);
        EXPECT_EQ(text(IDC_PTAB_PLANE), "Plane") << "a named plane shows as the first item";
    });
    user.click(IDC_PTAB_PICK_PLANE).answerPick("Wall plane");
    user.run([&] { EXPECT_EQ(drawn(2).planeName.str(), "Wall plane"); });
    user.click(IDC_PTAB_PICK_PLANE);  // cancelled
    // Choosing this entry needs no pick, so it appears among the updates but not among the picks.
    user.choose(IDC_PTAB_PLANE, std::string(dialString(697)));
    play(user);
    // The cancelled pick is recorded too, with an empty name and 0, after the two that succeeded.
    EXPECT_THAT(writesOf("pick"), ElementsAre("coordsys Roof=1", "plane Wall plane=1", "plane =0"));
    EXPECT_EQ(drawn(2).planeName.str(), "") << "None clears the plane";
    // The three are the coordinate system, Wall plane and the cleared plane.
    EXPECT_EQ(writesOf("update").size(), 3u) << "a cancelled pick sends nothing";
    // Picking a plane leaves a running command alone, whereas picking a profile cancels it first.
    EXPECT_THAT(trx::host::postedCommands(), testing::Not(testing::Contains("CANCELCMD")));
}

TEST_F(ProfTabTest, APickedProfileIsAppliedAfterCancellingTheCommand)
{
    open();
    testkit::Script user;
    user.choose(IDC_PTAB_GROUP, "Brace").click(IDC_PTAB_PICK_PROFILE).answer("profile", "HEA-100");
    play(user);
    EXPECT_EQ(drawn(2).profName.str(), "HEA-100");
    // The order matters: the running command is cancelled first, and the prompt entry of the apply
    // comes after it.
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre("CANCELCMD", trx::host::kPromptEntry));
}

TEST_F(ProfTabTest, AdvancedEditsTheChosenGroupLiveAndErasesTheSingleProfileOnce)
{
    data.singleProfile = true;
    // Profile 2 is Brace. Both this id and the flag are set before open(), because the page takes
    // them over from the data when it is created.
    data.selectedIds.append(data.tabs[0].profiles[2].objectId);
    DlgMacroProfTab* page = open();
    ASSERT_TRUE(page->singleProfile);
    // The dialog is opened twice to show that the second opening does not erase the selected
    // object again.
    for (int round = 0; round < 2; ++round) {
        testkit::Script user;
        user.choose(IDC_PTAB_GROUP, "Brace").click(IDC_PTAB_ADVANCED);
        user.inDialog([](HWND advanced) {
            EXPECT_FALSE(IsWindowEnabled(testkit::findControl(advanced, IDC_PROFADV_GROUP)))
                << "a single profile's group is fixed";
            EXPECT_EQ(testkit::windowText(testkit::findControl(advanced, IDC_PROFADV_GROUP)), "Brace");
        });
        // The check runs while the advanced dialog is still open: the drawing already has offset 3
        // instead of 9, before anything is confirmed.
        user.click(IDC_PROFADV_POINT5).inDialog([](HWND) { EXPECT_EQ(drawn(2).offsetType, 3) << "applied live"; });
        // Escape only closes the dialog; the offset applied live stays, as the check of the page's
        // field shows.
        user.key(VK_ESCAPE);
        play(user);
    }
    EXPECT_EQ(text(IDC_PTAB_OFFSET), "Centre") << "the page shows what the dialog applied";
    // Two rounds, but a single erase: the one selected object is removed once.
    EXPECT_THAT(writesOf("erase"), ElementsAre(" " + std::to_string(data.selectedIds[0].asOldId()) + "=1"));
    EXPECT_THAT(trx::host::postedCommands(), testing::Not(testing::Contains("CANCELCMD")));
}

TEST_F(ProfTabTest, TheMacroDataCanOpenTheAdvancedDialogAtOnce)
{
    data.firstTab = "Beams";
    // This asks for the advanced dialog at the start, on the tab and group named by the two
    // neighbouring fields.
    data.openProfAdvanced = true;
    data.groupToOpen = "Brace";
    // The steps are queued before the start call and run without play(), because the advanced
    // dialog opens inside that call and is closed by this script before the call returns.
    testkit::Script user;
    user.inDialog([](HWND advanced) {
        EXPECT_EQ(testkit::windowText(testkit::findControl(advanced, IDC_PROFADV_GROUP)), "Brace");
    });
    user.check(IDC_PROFADV_ROT180).click(IDOK);
    int slot = -1;
    ASSERT_TRUE(StartDlgMacroModeless(true, data, slot));
    EXPECT_EQ(drawn(2).rotation.str(), "180");
    MacroData now;
    // The slot returned by the start call leads back to the open dialog's data, so this reads what
    // the dialog holds and not the test's own copy.
    ASSERT_TRUE(GetDlgMacroData(slot, now));
    EXPECT_EQ(now.groupToOpen.str(), "") << "the group to open is done with";
}

TEST_F(ProfTabTest, TheCallbackGetsSetsAndHidesThroughThePage)
{
    DlgMacroProfTab* page = open();
    VlMACallBackData callbackData;
    // The callback finds its page by this window handle, so the handle must be that of the page,
    // not of the dialog around it.
    callbackData.window = page->GetSafeHwnd();
    MacroProfData props;
    struct Step {
        VlMACallBackType type;
        const char* group;
        bool ownerVisible;
    };
    // The order counts, since props carries over from step to step: the first Get fills it with
    // Brace's values, so the Set that follows changes the rotation only. Hide is followed by Show,
    // so the last two steps find the dialog visible again. The last type, 7, has no named value
    // here and is still accepted.
    const Step steps[] = {{VlMACallBackGet, "Brace", true},   {VlMACallBackSet, "Brace", true},
                          {VlMACallBackHideOwner, "", false}, {VlMACallBackShowOwner, "", true},
                          {VlMACallBackGet, "", true},        {static_cast<VlMACallBackType>(7), "", true}};
    for (const Step& s : steps) {
        callbackData.groupName = s.group;
        if (s.type == VlMACallBackSet)
            props.rotation = "270";
        EXPECT_TRUE(profTabCallback(s.type, callbackData, props)) << s.type;
        EXPECT_EQ(IsWindowVisible(dlg->GetSafeHwnd()) != FALSE, s.ownerVisible) << s.type;
        // An empty group name means the group chosen on the page, so the check for Brace's section
        // applies only when a name is given.
        if (s.type == VlMACallBackGet && *s.group) {
            EXPECT_EQ(props.profName.str(), "IPE-160");
        }
        if (s.type == VlMACallBackSet) {
            EXPECT_EQ(drawn(2).rotation.str(), "270");
            EXPECT_EQ(props.rotation.str(), "270") << "given back as the tab has it after the apply";
        }
    }
    // The last Get filled this in from the page's group Beams, and the step with type 7 left it as
    // it was.
    EXPECT_EQ(props.profName.str(), dialString(695)) << "without a group: the page's group, whose sections differ";

    // A window that is no profile page is refused.
    callbackData.window = dlg->GetSafeHwnd();
    EXPECT_FALSE(profTabCallback(VlMACallBackGet, callbackData, props));
    // The handle is read while the page still exists. After the next line it names a destroyed
    // window, which the callback must refuse instead of reaching for the page.
    callbackData.window = page->GetSafeHwnd();
    DestroyAllMacroDlgs();
    EXPECT_FALSE(profTabCallback(VlMACallBackSet, callbackData, props));
}

TEST_F(ProfTabTest, AnAdvancedButtonForEveryGroupHidesTheFixedControls)
{
    // The grid's bottom edge, measured from the page's, without and with
    // the segmented-profile button.
    int gridGap[2] = {0, 0};
    // Both layouts are measured in one test, so the check on the button's row compares two gaps
    // and needs no absolute position.
    for (int segmented = 0; segmented < 2; ++segmented) {
        const std::string lines =
            "macro Frame\n"
            "  module Beams type=1\n"
            "    tab Beams kind=2 advbtn=1 segmented=" +
            std::to_string(segmented) +
            "\n"
            "    cell gap kind=1 label=Gap value=10\n"
            "    prpl Brace section=IPE-160\n";
        // Each round replaces the drawing with its own lines before the dialog opens, as the
        // layout depends on the tab's flags.
        readLines(lines.c_str(), "Frame");
        DlgMacroProfTab* page = open();
        for (int id : {IDC_PTAB_GROUP_FRAME, IDC_PTAB_GROUP, IDC_PTAB_SECTION, IDC_PTAB_ADVANCED, IDC_PTAB_PICK_PLANE})
            EXPECT_FALSE(shown(control(id))) << id;
        // In this layout the segmented button is the only one of the checked controls that can
        // appear, and only if the tab asks for it.
        EXPECT_EQ(shown(control(IDC_PTAB_SEGMENTED)), segmented == 1);
        RECT client{}, grid{};
        page->GetClientRect(&client);
        page->grid().GetWindowRect(&grid);
        // GetWindowRect gives screen coordinates and GetClientRect the page's own, so the grid's
        // rectangle is converted before the two bottoms are subtracted.
        page->ScreenToClient(&grid);
        gridGap[segmented] = client.bottom - grid.bottom;
        // The next round needs a newly built page; the measured gap has already been kept.
        DestroyAllMacroDlgs();
    }
    EXPECT_LT(gridGap[0], 10) << "the grid reaches down to the page's bottom";
    // If the gap without the button were 5, the gap with it would have to be 25: the grid gives up
    // exactly 20 pixels.
    EXPECT_EQ(gridGap[1], gridGap[0] + 20) << "less the segmented button's row";
}

TEST_F(ProfTabTest, SegmentedProfilesComeBackFromTheirDialogOnOk)
{
    MacroProfSegmentedData segment;
    segment.name = "Curve";
    segment.pointNumbers.append(1);
    segment.values.append(10);
    data.tabs[0].hasSegmentedProfs = true;
    data.tabs[0].segmentedProfs.append(segment);
    // The drawing gets the same segment as the dialog's data, so both sides start equal and the
    // only difference is the name typed later.
    Drawing::current().findMacro("Frame")->macroData()->tabs[0].segmentedProfs.append(segment);
    open();
    testkit::Script user;
    // The same name is typed and then cancelled first; if Cancel kept it, a second update would be
    // counted below.
    user.click(IDC_PTAB_SEGMENTED).type(IDC_SEGMENTED_NAME, "Arch").click(IDCANCEL);
    user.click(IDC_PTAB_SEGMENTED).type(IDC_SEGMENTED_NAME, "Arch").click(IDOK);
    play(user);
    EXPECT_EQ(Drawing::current().findMacro("Frame")->macroData()->tabs[0].segmentedProfs[0].name.str(), "Arch");
    EXPECT_EQ(writesOf("update").size(), 1u) << "Cancel sends nothing";
    // The accepted list replaces the old one. If it were appended, there would be two segments.
    EXPECT_EQ(dlg->data.tabs[0].segmentedProfs.logicalLength, 1);
}

TEST_F(ProfTabTest, DesignedButtonsPickAndOpenTheirOwnGroup)
{
    // The example design shows the profile controls of a group "EndPlate"
    // (types 13 to 17 as controls 33013 to 33017).
    readLines(
        "macro Frame\n"
        "  module Plates type=1\n"
        "    tab Plates kind=2 design=Endplate\n"
        "    prpl EndPlate section=IPE-200 offset=3 rotation=0\n"
        "    prpl Brace section=IPE-160 offset=9 rotation=45\n",
        "Frame");
    constexpr int kSelect = 33014, kAdvanced = 33017;
    open();
    testkit::Script user;
    // The page's own combo is set to the other group on purpose, so a designed button that
    // followed it would change Brace and not EndPlate.
    user.choose(IDC_PTAB_GROUP, "Brace");
    user.click(kSelect).answer("profile", "HEA-100");
    user.click(kAdvanced);
    user.inDialog([](HWND advanced) {
        HWND group = testkit::findControl(advanced, IDC_PROFADV_GROUP);
        EXPECT_EQ(testkit::windowText(group), "EndPlate");
        // The group is fixed here because the button belongs to one group, so the user cannot move
        // on to another from its dialog.
        EXPECT_FALSE(IsWindowEnabled(group));
    });
    user.click(IDC_PROFADV_POINT1).key(VK_ESCAPE);
    play(user);
    EXPECT_EQ(drawn(0).profName.str(), "HEA-100") << "the button's group, not the one the combos show";
    // The chosen point stores offset 9 in place of the 3 read from the drawing text, so EndPlate
    // itself was changed.
    EXPECT_EQ(drawn(0).offsetType, 9);
    EXPECT_EQ(drawn(1).profName.str(), "IPE-160");
    EXPECT_EQ(drawn(1).offsetType, 9);
    // Each of the two designed buttons cancels the running command before its apply. The page's
    // own advanced button does not post that command.
    EXPECT_THAT(trx::host::postedCommands(),
                ElementsAre("CANCELCMD", trx::host::kPromptEntry, "CANCELCMD", trx::host::kPromptEntry));
}

TEST_F(ProfTabTest, AGridButtonCellOpensItsArray)
{
    const char* lines =
        "macro Frame\n"
        "  module Beams type=1\n"
        "    tab Beams kind=2\n"
        "    cell gap kind=1 label=Gap value=10\n"
        "    array Holes label=Hole_rows entries=50\n"
        "    prpl Left section=IPE-200 offset=3 rotation=0 group=Beams\n";
    ASSERT_NO_FATAL_FAILURE(readLines(lines, "Frame"));
    open();
    // An array's button row is stored as a negative number, so a reference of -2 would mean row 2.
    // The next line makes sure that the array really has a row in the grid.
    const int row = -dlg->data.tabs[0].arrays[0].buttonRef;
    ASSERT_GT(row, 0);
    testkit::Script user;
    testkit::spread::pressButton(user, IDC_PTAB_GRID, 2, row);
    play(user);
    // Opening the array cancels the running command, but nothing is applied, so no prompt entry
    // follows.
    EXPECT_THAT(trx::host::postedCommands(), ElementsAre("CANCELCMD"));
    Names shownDialogs;
    for (const trxwin::DialogRecord& d : testkit::dialogsShown())
        shownDialogs.push_back(d.caption);
    EXPECT_THAT(shownDialogs, ElementsAre("Array entries (Holes)"));
}

TEST_F(ProfTabTest, TabMovesBetweenTheGridAndTheFixedControls)
{
    DlgMacroProfTab* page = open();
    // Puts the focus into the grid, so the Tab steps below start from a known place.
    ASSERT_TRUE(page->grid().focusUnlockedCell(false));
    testkit::Script user;
    user.key(VK_TAB).run([&] { EXPECT_EQ(GetFocus(), control(IDC_PTAB_GROUP)); });
    user.key(VK_TAB).run([&] { EXPECT_EQ(GetFocus(), control(IDC_PTAB_PROFILE)); });
    // Two steps back undo the two forward ones: from the profile combo to the group combo, then
    // into the grid.
    user.key(VK_TAB, testkit::kShift).key(VK_TAB, testkit::kShift);
    user.run([&] { EXPECT_EQ(GetFocus(), page->grid().GetSafeHwnd()); });
    play(user);
}

}  // namespace
