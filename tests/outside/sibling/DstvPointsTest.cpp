// DstvPointsTest.cpp - weld-point group files and the standard-group setting.
#include <gtest/gtest.h>

#include "DlgCSP2Data.h"
#include "DlgDstvPoints.h"
#include "TempLibrary.h"
#include "Trx_Settings.h"
#include "trx_paths.h"
#include "trx_win_registry.h"

namespace {

using trxtest::TempFolder;

// Checks that weld-point groups written to files come back equal, that malformed files are refused
// with a reason, and that the standard group's name is remembered. The fixture points the library
// at a temporary folder and clears the registry before and after a test, so no setting carries
// over. Groups are .dat files under "DSTV Points", and lastError tells why a call failed. The
// final test needs no files: it splits lines into cells and joins them again.
class DstvPointsTest : public testing::Test {
protected:
    void SetUp() override
    {
        trxwin::clearRegistry();
        gSettings.setLibraryFolder(root.path().string());
    }
    void TearDown() override { trxwin::clearRegistry(); }

    TempFolder root;
    DlgDstvPoints files;
};

Trx_DstvPointInfo point(const char* name)
{
    Trx_DstvPointInfo p;
    p.setName(name);
    p.setSelectGeomExtent(false, kDstvSide3, kDstvSide1);
    p.setSelectIntersGeom(true, false, kDstvSide2);
    // A distance with nine decimals reads back equal only if the file keeps enough digits.
    p.setPlateSelection(4, 2, 12.345678901);
    p.setDrillFullHole(true, true, 0.1);
    return p;
}

TEST_F(DstvPointsTest, PointsComeBackEqualAndTheFileIsListed)
{
    Trx_Array<Trx_DstvPointInfo> written;
    // Tabs separate fields and line breaks separate points, so a name holding both, and a
    // backslash, must be escaped in the file.
    written.append(point("Top\tleft \\ corner\r\n"));
    Trx_DstvPointInfo fresh;
    fresh.setName("");
    setDefaultDstvPoint(fresh);
    written.append(fresh);
    ASSERT_TRUE(files.writeToFile("Beams", written)) << files.lastError().c_str();
    // The 19 bytes are the 17 characters of the header and its CRLF.
    EXPECT_EQ(root.read("DSTV Points/Beams.dat").substr(0, 19), "TRX DSTV POINTS 1\r\n");

    Trx_Array<Trx_DstvPointInfo> read;
    ASSERT_TRUE(files.readFromFile("beams", read)) << files.lastError().c_str();
    ASSERT_EQ(read.logicalLength, 2);
    EXPECT_EQ(read[0], written[0]);
    EXPECT_EQ(read[1], written[1]);
    EXPECT_TRUE(read[1].getSelectGeomExtent());
    EXPECT_EQ(read[1].getExtentSide2(), kDstvSide2);
    EXPECT_TRUE(read[1].getMiddle());
    EXPECT_EQ(read[1].getMinEdgeDistance(), 50.0);
    EXPECT_EQ(read[1].getDiameter(), 16.0);

    root.write("DSTV Points/Columns.dat", "");
    root.write("DSTV Points/notes.txt", "");
    Trx_StringArray names;
    files.getAllDstvPointsFiles(names);
    // The text file is left out and the extension is cut off; the empty Columns.dat still counts
    // as a group.
    ASSERT_EQ(names.logicalLength, 2);
    EXPECT_EQ(names[0].str(), "Beams");
    EXPECT_EQ(names[1].str(), "Columns");
}

TEST_F(DstvPointsTest, AnEmptyFileIsAGroupWithoutPoints)
{
    root.write("DSTV Points/New.dat", "");
    Trx_Array<Trx_DstvPointInfo> read;
    // The stale point shows that a successful read replaces the array's content.
    read.append(point("stale"));
    ASSERT_TRUE(files.readFromFile("New", read));
    EXPECT_EQ(read.logicalLength, 0);
}

struct MalformedCase {
    const char* name;
    const char* bytes;
    const char* reason;
};

// The NoHeader row is a good point line, refused because the header must come first. The other
// rows have the header and a bad second line, such as TooFewFields with 4 fields instead of 13.
const MalformedCase kMalformed[] = {
    {"NoHeader", "P\t1\t0\t2\t0\t1\t0\t0\t0\t50\t0\t0\t16\r\n", "line 1: not a weld-point group"},
    {"TooFewFields", "TRX DSTV POINTS 1\r\nP\t1\t0\t2\r\n", "line 2: 13 fields expected, 4 found"},
    {"SideOutOfRange", "TRX DSTV POINTS 1\r\nP\t1\t0\t4\t0\t1\t0\t0\t0\t50\t0\t0\t16\r\n",
     "extent side 2 is \"4\", not 0 to 3"},
    {"ViewOutOfRange", "TRX DSTV POINTS 1\r\nP\t1\t0\t2\t0\t1\t0\t5\t0\t50\t0\t0\t16\r\n", "view 1 is \"5\""},
    {"FlagNotBinary", "TRX DSTV POINTS 1\r\nP\tyes\t0\t2\t0\t1\t0\t0\t0\t50\t0\t0\t16\r\n",
     "select by extent is \"yes\", not 0 or 1"},
    {"DistanceNotANumber", "TRX DSTV POINTS 1\r\nP\t1\t0\t2\t0\t1\t0\t0\t0\t50mm\t0\t0\t16\r\n",
     "minimum edge distance is \"50mm\""},
    {"DiameterInfinite", "TRX DSTV POINTS 1\r\nP\t1\t0\t2\t0\t1\t0\t0\t0\t50\t0\t0\tinf\r\n", "diameter is \"inf\""},
    {"BadEscape", "TRX DSTV POINTS 1\r\nP\\x\t1\t0\t2\t0\t1\t0\t0\t0\t50\t0\t0\t16\r\n", "backslash"},
};

class DstvMalformedTest : public DstvPointsTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(DstvMalformedTest, IsRefusedWithTheReasonAndThePointsKept)
{
    root.write("DSTV Points/Bad.dat", GetParam().bytes);
    Trx_Array<Trx_DstvPointInfo> read;
    read.append(point("kept"));
    EXPECT_FALSE(files.readFromFile("Bad", read));
    // The earlier point must remain, so parsed points may reach the array only once the whole file
    // is good.
    ASSERT_EQ(read.logicalLength, 1);
    EXPECT_EQ(read[0].getName().str(), "kept");
    EXPECT_NE(files.lastError().str().find(GetParam().reason), std::string::npos) << files.lastError().c_str();
    EXPECT_NE(files.lastError().str().find("Bad.dat"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, DstvMalformedTest, testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DstvPointsTest, MissingFileIsRefused)
{
    Trx_Array<Trx_DstvPointInfo> read;
    EXPECT_FALSE(files.readFromFile("Nothing", read));
    EXPECT_NE(files.lastError().str().find("cannot be read"), std::string::npos);
}

TEST_F(DstvPointsTest, StandardGroupIsKeptWithItsExtension)
{
    EXPECT_EQ(files.getStandardDstvPointsFile().str(), "");
    ASSERT_TRUE(files.setStandardDstvPointsFile("Beams"));
    // A name without an extension gets .dat; one that has it, in capitals too, is kept as given.
    EXPECT_EQ(files.getStandardDstvPointsFile().str(), "Beams.dat");
    ASSERT_TRUE(files.setStandardDstvPointsFile("Other.DAT"));
    EXPECT_EQ(files.getStandardDstvPointsFile().str(), "Other.DAT");
}

TEST(ArrArrTest, RowsSplitAndJoinAtTheSeparator)
{
    Trx_StringArray lines;
    // The literal is split because a hex escape takes in all hex digits after it, so a "b" or "c"
    // directly behind BF would become part of the escape.
    lines.append(
        "a\xBF"
        "b\xBF"
        "c");
    // Two separators alone make three empty cells, while an empty line makes a row without cells;
    // both must join back to the same line.
    lines.append("\xBF\xBF");
    lines.append("");
    Trx_Array<Trx_StringArray> rows;
    arrToArrArr(lines, rows, "\xBF");
    ASSERT_EQ(rows.logicalLength, 3);
    EXPECT_EQ(rows[0].logicalLength, 3);
    EXPECT_EQ(rows[0][1].str(), "b");
    EXPECT_EQ(rows[1].logicalLength, 3) << "empty cells are fields too";
    EXPECT_EQ(rows[2].logicalLength, 0);

    Trx_StringArray back;
    arrArrToArr(rows, back, "\xBF");
    ASSERT_EQ(back.logicalLength, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back[i], lines[i]) << i;
}

}  // namespace
