// LibNamesGrid.h - the grid of names per language on the groups and types pages.
#pragma once

#include "Trx_StringArray.h"
#include "spreadsheet/Trx_Spread.h"

class CWnd;

/// Makes the grid on the page's placeholder: one editable column headed by
/// text 87, one row per language headed by the language. False when the
/// placeholder is missing.
bool createLibNamesGrid(Trx_Spread& grid, CWnd* page, int placeholderId);
/// Names into rows 1.. of the column; rows without a name are emptied.
void setLibNames(Trx_Spread& grid, const Trx_StringArray& names);
/// The names of rows 1 to the last.
Trx_StringArray getLibNames(Trx_Spread& grid);
