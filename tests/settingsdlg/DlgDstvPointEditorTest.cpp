// DlgDstvPointEditorTest.cpp - the weld-point editor, driven by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>
#include <trx_host_record.h>

#include <NameHelpers.h>
#include <Trx_Texts.h>

#include <string>
#include <vector>

#include "DstvStockFixture.h"
#include "resources/DlgDstvPointEditor_ids.h"
#include "resources/DlgTextInput_ids.h"
#include "settingsdlg/DlgDstvPointEditor.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds a point that differs from others just in name and distance, so a test can check a whole
// stored point against a fresh one, such as point("B", 20.0). It selects by intersection at side
// 2, yet also carries extent sides 1 and 3, which shows that the inactive selection is kept too.
// The views are 3 and 1, and the full hole goes by thickness with diameter 20.
Trx_DstvPointInfo point(const char* name, double distance)
{
    Trx_DstvPointInfo p;
    p.setName(name);
    p.setSelectGeomExtent(false, kDstvSide1, kDstvSide3);
    p.setSelectIntersGeom(true, false, kDstvSide2);
    p.setPlateSelection(3, 1, distance);
    p.setDrillFullHole(true, true, 20.0);
    return p;
}

// Gives each test an editor holding three points. The editor works on its m_points array in
// memory, so tests fill the array before DoModal and read the results from it afterwards.
class DstvEditorTest : public DstvStockFixture {
protected:
    void SetUp() override
    {
        DstvStockFixture::SetUp();
        editor.m_points.append(point("A", 10.0));
        editor.m_points.append(point("B", 20.0));
        editor.m_points.append(point("C", 30.0));
    }

    static std::string text(HWND dialog, int id) { return testkit::windowText(GetDlgItem(dialog, id)); }
    // Gives -1 when no entry is chosen, which is how the tests recognize that no point is current.
    static int selected(HWND dialog, int id)
    {
        return static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
    }
    static bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    static bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

    DlgDstvPointEditor editor;
};

TEST_F(DstvEditorTest, ShowsTheFirstPointInCombosFilledInOrder)
{
    testkit::Script user;
    user.inDialog([](HWND d) {
        EXPECT_EQ(testkit::windowText(d), dialString(844));
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_DSTVPOINT_POINTS)), ElementsAre("A", "B", "C"));
        // The three side combos share one list in side order, so the index chosen equals the side
        // number; the checks of the selected entries below rely on this.
        const std::vector<std::string> sides = {string(10046), string(10047), string(10048), string(10049)};
        for (int id : {IDC_DSTVPOINT_EXTENT_SIDE1, IDC_DSTVPOINT_EXTENT_SIDE2, IDC_DSTVPOINT_INTERS_SIDE})
            EXPECT_EQ(comboItems(GetDlgItem(d, id)), sides) << id;
        const std::string view = string(10157);
        // Entry 0 stands before the numbered views, so an index equals the view number: the sample
        // point's view 3 selects entry 3, the one with the added text.
        const std::vector<std::string> views = {dialString(854), view + "1", view + "2",
                                                view + "3 (" + dialString(1496) + ")", view + "4"};
        EXPECT_EQ(comboItems(GetDlgItem(d, IDC_DSTVPOINT_VIEW1)), views);
        EXPECT_EQ(comboItems(GetDlgItem(d, IDC_DSTVPOINT_VIEW2)), views);

        EXPECT_EQ(selected(d, IDC_DSTVPOINT_POINTS), 0);
        EXPECT_EQ(text(d, IDC_DSTVPOINT_NAME), "A");
        EXPECT_FALSE(checked(d, IDC_DSTVPOINT_BY_EXTENT));
        EXPECT_TRUE(checked(d, IDC_DSTVPOINT_BY_INTERS));
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_EXTENT_SIDE1), 1);
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_EXTENT_SIDE2), 3);
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_INTERS_SIDE), 2);
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_VIEW1), 3);
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_VIEW2), 1);
        // Lengths are shown with three decimals whatever was stored, so 10.0 appears as 10.000.
        EXPECT_EQ(text(d, IDC_DSTVPOINT_MIN_DISTANCE), "10.000");
        EXPECT_EQ(text(d, IDC_DSTVPOINT_DIAMETER), "20.000");
        EXPECT_EQ(text(d, IDC_DSTVPOINT_DIAMETER_LABEL), dialString(859));
    });
    user.click(IDCANCEL);
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
}

TEST_F(DstvEditorTest, ChoosingAnotherPointStoresTheCurrentOne)
{
    testkit::Script user;
    // The extent radio has to be chosen before the side combos are used, since the point starts by
    // intersection and they are disabled until then.
    user.type(IDC_DSTVPOINT_NAME, "A2").check(IDC_DSTVPOINT_BY_EXTENT);
    // Side 0 goes with the stored side 3 without touching it, because the two belong to different
    // pairs.
    user.choose(IDC_DSTVPOINT_EXTENT_SIDE1, 0).choose(IDC_DSTVPOINT_VIEW2, 4);
    // The trailing letter checks how the number is read: the leading part 7.25 counts and the rest
    // is ignored.
    user.type(IDC_DSTVPOINT_MIN_DISTANCE, "7.25x").check(IDC_DSTVPOINT_FULL_HOLE, BST_UNCHECKED);
    // Changing the selection is what stores point A. B is passed over on purpose, so the check
    // that it is unchanged catches a store to the wrong index.
    user.choose(IDC_DSTVPOINT_POINTS, 2);
    user.inDialog([](HWND d) { EXPECT_EQ(text(d, IDC_DSTVPOINT_NAME), "C"); });
    user.type(IDC_DSTVPOINT_DIAMETER, "18").click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);

    const Trx_DstvPointInfo& a = editor.m_points[0];
    EXPECT_EQ(a.getName().str(), "A2");
    EXPECT_TRUE(a.getSelectGeomExtent());
    EXPECT_FALSE(a.getSelectIntersGeom());
    EXPECT_EQ(a.getExtentSide1(), kDstvSide0);
    EXPECT_EQ(a.getExtentSide2(), kDstvSide3);
    EXPECT_EQ(a.getView2(), 4);
    EXPECT_EQ(a.getMinEdgeDistance(), 7.25);
    EXPECT_FALSE(a.getDrillFullHole());
    EXPECT_EQ(editor.m_points[1], point("B", 20.0));
    EXPECT_EQ(editor.m_points[2].getDiameter(), 18.0) << "OK stores the point shown";
}

// The first three flags are what the user sets, the last three what must be enabled. The sides
// follow the extent radio, the diameter follows the full-hole box, and the by-thickness box needs
// both a full hole and selection by intersection. With extent and a full hole, for example, the
// diameter is open but the by-thickness box is not.
struct EnablingCase {
    const char* name;
    bool byExtent;
    bool fullHole;
    bool byThickness;
    bool sidesOn;
    bool thicknessOn;
    bool diameterOn;
};

// The by-thickness box keeps its tick while disabled: the label follows the tick.
const EnablingCase kEnabling[] = {
    {"ExtentNoHole", true, false, false, true, false, false},
    {"ExtentFullHole", true, true, true, true, false, true},
    {"IntersNoHole", false, false, true, false, false, false},
    {"IntersFullHole", false, true, false, false, true, true},
    {"IntersFullHoleByThickness", false, true, true, false, true, true},
};

class DstvEnablingTest : public DstvEditorTest, public testing::WithParamInterface<EnablingCase> {};

TEST_P(DstvEnablingTest, FollowTheRadiosAndTheHoleBoxes)
{
    const EnablingCase& c = GetParam();
    testkit::Script user;
    // The point starts by intersection with a full hole by thickness, so the
    // by-thickness box is set while it can be clicked, then the others.
    user.check(IDC_DSTVPOINT_BY_THICKNESS, c.byThickness ? BST_CHECKED : BST_UNCHECKED);
    user.check(c.byExtent ? IDC_DSTVPOINT_BY_EXTENT : IDC_DSTVPOINT_BY_INTERS);
    user.check(IDC_DSTVPOINT_FULL_HOLE, c.fullHole ? BST_CHECKED : BST_UNCHECKED);
    user.inDialog([&](HWND d) {
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_EXTENT_SIDE1), c.sidesOn);
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_EXTENT_SIDE2), c.sidesOn);
        // The intersection controls are the mirror image of the extent sides: one group is enabled
        // exactly when the other is not.
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_INTERS_SIDE), !c.sidesOn);
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_MIDDLE), !c.sidesOn);
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_BY_THICKNESS), c.thicknessOn);
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_DIAMETER), c.diameterOn);
        EXPECT_EQ(enabled(d, IDC_DSTVPOINT_DIAMETER_LABEL), c.diameterOn);
    });
    user.click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
}

INSTANTIATE_TEST_SUITE_P(Editor, DstvEnablingTest, testing::ValuesIn(kEnabling),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DstvEditorTest, DiameterLabelFollowsTheByThicknessBox)
{
    testkit::Script user;
    user.check(IDC_DSTVPOINT_BY_THICKNESS, BST_UNCHECKED);
    // Text 860 labels the diameter while the box is clear, and 859 while it is ticked. Going both
    // ways shows that the label is refreshed on each click and not just when the point is loaded.
    user.inDialog([](HWND d) { EXPECT_EQ(text(d, IDC_DSTVPOINT_DIAMETER_LABEL), dialString(860)); });
    user.check(IDC_DSTVPOINT_BY_THICKNESS);
    user.inDialog([](HWND d) { EXPECT_EQ(text(d, IDC_DSTVPOINT_DIAMETER_LABEL), dialString(859)); });
    user.click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
}

// The two sides shown at the start, the combo that the user changes with its new entry, and the
// sides that must be stored.
struct PairingCase {
    const char* name;
    int side1;
    int side2;
    int changedId;
    int chosen;
    int wantSide1;
    int wantSide2;
};

// Sides 0 and 1 form one pair, 2 and 3 the other. If the chosen side lands in the pair of the
// opposite combo, that combo moves to the first side of the other pair. In Side2ZeroAgainstOne,
// side 2 goes from 3 to 0 while side 1 is 1, so side 1 becomes 2. The last case already has
// different pairs and keeps its 3.
const PairingCase kPairing[] = {
    {"Side1OneAgainstZero", 2, 0, IDC_DSTVPOINT_EXTENT_SIDE1, 1, 1, 2},
    {"Side1ThreeAgainstTwo", 0, 2, IDC_DSTVPOINT_EXTENT_SIDE1, 3, 3, 0},
    {"Side1ZeroAgainstOne", 2, 1, IDC_DSTVPOINT_EXTENT_SIDE1, 0, 0, 2},
    {"Side2TwoAgainstThree", 3, 0, IDC_DSTVPOINT_EXTENT_SIDE2, 2, 0, 2},
    {"Side2ZeroAgainstOne", 1, 3, IDC_DSTVPOINT_EXTENT_SIDE2, 0, 2, 0},
    {"DifferentPairsLeftAlone", 0, 3, IDC_DSTVPOINT_EXTENT_SIDE1, 1, 1, 3},
};

class DstvPairingTest : public DstvEditorTest, public testing::WithParamInterface<PairingCase> {};

TEST_P(DstvPairingTest, KeepsTheSidesInDifferentPairs)
{
    const PairingCase& c = GetParam();
    Trx_DstvPointInfo p = point("P", 1.0);
    // Selection by extent is switched on, because the side combos are disabled without it.
    p.setSelectGeomExtent(true, static_cast<VlDstvPointSideSelection>(c.side1),
                          static_cast<VlDstvPointSideSelection>(c.side2));
    // Drops the three sample points, so the point under test is the first one and is shown as soon
    // as the editor opens.
    editor.m_points.setLogicalLength(0);
    editor.m_points.append(p);
    testkit::Script user;
    user.choose(c.changedId, c.chosen).click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(editor.m_points[0].getExtentSide1(), c.wantSide1);
    EXPECT_EQ(editor.m_points[0].getExtentSide2(), c.wantSide2);
}

INSTANTIATE_TEST_SUITE_P(Editor, DstvPairingTest, testing::ValuesIn(kPairing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DstvEditorTest, NewPointTakesThePlaceOfTheCurrentOneWithTheDefaults)
{
    testkit::Script user;
    // Leaves an unsaved edit in point B, which the New button must store before the new point
    // moves B from index 1 to index 2.
    user.choose(IDC_DSTVPOINT_POINTS, 1).type(IDC_DSTVPOINT_NAME, "B edited");
    user.click(IDC_DSTVPOINT_NEW);
    user.inDialog([](HWND input) {
        EXPECT_EQ(testkit::windowText(input), dialString(87));
        EXPECT_EQ(testkit::windowText(GetDlgItem(input, IDC_TEXTINPUT_PROMPT)), dialString(855));
    });
    // This OK closes the name input, the topmost dialog; the editor's own OK comes further down.
    user.type(IDC_TEXTINPUT_EDIT, "New").click(IDOK);
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_DSTVPOINT_POINTS)), ElementsAre("A", "New", "B edited", "C"));
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_POINTS), 1);
        EXPECT_EQ(text(d, IDC_DSTVPOINT_NAME), "New") << "the new point is shown";
        EXPECT_TRUE(checked(d, IDC_DSTVPOINT_BY_EXTENT));
        EXPECT_EQ(text(d, IDC_DSTVPOINT_MIN_DISTANCE), "50.000");
    });
    user.click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);

    ASSERT_EQ(editor.m_points.logicalLength, 4);
    Trx_DstvPointInfo want;
    // The expected point comes from the same defaults function, so the comparison covers all its
    // fields and follows a change of the defaults. The name is the one field that the user
    // supplies.
    setDefaultDstvPoint(want);
    want.setName("New");
    EXPECT_EQ(editor.m_points[1], want);
    Trx_DstvPointInfo b = point("B edited", 20.0);
    EXPECT_EQ(editor.m_points[2], b);
}

TEST_F(DstvEditorTest, NewPointInAnEmptyGroupIsTheFirst)
{
    editor.m_points.setLogicalLength(0);
    testkit::Script user;
    // With no points there is no current one to insert before, and nothing shown to store; the new
    // point must still land at index 0.
    user.click(IDC_DSTVPOINT_NEW).type(IDC_TEXTINPUT_EDIT, "Only").click(IDOK);
    user.click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
    ASSERT_EQ(editor.m_points.logicalLength, 1);
    EXPECT_EQ(editor.m_points[0].getName().str(), "Only");
    EXPECT_EQ(editor.m_points[0].getDiameter(), 16.0);
}

TEST_F(DstvEditorTest, RemovingShowsTheNextPointAndLeavesItIntact)
{
    testkit::Script user;
    // These edits belong to the point about to be removed. If they were stored after the removal,
    // they would overwrite B, which has moved to index 0 by then.
    user.type(IDC_DSTVPOINT_NAME, "A edited").type(IDC_DSTVPOINT_MIN_DISTANCE, "99");
    user.click(IDC_DSTVPOINT_REMOVE);
    user.inDialog([](HWND d) {
        EXPECT_THAT(comboItems(GetDlgItem(d, IDC_DSTVPOINT_POINTS)), ElementsAre("B", "C"));
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_POINTS), 0);
        EXPECT_EQ(text(d, IDC_DSTVPOINT_NAME), "B");
        EXPECT_EQ(text(d, IDC_DSTVPOINT_MIN_DISTANCE), "20.000");
    });
    user.click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
    ASSERT_EQ(editor.m_points.logicalLength, 2);
    EXPECT_EQ(editor.m_points[0], point("B", 20.0));
    EXPECT_EQ(editor.m_points[1], point("C", 30.0));
}

TEST_F(DstvEditorTest, RemovingTheLastPointLeavesNoSelectionAndStoresNothing)
{
    testkit::Script user;
    // The last point is removed, so its index 2 no longer exists and no other point slides into
    // its place, unlike in the test above.
    user.choose(IDC_DSTVPOINT_POINTS, 2).type(IDC_DSTVPOINT_NAME, "C edited");
    user.click(IDC_DSTVPOINT_REMOVE);
    user.inDialog([](HWND d) {
        EXPECT_EQ(selected(d, IDC_DSTVPOINT_POINTS), -1);
        // The leftover text matters for the OK below: with no current point it must not be written
        // to A or B.
        EXPECT_EQ(text(d, IDC_DSTVPOINT_NAME), "C edited") << "the controls keep their contents";
    });
    user.click(IDC_DSTVPOINT_REMOVE);  // nothing is current now
    user.click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
    ASSERT_EQ(editor.m_points.logicalLength, 2);
    EXPECT_EQ(editor.m_points[0], point("A", 10.0));
    EXPECT_EQ(editor.m_points[1], point("B", 20.0));
    // The second Remove reaches the array with no valid index. That shows up as one line on the
    // host's command line and leaves both remaining points in place.
    EXPECT_THAT(trx::host::commandLineLines(), ElementsAre("*Error* Invalid index passed to remove."));
}

}  // namespace
