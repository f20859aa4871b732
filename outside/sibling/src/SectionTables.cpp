// SectionTables.cpp - the sibling's registry of section tables.
#include "SectionTables.h"

#include "MacroLangs.h"

// Holds section tables by name and translates a section's public name into the user's language. A
// table is registered from its file name, and later getUserName splits a public name into table
// and section, finds the row, and reads the column of the current language. Table names are
// compared without regard to case throughout. The registry is allocated once and not destroyed at
// exit, so it stays usable while other static objects are torn down.
Trx_SectionTableManager& gSectionTables = *new Trx_SectionTableManager;

namespace {

const Trx_String kTableExtension = ".pr";

Trx_String tableNameOfFile(const Trx_String& fileName)
{
    // The extension is cut in any case, so "Beams.PR" and "Beams.pr" both name the table "Beams".
    if (fileName.endsWith(kTableExtension, false))
        return fileName.getSubStringAt(0, fileName.length() - kTableExtension.length());
    return fileName;
}

}  // namespace

// The pointer leads into the list itself and must not be kept across adding, removing or clearing
// tables.
const Trx_SectionTableManager::Table* Trx_SectionTableManager::table(const Trx_String& name) const
{
    for (int i = 0; i < tables_.logicalLength; ++i)
        if (tables_[i].name.equal(name, false))
            return &tables_[i];
    return nullptr;
}

bool Trx_SectionTableManager::hasTable(const Trx_String& name) const
{
    return table(name) != nullptr;
}

Acad::ErrorStatus Trx_SectionTableManager::removeTable(const Trx_String& name)
{
    for (int i = 0; i < tables_.logicalLength; ++i) {
        if (tables_[i].name.equal(name, false)) {
            tables_.removeAt(i);
            // One removal is enough, because addSectionTable refuses a name that is already there.
            // A name that is not found also ends in eOk.
            break;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus Trx_SectionTableManager::addSectionTable(const Trx_String& fileName, const Trx_String& shape,
                                                           const Trx_StringArray& headers,
                                                           const Trx_Array<Trx_StringArray>& rows)
{
    Table added;
    added.name = tableNameOfFile(fileName);
    if (added.name.isEmpty() || hasTable(added.name))
        return Acad::eNotApplicable;
    added.shape = shape;
    added.headers = headers;
    added.rows = rows;
    tables_.append(added);
    return Acad::eOk;
}

Acad::ErrorStatus Trx_SectionTableManager::getUserName(const Trx_String& publicName, Trx_String& userName) const
{
    // Table names may hold hyphens themselves: the longest table name that,
    // followed by a hyphen, starts the public name is the section's table.
    const Table* found = nullptr;
    for (int i = 0; i < tables_.logicalLength; ++i) {
        const Table& t = tables_[i];
        // With tables "HE" and "HE-A", the public name "HE-A-100" fits both; the longer one wins
        // and leaves "100" as the section.
        if (publicName.startsWith(t.name + "-", false) && (!found || t.name.length() > found->name.length()))
            found = &t;
    }
    if (!found)
        return Acad::eNotApplicable;
    // The added one skips the hyphen after the table name.
    Trx_String sysName = publicName.getSubStringAt(found->name.length() + 1);
    int column = -1;
    // The headers name the language of each column.
    if (!found->headers.find(gMacroLangs.GetCurLanguage(), column, false))
        return Acad::eNotApplicable;
    for (int r = 0; r < found->rows.logicalLength; ++r) {
        const Trx_StringArray& row = found->rows[r];
        if (row.logicalLength > 0 && row[0].equal(sysName, false)) {
            // A row may be shorter than the headers; a missing or empty translation fails and
            // leaves userName as it was.
            if (column >= row.logicalLength || row[column].isEmpty())
                return Acad::eNotApplicable;
            userName = row[column];
            return Acad::eOk;
        }
    }
    return Acad::eNotApplicable;
}

void Trx_SectionTableManager::clear()
{
    tables_.setLogicalLength(0);
}
