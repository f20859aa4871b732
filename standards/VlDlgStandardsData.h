// VlDlgStandardsData.h - what one standards calculation runs on and hands back.
#pragma once

#include <acadstrc.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "frame/Export.h"
#include "standards/VlVarCells.h"

class AcTransaction;
class MacroData;
class Trx_DbMacro;

/// How a run exchanges its values.
enum VlStandardsRunMode : int {
    VlRunFromMacro = 0,  ///< from the macro through the mapping, and back
    VlRunChild = 1,      ///< from the caller's variable list, and back into it
};

/// The run data of StartDlgStandardsSS: which standard, which macro and
/// mapping, which general variables. A value type: copies share the macro,
/// transaction and macro data pointers, which the caller owns.
class TRX_EXPORT VlDlgStandardsData {
public:
    int mode = VlRunFromMacro;  ///< VlStandardsRunMode; other values only load
    Trx_String standardName;    ///< a path, or a name below "Connection Standards\"
    Trx_DbMacro* macro = nullptr;
    Trx_String mappingKey;       ///< a mapping-file key, or "Module." + a module group
    Trx_String moduleGroupName;  ///< set by initialize from a "Module." key
    AcTransaction* transaction = nullptr;
    MacroData* macroData = nullptr;
    Trx_StringArray genVarNames;  ///< general variables, parallel to genVarValues
    Trx_StringArray genVarValues;
    VlVarCells varCells;  ///< a child's arguments; after a run the sheet's variables

    VlDlgStandardsData() = default;
    VlDlgStandardsData(const VlDlgStandardsData&) = default;
    VlDlgStandardsData& operator=(const VlDlgStandardsData&) = default;
    virtual ~VlDlgStandardsData() = default;

    /// A macro run of the standard with the mapping key; 3, changing nothing,
    /// when the macro or the macro data is missing. The transaction and the
    /// general variables are left as they are.
    Acad::ErrorStatus initialize(Trx_DbMacro* macro, const Trx_String& standardName, const Trx_String& mappingKey,
                                 MacroData* macroData);
};
