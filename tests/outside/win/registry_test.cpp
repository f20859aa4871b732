// registry_test.cpp - the typed registry and its backing file.
#include <afxdlgs.h>
#include <afxext.h>
#include <gmock/gmock.h>
#include <shlobj.h>
#include <trx_win_gdi.h>
#include <trx_win_registry.h>

#include <cstdio>
#include <fstream>

#include "test_dialogs.h"

using ::testing::ElementsAre;

// Exercises the registry calls against a registry that can be cleared and tied to a file. The
// first test writes a text and a number under one key and reads them back through differently
// spelled names, a short buffer and a missing name. The second writes binary data, empties the
// registry and reloads it from the file. Both clear the shared registry first, so neither depends
// on what ran before.
TEST(Registry, TypedValuesLimitsAndErrors)
{
    trxwin::clearRegistry();
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Vorlane\\X", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Vorlane\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                             nullptr),
              ERROR_SUCCESS);
    const char* text = "Dutch";
    // Six bytes are the five letters and the terminating zero, which the later query counts too.
    ASSERT_EQ(RegSetValueEx(key, "Language", 0, REG_SZ, (const BYTE*)text, 6), ERROR_SUCCESS);
    DWORD n = 42;
    RegSetValueEx(key, "Count", 0, REG_DWORD, (const BYTE*)&n, sizeof n);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "software\\VORLANE\\x", 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[256];
    DWORD type = 0, size = sizeof buf;
    EXPECT_EQ(RegQueryValueEx(key, "language", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_SZ);
    EXPECT_STREQ(buf, "Dutch");
    EXPECT_EQ(size, 6u);
    // Half of the six bytes needed, so the query must fail and say so.
    size = 3;
    EXPECT_EQ(RegQueryValueEx(key, "Language", nullptr, &type, (BYTE*)buf, &size), ERROR_MORE_DATA);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_MORE_DATA);
    // The query changes size, so it is reset before each new use of the buffer.
    size = sizeof buf;
    EXPECT_EQ(RegQueryValueEx(key, "Count", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, (BYTE*)buf, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST(Registry, BackingFileKeepsValuesAcrossALoad)
{
    std::string path = std::string(TRX_BINARY_DIR) + "/win_test_registry.txt";
    std::remove(path.c_str());
    trxwin::clearRegistry();
    ASSERT_TRUE(trxwin::setRegistryFile(path));
    HKEY key;
    RegCreateKeyEx(HKEY_CURRENT_USER, "A\\B", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegSetValueEx(key, "v", 0, REG_BINARY, (const BYTE*)"\x01\x00\xA4", 3);
    RegCloseKey(key);
    trxwin::setRegistryFile("");
    // Emptied here, so the reload below has to bring the value back from the file.
    trxwin::clearRegistry();
    ASSERT_TRUE(trxwin::setRegistryFile(path));
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &key), ERROR_SUCCESS);
    BYTE data[8];
    DWORD size = sizeof data, type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "v", nullptr, &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u);
    // The last byte lies after a zero, so it arrives only if the data is stored by length.
    EXPECT_EQ(data[2], 0xA4);
    RegCloseKey(key);
    trxwin::setRegistryFile("");
    std::ofstream(path) << "not a registry\n";
    EXPECT_FALSE(trxwin::setRegistryFile(path));
}
