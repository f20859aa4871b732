// VlAutoStandardsData.h - the general variables that standards use by name.
#pragma once

#include "Trx_StringArray.h"

/// Two tables of general variables, each kept as one list per column; row i
/// of a table is entry i of each of its lists. The last column of each table
/// holds the drawings and folders the row applies to, as ";"-separated paths
/// relative to the library's "Macros\" folder. A value type.
class VlAutoStandardsData {
public:
    // Upper table: name, value, drawings.
    Trx_StringArray upperNames;
    Trx_StringArray upperValues;
    Trx_StringArray upperDrawings;
    // Lower table: name, value, a third column, drawings.
    Trx_StringArray lowerNames;
    Trx_StringArray lowerValues;
    Trx_StringArray lowerColumn3;
    Trx_StringArray lowerDrawings;
};
