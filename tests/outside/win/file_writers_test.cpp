// file_writers_test.cpp - the stand-in's own files are written beside their
// target and renamed, and a failed write is reported.
#include <gmock/gmock.h>
#include <trx_win_gdi.h>
#include <trx_win_registry.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A folder of the test's own, empty at the start.
fs::path freshFolder(const char* name)
{
    fs::path folder = fs::path(TRX_BINARY_DIR) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(RegistryFile, AChangeThatCannotBeWrittenIsReportedAndTheOldFileStaysWhole)
{
    fs::path folder = freshFolder("win_test_registry_writer");
    fs::path file = folder / "registry.txt";
    trxwin::clearRegistry();
    ASSERT_TRUE(trxwin::setRegistryFile(file.string()));
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "W", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, "kept", 0, REG_SZ, (const BYTE*)"old", 4), ERROR_SUCCESS);
    const std::string before = contents(file);

    // A folder where the file's temporary sibling should go makes the write fail.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = std::ofstream(folder / "probe").good();  // root writes anyway
    if (!writable) {
        EXPECT_EQ(RegSetValueEx(key, "lost", 0, REG_SZ, (const BYTE*)"new", 4), ERROR_WRITE_FAULT);
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_WRITE_FAULT);
        EXPECT_EQ(contents(file), before);
    }
    fs::permissions(folder, fs::perms::owner_all);
    RegCloseKey(key);
    trxwin::setRegistryFile("");
    trxwin::clearRegistry();

    // A backing file in a folder that is not there cannot be written.
    ASSERT_TRUE(trxwin::setRegistryFile((folder / "gone" / "registry.txt").string()));
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_WRITE_FAULT);
    EXPECT_FALSE(fs::exists(folder / "gone"));
    trxwin::setRegistryFile("");
    trxwin::clearRegistry();
}

TEST(BitmapFile, AFailedWriteLeavesNothingBeside)
{
    fs::path folder = freshFolder("win_test_bitmap_writer");
    HBITMAP bmp = CreateBitmap(2, 2, 1, 32, nullptr);
    ASSERT_NE(bmp, nullptr);
    EXPECT_FALSE(trxwin::saveBitmap(bmp, (folder / "missing" / "x.bmp").string()));
    fs::create_directories(folder / "taken.bmp");
    EXPECT_FALSE(trxwin::saveBitmap(bmp, (folder / "taken.bmp").string()));
    ASSERT_TRUE(trxwin::saveBitmap(bmp, (folder / "ok.bmp").string()));
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // taken.bmp and ok.bmp, no temporary file
    DeleteObject(bmp);
}

}  // namespace
