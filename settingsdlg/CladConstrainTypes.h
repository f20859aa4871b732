// CladConstrainTypes.h - the names of the cladding constraint types, and the types a purlin allows.
#pragma once

#include <Trx_String.h>
#include <Trx_StringArray.h>
#include <VlCladdingDlgData.h>

/// The language text of the type (texts 1723 to 1727); empty for a value
/// outside 0 to 4.
Trx_String cladConstrainTypeName(VlCladConstrainType type);

/// The first type whose name equals text, case ignored; the first type (0)
/// when none does.
VlCladConstrainType cladConstrainTypeFromName(const Trx_String& text);

/// Empties names, then appends the name of each type the purlin type allows
/// (the sibling's isValidConstrainType with flag), in type order.
void fillCladConstrainTypes(VlPurlinType purlinType, bool flag, Trx_StringArray& names);
