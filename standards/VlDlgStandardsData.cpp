// VlDlgStandardsData.cpp - what one standards calculation runs on and hands back.
#include "standards/VlDlgStandardsData.h"

// Sets the data up for a macro run. Both pointers are checked before the first assignment, so a
// refused call changes no field. A key "Module.Bolts" gives the group "Bolts"; other keys clear a
// group left from before.
Acad::ErrorStatus VlDlgStandardsData::initialize(Trx_DbMacro* newMacro, const Trx_String& newName,
                                                 const Trx_String& newKey, MacroData* newMacroData)
{
    if (newMacro == nullptr || newMacroData == nullptr)
        return Acad::eNotApplicable;
    const Trx_String kModulePrefix = "Module.";
    if (newKey.startsWith(kModulePrefix, false))
        moduleGroupName = newKey.getSubStringAt(kModulePrefix.length());
    else
        moduleGroupName = "";
    mode = VlRunFromMacro;
    standardName = newName;
    mappingKey = newKey;
    macro = newMacro;
    macroData = newMacroData;
    return Acad::eOk;
}
