// AcArrayTest.cpp - the host's value array.
#include <acarray.h>

#include <gtest/gtest.h>

// Checks that the array's elements can be set through references and that edits at bad indexes
// change nothing.
TEST(AcArrayTest, BoolFlagsAreWrittenThroughTheirIndex)
{
    AcArray<bool> flags;
    flags.setLogicalLength(3);
    flags[1] = true;
    bool& last = flags[2];
    last = true;
    EXPECT_FALSE(flags[0]);
    EXPECT_TRUE(flags[1]);
    EXPECT_TRUE(flags.at(2));
    EXPECT_EQ(flags.find(true), 1);
    EXPECT_EQ(flags.find(true, 2), 2);
}

TEST(AcArrayTest, EditingRefusesIndexesOutsideTheArray)
{
    AcArray<int> values;
    values.append(4);
    // With length 1, positions 2, -1 and 1 are all refused, and each call still returns an array
    // for chaining.
    values.insertAt(2, 9).removeAt(-1).removeAt(1);
    ASSERT_EQ(values.length(), 1);
    values.insertAt(0, 3);
    EXPECT_EQ(values[0], 3);
    EXPECT_EQ(values[1], 4);
    EXPECT_TRUE(values.contains(4));
    EXPECT_FALSE(values.contains(9));
}
