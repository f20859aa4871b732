// Trx_Settings.h - the sibling's settings: folders and switches.
#pragma once

#include "Trx_String.h"

/// The product's settings as the module reads them. Folders are Windows
/// paths ending with a backslash; the path service (trx_paths.h) maps them
/// onto the machine.
class Trx_Settings {
public:
    /// The library folder, ending with a backslash.
    [[nodiscard]] const Trx_String& libDir() const { return libDir_; }

    /// Makes machineFolder the library: it is mounted as "L:\", libDir()
    /// becomes "L:\" and settingsDir "L:\Settings\". Texts read afterwards
    /// come from the new library.
    void setLibraryFolder(const std::string& machineFolder);
    /// Sets libDir() to a Windows folder already mounted (a backslash is added
    /// when missing); texts read afterwards come from there.
    void setLibDir(const Trx_String& windowsFolder);

    /// Holds "icons\" and the layout files; ends with a backslash.
    Trx_String settingsDir = "L:\\Settings\\";
    /// Width reckoned per character when a text is fitted into a designed
    /// control: 8 pixels when this is 4, else 4.
    int textWidth = 4;
    /// Enables the message boxes of the standards calculation.
    bool showStandardsErrors = false;
    /// The language whose texts dialString and string answer.
    Trx_String language = "EN";

private:
    Trx_String libDir_ = "L:\\";
};

/// The one settings object.
extern Trx_Settings& gSettings;
