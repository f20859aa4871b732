// Trx_PathHelpersTest.cpp - the path and name operations as one table
#include "common/Trx_PathHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Each case runs one helper on `in` and renders what it gave as one text:
// the changed or returned string, then "|" and the result where there is one.
struct PathCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Takes its string by value: helpers that edit in place change a copy, and the input shown in
    // a failure message stays as it was.
    std::function<std::string(CString)> run;
    const char* in;
    const char* want;
};

std::string str(const CString& s)
{
    return std::string(static_cast<const char*>(s));
}
std::string flag(bool b)
{
    return b ? "|true" : "|false";
}

// The helper runs in its own statement before str reads p. In a single expression the order of the
// two would not be fixed, and the old text could be rendered.
auto dropExt = [](CString p) {
    bool r = dropExtension(p);
    return str(p) + flag(r);
};
auto setExt = [](CString p) {
    bool r = setPathExtension(p, "vld");
    return str(p) + flag(r);
};
auto nameOf = [](CString p) {
    // A start value that no row expects, so a helper that leaves its output untouched shows up as
    // a mismatch.
    CString n = "stale";
    bool r = fileNameOfPath(p, n);
    return str(n) + flag(r);
};
auto folderOf = [](CString p) {
    CString f = "stale";
    bool r = folderOfPath(p, f);
    return str(f) + flag(r);
};
auto lastSlash = [](CString p) {
    // No row expects 9. A miss must overwrite it with -1.
    int pos = 9;
    bool r = reverseFindChar(p, '\\', pos);
    return std::to_string(pos) + flag(r);
};
auto slashes = [](CString p) {
    toBackslashes(p);
    return str(p);
};
auto trailing = [](CString p) {
    ensureTrailingBackslash(p);
    return str(p);
};
auto dropLast = [](CString p) {
    dropLastPathPart(p);
    return str(p);
};
// The last two arguments are match case and the index to start from.
auto findSlash = [](CString p) { return std::to_string(findInString(p, "\\", false, 0)); };
// Starting at 3 skips the match at 0 in "name\Name", so the next one, at 5, is found.
auto findName = [](CString p) { return std::to_string(findInString(p, "NAME", false, 3)); };
auto findNameCase = [](CString p) { return std::to_string(findInString(p, "NAME", true, 0)); };
// A reverse search answers the index just past the match, not its start: in "a\b\c" the last
// backslash is at 3 and the answer is 4. A miss answers length + 1, which is 4 for "abc" and 1 for
// an empty text. No match can end there, but the number alone does not tell a hit from a miss.
auto rfindSlash = [](CString p) { return std::to_string(reverseFindInString(p, "\\", false, 0)); };
// The last argument leaves that many characters at the end out of the search. In "a\b\c" this
// hides "\c", so the backslash at 1 is found and the answer is 2. In "xab\" the backslash itself
// is hidden, and the answer is the miss value 5.
auto rfindSkip2 = [](CString p) { return std::to_string(reverseFindInString(p, "\\", false, 2)); };
// With a two-character pattern the end rule becomes visible: in "xaBab" the last match starts at 3
// and the answer is 5.
auto rfindAb = [](CString p) { return std::to_string(reverseFindInString(p, "AB", false, 0)); };

// Some rows fix less obvious rules. A dot in a folder name is no extension, with either kind of
// slash. A name without a folder is still returned, though the result is false. Dropping the last
// part of "C:\a\b\" keeps the backslash and gives "C:\a\", while "C:\a\b" gives "C:\a".
const PathCase kPaths[] = {
    {"DropExtension", dropExt, "C:\\x\\name.old", "C:\\x\\name|true"},
    {"DropExtensionLastDotOnly", dropExt, "C:\\x\\a.b.c", "C:\\x\\a.b|true"},
    {"DropExtensionNone", dropExt, "C:\\x\\name", "C:\\x\\name|false"},
    {"DropExtensionDotInFolder", dropExt, "C:\\proj.v2\\header", "C:\\proj.v2\\header|false"},
    {"DropExtensionDotInSlashFolder", dropExt, "C:/proj.v2/header", "C:/proj.v2/header|false"},
    {"DropExtensionEmpty", dropExt, "", "|false"},
    {"SetExtension", setExt, "C:\\x\\name.old", "C:\\x\\name.vld|true"},
    {"SetExtensionPlainName", setExt, "name", "name.vld|true"},
    {"SetExtensionDotInFolder", setExt, "C:\\proj.v2\\header", "C:\\proj.v2\\header.vld|true"},
    {"FileName", nameOf, "C:\\x\\name.pr", "name.pr|true"},
    {"FileNameTrailingSlash", nameOf, "C:\\x\\", "|true"},
    {"FileNameNoFolder", nameOf, "name.pr", "name.pr|false"},
    {"Folder", folderOf, "C:\\x\\name.pr", "C:\\x\\|true"},
    {"FolderNoBackslash", folderOf, "name.pr", "name.pr|true"},
    {"ReverseFindChar", lastSlash, "a\\b\\c", "3|true"},
    {"ReverseFindCharNone", lastSlash, "abc", "-1|false"},
    {"ToBackslashes", slashes, "C:/a/b\\c/", "C:\\a\\b\\c\\"},
    {"TrailingAdded", trailing, "C:/lib", "C:\\lib\\"},
    {"TrailingKept", trailing, "C:\\lib\\", "C:\\lib\\"},
    {"TrailingEmpty", trailing, "", ""},
    {"DropLastPart", dropLast, "C:\\a\\b", "C:\\a"},
    {"DropLastPartTrailing", dropLast, "C:\\a\\b\\", "C:\\a\\"},
    {"DropLastPartSlashes", dropLast, "C:/a/b/", "C:\\a\\"},
    {"DropLastPartSingleTrailing", dropLast, "a\\", "a\\"},
    {"DropLastPartNoBackslash", dropLast, "name", "name"},
    {"DropLastPartEmpty", dropLast, "", ""},
    {"FindInString", findSlash, "ab\\c\\d", "2"},
    {"FindInStringAbsent", findSlash, "abc", "-1"},
    {"FindInStringFromStartIgnoringCase", findName, "name\\Name", "5"},
    {"FindInStringMatchCase", findNameCase, "name\\Name", "-1"},
    {"ReverseFindInString", rfindSlash, "a\\b\\c", "4"},
    {"ReverseFindInStringAbsent", rfindSlash, "abc", "4"},
    {"ReverseFindInStringEmpty", rfindSlash, "", "1"},
    {"ReverseFindInStringSkipsTheEnd", rfindSkip2, "a\\b\\c", "2"},
    {"ReverseFindInStringNoStraddle", rfindSkip2, "xab\\", "5"},
    {"ReverseFindInStringIgnoringCase", rfindAb, "xaBab", "5"},
};

class PathHelpers : public testing::TestWithParam<PathCase> {};

TEST_P(PathHelpers, GiveTheExpectedText)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(c.run(CString(c.in)), c.want) << "input: " << c.in;
}

// Names each test after its row, so a failure reads as DropExtension and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Table, PathHelpers, testing::ValuesIn(kPaths),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
