// VlObjectMap.cpp - a mapping entry and its text form in the mapping file.
#include "standards/VlObjectMap.h"

#include "standards/VlVarCell.h"

namespace {

// Converts one mapping entry to its file text and back, and compares entries. mapFromArrays finds
// the cell's name in one array and parses the text at the same index of the other with
// getMappingFromStrs, the counterpart of setMappingToStrs. Visibility and dimension name are not
// part of the text.
const char kObjectSeparator = '\x95';  // between object name and kind

}  // namespace

Acad::ErrorStatus VlObjectMap::getMappingFromStrs(const Trx_String& varName, const Trx_String& text)
{
    int sep = text.find(Trx_String(kObjectSeparator), true);
    if (sep < 0)
        return Acad::eNotApplicable;
    objectName = text.getSubStringAt(0, sep);
    Trx_String rest = text.getSubStringAt(sep + 1);
    int k = VlKindNone;
    if (objectKindFromName(rest, k) != Acad::eOk)
        return Acad::eNotApplicable;
    kind = k;
    // Everything after the first blank is the property, so it may hold blanks: "CutOffset End 1"
    // gives "End 1".
    property = declNameOf(rest);
    ssVarName = varName;
    return Acad::eOk;
}

Acad::ErrorStatus VlObjectMap::setMappingToStrs(Trx_String& text, Trx_String& varName) const
{
    Trx_String kindName;
    if (objectKindToName(kind, kindName) != Acad::eOk)
        return Acad::eNotApplicable;
    text = objectName;
    text.append(kObjectSeparator).append(kindName).append(' ').append(property);
    varName = ssVarName;
    return Acad::eOk;
}

Acad::ErrorStatus VlObjectMap::isCompatible(const VlObjectMap& other) const
{
    // The variable name is left out on purpose of the comparison, so a candidate matches whichever
    // variable an entry ties to it.
    bool same =
        objectName.equal(other.objectName, false) && property.equal(other.property, false) && kind == other.kind;
    return same ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus VlObjectMap::mapFromArrays(const Trx_StringArray& names, const Trx_StringArray& texts,
                                             const VlVarCell& cell)
{
    int index = -1;
    if (!names.find(cell.name, index, false) || index >= texts.logicalLength)
        return Acad::eNotApplicable;
    return getMappingFromStrs(cell.name, texts[index]);
}
