// TabMappingData.h - the standards of one macro and what each of them maps to.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"

class VlSSMapping;

/// The part of a macro's settings that lists its standards. The lists are
/// parallel: standard i (a name below the standards folder, without
/// extension) has mapping key i, either a key of its mapping file or
/// "Module." + the name of a module group. A value type; the candidates are
/// shared, not copied.
class TabMappingData {
public:
    Trx_StringArray standardNames;
    Trx_StringArray mappingKeys;
    /// The macro's module groups, the choices besides the whole macro.
    Trx_StringArray moduleGroupNames;
    /// Every mappable property of the macro; not owned, null when unknown.
    VlSSMapping* candidates = nullptr;

    /// The key of the standard: the one at index when that row holds the
    /// name (case ignored), else that of the first row holding it, else empty.
    [[nodiscard]] Trx_String getMapping(const Trx_String& name, int index) const;
};
