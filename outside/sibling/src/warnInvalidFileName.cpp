// warnInvalidFileName.cpp - the sibling's check of a name that is to become a file name.
#include "warnInvalidFileName.h"

#include <windows.h>

#include <cstring>

#include "Trx_Texts.h"

namespace {

bool isValidFileName(const Trx_String& name)
{
    if (name.isEmpty() || name.find("..", true) >= 0)
        return false;
    for (char c : name.str()) {
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr("\\/:*?\"<>|", c) != nullptr)
            return false;
    }
    return true;
}

}  // namespace

bool warnInvalidFileName(const Trx_String& name)
{
    if (isValidFileName(name))
        return false;
    Trx_String text = dialString(20400);
    text.append("\n\"").append(name).append("\"");
    MessageBox(GetActiveWindow(), text.c_str(), dialString(20401), MB_OK | MB_ICONEXCLAMATION);
    return true;
}
