// VlVarCell.h - one declared variable of a standards sheet and its cell.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"
#include "frame/Export.h"
#include "standards/VlMappingTypes.h"

class Trx_Spread;
class VlDlgStandardsData;
class VlSSMapping;

/// Section of a standards sheet a variable is declared in.
enum VlCellType : int {
    VlInputCell = 0,
    VlOutputCell = 1,
    VlLocalCell = 2,
};

/// A variable declared as "Type name" in a cell of a standards sheet: its
/// name, section, value type, current value as text and the declaration
/// cell, which holds the value during a calculation. A value type.
class TRX_EXPORT VlVarCell {
public:
    Trx_String name;
    int cellType = VlInputCell;  ///< VlCellType
    Trx_String value;
    int valueType = VlStringType;  ///< VlValueType
    int column = 0;                ///< declaration cell, counted from 1
    int row = 0;

    VlVarCell() = default;
    VlVarCell(const VlVarCell&) = default;
    VlVarCell& operator=(const VlVarCell&) = default;
    virtual ~VlVarCell() = default;

    /// Reads the declaration in the cell; 3 when it cannot be read or is
    /// no declaration (the name may then hold the cell's text).
    Acad::ErrorStatus initialize(Trx_Spread& sheet, const int& column, const int& row, const VlCellType& cellType);
    /// The same, with the cell's value text already read.
    Acad::ErrorStatus initialize(const Trx_String& text, int column, int row, VlCellType cellType);
    /// The value from the macro through the mapping.
    Acad::ErrorStatus setValueFromMacro(VlSSMapping& mapping, VlDlgStandardsData& data);
    /// The value into the macro through the mapping.
    Acad::ErrorStatus setValueToMacro(VlSSMapping& mapping, VlDlgStandardsData& data);
    /// Takes the other cell's value and writes it into our declaration cell.
    Acad::ErrorStatus setValueFromOther(Trx_Spread& sheet, const VlVarCell& other);

    bool isInput() const { return cellType == VlInputCell; }
    bool isOutput() const { return cellType == VlOutputCell; }
    bool isLocal() const { return cellType == VlLocalCell; }

private:
    friend class VlVarCells;
    friend class VlStandardsSS;

    Acad::ErrorStatus setNewValue(const Trx_String& text);
    Acad::ErrorStatus setNewValue(Trx_Spread& sheet, const Trx_String& text);
    /// Types the declaration cell after the value type and writes the value.
    Acad::ErrorStatus setValueToSS(Trx_Spread& sheet);
    Acad::ErrorStatus getCurrentValue(Trx_Spread& sheet, Trx_String& text);
};
