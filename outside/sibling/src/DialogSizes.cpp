// DialogSizes.cpp - dialog sizes and dialog flags kept in the registry.
#include "DialogSizes.h"

#include <afxwin.h>

#include <string>

namespace {

// Saves a dialog's window rectangle and single yes/no flags as DWORD values under
// HKEY_CURRENT_USER, one subkey per dialog key, and applies them again later. The writers create
// the subkey when it is missing, while the readers only open it, so a dialog that was never saved
// simply yields false. A dialog's flags share the subkey with its Left, Top, Width and Height, so
// a flag must not take one of those names.
std::string keyPath(const Trx_String& key)
{
    return "Software\\Vorlane\\Dialogs\\" + key.str();
}

// Reads into locals first, so value changes only on success; a value of another registry type or
// size counts as missing.
bool readDword(HKEY key, const char* name, DWORD& value)
{
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&data), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof data)
        return false;
    value = data;
    return true;
}

bool writeDword(HKEY key, const char* name, DWORD value)
{
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}

bool usable(CWnd* dialog)
{
    return dialog != nullptr && ::IsWindow(dialog->GetSafeHwnd());
}

}  // namespace

bool getDlgSize(CWnd* dialog, int& width, int& height, bool wholeWindow)
{
    // Zeroed before the check, so a failed call leaves 0 by 0 rather than the caller's old
    // numbers.
    width = height = 0;
    if (!usable(dialog))
        return false;
    RECT rect{};
    if (wholeWindow)
        dialog->GetWindowRect(&rect);
    else
        dialog->GetClientRect(&rect);
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
    return true;
}

bool ChangeDlgSize(CWnd* dialog, const Trx_String& key, bool positionOnly)
{
    if (!usable(dialog))
        return false;
    HKEY handle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    DWORD left = 0, top = 0, width = 0, height = 0;
    // All four values must be present even when positionOnly is set; an incomplete entry is
    // treated like no entry.
    bool found = readDword(handle, "Left", left) && readDword(handle, "Top", top) &&
                 readDword(handle, "Width", width) && readDword(handle, "Height", height);
    RegCloseKey(handle);
    if (!found)
        return false;
    RECT now{};
    dialog->GetWindowRect(&now);
    // The saved size gives way to the current one, so MoveWindow below only shifts the window.
    if (positionOnly) {
        width = static_cast<DWORD>(now.right - now.left);
        height = static_cast<DWORD>(now.bottom - now.top);
    }
    // Stored as DWORDs; positions left of or above the screen come back signed.
    dialog->MoveWindow(static_cast<int>(static_cast<int32_t>(left)), static_cast<int>(static_cast<int32_t>(top)),
                       static_cast<int>(width), static_cast<int>(height));
    return true;
}

bool ChangeDlgSize(CWnd* dialog, const char* key, bool positionOnly)
{
    return ChangeDlgSize(dialog, Trx_String(key), positionOnly);
}

bool WriteDlgSize(CWnd* dialog, const Trx_String& key)
{
    if (!usable(dialog))
        return false;
    RECT rect{};
    dialog->GetWindowRect(&rect);
    HKEY handle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, keyPath(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    // Negative coordinates wrap to unsigned here: a left of -8 is stored as 4294967288, and
    // ChangeDlgSize casts it back through int32_t to -8. The chain stops at the first failed
    // write.
    bool ok = writeDword(handle, "Left", static_cast<DWORD>(rect.left)) &&
              writeDword(handle, "Top", static_cast<DWORD>(rect.top)) &&
              writeDword(handle, "Width", static_cast<DWORD>(rect.right - rect.left)) &&
              writeDword(handle, "Height", static_cast<DWORD>(rect.bottom - rect.top));
    RegCloseKey(handle);
    return ok;
}

bool WriteDlgSize(CWnd* dialog, const char* key)
{
    return WriteDlgSize(dialog, Trx_String(key));
}

bool readDlgRegBool(const Trx_String& dialogKey, const Trx_String& name, bool& value)
{
    HKEY handle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath(dialogKey).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    DWORD data = 0;
    bool found = readDword(handle, name.c_str(), data);
    RegCloseKey(handle);
    // When nothing is found value stays as it was, so a caller can preset its default.
    if (found)
        value = data != 0;
    return found;
}

bool writeDlgRegBool(const Trx_String& dialogKey, const Trx_String& name, bool value)
{
    HKEY handle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, keyPath(dialogKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = writeDword(handle, name.c_str(), value ? 1 : 0);
    RegCloseKey(handle);
    return ok;
}
