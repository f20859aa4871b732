// SectionTables.h - the sibling's registry of section tables.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// The section tables the drawing knows, by table name. A section's public
/// name is its table's name, a hyphen and its system name. Tables are held
/// as registered: the shape, the headers and the rows without their active
/// flag column (column 0 the system name, then the user name per language).
class Trx_SectionTableManager {
public:
    /// True when a table of that name (ignoring case) is registered.
    [[nodiscard]] bool hasTable(const Trx_String& name) const;
    /// Forgets the table of that name; eOk also when there was none.
    Acad::ErrorStatus removeTable(const Trx_String& name);
    /// Registers a table from its file name ("IPE.pr": the table IPE).
    /// eNotApplicable, registering nothing, for an empty name or a name that
    /// is registered already.
    Acad::ErrorStatus addSectionTable(const Trx_String& fileName, const Trx_String& shape,
                                      const Trx_StringArray& headers, const Trx_Array<Trx_StringArray>& rows);
    /// The user name of a public section name in the current language
    /// (gMacroLangs); eOk, or eNotApplicable when the section is unknown or
    /// has no name in that language.
    Acad::ErrorStatus getUserName(const Trx_String& publicName, Trx_String& userName) const;

    /// What a table was registered with; null when it is not registered.
    struct Table {
        Trx_String name;
        Trx_String shape;
        Trx_StringArray headers;
        Trx_Array<Trx_StringArray> rows;
    };
    [[nodiscard]] const Table* table(const Trx_String& name) const;
    /// Forgets every table.
    void clear();

private:
    Trx_Array<Table> tables_;
};

/// The drawing's section tables. Never destroyed, so it outlives the
/// module's static objects.
extern Trx_SectionTableManager& gSectionTables;
