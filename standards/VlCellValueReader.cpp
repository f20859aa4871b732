// VlCellValueReader.cpp - value texts of a sheet's cells read while its shape stays as it is.
#include "standards/VlCellValueReader.h"

#include <fpspread.h>

namespace {

constexpr int kShortValue = 256;  // characters read at once, with the terminator

}  // namespace

VlCellValueReader::VlCellValueReader(Trx_Spread& sheet) : sheet_(sheet)
{
    if (!sheet.isCreated())
        return;
    window_ = sheet.GetSafeHwnd();
    maxCols_ = sheet.getMaxCols();
    maxRows_ = sheet.getMaxRows();
}

bool VlCellValueReader::read(int col, int row, Trx_String& text)
{
    text = Trx_String();
    if (window_ == nullptr || col > maxCols_ || row > maxRows_)
        return false;
    char buffer[kShortValue];
    const int length = SSGetValue(window_, col, row, buffer, kShortValue);
    if (length <= 0)
        return true;
    if (length < kShortValue) {
        text = Trx_String(buffer);
        return true;
    }
    return sheet_.getCellText(col, row, text, 3);
}
