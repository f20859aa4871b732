// Trx_DlgLayoutTest.cpp - controls following a resized dialog by their axis flags
#include "common/Trx_DlgLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A plain popup window stands in for the dialog: without a frame its client
// area is its window rectangle, so recorded and expected rectangles agree.
class DlgLayoutTest : public testing::Test {
protected:
    // Position and size of the dialog in pixels. The expected values in the tests are worked out
    // from kSize, so changing it changes them too.
    static constexpr int kLeft = 100, kTop = 80, kSize = 400;

    void SetUp() override
    {
        dialog_ = CreateWindowEx(0, "Static", "dialog", WS_POPUP | WS_VISIBLE, kLeft, kTop, kSize, kSize, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(dialog_, nullptr);
        control_ = child("Button", 1001, 50, 50, 100, 100);
        other_ = child("Edit", 1002, 200, 200, 40, 20);
    }
    void TearDown() override
    {
        // One test destroys the dialog itself, hence the check. The child windows go with their
        // parent and need no calls of their own.
        if (IsWindow(dialog_))
            DestroyWindow(dialog_);
    }

    HWND child(const char* cls, int id, int x, int y, int w, int h)
    {
        // For a child window the menu parameter carries the control id, which is what setItemFlags
        // looks the control up by.
        return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, x, y, w, h, dialog_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // Keeps the upper left corner in place, so only the extent of the dialog changes.
    void resize(int w, int h) { MoveWindow(dialog_, kLeft, kTop, w, h, TRUE); }
    // GetWindowRect gives screen coordinates. Both corners are converted to the dialog's client
    // area, the system in which the controls were created.
    RECT placed(HWND window) const
    {
        RECT r;
        GetWindowRect(window, &r);
        POINT a = {r.left, r.top}, b = {r.right, r.bottom};
        ScreenToClient(dialog_, &a);
        ScreenToClient(dialog_, &b);
        return {a.x, a.y, b.x, b.y};
    }

    HWND dialog_ = nullptr;
    HWND control_ = nullptr;
    HWND other_ = nullptr;
};

// The control spans 50..150 on each axis; the dialog grows from 400 by 100,
// so the ratio is 1.25 and the change of extent 100.
struct AxisCase {
    const char* name;
    int flags;
    int wantNear, wantFar;
};

// Scaling gives 50 * 1.25 = 62.5, cut to 62, and 150 * 1.25 = 187.5, cut to 187. With flag 1 the
// width of 100 is kept: 62 + 100 = 162. Flag 2 leaves the near edge at 50. Flag 4 adds the change
// of extent to the far edge: 150 + 100 = 250; with flag 1 as well, the near edge is 250 - 100 =
// 150. The values 6 and 7 give the same result.
const AxisCase kAxis[] = {
    {"ScalesBothEdges", 0, 62, 187}, {"KeepSize", 1, 62, 162},
    {"KeepNearEdge", 2, 50, 187},    {"StaysInPlace", 3, 50, 150},
    {"FollowFarEdge", 4, 62, 250},   {"MovesWithFarEdge", 5, 150, 250},
    {"Stretches", 6, 50, 250},       {"KeepNearAndFollowFar", 7, 50, 250},
};

class DlgLayoutAxis : public DlgLayoutTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(DlgLayoutAxis, WideningMovesTheLeftAndRightEdges)
{
    const AxisCase& c = GetParam();
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    ASSERT_TRUE(layout.setItemFlags(1001, c.flags, 3));
    resize(kSize + 100, kSize);
    ASSERT_TRUE(layout.relayout());
    RECT r = placed(control_);
    EXPECT_EQ(r.left, c.wantNear);
    EXPECT_EQ(r.right, c.wantFar);
    EXPECT_EQ(r.top, 50);  // y flags 3: unchanged
    EXPECT_EQ(r.bottom, 150);
}

// The same table applied to the other axis, with the flags set by window handle instead of control
// id. Flags 3 on x hold the left and right edges still.
TEST_P(DlgLayoutAxis, HeighteningMovesTheTopAndBottomEdges)
{
    const AxisCase& c = GetParam();
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    ASSERT_TRUE(layout.setWindowFlags(control_, 3, c.flags));
    resize(kSize, kSize + 100);
    ASSERT_TRUE(layout.relayout());
    RECT r = placed(control_);
    EXPECT_EQ(r.top, c.wantNear);
    EXPECT_EQ(r.bottom, c.wantFar);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right, 150);
}

INSTANTIATE_TEST_SUITE_P(EachFlag, DlgLayoutAxis, testing::ValuesIn(kAxis),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DlgLayoutTest, ResizingBackRestoresTheRecordedRectanglesExactly)
{
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    layout.setItemFlags(1002, 5, 6);
    // Uneven sizes that make scaled edges round. If each layout started from the previous one, the
    // rounding errors would add up and the final rectangles would be off; starting from the
    // recorded ones, they match exactly.
    for (int size : {437, 123, 999, 401}) {
        resize(size, size - 7);
        ASSERT_TRUE(layout.relayout());
    }
    resize(kSize, kSize);
    ASSERT_TRUE(layout.relayout());
    RECT a = placed(control_), b = placed(other_);
    EXPECT_EQ((std::vector<LONG>{a.left, a.top, a.right, a.bottom}), (std::vector<LONG>{50, 50, 150, 150}));
    EXPECT_EQ((std::vector<LONG>{b.left, b.top, b.right, b.bottom}), (std::vector<LONG>{200, 200, 240, 220}));
}

TEST_F(DlgLayoutTest, ShrinkingBelowTheRecordedSizeGivesNoNegativeExtent)
{
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    layout.setItemFlags(1001, 6, 6);  // right and bottom edges follow the dialog
    // The dialog shrinks to 20, a change of -380. The right edge would land at 150 - 380 = -230,
    // left of the fixed edge at 50, so it stops at 50 and the width is 0.
    resize(kSize - 380, kSize - 380);
    ASSERT_TRUE(layout.relayout());
    RECT r = placed(control_);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(r.bottom, 50);
}

TEST_F(DlgLayoutTest, AttachRecordsEveryChildButToolbars)
{
    HWND toolbar = child("ToolbarWindow32", 1003, 0, 0, 400, 24);
    ASSERT_NE(toolbar, nullptr);
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    // The button and the edit are recorded, the toolbar is not, so setting flags for the toolbar
    // fails just as for an unknown id.
    ASSERT_EQ(layout.records().size(), 2u);
    EXPECT_FALSE(layout.setWindowFlags(toolbar, 6, 6));
    EXPECT_FALSE(layout.setItemFlags(4711, 6, 6));
    // The result counts the controls of that class, here the one edit.
    EXPECT_EQ(layout.setClassFlags("Edit", 5, 5), 1);
    // Added explicitly, even a toolbar is taken, and the result is the new number of records.
    EXPECT_EQ(layout.addWindow(toolbar), 3);
}

TEST_F(DlgLayoutTest, ADialogOfZeroSizeAtAttachDoesNotScale)
{
    // A recorded extent of 0 gives no ratio, since it would be the divisor.
    resize(0, 0);
    MoveWindow(control_, 10, 10, 20, 20, TRUE);
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    layout.setItemFlags(1002, 5, 5);
    resize(300, 200);
    ASSERT_TRUE(layout.relayout());
    RECT r = placed(control_);  // flags 0: no ratio to scale by, so it stays
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{10, 10, 30, 30}));
    RECT o = placed(other_);  // flags 5 still follow the change of extent
    // The edit was recorded at 200, 200. The dialog grows from 0 by 300 and 200, which puts it at
    // 500 and 400.
    EXPECT_EQ(o.left, 500);
    EXPECT_EQ(o.top, 400);
}

TEST_F(DlgLayoutTest, NothingToLayOutOnceTheDialogIsGone)
{
    Trx_DlgLayout layout;
    layout.attach(dialog_);
    // The layout still holds its records and the old handle, so relayout has to notice that the
    // window no longer exists.
    DestroyWindow(dialog_);
    EXPECT_FALSE(layout.relayout());
    Trx_DlgLayout unattached;
    unattached.attach(static_cast<HWND>(nullptr));
    EXPECT_TRUE(unattached.records().empty());
    EXPECT_FALSE(unattached.relayout());
    // Without a dialog nothing is recorded, even for a valid window, so the count stays 0.
    EXPECT_EQ(unattached.addWindow(control_), 0);
}

}  // namespace
