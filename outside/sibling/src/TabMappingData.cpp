// TabMappingData.cpp - the standards of one macro and their keys.
#include "TabMappingData.h"

// Finds the key of a standard by name, in any case. The given index is tried first so that the
// caller's own row wins among repeated names; a missing key gives empty text.
Trx_String TabMappingData::getMapping(const Trx_String& name, int index) const
{
    auto keyAt = [this](int i) { return i < mappingKeys.logicalLength ? mappingKeys[i] : Trx_String(); };
    if (index >= 0 && index < standardNames.logicalLength && standardNames[index].equal(name, false))
        return keyAt(index);
    int found = -1;
    if (standardNames.find(name, found, false))
        return keyAt(found);
    return Trx_String();
}
