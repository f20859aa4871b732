// FindAt.cpp - a text's position in a list, searched from a given position on.
#include "FindAt.h"

int findAt(const Trx_StringArray& list, const Trx_String& text, int start, bool matchCase)
{
    for (int i = start < 0 ? 0 : start; i < list.logicalLength; ++i)
        if (list[i].equal(text, matchCase))
            return i;
    return -1;
}
