// VlBracingDlgData.h - the sibling's bracing settings, as the bracing dialog edits them.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Two bracings, each of a kind with a choice that applies to one kind
/// only, and a flag. The choices are entries of the choice list, kept by
/// their text. A value type.
class VlBracingDlgData {
public:
    int firstKind = 0;  ///< entry of the kinds list
    Trx_String firstChoice;
    int secondKind = 0;
    Trx_String secondChoice;
    bool flag = false;
    Trx_StringArray choices;  ///< offered for both choices
};
