// VlVarCell.cpp - a declared variable and its declaration cell.
#include "standards/VlVarCell.h"

#include <fpspread.h>

#include "spreadsheet/Trx_Spread.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/VlSSMapping.h"

namespace {

const int kValueKind = 3;            // getCellText: the cell's value
const int kStringCellLength = 9999;  // characters a String variable's cell takes

}  // namespace

// When the cell's text can't be read, the variable keeps all it held; otherwise the text overload
// does the parsing.
Acad::ErrorStatus VlVarCell::initialize(Trx_Spread& sheet, const int& col, const int& r, const VlCellType& type)
{
    Trx_String text;
    if (!sheet.getCellText(col, r, text, kValueKind))
        return Acad::eNotApplicable;
    return initialize(text, col, r, type);
}

Acad::ErrorStatus VlVarCell::initialize(const Trx_String& text, int col, int r, VlCellType type)
{
    int declared = VlStringType;
    if (valueTypeFromDecl(text, declared) != Acad::eOk) {
        // For text that declares nothing, only the name changes, to the whole text. Type, section
        // and position stay as they were, so a caller must heed the status.
        name = text;
        return Acad::eNotApplicable;
    }
    valueType = declared;
    name = declNameOf(text);
    column = col;
    row = r;
    cellType = type;
    return Acad::eOk;
}

Acad::ErrorStatus VlVarCell::setValueFromMacro(VlSSMapping& mapping, VlDlgStandardsData& data)
{
    // Modules that deliver nothing leave the text as it was.
    Trx_String text = value;
    if (mapping.getMacroVarValue(name, valueType, text, data) != Acad::eOk)
        return Acad::eNotApplicable;
    return setNewValue(text);
}

Acad::ErrorStatus VlVarCell::setValueToMacro(VlSSMapping& mapping, VlDlgStandardsData& data)
{
    Trx_String text = value;
    return mapping.setMacroVarValue(name, valueType, text, data);
}

// Just the text crosses over: name, value type and position stay our own, so a child's result is
// written in the format of the parent's variable.
Acad::ErrorStatus VlVarCell::setValueFromOther(Trx_Spread& sheet, const VlVarCell& other)
{
    return setNewValue(sheet, other.value);
}

Acad::ErrorStatus VlVarCell::setNewValue(const Trx_String& text)
{
    value = text;
    return Acad::eOk;
}

Acad::ErrorStatus VlVarCell::setNewValue(Trx_Spread& sheet, const Trx_String& text)
{
    // The member goes first because setValueToSS writes from it. If that write fails, the member
    // already holds the new text.
    setNewValue(text);
    return setValueToSS(sheet);
}

Acad::ErrorStatus VlVarCell::setValueToSS(Trx_Spread& sheet)
{
    // Needs the position initialize stored: cells count from 1, so the 0 of a fresh variable is no
    // declaration cell. Any type but integer and double is written as a string.
    switch (valueType) {
        case VlIntType:
            sheet.setNumberTypeCell(column, row, 0, false);
            break;
        case VlDoubleType:
            sheet.setNumberTypeCell(column, row, 7, false);
            break;
        default:
            sheet.setEditType(column, row, column, row, 0, kStringCellLength);
            break;
    }
    if (!SSSetValue(sheet.GetSafeHwnd(), column, row, value.c_str()))
        return Acad::eNotApplicable;
    return Acad::eOk;
}

Acad::ErrorStatus VlVarCell::getCurrentValue(Trx_Spread& sheet, Trx_String& text)
{
    return sheet.getCellText(column, row, text, kValueKind) ? Acad::eOk : Acad::eNotApplicable;
}
