// DlgCSP2Data.h - the sibling's input of the cutting-stock optimisation
#pragma once

#include <acarray.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// Named stock sets and, for each of three tables, the column headers and
/// the rows of every set: row i belongs to the set whose id is rowSetIds[i].
/// The rows of one set stand together. The first table has no files; the
/// second holds the stock of each set and the third its purchase list. A
/// value type, copied by assignment.
class DlgCSP2Data {
public:
    /// Set by the caller: only the stock table can be edited, loaded and saved.
    bool stockOnly = false;
    /// One id per set, in the order of the set list.
    AcArray<int> setIds;
    /// The names, index for index with setIds; also the name of each set's folder.
    Trx_StringArray setNames;

    Trx_StringArray headers1;
    AcArray<int> rowSetIds1;
    Trx_Array<Trx_StringArray> rows1;

    Trx_StringArray headers2;
    AcArray<int> rowSetIds2;
    Trx_Array<Trx_StringArray> rows2;

    Trx_StringArray headers3;
    AcArray<int> rowSetIds3;
    Trx_Array<Trx_StringArray> rows3;
};

/// Splits each line at the separator into a row of texts (an empty line
/// gives an empty row); rows is replaced.
void arrToArrArr(const Trx_StringArray& lines, Trx_Array<Trx_StringArray>& rows, const Trx_String& separator);
/// Joins each row's texts with the separator into one line; lines is replaced.
void arrArrToArr(const Trx_Array<Trx_StringArray>& rows, Trx_StringArray& lines, const Trx_String& separator);
