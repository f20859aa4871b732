// SSValidCells.cpp - the stored cells of a sheet in reading order.
#include <algorithm>
#include <bit>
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
    if (!listed && s->sheet.cellsWithinCounts())
        return static_cast<SS_COORD>(d.cells.size());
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
    const size_t n = std::min(found.size(), static_cast<size_t>(max));
    auto put = [&](size_t i, uint64_t major, uint64_t minor) {
        cols[i] = static_cast<SS_COORD>(byRows ? minor : major);
        rows[i] = static_cast<SS_COORD>(byRows ? major : minor);
    };
    // Cells filling most of their extent (a standard's sheet) are put in
    // order by marking each in a grid of that extent and reading the grid
    // back; addresses are unique, so the grid holds each once.
    uint64_t majors = 0, minors = 0;
    for (uint64_t cell : found) {
        majors = std::max(majors, (cell >> 32) + 1);
        minors = std::max(minors, (cell & 0xFFFFFFFFu) + 1);
    }
    const uint64_t kCoords = uint64_t{1} << 32;
    if (majors < kCoords && minors < kCoords && majors * minors <= 8 * found.size() + 64) {
        std::vector<uint64_t> marked((majors * minors + 63) / 64);
        for (uint64_t cell : found) {
            const uint64_t at = (cell >> 32) * minors + (cell & 0xFFFFFFFFu);
            marked[at / 64] |= uint64_t{1} << (at % 64);
        }
        size_t i = 0;
        for (size_t w = 0; w < marked.size() && i < n; ++w)
            for (uint64_t bits = marked[w]; bits && i < n; bits &= bits - 1) {
                const uint64_t at = w * 64 + static_cast<uint64_t>(std::countr_zero(bits));
                put(i++, at / minors, at % minors);
            }
        return count;
    }
    std::sort(found.begin(), found.end());
    for (size_t i = 0; i < n; ++i)
        put(i, found[i] >> 32, found[i] & 0xFFFFFFFFu);
    return count;
}
