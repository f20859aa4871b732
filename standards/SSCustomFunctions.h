// SSCustomFunctions.h - the custom functions that standards call in their formulas
#pragma once

#include <fpspread.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// One custom function as it is registered on a standards sheet's control.
struct VlCustomFunction {
    const char* name;
    short minArgs;
    short maxArgs;
    CALCFUNC func;
};

/// The twelve functions in their order of registration.
const VlCustomFunction* customFunctions(int& count);

// Argument readers: the record at index exists among count and has the kind asked for.
bool ssValueIsEmpty(const SS_VALUE* args, short count, int index);
bool ssValueGetNumber(const SS_VALUE* args, short count, int index, double& value);
/// The text of a string argument, one pair of surrounding quotes removed.
bool ssValueGetString(const SS_VALUE* args, short count, int index, Trx_String& value);
bool ssValueGetCell(const SS_VALUE* args, short count, int index, SS_CELLREF& cell);

// Result writers.
void ssValueSetEmpty(SS_VALUE* result);
void ssValueSetNumber(SS_VALUE* result, double value);
/// An empty text sets the empty result; false when the block cannot be made.
bool ssValueSetString(SS_VALUE* result, const Trx_String& value);
void ssValueSetCell(SS_VALUE* result, const SS_CELLREF& cell);

/// The key texts of the arguments from index 1 on: numbers with 6 decimals,
/// strings as read; the list ends at the first argument that is neither.
Trx_StringArray getArgsAsStrings(const SS_VALUE* args, short count);

/// The first of: name, library + "Connection Standards\Data\" + name, library +
/// "Connection Standards\" + name, library + name, that exists; false when none.
bool findDataFile(Trx_String& name);
/// Reads a text file by lines (CR LF and LF endings); false when it cannot be read.
bool readTextLines(const Trx_String& path, Trx_StringArray& lines);
/// The section's system name from the section tables, or the name itself.
Trx_String toSystemName(const Trx_String& section);

// The callbacks.
BOOL roundToFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL getCellFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL getProfCellFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL sectionSizeFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL getSysNameFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL getArrayItemFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL toNumberFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL isNullFunc(LPSS_VALUE result, LPSS_VALUE args, short count);
BOOL isPositiveFunc(LPSS_VALUE result, LPSS_VALUE args, short count);

/// GETCELL and GETPROFCELL: the value column of the data-file row whose key
/// matches the further arguments joined with ";".
BOOL getCellLookup(LPSS_VALUE result, LPSS_VALUE args, short count, bool systemNames);
