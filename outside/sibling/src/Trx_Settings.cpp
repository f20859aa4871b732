// Trx_Settings.cpp - the sibling's settings.
#include "Trx_Settings.h"

#include "Trx_Texts.h"
#include "trx_paths.h"

// Leaked: the module's static objects may read settings while destroyed.
Trx_Settings& gSettings = *new Trx_Settings;

void Trx_Settings::setLibraryFolder(const std::string& machineFolder)
{
    trx::paths::mount("L:\\", machineFolder);
    libDir_ = "L:\\";
    settingsDir = "L:\\Settings\\";
    reloadTexts();
}

void Trx_Settings::setLibDir(const Trx_String& windowsFolder)
{
    libDir_ = windowsFolder;
    if (!libDir_.endsWith("\\", true))
        libDir_.append('\\');
    reloadTexts();
}
