// ObjectExportAddToSorted.h - adding a name to a list in the order of sizes.
#pragma once

#include "Trx_StringArray.h"

/// The order of section sizes: names are compared run by run, a run being
/// either a number (digits with at most one decimal point between digits) or
/// the text between numbers. Numbers compare by value, texts ignoring case,
/// and a number comes before a text; when all runs compare equal, the name
/// with fewer runs comes first. So "80x80x8" < "100x50x5" < "100x100x4" <
/// "100x100x10" < "HEA 100" < "hea 120". Negative: a before b.
int compareSizeNames(const Trx_String& a, const Trx_String& b);

/// Inserts name before the first entry that comes after it in the order of
/// compareSizeNames (after entries equal to it), and returns its position.
/// The list need not be sorted: an unsorted list gets the name before the
/// first entry that sorts after it.
int ObjectExportAddToSorted(Trx_StringArray& list, const Trx_String& name);
