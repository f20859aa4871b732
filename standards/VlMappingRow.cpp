// VlMappingRow.cpp - one variable row of the standards-mapping preview.
#include "standards/VlMappingRow.h"

#include <cstdlib>

#include "Trx_StringArray.h"
#include "spreadsheet/Trx_Spread.h"
#include "standards/VlSSMapping.h"

// Fills the combo cell of one preview row and reads the user's choice back. initialize keeps the
// indices of the fitting candidates in candidateIndices and adds one combo text for each in the
// same order, so a combo position and a place in that array mean the same thing. chosenCandidate
// relies on this to turn the cell's position back into a candidate index, so initialize has to run
// first and with the same candidate list.
Trx_String VlMappingRow::comboText(const VlObjectMap& candidate)
{
    Trx_String text = candidate.objectName;
    if (!candidate.property.isEmpty()) {
        if (!candidate.objectName.isEmpty())
            text.append('.');
        text.append(candidate.property);
    }
    // Distances and section sizes read plainly; every other kind says what it is.
    if (candidate.kind != VlKindDistance && candidate.kind != VlKindMemberSectionSize) {
        Trx_String kindName;
        if (objectKindToName(candidate.kind, kindName) == Acad::eOk) {
            if (!candidate.property.isEmpty())
                text.append('.');
            text.append(kindName);
        }
    }
    return text.append(candidate.dimensionName);
}

Acad::ErrorStatus VlMappingRow::initialize(Trx_Spread& sheet, int varIndex_, const Trx_String& name, int valueType,
                                           const VlSSMapping& candidates, const VlSSMapping& mapping, int column_,
                                           int row_)
{
    varIndex = varIndex_;
    column = column_;
    row = row_;
    candidateIndices.removeAll();
    candidates.getValidVars(true, valueType, candidateIndices);

    Trx_StringArray items;
    const Trx_Array<VlObjectMap>& offered = candidates.mappedObjects();
    for (int i = 0; i < candidateIndices.length(); ++i)
        items.append(comboText(offered[candidateIndices[i]]));
    if (!sheet.setComboCell(column, row, items, false))
        return Acad::eNotApplicable;

    // Nothing stored for the variable, or a stored property no candidate matches, still counts as
    // success: the combo is there, only without a preselection.
    int entry = -1;
    if (mapping.findSSVar(name, valueType, entry) != Acad::eOk)
        return Acad::eOk;
    int candidate = -1;
    if (candidates.findCompatible(mapping.mappedObjects()[entry], candidate) != Acad::eOk)
        return Acad::eOk;
    // The cell takes a combo position, not a candidate index: with candidateIndices {2, 5, 7},
    // candidate 5 selects position 1.
    const int position = candidateIndices.find(candidate);
    if (position >= 0)
        sheet.setCellInt(column, row, position);
    return Acad::eOk;
}

bool VlMappingRow::chosenCandidate(Trx_Spread& sheet, int& candidateIndex) const
{
    Trx_String value;
    if (!sheet.getCellText(column, row, value, 3) || value.isEmpty())
        return false;
    const int position = std::atoi(value.c_str());
    // Also rejects every position while candidateIndices is still empty.
    if (position < 0 || position >= candidateIndices.length())
        return false;
    candidateIndex = candidateIndices[position];
    return true;
}
