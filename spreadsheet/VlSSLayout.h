// VlSSLayout.h - the layout settings a saved sheet carries, and their two text homes.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "frame/Export.h"

class Trx_Spread;
class Trx_TypedPropertyList;

/// The layout settings of a sheet that is saved as a file: default font and
/// text height, header and footer bitmaps, page margins, six print flags and
/// named variables (a bill's date and title, say). They are kept as a typed
/// property list, either as a named ".vld" file in the layout folder or as
/// one text in the tag of the sheet's corner cell (0,0), which is saved with
/// the sheet. Margins and print flags are carried, never acted on.
///
/// A default-constructed object holds the defaults and is not loaded: save
/// and writeToSheet refuse until load or readFromSheet ran.
class VlSSLayout {
public:
    VlSSLayout();
    VlSSLayout(const VlSSLayout&) = default;
    VlSSLayout& operator=(const VlSSLayout&) = default;
    virtual ~VlSSLayout() = default;

    /// Every field to its default; not loaded.
    void reset();
    /// Resets, then reads the named ".vld" file; loaded whatever the outcome.
    /// False, with the defaults, when the file cannot be read.
    bool load(const std::string& settingsName);
    /// Writes the named ".vld" file; false when not loaded or when the write fails.
    bool save(const std::string& settingsName) const;
    /// Resets, then reads the settings from the sheet's corner-cell tag and
    /// keeps the sheet; loaded whatever the outcome. False without a sheet or
    /// when the tag holds no settings.
    bool readFromSheet(Trx_Spread* sheet);
    /// Puts the settings into the sheet's corner-cell tag; false when not
    /// loaded, without a sheet, or when the control refuses the tag.
    bool writeToSheet(Trx_Spread* sheet) const;
    /// The window of the sheet the settings were read from; null when none.
    [[nodiscard]] CWnd* getSheet() const;

    /// The header or footer file resolved against the folder of basePath,
    /// then against the layout folder; unresolved names come back as stored.
    void getHeaderFilePath(const CString& basePath, CString& path) const;
    void getFooterFilePath(const CString& basePath, CString& path) const;
    /// Stores path as the header or footer file, relative to the folder of
    /// basePath or to the layout folder when the file exists there.
    void setHeaderFileRelative(const CString& basePath, const CString& path);
    void setFooterFileRelative(const CString& basePath, const CString& path);

    /// \name Text form
    /// @{
    void toList(Trx_TypedPropertyList& list) const;
    /// Present keys set their fields (a key of another kind gives 0, false or
    /// an empty text); missing keys leave the fields as they are.
    void fromList(const Trx_TypedPropertyList& list);
    /// False when a text holds the list's separator byte and cannot be kept.
    bool toText(std::string& text) const;
    void fromText(const std::string& text);
    /// @}

    HWND sheet = nullptr;
    bool loaded = false;
    CString headerFile;
    CString footerFile;
    std::string defaultFont = "Tahoma";
    int defaultTextHeight = 13;
    int marginLeft = 9;
    int marginRight = 5;
    int marginTop = 5;
    int marginBottom = 5;
    bool smartPrint = true;
    bool colors = true;
    bool colHeader = true;
    bool rowHeader = true;
    bool cellSeperators = true;
    bool border = true;
    std::vector<std::string> varNames;
    std::vector<std::string> varValues;
};

/// The settings folder with backslashes throughout and one at its end.
CString getLayoutFolder();
/// The layout folder + name + ".vld".
CString getLayoutFilePath(const std::string& settingsName);

/// Applies named layout settings to the sheet. With full the sheet becomes a
/// 6 x 11 edit grid and gets the settings (or, when they cannot be loaded,
/// the registry's default settings, else the defaults) in its corner tag and
/// their font on its cells and headers. Both modes set the text tips.
TRX_EXPORT void applyLayoutSettings(Trx_Spread* sheet, const std::string& settingsName, bool full);
/// Saves the sheet at path, then copies its header and footer bitmaps beside
/// the file when they are missing or older there and makes the sheet's
/// entries point at the copies. False without a sheet or when the save fails.
TRX_EXPORT bool saveSpreadWithLayout(Trx_Spread* sheet, const CString& path);
