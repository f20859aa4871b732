// ExampleLibraryTest.cpp - the shipped example library's profile tables and
// section pictures are readable by the module.
#include <gtest/gtest.h>

#include <string>

#include <Trx_Settings.h>

#include "library/SectionPictures.h"
#include "library/SectionShapeTypes.h"
#include "library/Trx_ProfValuesTable.h"

namespace {

// Checks that the profile tables and section pictures in the source tree's examples/library folder
// can be read by the module. The fixture points the library setting straight at that folder and
// selects language EN, so the tests read the files in place instead of a scratch copy. One test
// compares the layout of each table with the labels of shape 1; the other looks up picture names
// and the type name for that shape.
class ExampleLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        gSettings.setLibraryFolder(std::string(TRX_SOURCE_DIR) + "/examples/library");
        gSettings.language = "EN";
    }
};

TEST_F(ExampleLibraryTest, ProfileTablesMatchTheirShape)
{
    for (const char* file : {"HEA", "IPE"}) {
        Trx_ProfValuesTable t;
        ASSERT_TRUE(t.readFromFile(file)) << file;
        EXPECT_EQ(t.name.str(), file);
        EXPECT_EQ(t.shape.str(), "1");
        const int dims = getSectionDimLabels(1).logicalLength;
        // Two fixed columns come first, then one per language, then one per dimension: with 3
        // languages and 5 labels, 2 + 3 + 5 = 10. A mismatch stops the test here, before the loop
        // below indexes past the headers.
        ASSERT_EQ(t.headers.logicalLength, 2 + t.getNrLanguages() + dims) << file;
        for (int d = 0; d < dims; ++d)
            EXPECT_EQ(t.headers[2 + t.getNrLanguages() + d].str(), getSectionDimLabels(1)[d].str());
        ASSERT_GT(t.rows.logicalLength, 0);
        for (int r = 0; r < t.rows.logicalLength; ++r)
            EXPECT_EQ(t.rows[r].logicalLength, t.headers.logicalLength) << file << " row " << r;
    }
}

TEST_F(ExampleLibraryTest, PicturesOfTheExampleShapesArePresent)
{
    EXPECT_EQ(getSectionImageFile("1", "", true).str(), "ProfSectionI-big.bmp");
    EXPECT_EQ(getSectionImageFile("1", "", false).str(), "ProfSectionI-small.bmp");
    EXPECT_EQ(getSectionTypeName(1).str(), "I beam");
}

}  // namespace
