// VlCladdingDlgData.cpp - the sibling's cladding settings.
#include "VlCladdingDlgData.h"

// Decides whether a cladding constrain type suits a purlin type; the range is checked first
// because the Z case accepts whatever gets past it.
bool isValidConstrainType(VlPurlinType purlinType, VlCladConstrainType type, bool flag)
{
    if (type < VlCladConstrainNone || type > VlCladConstrainOverlap)
        return false;
    switch (purlinType) {
        case VlPurlinZ:
            return true;
        case VlPurlinC:
            // With flag set, C purlins also take the types above VlCladConstrainCentred.
            return type <= VlCladConstrainCentred || flag;
        case VlPurlinSigma:
            return type == VlCladConstrainNone || type == VlCladConstrainCentred || type == VlCladConstrainOverlap;
        default:
            return false;
    }
}
