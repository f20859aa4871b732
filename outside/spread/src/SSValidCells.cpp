// SSValidCells.cpp - the stored cells of a sheet in reading order.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "SpreadWindow.h"

SS_COORD SSGetValidCells(HWND hWnd, BOOL byRows, SS_COORD* cols, SS_COORD* rows, SS_COORD max)
{
    trxspread::SpreadState* s = trxspread::stateOf(hWnd);
    if (!s)
        return 0;
    const trxspread::SheetData& d = s->sheet.data();
    const bool listed = cols && rows && max > 0;
    // Each cell as one number, its major coordinate above: sorting numbers
    // sorts the cells in reading order. Asked only for the count, nothing
    // needs sorting.
    std::vector<uint64_t> found;
    SS_COORD count = 0;
    if (listed)
        found.reserve(d.cells.size());
    d.cells.forEach([&](trxspread::Key key, const trxspread::Cell&) {
        const SS_COORD col = trxspread::colOf(key);
        const SS_COORD row = trxspread::rowOf(key);
        if (col > d.maxCols || row > d.maxRows)
            return;
        ++count;
        if (listed) {
            const uint64_t major = static_cast<uint32_t>(byRows ? row : col);
            const uint64_t minor = static_cast<uint32_t>(byRows ? col : row);
            found.push_back(major << 32 | minor);
        }
    });
    if (!listed)
        return count;
    std::sort(found.begin(), found.end());
    const size_t n = std::min(found.size(), static_cast<size_t>(max));
    for (size_t i = 0; i < n; ++i) {
        const SS_COORD major = static_cast<SS_COORD>(found[i] >> 32);
        const SS_COORD minor = static_cast<SS_COORD>(found[i] & 0xFFFFFFFFu);
        cols[i] = byRows ? minor : major;
        rows[i] = byRows ? major : minor;
    }
    return count;
}
