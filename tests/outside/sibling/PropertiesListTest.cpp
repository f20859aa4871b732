// PropertiesListTest.cpp - key/value files, and the sibling's sorting and rounding helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectExportNumbers.h"
#include "SortArray.h"
#include "TempLibrary.h"
#include "Trx_PropertiesList.h"
#include "trx_paths.h"

namespace {

using trxtest::TempFolder;

class PropertiesListTest : public testing::Test {
protected:
    void SetUp() override
    {
        trx::paths::clearMounts();
        // C: stands for the temporary folder itself, so C:\design.txt is design.txt directly under
        // root.
        trx::paths::setDriveRoot('C', root.path().string());
    }
    void TearDown() override { trx::paths::clearMounts(); }

    TempFolder root;
};

TEST_F(PropertiesListTest, ValuesReadBackAsWritten)
{
    Trx_PropertiesList list;
    list.setProperty("count", 3);
    // The sum is not exactly 0.3 in binary. It takes 17 significant digits for the text to give
    // back the same double, as the exact comparison below demands.
    list.setProperty("left", 0.1 + 0.2);
    // The value holds an equals sign and a semicolon. Only the first = of a line separates key
    // from value, and a semicolon inside a value does not start a comment.
    list.setProperty("text", Trx_String("a=b; c:\\path\\x.txt"));
    list.setProperty("empty", Trx_String(""));
    // Replaces the value in place: the entry stays first in the file and keeps its first spelling,
    // "count".
    list.setProperty("COUNT", -7);  // the same key, case ignored
    ASSERT_TRUE(list.writeToFile("C:\\design.txt"));
    EXPECT_EQ(root.read("design.txt"),
              "count=-7\r\nleft=0.30000000000000004\r\ntext=a=b; c:\\path\\x.txt\r\nempty=\r\n");

    Trx_PropertiesList read;
    ASSERT_TRUE(read.readFromFile("C:\\design.txt"));
    int count = 0;
    double left = 0;
    // Starts as "unset", so the check below can tell an empty value that was read from one that
    // was never assigned.
    Trx_String text, empty = "unset";
    EXPECT_TRUE(read.getProperty("Count", count));
    EXPECT_EQ(count, -7);
    EXPECT_TRUE(read.getProperty("left", left));
    EXPECT_EQ(left, 0.1 + 0.2);
    EXPECT_TRUE(read.getProperty("text", text));
    EXPECT_EQ(text.str(), "a=b; c:\\path\\x.txt");
    EXPECT_TRUE(read.getProperty("empty", empty));
    EXPECT_EQ(empty.str(), "");
}

TEST_F(PropertiesListTest, MissingKeysAndBadNumbersKeepTheCallersValue)
{
    // The comment and the blank line are skipped. The other two lines are well formed, so the file
    // is accepted; it is the number conversion that fails later, on 12x and on the empty text.
    root.write("a.txt", "; a comment\n\nnumber=12x\nreal=\n");
    Trx_PropertiesList list;
    ASSERT_TRUE(list.readFromFile("C:\\a.txt"));
    int n = 5;
    double d = 2.5;
    Trx_String s = "kept";
    EXPECT_FALSE(list.getProperty("number", n));
    EXPECT_FALSE(list.getProperty("real", d));
    EXPECT_FALSE(list.getProperty("missing", s));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(s.str(), "kept");
}

TEST_F(PropertiesListTest, ABadFileIsRefusedWhole)
{
    Trx_PropertiesList list;
    list.setProperty("old", 1);
    // A line without a separator, a key repeated in another case, and an empty key. The first two
    // files begin with a good line, which must not be taken over either.
    for (const char* bytes : {"a=1\nno separator\n", "a=1\nA=2\n", "=value\n"}) {
        root.write("bad.txt", bytes);
        EXPECT_FALSE(list.readFromFile("C:\\bad.txt")) << bytes;
        EXPECT_EQ(list.count(), 1);
    }
    EXPECT_FALSE(list.readFromFile("C:\\missing.txt"));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(PropertiesListTest, AValueWithALineBreakIsNotWritten)
{
    root.write("keep.txt", "old=1\r\n");
    Trx_PropertiesList list;
    // Written as it is, this value would spill into a second line without a separator, which
    // readFromFile would refuse. The write fails and the existing file keeps its content.
    list.setProperty("text", Trx_String("two\nlines"));
    EXPECT_FALSE(list.writeToFile("C:\\keep.txt"));
    EXPECT_EQ(root.read("keep.txt"), "old=1\r\n");
}

// Keys are looked up through an index: every way of changing the list must
// keep it in step with the entries.
TEST_F(PropertiesListTest, ManyKeysAreFoundReplacedAndKeptInOrder)
{
    const int n = 3000;
    Trx_PropertiesList list;
    // Added and cleared first, so a key left behind in the index would upset the count or the
    // order below.
    list.setProperty("stale", 1);
    list.clear();
    for (int i = 0; i < n; ++i)
        list.setProperty(Trx_String("Key") + Trx_String(i), i);
    for (int i = 0; i < n; i += 3)  // replaced under another spelling
        list.setProperty(Trx_String("KEY") + Trx_String(i), -i);
    ASSERT_EQ(list.count(), n);

    // The copy must have its own entries and index: the list it came from is cleared and changed
    // before the copy is written.
    Trx_PropertiesList copy = list;
    list.clear();
    EXPECT_EQ(list.count(), 0);
    int value = 0;
    EXPECT_FALSE(list.getProperty("key1", value));
    list.setProperty("key1", 5);
    EXPECT_EQ(list.count(), 1);
    ASSERT_TRUE(copy.writeToFile("C:\\many.txt"));

    std::string want;
    for (int i = 0; i < n; ++i)
        want += "Key" + std::to_string(i) + "=" + std::to_string(i % 3 ? i : -i) + "\r\n";
    EXPECT_EQ(root.read("many.txt"), want);

    Trx_PropertiesList read;
    // A successful read replaces the old content, so this key must be gone afterwards.
    read.setProperty("stale", 1);
    ASSERT_TRUE(read.readFromFile("C:\\many.txt"));
    EXPECT_FALSE(read.getProperty("stale", value));
    const struct {
        const char* key;
        // 2997 is a multiple of three and so negative, 2999 is not. Key01 must not match Key1,
        // since keys are compared as text. For a key that is not found, got keeps its 0.
        bool found;
        int value;
    } cases[] = {{"key0", true, 0},     {"KEY1", true, 1}, {"kEy2997", true, -2997}, {"KEY2999", true, 2999},
                 {"Key3000", false, 0}, {"Key", false, 0}, {"Key01", false, 0}};
    for (const auto& c : cases) {
        int got = 0;
        EXPECT_EQ(read.getProperty(c.key, got), c.found) << c.key;
        EXPECT_EQ(got, c.value) << c.key;
    }
    // Replaces an entry that came from the file, which works only if reading has filled the index
    // as well; otherwise the count would grow by one.
    read.setProperty("key2999", 7);
    EXPECT_EQ(read.count(), n);
    EXPECT_TRUE(read.getProperty("Key2999", value));
    EXPECT_EQ(value, 7);
}

TEST(SiblingHelpers, SortArrayIgnoresCaseAndKeepsEqualsInOrder)
{
    Trx_StringArray texts;
    for (const char* t : {"b", "sub\\c", "A", "a", "B2"})
        texts.append(t);
    sortArray(texts);
    std::vector<std::string> got;
    for (int i = 0; i < texts.logicalLength; ++i)
        got.push_back(texts[i].str());
    // "A" stands before "a" only because it was appended first; ignoring case they are equal.
    EXPECT_EQ(got, (std::vector<std::string>{"A", "a", "b", "B2", "sub\\c"}));
}

TEST(SiblingHelpers, RoundToAndSort)
{
    // Halves go away from zero: 80.5 becomes 81 and -2.5 becomes -3. With a step of 0.5, 7.3 is
    // 14.6 steps, rounded to 15, which is 7.5. A step of zero leaves the value as it is.
    EXPECT_EQ(ObjectExportRoundTo(80.5, 1.0), 81.0);
    EXPECT_EQ(ObjectExportRoundTo(-2.5, 1.0), -3.0);
    EXPECT_EQ(ObjectExportRoundTo(7.3, 0.5), 7.5);
    EXPECT_EQ(ObjectExportRoundTo(7.3, 0.0), 7.3);

    AcArray<double> values;
    AcArray<int> indexes;
    for (double v : {0.5, 0.1, 0.5, 0.3}) {
        values.append(v);
        // Gives 10, 11, 12 and 13, so an index tells where its value stood: 11 belongs to 0.1 and
        // 13 to 0.3.
        indexes.append(indexes.length() + 10);
    }
    ASSERT_TRUE(ObjectExportSort(values, indexes));
    EXPECT_EQ(values[0], 0.1);
    EXPECT_EQ(values[3], 0.5);
    EXPECT_EQ(indexes[0], 11);
    EXPECT_EQ(indexes[1], 13);
    EXPECT_EQ(indexes[2], 10);  // equal values keep their order
    EXPECT_EQ(indexes[3], 12);
    // The lists now differ in length, so their entries can no longer be paired and the sort
    // refuses.
    indexes.removeAt(0);
    EXPECT_FALSE(ObjectExportSort(values, indexes));
}

}  // namespace
