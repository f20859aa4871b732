// SectionType.h - one section type of the section library.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// A section type: which group it belongs to and which profile table holds
/// its sizes. The library editor reads and writes the fields directly: keep
/// their order.
class SectionType {
public:
    bool enabled = true;
    Trx_String pictureName;
    long groupId = -1;  ///< -1: no group
    Trx_String tableName;
    /// One per language, in the order of gMacroLangs.GetAllLanguages.
    Trx_StringArray names;
};
