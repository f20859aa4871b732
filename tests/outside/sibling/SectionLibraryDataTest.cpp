// SectionLibraryDataTest.cpp - the section library's data, its files and the
// order in which sizes are sorted.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "DlgEditLibData.h"
#include "FindAt.h"
#include "ObjectExportAddToSorted.h"
#include "Trx_Settings.h"
#include "TempLibrary.h"

namespace {

using testing::ElementsAre;

// Builds the library's array from plain texts; plain() below goes the other way for the matchers.
Trx_StringArray list(const std::vector<std::string>& texts)
{
    Trx_StringArray out;
    for (const std::string& t : texts)
        out.append(Trx_String(t));
    return out;
}

std::vector<std::string> plain(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

struct OrderCase {
    const char* name;
    const char* a;
    const char* b;
    int want;
};

// The last field is the exact result for comparing a with b. In DecimalsAreValues, 7.5 comes
// before 10 by value, while a comparison by characters would put the 1 before the 7.
const OrderCase kOrder[] = {
    {"NumbersByValue", "80x80x8", "100x50x5", -1},  {"LaterPartDecides", "100x50x5", "100x100x4", -1},
    {"TenAfterFour", "100x100x10", "100x100x4", 1}, {"DecimalsAreValues", "100x7.5", "100x10", -1},
    {"NumberBeforeText", "100", "HEA 100", -1},     {"TextIgnoresCase", "hea 120", "HEA 120", 0},
    {"TextThenNumber", "HEA 100", "hea 120", -1},   {"ShorterFirst", "100x100", "100x100x4", -1},
    {"Equal", "200x100x5", "200x100x5", 0},
};

class SizeOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(SizeOrderTest, ComparesRunByRun)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(compareSizeNames(c.a, c.b), c.want);
    // Swapping the names must turn the sign round, otherwise a sort would depend on the order of
    // its input.
    EXPECT_EQ(compareSizeNames(c.b, c.a), -c.want);
}

INSTANTIATE_TEST_SUITE_P(Names, SizeOrderTest, testing::ValuesIn(kOrder),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(AddToSorted, InsertsAfterEqualAndBeforeTheFirstGreater)
{
    Trx_StringArray names = list({"100x50x5", "120x60x5", "200x100x5"});
    // The result is the index where the name was put, and each call sees the names added before
    // it. After two insertions the list holds five names, so 300x200x8 goes to the end at 5. The
    // last call finds 120x60x5 at 2 and goes in behind it, at 3.
    EXPECT_EQ(ObjectExportAddToSorted(names, "150x100x5"), 2);
    EXPECT_EQ(ObjectExportAddToSorted(names, "50x30x3"), 0);
    EXPECT_EQ(ObjectExportAddToSorted(names, "300x200x8"), 5);
    EXPECT_EQ(ObjectExportAddToSorted(names, "120x60x5"), 3);
    EXPECT_THAT(plain(names),
                ElementsAre("50x30x3", "100x50x5", "120x60x5", "120x60x5", "150x100x5", "200x100x5", "300x200x8"));
    Trx_StringArray none;
    EXPECT_EQ(ObjectExportAddToSorted(none, "1"), 0);
    // In an unsorted list the first greater name still decides: 300 at index 0 is greater than
    // 150, so the smaller names after it play no part.
    Trx_StringArray unsorted = list({"300", "100", "200"});
    EXPECT_EQ(ObjectExportAddToSorted(unsorted, "150"), 0);
}

TEST(FindAt, SearchesFromThePositionOn)
{
    const Trx_StringArray values = list({"100", "Ab", "100", "ab"});
    EXPECT_EQ(findAt(values, "100", 0, true), 0);
    // The start position is included in the search, so starting at 1 passes over the match at 0
    // and finds the one at 2.
    EXPECT_EQ(findAt(values, "100", 1, true), 2);
    EXPECT_EQ(findAt(values, "100", 3, true), -1);
    EXPECT_EQ(findAt(values, "AB", 0, false), 1);
    // With the flag true the case must match, which passes over "Ab" at 1.
    EXPECT_EQ(findAt(values, "ab", 0, true), 3);
    // A negative start is treated as the beginning of the list.
    EXPECT_EQ(findAt(values, "100", -4, true), 0);
}

TEST(SectionGroupArray, NewGroupsTakeTheNextIdAndRemovalKeepsTheOthers)
{
    SectionGroupArray groups;
    groups.appendNewGrp();
    groups.appendNewGrp();
    // Set by hand so that the next id, 8, can be seen to follow from this id and not from the
    // number of groups.
    groups.groups[1].id = 7;
    groups.appendNewGrp();
    Trx_StringArray names;
    AcArray<long> ids;
    groups.namesOfAllGroups(names, ids);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[2], 8);
    groups.removeAt(0);
    // There is no group at 5; the call has no effect, and the two remaining groups stay.
    groups.removeAt(5);
    groups.namesOfAllGroups(names, ids);
    ASSERT_EQ(ids.length(), 2);
    // The group moves to the front but keeps its id, so whatever refers to it by id remains valid.
    EXPECT_EQ(ids[0], 7);
    EXPECT_FALSE(groups.getEnabled(5));
    EXPECT_TRUE(groups.getName(-1).isEmpty());
}

TEST(DlgEditLibData, LibraryFileAndAvailableFiles)
{
    trxtest::TempFolder folder;
    // Written before A.pr, so the sorted result does not simply repeat the order of creation.
    // Profile tables are listed without their extension, drawings and pictures with it.
    folder.write("prof/b.pr", "");
    folder.write("prof/A.pr", "");
    folder.write("prof/Frame.dwg", "");
    folder.write("Settings/icons/Pic.bmp", "");
    gSettings.setLibraryFolder(folder.path().string());

    DlgEditLibData data;
    data.GetAvailableFiles();
    EXPECT_THAT(plain(data.profileTables), ElementsAre("A", "b"));
    EXPECT_THAT(plain(data.sectionDrawings), ElementsAre("Frame.dwg"));
    EXPECT_THAT(plain(data.pictures), ElementsAre("Pic.bmp"));

    // No library file has been written yet, which is reported as a failed read.
    EXPECT_FALSE(data.readLibrary());
    data.sectionGroups.appendNewGrp();
    data.sectionGroups.setImage(0, "Pic.bmp");
    data.sectionGroups.setLangs(0, list({"Tubes", "Rohre"}));
    SectionType type;
    type.groupId = 0;
    type.tableName = "RHS";
    type.names = list({"Rect", "Rechteck"});
    type.enabled = false;
    data.sectionTypes.append(type);
    ASSERT_TRUE(data.writeLibrary());

    // A new object, so the values checked below can only have come from the file.
    DlgEditLibData back;
    ASSERT_TRUE(back.readLibrary());
    ASSERT_EQ(back.sectionGroups.count(), 1);
    EXPECT_EQ(back.sectionGroups.getImage(0).str(), "Pic.bmp");
    EXPECT_THAT(plain(back.sectionGroups.getLangs(0)), ElementsAre("Tubes", "Rohre"));
    ASSERT_EQ(back.sectionTypes.logicalLength, 1);
    EXPECT_FALSE(back.sectionTypes[0].enabled);
    EXPECT_EQ(back.sectionTypes[0].groupId, 0);
    EXPECT_EQ(back.sectionTypes[0].tableName.str(), "RHS");
    EXPECT_THAT(plain(back.sectionTypes[0].names), ElementsAre("Rect", "Rechteck"));

    // The G line has x in its second field, and the whole read is refused. The group read earlier
    // stays in place.
    folder.write("SectionLibrary.lib", "TRX-TABLE 1\nG\tx\t1\t\tName\n");
    EXPECT_FALSE(back.readLibrary());
    EXPECT_EQ(back.sectionGroups.count(), 1);
}

}  // namespace
