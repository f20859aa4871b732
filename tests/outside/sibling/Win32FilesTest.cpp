// Win32FilesTest.cpp - the Win32 and MFC file calls over the path service.
#include <gtest/gtest.h>

#include <set>

#include "ObjectExportFiles.h"
#include "TempLibrary.h"
#include "trx_afxfile.h"
#include "trx_files.h"
#include "trx_paths.h"

namespace {

using trxtest::TempFolder;

// Runs Win32 and MFC file calls on Windows paths whose drive C is mapped to a scratch folder. Each
// test starts with three files in mixed case and reaches them through paths in other spellings, so
// every hit also depends on names being matched without regard to case. Results are checked
// through the calls themselves or by reading the real file. The drive mapping is shared by the
// whole program, so it is cleared before and after each test.
class Win32FilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        trx::paths::clearMounts();
        trx::paths::setDriveRoot('C', root.path().string());
        root.write("Lib/Icons/Check.BMP", "bm");
        root.write("Lib/Icons/cross.bmp", "bm2");
        root.write("Lib/Icons/notes.txt", "t");
    }
    void TearDown() override { trx::paths::clearMounts(); }

    TempFolder root;
};

TEST_F(Win32FilesTest, FindFirstAndNextWalkTheMatchesIgnoringCase)
{
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile("c:\\lib\\ICONS\\*.bmp", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::vector<std::string> names{data.cFileName};
    while (FindNextFile(search, &data))
        names.push_back(data.cFileName);
    // Read straight after the loop, before another call can replace the error of the failed
    // search.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(search));
    // The first close ends the handle, so closing it again must fail.
    EXPECT_FALSE(FindClose(search));
    EXPECT_EQ(names, (std::vector<std::string>{"Check.BMP", "cross.bmp"}));

    EXPECT_EQ(FindFirstFile("C:\\Lib\\Icons\\*.pr", &data), INVALID_HANDLE_VALUE);
    // No root was set for drive Q, which gives the same answer as a pattern without matches.
    EXPECT_EQ(FindFirstFile("Q:\\anything\\*", &data), INVALID_HANDLE_VALUE);
}

TEST_F(Win32FilesTest, AttributesCopyDeleteAndFolders)
{
    EXPECT_EQ(GetFileAttributes("C:\\LIB\\icons"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(GetFileAttributes("C:\\lib\\icons\\check.bmp"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes("C:\\lib\\icons\\none.bmp"), INVALID_FILE_ATTRIBUTES);

    // FALSE allows overwriting. The copy must land in the existing notes.txt, whose content
    // changes from "t" to "bm", and not in a second file spelled in capitals.
    EXPECT_TRUE(CopyFile("C:\\lib\\icons\\check.bmp", "C:\\lib\\icons\\NOTES.TXT", FALSE));
    EXPECT_EQ(root.read("Lib/Icons/notes.txt"), "bm");
    EXPECT_FALSE(CopyFile("C:\\lib\\icons\\check.bmp", "C:\\lib\\icons\\notes.txt", TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));

    EXPECT_TRUE(DeleteFile("c:\\lib\\icons\\cross.BMP"));
    EXPECT_FALSE(DeleteFile("c:\\lib\\icons\\cross.BMP"));
    EXPECT_TRUE(CreateDirectory("C:\\lib\\Points", nullptr));
    // Differs from the folder just made only in case, so it counts as existing.
    EXPECT_FALSE(CreateDirectory("C:\\LIB\\points", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
}

TEST_F(Win32FilesTest, FileTimesAgreeInWholeSeconds)
{
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus("c:\\lib\\icons\\check.bmp", status));
    // The folders keep the caller's spelling, while the last part takes the one on disk.
    EXPECT_STREQ(status.m_szFullName, "c:\\lib\\icons\\Check.BMP");
    EXPECT_EQ(status.m_size, 2u);
    CTime viaSibling;
    ASSERT_TRUE(ObjectExportGetFileTime("C:\\Lib\\Icons\\CHECK.bmp", viaSibling));
    EXPECT_EQ(viaSibling, status.m_mtime);
    WIN32_FIND_DATA data;
    HANDLE search = FindFirstFile("C:\\Lib\\Icons\\check.bmp", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);
    // A FILETIME counts steps of 100 nanoseconds, so it is brought to whole seconds before it is
    // compared with the CTime.
    EXPECT_EQ(trxSecondsFromFileTime(data.ftLastWriteTime), static_cast<int64_t>(status.m_mtime.GetTime()));
    // The pattern would match files, but a status belongs to one named file.
    EXPECT_FALSE(CFile::GetStatus("c:\\lib\\icons\\*.bmp", status));
    EXPECT_FALSE(CFile::GetStatus("c:\\lib\\icons\\gone.bmp", status));
    EXPECT_FALSE(ObjectExportGetFileTime("c:\\lib\\icons\\gone.bmp", viaSibling));
}

TEST_F(Win32FilesTest, CFileFindLoopSeesEveryEntryOnce)
{
    CFileFind finder;
    std::set<std::string> paths;
    BOOL more = finder.FindFile("C:\\Lib\\Icons\\*.*");
    while (more) {
        // Must come before the entry is read, because FindFile only starts the search. The result
        // tells whether more entries follow, so the last one is still handled after it turns
        // false.
        more = finder.FindNextFile();
        paths.insert((LPCTSTR)finder.GetFilePath());
        EXPECT_FALSE(finder.IsDots());
    }
    EXPECT_EQ(paths, (std::set<std::string>{"C:\\Lib\\Icons\\Check.BMP", "C:\\Lib\\Icons\\cross.bmp",
                                            "C:\\Lib\\Icons\\notes.txt"}));
    EXPECT_FALSE(finder.FindFile("C:\\Lib\\Icons\\*.pr"));
}

TEST(CTime, FormatsInTheCLocale)
{
    CTime t(2024, 3, 5, 14, 7, 9);
    EXPECT_STREQ((LPCTSTR)t.Format("%d %B, %Y (%H:%M)"), "05 March, 2024 (14:07)");
    EXPECT_EQ(t.GetMonth(), 3);
    // CTime counts whole seconds, so adding 1 gives the next later time.
    EXPECT_LT(t, CTime(t.GetTime() + 1));
}

}  // namespace
