// DlgBracingTest.cpp - the bracing dialog, driven through StartDlgBracing by a scripted user.
#include <gmock/gmock.h>
#include <testkit.h>

#include <Trx_Texts.h>
#include <VlBracingDlgData.h>

#include <string>
#include <vector>

#include "SettingsDialogFixture.h"
#include "resources/DlgBracing_ids.h"
#include "settingsdlg/DlgBracing.h"

namespace {

std::string text(HWND dialog, int id)
{
    return testkit::windowText(GetDlgItem(dialog, id));
}

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// Fills data_ afresh for each test. A test may change it, then queues the user's steps in a Script
// and calls StartDlgBracing, which shows data_ and writes the edits back on OK.
class BracingDialogTest : public SettingsDialogFixture {
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        data_.choices = textList({"L50x5", "L60x6", "HEA-100"});
        // The two groups start on different kinds, so one run shows both states: kind 3 enables
        // its choice, kind 1 does not.
        data_.firstKind = 3;
        data_.firstChoice = "L60x6";
        data_.secondKind = 1;
        data_.secondChoice = "HEA-100";
    }

    VlBracingDlgData data_;
};

TEST_F(BracingDialogTest, ShowsTheSettingsAndGivesBackTheEdits)
{
    // Nothing happens in the dialog while the script is being written. The steps run in order
    // inside StartDlgBracing, so the checks in these lambdas also run during that call.
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(testkit::windowText(dialog), dialString(1742));
        EXPECT_EQ(text(dialog, IDC_BRACING_FIRST_CHOICE_LABEL), std::string(dialString(1486)) + ":");
        // The six entries are the kinds 0 to 5, the same ones kKindCases goes through.
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_BRACING_SECOND_KIND, CB_GETCOUNT, 0, 0), 6);
        EXPECT_EQ(text(dialog, IDC_BRACING_FIRST_KIND), dialString(1748));
        EXPECT_EQ(text(dialog, IDC_BRACING_FIRST_CHOICE), "L60x6");
        // A disabled choice still shows its stored text.
        EXPECT_EQ(text(dialog, IDC_BRACING_SECOND_CHOICE), "HEA-100");
        EXPECT_TRUE(enabled(dialog, IDC_BRACING_FIRST_CHOICE));
        EXPECT_FALSE(enabled(dialog, IDC_BRACING_SECOND_CHOICE));
        EXPECT_FALSE(enabled(dialog, IDC_BRACING_SECOND_CHOICE_LABEL));
    });
    // The second kind moves to 3 before the second choice is picked, because at kind 1 that combo
    // is disabled.
    user.choose(IDC_BRACING_FIRST_CHOICE, "L50x5")
        .choose(IDC_BRACING_SECOND_KIND, 3)
        .choose(IDC_BRACING_SECOND_CHOICE, "L60x6")
        .check(IDC_BRACING_FLAG)
        .click(IDOK);
    ASSERT_TRUE(StartDlgBracing(data_));
    EXPECT_EQ(data_.firstKind, 3);
    EXPECT_EQ(data_.firstChoice.str(), "L50x5");
    EXPECT_EQ(data_.secondKind, 3);
    EXPECT_EQ(data_.secondChoice.str(), "L60x6");
    EXPECT_TRUE(data_.flag);
}

// A kind and whether the choice of a group set to it can be used.
struct KindCase {
    int kind;
    bool enabled;
};
// Found by GoogleTest through the argument's type, so a failure names the kind instead of dumping
// the bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << "kind " << c.kind;
}
const KindCase kKindCases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, false}, {5, false}};

class BracingEnableTest : public BracingDialogTest, public testing::WithParamInterface<KindCase> {};

TEST_P(BracingEnableTest, OnlyKindThreeTakesItsGroupsChoice)
{
    const KindCase c = GetParam();
    data_.firstKind = c.kind;
    data_.secondKind = c.kind;
    testkit::Script user;
    // Adds a checking step to the script. The inner lambda copies its values because it runs
    // later, when the parameters of this call are gone.
    const auto expectGroups = [&user](bool first, bool second, const std::string& when) {
        user.inDialog([=](HWND dialog) {
            EXPECT_EQ(enabled(dialog, IDC_BRACING_FIRST_CHOICE), first) << when;
            EXPECT_EQ(enabled(dialog, IDC_BRACING_FIRST_CHOICE_LABEL), first) << when;
            EXPECT_EQ(enabled(dialog, IDC_BRACING_SECOND_CHOICE), second) << when;
            EXPECT_EQ(enabled(dialog, IDC_BRACING_SECOND_CHOICE_LABEL), second) << when;
        });
    };
    expectGroups(c.enabled, c.enabled, "at start");
    // Each combo rules its own group only.
    user.choose(IDC_BRACING_FIRST_KIND, c.kind == 3 ? 0 : 3);
    expectGroups(!c.enabled, c.enabled, "after the first kind changed");
    user.choose(IDC_BRACING_SECOND_KIND, c.kind == 3 ? 0 : 3);
    expectGroups(!c.enabled, !c.enabled, "after the second kind changed");
    // Both groups return to the starting kind, so the data read after OK must hold c.kind again.
    user.choose(IDC_BRACING_FIRST_KIND, c.kind).choose(IDC_BRACING_SECOND_KIND, c.kind);
    expectGroups(c.enabled, c.enabled, "after both went back");
    user.click(IDOK);
    ASSERT_TRUE(StartDlgBracing(data_));
    EXPECT_EQ(data_.firstKind, c.kind);
    EXPECT_EQ(data_.secondKind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BracingEnableTest, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(BracingDialogTest, AChoiceIsFoundByItsBeginningAndOneBeginningNoEntryComesBackEmpty)
{
    // "l6" begins "L60x6" when case is ignored, and the full entry comes back. "IPE" begins none
    // of the three entries, so the combo selects nothing and OK replaces the stored text with an
    // empty one.
    data_.firstChoice = "l6";
    data_.secondChoice = "IPE";
    testkit::Script user;
    user.inDialog([](HWND dialog) {
        EXPECT_EQ(text(dialog, IDC_BRACING_FIRST_CHOICE), "L60x6");
        EXPECT_EQ(text(dialog, IDC_BRACING_SECOND_CHOICE), "");
    });
    user.click(IDOK);
    ASSERT_TRUE(StartDlgBracing(data_));
    EXPECT_EQ(data_.firstChoice.str(), "L60x6");
    EXPECT_EQ(data_.secondChoice.str(), "");
}

TEST_F(BracingDialogTest, CancelAndEscapeLeaveTheDataAlone)
{
    for (bool escape : {false, true}) {
        // Each pass works on its own copy, so the Escape pass does not depend on what the Cancel
        // pass left behind.
        VlBracingDlgData data = data_;
        testkit::Script user;
        // Real edits come first. Without them, unchanged data would not show that closing this way
        // drops anything.
        user.choose(IDC_BRACING_FIRST_KIND, 0).check(IDC_BRACING_FLAG);
        if (escape)
            user.key(VK_ESCAPE);
        else
            user.click(IDCANCEL);
        EXPECT_FALSE(StartDlgBracing(data));
        EXPECT_EQ(data.firstKind, 3);
        EXPECT_EQ(data.firstChoice.str(), "L60x6");
        EXPECT_FALSE(data.flag);
    }
}

}  // namespace
