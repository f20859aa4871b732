// SpreadStepsTest.cpp - the scripted user's spreadsheet steps
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <testkit.h>

#include <algorithm>
#include <testkit/SpreadSteps.h>

#include "SpreadFixture.h"

namespace spreadtest {
namespace {

class SpreadStepsTest : public SpreadFixture {};

TEST_F(SpreadStepsTest, StepsActOnTheSheetInOrder)
{
    SS_CELLTYPE check, combo, button;
    SSSetCellType(sheet_, 1, 2, SSSetTypeCheckBox(sheet_, &check, 0x300, "", 0, 0, 0, 0, 0, 0, 0, 0));
    SSSetCellType(sheet_, 2, 2, SSSetTypeComboBox(sheet_, &combo, 0, "x\ty"));
    SSSetCellType(sheet_, 3, 2, SSSetTypeButton(sheet_, &button, 0, "..."));
    testkit::Script user;
    testkit::spread::typeIntoCell(user, 1441, 1, 1, "typed");
    testkit::spread::toggleCheck(user, 1441, 1, 2);
    testkit::spread::chooseInCombo(user, 1441, 2, 2, 1);
    testkit::spread::pressButton(user, 1441, 3, 2);
    testkit::spread::pressKey(user, 1441, VK_DOWN);
    user.play(parent_);
    EXPECT_EQ(data(1, 1), "typed");
    EXPECT_EQ(value(1, 2), "1");
    EXPECT_EQ(data(2, 2), "y");
    SS_COORD c, r;
    SSGetCellSendingMsg(sheet_, &c, &r);
    EXPECT_EQ(c, 3);
    SSGetActiveCell(sheet_, &c, &r);
    EXPECT_EQ(r, 3);
    std::vector<UINT> m = takeMessages();
    EXPECT_EQ(std::count(m.begin(), m.end(), 0x10000u + SSN_BUTTONUP), 1);
    EXPECT_EQ(std::count(m.begin(), m.end(), 0x10000u + SSN_BUTTONDOWN), 2);
    EXPECT_EQ(std::count(m.begin(), m.end(), static_cast<UINT>(SSM_COMBOSELCHANGE)), 1);
}

TEST_F(SpreadStepsTest, StepOnAMissingOrRefusingSheetFailsTheTest)
{
    testkit::Script user;
    testkit::spread::clickCell(user, 999, 1, 1);
    EXPECT_NONFATAL_FAILURE(user.play(parent_), "no spreadsheet control 999");
    testkit::Script again;
    testkit::spread::toggleCheck(again, 1441, 1, 1);  // an edit cell, not a check cell
    EXPECT_NONFATAL_FAILURE(again.play(parent_), "refused");
}

}  // namespace
}  // namespace spreadtest
