// MacroAccess.cpp - single-value access to modules, patterns and sections.
#include "MacroAccess.h"

#include <cstdlib>

#include "Drawing.h"

// Reads and changes single values of a macro's modules, dialog data and drawing sections, and
// reports missing targets through the return value. The getSet functions work in both directions:
// they first check that the target exists, then either copy the value out or store it and log the
// change with recordDrawingWrite. Reading logs nothing. The section functions only read, from the
// current Drawing, and answer with an Acad status instead of a bool.
bool getModNamesOfGroup(Trx_Macro* macro, const Trx_String& group, Trx_StringArray& names)
{
    names.setLogicalLength(0);
    if (!macro)
        return false;
    // An empty group name succeeds with an empty list, just as a group without modules does; only
    // a null macro gives false.
    if (group.isEmpty())
        return true;
    for (int i = 0; i < macro->moduleCount(); ++i) {
        Trx_Module* m = macro->moduleAt(i);
        if (m->groupOrName().equal(group, false))
            names.append(m->name());
    }
    return true;
}

bool openModule(Trx_Macro* macro, const Trx_String& name, Trx_Module*& module, int)
{
    module = macro ? macro->findModuleWrite(name) : nullptr;
    return module != nullptr;
}

// The cut type decides which offset numbers exist, so index is tested against that list before it
// is used on cut->offsets.
bool getSetCutValue(Trx_Module* module, Trx_CutConstraint* cut, int index, double& value, bool get)
{
    if (!module || !cut)
        return false;
    AcArray<int> offsets;
    if (!getCutOffsets(cut->cutType, offsets) || !offsets.contains(index))
        return false;
    if (get) {
        value = cut->offsets[index];
    } else {
        cut->offsets[index] = value;
        recordDrawingWrite("cut", module->name().str(), cut->name.str() + "." + std::to_string(index),
                           Trx_String(value, 8, true).str());
    }
    return true;
}

bool getSetConstrVarValue(Trx_Module* module, const Trx_String& name, Trx_String& value, bool get)
{
    Trx_ModuleVariable* v = module ? module->findVariable(name) : nullptr;
    if (!v)
        return false;
    if (get) {
        value = Trx_String(v->value, 7, false);
    } else {
        // atof reads the leading number and gives 0 for text without one, so "12abc" stores 12 and
        // "abc" stores 0. The log takes the stored number, not the text passed in.
        v->value = atof(value.c_str());
        recordDrawingWrite("constrVar", module->name().str(), v->name.str(), Trx_String(v->value, 8, true).str());
    }
    return true;
}

// Asking for the second count fails when the pattern has none, in both directions. The log marks
// the chosen count with a suffix, ".1" or ".2".
bool getSetNrBolts(MacroTabData* tab, const Trx_String& pattern, Trx_String& value, bool get, bool first)
{
    MacroPatternProps* props = tab ? tab->findPatternWithName(pattern) : nullptr;
    if (!props || (!first && !props->hasSecondCount))
        return false;
    Trx_String& count = first ? props->firstCount : props->secondCount;
    if (get) {
        value = count;
    } else {
        count = value;
        recordDrawingWrite("nrBolts", tab->moduleName.str(), props->name.str() + (first ? ".1" : ".2"), value.str());
    }
    return true;
}

bool getSetBoltPatternReverses(Trx_BoltModule* module, Trx_BoltPattern* pattern, bool first, bool get, bool& flag,
                               AcTransaction*)
{
    if (!module || !pattern || (!first && !pattern->hasSecondGroup()))
        return false;
    bool& reversed = first ? pattern->reverseStart1 : pattern->reverseStart2;
    if (get) {
        flag = !reversed;
    } else {
        reversed = flag;
        recordDrawingWrite("reverse", module->name().str(), pattern->name.str() + (first ? ".1" : ".2"),
                           flag ? "1" : "0");
    }
    return true;
}

// A negative index, or one past the section's last value, gives eNotApplicable just as an unknown
// section does, and value then stays as it was.
Acad::ErrorStatus getSectionValue(const Trx_String& section, int index, Trx_String& value)
{
    const DrawingSection* s = Drawing::current().findSection(section);
    if (!s || index < 0 || index >= s->values.logicalLength)
        return Acad::eNotApplicable;
    value = s->values[index];
    return Acad::eOk;
}

Acad::ErrorStatus getSectionColumnNames(const Trx_String& section, Trx_StringArray& names)
{
    const DrawingSection* s = Drawing::current().findSection(section);
    if (!s)
        return Acad::eNotApplicable;
    names = s->columns;
    return Acad::eOk;
}
