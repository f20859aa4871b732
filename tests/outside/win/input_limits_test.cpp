// Hostile input to the window stand-in: resource scripts whose numbers do not
// fit, the registry file's default values, and the fonts dialogs make.
#include <gtest/gtest.h>
#include <trx_win_registry.h>

#include <cstdio>
#include <fstream>

#include "test_dialogs.h"

namespace {

// Feeds extreme or malformed input to the resource loader and the registry file reader, and checks
// when fonts, pens and brushes cease to exist. Each bad script is written to a folder, loaded as a
// module, and must be refused with an error naming its file and line. The registry tests detach
// the backing file and empty the registry in memory when they finish or between loads, because
// both outlast a single test. The object tests keep a handle and ask about it after its dialog or
// device context has gone.
struct BadScript {
    // Also names the case's folder, its module and the test, so the cases do not share files or
    // modules.
    const char* name;
    const char* text;
    const char* where;
};

const BadScript kBadScripts[] = {
    {"DefineSum", "#define X 1+9223372036854775807\n", "big.rc:1: number out of range"},
    {"DefineDigits", "\n#define X 99999999999999999999\n", "big.rc:2: number out of range"},
    {"UnaryMinus", "#define M (-9223372036854775807-1)\n#define X -M\n", "big.rc:2: number out of range"},
    {"Difference", "100 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, -9223372036854775807 - 2, 0, 5, 5\nEND\n",
     "big.rc:3: number out of range"},
    {"Coordinate", "100 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 2147483648, 5, 5\nEND\n",
     "big.rc:3: number out of range"},
    {"DialogSize", "\n100 DIALOG 0, 0, 4294967296, 10\nBEGIN\nEND\n", "big.rc:2: number out of range"},
};

class BadScriptTest : public WinTest, public testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, IsRefusedNamingFileAndLine)
{
    std::string dir = std::string(TRX_BINARY_DIR) + "/win_test_big_" + GetParam().name;
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    std::ofstream(dir + "/big.rc") << GetParam().text;
    HINSTANCE bad = trxwin::loadModule(std::string("test_win_big_") + GetParam().name, dir);
    // A search, not a comparison, so the loader may put other words around the place and reason.
    EXPECT_NE(trxwin::lastLoaderError().find(GetParam().where), std::string::npos) << trxwin::lastLoaderError();
    // For the scripts that do declare dialog 100, this shows that no half-read dialog is left
    // behind.
    EXPECT_EQ(FindResource(bad, MAKEINTRESOURCE(100), RT_DIALOG), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Numbers, BadScriptTest, testing::ValuesIn(kBadScripts),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(RegistryFile, TheDefaultValueAndEmptyDataComeBackWhole)
{
    std::string path = std::string(TRX_BINARY_DIR) + "/win_test_registry_default.txt";
    // A file left by an earlier run would be loaded by setRegistryFile and bring old values in.
    std::remove(path.c_str());
    trxwin::clearRegistry();
    ASSERT_TRUE(trxwin::setRegistryFile(path));
    HKEY key;
    RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // An empty name stands for the key's default value. The size 2 counts the terminating NUL of
    // "d".
    RegSetValueEx(key, "", 0, REG_SZ, (const BYTE*)"d", 2);
    RegSetValueEx(key, "e", 0, REG_BINARY, (const BYTE*)"", 0);
    RegCloseKey(key);
    // Twice: a value that changed its name on the first load would show on the second.
    for (int load = 0; load < 2; ++load) {
        // Detaching and then clearing leaves nothing in memory, so what is found after the next
        // call can only come from the file.
        trxwin::setRegistryFile("");
        trxwin::clearRegistry();
        ASSERT_TRUE(trxwin::setRegistryFile(path));
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_READ, &key), ERROR_SUCCESS);
        char data[8] = {};
        DWORD size = sizeof data, type = 0;
        ASSERT_EQ(RegQueryValueEx(key, "", nullptr, &type, (BYTE*)data, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, (DWORD)REG_SZ);
        EXPECT_STREQ(data, "d");
        // The query before has overwritten size with the length of its data, so the buffer's size
        // must be set again.
        size = sizeof data;
        ASSERT_EQ(RegQueryValueEx(key, "e", nullptr, &type, (BYTE*)data, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, (DWORD)REG_BINARY);
        EXPECT_EQ(size, 0u);
        char name[8];
        DWORD nameSize = sizeof name;
        ASSERT_EQ(RegEnumValue(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        EXPECT_STREQ(name, "");
        RegCloseKey(key);
        // The change has the file rewritten from the loaded values, so the second pass reads what
        // the first one made of them.
        RegSetValueEx(HKEY_CURRENT_USER, "touch", 0, REG_SZ, (const BYTE*)"", 1);  // saves again
    }
    trxwin::setRegistryFile("");
    trxwin::clearRegistry();
}

TEST(RegistryFile, BadFieldsAreRefused)
{
    // Key paths are hex of "root\\sub": 32313437343833363439 is HKEY_CURRENT_USER.
    std::string path = std::string(TRX_BINARY_DIR) + "/win_test_registry_bad.txt";
    // Among the bodies are a digit that is not hex (6g), an odd number of hex digits (616) and a V
    // line that stops after its key path.
    for (const char* body : {"V 2d31 - 1 -\n", "V 32313437343833363439 6g 1 -\n", "V 32313437343833363439 616 1 -\n",
                             "V 32313437343833363439\n", "K 31\n", "K 39393939393939393939393939\n"}) {
        std::ofstream(path) << "trx-registry 1\n" << body;
        EXPECT_FALSE(trxwin::setRegistryFile(path)) << body;
    }
    trxwin::setRegistryFile("");
}

TEST_F(WinTest, ADialogsTemplateFontGoesWithTheDialog)
{
    HFONT font = nullptr;
    testkit::Script user;
    user.inDialog([&](HWND d) {
        font = (HFONT)SendMessage(d, WM_GETFONT, 0, 0);
        EXPECT_EQ(GetObjectType(font), (DWORD)OBJ_FONT);
    });
    NameDlg dlg;
    dlg.DoModal();
    // Shows that the script ran while the dialog was up. With a null handle the next check would
    // pass without proving anything.
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(GetObjectType(font), 0u);
}

TEST(Gdi, AnObjectSelectedIntoADeviceContextStaysUntilDeselected)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    // The pen is released by selecting the previous object back; the brush further down is
    // released by deleting the device context itself.
    HGDIOBJ old = SelectObject(dc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(pen));
    HBRUSH brush = CreateSolidBrush(0);
    SelectObject(dc, brush);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(brush));
}

}  // namespace
