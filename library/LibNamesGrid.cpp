// LibNamesGrid.cpp - the grid of names per language on the groups and types pages.
#include "library/LibNamesGrid.h"

#include "MacroLangs.h"
#include "Trx_Texts.h"

// Builds, fills and reads a one-column grid in which row r + 1 holds the name at index r, in the
// order of the language list. The grid must be created first, since its row count decides how many
// names setLibNames writes.
bool createLibNamesGrid(Trx_Spread& grid, CWnd* page, int placeholderId)
{
    if (!grid.createFromPlaceholder(page, placeholderId, true))
        return false;
    grid.setDefaultAppearance(1);
    grid.setColWidthMode(1, 0, 0);
    const int languages = gMacroLangs.GetNrLanguages();
    grid.setMaxCols(1, false);
    grid.setMaxRows(languages, false);
    grid.setEditTypeRange(1, 1, 1, languages);
    grid.setRowHeaders(gMacroLangs.GetAllLanguages());
    Trx_StringArray header;
    header.append(dialString(87));
    grid.setColumnHeaders(header);
    return true;
}

void setLibNames(Trx_Spread& grid, const Trx_StringArray& names)
{
    Trx_StringArray column;
    // Writes one entry per row: two names in a four-row grid give two names and two empty cells,
    // clearing leftovers, while surplus names are dropped.
    for (int r = 0; r < grid.getMaxRows(); ++r)
        column.append(r < names.logicalLength ? names[r] : Trx_String());
    grid.setColumn(1, column, false);
}

Trx_StringArray getLibNames(Trx_Spread& grid)
{
    Trx_StringArray names;
    grid.getColumn(1, names);
    return names;
}
