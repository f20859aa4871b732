// VlSSEditorSettings.cpp - the spreadsheet editor's values in the registry.
#include "spreadsheet/VlSSEditorSettings.h"

#include "common/Trx_RegistryHelpers.h"

namespace {

constexpr const char* kLanguage = "Language";
constexpr const char* kDefaultSettings = "Default Settings";

// Reads into a copy so that a failed read leaves the field as it was.
bool readValue(const char* name, CString& field)
{
    CString value;
    if (getRegString(HKEY_LOCAL_MACHINE, VlSSEditorSettings::kKey, name, value) != 1)
        return false;
    field = value;
    return true;
}

}  // namespace

bool VlSSEditorSettings::read()
{
    const bool haveLanguage = readValue(kLanguage, language);
    const bool haveDefault = readValue(kDefaultSettings, defaultSettings);
    return haveLanguage && haveDefault;
}

bool VlSSEditorSettings::write() const
{
    const bool wroteLanguage = setRegString(HKEY_LOCAL_MACHINE, kKey, kLanguage, language) == 1;
    const bool wroteDefault = setRegString(HKEY_LOCAL_MACHINE, kKey, kDefaultSettings, defaultSettings) == 1;
    return wroteLanguage && wroteDefault;
}
