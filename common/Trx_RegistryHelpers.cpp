// Trx_RegistryHelpers.cpp - string values of the registry by one path text
#include "common/Trx_RegistryHelpers.h"

namespace {

// The reading buffer's size: values longer than 255 characters fail.
constexpr DWORD kValueBufferSize = 256;

// splitRegPath undoes this join at the last backslash, so `name` must not contain one: key "A"
// with name "x\y" would be read as key "A\x" and name "y".
CString joinRegPath(const CString& key, const CString& name)
{
    CString path = key;
    path += "\\";
    path += name;
    return path;
}

}  // namespace

void splitRegPath(const CString& keyAndName, CString& key, CString& name)
{
    // "Software\App\Path" gives the key "Software\App" and the name "Path".
    int slash = keyAndName.ReverseFind('\\');
    if (slash < 0) {
        key = "";
        name = keyAndName;
        return;
    }
    key = keyAndName.Left(slash);
    name = keyAndName.Mid(slash + 1);
}

int getRegString(HKEY root, const CString& keyAndName, CString& value)
{
    CString key, name;
    splitRegPath(keyAndName, key, name);
    HKEY hkey = nullptr;
    LONG rc = RegOpenKeyEx(root, key, 0, KEY_READ, &hkey);
    if (rc != ERROR_SUCCESS) {
        // Registry functions return their error code instead of setting the last error. It is
        // stored so that callers can use GetLastError after a 0; `value` is then unchanged.
        SetLastError(static_cast<DWORD>(rc));
        return 0;
    }
    BYTE buffer[kValueBufferSize] = {};
    DWORD size = kValueBufferSize;
    DWORD type = 0;
    // `size` goes in as the buffer's capacity and comes back as the number of bytes stored. A
    // longer value fails with ERROR_MORE_DATA.
    rc = RegQueryValueEx(hkey, name, nullptr, &type, buffer, &size);
    // Closing before the check covers both outcomes and keeps this call from disturbing the last
    // error set below.
    RegCloseKey(hkey);
    if (rc != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(rc));
        return 0;
    }
    // Other text types, such as REG_EXPAND_SZ, are refused as well.
    if (type != REG_SZ) {
        SetLastError(ERROR_INVALID_DATA);
        return 0;
    }
    // A value stored without its terminating zero still ends inside the buffer.
    size_t length = 0;
    // "abc" gives length 3 whether it was stored as 4 bytes with its zero or as 3 without.
    while (length < size && buffer[length] != 0)
        ++length;
    value = CString(reinterpret_cast<const char*>(buffer), static_cast<int>(length));
    return 1;
}

int getRegString(HKEY root, const CString& key, const CString& name, CString& value)
{
    return getRegString(root, joinRegPath(key, name), value);
}

int setRegString(HKEY root, const CString& keyAndName, const CString& text)
{
    CString key, name;
    splitRegPath(keyAndName, key, name);
    HKEY hkey = nullptr;
    DWORD disposition = 0;
    // Opens the key if it exists and otherwise creates it with any missing parents. Full access is
    // requested, so this fails where the user may only read.
    LONG rc =
        RegCreateKeyEx(root, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &hkey, &disposition);
    if (rc != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(rc));
        return 0;
    }
    // The size is in bytes and includes the terminating zero: "abc" is stored as 4.
    rc = RegSetValueEx(hkey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<const char*>(text)),
                       static_cast<DWORD>(text.GetLength() + 1));
    RegCloseKey(hkey);
    if (rc != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(rc));
        return 0;
    }
    return 1;
}

int setRegString(HKEY root, const CString& key, const CString& name, const CString& text)
{
    // The pair is joined and split again, so the rule for joinRegPath names applies here too.
    return setRegString(root, joinRegPath(key, name), text);
}
