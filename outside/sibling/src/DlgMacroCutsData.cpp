// DlgMacroCutsData.cpp - the sibling's data of one cut between macros.
#include "DlgMacroCutsData.h"

#include <cctype>

#include "Drawing.h"
#include "Trx_CutConstraint.h"

namespace {

// The parameter name of each offset type of a cut.
const char* const kOffsetNames[kCutOffsetCount] = {
    "Offset",        "PolyOffset", "LengthOffset", "CenterOffset", "InsideOffset",
    "OutsideOffset", "Offset1",    "Offset2",      "Radius",
};

// Accepts "gen_" followed by at least one letter, digit or underscore: "gen_h1" passes, "gen_" and
// "gen_a-b" do not.
bool isGeneralVariable(const Trx_String& value)
{
    if (!value.startsWith("gen_", false) || value.length() == 4)
        return false;
    for (char c : value.str().substr(4))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

}  // namespace

bool DlgMacroCutsData::GetDefaultValues(Trx_ConstraintCutType type, Trx_StringArray& names, Trx_StringArray& values,
                                        AcArray<bool>& flags) const
{
    // The three lists are parallel, one entry per offset of the cut type. They are emptied before
    // the lookup, so an unknown type leaves them empty.
    names.setLogicalLength(0);
    values.setLogicalLength(0);
    flags.setLogicalLength(0);
    AcArray<int> offsets;
    if (!getCutOffsets(static_cast<int>(type), offsets))
        return false;
    for (int i = 0; i < offsets.length(); ++i) {
        names.append(kOffsetNames[offsets[i]]);
        values.append("0");
        flags.append(false);
    }
    return true;
}

// The return value tells whether macro and module were found, inUse whether the module has a cut
// of that name. A null macro id matches nothing and gives false.
bool DlgMacroCutsData::CutNameInUse(const AcDbObjectId& macro, const Trx_String& module, const Trx_String& name,
                                    bool& inUse) const
{
    inUse = false;
    Drawing& drawing = Drawing::current();
    for (int i = 0; i < drawing.macroCount(); ++i) {
        Trx_DbMacro* candidate = drawing.macroAt(i);
        if (macro.isNull() || !(candidate->objectId() == macro))
            continue;
        Trx_Module* found = candidate->getMacro()->findModule(module);
        if (found == nullptr)
            return false;
        Trx_CutConstraint* cut = nullptr;
        inUse = found->getCutConstraint(name, cut);
        return true;
    }
    return false;
}

bool DlgMacroCutsData::AreVarNamesValid() const
{
    // Each value must be a number or a general variable; an empty list is valid.
    for (int i = 0; i < paramValues.logicalLength; ++i)
        if (!isNumber(paramValues[i]) && !isGeneralVariable(paramValues[i]))
            return false;
    return true;
}
