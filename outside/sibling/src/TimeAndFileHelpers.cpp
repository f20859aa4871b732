// TimeAndFileHelpers.cpp - the sibling's clock and its helpers on file names.
#include "TimeAndFileHelpers.h"

#include <optional>

#include "trx_afxfile.h"
#include "trx_paths.h"

namespace {

// Holds the time that replaces the system clock; while it is empty, getCurrentTime asks the
// system.
std::optional<CTime>& fixedTime()
{
    static auto* fixed = new std::optional<CTime>;
    return *fixed;
}

// Returns -1 when there is no separator, so that getFileName, adding one, starts at 0 and keeps
// the whole text.
int lastSeparator(const std::string& path)
{
    const auto at = path.find_last_of("\\/");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace

void getCurrentTime(CTime& time)
{
    time = fixedTime() ? *fixedTime() : CTime::GetCurrentTime();
}

void getFileName(const Trx_String& path, Trx_String& name)
{
    name = path.getSubStringAt(lastSeparator(path.str()) + 1);
}

void removeExtension(Trx_String& name)
{
    const std::string& text = name.str();
    const auto dot = text.rfind('.');
    // A dot before the last separator belongs to a folder: "a.b\\c" stays whole, while
    // "a.b\\c.txt" loses ".txt".
    if (dot != std::string::npos && static_cast<int>(dot) > lastSeparator(text))
        name = name.getSubStringAt(0, static_cast<int>(dot));
}

bool deleteFile(const Trx_String& path)
{
    // An empty path fails without reaching the file call.
    return !path.isEmpty() && trx::paths::deleteFile(path.str());
}

namespace trx::sibling {

void setCurrentTimeForTests(const CTime* time)
{
    // A null pointer brings the system clock back.
    if (time)
        fixedTime() = *time;
    else
        fixedTime().reset();
}

}  // namespace trx::sibling
