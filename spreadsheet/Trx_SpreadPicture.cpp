// Trx_SpreadPicture.cpp - a row that shows a bitmap file.
#include "spreadsheet/Trx_Spread.h"

#include <fpspread.h>

#include <algorithm>

#include "common/Trx_FileHelpers.h"

bool Trx_Spread::setPictureRow(const Trx_String& bitmapFile, const int& col, const int& row, int& rowsUsed)
{
    if (!created_ || !fileExists(bitmapFile.c_str()))
        return false;
    int width = 0;
    int height = 0;
    getBitmapFileSize(CString(bitmapFile.c_str()), width, height);
    SSSetRowHeightInPixels(m_hWnd, row, height);
    rowsUsed = 0;
    // The span runs from the picture's column to the last one, never past it.
    const int spanCols = std::max(getMaxCols() - col + 1, 1);
    SSAddCellSpan(m_hWnd, col, row, spanCols, 1);
    if (col > 1)
        SSSetBorder(m_hWnd, col - 1, row, 0x12, 6, 0x8000000B);
    SS_CELLTYPE ct;
    SSSetTypePicture(m_hWnd, &ct, 0x24, bitmapFile.c_str());
    SSSetCellType(m_hWnd, col, row, &ct);
    setChanged();
    return true;
}
