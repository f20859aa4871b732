// DlgEditLibData.h - what the section-library editor edits.
#pragma once

#include "SectionGroupArray.h"
#include "SectionType.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// The section library as the sibling hands it to the editor: the names
/// offered for choosing, the groups and the types. Groups and types are kept
/// in one table file of the library folder, "SectionLibrary.lib": a row
/// "G", id, enabled ("1"/"0"), picture, then a name per language for each
/// group, and a row "T", enabled, picture, group id, table, then a name per
/// language for each type.
class DlgEditLibData {
public:
    /// Drawings that draw a section, offered as shapes ("Frame.dwg").
    Trx_StringArray sectionDrawings;
    /// Profile table names, without ".pr".
    Trx_StringArray profileTables;
    /// Picture names offered for groups and types ("ProfSectionI-big.bmp").
    Trx_StringArray pictures;
    SectionGroupArray sectionGroups;
    Trx_Array<SectionType> sectionTypes;

    /// Refreshes the three name lists from disk, each sorted ignoring case:
    /// the drawings "*.dwg" and the tables "*.pr" of the library's "prof\"
    /// folder, the pictures "*.bmp" of the settings folder's "icons\".
    void GetAvailableFiles();

    /// Reads groups and types from the library file; false, changing
    /// nothing, when it cannot be read or a row is malformed.
    bool readLibrary();
    /// Writes groups and types to the library file (beside it, then renamed).
    [[nodiscard]] bool writeLibrary() const;
};
