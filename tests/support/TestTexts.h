// TestTexts.h - the texts of grid cells and string lists, as tests compare them.
#pragma once

#include <fpspread.h>
#include <gtest/gtest.h>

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

/// The items of a combo cell, empty when the cell is no combo.
inline std::vector<std::string> comboItems(HWND sheet, int col, int row)
{
    SS_CELLTYPE type;
    if (!SSGetCellType(sheet, col, row, &type) || type.Type != SS_TYPE_COMBOBOX)
        return {};
    std::vector<std::string> items;
    Trx_StringArray texts = strToArr(type.Text, "\t");
    for (int i = 0; i < texts.logicalLength; ++i)
        items.push_back(texts[i].str());
    return items;
}

/// The position of an item of a combo cell; a missing item fails the test.
inline int itemIndex(HWND sheet, int col, int row, const std::string& text)
{
    std::vector<std::string> items = comboItems(sheet, col, row);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    ADD_FAILURE() << "no item " << text << " in the combo of row " << row;
    return -1;
}

}  // namespace trxtest
