// CControlRectManagerTest.cpp - control rectangles: clicks, rubber bands, moves and resizes.
#include "designer/CControlRectManager.h"

#include <gmock/gmock.h>
#include <testkit.h>

#include <memory>
#include <set>

#include "DesignerFixture.h"

namespace {

using testing::ElementsAre;

// Three rectangles in the host dialog: A and B overlap, A added first; C apart.
class RectManagerTest : public DesignerFixture {
protected:
    // The host dialog has to exist before the rectangles, because add creates their windows inside
    // it. The ids run 1, 2, 3 in the order of adding, which rect() relies on.
    void SetUp() override
    {
        DesignerFixture::SetUp();
        manager_.setParentWnd(hostDialog());
        add(CRect(10, 10, 50, 40), 1);
        add(CRect(30, 20, 80, 60), 2);
        add(CRect(100, 100, 140, 130), 3);
    }
    // The rectangles go before the base class destroys the host dialog, since their windows are
    // its children.
    void TearDown() override
    {
        rects_.clear();
        DesignerFixture::TearDown();
    }
    // The manager gets a bare pointer while rects_ keeps ownership. Moving the unique_ptr into the
    // vector leaves the rectangle at the same address, so the manager's pointer stays good when
    // the vector grows.
    void add(const CRect& r, UINT id)
    {
        auto rect = std::make_unique<CControlRect>();
        ASSERT_TRUE(rect->createWnd(0, CControlRect::kEdit, "", host_.get(), 0, r, id));
        manager_.addRect(rect.get());
        rects_.push_back(std::move(rect));
    }
    // Turns a 1-based id into an index: id 3 is rects_[2]. A rectangle taken out of the manager
    // can still be reached here, because rects_ keeps it.
    CControlRect* rect(int id) { return rects_[static_cast<size_t>(id - 1)].get(); }
    // Copies the ids in the manager's own order, so that the tests can check the order of
    // selection as well as the members.
    std::vector<int> selectedIds() const
    {
        AcArray<int> ids;
        manager_.getSelectedIds(ids);
        std::vector<int> out;
        for (int i = 0; i < ids.length(); ++i)
            out.push_back(ids[i]);
        return out;
    }
    // The flags of every rectangle agree with the selected list.
    void expectFlagsInStep()
    {
        std::vector<int> ids = selectedIds();
        std::set<int> selected(ids.begin(), ids.end());
        // The loop runs over the fixture's three rectangles and not over the manager's, so one
        // that was removed must have lost its flag too.
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(rect(id)->m_selected, selected.count(id) == 1) << id;
    }
    // GetWindowRect answers in screen coordinates; converting them to the host's client area makes
    // the result comparable with m_rect.
    CRect windowRect(int id)
    {
        CRect r;
        rect(id)->wnd().GetWindowRect(&r);
        host_->ScreenToClient(&r);
        return r;
    }

    CControlRectManager manager_;
    std::vector<std::unique_ptr<CControlRect>> rects_;
};

TEST_F(RectManagerTest, ARectangleTracksWithItsHandlesOutside)
{
    CControlRect& a = *rect(1);
    EXPECT_EQ(a.m_nStyle, 17u);
    EXPECT_EQ(a.m_nHandleSize, 5);
    EXPECT_EQ(a.GetHandleMask(), 255u);
    // A ends at (50, 40), so (52, 42) is outside it but within the 5 pixels of the corner handle.
    // Likewise (30, 7) is 3 pixels above the top edge, halfway along it.
    EXPECT_EQ(a.HitTest(CPoint(52, 42)), CRectTracker::hitBottomRight);
    EXPECT_EQ(a.HitTest(CPoint(30, 7)), CRectTracker::hitTop);
    EXPECT_EQ(a.HitTest(CPoint(30, 25)), CRectTracker::hitMiddle);
    EXPECT_STREQ(CControlRect::className(0), "SCROLLBAR");
    EXPECT_STREQ(CControlRect::className(4), "LISTBOX");
    EXPECT_STREQ(CControlRect::className(6), "");
}

TEST_F(RectManagerTest, TheNewestWindowLiesOnTopAndLookUpsGoById)
{
    std::vector<int> zOrder;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list reads from
    // top to bottom. The id filter passes over other children of the host.
    for (HWND child = GetWindow(host_->GetSafeHwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgCtrlID(child) >= 1 && GetDlgCtrlID(child) <= 3)
            zOrder.push_back(GetDlgCtrlID(child));
    EXPECT_THAT(zOrder, ElementsAre(3, 2, 1));
    EXPECT_EQ(manager_.findRect(2), 1);
    EXPECT_EQ(manager_.findRect(9), -1);
    manager_.selectById(2, true);
    manager_.selectById(3, false);
    EXPECT_THAT(selectedIds(), ElementsAre(2, 3));
    // Removing one selected rectangle empties the whole selection, 3 included. The later ones also
    // move up: id 3 was at index 2 and is then found at 1.
    manager_.removeRect(2);
    EXPECT_EQ(manager_.count(), 2);
    EXPECT_THAT(selectedIds(), ElementsAre());
    expectFlagsInStep();
    EXPECT_EQ(manager_.findRect(3), 1);
}

// The answer -1 stands for none selected as well as for several. select and deselect return
// whether they changed anything, so repeating either gives false.
TEST_F(RectManagerTest, SingleSelectedIdOnlyForExactlyOne)
{
    EXPECT_EQ(manager_.getSingleSelectedId(), -1);
    EXPECT_TRUE(manager_.select(rect(2)));
    EXPECT_EQ(manager_.getSingleSelectedId(), 2);
    EXPECT_FALSE(manager_.select(rect(2)));
    manager_.select(rect(3));
    EXPECT_EQ(manager_.getSingleSelectedId(), -1);
    // The bounds are the union of B and C: left and top from B (30, 20), right and bottom from C
    // (140, 130).
    EXPECT_EQ(manager_.getSelectionBounds(), CRect(30, 20, 140, 130));
    EXPECT_TRUE(manager_.deselect(rect(2)));
    EXPECT_FALSE(manager_.deselect(rect(2)));
    EXPECT_EQ(manager_.getSingleSelectedId(), 3);
    expectFlagsInStep();
}

// One click on a given selection. Both id lists are compared in order, so a newly selected
// rectangle is expected at the end.
struct ClickCase {
    const char* name;
    std::vector<int> before;
    POINT point;
    UINT flags;
    bool hit;
    std::vector<int> after;
};

// The points are chosen by what they lie in: (20, 20) is in A alone, (70, 50) in B alone, (40, 30)
// in both and (200, 200) in none. In the overlap A is expected although B's window lies above it.
const ClickCase kClickCases[] = {
    {"OverlapHitsTheEarliestAdded", {}, {40, 30}, 0, true, {1}},
    {"PlainClickOnAnUnselectedOneSelectsOnlyIt", {3}, {70, 50}, 0, true, {2}},
    {"PlainClickOnASelectedOneKeepsTheSelection", {1, 3}, {20, 20}, 0, true, {1, 3}},
    {"CtrlDeselectsOnlyTheSelectedOne", {1, 3}, {20, 20}, MK_CONTROL, true, {3}},
    {"CtrlAddsAnUnselectedOne", {3}, {20, 20}, MK_CONTROL, true, {3, 1}},
    {"CtrlWinsOverShift", {1}, {20, 20}, MK_CONTROL | MK_SHIFT, true, {}},
    {"ShiftAdds", {3}, {70, 50}, MK_SHIFT, true, {3, 2}},
    {"ShiftOnASelectedOneChangesNothing", {2, 3}, {70, 50}, MK_SHIFT, true, {2, 3}},
    {"EmptySurfaceWithShiftKeeps", {1, 2}, {200, 200}, MK_SHIFT, false, {1, 2}},
    {"EmptySurfaceWithCtrlKeeps", {1}, {200, 200}, MK_CONTROL, false, {1}},
    {"EmptySurfaceClears", {1, 2}, {200, 200}, 0, false, {}},
};

class ClickRuleTest : public RectManagerTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRuleTest, SelectsByTheModifiers)
{
    const ClickCase& k = GetParam();
    for (int id : k.before)
        manager_.select(rect(id));
    // The script must stand before the click, because the drag is followed inside onLButtonDown.
    testkit::Script user;  // every drag is let go where it began
    EXPECT_EQ(manager_.onLButtonDown(CPoint(k.point), k.flags, true), k.hit);
    EXPECT_EQ(selectedIds(), k.after);
    expectFlagsInStep();
    EXPECT_EQ(rect(1)->m_rect, CRect(10, 10, 50, 40));
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Clicks, ClickRuleTest, testing::ValuesIn(kClickCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(RectManagerTest, ARubberBandSelectsWhatItWhollyCovers)
{
    manager_.select(rect(3));
    testkit::Script user;
    // The two end points are queued in advance and used up in order, one by each onLButtonDown
    // below. The first band, (5, 5) to (90, 70), holds A and B whole but not C.
    user.trackTo(POINT{90, 70}).trackTo(POINT{45, 70});
    // The result tells whether the pressed point hit a rectangle, not whether the selection
    // changed: it is false here although the band selects two.
    EXPECT_FALSE(manager_.onLButtonDown(CPoint(5, 5), 0, true));
    EXPECT_THAT(selectedIds(), ElementsAre(1, 2));
    ASSERT_EQ(testkit::tracks().size(), 1u);
    EXPECT_EQ(testkit::tracks()[0].kind, "rubberband");
    // A band drawn backwards is normalised; A lies only partly inside this one.
    EXPECT_FALSE(manager_.onLButtonDown(CPoint(5, 65), 0, true));
    EXPECT_THAT(selectedIds(), ElementsAre());
    expectFlagsInStep();
}

TEST_F(RectManagerTest, WithoutRubberBandAnEmptyClickOnlyClears)
{
    manager_.select(rect(1));
    testkit::Script user;
    EXPECT_FALSE(manager_.onLButtonDown(CPoint(200, 200), 0, false));
    EXPECT_THAT(selectedIds(), ElementsAre());
    EXPECT_TRUE(testkit::tracks().empty());
}

// The drag from (120, 115) to (130, 135) is a shift of (10, 20), which must reach all three
// rectangles and not just C under the mouse. The window of C is checked as well, since m_rect
// alone would not show that it followed.
TEST_F(RectManagerTest, DraggingTheMiddleMovesTheWholeSelection)
{
    for (int id : {1, 2, 3})
        manager_.select(rect(id));
    testkit::Script user;
    user.trackTo(POINT{130, 135});
    EXPECT_TRUE(manager_.onLButtonDown(CPoint(120, 115), 0, true));
    EXPECT_EQ(rect(1)->m_rect, CRect(20, 30, 60, 60));
    EXPECT_EQ(rect(2)->m_rect, CRect(40, 40, 90, 80));
    EXPECT_EQ(rect(3)->m_rect, CRect(110, 120, 150, 150));
    EXPECT_EQ(windowRect(3), CRect(110, 120, 150, 150));
    EXPECT_THAT(selectedIds(), ElementsAre(1, 2, 3));
}

// The point (52, 42) is on A's corner handle but also inside B, and the handle wins. The drag of
// (10, 10) takes A's corner from (50, 40) to (60, 50), while B keeps its place although it is
// selected too.
TEST_F(RectManagerTest, DraggingAHandleResizesOnlyTheRectangleUnderIt)
{
    manager_.select(rect(1));
    manager_.select(rect(2));
    testkit::Script user;
    user.trackTo(POINT{62, 52});
    EXPECT_TRUE(manager_.onLButtonDown(CPoint(52, 42), 0, true));
    EXPECT_EQ(rect(1)->m_rect, CRect(10, 10, 60, 50));
    EXPECT_EQ(windowRect(1), CRect(10, 10, 60, 50));
    EXPECT_EQ(rect(2)->m_rect, CRect(30, 20, 80, 60));
}

TEST_F(RectManagerTest, OnlySelectedRectanglesAreDrawn)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap surface;
    surface.CreateBitmap(160, 160, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&surface);
    dc.FillSolidRect(0, 0, 160, 160, RGB(255, 255, 255));
    manager_.select(rect(3));
    manager_.draw(&dc);
    // Both pixels lie on a left edge, halfway down: C's at x 100 and A's at x 10.
    EXPECT_EQ(dc.GetPixel(100, 115), RGB(0, 0, 0));      // C's frame
    EXPECT_EQ(dc.GetPixel(10, 25), RGB(255, 255, 255));  // A's is not drawn
    // The bitmap is destroyed before the device context, as it was declared later, and GDI does
    // not delete a bitmap that is still selected.
    dc.SelectObject(old);
}

}  // namespace
