// SSLastValid.cpp - where the cells that hold something end.
#include "SpreadWindow.h"

using trxspread::stateOf;

namespace {

// The largest column (or row) of a stored cell: a cell that is not stored
// reads empty, so nothing past these holds a text.
SS_COORD lastValid(HWND hWnd, bool cols)
{
    trxspread::SpreadState* s = stateOf(hWnd);
    if (!s)
        return 0;
    const trxspread::SheetData& d = s->sheet.data();
    const SS_COORD limit = cols ? d.maxCols : d.maxRows;
    SS_COORD last = 0;
    d.cells.forEach([&](trxspread::Key key, const trxspread::Cell&) {
        const SS_COORD at = cols ? trxspread::colOf(key) : trxspread::rowOf(key);
        if (at > last && at <= limit)
            last = at;
    });
    return last;
}

}  // namespace

SS_COORD SSGetLastValidCol(HWND hWnd)
{
    return lastValid(hWnd, true);
}

SS_COORD SSGetLastValidRow(HWND hWnd)
{
    return lastValid(hWnd, false);
}
