// Trx_TypedPropertyListTest.cpp - the typed list, its text form and its file
#include "common/Trx_TypedPropertyList.h"

#include <gtest/gtest.h>

#include "trx_paths.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace {

// As a std::string it lets the + chains start from literals. It also keeps the hex escape apart
// from the text after it: in "\xA4a" the letter a would be read as part of the escape. It must
// stand above kKinds, whose texts are built from it during start-up.
const std::string S(1, '\xA4');  // the separator, as a string

// ---- the text form, written and read back, one case per kind -------------

struct KindCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(Trx_TypedPropertyList&);
    std::string text;                             // the exact text form
    bool (*check)(const Trx_TypedPropertyList&);  // the value read back
};

// An entry is written as key, kind number and value, each ended by the separator. The kinds are 0
// none, 1 double, 2 int, 3 long and 4 text. A bool has no kind of its own and is stored as the int
// 1 or 0. Doubles are written with two decimals, so 3.14159 comes back as 3.14 and the lost digits
// are gone for good.
const KindCase kKinds[] = {
    {"Int", [](Trx_TypedPropertyList& l) { l.setInt("a", 5); }, "a" + S + "2" + S + "5" + S,
     [](const Trx_TypedPropertyList& l) {
         int v = 0;
         return l.getInt("a", v) && v == 5;
     }},
    {"NegativeInt", [](Trx_TypedPropertyList& l) { l.setInt("n", -42); }, "n" + S + "2" + S + "-42" + S,
     [](const Trx_TypedPropertyList& l) {
         int v = 0;
         return l.getInt("n", v) && v == -42;
     }},
    {"BoolTrue", [](Trx_TypedPropertyList& l) { l.setBool("b", true); }, "b" + S + "2" + S + "1" + S,
     [](const Trx_TypedPropertyList& l) {
         bool v = false;
         return l.getBool("b", v) && v;
     }},
    {"BoolFalse", [](Trx_TypedPropertyList& l) { l.setBool("b", false); }, "b" + S + "2" + S + "0" + S,
     [](const Trx_TypedPropertyList& l) {
         // Starts as true, the opposite of what is expected, so a getter that writes nothing fails
         // the check.
         bool v = true;
         return l.getBool("b", v) && !v;
     }},
    {"DoubleRounded", [](Trx_TypedPropertyList& l) { l.setDouble("d", 3.14159); }, "d" + S + "1" + S + "3.14" + S,
     [](const Trx_TypedPropertyList& l) {
         double v = 0;
         // An exact comparison works here because the text "3.14" and the literal 3.14 stand for
         // the same nearest double.
         return l.getDouble("d", v) && v == 3.14;
     }},
    {"NegativeDouble", [](Trx_TypedPropertyList& l) { l.setDouble("d", -2.5); }, "d" + S + "1" + S + "-2.50" + S,
     [](const Trx_TypedPropertyList& l) {
         double v = 0;
         return l.getDouble("d", v) && v == -2.5;
     }},
    {"Long", [](Trx_TypedPropertyList& l) { l.setLong("L", 2000000000L); }, "L" + S + "3" + S + "2000000000" + S,
     [](const Trx_TypedPropertyList& l) {
         long v = 0;
         return l.getLong("L", v) && v == 2000000000L;
     }},
    {"Text", [](Trx_TypedPropertyList& l) { l.setString("font", "Tahoma Bold"); },
     "font" + S + "4" + S + "Tahoma Bold" + S,
     [](const Trx_TypedPropertyList& l) {
         std::string v;
         return l.getString("font", v) && v == "Tahoma Bold";
     }},
    {"EmptyText", [](Trx_TypedPropertyList& l) { l.setString("t", ""); }, "t" + S + "4" + S + S,
     [](const Trx_TypedPropertyList& l) {
         // Starts non-empty to show that an empty text is a stored value and not a missing one:
         // the getter succeeds and clears v.
         std::string v = "x";
         return l.getString("t", v) && v.empty();
     }},
    {"HighBytesText", [](Trx_TypedPropertyList& l) { l.setString("deg", "45\xB0 \xE4"); },
     "deg" + S + "4" + S + "45\xB0 \xE4" + S,
     [](const Trx_TypedPropertyList& l) {
         std::string v;
         return l.getString("deg", v) && v == "45\xB0 \xE4";
     }},
    {"None", [](Trx_TypedPropertyList& l) { l.setValue("z", Trx_TypedValue()); }, "z" + S + "0" + S + S,
     [](const Trx_TypedPropertyList& l) {
         // Starts as an int, so the kind has to be overwritten with none.
         Trx_TypedValue v = Trx_TypedValue::ofInt(3);
         return l.getValue("z", v) && v.kind == Trx_KindNone;
     }},
};

class TextFormKind : public testing::TestWithParam<KindCase> {};

// The exact bytes are checked before they are read back. A writer and a reader that were wrong in
// the same way would pass a round trip alone.
TEST_P(TextFormKind, WritesExactBytesAndReadsBack)
{
    const KindCase& c = GetParam();
    Trx_TypedPropertyList list;
    c.set(list);
    std::string text;
    ASSERT_TRUE(list.toString(text));
    EXPECT_EQ(text, c.text);

    Trx_TypedPropertyList back;
    ASSERT_TRUE(back.fromString(text));
    EXPECT_EQ(back.entries().size(), 1u);
    EXPECT_TRUE(c.check(back));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TextFormKind, testing::ValuesIn(kKinds),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the list itself --------------------------------------------------------

TEST(TypedPropertyList, KeysAreUniqueIgnoringCaseAndKeepFirstCaseAndOrder)
{
    Trx_TypedPropertyList list;
    EXPECT_TRUE(list.setInt("b", 1));
    EXPECT_TRUE(list.setString("other", "x"));
    // Replaces the value in the existing entry. The entry keeps its place and the spelling "b"
    // from the first call.
    EXPECT_TRUE(list.setInt("B", 2));
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].key, "b");
    int v = 0;
    EXPECT_TRUE(list.getInt("b", v));
    EXPECT_EQ(v, 2);

    list.setInt("c", 3);
    // Removal ignores case as well, and the later entry moves up: "c" goes from index 2 to 1.
    list.remove("OTHER");
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[1].key, "c");

    // An empty key is refused.
    EXPECT_FALSE(list.setInt("", 1));
    int index = 7;
    EXPECT_FALSE(list.find("missing", index));
    // A failed find sets the index to 0, which is also the index of the first entry, so callers
    // have to test the result and not the index.
    EXPECT_EQ(index, 0);
}

TEST(TypedPropertyList, GettersResetTheirOutArgumentOnMissingKeyOrOtherKind)
{
    // Each output starts with a value other than its default, so the checks show that a failed get
    // resets it to 0, false or an empty text. A caller cannot keep a fallback in the variable,
    // unlike with getRegString.
    Trx_TypedPropertyList list;
    list.setString("t", "text");
    list.setDouble("d", 1.5);
    int i = 9;
    EXPECT_FALSE(list.getInt("t", i));
    EXPECT_EQ(i, 0);
    long l = 9;
    EXPECT_FALSE(list.getLong("d", l));  // a double is no long
    EXPECT_EQ(l, 0);
    bool b = true;
    EXPECT_FALSE(list.getBool("missing", b));
    EXPECT_FALSE(b);
    std::string s = "old";
    EXPECT_FALSE(list.getString("d", s));
    EXPECT_EQ(s, "");
    double d = 9;
    EXPECT_FALSE(list.getDouble("t", d));
    EXPECT_EQ(d, 0.0);
}

TEST(TypedPropertyList, ChangingAnEntryToAnotherKindDropsItsText)
{
    Trx_TypedPropertyList list;
    list.setString("k", "long text");
    list.setInt("k", 4);
    Trx_TypedValue v;
    ASSERT_TRUE(list.getValue("k", v));
    EXPECT_EQ(v.kind, Trx_KindInt);
    // The old text must not linger beside the number once the kind has changed.
    EXPECT_EQ(v.text, "");
    EXPECT_EQ(v.number.asInt, 4);
}

TEST(TypedPropertyList, AnyNonZeroIntReadsAsTrue)
{
    Trx_TypedPropertyList list;
    // Neither 0 nor 1, so this tells a test for non-zero from a comparison with 1.
    list.setInt("flag", -3);
    bool b = false;
    EXPECT_TRUE(list.getBool("flag", b));
    EXPECT_TRUE(b);
}

TEST(TypedPropertyList, SeveralEntriesKeepTheirOrderInTheTextForm)
{
    Trx_TypedPropertyList list;
    list.setString("defaultFont", "Tahoma");
    list.setInt("defaultTextHeight", 13);
    list.setBool("border", true);
    std::string text;
    ASSERT_TRUE(list.toString(text));
    EXPECT_EQ(text, "defaultFont" + S + "4" + S + "Tahoma" + S + "defaultTextHeight" + S + "2" + S + "13" + S +
                        "border" + S + "2" + S + "1" + S);
    Trx_TypedPropertyList empty;
    // An empty list is a success with an empty text. The text from the list above is overwritten,
    // not added to.
    EXPECT_TRUE(empty.toString(text));
    EXPECT_EQ(text, "");
}

// ---- reading malformed text forms ----------------------------------------

TEST(TypedPropertyListFromString, DropsAnIncompleteTrailingEntry)
{
    Trx_TypedPropertyList list;
    ASSERT_TRUE(
        list.fromString("a" + S + "2" + S + "1" + S + "b" + S + "4" + S + "x" + S + "c" + S + "2" + S + "tail"));
    // The value "tail" has no separator after it, so the entry "c" is dropped, while the two
    // complete entries before it are kept and the read still succeeds.
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[1].key, "b");
}

TEST(TypedPropertyListFromString, OddFieldsFollowTheReadingRules)
{
    Trx_TypedPropertyList list;
    // unknown kind 7 gives a kind-0 value; a non-number kind reads as 0; an
    // empty key is skipped; a repeated key (other case) replaces the value
    ASSERT_TRUE(list.fromString("u" + S + "7" + S + "v" + S + "w" + S + "abc" + S + "1" + S + S + "2" + S + "3" + S +
                                "A" + S + "2" + S + "1" + S + "a" + S + "2" + S + "8" + S));
    // Five triples leave three entries: "u", "w" and "A". The one with the empty key is skipped,
    // and "a" with 8 goes into "A", which had 1.
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.entries()[0].value.kind, Trx_KindNone);
    EXPECT_EQ(list.entries()[1].value.kind, Trx_KindNone);
    // The spelling read first stays, although the value comes from the later entry.
    EXPECT_EQ(list.entries()[2].key, "A");
    int v = 0;
    EXPECT_TRUE(list.getInt("a", v));
    EXPECT_EQ(v, 8);
}

TEST(TypedPropertyListFromString, EmptyOrSeparatorlessTextReadsNothing)
{
    Trx_TypedPropertyList list;
    list.setInt("old", 1);
    // An empty text is a failure, while the text without a separator below succeeds with nothing
    // read. Success therefore does not mean that the list has entries.
    EXPECT_FALSE(list.fromString(""));
    EXPECT_TRUE(list.entries().empty());  // cleared also when the read fails
    EXPECT_TRUE(list.fromString("no separator here"));
    EXPECT_TRUE(list.entries().empty());
    EXPECT_TRUE(list.fromString(S + "2" + S + "5" + S));  // begins with the separator: empty key
    EXPECT_TRUE(list.entries().empty());
    // read in triples, this would give the entry "5" of kind "b" and then stop
    EXPECT_TRUE(list.fromString(S + "a" + S + "2" + S + "5" + S + "b" + S + "2" + S + "7" + S));
    // A separator at the very start ends the reading at once. An empty key further on, as in the
    // odd fields test, costs just its own triple.
    EXPECT_TRUE(list.entries().empty());
}

TEST(TypedPropertyListFromString, OutOfRangeNumbersReadAsTheNearest32BitValue)
{
    Trx_TypedPropertyList list;
    // The value is above 2147483647, the largest 32-bit one. A 64-bit long could hold it, so the
    // limit has to come from the reader and not from the type.
    ASSERT_TRUE(list.fromString("big" + S + "3" + S + "99999999999" + S));
    long v = 0;
    EXPECT_TRUE(list.getLong("big", v));
    EXPECT_EQ(v, 2147483647L);
}

TEST(TypedPropertyListText, ASeparatorInAKeyOrTextIsRefused)
{
    for (bool inKey : {true, false}) {
        Trx_TypedPropertyList list;
        // A valid entry ahead of the bad one shows that no half-built text is handed out: the
        // output ends up empty.
        list.setInt("first", 1);
        if (inKey)
            list.setInt("bad" + S + "key", 2);
        else
            list.setString("price", "10 " + S);
        // Must be cleared on failure too, so a caller that ignores the result does not use an old
        // text.
        std::string text = "stale";
        EXPECT_FALSE(list.toString(text)) << inKey;
        EXPECT_EQ(text, "");
    }
}

// ---- files ----------------------------------------------------------------

class TypedPropertyListFile : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/trx_tplist_XXXXXX";
        // mkdtemp creates the folder and writes its name into tmpl. If it failed, the assertion
        // would end SetUp before T: is mounted.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        trx::paths::setDriveRoot('T', dir_.string());
    }
    void TearDown() override
    {
        trx::paths::clearMounts();
        std::filesystem::remove_all(dir_);
    }

    // the Windows path the list is given, and the machine file behind it
    static std::string path(const char* name) { return std::string("T:\\") + name; }
    std::string file(const char* name) const { return (dir_ / name).string(); }
    // Counts what lies in the folder, which shows whether a write left a second file beside its
    // target.
    int filesInFolder() const { return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir_), {})); }
    static std::string bytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Writes in binary, so line ends and separators reach the disk exactly as the test gives them.
    static void put(const std::string& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path dir_;
};

TEST_F(TypedPropertyListFile, RoundTripsEveryKindThroughAFile)
{
    Trx_TypedPropertyList list;
    list.setString("headerFile", "C:\\lib\\head.bmp");
    list.setInt("marginLeft", 9);
    list.setBool("smartPrint", true);
    // Has two decimals, which is what the text form keeps, so this value survives the trip
    // unchanged.
    list.setDouble("scale", 0.75);
    list.setLong("stamp", -7L);
    list.setString("note", "two\nlines");
    ASSERT_TRUE(list.writeToFile(path("a.vld")));

    Trx_TypedPropertyList back;
    // Must be gone after the read: the file's content replaces the list and is not merged into it.
    // The count of six below checks this.
    back.setInt("stale", 1);
    ASSERT_TRUE(back.readFromFile(path("a.vld")));
    ASSERT_EQ(back.entries().size(), 6u);
    std::string s1, s2;
    list.toString(s1);
    // Comparing the text forms covers keys, kinds, values and order in one step.
    back.toString(s2);
    EXPECT_EQ(s1, s2);
    // written in text mode, as the files' home platform does
    EXPECT_NE(bytesOf(file("a.vld")).find("two\r\nlines"), std::string::npos);
    EXPECT_EQ(filesInFolder(), 1);  // nothing left beside it
}

TEST_F(TypedPropertyListFile, ReadsAFileWrittenWithWindowsLineEnds)
{
    put(file("w.vld"), "varValues0" + S + "4" + S + "a\r\nb" + S + "n" + S + "2" + S + "3" + S);
    Trx_TypedPropertyList list;
    ASSERT_TRUE(list.readFromFile(path("w.vld")));
    std::string v;
    EXPECT_TRUE(list.getString("varValues0", v));
    // The two bytes of a Windows line end come back as a single "\n", undoing what writing does.
    EXPECT_EQ(v, "a\nb");
}

TEST_F(TypedPropertyListFile, MissingFileOrEmptyNameFailsWithAnEmptyList)
{
    Trx_TypedPropertyList list;
    list.setInt("stale", 1);
    EXPECT_FALSE(list.readFromFile(path("missing.vld")));
    EXPECT_TRUE(list.entries().empty());
    // Put back because the failed read before it emptied the list. Otherwise the next check would
    // pass without testing anything.
    list.setInt("stale", 1);
    EXPECT_FALSE(list.readFromFile(""));
    EXPECT_TRUE(list.entries().empty());
    EXPECT_FALSE(list.writeToFile(""));
    // Folders on the way to the file are not created; a missing one makes the write fail.
    EXPECT_FALSE(list.writeToFile(path("no\\such\\folder\\x.vld")));
    // Q: has no mount, so the path leads to no folder on the host.
    EXPECT_FALSE(list.writeToFile("Q:\\unmounted.vld"));
}

TEST_F(TypedPropertyListFile, ASeparatorInATextLeavesTheOldFile)
{
    put(file("s.vld"), "old");
    Trx_TypedPropertyList list;
    // A list with this value has no valid text form, so the write must fail and leave the target's
    // bytes alone.
    list.setString("price", "5 " + S);
    EXPECT_FALSE(list.writeToFile(path("s.vld")));
    EXPECT_EQ(bytesOf(file("s.vld")), "old");
}

TEST_F(TypedPropertyListFile, AFailedWriteKeepsTheOldFileWhole)
{
    const std::string old = "marginLeft" + S + "2" + S + "9" + S;
    put(file("full.vld"), old);
    Trx_TypedPropertyList list;
    // Far more than the 4096 bytes allowed below, so the write cannot finish.
    list.setString("big", std::string(200000, 'x'));

    // A file-size limit stands in for a full disk: the write stops part-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // return an error that the code can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked once the limit and the handler are restored, so the checks
    // and the test's own output do not run under the limit.
    bool written = list.writeToFile(path("full.vld"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The old entry must be there in full, neither shortened nor mixed with new bytes.
    EXPECT_EQ(bytesOf(file("full.vld")), old);
    // The half-written data must not stay behind as a second file.
    EXPECT_EQ(filesInFolder(), 1);
}

// ---- text helpers --------------------------------------------------------

TEST(TextHelpers, EqualStrings)
{
    // The last argument is match case.
    EXPECT_TRUE(equalStrings("ToolbarWindow32", "toolbarwindow32", false));
    EXPECT_FALSE(equalStrings("ToolbarWindow32", "toolbarwindow32", true));
    EXPECT_TRUE(equalStrings("Edit", "Edit", true));
    // A trailing space counts as a difference; nothing is trimmed.
    EXPECT_FALSE(equalStrings("Edit", "Edit ", false));
    EXPECT_FALSE(equalStrings("", "a", false));
    EXPECT_TRUE(equalStrings("", "", true));
    EXPECT_FALSE(equalStrings("\xE4", "\xC4", false));  // case folding is ASCII only
}

TEST(TextHelpers, NumbersToText)
{
    EXPECT_EQ(intToString(-17), "-17");
    // The second argument is not the number of decimals: 1, 2 and 10 each give two. With 0 or -1
    // the fraction is cut off.
    EXPECT_EQ(doubleToString(2.0, 1), "2.00");
    EXPECT_EQ(doubleToString(2.3456, 10), "2.35");
    // Too large for a 64-bit integer and 24 characters long, so neither a detour through an
    // integer nor a short buffer would do.
    EXPECT_EQ(doubleToString(1e20, 2), "100000000000000000000.00");
    // Cut toward zero, not rounded: -3.99 gives -3 and 7.9 gives 7.
    EXPECT_EQ(doubleToString(-3.99, 0), "-3");
    // The cut leaves a plain "0", without the sign of the negative input.
    EXPECT_EQ(doubleToString(-0.5, -1), "0");
    EXPECT_EQ(doubleToString(7.9, 0), "7");
}

}  // namespace
