// VlVarCells.cpp - a sheet's variables exchanged with a macro and the sheet.
#include "standards/VlVarCells.h"

#include <acutads.h>

#include "frame/StandardsTimers.h"
#include "spreadsheet/Trx_Spread.h"
#include "standards/StandardsMessages.h"
#include "standards/VlDlgStandardsData.h"

namespace {

void reportUnreadVariable(const VlVarCell& cell, const VlDlgStandardsData& data)
{
    if (!standardsShowErrors())
        return;
    bool input = cell.isInput();
    Trx_String text = "The following ";
    text.append(input ? "Input" : "Output")
        .append(" variable couldn't be ")
        .append(input ? "retrieved" : "set")
        .append(" : \n")
        .append(cell.name)
        .append("\nMake sure the variable exists in the macro or module.\n")
        .append("Spreadsheet : ")
        .append(data.standardName);
    standardsMessageBox(text);
}

}  // namespace

VlVarCells::VlVarCells(const VlVarCells& other) : m_cells(other.m_cells), m_mapping(other.m_mapping)
{
}

VlVarCells& VlVarCells::operator=(const VlVarCells& other)
{
    if (&other != this) {
        m_cells = other.m_cells;
        m_mapping = other.m_mapping;
    }
    return *this;
}

// The first match in list order wins, case ignored, so later duplicates are never found. On
// failure index stays untouched.
Acad::ErrorStatus VlVarCells::findVarCell(const Trx_String& name, int& index) const
{
    for (int i = 0; i < m_cells.logicalLength; ++i) {
        if (m_cells[i].name.equal(name, false)) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eNotApplicable;
}

Acad::ErrorStatus VlVarCells::getFromMacro(VlDlgStandardsData& data)
{
    Acad::ErrorStatus status = Acad::eNotApplicable;
    {
        Trx_FunctionTimer timer(gInitMapping);
        // Nothing of an earlier calculation in the same pooled sheet may survive.
        m_mapping.mappedObjectsWrite().setLogicalLength(0);
        m_mapping.setMode(VlMapNone);
        // A module group takes precedence: the macro is consulted only when no group is named.
        if (!data.moduleGroupName.isEmpty())
            status = m_mapping.initFromModuleGroup(data.moduleGroupName);
        else if (data.macro)
            status = m_mapping.initFromMacro(data);
    }
    // Tested after the reset above, so even this failure leaves the mapping emptied.
    if (data.moduleGroupName.isEmpty() && !data.macro)
        return Acad::eNotApplicable;
    // Without a mapping the standard runs on the values it has and gives
    // nothing back.
    if (status != Acad::eOk)
        return Acad::eOk;

    Trx_FunctionTimer timer(gInitFromMacro);
    // Locals start each run empty. A variable the mapping can't supply is reported and keeps its
    // earlier value; the loop goes on and the result is still eOk.
    for (int i = 0; i < m_cells.logicalLength; ++i) {
        VlVarCell& cell = m_cells[i];
        if (cell.isLocal())
            cell.value = Trx_String();
        else if (cell.setValueFromMacro(m_mapping, data) != Acad::eOk)
            reportUnreadVariable(cell, data);
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlVarCells::setToMacro(VlDlgStandardsData& data)
{
    // Sends the value members, not the cells, so getValuesFromSS has to run first, as calcToMacro
    // does. One output that fails doesn't hold back the rest.
    for (int i = 0; i < m_cells.logicalLength; ++i)
        if (m_cells[i].isOutput())
            m_cells[i].setValueToMacro(m_mapping, data);
    return Acad::eOk;
}

Acad::ErrorStatus VlVarCells::getValuesFromSS(Trx_Spread& sheet)
{
    for (int i = 0; i < m_cells.logicalLength; ++i) {
        VlVarCell& cell = m_cells[i];
        if (!cell.isOutput())
            continue;
        Trx_String text;
        // The first unreadable cell ends the loop, with the outputs before it already refreshed.
        if (cell.getCurrentValue(sheet, text) != Acad::eOk)
            return Acad::eNotApplicable;
        // The overload without a sheet only stores the text, so reading a result doesn't write
        // over the cell it came from.
        cell.setNewValue(text);
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlVarCells::setValuesToSS(Trx_Spread& sheet)
{
    // Writes inputs, outputs and locals alike and stops at the first failure; cells written before
    // it keep their new values.
    for (int i = 0; i < m_cells.logicalLength; ++i)
        if (m_cells[i].setValueToSS(sheet) != Acad::eOk)
            return Acad::eNotApplicable;
    return Acad::eOk;
}

// The test runs one way: extra inputs in the other list don't count. With a here and a, b there,
// equal a's give true; called the other way round, the missing b gives false. A list without
// inputs matches anything.
bool VlVarCells::hasSameInput(const VlVarCells& other) const
{
    for (int i = 0; i < m_cells.logicalLength; ++i) {
        const VlVarCell& cell = m_cells[i];
        if (!cell.isInput())
            continue;
        int index = -1;
        if (other.findVarCell(cell.name, index) != Acad::eOk)
            return false;
        const VlVarCell& match = other[index];
        // Values are compared as text, not as numbers: "10" and "10.0" differ, while "Yes" and
        // "yes" are the same.
        if (match.valueType != cell.valueType || !match.value.equal(cell.value, false))
            return false;
    }
    return true;
}

void VlVarCells::dump() const
{
    acutPrintf("\n------------ New SS -----------------\n");
    for (int i = 0; i < m_cells.logicalLength; ++i) {
        const VlVarCell& cell = m_cells[i];
        if (cell.isInput())
            continue;
        // The number printed is the place in the whole list, so skipped inputs leave gaps: after
        // one input at 0, the first entry shows 1.
        acutPrintf("------ Varname %s (%i) -------\n", cell.name.c_str(), i);
        acutPrintf("------ Type: %i\n", cell.valueType);
        acutPrintf("------ Value: %s\n", cell.value.c_str());
        acutPrintf("-----------------------------\n");
    }
}
