// TestTexts.h - the texts of grid cells and string lists, as tests compare them.
#pragma once

#include <fpspread.h>

#include <string>
#include <vector>

#include "Trx_StringArray.h"

namespace trxtest {

/// The whole data text of a cell of a spreadsheet control.
inline std::string cellData(HWND sheet, int col, int row)
{
    std::string s(static_cast<size_t>(SSGetDataLen(sheet, col, row)), '\0');
    SSGetData(sheet, col, row, s.data(), static_cast<int>(s.size()) + 1);
    return s;
}

/// The texts of a list in order, each whole.
inline std::vector<std::string> textsOf(const Trx_StringArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.logicalLength; ++i)
        out.push_back(list[i].str());
    return out;
}

}  // namespace trxtest
