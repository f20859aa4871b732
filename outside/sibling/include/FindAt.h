// FindAt.h - a text's position in a list, searched from a given position on.
#pragma once

#include "Trx_StringArray.h"

/// The first position at or after start whose text equals text (exact case
/// when matchCase); -1 when none does. A start below 0 searches from 0.
int findAt(const Trx_StringArray& list, const Trx_String& text, int start, bool matchCase);
