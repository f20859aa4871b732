// VlCellValueReader.h - value texts of a sheet's cells read while its shape stays as it is.
#pragma once

#include <windows.h>

#include "Trx_String.h"
#include "spreadsheet/Trx_Spread.h"

/// Reads cell value texts as Trx_Spread::getCellText does in value mode,
/// for passes that neither resize the sheet nor replace its window: the
/// shape is taken once, and a short value is read in one call to the
/// control instead of asking for its length first.
class VlCellValueReader {
public:
    explicit VlCellValueReader(Trx_Spread& sheet);

    /// False, with the text empty, for a cell outside the sheet.
    bool read(int col, int row, Trx_String& text);

private:
    Trx_Spread& sheet_;
    HWND window_ = nullptr;
    int maxCols_ = -1;
    int maxRows_ = -1;
};
