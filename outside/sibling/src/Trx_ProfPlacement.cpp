// Trx_ProfPlacement.cpp - placed profiles and the offsets of cut types.
#include "Trx_ProfPlacement.h"

#include "Trx_CutConstraint.h"

// Answers a placed profile's section and material, with eNotApplicable and the caller's text
// untouched when the field is empty, and separately turns a cut type into its offsets.
Acad::ErrorStatus Trx_ProfPlacement::getSectionName(Trx_String& section) const
{
    if (sectionName.isEmpty())
        return Acad::eNotApplicable;
    section = sectionName;
    return Acad::eOk;
}

Acad::ErrorStatus Trx_ProfPlacement::getMaterial(Trx_String& text) const
{
    if (material.isEmpty())
        return Acad::eNotApplicable;
    text = material;
    return Acad::eOk;
}

// The caller's list is replaced, not extended: type 4 gives 3, 4, 5, while a type outside 1 to 6
// leaves it empty and answers false.
bool getCutOffsets(int cutType, AcArray<int>& offsets)
{
    offsets.removeAll();
    switch (cutType) {
        case 1:
            offsets.append(0);
            break;
        case 2:
            offsets.append(0);
            offsets.append(1);
            break;
        case 3:
            offsets.append(2);
            break;
        case 4:
            offsets.append(3);
            offsets.append(4);
            offsets.append(5);
            break;
        case 5:
            offsets.append(6);
            offsets.append(7);
            break;
        case 6:
            offsets.append(0);
            offsets.append(8);
            break;
        default:
            return false;
    }
    return true;
}
