// SectionHelpersTest.cpp - section names in combos and the profile pick.
#include "library/SectionHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <DlgSelectProf.h>
#include <SectionTables.h>
#include <Trx_Settings.h>
#include <trx_host_record.h>
#include <testkit.h>

#include "LibraryFixture.h"
#include "library/Trx_ProfValuesTable.h"

namespace {

// The table HEA (100 active, 120 inactive, 140 active) in the library and,
// with its user names, in the section tables; a combo in a window.
class SectionHelpersTest : public LibraryFixture {
protected:
    // Tests how section names are shown in a combo, read back from it and replaced through the
    // profile dialog. Setup stores one HEA table both on disk and in the global section tables,
    // then makes a real combo in a window that is never shown. Names and display texts run in
    // parallel: combo index i stands for names[i], and the final varies entry has no name behind
    // it. Dialog answers are scripted through user_, and the recorded dialogs and commands are
    // cleared before each test.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        Trx_ProfValuesTable t;
        t.name = "HEA";
        t.shape = "1";
        // The four language columns follow the order of the fixture's language list, which is how
        // the current language finds its user name.
        t.headers = texts({"SysName", "I/O", "English", "Deutsch", "Nederlands", "Francais", "h"});
        t.rows.append(texts({"100", "1", "HE 100 A", "HEA 100", "HEA 100", "HEA 100", "96.0"}));
        // The 0 in the second column makes this section inactive, so the tests can show that it is
        // left out of lists.
        t.rows.append(texts({"120", "0", "HE 120 A", "HEA 120", "HEA 120", "HEA 120", "114.0"}));
        t.rows.append(texts({"140", "1", "HE 140 A", "HEA 140", "HEA 140", "HEA 140", "133.0"}));
        ASSERT_TRUE(t.writeToFile("HEA"));
        ASSERT_EQ(t.setToGlobals(&gSectionTables), Acad::eOk);

        // A child control needs a parent window; without WS_VISIBLE this one stays off the screen.
        parent_ = CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
        ASSERT_TRUE(combo_.Create(CBS_DROPDOWNLIST | WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 200, 150),
                                  CWnd::FromHandle(parent_), 1202));
        // These records outlive a single test, so they are emptied before the tests compare whole
        // lists.
        trx::host::clearRecords();
        trx::sibling::clearProfileDialogsShown();
    }
    void TearDown() override
    {
        // The combo is destroyed while its parent still exists; the base teardown comes last
        // because it removes the library.
        combo_.DestroyWindow();
        DestroyWindow(parent_);
        LibraryFixture::TearDown();
    }

    std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        for (int i = 0; i < combo_.GetCount(); ++i) {
            CString text;
            combo_.GetLBText(i, text);
            out.push_back(text.str());
        }
        return out;
    }

    HWND parent_ = nullptr;
    CComboBox combo_;
    testkit::Script user_;
};

TEST_F(SectionHelpersTest, DisplayNameIsTheUserNameOfTheCurrentLanguage)
{
    // The lower-case table name still matches: hea-140 finds row 140 of HEA and gives its English
    // text.
    EXPECT_EQ(sectionDisplayName("hea-140").str(), "HE 140 A");
    gSettings.language = "Deutsch";
    EXPECT_EQ(sectionDisplayName("HEA-140").str(), "HEA 140");
    // Both an unknown row and an unknown table give the name back unchanged.
    EXPECT_EQ(sectionDisplayName("HEA-999").str(), "HEA-999");
    EXPECT_EQ(sectionDisplayName("IPE-100").str(), "IPE-100");
}

TEST_F(SectionHelpersTest, SectionsOfTheTableAreTheActiveOnesWithTheVariesTextLast)
{
    // Starts with an entry so that the comparison below also proves the output list is replaced,
    // not appended to.
    Trx_StringArray display = texts({"stale"});
    Trx_StringArray names = userSectionNames("HEA-100", display);
    EXPECT_EQ(plain(names), (std::vector<std::string>{"HEA-100", "HEA-140"}));
    EXPECT_EQ(plain(display), (std::vector<std::string>{"HE 100 A", "HE 140 A", "<varies>"}));

    // A table that is not loaded gives no names, yet the varies text is still offered.
    names = userSectionNames("IPE-100", display);
    EXPECT_EQ(names.logicalLength, 0);
    EXPECT_EQ(plain(display), (std::vector<std::string>{"<varies>"}));
}

TEST_F(SectionHelpersTest, ComboListsTheTableAndSelectsTheCurrentSection)
{
    Trx_StringArray names;
    fillSectionCombo(combo_, names, "HEA-140");
    EXPECT_EQ(entries(), (std::vector<std::string>{"HE 100 A", "HE 140 A", "<varies>"}));
    EXPECT_EQ(combo_.GetCurSel(), 1);
    Trx_String chosen;
    // Index 1 is looked up in names, giving HEA-140 and not the displayed HE 140 A.
    EXPECT_TRUE(getComboSelection(combo_, names, chosen));
    EXPECT_EQ(chosen.str(), "HEA-140");

    // An inactive section is not listed: nothing is selected.
    fillSectionCombo(combo_, names, "HEA-120");
    EXPECT_EQ(combo_.GetCurSel(), CB_ERR);
    EXPECT_FALSE(getComboSelection(combo_, names, chosen));
    // The last entry names no section.
    combo_.SetCurSel(2);
    // A marker value shows that the output is left untouched when index 2 lies beyond the two
    // names.
    chosen = "kept";
    EXPECT_FALSE(getComboSelection(combo_, names, chosen));
    EXPECT_EQ(chosen.str(), "kept");
}

TEST_F(SectionHelpersTest, UserSectionIsTheOnlyEntry)
{
    Trx_StringArray names = texts({"HEA-100"});
    // A user section replaces the table's list: the full path goes into names, while the combo
    // shows only the file name without folder and extension.
    fillSectionCombo(combo_, names, "user sections\\Plate 10.pr");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Plate 10", "<varies>"}));
    EXPECT_EQ(combo_.GetCurSel(), 0);
    Trx_String chosen;
    EXPECT_TRUE(getComboSelection(combo_, names, chosen));
    EXPECT_EQ(chosen.str(), "user sections\\Plate 10.pr");
}

TEST_F(SectionHelpersTest, PickCancelledKeepsTheNameAndPostsOnlyWhenAsked)
{
    Trx_String name = "HEA-100";
    // With no scripted answer the dialog counts as cancelled.
    EXPECT_FALSE(pickProfile(name, false));
    EXPECT_EQ(name.str(), "HEA-100");
    EXPECT_TRUE(trx::host::postedCommands().empty());

    EXPECT_FALSE(pickProfile(name, true));
    EXPECT_EQ(trx::host::postedCommands(), (std::vector<std::string>{"CANCELCMD"}));
    // Both calls opened the dialog, each starting from the current name.
    EXPECT_EQ(trx::sibling::profileDialogsShown(), (std::vector<std::string>{"HEA-100", "HEA-100"}));
}

TEST_F(SectionHelpersTest, PickedNameLosesTheLibraryFolder)
{
    // Answers are used in order, one per dialog. The lower-case drive prefix is stripped and the
    // rest keeps its case.
    user_.answer("profile", "l:\\User Sections\\Plate 10.pr").answer("profile", "HEA-140");
    Trx_String name = "HEA-100";
    EXPECT_TRUE(pickProfile(name, true));
    EXPECT_EQ(name.str(), "User Sections\\Plate 10.pr");
    EXPECT_TRUE(pickProfile(name, false));
    EXPECT_EQ(name.str(), "HEA-140");
}

TEST_F(SectionHelpersTest, PickIntoComboFillsItOnlyWhenConfirmed)
{
    Trx_StringArray names;
    fillSectionCombo(combo_, names, "HEA-100");
    // Cancelling leaves the selection and the parallel list of names as they were.
    EXPECT_FALSE(pickProfileIntoCombo(combo_, names));
    EXPECT_EQ(combo_.GetCurSel(), 0);
    EXPECT_EQ(plain(names), (std::vector<std::string>{"HEA-100", "HEA-140"}));

    user_.answer("profile", "User Sections\\Bracket.pr");
    EXPECT_TRUE(pickProfileIntoCombo(combo_, names));
    EXPECT_EQ(entries(), (std::vector<std::string>{"Bracket", "<varies>"}));
    EXPECT_EQ(plain(names), (std::vector<std::string>{"User Sections\\Bracket.pr"}));
    EXPECT_TRUE(trx::host::postedCommands().empty());
    // The picker for the combo opens the dialog with an empty name, even though a section was
    // selected.
    EXPECT_EQ(trx::sibling::profileDialogsShown().back(), "");
}

}  // namespace
