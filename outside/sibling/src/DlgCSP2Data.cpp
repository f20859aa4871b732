// DlgCSP2Data.cpp - the sibling's input of the cutting-stock optimisation
#include "DlgCSP2Data.h"

// Converts between a list of delimited lines and a list of rows, one row per line in the same
// order. Each result is built in a local and then replaces the output's former contents.
void arrToArrArr(const Trx_StringArray& lines, Trx_Array<Trx_StringArray>& rows, const Trx_String& separator)
{
    Trx_Array<Trx_StringArray> split;
    for (int i = 0; i < lines.logicalLength; ++i)
        split.append(strToArr(lines[i], separator));
    rows = split;
}

void arrArrToArr(const Trx_Array<Trx_StringArray>& rows, Trx_StringArray& lines, const Trx_String& separator)
{
    Trx_StringArray joined;
    for (int i = 0; i < rows.logicalLength; ++i)
        joined.append(arrToStr(rows[i], separator));
    lines = joined;
}
