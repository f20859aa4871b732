// SSValidCells.cpp - the stored cells of a sheet in reading order.
#include <algorithm>
#include <vector>

#include "SpreadWindow.h"

SS_COORD SSGetValidCells(HWND hWnd, BOOL byRows, SS_COORD* cols, SS_COORD* rows, SS_COORD max)
{
    trxspread::SpreadState* s = trxspread::stateOf(hWnd);
    if (!s)
        return 0;
    const trxspread::SheetData& d = s->sheet.data();
    std::vector<std::pair<SS_COORD, SS_COORD>> found;  // (major, minor)
    d.cells.forEach([&](trxspread::Key key, const trxspread::Cell&) {
        const SS_COORD col = trxspread::colOf(key);
        const SS_COORD row = trxspread::rowOf(key);
        if (col <= d.maxCols && row <= d.maxRows)
            found.emplace_back(byRows ? row : col, byRows ? col : row);
    });
    std::sort(found.begin(), found.end());
    const size_t n = std::min(found.size(), static_cast<size_t>(std::max<SS_COORD>(max, 0)));
    for (size_t i = 0; i < n && cols && rows; ++i) {
        cols[i] = byRows ? found[i].second : found[i].first;
        rows[i] = byRows ? found[i].first : found[i].second;
    }
    return static_cast<SS_COORD>(found.size());
}
