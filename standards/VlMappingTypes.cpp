// VlMappingTypes.cpp - names and value types of the mapping's enumerations.
#include "standards/VlMappingTypes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Trx_Settings.h"

namespace {

// Holds the tables and conversions behind the mapping's integer codes. kKinds gives kinds 1 to 21
// their name in the mapping file and their value type; objectKindToName and valueTypeOfKind read
// it by index, while objectKindFromName goes the other way by trying the names as prefixes. The
// cut helpers rely on the cut kinds having consecutive codes. valueTypeFromDecl and declNameOf
// split a declaration such as "Double Width" into its type and its name.
struct KindInfo {
    const char* name;
    int valueType;
};

// Indexed by kind code; code 0 has no name.
const KindInfo kKinds[] = {
    {nullptr, -1},
    {"Distance", VlDoubleType},
    {"GenVar", VlDoubleType},
    {"CutOffset", VlDoubleType},
    {"CutPolyOffset", VlDoubleType},
    {"CutLengthOffset", VlDoubleType},
    {"CutCenterOffset", VlDoubleType},
    {"CutInsideOffset", VlDoubleType},
    {"CutOutsideOffset", VlDoubleType},
    {"CutChamferOffset1", VlDoubleType},
    {"CutChamferOffset2", VlDoubleType},
    {"CutRadius", VlDoubleType},
    {"PrPlName", VlStringType},
    {"PrPlMaterial", VlStringType},
    {"OwnedMemberName", VlStringType},
    {"MemberSectionSize", VlDoubleType},
    {"PatternNrBolts1", VlStringType},
    {"PatternNrBolts2", VlStringType},
    {"PatternReverseStart1", VlIntType},
    {"PatternReverseStart2", VlIntType},
    {"BoltsDiameter", VlDoubleType},
    {"BoltsHoleOffset", VlDoubleType},
};
// Upper bound of the range checks in front of kKinds. A new kind needs its enumerator, a table row
// at that same index, this bound and a place in kNameTestOrder; without the last it could be
// written to a file but not read back.
constexpr int kLastKind = VlKindBoltsHoleOffset;

// The order in which kind names are tried against a text; the first name
// that starts the text gives the kind.
const int kNameTestOrder[] = {
    VlKindDistance,
    VlKindGenVar,
    VlKindCutOffset,
    VlKindCutPolyOffset,
    VlKindCutLengthOffset,
    VlKindCutCenterOffset,
    VlKindCutInsideOffset,
    VlKindCutOutsideOffset,
    VlKindCutChamferOffset1,
    VlKindCutChamferOffset2,
    VlKindCutRadius,
    VlKindPatternNrBolts1,
    VlKindPatternNrBolts2,
    VlKindPatternReverseStart1,
    VlKindPatternReverseStart2,
    VlKindPrPlName,
    VlKindPrPlMaterial,
    VlKindOwnedMemberName,
    VlKindMemberSectionSize,
    VlKindBoltsDiameter,
    VlKindBoltsHoleOffset,
};

Trx_String withoutLeadingBlanks(const Trx_String& text)
{
    int i = 0;
    while (i < text.length() && text.charAt(i) == ' ')
        ++i;
    return text.getSubStringAt(i);
}

}  // namespace

bool isNumericType(int type)
{
    return type == VlIntType || type == VlDoubleType;
}

// Read in place: a standard declares a variable per cell, thousands of them.
Acad::ErrorStatus valueTypeFromDecl(const Trx_String& text, int& type)
{
    const std::string& s = text.str();
    // For an empty or all-blank text find_first_not_of gives npos; the clamp to size() then yields
    // an empty view, where substr with npos would throw.
    const std::string_view decl = std::string_view(s).substr(std::min(s.find_first_not_of(' '), s.size()));
    if (decl.starts_with("Int"))
        type = VlIntType;
    else if (decl.starts_with("Double"))
        type = VlDoubleType;
    else if (decl.starts_with("String"))
        type = VlStringType;
    else
        return Acad::eNotApplicable;
    return Acad::eOk;
}

Trx_String declNameOf(const Trx_String& text)
{
    const std::string& s = text.str();
    const size_t start = std::min(s.find_first_not_of(' '), s.size());
    // The search starts at the type word, so leading blanks do not count as the separator: "
    // Double Width" starts at 2, finds the blank at 8 and returns "Width". Later blanks stay part
    // of the name.
    const size_t blank = s.find(' ', start);
    if (blank == std::string::npos)
        return Trx_String();
    return Trx_String(s.substr(blank + 1));
}

Acad::ErrorStatus valueTypeOfKind(int kind, int& type)
{
    // Code 0 is refused too, because its table row has neither a name nor a usable type.
    if (kind < 1 || kind > kLastKind)
        return Acad::eNotApplicable;
    type = kKinds[kind].valueType;
    return Acad::eOk;
}

Acad::ErrorStatus objectKindToName(int kind, Trx_String& name)
{
    if (kind < 1 || kind > kLastKind)
        return Acad::eNotApplicable;
    name = kKinds[kind].name;
    return Acad::eOk;
}

Acad::ErrorStatus objectKindFromName(const Trx_String& text, int& kind)
{
    Trx_String rest = withoutLeadingBlanks(text);
    for (int k : kNameTestOrder) {
        // Only the start of the text has to match, so the property may follow the kind name. At
        // present no kind name begins with another one; a new name that does must be tried before
        // the shorter one.
        if (rest.startsWith(kKinds[k].name, false)) {
            kind = k;
            return Acad::eOk;
        }
    }
    return Acad::eNotApplicable;
}

bool isCutKind(int kind)
{
    return kind >= VlKindCutOffset && kind <= VlKindCutRadius;
}

int cutIndexToKind(int index)
{
    // Index 0 gives kind 3 (CutOffset) and index 8 gives kind 11 (CutRadius); cutKindToIndex is
    // the inverse.
    return index >= 0 && index <= 8 ? VlKindCutOffset + index : VlKindNone;
}

int cutKindToIndex(int kind)
{
    return isCutKind(kind) ? kind - VlKindCutOffset : -1;
}

bool isBoltCountKind(int kind)
{
    return kind == VlKindPatternNrBolts1 || kind == VlKindPatternNrBolts2;
}

bool isReverseStartKind(int kind)
{
    return kind == VlKindPatternReverseStart1 || kind == VlKindPatternReverseStart2;
}

Trx_String visibilityName(int visibility, bool heading)
{
    Trx_String name;
    switch (visibility) {
        case VlVisibleSettable:
            name = "Zichtbaar en instelbaar";
            break;
        case VlVisibleNotSettable:
            name = "Zichtbaar niet instelbaar";
            break;
        case VlInvisibleSettable:
            name = "Onzichtbaar en instelbaar";
            break;
        case VlInvisibleNotSettable:
            name = "Onzichtbaar niet instelbaar";
            break;
        default:
            return Trx_String();
    }
    return heading ? Trx_String("------ ") + name + " ------" : name;
}

Trx_String getStandardsFolder()
{
    // The parts are joined without a separator, so libDir() has to end in a backslash itself.
    return gSettings.libDir() + "Connection Standards\\";
}
