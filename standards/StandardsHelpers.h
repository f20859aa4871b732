// StandardsHelpers.h - text, list and rounding helpers of the standards engine
#pragma once

#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Small helpers the standards engine needs from the product's string and
/// number toolbox. They live in their own namespace so that they never clash
/// with the sibling's functions of the same purpose.
namespace vlstd {

/// Removes a "//" comment up to the end of the line.
Trx_String removeLineComment(const Trx_String& line);
/// Removes every "/* ... */" comment that opens and closes within the line; an
/// unclosed "/*" removes the rest of the line.
Trx_String removeComments(const Trx_String& line);
/// Removes one leading and one trailing double-quote character when present.
Trx_String stripQuotes(const Trx_String& text);
/// Column letters of a 1-based column: 1 "A", 26 "Z", 27 "AA"; "" below 1.
Trx_String getAlfabet(int column);
/// The folder of a path up to and including its last backslash ("" when none).
Trx_String getPath(const Trx_String& path);
/// The name without leading backslashes.
Trx_String ensureNoStartBSlash(const Trx_String& name);
/// Splits text at every occurrence of separator (no part dropped, "" gives one empty part).
Trx_StringArray splitAll(const Trx_String& text, char separator);
/// True when any text of list occurs in text (case ignored).
bool hasASubstr(const Trx_String& text, const Trx_StringArray& list, Trx_String& found);
/// Indices of every name that repeats an earlier one (case ignored), ascending.
std::vector<int> getDuplicates(const Trx_StringArray& names);
/// The repeated names, each once, in the order of their first repetition.
bool hasDuplicates(const Trx_StringArray& names, Trx_StringArray& duplicates);

/// value rounded to the nearest multiple of step (half away from zero); a
/// step of 0 leaves the value as it is, a negative step counts as positive.
double roundTo(double value, double step);
/// a rounded up to the next multiple of step (a itself when it is one).
double roundUp(double a, double step);

}  // namespace vlstd
