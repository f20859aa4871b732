// VlSSEditorSettings.h - the spreadsheet editor's values in the registry.
#pragma once

#include <afxwin.h>

/// The language and the name of the default layout settings, kept under
/// HKEY_LOCAL_MACHINE "Software\Vorlane\Spreadsheet Editor v1.0". The
/// language is carried only; the default name is what a sheet falls back to
/// when the layout settings it names cannot be loaded.
class VlSSEditorSettings {
public:
    static constexpr const char* kKey = "Software\\Vorlane\\Spreadsheet Editor v1.0";

    VlSSEditorSettings() = default;
    VlSSEditorSettings(const VlSSEditorSettings&) = default;
    VlSSEditorSettings& operator=(const VlSSEditorSettings&) = default;
    virtual ~VlSSEditorSettings() = default;

    /// Fills both values from the registry; true only when both were read.
    /// A value that cannot be read keeps what the field held.
    bool read();
    /// Stores both values; true when both were written.
    bool write() const;

    CString language = "EN";
    CString defaultSettings;
};
