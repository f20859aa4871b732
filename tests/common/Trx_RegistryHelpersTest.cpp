// Trx_RegistryHelpersTest.cpp - string values by one path text, with last errors
#include "common/Trx_RegistryHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests share this key and do not delete it, so each uses value names of its own. "Absent"
// must stay unwritten, as a failure case relies on that.
const char* const kKey = "Software\\Trx Tests\\Registry Helpers";

std::string str(const CString& s)
{
    return std::string(static_cast<const char*>(s));
}

TEST(RegistryHelpers, SplitRegPathAtTheLastBackslash)
{
    // The backslash at the split belongs to neither part. Without one the whole text is the name
    // and the key is empty; with one at the end the name is empty.
    struct {
        const char* in;
        const char* key;
        const char* name;
    } cases[] = {
        {"Software\\Vorlane\\Spreadsheet Editor v1.0\\Default Settings", "Software\\Vorlane\\Spreadsheet Editor v1.0",
         "Default Settings"},
        {"Language", "", "Language"},
        {"Key\\", "Key", ""},
        {"\\Name", "", "Name"},
    };
    for (const auto& c : cases) {
        // Both outputs start as stale, so a part that should come back empty has to be written.
        CString key = "stale", name = "stale";
        splitRegPath(c.in, key, name);
        EXPECT_EQ(str(key), c.key) << c.in;
        EXPECT_EQ(str(name), c.name) << c.in;
    }
}

TEST(RegistryHelpers, WrittenStringsReadBackInBothForms)
{
    // Each value is written in one form and read in the other: this one goes in by full path and
    // comes out by key and name, "Language" the other way round.
    ASSERT_EQ(setRegString(HKEY_LOCAL_MACHINE, CString(kKey) + "\\Default Settings", "Standard"), 1);
    ASSERT_EQ(setRegString(HKEY_LOCAL_MACHINE, kKey, "Language", "NL"), 1);
    CString value;
    EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, kKey, "Default Settings", value), 1);
    EXPECT_EQ(str(value), "Standard");
    EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, CString(kKey) + "\\Language", value), 1);
    EXPECT_EQ(str(value), "NL");

    // written with its terminating zero
    HKEY hkey = nullptr;
    // Reads through the registry API itself, since getRegString would hide whether the zero was
    // stored.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &hkey), ERROR_SUCCESS);
    BYTE raw[16] = {};
    // The size goes in as the room in raw and comes back as the number of bytes stored.
    DWORD size = sizeof raw, type = 0;
    EXPECT_EQ(RegQueryValueEx(hkey, "Language", nullptr, &type, raw, &size), ERROR_SUCCESS);
    RegCloseKey(hkey);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Two letters and the terminating zero.
    EXPECT_EQ(size, 3u);
}

TEST(RegistryHelpers, AStringStoredWithoutItsZeroEndsInsideTheBuffer)
{
    HKEY hkey = nullptr;
    // Opens the key if it is there and creates it if not, so the test does not depend on one that
    // ran earlier.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                             &hkey, nullptr),
              ERROR_SUCCESS);
    const std::string full(256, 'z');  // fills the buffer to its last byte
    // Three bytes with no zero after them: the reader has to end the text by the stored size, or
    // it would run on into whatever follows in the buffer.
    ASSERT_EQ(RegSetValueEx(hkey, "Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(hkey, "Full", 0, REG_SZ, reinterpret_cast<const BYTE*>(full.data()), 256), ERROR_SUCCESS);
    RegCloseKey(hkey);
    CString value;
    EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, kKey, "Bare", value), 1);
    EXPECT_EQ(str(value), "abc");
    EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, kKey, "Full", value), 1);
    EXPECT_EQ(str(value), full);
}

TEST(RegistryHelpers, FailuresAnswerZeroWithTheSystemErrorCode)
{
    // Makes sure the key exists, so "missing value" fails for the value and not for the key.
    ASSERT_EQ(setRegString(HKEY_LOCAL_MACHINE, kKey, "Present", "x"), 1);
    HKEY hkey = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                             &hkey, nullptr),
              ERROR_SUCCESS);
    DWORD number = 7;
    ASSERT_EQ(RegSetValueEx(hkey, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);
    RegCloseKey(hkey);

    struct {
        const char* what;
        CString path;
        DWORD error;
    } cases[] = {
        {"missing key", "Software\\Trx Tests\\No Such Key\\Value", ERROR_FILE_NOT_FOUND},
        {"missing value", CString(kKey) + "\\Absent", ERROR_FILE_NOT_FOUND},
        {"not a string", CString(kKey) + "\\Number", ERROR_INVALID_DATA},
    };
    for (const auto& c : cases) {
        // A failed read must leave the caller's text as it was, so a default set beforehand
        // survives.
        CString value = "kept";
        // Clears the code left by the previous case, which could otherwise pass for this one's.
        SetLastError(0);
        EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, c.path, value), 0) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
        EXPECT_EQ(str(value), "kept") << c.what;
    }
}

TEST(RegistryHelpers, OnlyValuesThatFitTheBufferAreRead)
{
    // setRegString stores the zero too, so 255 characters take 256 bytes and just fit, while 256
    // take 257 and do not. Without a stored zero, 256 characters can still be read, as the "Full"
    // value above shows.
    const std::string fits(255, 'a'), tooLong(256, 'b'), far(300, 'c');
    ASSERT_EQ(setRegString(HKEY_LOCAL_MACHINE, kKey, "Fits", fits.c_str()), 1);
    ASSERT_EQ(setRegString(HKEY_LOCAL_MACHINE, kKey, "TooLong", tooLong.c_str()), 1);
    ASSERT_EQ(setRegString(HKEY_LOCAL_MACHINE, kKey, "Far", far.c_str()), 1);
    CString value;
    EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, kKey, "Fits", value), 1);
    EXPECT_EQ(str(value), fits);
    // One value is too long by a single byte, the other by 45.
    for (const char* name : {"TooLong", "Far"}) {
        SetLastError(0);
        EXPECT_EQ(getRegString(HKEY_LOCAL_MACHINE, kKey, name, value), 0) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA)) << name;
    }
}

}  // namespace
