// SortArray.h - the sibling's sorting of text lists.
#pragma once

#include "Trx_StringArray.h"

/// Sorts the texts ascending, comparing ignoring case (ASCII letters) and,
/// for texts equal so, by their bytes; the sort is stable.
void sortArray(Trx_StringArray& texts);
