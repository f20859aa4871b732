// DrawingLevelsTest.cpp - the drawing's levels and the sibling's working copy of them.
#include <gmock/gmock.h>

#include <Drawing.h>
#include <VlLevelsDlgData.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// "name<relative:height=absolute" per level.
std::vector<std::string> shown(const std::vector<DrawingLevel>& levels)
{
    std::vector<std::string> out;
    for (const DrawingLevel& l : levels)
        out.push_back(l.name.str() + "<" + l.relativeTo.str() + ":" + Trx_String(l.height, 0, false).str() + "=" +
                      Trx_String(l.absolute, 0, false).str());
    return out;
}

// Loads three chained levels into the shared current drawing and clears it after the test. The
// records are emptied before the read, so a test can tell whether reading itself counts as a
// write.
class DrawingLevelsTest : public testing::Test {
protected:
    void SetUp() override
    {
        clearDrawingRecords();
        Trx_String error;
        ASSERT_TRUE(Drawing::current().readFromLines(strToArr("level Ground height=100\n"
                                                              "level Floor1 relative=ground height=3500\n"
                                                              "level Roof relative=Floor1 height=3000\n",
                                                              "\n"),
                                                     error))
            << error.c_str();
    }
    void TearDown() override { Drawing::current().clear(); }
};

TEST_F(DrawingLevelsTest, AbsoluteHeightsFollowTheChainOfRelativeLevels)
{
    // A level's own height is added to the absolute height of the one it stands on: 3500 + 100 =
    // 3600, then 3000 + 3600 = 6600. "ground" finds Ground, yet keeps its spelling.
    EXPECT_THAT(shown(Drawing::current().levels()),
                ElementsAre("Ground<:100=100", "Floor1<ground:3500=3600", "Roof<Floor1:3000=6600"));
    EXPECT_TRUE(drawingWrites().empty()) << "reading is no write";
}

TEST_F(DrawingLevelsTest, ACycleStopsWhereItCloses)
{
    // From A the sum is 1 + 10 and stops before returning to A; from B it is 10 + 1. C refers to
    // itself and counts its 100 once.
    std::vector<DrawingLevel> levels = {{"A", "B", 1, 0}, {"B", "A", 10, 0}, {"C", "C", 100, 0}};
    computeAbsoluteLevels(levels);
    EXPECT_THAT(shown(levels), ElementsAre("A<B:1=11", "B<A:10=11", "C<C:100=100"));
}

TEST_F(DrawingLevelsTest, ALevelLineWithAHeightThatIsNoNumberIsRefused)
{
    Trx_String error;
    // The refused read names the bad line and leaves the three levels from SetUp in place.
    EXPECT_FALSE(Drawing::current().readFromLines(strToArr("level Base height=low", "\n"), error));
    EXPECT_NE(error.find("line 1", true), -1) << error.c_str();
    EXPECT_EQ(Drawing::current().levels().size(), 3u);
}

TEST_F(DrawingLevelsTest, TheWorkingCopyChangesTheDrawingOnlyWhenWrittenBack)
{
    VlLevelsDlgData data;
    ASSERT_TRUE(data.initialize(nullptr));
    int index = -1;
    EXPECT_FALSE(data.addLevel("ROOF", index)) << "a taken name, case ignored";
    EXPECT_FALSE(data.addLevel("", index));
    ASSERT_TRUE(data.addLevel("Attic", index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(data.updateLevel(3, Trx_String("attic"))) << "not relative to itself";
    EXPECT_FALSE(data.updateLevel(3, Trx_String("Cellar"))) << "nor to no level";
    // updateLevel is overloaded: a string sets the level this one is relative to, a double sets
    // its height.
    EXPECT_TRUE(data.updateLevel(3, Trx_String("roof")));
    EXPECT_TRUE(data.updateLevel(3, 2500.0));
    EXPECT_FALSE(data.updateLevel(-1, 1.0));
    EXPECT_FALSE(data.deleteLevel(4));
    ASSERT_TRUE(data.deleteLevel(1));  // Floor1: Roof now stands on the origin
    // Roof falls from 6600 to 3000, and Attic on top of it follows: 3000 + 2500 = 5500.
    EXPECT_THAT(shown(data.levels()), ElementsAre("Ground<:100=100", "Roof<:3000=3000", "Attic<Roof:2500=5500"));
    EXPECT_EQ(Drawing::current().levels().size(), 3u);

    ASSERT_TRUE(data.setRealLevels());
    EXPECT_THAT(shown(Drawing::current().levels()),
                ElementsAre("Ground<:100=100", "Roof<:3000=3000", "Attic<Roof:2500=5500"));
    // The list is written back as one record with the names joined by semicolons, not one record
    // per level.
    ASSERT_EQ(drawingWrites().size(), 1u);
    EXPECT_EQ(drawingWrites()[0], (DrawingWrite{"levels", "", "", "Ground;Roof;Attic"}));
}

}  // namespace
