// VlVarCells.h - the variables of a standards sheet with their mapping.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"
#include "common/Trx_Array.h"
#include "frame/Export.h"
#include "standards/VlSSMapping.h"
#include "standards/VlVarCell.h"

class Trx_Spread;
class VlDlgStandardsData;

/// The ordered variables of a sheet and the mapping through which their
/// values are exchanged with a macro. A value type.
class TRX_EXPORT VlVarCells {
public:
    VlVarCells() = default;
    VlVarCells(const VlVarCells& other);
    VlVarCells& operator=(const VlVarCells& other);
    virtual ~VlVarCells() = default;

    int length() const { return m_cells.logicalLength; }
    /// No index check.
    VlVarCell& operator[](int index) { return m_cells[index]; }
    const VlVarCell& operator[](int index) const { return m_cells[index]; }
    void append(const VlVarCell& cell) { m_cells.append(cell); }
    /// Room for count cells, so appending that many moves the list no more.
    void reserve(int count)
    {
        if (count > m_cells.physicalLength)
            m_cells.setPhysicalLength(count);
    }
    /// Prints the array's error line for an index outside the list.
    void removeAt(int index) { m_cells.removeAt(index); }
    /// Deletes every cell; the mapping stays.
    void resetVarCells() { m_cells.setLogicalLength(0); }

    const VlSSMapping& mapping() const { return m_mapping; }
    VlSSMapping& mapping() { return m_mapping; }

    /// First cell of that name (case ignored).
    Acad::ErrorStatus findVarCell(const Trx_String& name, int& index) const;
    /// Inputs and Outputs from the macro, Locals emptied. A variable that
    /// cannot be read keeps its value (and is reported when the settings ask).
    Acad::ErrorStatus getFromMacro(VlDlgStandardsData& data);
    /// Every Output into the macro; failures of single cells are passed over.
    Acad::ErrorStatus setToMacro(VlDlgStandardsData& data);
    /// Outputs take the values of their declaration cells; 3 at the first
    /// cell that cannot be read.
    Acad::ErrorStatus getValuesFromSS(Trx_Spread& sheet);
    /// Every value into its declaration cell; 3 at the first failure.
    Acad::ErrorStatus setValuesToSS(Trx_Spread& sheet);
    /// Every Input of ours has an equal Input of the same name and type in other.
    bool hasSameInput(const VlVarCells& other) const;
    /// Diagnostic listing of the non-Input cells on the command line.
    void dump() const;

private:
    Trx_Array<VlVarCell> m_cells;
    VlSSMapping m_mapping;
};
