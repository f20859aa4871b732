// TextListHelpers.h - the sibling's helpers over captions and flag lists.
#pragma once

#include <acarray.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// The text without the decimal digits at its end ("Endplate12" gives "Endplate").
Trx_String stripNumbersAtEnd(const Trx_String& text);
/// True when two texts of the list are equal (matchCase false ignores case).
bool hasDuplicates(const Trx_StringArray& list, bool matchCase);
/// A list of count flags, each value.
AcArray<bool> fillArr(int count, bool value);
