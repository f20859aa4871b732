// FileNameCheck.cpp - names that become one file or folder name below a library folder
#include "settingsdlg/FileNameCheck.h"

#include <Trx_Texts.h>

#include <cstring>
#include <string>

namespace {

// Decides whether a text can stand as one Windows file or folder name, and tells the user when it
// cannot. isPlainFileName tests the characters and the ending first and leaves the reserved device
// names to isDeviceName.
bool isDeviceName(const std::string& name)
{
    // Windows opens the device for these whatever the extension.
    std::string stem = name.substr(0, name.find('.'));
    for (char& c : stem)
        c = trxFoldCase(c);
    // Blanks before the dot are dropped too, so "NUL .txt" is still recognised as "nul".
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    static const char* const kDevices[] = {"con", "prn", "aux", "nul", "conin$", "conout$"};
    for (const char* device : kDevices)
        if (stem == device)
            return true;
    // Matches "com1" to "com9" and "lpt1" to "lpt9"; "com10" has five characters and is an
    // ordinary name.
    return stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) && stem[3] >= '1' &&
           stem[3] <= '9';
}

}  // namespace

bool isPlainFileName(const Trx_String& name)
{
    const std::string& text = name.str();
    if (text.empty() || text == "." || text == "..")
        return false;
    // Without the cast, bytes from 0x80 up could be negative and accented letters would count as
    // control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr("\\/:*?\"<>|", c) != nullptr)
            return false;
    if (text.back() == '.' || text.back() == ' ')
        return false;
    return !isDeviceName(text);
}

void warnUnusableName(CWnd* parent, const Trx_String& name)
{
    std::string text = std::string(dialString(20500)) + " \"" + name.str() + "\".\n" + dialString(20501) + ".";
    if (parent != nullptr && ::IsWindow(parent->GetSafeHwnd()))
        parent->MessageBox(text.c_str(), dialString(20502), MB_OK | MB_ICONEXCLAMATION);
    else
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
