// NotificationTest.cpp - what the parent is told when a person uses the control
#include <gtest/gtest.h>

#include <fpspread_user.h>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

using fpspread_user::ChooseInCombo;
using fpspread_user::ClickCell;
using fpspread_user::PressButton;
using fpspread_user::PressKey;
using fpspread_user::ToggleCheck;
using fpspread_user::TypeIntoCell;

// Adding 0x10000 lifts a notification code above the range of window messages, so an entry such as
// kCommand + SSN_CHANGE cannot be mistaken for a plain message in the same list.
constexpr UINT kCommand = 0x10000;  // takeMessages: WM_COMMAND plus its code

// Row 3 holds the special cells: check in column 1, button in column 2, combo in column 3. The
// tests address them by these positions, so moving one here means changing the tests too.
class NotificationTest : public SpreadFixture {
protected:
    void SetUp() override
    {
        // The base part has to run first, as the calls below already work on sheet_.
        SpreadFixture::SetUp();
        SSSetTypeCheckBox(sheet_, &check_, 0x300, "", 0, 0, 0, 0, 0, 0, 0, 0);
        SSSetTypeButton(sheet_, &button_, 0, "...");
        // A tab separates the entries, so "one" has index 0 and "two" index 1; index 2 is past the
        // end.
        SSSetTypeComboBox(sheet_, &combo_, 0x100000, "one\ttwo");
        SSSetCellType(sheet_, 1, 3, &check_);
        SSSetCellType(sheet_, 2, 3, &button_);
        SSSetCellType(sheet_, 3, 3, &combo_);
    }
    SS_CELLTYPE check_, button_, combo_;
};

TEST_F(NotificationTest, ProgrammaticChangesSendNothing)
{
    SSSetData(sheet_, 1, 1, "x");
    SSSetValue(sheet_, 1, 3, "1");
    SSSetFormula(sheet_, 2, 2, "1+1", TRUE);
    SSSetActiveCell(sheet_, 2, 2);
    SSInsRow(sheet_, 1);
    SSReCalc(sheet_);
    // One check covers all the calls above, so a failure here does not tell which of them sent
    // something.
    EXPECT_TRUE(takeNotices().empty());
    EXPECT_FALSE(SSGetBool(sheet_, SSB_CHANGEMADE));
}

TEST_F(NotificationTest, ClickMovesTheActiveCellWithLeaveNotices)
{
    ASSERT_TRUE(ClickCell(sheet_, 2, 1));
    std::vector<Notice> n = takeNotices();
    // The size is asserted, not just expected, because the lines below index the list and would
    // read past a shorter one.
    ASSERT_EQ(n.size(), 3u);
    // The cell left is given as 0,0 and the new one as 2,1. The row therefore changes from 0 to 1,
    // which is why a leave-row follows even for a click in the first row.
    EXPECT_EQ(n[0], (Notice{SSM_LEAVECELL, 1441, 0, 0, 0, 2, 1}));
    EXPECT_EQ(n[1].msg, static_cast<UINT>(SSM_LEAVEROW));
    EXPECT_EQ(n[2], (Notice{SSM_CLICK, 1441, 0, 2, 1, 0, 0}));
    // Same row: no leave-row; the same cell again: only the click.
    ClickCell(sheet_, 4, 1);
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_LEAVECELL, SSM_CLICK}));
    ClickCell(sheet_, 4, 1);
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_CLICK}));
    // A header click leaves the active cell alone.
    ClickCell(sheet_, 3, SS_HEADER);
    // The header goes in as SS_HEADER and comes back as row 0, with the clicked column 3 kept.
    EXPECT_EQ(takeNotices(), (std::vector<Notice>{{SSM_CLICK, 1441, 0, 3, 0, 0, 0}}));
    SS_COORD c, r;
    SSGetActiveCell(sheet_, &c, &r);
    EXPECT_EQ(c, 4);
}

TEST_F(NotificationTest, ParentMayRefuseTheMove)
{
    ClickCell(sheet_, 1, 1);
    takeNotices();
    // Set only after the first click, since that click may send a leave notice of its own and
    // would use up the refusal.
    refuseNextLeave();
    EXPECT_FALSE(ClickCell(sheet_, 2, 2));
    // The move goes from row 1 to row 2, yet neither a leave-row nor a click follows: the refusal
    // ends the whole sequence at its first notice.
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_LEAVECELL}));
    SS_COORD c, r;
    SSGetActiveCell(sheet_, &c, &r);
    EXPECT_EQ(r, 1);
}

TEST_F(NotificationTest, TypingRaisesEditNoticesAndSetsTheChangedFlag)
{
    ClickCell(sheet_, 1, 1);
    takeNotices();
    ASSERT_TRUE(TypeIntoCell(sheet_, 1, 1, "ab"));
    // The cell is already active, so no leave notice comes first. Each typed character gives one
    // SSM_EDITCHANGE, here two for "ab", and the editor closes before the change of data is told.
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_CLICK, SSM_EDITMODEON, SSM_EDITCHANGE, SSM_EDITCHANGE,
                                                 SSM_EDITMODEOFF, SSM_DATACHANGE, kCommand + SSN_CHANGE}));
    EXPECT_EQ(data(1, 1), "ab");
    EXPECT_TRUE(SSGetBool(sheet_, SSB_CHANGEMADE));
}

TEST_F(NotificationTest, LockedAndReadOnlyCellsRefuseTyping)
{
    SSSetLock(sheet_, 1, 1, TRUE);
    // The lock on 1,1 is tested with protection switched on; cell 2,1 is tried only after the
    // operation mode is set.
    SSSetBool(sheet_, SSB_PROTECT, TRUE);
    EXPECT_FALSE(TypeIntoCell(sheet_, 1, 1, "x"));
    SSSetOperationMode(sheet_, 3);
    EXPECT_FALSE(TypeIntoCell(sheet_, 2, 1, "x"));
    EXPECT_EQ(data(1, 1), "");
    EXPECT_EQ(data(2, 1), "");
    EXPECT_FALSE(SSGetBool(sheet_, SSB_CHANGEMADE));
}

TEST_F(NotificationTest, TypedFormulaNeedsOptionTwelve)
{
    ASSERT_TRUE(TypeIntoCell(sheet_, 1, 1, "=1+2"));
    // With the option off the text is stored as typed, equals sign included. Typed again with it
    // on, it gives the value 3 and a formula that reads back without the sign.
    EXPECT_EQ(value(1, 1), "=1+2");
    SSSetBool(sheet_, SSB_ALLOWUSERFORMULAS, TRUE);
    ASSERT_TRUE(TypeIntoCell(sheet_, 1, 1, "=1+2"));
    EXPECT_EQ(value(1, 1), "3");
    EXPECT_EQ(formula(1, 1), "1+2");
}

TEST_F(NotificationTest, CheckCellSendsButtonDownWhenOnAndButtonUpWhenOff)
{
    ASSERT_TRUE(ToggleCheck(sheet_, 1, 3));
    EXPECT_EQ(value(1, 3), "1");
    std::vector<Notice> n = takeNotices();
    // The first toggle also moves the active cell, which puts two leave notices and the click at 0
    // to 2, ahead of the button notice at 3. The second toggle stays on the cell and gives only
    // three messages.
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(n[3], (Notice{WM_COMMAND, 1441, SSN_BUTTONDOWN, 1, 3, 0, 0}));
    EXPECT_EQ(n[4].msg, static_cast<UINT>(SSM_DATACHANGE));
    ASSERT_TRUE(ToggleCheck(sheet_, 1, 3));
    EXPECT_EQ(value(1, 3), "0");
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_CLICK, kCommand + SSN_BUTTONUP, SSM_DATACHANGE}));
    EXPECT_TRUE(SSGetBool(sheet_, SSB_CHANGEMADE));
    EXPECT_FALSE(ToggleCheck(sheet_, 2, 1));  // not a check cell
}

TEST_F(NotificationTest, ButtonCellSendsDownAndUpWithItsCell)
{
    ASSERT_TRUE(PressButton(sheet_, 2, 3));
    std::vector<Notice> n = takeNotices();
    // Only the last two notices matter, whatever the move to the cell sends before them. The check
    // also keeps size() - 2 from wrapping around on a shorter list.
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[n.size() - 2], (Notice{WM_COMMAND, 1441, SSN_BUTTONDOWN, 2, 3, 0, 0}));
    EXPECT_EQ(n.back(), (Notice{WM_COMMAND, 1441, SSN_BUTTONUP, 2, 3, 0, 0}));
    SS_COORD c, r;
    // Asked after the messages have been handled, the control still names the cell of the last
    // one.
    SSGetCellSendingMsg(sheet_, &c, &r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 3);
}

TEST_F(NotificationTest, ChoosingInAComboSetsItsFacesAndNotifies)
{
    ClickCell(sheet_, 3, 3);
    takeNotices();
    ASSERT_TRUE(ChooseInCombo(sheet_, 3, 3, 1));
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_CLICK, SSM_COMBODROPDOWN, SSM_COMBOSELCHANGE, SSM_DATACHANGE}));
    EXPECT_EQ(data(3, 3), "two");
    // The data of a combo cell is the text of the choice, its value the zero-based index: "two"
    // and 1.
    EXPECT_EQ(value(3, 3), "1");
    EXPECT_FALSE(ChooseInCombo(sheet_, 3, 3, 2));
}

TEST_F(NotificationTest, KeysNotifyAndMoveTheActiveCell)
{
    ClickCell(sheet_, 4, 2);
    takeNotices();
    ASSERT_TRUE(PressKey(sheet_, VK_DOWN));
    std::vector<Notice> n = takeNotices();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n[0], (Notice{SSM_KEYPRESS, 1441, VK_DOWN, 0, 0, 0, 0}));
    SS_COORD c, r;
    SSGetActiveCell(sheet_, &c, &r);
    EXPECT_EQ(r, 3);
    // F2 opens the editor, Escape drops what was typed.
    SSSetData(sheet_, 4, 3, "old");
    // The down key left the active cell at 4,3, so F2 opens the editor on the cell just filled
    // with "old".
    ASSERT_TRUE(PressKey(sheet_, VK_F2));
    ASSERT_TRUE(fpspread_user::TypeChars(sheet_, "new"));
    ASSERT_TRUE(PressKey(sheet_, VK_ESCAPE));
    EXPECT_EQ(data(4, 3), "old");
}

// The point 149,37 lies 5 pixels past the header and one full column and row, so it hits cell 2,2.
// The right click at 5,21 falls in the row-header column beside row 1, reported as column 0.
TEST_F(NotificationTest, MouseClickHitsTheCellUnderThePoint)
{
    // Row-header column and column-header row shown: 72 pixels and 16.
    SendMessage(sheet_, WM_LBUTTONDOWN, 0, MAKELPARAM(72 + 72 + 5, 16 + 16 + 5));
    std::vector<Notice> n = takeNotices();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back(), (Notice{SSM_CLICK, 1441, 0, 2, 2, 0, 0}));
    SendMessage(sheet_, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 16 + 5));
    EXPECT_EQ(takeNotices(), (std::vector<Notice>{{SSM_RBUTTON, 1441, 0, 0, 1, 0, 0}}));
}

TEST_F(NotificationTest, EndingAChangedEditByCodeCommitsItLikeEnter)
{
    ClickCell(sheet_, 1, 1);
    ASSERT_TRUE(SSSetEditMode(sheet_, TRUE));
    ASSERT_TRUE(fpspread_user::TypeChars(sheet_, "q"));
    // Drops what opening and typing sent, so the next check sees only what ending the edit tells.
    takeNotices();
    ASSERT_TRUE(SSSetEditMode(sheet_, FALSE));
    EXPECT_EQ(takeMessages(), (std::vector<UINT>{SSM_EDITMODEOFF, SSM_DATACHANGE, kCommand + SSN_CHANGE}));
    EXPECT_EQ(data(1, 1), "q");
    // An edit opened and ended without typing tells nothing.
    ASSERT_TRUE(SSSetEditMode(sheet_, TRUE));
    ASSERT_TRUE(SSSetEditMode(sheet_, FALSE));
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(NotificationTest, MovingToAnotherCellDropsTheSelectedBlock)
{
    SSSetActiveCell(sheet_, 1, 1);
    SSSetSelectBlock(sheet_, 1, 1, 2, 2);
    ClickCell(sheet_, 1, 1);  // within the block, already active: the block stays
    EXPECT_TRUE(SSGetSelectBlock(sheet_, nullptr, nullptr, nullptr, nullptr));
    ClickCell(sheet_, 3, 2);
    EXPECT_FALSE(SSGetSelectBlock(sheet_, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace spreadtest
