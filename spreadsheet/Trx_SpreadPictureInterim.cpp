// Trx_SpreadPictureInterim.cpp - stands in for the picture row until the file helpers exist.
#include "spreadsheet/Trx_Spread.h"

bool Trx_Spread::setPictureRow(const Trx_String&, const int&, const int&, int&)
{
    return false;
}
