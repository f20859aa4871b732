// NameHelpers.h - the sibling's helpers that make and take apart names.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// A text that `list` does not hold (compared ignoring case), made from
/// `wanted`: wanted itself when it is free; otherwise its trailing number is
/// counted up ("100" gives "101", "HEA 9" gives "HEA 10"), and a text without
/// one gets the numbers 1, 2, ... appended.
Trx_String findNonExistingString(const Trx_StringArray& list, const Trx_String& wanted);

/// Position of the first decimal digit of text, -1 when it holds none.
int findFirstNumbers(const Trx_String& text);

/// The two texts joined.
Trx_String appStrs(const Trx_String& first, const Trx_String& second);

/// The text followed by the number's decimal text.
Trx_String append(const Trx_String& text, int number);
