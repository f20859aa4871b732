// Trx_ProfValuesTableGrid.cpp - a profile value table shown and edited in a grid.
#include "library/Trx_ProfValuesTable.h"

#include <fpspread.h>

#include "spreadsheet/Trx_Spread.h"

namespace {

// Grid column of the active flag: table column 1 shifted by the grid's 1.
constexpr int kActiveGridColumn = 2;

}  // namespace

bool Trx_ProfValuesTable::getFromSS(Trx_Spread& grid)
{
    // Tested before anything is assigned, so an empty grid leaves the table as it was; shape is
    // not read from the grid and keeps its value.
    if (grid.getMaxRows() <= 0 || grid.getMaxCols() <= 0)
        return false;
    grid.getColumnHeaders(headers);
    Trx_StringArray rowHeaders;
    grid.getRowHeaders(rowHeaders);
    // setToSS gives every row header the same table name, so the first one is enough here. A grid
    // without row headers clears the name.
    name = rowHeaders.logicalLength > 0 ? rowHeaders[0] : Trx_String();
    grid.getAllRows(rows);
    return true;
}

bool Trx_ProfValuesTable::setToSS(Trx_Spread& grid) const
{
    Trx_SpreadNoRedraw noRedraw(&grid);
    grid.setMaxRows(0, false);
    grid.setMaxCols(0, false);
    if (rows.logicalLength == 0)
        return false;

    grid.setMaxRows(rows.logicalLength, false);
    grid.setMaxCols(headers.logicalLength, false);
    grid.setCheckBoxColumn(kActiveGridColumn, false, false);
    grid.setColumnHeaders(headers);
    Trx_StringArray rowHeaders;
    for (int r = 0; r < rows.logicalLength; ++r)
        rowHeaders.append(name);
    grid.setRowHeaders(rowHeaders);
    for (int r = 0; r < rows.logicalLength; ++r)
        grid.setRow(r + 1, rows[r], false);
    grid.autoFitAll();
    // Clears the control's change flag last, so that the filling above does not count as an edit
    // by the user.
    SSSetBool(grid.GetSafeHwnd(), SSB_CHANGEMADE, FALSE);
    return true;
}
