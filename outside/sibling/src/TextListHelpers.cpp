// TextListHelpers.cpp - the sibling's helpers over captions and flag lists.
#include "TextListHelpers.h"

// Trims trailing digits from captions, looks for repeated texts and builds uniform flag lists.
// "Beam12" becomes "Beam", and a text of digits alone becomes empty.
Trx_String stripNumbersAtEnd(const Trx_String& text)
{
    int end = text.length();
    while (end > 0 && text.charAt(end - 1) >= '0' && text.charAt(end - 1) <= '9')
        --end;
    return text.getSubStringAt(0, end);
}

bool hasDuplicates(const Trx_StringArray& list, bool matchCase)
{
    // Each pair is compared once, so the work grows with the square of the length.
    for (int i = 0; i < list.logicalLength; ++i)
        for (int j = i + 1; j < list.logicalLength; ++j)
            if (list[i].equal(list[j], matchCase))
                return true;
    return false;
}

AcArray<bool> fillArr(int count, bool value)
{
    AcArray<bool> flags;
    for (int i = 0; i < count; ++i)
        flags.append(value);
    return flags;
}
