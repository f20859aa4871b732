// Trx_StringTest.cpp - the sibling's strings and their helpers.
#include <gtest/gtest.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

namespace {

// How one comparison answers with exact case (true) and ignoring it (false).
struct CompareCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* text;
    const char* other;
    bool (*op)(const Trx_String&, const Trx_String&, bool);
    bool exact;
    bool ignoring;
};

// These wrappers give the member functions one signature, so that a plain function pointer in the
// table can choose between them.
bool equalOp(const Trx_String& a, const Trx_String& b, bool m)
{
    return a.equal(b, m);
}
bool startsOp(const Trx_String& a, const Trx_String& b, bool m)
{
    return a.startsWith(b, m);
}
bool endsOp(const Trx_String& a, const Trx_String& b, bool m)
{
    return a.endsWith(b, m);
}
// find answers with a position, and 0 is a hit at the very start; only a negative value means not
// found.
bool findOp(const Trx_String& a, const Trx_String& b, bool m)
{
    return a.find(b, m) >= 0;
}

// In the last row the text is written as two literals because b is a hex digit and would otherwise
// be read as part of the escape before it.
const CompareCase kCompare[] = {
    {"EqualSameCase", "Prof1", "Prof1", equalOp, true, true},
    {"EqualOtherCase", "Prof1", "PROF1", equalOp, false, true},
    {"EqualLonger", "Prof1", "Prof12", equalOp, false, false},
    // Bytes from 0x80 up are never folded: A-umlaut is not a-umlaut.
    {"EqualHighBytesNotFolded", "\xC4", "\xE4", equalOp, false, false},
    {"StartsOtherCase", "ToolbarWindow32", "toolbar", startsOp, false, true},
    {"StartsLongerThanText", "ab", "abc", startsOp, false, false},
    {"EndsOtherCase", "table.PR", ".pr", endsOp, false, true},
    {"EndsEmpty", "x", "", endsOp, true, true},
    {"FindOtherCase", "HEA-100", "a-1", findOp, false, true},
    {"FindSeparatorByte",
     "a\xA4"
     "b",
     "\xA4", findOp, true, true},
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, AnswersPerCaseFlag)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(c.op(c.text, c.other, true), c.exact);
    EXPECT_EQ(c.op(c.text, c.other, false), c.ignoring);
}

INSTANTIATE_TEST_SUITE_P(Trx_String, CompareTest, testing::ValuesIn(kCompare),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trx_String, MadeFromNumbersAndChars)
{
    EXPECT_STREQ(Trx_String(-42).c_str(), "-42");
    EXPECT_STREQ(Trx_String('x').c_str(), "x");
    EXPECT_STREQ(Trx_String(3.14159, 2, false).c_str(), "3.14");
    EXPECT_STREQ(Trx_String(2.5, 3, false).c_str(), "2.500");
    // The flag drops trailing zeros after the point: 2.500 becomes 2.5. For 200.00 the point goes
    // too, but the zeros before it stay.
    EXPECT_STREQ(Trx_String(2.5, 3, true).c_str(), "2.5");
    EXPECT_STREQ(Trx_String(200.0, 2, true).c_str(), "200");
    // Rounded to two places this is a negative zero, which must lose its sign as well as its
    // zeros.
    EXPECT_STREQ(Trx_String(-0.001, 2, true).c_str(), "0");
    EXPECT_STREQ(Trx_String(7.0, 0, false).c_str(), "7");
}

TEST(Trx_String, EditsClampToTheText)
{
    Trx_String s("abcdef");
    EXPECT_STREQ(s.getSubStringAt(2, 3).c_str(), "cde");
    EXPECT_STREQ(s.getSubStringAt(4).c_str(), "ef");
    EXPECT_STREQ(s.getSubStringAt(10, 2).c_str(), "");
    // Each edit works on the result of the one before: abcdef, abcXYdef, cXYdef. The last removal
    // starts past the end and changes nothing.
    s.insertAt(3, "XY").removeAt(0, 2).removeAt(50, 1);
    EXPECT_STREQ(s.c_str(), "cXYdef");
    // A place past the end means the end, so the mark is added after f.
    s.insertAt(99, "!").append('?').append(Trx_String(1));
    EXPECT_STREQ(s.c_str(), "cXYdef!?1");
    EXPECT_EQ(s.length(), 9);
    // The place just past the last character may be read and gives the terminator.
    EXPECT_EQ(s.charAt(9), '\0');
}

TEST(Trx_String, FindLastFromStart)
{
    Trx_String s("a\\b\\c");
    int pos = 0;
    // The backslashes lie at 1 and 3; the search from 0 gives the last one, not the first.
    EXPECT_TRUE(s.findLastFrom(0, "\\", true, pos));
    EXPECT_EQ(pos, 3);
    // Only the c is left from place 4 on, and the miss overwrites the 3 found before with -1.
    EXPECT_FALSE(s.findLastFrom(4, "\\", true, pos));
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(s.find("\\", true, 2), 3);
    // An empty text has no last place; answered at once, not searched forever.
    pos = 7;
    EXPECT_FALSE(s.findLastFrom(0, "", true, pos));
    EXPECT_EQ(pos, -1);
}

TEST(Trx_StringArray, FindAndContainWithCaseFlag)
{
    Trx_StringArray list = stringArr("Plate", "Beam", "BEAM");
    int index = 7;
    // Ignoring case, both Beam at 1 and BEAM at 2 match, and the first one wins.
    EXPECT_TRUE(list.find("beam", index, false));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(list.find("BEAM", index, true));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.find("bolt", index, false));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(list.contains("plate", false));
    EXPECT_FALSE(list.contains("plate", true));
}

TEST(Trx_StringArray, StringArrStopsAtFirstEmptyText)
{
    Trx_StringArray list = stringArr("a", "b", "c", "", "");
    ASSERT_EQ(list.logicalLength, 3);
    EXPECT_STREQ(list[2].c_str(), "c");
    // An empty first text ends the list at once, so the b after it is not taken.
    EXPECT_EQ(stringArr("", "b").logicalLength, 0);
}

TEST(Trx_StringArray, RowsOfATableCopyByValue)
{
    Trx_Array<Trx_StringArray> rows;
    rows.append(stringArr("a", "b"));
    Trx_Array<Trx_StringArray> copy = rows;
    // The copy must own its inner lists as well; if they were shared, this write would show up in
    // rows.
    copy[0][1] = "changed";
    EXPECT_STREQ(rows[0][1].c_str(), "b");
    EXPECT_STREQ(copy[0][1].c_str(), "changed");
}

struct SplitCase {
    const char* name;
    const char* text;
    const char* separator;
    std::vector<std::string> parts;
};

// An empty text gives no parts at all, but a separator at the end gives one more empty part:
// "a;b;" has three.
const SplitCase kSplits[] = {
    {"Empty", "", ";", {}},
    {"One", "a", ";", {"a"}},
    {"EmptyMiddle", "a;;b", ";", {"a", "", "b"}},
    {"TrailingSeparator", "a;b;", ";", {"a", "b", ""}},
    {"LongSeparator", "1<>2<>3", "<>", {"1", "2", "3"}},
    {"SeparatorByte", "x\xBFy", "\xBF", {"x", "y"}},
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, StrToArrAndBack)
{
    const SplitCase& c = GetParam();
    Trx_StringArray list = strToArr(c.text, c.separator);
    // Must stop the test on a mismatch, since the loop below uses the list's length to index the
    // expected parts.
    ASSERT_EQ(list.logicalLength, static_cast<int>(c.parts.size()));
    for (int i = 0; i < list.logicalLength; ++i)
        EXPECT_EQ(list[i].str(), c.parts[static_cast<size_t>(i)]);
    // Joining must restore the text exactly, which works for "a;b;" only because its empty last
    // part was kept.
    EXPECT_STREQ(arrToStr(list, c.separator).c_str(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Helpers, SplitTest, testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Helpers, SplitStringAtSymbolHonoursCaseFlag)
{
    Trx_String a, b;
    EXPECT_TRUE(splitStringAtSymbol("200x10", "x", a, b, true));
    EXPECT_STREQ(a.c_str(), "200");
    EXPECT_STREQ(b.c_str(), "10");
    EXPECT_FALSE(splitStringAtSymbol("200X10", "x", a, b, true));
    // Without a match the whole text goes to the first output and the second is emptied, so the 10
    // from the call before is gone.
    EXPECT_STREQ(a.c_str(), "200X10");
    EXPECT_STREQ(b.c_str(), "");
    EXPECT_TRUE(splitStringAtSymbol("200X10", "x", a, b, false));
    // The text may be one of its own outputs.
    Trx_String text("1x2");
    // Here text is both the source and the second output, so both parts must be taken from it
    // before it is overwritten.
    EXPECT_TRUE(splitStringAtSymbol(text, "x", b, text, true));
    EXPECT_STREQ(b.c_str(), "1");
    EXPECT_STREQ(text.c_str(), "2");
}

TEST(Helpers, SubstrBeforeSymbol)
{
    EXPECT_STREQ(getSubstrBefore("HEA-100", "-", false).c_str(), "HEA");
    // Without the symbol the whole text comes back, not an empty one.
    EXPECT_STREQ(getSubstrBefore("IPE200", "-", false).c_str(), "IPE200");
    EXPECT_STREQ(getSubstrBefore("abXcd", "x", false).c_str(), "ab");
    EXPECT_STREQ(getSubstrBefore("abXcd", "x", true).c_str(), "abXcd");
}

TEST(Helpers, IsNumber)
{
    // Digits on one side of the point are enough, but a lone point, a lone sign or an exponent
    // without digits is no number. Spaces and a decimal comma are refused too.
    for (const char* yes : {"0", "-12", "+3.5", ".5", "5.", "1e3", "2.5E-2"})
        EXPECT_TRUE(isNumber(yes)) << yes;
    for (const char* no : {"", "-", ".", "1e", "12a", " 1", "1 ", "1,5", "e3", "--1"})
        EXPECT_FALSE(isNumber(no)) << no;
}

}  // namespace
