// file_calls_test.cpp - reading, writing and renaming files by Win32 calls on
// Windows paths.
#include <gmock/gmock.h>
#include <trx_files.h>
#include <trx_paths.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks file calls on Windows paths against a real folder that stands for drive C. Before each
// test the folder is emptied and C: is mapped to it, so "C:\\x" and root / "x" name the same file.
// Tests can therefore prepare or inspect files with the standard library on one side and use the
// Win32 calls or trx::paths on the other. The mounts live outside the fixture, so they are cleared
// both before and after a test.
class FileCallsTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(root);
        fs::create_directories(root);
        trx::paths::clearMounts();
        trx::paths::setDriveRoot('C', root.string());
    }
    void TearDown() override { trx::paths::clearMounts(); }

    std::string contents(const char* name) const
    {
        std::ifstream in(root / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // A folder per test: CTest runs the tests of this file side by side.
    const fs::path root = fs::path(TRX_BINARY_DIR) / (std::string("win_test_file_calls_") +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(FileCallsTest, WrittenBytesReadBackWhole)
{
    HANDLE out = CreateFile("C:\\DATA.BIN", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    // The length is given because the second byte is a NUL, which would otherwise end the string
    // after "a". The CR LF pair would show any newline translation.
    const std::string bytes("a\0\xA4\r\n", 5);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    EXPECT_EQ(written, bytes.size());
    ASSERT_TRUE(CloseHandle(out));
    // The first close ended the handle, so a second one must fail rather than succeed quietly.
    EXPECT_FALSE(CloseHandle(out));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);

    // The other spelling is deliberate: a path finds its file whatever the case of its letters.
    HANDLE in = CreateFile("c:\\data.bin", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    char buffer[16];
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), bytes);
    ASSERT_TRUE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u) << "at the end a read gives nothing and succeeds";
    EXPECT_TRUE(CloseHandle(in));
    EXPECT_FALSE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));
}

TEST_F(FileCallsTest, OpeningWhatIsNotThereFails)
{
    EXPECT_EQ(CreateFile("C:\\missing.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(CreateFile("C:\\no folder\\x.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
              INVALID_HANDLE_VALUE);
    // SetUp maps only C:, so Q: leads nowhere.
    EXPECT_EQ(CreateFile("Q:\\x.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
    // A folder already holding the name cannot be opened as a file, not even with CREATE_ALWAYS.
    fs::create_directories(root / "folder");
    EXPECT_EQ(CreateFile("C:\\folder", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
}

TEST_F(FileCallsTest, MoveReplacesOnlyWhenAsked)
{
    std::ofstream(root / "new.txt") << "new";
    std::ofstream(root / "old.txt") << "old";
    EXPECT_FALSE(MoveFileEx("C:\\new.txt", "C:\\old.txt", 0));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
    EXPECT_EQ(contents("old.txt"), "old");
    // Both names are spelled unlike the files on disk. The next check reads "old.txt", so the
    // replaced file must keep its existing spelling.
    ASSERT_TRUE(MoveFileEx("C:\\NEW.TXT", "C:\\Old.txt", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(contents("old.txt"), "new");
    EXPECT_FALSE(fs::exists(root / "new.txt"));
    // The source went away with the move above, so moving it again finds nothing.
    EXPECT_FALSE(MoveFileEx("C:\\new.txt", "C:\\other.txt", 0));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
}

TEST_F(FileCallsTest, ReadFileGivesEveryByteWhateverTheSize)
{
    // Around the size of one read and beyond, with bytes of every value.
    for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200003}}) {
        std::string bytes(size, '\0');
        // 131 is odd, so any 256 bytes in a row take 256 different values. Adding the size shifts
        // the pattern from file to file: for 65535 it starts 255, 130.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + size) & 0xFF);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before readFile opens the file.
        std::ofstream(root / "whole.bin", std::ios::binary) << bytes;
        // Old text in the string shows whether readFile replaces it instead of appending, which
        // matters most for size 0, where the result must be empty.
        std::string read = "left from before";
        ASSERT_TRUE(trx::paths::readFile("C:\\whole.bin", read)) << size;
        EXPECT_EQ(read, bytes) << size;
    }
    fs::create_directories(root / "folder");
    std::string read = "kept";
    EXPECT_FALSE(trx::paths::readFile("C:\\folder", read));
    EXPECT_FALSE(trx::paths::readFile("C:\\missing.bin", read));
    EXPECT_EQ(read, "kept") << "a failed read leaves the text as it was";
}

}  // namespace
