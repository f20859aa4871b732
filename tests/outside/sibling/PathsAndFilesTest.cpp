// PathsAndFilesTest.cpp - the path service and the sibling's line files.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "ObjectExportFiles.h"
#include "TempLibrary.h"
#include "trx_paths.h"

namespace {

namespace fs = std::filesystem;
using trxtest::TempFolder;

class PathsTest : public testing::Test {
protected:
    void SetUp() override
    {
        trx::paths::clearMounts();
        trx::paths::setDriveRoot('C', root.path().string());
        // The names mix upper and lower case on purpose. README without an extension and the Data
        // folder serve the wildcard cases further down.
        root.write("Library/Connection Standards/Base.VLS", "s");
        root.write("Library/Connection Standards/child.vls", "c");
        root.write("Library/Connection Standards/notes.txt", "n");
        root.write("Library/Connection Standards/README", "r");
        fs::create_directories(root.path() / "Library/Connection Standards/Data");
    }
    void TearDown() override { trx::paths::clearMounts(); }

    TempFolder root;
};

TEST_F(PathsTest, ComponentsMatchIgnoringCase)
{
    auto path = trx::paths::toMachine("c:\\LIBRARY\\connection standards\\base.vls");
    ASSERT_TRUE(path);
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(*path, (root.path() / "Library/Connection Standards/Base.VLS").string());
    EXPECT_TRUE(trx::paths::exists("C:/library/Connection Standards/CHILD.VLS"));
    // A trailing backslash is accepted for a folder, just as forward slashes are accepted above.
    EXPECT_TRUE(trx::paths::isDirectory("C:\\Library\\connection standards\\data\\"));
    // A name not on disk keeps its spelling below the matched folders.
    EXPECT_EQ(*trx::paths::toMachine("C:\\library\\New.txt"), (root.path() / "Library/New.txt").string());
}

TEST_F(PathsTest, UnmountedOrRelativePathsDoNotResolve)
{
    // In turn: a drive with no mount, a path with no drive, and a network share.
    EXPECT_FALSE(trx::paths::toMachine("D:\\Library"));
    EXPECT_FALSE(trx::paths::toMachine("Library\\x"));
    EXPECT_FALSE(trx::paths::toMachine("\\\\server\\share"));
    EXPECT_FALSE(trx::paths::exists("D:\\Library"));
    // ".." stops at the mounted root.
    EXPECT_EQ(*trx::paths::toMachine("C:\\..\\..\\Library"), (root.path() / "Library").string());
}

TEST_F(PathsTest, DeeperMountWins)
{
    TempFolder other;
    other.write("Only.txt", "o");
    // C: itself stays mounted. The longer mount takes over everything below C:\Library, so the
    // folders under the drive's root are hidden there and not merged in.
    trx::paths::mount("C:\\Library\\", other.path().string());
    EXPECT_TRUE(trx::paths::exists("c:\\library\\only.txt"));
    EXPECT_FALSE(trx::paths::exists("c:\\library\\Connection Standards"));
    auto back = trx::paths::toWindows((other.path() / "Only.txt").string());
    ASSERT_TRUE(back);
    // On the way back the mount point appears in lower case after the drive letter, while the part
    // below it keeps its spelling on disk.
    EXPECT_EQ(*back, "C:\\library\\Only.txt");
}

struct FindCase {
    const char* pattern;
    std::vector<std::string> names;
};

const FindCase kFinds[] = {
    {"*.vls", {"Base.VLS", "child.vls"}},
    {"*.VLS", {"Base.VLS", "child.vls"}},
    {"?ase.*", {"Base.VLS"}},
    {"*.*", {"Base.VLS", "child.vls", "Data", "notes.txt", "README"}},
    {"*", {"Base.VLS", "child.vls", "Data", "notes.txt", "README"}},
    {"readme", {"README"}},
    {"c*d.vls", {"child.vls"}},
    {"*.pr", {}},
};

// Takes its folders from PathsTest and its cases from the parameter interface, so SetUp runs again
// for each pattern.
class FindTest : public PathsTest, public testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, WildcardsIgnoreCase)
{
    std::vector<std::string> names;
    for (const auto& f : trx::paths::find(std::string("C:\\LIBRARY\\Connection Standards\\") + GetParam().pattern))
        names.push_back(f.name);
    EXPECT_EQ(names, GetParam().names);
}

// Patterns hold * and ?, which test names cannot: the cases are numbered, and a
// failure prints its pattern.
void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << '"' << c.pattern << '"';
}

INSTANTIATE_TEST_SUITE_P(Paths, FindTest, testing::ValuesIn(kFinds));

TEST_F(PathsTest, TimesAreWholeSecondsAndCopyKeepsContent)
{
    const std::string base = "C:\\Library\\Connection Standards\\base.vls";
    int64_t seconds = 0;
    ASSERT_TRUE(trx::paths::fileTime(base, seconds));
    auto onDisk = fs::last_write_time(root.path() / "Library/Connection Standards/Base.VLS");
    // The file clock may count from another epoch, so the time is converted to the system clock
    // before the fraction of a second is cut off.
    auto sys = std::chrono::file_clock::to_sys(onDisk);
    EXPECT_EQ(seconds, std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count());
    EXPECT_FALSE(trx::paths::fileTime("C:\\missing", seconds));

    // The last argument set to true refuses an existing target. COPY.vls counts as the existing
    // copy.vls, so the second copy fails.
    EXPECT_TRUE(trx::paths::copyFile(base, "C:\\library\\copy.vls", true));
    EXPECT_EQ(root.read("Library/copy.vls"), "s");
    EXPECT_FALSE(trx::paths::copyFile(base, "C:\\library\\COPY.vls", true));
    // With false the target is overwritten under its existing name, and no second file differing
    // only in case appears.
    EXPECT_TRUE(trx::paths::copyFile("C:\\library\\connection standards\\notes.txt", "C:\\library\\COPY.vls", false));
    EXPECT_EQ(root.read("Library/copy.vls"), "n");  // the existing name, overwritten
    EXPECT_FALSE(trx::paths::copyFile("C:\\missing", "C:\\x", false));
}

TEST_F(PathsTest, DeleteAndCreateFolders)
{
    EXPECT_TRUE(trx::paths::deleteFile("c:\\library\\connection standards\\readme"));
    EXPECT_FALSE(fs::exists(root.path() / "Library/Connection Standards/README"));
    // The file has already been deleted, and deleting a missing file reports failure.
    EXPECT_FALSE(trx::paths::deleteFile("c:\\library\\connection standards\\readme"));
    EXPECT_FALSE(trx::paths::deleteFile("c:\\library\\connection standards\\data"));  // a folder

    EXPECT_TRUE(trx::paths::createDirectory("C:\\library\\Points"));
    EXPECT_FALSE(trx::paths::createDirectory("C:\\library\\points"));  // exists, ignoring case
    // createDirectory makes one level only and fails because the parent a is missing;
    // createDirectories makes both.
    EXPECT_FALSE(trx::paths::createDirectory("C:\\library\\a\\b"));
    EXPECT_TRUE(trx::paths::createDirectories("C:\\library\\a\\b\\"));
    EXPECT_TRUE(fs::is_directory(root.path() / "Library/a/b"));
}

TEST_F(PathsTest, LineFilesKeepWindows1252BytesAndWriteCrlf)
{
    // These are single Windows-1252 bytes, not UTF-8. A hex escape in C++ runs on as long as hex
    // digits follow, so the character after one must not be 0 to 9 or a to f.
    Trx_StringArray lines = stringArr("name\xA4value", "caf\xE9 \xBF 30\xB0");
    // An empty last line is written as a line break of its own, so it is read back as the third
    // line and not lost.
    lines.append("");
    ASSERT_TRUE(ObjectExportWriteFile("C:\\Library\\lines.txt", lines));
    EXPECT_EQ(root.read("Library/lines.txt"), "name\xA4value\r\ncaf\xE9 \xBF 30\xB0\r\n\r\n");

    Trx_StringArray back;
    ASSERT_TRUE(ObjectExportReadFile("c:\\library\\LINES.TXT", back));
    ASSERT_EQ(back.logicalLength, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back[i].str(), lines[i].str());
}

TEST_F(PathsTest, LineFilesReadLfAndAMissingFinalBreak)
{
    root.write("Library/lf.txt", "a\nb\r\nc");
    // The old entry must be replaced: appending to it would give four lines.
    Trx_StringArray lines = stringArr("old");
    ASSERT_TRUE(ObjectExportReadFile("C:\\Library\\lf.txt", lines));
    ASSERT_EQ(lines.logicalLength, 3);
    EXPECT_STREQ(lines[2].c_str(), "c");

    EXPECT_FALSE(ObjectExportReadFile("C:\\Library\\missing.txt", lines));
    EXPECT_EQ(lines.logicalLength, 3);  // left as it was
    EXPECT_FALSE(ObjectExportWriteFile("D:\\unmounted.txt", lines));
}

TEST_F(PathsTest, FailedWriteKeepsTheOldFile)
{
    root.write("Library/keep.txt", "old\r\n");
    // A file-size limit makes the write fail part way, for any user.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
    // write returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    // 1024 bytes is far below the 100000 to be written.
    limit.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The result is kept in a variable so that the limit and the handler are restored before any
    // check can print or leave the test.
    bool written = ObjectExportWriteFile("C:\\Library\\keep.txt", stringArr(Trx_String(std::string(100000, 'x'))));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(root.read("Library/keep.txt"), "old\r\n");
    auto entries = std::distance(fs::directory_iterator(root.path() / "Library"), fs::directory_iterator());
    EXPECT_EQ(entries, 2);  // keep.txt and the standards folder: no leftover
}

TEST_F(PathsTest, FindFilesGivesFullPathsAndRecurses)
{
    Trx_StringArray found;
    ASSERT_TRUE(ObjectExportFindFiles("C:\\Library\\Connection Standards", "*.vls", found));
    ASSERT_EQ(found.logicalLength, 2);
    EXPECT_STREQ(found[0].c_str(), "C:\\Library\\Connection Standards\\Base.VLS");

    // Added after the plain search, which does not look into Data anyway.
    root.write("Library/Connection Standards/Data/deep.vls", "d");
    Trx_StringArray all;
    ASSERT_TRUE(ObjectExportFindFilesRecursive("C:\\Library\\", "*.VLS", all));
    ASSERT_EQ(all.logicalLength, 3);
    // Files of the folder itself come before those of its subfolders, and the trailing backslash
    // given above is not doubled in the path.
    EXPECT_STREQ(all[2].c_str(), "C:\\Library\\Connection Standards\\Data\\deep.vls");
    EXPECT_FALSE(ObjectExportFindFiles("C:\\nowhere", "*", found));
    // Makes both levels in one call, unlike trx::paths::createDirectory.
    EXPECT_TRUE(ObjectExportCreateDirectory("C:\\Library\\x\\y"));
}

}  // namespace
