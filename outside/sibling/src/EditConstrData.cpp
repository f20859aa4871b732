// EditConstrData.cpp - the constraint functions, acting on the constraint
// drawing and recording every call.
#include "EditConstrData.h"

#include <algorithm>
#include <cstdio>

#include "ConstrDrawing.h"
#include "NameHelpers.h"
#include "trx_host_record.h"

namespace {

// Carries out constraint editing calls on an in-memory drawing of macros, modules, constraints and
// geometry, and logs calls as text lines. Callers pass an EditConstrData as a void pointer, whose
// macroId and currentModule select the module to work on, so both must be set first. The parallel
// lists in that data are a working copy: load fills them from the module, while UpdateConstraint
// and UpdateVarsEqs write edits back. Operations that add, delete or reorder constraints load
// again, so that list positions keep matching the module's rows.
EditConstrData* asData(void* data)
{
    return static_cast<EditConstrData*>(data);
}

void record(std::string line)
{
    // Only the newest entry counts: once another operation follows BeginEditorCommand, lines are
    // no longer marked. The empty test must come first because back() needs an element.
    const auto& handOvers = trx::host::editorCommands();
    if (!handOvers.empty() && handOvers.back().operation == "BeginEditorCommand")
        line += " (editor command)";
    ConstrDrawing::current().calls.push_back(line);
}

std::string number(double value)
{
    char text[40];
    // Seventeen significant digits let a double be read back exactly, at the price of texts such
    // as 0.10000000000000001 for 0.1.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string idText(const AcDbObjectId& id)
{
    return std::to_string(id.asOldId());
}

ConstrModule* currentModule(EditConstrData* data)
{
    return ConstrDrawing::current().findModule(data->macroId, data->currentModule);
}

// Turns a zero-based row into the stored constraint, or null when the module is unknown or the row
// is out of range. The pointer refers into the module's own list, so don't keep it across an
// insertion or removal.
ConstrEntry* constraintAt(EditConstrData* data, int row)
{
    ConstrModule* module = currentModule(data);
    if (module == nullptr || row < 0 || row >= static_cast<int>(module->constraints.size()))
        return nullptr;
    return &module->constraints[static_cast<size_t>(row)];
}

// Searches the current module only; an id belonging to another module's geometry gives null.
GeomEntry* geometryOf(EditConstrData* data, const AcDbObjectId& id)
{
    ConstrModule* module = currentModule(data);
    if (module == nullptr)
        return nullptr;
    for (GeomEntry& entry : module->geometry)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void reloadModuleNames(EditConstrData* data)
{
    // Emptied before the lookup, so an unknown macro leaves no names rather than those of the
    // previous one.
    data->moduleNames.setLogicalLength(0);
    if (ConstrMacro* macro = ConstrDrawing::current().findMacro(data->macroId))
        for (const ConstrModule& module : macro->modules)
            data->moduleNames.append(module.name);
}

// The lists in the data can be shorter than the module's rows, so a position outside the list
// yields the fallback instead of being read.
template <class T>
T at(const AcArray<T>& list, int i, T fallback)
{
    return i >= 0 && i < list.length() ? list[i] : fallback;
}

Trx_String textAt(const Trx_StringArray& list, int i)
{
    return i >= 0 && i < list.logicalLength ? list[i] : Trx_String();
}

}  // namespace

ConstrDrawing& ConstrDrawing::current()
{
    static ConstrDrawing* drawing = new ConstrDrawing;
    return *drawing;
}

void ConstrDrawing::clear()
{
    macros.clear();
    settings.clear();
    pickedMacros.clear();
    commandResult = true;
    cutDialogEscaped = false;
    calls.clear();
    // New constraint ids are made by raising this first, so the first one after a clear is 101.
    lastConstrId = 100;
}

ConstrMacro* ConstrDrawing::findMacro(const AcDbObjectId& id)
{
    for (ConstrMacro& macro : macros)
        if (macro.id == id)
            return &macro;
    return nullptr;
}

// The first module whose name compares equal wins. RemoveModule compares with the same flag, so
// both agree on which names match.
ConstrModule* ConstrDrawing::findModule(const AcDbObjectId& macro, const Trx_String& name)
{
    ConstrMacro* owner = findMacro(macro);
    if (owner == nullptr)
        return nullptr;
    for (ConstrModule& module : owner->modules)
        if (module.name.equal(name, false))
            return &module;
    return nullptr;
}

EditConstrData ConstrDrawing::dataFor(const AcDbObjectId& macro, const Trx_String& module)
{
    EditConstrData data;
    data.macroId = macro;
    data.currentModule = module;
    // load doesn't touch moduleNames, so the name list needs its own refresh.
    reloadModuleNames(&data);
    load(data);
    return data;
}

void ConstrDrawing::load(EditConstrData& data)
{
    // Every list is emptied before the module is looked up. With an unknown module the data
    // therefore ends up with no rows, not with those of the module shown before.
    data.constrIds.setLogicalLength(0);
    data.cutMarkers.setLogicalLength(0);
    data.constrRows.setLogicalLength(0);
    data.toggleLists.setLogicalLength(0);
    data.fieldKinds.setLogicalLength(0);
    data.constrTexts.setLogicalLength(0);
    data.constrVarNames.setLogicalLength(0);
    data.choiceIndexes.setLogicalLength(0);
    data.choiceItems.setLogicalLength(0);
    data.firstChecks.setLogicalLength(0);
    data.secondChecks.setLogicalLength(0);
    data.toggleStates.setLogicalLength(0);
    data.geomRows.setLogicalLength(0);
    data.nameTags.setLogicalLength(0);
    data.flexChoices.setLogicalLength(0);
    data.participation.setLogicalLength(0);
    data.geomIds.setLogicalLength(0);
    data.flexValues.setLogicalLength(0);
    data.varNames.setLogicalLength(0);
    data.varValues.setLogicalLength(0);
    data.varTypes.setLogicalLength(0);
    data.dimNames.setLogicalLength(0);
    data.dimValues.setLogicalLength(0);
    data.equations.setLogicalLength(0);
    ConstrModule* module = findModule(data.macroId, data.currentModule);
    if (module == nullptr)
        return;
    // Each constraint appends exactly once to each of these lists, so index i means the same
    // constraint in all of them. A new list needs a reset above and an append here, or the
    // positions drift apart.
    for (const ConstrEntry& c : module->constraints) {
        data.constrIds.append(c.id);
        data.cutMarkers.append(c.cutMarker);
        data.constrRows.append(c.row);
        data.toggleLists.append(c.toggles);
        data.fieldKinds.append(c.kinds);
        data.constrTexts.append(c.text);
        data.constrVarNames.append(c.varName);
        data.choiceIndexes.append(c.choice);
        data.choiceItems.append(c.choiceItems);
        data.firstChecks.append(c.firstCheck);
        data.secondChecks.append(c.secondCheck);
        data.toggleStates.append(c.toggleStates);
    }
    // Geometry lists share an index of their own, unrelated to the constraint rows.
    for (const GeomEntry& g : module->geometry) {
        data.geomRows.append(g.row);
        data.nameTags.append(g.nameTag);
        data.flexChoices.append(g.flexChoice);
        data.participation.append(g.participation);
        data.geomIds.append(g.id);
        data.flexValues.append(g.flexValue);
    }
    // Variables, equations and dimensions are copied as whole lists. UpdateVarsEqs writes the
    // first two back; the dimension lists are not written back by it.
    data.varNames = module->varNames;
    data.varValues = module->varValues;
    data.varTypes = module->varTypes;
    data.dimNames = module->dimNames;
    data.dimValues = module->dimValues;
    data.equations = module->equations;
}

bool MacroGetModules(void* data, Trx_StringArray& names)
{
    if (data == nullptr)
        return false;
    reloadModuleNames(asData(data));
    names = asData(data)->moduleNames;
    record("MacroGetModules");
    return true;
}

bool SetCurrentModule(void* data, Trx_String name)
{
    if (data == nullptr)
        return false;
    record("SetCurrentModule " + name.str());
    // Must be set before load, which finds the module by this name. An unknown name is accepted
    // too: the lists are then empty and the call still returns true.
    asData(data)->currentModule = name;
    ConstrDrawing::current().load(*asData(data));
    return true;
}

bool SelectOtherMacro(void* data)
{
    if (data == nullptr)
        return false;
    ConstrDrawing& drawing = ConstrDrawing::current();
    AcDbObjectId picked;
    // Picks are used up in order, front first. With none queued, picked keeps its default value.
    if (!drawing.pickedMacros.empty()) {
        picked = drawing.pickedMacros.front();
        drawing.pickedMacros.pop_front();
    }
    record("SelectOtherMacro " + idText(picked));
    // A refused pick has already left the queue, and macroId keeps its old value.
    if (picked.isNull() || drawing.findMacro(picked) == nullptr)
        return false;
    asData(data)->macroId = picked;
    // Only the module names follow the new macro; currentModule and the row lists stay as they
    // were until SetCurrentModule is called.
    reloadModuleNames(asData(data));
    return true;
}

bool StartMacroCommand(void* data, const int& code)
{
    if (data == nullptr)
        return false;
    ConstrDrawing& drawing = ConstrDrawing::current();
    record("StartMacroCommand " + std::to_string(code));
    // A failing command is logged but changes nothing.
    if (!drawing.commandResult)
        return false;
    EditConstrData* d = asData(data);
    // Code 11 adds a module and codes 0 to 10 add a constraint to the current module. Other codes
    // change nothing and still return true.
    if (code == 11) {
        if (ConstrMacro* macro = drawing.findMacro(d->macroId)) {
            ConstrModule added;
            added.name = findNonExistingString(d->moduleNames, "Module 1");
            macro->modules.push_back(added);
        }
        reloadModuleNames(d);
    } else if (code >= 0 && code <= 10) {
        if (ConstrModule* module = currentModule(d)) {
            ConstrEntry added;
            added.id = ++drawing.lastConstrId;
            added.row.append("New " + std::to_string(code));
            // Fills the row up to four cells: code 3 gives "New 3" followed by three empty texts.
            for (int column = 2; column <= 4; ++column)
                added.row.append("");
            module->constraints.push_back(added);
            // Makes the new constraint the current one, so VarNameInUse leaves it out of its
            // comparison.
            d->currentConstrId = added.id;
        }
        drawing.load(*d);
    }
    return true;
}

bool RenameModule(void* data, Trx_String name)
{
    if (data == nullptr)
        return false;
    EditConstrData* d = asData(data);
    // Logged before the change, while currentModule still holds the old name.
    record("RenameModule " + d->currentModule.str() + " " + name.str());
    ConstrModule* module = currentModule(d);
    if (module == nullptr || name.isEmpty())
        return false;
    ConstrModule* other = ConstrDrawing::current().findModule(d->macroId, name);
    // Finding the module itself is no clash, so a name that compares equal to its present one is
    // accepted. Any other module with that name blocks the renaming.
    if (other != nullptr && other != module)
        return false;
    module->name = name;
    // The data finds its module by name, so this must change together with the module or later
    // lookups would miss it.
    d->currentModule = name;
    reloadModuleNames(d);
    return true;
}

bool RemoveModule(void* data, Trx_String name)
{
    if (data == nullptr)
        return false;
    EditConstrData* d = asData(data);
    record("RemoveModule " + name.str());
    // Removes each module whose name matches. No match, or an unknown macro, still counts as
    // success.
    if (ConstrMacro* macro = ConstrDrawing::current().findMacro(d->macroId))
        std::erase_if(macro->modules, [&](const ConstrModule& m) { return m.name.equal(name, false); });
    reloadModuleNames(d);
    return true;
}

bool ZoomCommand()
{
    record("ZoomCommand");
    return true;
}

bool UpdateConstraint(void* data, int& row)
{
    if (data == nullptr)
        return false;
    EditConstrData* d = asData(data);
    ConstrEntry* entry = constraintAt(d, row);
    if (entry == nullptr)
        return false;
    // The edited values are taken from the data's lists at the same row. Where a list is too
    // short, the entry gets empty text, an unset check or choice -1.
    entry->text = textAt(d->constrTexts, row);
    entry->varName = textAt(d->constrVarNames, row);
    entry->firstCheck = at(d->firstChecks, row, false);
    entry->secondCheck = at(d->secondChecks, row, false);
    entry->choice = at(d->choiceIndexes, row, -1);
    // Unlike the fields above, the toggles keep their stored values when the data has no list for
    // this row.
    if (row < d->toggleStates.logicalLength)
        entry->toggleStates = d->toggleStates[row];
    std::string states;
    // Joins the states with commas for the log, such as 1,0,1; no toggles give an empty text.
    for (int i = 0; i < entry->toggleStates.length(); ++i)
        states += (i ? "," : "") + std::to_string(entry->toggleStates[i]);
    record("UpdateConstraint " + std::to_string(row) + " text=" + entry->text.str() + " name=" + entry->varName.str() +
           " checks=" + std::to_string(entry->firstCheck) + "," + std::to_string(entry->secondCheck) +
           " choice=" + std::to_string(entry->choice) + " toggles=" + states);
    return true;
}

bool DeleteConstraint(void* data, int& row)
{
    if (data == nullptr)
        return false;
    record("DeleteConstraint " + std::to_string(row));
    EditConstrData* d = asData(data);
    ConstrModule* module = currentModule(d);
    // A non-null result also proves that module exists and row is in range, which the erase below
    // relies on.
    if (constraintAt(d, row) == nullptr)
        return false;
    module->constraints.erase(module->constraints.begin() + row);
    // Later rows have moved up by one, so the lists are filled again to keep row numbers in step.
    ConstrDrawing::current().load(*d);
    return true;
}

bool SortConstraints(void* data, const int& firstColumn, const int& secondColumn)
{
    if (data == nullptr)
        return false;
    record("SortConstraints " + std::to_string(firstColumn) + " " + std::to_string(secondColumn));
    EditConstrData* d = asData(data);
    ConstrModule* module = currentModule(d);
    if (module == nullptr)
        return false;
    // Columns count from one, cells from zero: column 2 reads cell 1. Column 0 becomes -1, for
    // which textAt returns empty text, so that key ties for all rows.
    int first = firstColumn - 1;
    int second = secondColumn - 1;
    // Sorted by position, then rebuilt by copies: the entries' text arrays are
    // copied, never moved.
    std::vector<size_t> order(module->constraints.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions, not entries: first cells B, A, C give the order 1, 0, 2. The second column
    // decides only when the first is equal, and the stable sort keeps rows that tie on both in
    // their present order.
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const ConstrEntry& a = module->constraints[x];
        const ConstrEntry& b = module->constraints[y];
        Trx_String a1 = textAt(a.row, first), b1 = textAt(b.row, first);
        if (!(a1 == b1))
            return a1 < b1;
        return textAt(a.row, second) < textAt(b.row, second);
    });
    std::vector<ConstrEntry> sorted;
    for (size_t i : order)
        sorted.push_back(module->constraints[i]);
    module->constraints = sorted;
    ConstrDrawing::current().load(*d);
    return true;
}

bool HighlightConstraint(void* data, int& row)
{
    if (data == nullptr)
        return false;
    // Only logged; the row is not checked against the module.
    record("HighlightConstraint " + std::to_string(row));
    return true;
}

bool UnHighlightConstraints()
{
    record("UnHighlightConstraints");
    return true;
}

bool VarNameInUse(void* data, const Trx_String& name, bool& inUse)
{
    // Set before the checks, so the caller also reads false when the call fails.
    inUse = false;
    if (data == nullptr)
        return false;
    EditConstrData* d = asData(data);
    ConstrModule* module = currentModule(d);
    if (module == nullptr)
        return false;
    inUse = module->varNames.contains(name, false);
    // The constraint being edited is skipped so that its own name isn't reported as taken. The
    // module's variable names, tested above, have no such exception.
    for (const ConstrEntry& c : module->constraints)
        if (c.id != d->currentConstrId && c.varName.equal(name, false))
            inUse = true;
    return true;
}

bool ConstrContextMenu(void* data, const int& row, Trx_StringArray& texts, AcArray<int>& actions, AcArray<int>& checked)
{
    // The outputs are emptied first, so a failed call never leaves entries of an earlier menu in
    // them.
    texts.setLogicalLength(0);
    actions.setLogicalLength(0);
    checked.setLogicalLength(0);
    if (data == nullptr)
        return false;
    record("ConstrContextMenu " + std::to_string(row));
    ConstrEntry* entry = constraintAt(asData(data), row);
    // A constraint without menu texts has no menu, which is reported as false just like a bad row.
    if (entry == nullptr || entry->menuTexts.logicalLength == 0)
        return false;
    texts = entry->menuTexts;
    actions = entry->menuActions;
    checked = entry->menuChecked;
    return true;
}

bool ContextMenuAction(void* data, int& row, int& action)
{
    if (data == nullptr)
        return false;
    record("ContextMenuAction " + std::to_string(row) + " " + std::to_string(action));
    return true;
}

bool StartEditMacroCutDlg(const AcDbObjectId& macroId, const Trx_String& module, const int32_t& constrId, bool& escaped)
{
    record("StartEditMacroCutDlg " + idText(macroId) + " " + module.str() + " " + std::to_string(constrId));
    // The answer comes from the drawing's preset flag, not from a dialog; the return value is true
    // either way.
    escaped = ConstrDrawing::current().cutDialogEscaped;
    return true;
}

bool SetNameTags(void* data, const AcArray<AcDbObjectId>& ids, const Trx_StringArray& names)
{
    if (data == nullptr)
        return false;
    std::string line = "SetNameTags";
    for (int i = 0; i < ids.length(); ++i) {
        // An id beyond the end of names gets an empty text, which clears its tag.
        Trx_String name = textAt(names, i);
        line += (i ? "," : " ") + name.str();
        // Ids not found in the current module appear in the log line but change nothing.
        if (GeomEntry* entry = geometryOf(asData(data), ids[i]))
            entry->nameTag = name;
    }
    record(line);
    return true;
}

bool UpdateGeomFlexibility(void* data, const AcDbObjectId& id, int32_t& value, int item)
{
    if (data == nullptr)
        return false;
    // Logged before value is overwritten, so the line shows what the caller passed in.
    record("UpdateGeomFlexibility " + idText(id) + " " + std::to_string(value) + " " + std::to_string(item));
    GeomEntry* entry = geometryOf(asData(data), id);
    if (entry == nullptr)
        return false;
    // item counts from one and the stored choice from zero: item 3 stores choice 2 and value 3,
    // and hands 3 back through value.
    entry->flexChoice = item - 1;
    entry->flexValue = item;
    value = item;
    ConstrDrawing::current().load(*asData(data));
    return true;
}

bool UpdateConstrGeom(void* data, const AcDbObjectId& id, bool takesPart)
{
    if (data == nullptr)
        return false;
    record("UpdateConstrGeom " + idText(id) + " " + std::to_string(takesPart));
    GeomEntry* entry = geometryOf(asData(data), id);
    if (entry == nullptr)
        return false;
    entry->participation = takesPart ? 1 : 0;
    // Refreshes participation in the data, which would otherwise still show the old state.
    ConstrDrawing::current().load(*asData(data));
    return true;
}

bool HighlightObject(const AcDbObjectId& id)
{
    record("HighlightObject " + idText(id));
    return true;
}

bool UnHighlightObject(const AcDbObjectId& id)
{
    record("UnHighlightObject " + idText(id));
    return true;
}

bool UpdateVarsEqs(void* data)
{
    if (data == nullptr)
        return false;
    EditConstrData* d = asData(data);
    std::string line = "UpdateVarsEqs";
    // Writes name=value:type for each variable, then the equations after a bar, as in
    // "UpdateVarsEqs a=1.5:0;b=2:1 |a=b". Missing values or types are written as 0.
    for (int i = 0; i < d->varNames.logicalLength; ++i)
        line += (i ? ";" : " ") + d->varNames[i].str() + "=" + number(at(d->varValues, i, 0.0)) + ":" +
                std::to_string(at<int16_t>(d->varTypes, i, 0));
    line += " |";
    for (int i = 0; i < d->equations.logicalLength; ++i)
        line += (i ? ";" : "") + d->equations[i].str();
    record(line);
    // The data's lists replace the module's completely, so a variable dropped from the data
    // disappears from the module. Without a current module the call is only logged and still
    // returns true.
    if (ConstrModule* module = currentModule(d)) {
        module->varNames = d->varNames;
        module->varValues = d->varValues;
        module->varTypes = d->varTypes;
        module->equations = d->equations;
    }
    return true;
}

bool hasOnlyLettersNumbers(const Trx_String& name)
{
    // Accepts ASCII letters and digits only, so a space or underscore fails. An empty name passes,
    // because the loop finds nothing to reject.
    for (char c : name.str())
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool startsWithNumber(const Trx_String& name)
{
    // Looks at the first character alone: "2a" gives true, "a2" false.
    return name.charAt(0) >= '0' && name.charAt(0) <= '9';
}
