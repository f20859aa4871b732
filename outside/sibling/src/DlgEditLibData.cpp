// DlgEditLibData.cpp - what the section-library editor edits.
#include "DlgEditLibData.h"

#include <cstdlib>

#include "ObjectExportFiles.h"
#include "TableFiles.h"
#include "TimeAndFileHelpers.h"
#include "Trx_Settings.h"

namespace {

// Loads and saves the section library, a table whose rows are tagged "G" for a group or "T" for a
// section type, and lists the drawings, profile tables and pictures that can be chosen.
// readLibrary and writeLibrary share one column layout, so a change to one needs the same change
// in the other. The fixed columns come first and a variable number of names fills the rest of the
// row.
Trx_String libraryFile()
{
    return gSettings.libDir() + "SectionLibrary.lib";
}

// The names of the files matching pattern, optionally without extension.
void listNames(const Trx_String& folder, const char* pattern, bool dropExtension, Trx_StringArray& names)
{
    names.setLogicalLength(0);
    Trx_StringArray found;
    ObjectExportFindFiles(folder, pattern, found);
    for (int i = 0; i < found.logicalLength; ++i) {
        Trx_String name;
        getFileName(found[i], name);
        if (dropExtension)
            removeExtension(name);
        names.append(name);
    }
}

bool readLong(const Trx_String& text, long& value)
{
    // strtol would turn an empty text into 0 with end on the terminator, and the test below would
    // accept it.
    if (text.isEmpty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

// Gives the trailing names of a row; a row with nothing from that column on yields an empty list.
Trx_StringArray tail(const Trx_StringArray& row, int from)
{
    Trx_StringArray out;
    for (int i = from; i < row.logicalLength; ++i)
        out.append(row[i]);
    return out;
}

}  // namespace

void DlgEditLibData::GetAvailableFiles()
{
    const Trx_String prof = gSettings.libDir() + "prof";
    listNames(prof, "*.dwg", false, sectionDrawings);
    listNames(prof, "*.pr", true, profileTables);
    listNames(gSettings.settingsDir + "icons", "*.bmp", false, pictures);
}

bool DlgEditLibData::readLibrary()
{
    Trx_String name;
    Trx_Array<Trx_StringArray> rows;
    if (!readFile(libraryFile(), name, rows))
        return false;
    SectionGroupArray groups;
    Trx_Array<SectionType> types;
    for (int r = 0; r < rows.logicalLength; ++r) {
        const Trx_StringArray& row = rows[r];
        // The minimum lengths cover just the fixed columns: four for a group, five for a type. A
        // row without names is therefore valid, but one unknown or short row rejects the whole
        // library.
        if (row.logicalLength >= 4 && row[0] == "G") {
            SectionGroup g;
            if (!readLong(row[1], g.id))
                return false;
            g.enabled = row[2] == "1";
            g.image = row[3];
            g.langs = tail(row, 4);
            groups.groups.append(g);
        } else if (row.logicalLength >= 5 && row[0] == "T") {
            SectionType t;
            t.enabled = row[1] == "1";
            t.pictureName = row[2];
            if (!readLong(row[3], t.groupId))
                return false;
            t.tableName = row[4];
            t.names = tail(row, 5);
            types.append(t);
        } else {
            return false;
        }
    }
    // Both members are replaced together and only after the last row, so a failed read keeps the
    // library that was loaded before.
    sectionGroups = groups;
    sectionTypes = types;
    return true;
}

bool DlgEditLibData::writeLibrary() const
{
    Trx_Array<Trx_StringArray> rows;
    // Groups are written before types, though readLibrary accepts the rows in mixed order and
    // keeps the order within each kind.
    for (int i = 0; i < sectionGroups.groups.logicalLength; ++i) {
        const SectionGroup& g = sectionGroups.groups[i];
        Trx_StringArray row;
        row.append("G");
        row.append(Trx_String(static_cast<int>(g.id)));
        row.append(g.enabled ? "1" : "0");
        row.append(g.image);
        for (int k = 0; k < g.langs.logicalLength; ++k)
            row.append(g.langs[k]);
        rows.append(row);
    }
    for (int i = 0; i < sectionTypes.logicalLength; ++i) {
        const SectionType& t = sectionTypes[i];
        Trx_StringArray row;
        row.append("T");
        row.append(t.enabled ? "1" : "0");
        row.append(t.pictureName);
        row.append(Trx_String(static_cast<int>(t.groupId)));
        row.append(t.tableName);
        for (int k = 0; k < t.names.logicalLength; ++k)
            row.append(t.names[k]);
        rows.append(row);
    }
    return writeFile(libraryFile(), rows);
}
