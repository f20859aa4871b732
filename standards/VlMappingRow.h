// VlMappingRow.h - one variable row of the standards-mapping preview and its combo.
#pragma once

#include <acadstrc.h>
#include <acarray.h>

#include "Trx_String.h"

class Trx_Spread;
class VlObjectMap;
class VlSSMapping;

/// The combo cell of one preview row: which properties of the macro it
/// offers, in offer order, for the variable at `varIndex` of the preview
/// sheet. A value type; -1 fields mean not set up.
class VlMappingRow {
public:
    VlMappingRow() = default;
    VlMappingRow(const VlMappingRow&) = default;
    VlMappingRow& operator=(const VlMappingRow&) = default;
    virtual ~VlMappingRow() = default;

    int column = -1;
    int row = -1;
    int varIndex = -1;
    /// Indices into the candidate properties, one per combo item.
    AcArray<int> candidateIndices{0, 8};

    /// Puts a combo of the candidates fitting the value type into the cell and
    /// preselects the property `mapping` holds for the variable, if any.
    Acad::ErrorStatus initialize(Trx_Spread& sheet, int varIndex, const Trx_String& name, int valueType,
                                 const VlSSMapping& candidates, const VlSSMapping& mapping, int column, int row);
    /// The candidate index chosen in the combo; false when nothing is chosen
    /// (an untouched combo is no choice of its first item).
    bool chosenCandidate(Trx_Spread& sheet, int& candidateIndex) const;
    /// The combo text of a candidate: object, property, kind and dimension.
    static Trx_String comboText(const VlObjectMap& candidate);
};
