// VlCladdingDlgData.h - the sibling's cladding settings, as the cladding dialog edits them.
#pragma once

#include "Trx_String.h"

/// The kind of purlin the cladding is fixed to; it limits the constraint
/// types that apply.
enum VlPurlinType : int {
    VlPurlinNone = 0,
    VlPurlinZ = 1,
    VlPurlinC = 2,
    VlPurlinSigma = 3,
};

/// How a cladding member is held at one end.
enum VlCladConstrainType : int {
    VlCladConstrainNone = 0,
    VlCladConstrainFlush = 1,
    VlCladConstrainCentred = 2,
    VlCladConstrainOffset = 3,
    VlCladConstrainOverlap = 4,
};

/// Whether the constraint type applies to the purlin type. The stand-in's
/// rule: no type applies without a purlin; every type to a Z purlin; to a C
/// purlin the first three, and offset and overlap only with flag; to a Sigma
/// purlin none, centred and overlap.
bool isValidConstrainType(VlPurlinType purlinType, VlCladConstrainType type, bool flag);

/// The settings of the cladding members. A value type.
class VlCladdingDlgData {
public:
    Trx_String profileName;
    VlPurlinType purlinType = VlPurlinZ;
    int firstChoice = 0;   ///< entry of the first choice list
    int secondChoice = 0;  ///< entry of the second choice list; 3 and 4 take a value
    Trx_String valueText;
    VlCladConstrainType firstConstrainType = VlCladConstrainNone;
    VlCladConstrainType secondConstrainType = VlCladConstrainNone;
    bool flag = false;
};
