// VlMacroAccess.cpp - macro values read and written through a mapping entry
// or by name in a module group, and the list of a macro's mappable properties.
#include "standards/VlMacroAccess.h"

#include <cstdlib>

#include "Drawing.h"
#include "MacroAccess.h"
#include "MacroData.h"
#include "Trx_DbMacro.h"
#include "Trx_StringArray.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/VlObjectMap.h"
#include "standards/VlSSMapping.h"

namespace {

// The tab of a module: its group's, or its own name's without group.
MacroTabData* findMacroTab(MacroData* data, Trx_Module* module)
{
    int index = -1;
    // An absent tab gives null, which the callers turn into eNotApplicable before they touch any
    // value.
    if (!data || !data->findTab(module->groupOrName(), index))
        return nullptr;
    return data->getTab(index);
}

// A constraint variable; writing one first fixes its flexible/fixed button,
// as a user's edit would.
Acad::ErrorStatus getSetFlexFixValue(MacroTabData* tab, Trx_Module* module, const Trx_String& name, bool get,
                                     Trx_String& value)
{
    if (!get) {
        bool fixed = false, varies = true;
        // Only a button that is fixed and does not vary is left alone; a flexible or mixed one is
        // clicked. When the status cannot be obtained there is no click, but the write below is
        // still tried.
        if (tab->getFlexFixBtnStatus(name, fixed, varies) && (!fixed || varies))
            tab->flexFixBtnClicked(name, false);
    }
    return getSetConstrVarValue(module, name, value, get) ? Acad::eOk : Acad::eNotApplicable;
}

// The cut is found by name and index selects which of its values is meant. The text is converted
// to a number for a write and back to text after a read.
Acad::ErrorStatus getSetCutValueOfModule(Trx_Module* module, const Trx_String& cutName, int index, bool get,
                                         Trx_String& value)
{
    Trx_CutConstraint* cut = nullptr;
    if (!module->getCutConstraint(cutName, cut))
        return Acad::eNotApplicable;
    // atof gives 0 for text that does not start with a number, so such text is written as 0.
    double number = atof(value.c_str());
    if (!getSetCutValue(module, cut, index, number, get))
        return Acad::eNotApplicable;
    if (get)
        value = Trx_String(number, 7, false);
    return Acad::eOk;
}

Acad::ErrorStatus getSetMergedProfValue(MacroTabData* tab, const Trx_String& group, Trx_String& value, bool get)
{
    // A write fetches the group's whole property set first and changes only the profile name, so
    // that the other properties go back as they were.
    MacroProfData props;
    if (!tab->getMergedPropsOfGroup(group, props))
        return Acad::eNotApplicable;
    if (get) {
        value = props.profName;
    } else {
        props.profName = value;
        tab->setMergedPropsOfGroup(group, props);
    }
    return Acad::eOk;
}

Acad::ErrorStatus getSetBoltText(MacroTabData* tab, bool diameter, Trx_String& value, bool get)
{
    MacroBoltData* bolts = tab->getBoltData();
    // The diameter and hole kinds are not checked for the module type by the callers; a tab
    // without bolt data is turned away here instead.
    if (!bolts)
        return Acad::eNotApplicable;
    // text refers to the field inside the tab's bolt data, so the assignment below changes that
    // data directly and no call to store it follows.
    Trx_String& text = diameter ? bolts->diameter : bolts->holeTolerance;
    if (get)
        value = text;
    else
        text = value;
    return Acad::eOk;
}

// The reverse start of a bolt group: "1" means reversed when written; the
// sibling's flag on reading is true for a group that starts normally.
Acad::ErrorStatus getSetReverseStart(Trx_BoltModule* module, Trx_BoltPattern* pattern, bool first, bool get,
                                     Trx_String& value, AcTransaction* transaction)
{
    // Any text other than "1", the empty one included, is written as false.
    bool flag = value.equal("1", false);
    if (!getSetBoltPatternReverses(module, pattern, first, get, flag, transaction))
        return Acad::eNotApplicable;
    if (get)
        value = flag ? "0" : "1";
    return Acad::eOk;
}

// The base profile named by "Prof" + its number.
Trx_ProfPlacement* baseProfOf(Trx_DbMacro* macro, const Trx_String& prop)
{
    if (!prop.startsWith("Prof", true))
        return nullptr;
    Trx_String number = prop.getSubStringAt(4);
    // atoi alone would turn a malformed number into 0, and 0 is a real index: "Profx" would
    // quietly give the first base profile.
    if (!isNumber(number))
        return nullptr;
    Trx_ProfPlacement* prof = nullptr;
    if (macro->getBaseProf(atoi(number.c_str()), prof) != Acad::eOk)
        return nullptr;
    return prof;
}

// The counterpart of baseProfOf: index 0 gives "Prof0", which baseProfOf resolves to index 0
// again. The two must keep the same form.
Trx_String profProperty(int i)
{
    return Trx_String("Prof") + Trx_String(i);
}

}  // namespace

// ---- Through a mapping entry ----------------------------------------------

Acad::ErrorStatus VlObjectMap::getMacroVarValue(Trx_DbMacro* macro, MacroData* data, Trx_String& value,
                                                AcTransaction* transaction)
{
    return getSetMacroVarValue(macro, data, value, true, transaction);
}

Acad::ErrorStatus VlObjectMap::setMacroVarValue(Trx_DbMacro* macro, MacroData* data, Trx_String& value,
                                                AcTransaction* transaction)
{
    return getSetMacroVarValue(macro, data, value, false, transaction);
}

// Works in two stages: the loop offers the value to each module of the group, then the switch
// handles the kinds that belong to the macro itself. An entry is served by one stage only, because
// getSetModuleVarValue refuses the macro's own kinds.
Acad::ErrorStatus VlObjectMap::getSetMacroVarValue(Trx_DbMacro* dbMacro, MacroData* data, Trx_String& value, bool get,
                                                   AcTransaction* transaction)
{
    if (!dbMacro)
        return Acad::eNotApplicable;
    // Asserted for reads too, so the macro must be open for write in both directions.
    dbMacro->assertWriteEnabled();
    Trx_Macro* macro = dbMacro->getMacro();
    Trx_StringArray modules;
    // This test comes before the kind is looked at. Entries for general variables and base
    // profiles carry an empty objectName, so the lookup has to succeed for an empty group before
    // they can reach the switch.
    if (!getModNamesOfGroup(macro, objectName, modules))
        return Acad::eNotApplicable;
    // Every module of the group: on reading the last one that delivers wins.
    for (int i = 0; i < modules.logicalLength; ++i)
        getSetModuleVarValue(macro, data, modules[i], i, value, get, transaction);

    // For the kinds named in the cases, value still holds the caller's text here, since the loop
    // returned before touching it.
    switch (kind) {
        case VlKindGenVar:
            if (get)
                value = Trx_String(macro->generalVariableValue(property), 8, false);
            else
                macro->setGeneralVariable(property, atof(value.c_str()));
            return Acad::eOk;
        case VlKindPrPlName:
        case VlKindPrPlMaterial: {
            // Names and materials of base profiles can only be read; a write leaves prof null and
            // ends in eNotApplicable.
            Trx_ProfPlacement* prof = get ? baseProfOf(dbMacro, property) : nullptr;
            if (!prof)
                return Acad::eNotApplicable;
            return kind == VlKindPrPlName ? prof->getSectionName(value) : prof->getMaterial(value);
        }
        // The property joins a base profile and a column index: "Prof1;3" reads value 3 of the
        // section that base profile 1 uses. addAllBaseProfs builds these texts with the same
        // separator. Section dimensions cannot be written.
        case VlKindMemberSectionSize: {
            if (!get)
                return Acad::eNotApplicable;
            Trx_String profPart, indexPart;
            // The index must be a number: read as atoi alone, a malformed one
            // would quietly give the section's first dimension.
            if (!splitStringAtSymbol(property, ";", profPart, indexPart, true) || !isNumber(indexPart))
                return Acad::eNotApplicable;
            Trx_ProfPlacement* prof = baseProfOf(dbMacro, profPart);
            Trx_String section;
            if (!prof || prof->getSectionName(section) != Acad::eOk)
                return Acad::eNotApplicable;
            return getSectionValue(section, atoi(indexPart.c_str()), value);
        }
        // Module kinds end here. The results of the single modules are not collected, so eOk means
        // that the group was found, not that a module gave or took the value.
        default:
            return Acad::eOk;
    }
}

// Handles one entry for one module. The kind alone decides how property is read: as the name of a
// variable, a cut, a bolt pattern or a profile group. The bolt diameter and hole kinds do not use
// it.
Acad::ErrorStatus VlObjectMap::getSetModuleVarValue(Trx_Macro* macro, MacroData* data, Trx_String& moduleName,
                                                    int openArg, Trx_String& value, bool get,
                                                    AcTransaction* transaction)
{
    if (!macro || !data)
        return Acad::eNotApplicable;
    // These kinds belong to the macro, not to a module. They are refused before openModule, so no
    // module is opened for them. A new macro-level kind has to be added here as well as to the
    // switch in getSetMacroVarValue.
    if (kind == VlKindNone || kind == VlKindGenVar || kind == VlKindPrPlName || kind == VlKindPrPlMaterial ||
        kind == VlKindMemberSectionSize)
        return Acad::eNotApplicable;
    Trx_Module* module = nullptr;
    if (!openModule(macro, moduleName, module, openArg))
        return Acad::eNotApplicable;
    // The type is checked before anything is cast: the static_cast to Trx_BoltModule further down
    // is valid only because other modules have been turned away here.
    bool patternKind = isBoltCountKind(kind) || isReverseStartKind(kind);
    if (patternKind && module->typeCode() != kBoltModuleType)
        return Acad::eNotApplicable;
    MacroTabData* tab = findMacroTab(data, module);
    if (!tab)
        return Acad::eNotApplicable;

    if (kind == VlKindDistance)
        return getSetFlexFixValue(tab, module, property, get, value);
    // cutKindToIndex turns the kind back into the index from which addAllCuts made it with
    // cutIndexToKind.
    if (isCutKind(kind))
        return getSetCutValueOfModule(module, property, cutKindToIndex(kind), get, value);
    if (kind == VlKindBoltsDiameter || kind == VlKindBoltsHoleOffset)
        return getSetBoltText(tab, kind == VlKindBoltsDiameter, value, get);
    // Two kinds share this call; the last argument tells the first bolt count from the second.
    if (isBoltCountKind(kind))
        return getSetNrBolts(tab, property, value, get, kind == VlKindPatternNrBolts1) ? Acad::eOk
                                                                                       : Acad::eNotApplicable;
    if (isReverseStartKind(kind)) {
        auto* boltModule = static_cast<Trx_BoltModule*>(module);
        Trx_BoltPattern* pattern = boltModule->findPattern(property);
        if (!pattern)
            return Acad::eNotApplicable;
        return getSetReverseStart(boltModule, pattern, kind == VlKindPatternReverseStart1, get, value, transaction);
    }
    if (kind == VlKindOwnedMemberName)
        getSetMergedProfValue(tab, property, value, get);
    return Acad::eOk;
}

// ---- By name in a module group --------------------------------------------

Acad::ErrorStatus getSetGroupVarValue(const Trx_String& name, int type, Trx_Macro* macro, Trx_Module* module,
                                      MacroData* data, Trx_String& value, bool get, AcTransaction* transaction)
{
    // macro is not checked here because only the "gen." branch uses it.
    if (!module || !data)
        return Acad::eNotApplicable;
    MacroTabData* tab = findMacroTab(data, module);
    if (!tab)
        return Acad::eNotApplicable;
    bool numeric = isNumericType(type);
    // For a name such as "HP1.Cut" the prefix "HP1" names the object inside the module, and the
    // suffix tells which of its values is meant. The branches below test the suffixes one after
    // another, so their order decides how a name is understood.
    Trx_String prefix = getSubstrBefore(name, ".", true);

    if (numeric && name.startsWith("gen.", false)) {
        // The sheet's dot becomes the macro's underscore: "gen.Gap" looks for the general variable
        // "gen_Gap". The 4 is the length of "gen.".
        Trx_String genVar = Trx_String("gen_") + name.getSubStringAt(4);
        Trx_StringArray genVars;
        int index = -1;
        // A null macro leaves the list empty, so the search fails and the macro is not
        // dereferenced below.
        if (macro)
            macro->getGeneralVariables(genVars);
        if (!genVars.find(genVar, index, false))
            return Acad::eNotApplicable;
        if (get)
            value = Trx_String(macro->generalVariableValue(genVar), 4, false);
        else
            macro->setGeneralVariable(genVars[index], atof(value.c_str()));
        return Acad::eOk;
    }
    // Reading only. A write, or a prefix that names no placement, runs on to the text branch below
    // and ends there in eNotApplicable.
    if (!numeric && get && (name.endsWith(".Name", false) || name.endsWith(".Material", false))) {
        if (Trx_ProfPlacement* prpl = module->getNamedPrpl(prefix))
            return name.endsWith(".Name", false) ? prpl->getSectionName(value) : prpl->getMaterial(value);
    }
    // The position in this table is the index handed to getSetCutValue, so entries must not be
    // reordered: "HP1.CutLength" gives index 2 of the cut "HP1". The loop bound must follow the
    // table's length.
    static const char* const kCutSuffixes[] = {".Cut",        ".CutPoly",  ".CutLength", ".CutCenter", ".CutInside",
                                               ".CutOutside", ".Chamfer1", ".Chamfer2",  ".CutRadius"};
    int cutIndex = -1;
    // The loop needs no break: each suffix starts with its only dot, so a name can end in no more
    // than one of them.
    for (int i = 0; i < 9; ++i)
        if (name.endsWith(kCutSuffixes[i], false))
            cutIndex = i;
    if (cutIndex >= 0 && numeric)
        return getSetCutValueOfModule(module, prefix, cutIndex, get, value);
    // The prefix plays no part here, because the diameter and the hole tolerance are held once per
    // tab, not per pattern.
    if (numeric && (name.endsWith(".Diameter", false) || name.endsWith(".HoleOffset", false)))
        return getSetBoltText(tab, name.endsWith(".Diameter", false), value, get);
    // Tested before the split by type, so a bolt count may be declared as a number or as text.
    if (name.endsWith(".NrBolts1", false) || name.endsWith(".NrBolts2", false))
        return getSetNrBolts(tab, prefix, value, get, name.endsWith(".NrBolts1", false)) ? Acad::eOk
                                                                                         : Acad::eNotApplicable;
    // The member name is the last thing a text variable can mean; past this block the type is
    // numeric.
    if (!numeric) {
        if (name.endsWith(".MemberName", false))
            return getSetMergedProfValue(tab, prefix, value, get);
        return Acad::eNotApplicable;
    }
    bool first = name.endsWith(".ReverseStart1", false);
    // The fallback for numeric names: whatever matched no suffix is taken as a constraint variable
    // under its full name, dot included. A new numeric suffix must therefore be tested above this
    // line.
    if (!first && !name.endsWith(".ReverseStart2", false))
        return getSetFlexFixValue(tab, module, name, get, value);
    // Must stay ahead of the static_cast, which does not check the type itself.
    if (module->typeCode() != kBoltModuleType)
        return Acad::eNotApplicable;
    auto* boltModule = static_cast<Trx_BoltModule*>(module);
    Trx_BoltPattern* pattern = boltModule->findPattern(prefix);
    if (!pattern)
        return Acad::eNotApplicable;
    return getSetReverseStart(boltModule, pattern, first, get, value, transaction);
}

// ---- The mapping's dispatch -------------------------------------------------

Acad::ErrorStatus VlSSMapping::getMacroVarValue(const Trx_String& name, const int& type, Trx_String& value,
                                                VlDlgStandardsData& data)
{
    return getSetMacroVarValue(name, type, value, data, true);
}

Acad::ErrorStatus VlSSMapping::setMacroVarValue(const Trx_String& name, const int& type, Trx_String& value,
                                                VlDlgStandardsData& data)
{
    return getSetMacroVarValue(name, type, value, data, false);
}

// In a module group a value is read from the first module that has it and
// written into every module, and a write then goes through the variable's
// entry as in the other modes.
Acad::ErrorStatus VlSSMapping::getSetMacroVarValue(const Trx_String& name, const int& type, Trx_String& value,
                                                   VlDlgStandardsData& data, bool get)
{
    if (!data.macro)
        return Acad::eNotApplicable;
    data.macro->assertWriteEnabled();
    // A declaration without a name maps to nothing.
    if (name.isEmpty())
        return Acad::eNotApplicable;
    if (m_mode == VlMapModuleGroup) {
        Trx_Macro* macro = data.macro->getMacro();
        Trx_StringArray modules;
        getModNamesOfGroup(macro, data.moduleGroupName, modules);
        for (int i = 0; i < modules.logicalLength; ++i) {
            Trx_Module* module = macro->findModuleWrite(modules[i]);
            // get is tested last on purpose: a write has then already made its call when the
            // condition fails, and the loop goes on to the next module, while a successful read
            // returns at once.
            if (module &&
                getSetGroupVarValue(name, type, macro, module, data.macroData, value, get, data.transaction) ==
                    Acad::eOk &&
                get)
                return Acad::eOk;
        }
        // A read that no module could answer does not fall back on the mapping entries; only a
        // write goes on.
        if (get)
            return Acad::eNotApplicable;
    }
    // In a module group the status of a write comes from this second step alone; what the modules
    // returned in the loop does not enter into it.
    int index = -1;
    if (findSSVar(name, type, index) != Acad::eOk)
        return Acad::eNotApplicable;
    // The entry supplies the object, property and kind, so from here on the sheet's variable name
    // no longer matters.
    VlObjectMap& entry = m_entries[index];
    return get ? entry.getMacroVarValue(data.macro, data.macroData, value, data.transaction)
               : entry.setMacroVarValue(data.macro, data.macroData, value, data.transaction);
}

// ---- The list of mappable properties ------------------------------------------

void VlSSMapping::addEntry(const Trx_String& object, const Trx_String& property, int kind, int visibility,
                           const Trx_String& dimension)
{
    // No search for an equal entry is made. Modules of one group share their object name, so a
    // property they have in common is listed once for each of them.
    VlObjectMap entry;
    entry.objectName = object;
    entry.property = property;
    entry.kind = kind;
    entry.visibility = visibility;
    entry.dimensionName = dimension;
    m_entries.append(entry);
}

// Walks the modules first, then adds what belongs to the macro as a whole. Entries are appended to
// those already in m_entries, so a caller who wants a fresh list must start with an empty one.
Acad::ErrorStatus VlSSMapping::initAllVarsFromMacro(Trx_DbMacro* dbMacro, AcTransaction* transaction)
{
    if (!dbMacro)
        return Acad::eNotApplicable;
    // Read access is enough, since listing the properties writes nothing to the macro.
    dbMacro->assertReadEnabled();
    Trx_Macro* macro = dbMacro->getMacro();
    Trx_StringArray names;
    macro->getModuleNames(names);
    for (int i = 0; i < names.logicalLength; ++i) {
        Trx_Module* module = macro->findModule(names[i]);
        if (!module)
            continue;
        // The same name that findMacroTab looks up, so entries are listed under the name by which
        // the module's tab is found.
        Trx_String object = module->groupOrName();
        addAllVariables(module, object);
        addAllCuts(module, object);
        // addAllPatterns casts the module without a check of its own and relies on this test.
        if (module->typeCode() == kBoltModuleType)
            addAllPatterns(module, object, transaction);
        if (module->typeCode() == kProfPlacementModuleType)
            addAllProfPlacements(module, object, transaction);
    }
    addAllBaseProfs(dbMacro, transaction);
    addAllGenVars(macro);
    return Acad::eOk;
}

void VlSSMapping::addAllVariables(Trx_Module* module, const Trx_String& object)
{
    Trx_StringArray names;
    AcArray<int> visible, settable;
    if (!module->getDialogVariables(names, visible, settable))
        return;
    for (int i = 0; i < names.logicalLength; ++i) {
        // The two flags are independent and give four visibilities; a variable that is shown but
        // cannot be set becomes VlVisibleNotSettable. names, visible and settable are parallel
        // lists.
        int visibility = visible[i] ? (settable[i] ? VlVisibleSettable : VlVisibleNotSettable)
                                    : (settable[i] ? VlInvisibleSettable : VlInvisibleNotSettable);
        addEntry(object, names[i], VlKindDistance, visibility);
    }
}

void VlSSMapping::addAllCuts(Trx_Module* module, const Trx_String& object)
{
    Trx_StringArray names;
    AcArray<int> types;
    if (!module->getCutConstraints(names, types))
        return;
    for (int i = 0; i < names.logicalLength; ++i) {
        AcArray<int> offsets;
        // The type of a cut decides which of its values exist. Each becomes an entry of its own:
        // offsets 0 and 2 give two entries with the same property name and different kinds.
        getCutOffsets(types[i], offsets);
        for (int j = 0; j < offsets.length(); ++j)
            addEntry(object, names[i], cutIndexToKind(offsets[j]));
    }
}

void VlSSMapping::addAllPatterns(Trx_Module* module, const Trx_String& object, AcTransaction* transaction)
{
    auto* boltModule = static_cast<Trx_BoltModule*>(module);
    // The property stays empty because these two values apply to all bolts of the tab;
    // getSetBoltText takes no pattern name.
    addEntry(object, Trx_String(), VlKindBoltsDiameter);
    addEntry(object, Trx_String(), VlKindBoltsHoleOffset);
    AcArray<AcDbObjectId> ids;
    boltModule->getPatternIds(ids);
    for (int i = 0; i < ids.length(); ++i) {
        Trx_BoltPattern* pattern = nullptr;
        // A pattern that cannot be obtained is left out and the others are still listed.
        if (!boltModule->getPattern(ids[i], pattern, transaction))
            continue;
        addEntry(object, pattern->name, VlKindPatternNrBolts1);
        addEntry(object, pattern->name, VlKindPatternReverseStart1);
        // Only a shape with two groups has a second bolt count and a second start; other patterns
        // get the first pair alone.
        if (pattern->shapeTypeCode == kTwoGroupPatternShape) {
            addEntry(object, pattern->name, VlKindPatternNrBolts2);
            addEntry(object, pattern->name, VlKindPatternReverseStart2);
        }
    }
}

void VlSSMapping::addAllProfPlacements(Trx_Module* module, const Trx_String& object, AcTransaction* transaction)
{
    Trx_StringArray names;
    module->getProfPlacementNames(names, transaction);
    for (int i = 0; i < names.logicalLength; ++i)
        if (!names[i].isEmpty())
            addEntry(object, names[i], VlKindOwnedMemberName);
}

void VlSSMapping::addAllBaseProfs(Trx_DbMacro* macro, AcTransaction*)
{
    // Base profiles count from 0, the same index that baseProfOf reads back from "Prof0".
    for (int i = 0; i < macro->baseProfCount(); ++i) {
        addEntry(Trx_String(), profProperty(i), VlKindPrPlName);
        addEntry(Trx_String(), profProperty(i), VlKindPrPlMaterial);
        Trx_ProfPlacement* prof = nullptr;
        Trx_String section;
        Trx_StringArray columns;
        // The order matters: prof is used only after getBaseProf has succeeded, and section only
        // after it has been filled. A failure drops just the dimensions of this profile; its name
        // and material entries are already in the list.
        if (macro->getBaseProf(i, prof) != Acad::eOk || prof->getSectionName(section) != Acad::eOk ||
            getSectionColumnNames(section, columns) != Acad::eOk)
            continue;
        // The column's position goes into the property, "Prof0;2" for the third column, and is
        // later passed to getSectionValue as the index. The column's name is kept only as
        // dimensionName.
        for (int j = 0; j < columns.logicalLength; ++j)
            addEntry(Trx_String(), profProperty(i) + ";" + Trx_String(j), VlKindMemberSectionSize, VlVisibleSettable,
                     columns[j]);
    }
}

void VlSSMapping::addAllGenVars(Trx_Macro* macro)
{
    Trx_StringArray names;
    macro->getGeneralVariables(names);
    // The object name is empty because a general variable belongs to the macro and not to a module
    // group.
    for (int i = 0; i < names.logicalLength; ++i)
        addEntry(Trx_String(), names[i], VlKindGenVar);
}
