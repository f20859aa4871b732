// StandardsRun.cpp - the host program's standards calculation subcommand.
#include "StandardsRun.h"

#include <string>
#include <type_traits>
#include <vector>

#include <Drawing.h>
#include <Trx_Timer.h>
#include <acutads.h>
#include <dbtrans.h>

#include "ModuleSession.h"
#include "standards/StartDlgStandardsSS.h"
#include "standards/VlDlgStandardsData.h"

namespace trxhost {

namespace {

// The module's exported entry as the sibling module calls it. Its name is
// looked up mangled, so the declaration it was mangled from is checked here:
// changing the entry's signature fails this build, not the lookup at run time.
using StartDlgStandardsSSFn = bool(VlDlgStandardsData&);
static_assert(std::is_same_v<decltype(StartDlgStandardsSS), StartDlgStandardsSSFn>,
              "kStartDlgStandardsSS is the mangled name of bool(VlDlgStandardsData&)");
// In this mangling 19 and 18 count the letters of the two names and R marks the reference. The
// return type is not part of it, so a changed one would still be found by the lookup and only the
// assertion above stops it.
const char* const kStartDlgStandardsSS = "_Z19StartDlgStandardsSSR18VlDlgStandardsData";

const char* sectionName(const VlVarCell& cell)
{
    return cell.isInput() ? "Input" : cell.isOutput() ? "Output" : "Local";
}

// Prints the cells of one type in array order. The caller runs it once per type over the same
// array, which groups the output.
void printVariables(const VlVarCells& cells, VlCellType type)
{
    for (int i = 0; i < cells.length(); ++i) {
        const VlVarCell& cell = cells[i];
        if (cell.cellType == type)
            acutPrintf("  %-7s %-20s = %s\n", sectionName(cell), cell.name.c_str(), cell.value.c_str());
    }
}

}  // namespace

// Works in the order arguments, module entry, drawing, macro, calculation, print. A step that
// fails prints its reason and returns 1, so the entry is called only with a macro that was found.
int runStandards(ModuleSession& session, const HostOptions& options)
{
    std::vector<std::string> positional;
    Trx_StringArray genNames, genValues;
    for (const std::string& argument : options.arguments) {
        // An argument with an equals sign is a general variable wherever it stands, and the first
        // sign splits it: "gen_a=b=c" gives the name "gen_a" and the value "b=c".
        size_t equals = argument.find('=');
        if (equals != std::string::npos) {
            genNames.append(Trx_String(argument.substr(0, equals)));
            genValues.append(Trx_String(argument.substr(equals + 1)));
        } else {
            positional.push_back(argument);
        }
    }
    // The default variable stands in only when none was given; a single given one replaces it.
    // Both arrays grow together, so one index serves name and value.
    if (genNames.logicalLength == 0) {
        genNames.append(kDefaultGenVarName);
        genValues.append(kDefaultGenVarValue);
    }
    // These go by position, so a mapping key can be given only after a standard and a macro.
    // Further ones are ignored.
    const std::string standard = positional.size() > 0 ? positional[0] : kDefaultStandard;
    const std::string macroName = positional.size() > 1 ? positional[1] : kDefaultMacro;
    const std::string key = positional.size() > 2 ? positional[2] : kDefaultMappingKey;

    auto* start = session.loader().exported<StartDlgStandardsSSFn>(kStartDlgStandardsSS);
    if (start == nullptr) {
        acutPrintf("The module exports no StartDlgStandardsSS.\n");
        return 1;
    }

    Trx_String error;
    if (!Drawing::current().readFromFile(kDefaultDrawing, error)) {
        acutPrintf("Cannot read the drawing %s: %s\n", kDefaultDrawing, error.c_str());
        return 1;
    }
    Trx_DbMacro* macro = Drawing::current().findMacro(macroName.c_str());
    if (macro == nullptr) {
        acutPrintf("The drawing has no macro %s.\n", macroName.c_str());
        return 1;
    }

    // Filled field by field as the sibling does; the module's initialize
    // would do the same but is not among the entries the host looks up.
    AcTransaction transaction;
    VlDlgStandardsData data;
    data.mode = VlRunFromMacro;
    data.standardName = standard.c_str();
    data.mappingKey = key.c_str();
    const Trx_String modulePrefix = "Module.";
    // "Module.Bolts" gives the group name "Bolts", while mappingKey keeps the whole text.
    if (data.mappingKey.startsWith(modulePrefix, false))
        data.moduleGroupName = data.mappingKey.getSubStringAt(modulePrefix.length());
    data.macro = macro;
    data.macroData = macro->macroData();
    // The transaction is a local declared before data, so it is destroyed after data and the
    // pointer holds throughout the call.
    data.transaction = &transaction;
    data.genVarNames = genNames;
    data.genVarValues = genValues;

    acutPrintf("Standards calculation: standard %s, macro %s, mapping key %s\n", standard.c_str(), macroName.c_str(),
               key.c_str());
    for (int i = 0; i < genNames.logicalLength; ++i)
        acutPrintf("  General %-18s = %s\n", genNames[i].c_str(), genValues[i].c_str());

    // Emptied right before the call, so the writes listed at the end are those of this
    // calculation.
    clearDrawingRecords();
    if (!start(data)) {
        acutPrintf("The standards calculation failed.\n");
        return 1;
    }
    acutPrintf("Inputs read from the macro:\n");
    // Nothing above fills varCells; the entry does so through the reference it receives.
    printVariables(data.varCells, VlInputCell);
    acutPrintf("Outputs calculated:\n");
    printVariables(data.varCells, VlOutputCell);
    // Local cells get no heading of their own. They follow the outputs and are told apart by the
    // "Local" in the first column.
    printVariables(data.varCells, VlLocalCell);
    acutPrintf("Written into the macro:\n");
    for (const DrawingWrite& write : drawingWrites())
        acutPrintf("  %s %s.%s = %s\n", write.what.c_str(), write.object.c_str(), write.name.c_str(),
                   write.value.c_str());

    // The timer is a variable looked up in the module by name. Without it the time line is left
    // out and the run still succeeds; 0.0125 seconds would print as 12.500 ms.
    const auto* calcMain = session.loader().exported<Trx_Timer>("gCalcMain");
    if (calcMain != nullptr)
        acutPrintf("Calculation time: %.3f ms\n", calcMain->seconds() * 1000.0);
    return 0;
}

}  // namespace trxhost
