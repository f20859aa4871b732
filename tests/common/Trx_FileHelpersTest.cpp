// Trx_FileHelpersTest.cpp - existence with wildcards, times, copies, bitmap sizes
#include "common/Trx_FileHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Trx_StringArray.h"
#include "tests/common/BitmapFileBytes.h"
#include "trx_paths.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh temporary folder mounted as drive T:. The helpers under test get Windows
// paths such as T:\pic.bmp, while put, bytesOf and setTime reach the same files through dir_ on
// the host.
class FileHelpers : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so the template has to be a
        // writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/trx_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::create_directories(dir_ / "Tables");
        trx::paths::setDriveRoot('T', dir_.string());
    }
    void TearDown() override
    {
        // The mount goes before the folder does, so T: is never left pointing at a deleted
        // directory.
        trx::paths::clearMounts();
        fs::remove_all(dir_);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the next line of a test runs.
    void put(const char* name, const std::string& bytes) { std::ofstream(dir_ / name, std::ios::binary) << bytes; }
    std::string bytesOf(const char* name)
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Ages count back from now: 200 is older than 100.
    void setTime(const char* name, int secondsAgo)
    {
        fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
    fs::path dir_;
};

TEST_F(FileHelpers, FileExistsMatchesWildcardsFoldersAndCase)
{
    // The folder holds this one file, so each row differs from it in one respect: case, wildcard,
    // extension or folder.
    put("Tables/HEA.pr", "x");
    struct {
        const char* path;
        bool want;
    } cases[] = {
        {"T:\\Tables\\*.pr", true},    {"T:\\tables\\hea.PR", true},
        {"T:\\Tables\\H?A.pr", true},  {"T:\\Tables", true},  // a folder without wildcard
        {"T:\\Tables\\*.vld", false},  {"T:\\Missing\\*.pr", false},
        {"T:\\Tables\\HEB.pr", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileExists(c.path), c.want) << c.path;
        EXPECT_EQ(pathExists(c.path), c.want) << c.path;
    }
}

TEST_F(FileHelpers, CopyIfNewerCopiesOnlyOverAMissingOrOlderTarget)
{
    put("source.bmp", "new");
    put("older.bmp", "old");
    put("same.bmp", "same");
    put("newer.bmp", "newer");
    setTime("source.bmp", 100);
    setTime("older.bmp", 200);
    // The time is copied from the source. Two setTime calls with the same age would each read the
    // clock and could differ by a fraction, and equal times are the case wanted here.
    fs::last_write_time(dir_ / "same.bmp", fs::last_write_time(dir_ / "source.bmp"));
    setTime("newer.bmp", 50);

    EXPECT_TRUE(copyIfNewer("T:\\source.bmp", "T:\\older.bmp"));
    EXPECT_EQ(bytesOf("older.bmp"), "new");
    EXPECT_TRUE(copyIfNewer("T:\\source.bmp", "T:\\missing.bmp"));
    EXPECT_EQ(bytesOf("missing.bmp"), "new");
    EXPECT_FALSE(copyIfNewer("T:\\source.bmp", "T:\\same.bmp"));
    EXPECT_EQ(bytesOf("same.bmp"), "same");
    EXPECT_FALSE(copyIfNewer("T:\\source.bmp", "T:\\newer.bmp"));
    EXPECT_EQ(bytesOf("newer.bmp"), "newer");
    // an existing target and a source whose time cannot be read
    EXPECT_FALSE(copyIfNewer("T:\\nothing.bmp", "T:\\newer.bmp"));
    EXPECT_EQ(bytesOf("newer.bmp"), "newer");
    // With neither file there, the call must fail as well, although a missing target otherwise
    // means copy.
    EXPECT_FALSE(copyIfNewer("T:\\nothing.bmp", "T:\\absent.bmp"));
}

TEST_F(FileHelpers, GetFileTimeOfReadsWholeSeconds)
{
    put("a.txt", "a");
    fs::last_write_time(dir_ / "a.txt", fs::file_time_type::clock::now());
    CTime time;
    ASSERT_TRUE(getFileTimeOf("T:\\A.TXT", time));
    // The file clock has its own epoch, so the time is moved to the system clock first. The cast
    // then cuts the fraction: 12.9 seconds becomes 12.
    const auto wanted = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(fs::last_write_time(dir_ / "a.txt")).time_since_epoch());
    EXPECT_EQ(static_cast<long long>(time.GetTime()), static_cast<long long>(wanted.count()));
    EXPECT_FALSE(getFileTimeOf("T:\\b.txt", time));
}

TEST_F(FileHelpers, BitmapFileSizeOrZeros)
{
    put("pic.bmp", bmpBytes(5, 3, '\x7F'));
    put("text.bmp", "not a bitmap");
    int w = -1, h = -1;
    for (const char* bad : {"T:\\text.bmp", "T:\\missing.bmp"}) {
        // Reset for each file, so a zero proves that this call wrote it.
        w = h = -1;
        getBitmapFileSize(bad, w, h);
        EXPECT_EQ(w, 0) << bad;
        EXPECT_EQ(h, 0) << bad;
    }
    getBitmapFileSize("T:\\pic.bmp", w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
}

TEST(FileHelpersLists, ToStdVectorReplacesTheListInOrder)
{
    Trx_StringArray texts;
    texts.append("b");
    texts.append("");
    texts.append("a\xA4");
    // The stale entry would survive if the texts were appended instead of replacing the list.
    std::vector<std::string> list{"stale"};
    toStdVector(texts, list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "", "a\xA4"}));
}

}  // namespace
