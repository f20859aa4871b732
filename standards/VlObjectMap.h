// VlObjectMap.h - one mapping entry: a spreadsheet variable and the macro
// property it stands for.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "frame/Export.h"
#include "standards/VlMappingTypes.h"

class AcTransaction;
class MacroData;
class MacroTabData;
class Trx_DbMacro;
class Trx_Macro;
class Trx_Module;
class VlVarCell;

/// Ties the spreadsheet variable `ssVarName` to `property` of `objectName`
/// (a module group, or empty for macro-level kinds) of the kind `kind`.
/// A value type: copying copies every field.
class TRX_EXPORT VlObjectMap {
public:
    Trx_String objectName;                    ///< module group (or module); empty for macro-level kinds
    Trx_String property;                      ///< what is addressed inside the object
    Trx_String ssVarName;                     ///< the spreadsheet variable
    int kind = VlKindNone;                    ///< VlObjectKind
    int visibility = VlInvisibleNotSettable;  ///< VlVarVisibility
    Trx_String dimensionName;                 ///< section column name of kind 15, for display only

    VlObjectMap() = default;
    VlObjectMap(const VlObjectMap&) = default;
    VlObjectMap& operator=(const VlObjectMap&) = default;
    virtual ~VlObjectMap() = default;

    /// Parses a mapping text "object 0x95 Kind property" for the variable.
    /// On failure the fields already set keep their new values.
    Acad::ErrorStatus getMappingFromStrs(const Trx_String& varName, const Trx_String& text);
    /// Formats the entry; 3 (varName untouched) when the kind has no name.
    Acad::ErrorStatus setMappingToStrs(Trx_String& text, Trx_String& varName) const;
    /// 0 when object name, property (case ignored) and kind are equal.
    Acad::ErrorStatus isCompatible(const VlObjectMap& other) const;
    /// Parses the text of `names` that belongs to the cell's name.
    Acad::ErrorStatus mapFromArrays(const Trx_StringArray& names, const Trx_StringArray& texts, const VlVarCell& cell);

    /// Reads the mapped property of the macro as text.
    Acad::ErrorStatus getMacroVarValue(Trx_DbMacro* macro, MacroData* data, Trx_String& value,
                                       AcTransaction* transaction);
    /// Writes the text into the mapped property of the macro.
    Acad::ErrorStatus setMacroVarValue(Trx_DbMacro* macro, MacroData* data, Trx_String& value,
                                       AcTransaction* transaction);

private:
    Acad::ErrorStatus getSetMacroVarValue(Trx_DbMacro* macro, MacroData* data, Trx_String& value, bool get,
                                          AcTransaction* transaction);
    Acad::ErrorStatus getSetModuleVarValue(Trx_Macro* macro, MacroData* data, Trx_String& moduleName, int openArg,
                                           Trx_String& value, bool get, AcTransaction* transaction);
};
