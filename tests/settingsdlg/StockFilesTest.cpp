// StockFilesTest.cpp - finding, numbering, reading and removing stock files and rows.
#include <gmock/gmock.h>

#include <Trx_Settings.h>

#include <string>
#include <vector>

#include "DstvStockFixture.h"
#include "settingsdlg/StockFiles.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StockFilesTest = DstvStockFixture;

Trx_StringArray row(std::initializer_list<const char*> cells)
{
    Trx_StringArray out;
    for (const char* cell : cells)
        out.append(cell);
    return out;
}

// Puts each row on one line with bars between its cells, so a row of three empty cells shows as
// "||" and the number of cells stays visible.
std::vector<std::string> joined(const Trx_Array<Trx_StringArray>& rows)
{
    std::vector<std::string> out;
    for (int i = 0; i < rows.logicalLength; ++i)
        out.push_back(arrToStr(rows[i], "|").str());
    return out;
}

TEST_F(StockFilesTest, NewestFileIsTheLatestAndTheFirstOfEqualOnes)
{
    // b, a and c are created in another order than their names, and d.buy gets the latest time of
    // all but does not fit the pattern *.shp.
    writeLibraryFile("Cutting Stock/A/b.shp", "");
    writeLibraryFile("Cutting Stock/A/a.shp", "");
    writeLibraryFile("Cutting Stock/A/c.shp", "");
    writeLibraryFile("Cutting Stock/A/d.buy", "");
    // The times are set after all files are written, since writing a file gives it the current
    // time.
    setFileTime("Cutting Stock/A/a.shp", 1000);
    setFileTime("Cutting Stock/A/b.shp", 2000);
    setFileTime("Cutting Stock/A/c.shp", 2000);
    setFileTime("Cutting Stock/A/d.buy", 9000);
    Trx_String path;
    ASSERT_TRUE(findNewestFile(stockSetFolder("A"), "*.shp", path));
    EXPECT_EQ(path.str(), "L:\\Cutting Stock\\A\\b.shp") << "b and c are equally new; b is found first";

    // The path still holds b.shp from the search above, so the empty text shows that a failed
    // search clears it.
    EXPECT_FALSE(findNewestFile(stockSetFolder("A"), "*.txt", path));
    EXPECT_EQ(path.str(), "");
    EXPECT_FALSE(findNewestFile(stockSetFolder("Missing"), "*.shp", path));
}

// For shp the result is 7, from STOCK7.SHP: stock1 and stock3b are lower, stockpile has no digit
// after the prefix, and stock12 has another extension. A folder that does not exist gives 0, one
// without a matching file gives -1.
TEST_F(StockFilesTest, HighestStockNumberReadsTheLeadingDigitsIgnoringCase)
{
    const Trx_String folder = stockSetFolder("A");
    EXPECT_EQ(getHighestStockNumber(folder, "Stock", "shp"), 0) << "no folder yet";
    writeLibraryFile("Cutting Stock/A/stock1.shp", "");
    writeLibraryFile("Cutting Stock/A/STOCK7.SHP", "");
    writeLibraryFile("Cutting Stock/A/stock12.buy", "");
    writeLibraryFile("Cutting Stock/A/stockpile.shp", "");
    writeLibraryFile("Cutting Stock/A/stock3b.shp", "");
    EXPECT_EQ(getHighestStockNumber(folder, "Stock", "shp"), 7);
    EXPECT_EQ(getHighestStockNumber(folder, "Stock", "buy"), 12);
    // "sh" is a part of "shp" and "shpx" goes beyond it; neither may match, so the extension is
    // compared as a whole.
    EXPECT_EQ(getHighestStockNumber(folder, "Stock", "sh"), -1);
    EXPECT_EQ(getHighestStockNumber(folder, "Stock", "shpx"), -1);
}

TEST_F(StockFilesTest, ReadingReplacesOnlyThatSetsRows)
{
    AcArray<int> ids;
    Trx_Array<Trx_StringArray> rows;
    // The two arrays run in parallel: ids[i] names the set that owns rows[i]. The result is set 1,
    // set 2, set 1, so rows must be taken out on both sides of the one that stays.
    for (int id : {1, 2, 1}) {
        ids.append(id);
        rows.append(row({id == 1 ? "old1" : "two"}));
    }
    // The literal is split because a hex escape takes all hex digits that follow, and "\xBFb"
    // would be read as one number. The byte BF parts the cells: the first line has a, b, c and the
    // second three empty ones.
    writeLibraryFile("Cutting Stock/A/stock1.shp",
                     "a\xBF"
                     "b\xBF"
                     "c\r\n\xBF\xBF\r\n");
    readStockFile("L:\\Cutting Stock\\A\\stock1.shp", 1, ids, rows);
    // Both "old1" rows are gone, "two" has moved up, and the rows read from the file stand behind
    // it.
    EXPECT_THAT(joined(rows), ElementsAre("two", "a|b|c", "||"));
    EXPECT_THAT(joined(getStockSetRows(1, ids, rows)), ElementsAre("a|b|c", "||"));

    readStockFile("L:\\Cutting Stock\\A\\missing.shp", 1, ids, rows);
    EXPECT_THAT(joined(rows), ElementsAre("two")) << "a file that cannot be read leaves the set without rows";
    // The ids must shrink together with the rows, or the remaining row would be credited to the
    // wrong set.
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], 2);

    removeStockSetRows(2, ids, rows);
    EXPECT_EQ(ids.length(), 0);
    EXPECT_THAT(joined(rows), IsEmpty());
}

}  // namespace
