// CladConstrainTypes.cpp - the names of the cladding constraint types.
#include "settingsdlg/CladConstrainTypes.h"

#include <Trx_Texts.h>

namespace {

// Turns cladding constraint types into their language texts and back, and lists the names a purlin
// type allows. Both the lookup and the list go through cladConstrainTypeName, so a listed name can
// be looked up again.
constexpr int kFirstNameText = 1723;

}  // namespace

Trx_String cladConstrainTypeName(VlCladConstrainType type)
{
    if (type < VlCladConstrainNone || type > VlCladConstrainOverlap)
        return Trx_String();
    return Trx_String(dialString(kFirstNameText + type));
}

VlCladConstrainType cladConstrainTypeFromName(const Trx_String& text)
{
    for (int type = VlCladConstrainNone; type <= VlCladConstrainOverlap; ++type)
        if (cladConstrainTypeName(static_cast<VlCladConstrainType>(type)).equal(text, false))
            return static_cast<VlCladConstrainType>(type);
    return VlCladConstrainNone;
}

void fillCladConstrainTypes(VlPurlinType purlinType, bool flag, Trx_StringArray& names)
{
    names = Trx_StringArray();
    // A type that is not allowed is skipped, so a position in names is not the type's value; go
    // back through the name.
    for (int type = VlCladConstrainNone; type <= VlCladConstrainOverlap; ++type)
        if (isValidConstrainType(purlinType, static_cast<VlCladConstrainType>(type), flag))
            names.append(cladConstrainTypeName(static_cast<VlCladConstrainType>(type)));
}
