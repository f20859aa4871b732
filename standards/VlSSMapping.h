// VlSSMapping.h - the mapping of a standard's variables to a macro's
// properties, and the mapping file that stores it beside the standard.
#pragma once

#include <acadstrc.h>
#include <acarray.h>

#include "Trx_String.h"
#include "common/Trx_Array.h"
#include "frame/Export.h"
#include "standards/VlMappingTypes.h"
#include "standards/VlObjectMap.h"

class AcTransaction;
class Trx_DbMacro;
class Trx_Module;
class VlDlgStandardsData;

/// A mode and a list of entries. In mode VlMapMacro the entries come from one
/// line of the standard's mapping file; in mode VlMapModuleGroup variables are
/// found by name in a module group and the entries stay unused.
///
/// The mapping file of a standard N lies beside N.vls with the extension
/// "map": a header line "Mapping version 1.0", then one line per key,
///   KEY=var 0x83 object 0x95 Kind property {0xBF var 0x83 object 0x95 Kind property}
/// Keys "Module." + group are never stored.
/// The mapping file of standard `name`: beside the standard's own path when
/// the name is one, else the standards folder + name + ".vls", the extension
/// replaced by "map".
Trx_String mappingFilePath(const Trx_String& name);

class TRX_EXPORT VlSSMapping {
public:
    VlSSMapping() = default;
    VlSSMapping(const VlSSMapping& other);
    VlSSMapping& operator=(const VlSSMapping& other);
    virtual ~VlSSMapping() = default;

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    const Trx_Array<VlObjectMap>& mappedObjects() const { return m_entries; }
    Trx_Array<VlObjectMap>& mappedObjectsWrite() { return m_entries; }

    /// Mode VlMapMacro and the line of the data's mapping key; 3 without a
    /// macro or with a module-group name.
    Acad::ErrorStatus initFromMacro(VlDlgStandardsData& data);
    /// Mode VlMapModuleGroup; 3 (nothing changed) for an empty name.
    Acad::ErrorStatus initFromModuleGroup(const Trx_String& group);

    /// Reads the line of `key` from the mapping file of standard `name`.
    Acad::ErrorStatus getMappingFromFile(const Trx_String& name, const Trx_String& key);
    /// Stores the entries as the line of `key`; writes nothing when the stored
    /// line already holds them. A file that exists but cannot be read is left
    /// alone (3).
    Acad::ErrorStatus setMappingToFile(const Trx_String& name, Trx_String& key);
    /// Replaces the entries by those of one mapping-file line; 3 without "=".
    Acad::ErrorStatus initMappingFromLine(const Trx_String& line);
    /// True, with the key, for the first stored line this mapping isEqual to.
    bool hasSameMapping(const Trx_String& name, Trx_String& key);

    /// Every entry of ours has a compatible entry of the same variable and
    /// value type in `other` (one way only: other's extra entries don't matter).
    bool isEqual(const VlSSMapping& other) const;
    /// First entry of a valid kind of value type `type` for the variable.
    Acad::ErrorStatus findSSVar(const Trx_String& name, int type, int& index) const;
    /// First entry compatible with `entry`.
    Acad::ErrorStatus findCompatible(const VlObjectMap& entry, int& index) const;
    /// `count` = our entries that have no compatible entry in `other`; 0.
    Acad::ErrorStatus isCompatible(const VlSSMapping& other, int& count) const;
    /// Indices of valid entries whose type is numeric exactly when `type` is.
    Acad::ErrorStatus getValidVars(bool flag, int type, AcArray<int>& indices) const;
    /// Regroups `indices` by the visibilities listed in `order`; indices of
    /// any other visibility go last. 3 (indices emptied) for an empty order.
    Acad::ErrorStatus sortValidVars(AcArray<int>& indices, const AcArray<int>& order) const;

    /// Reads a variable's value from the macro (by name in mode 1, else
    /// through its entry).
    Acad::ErrorStatus getMacroVarValue(const Trx_String& name, const int& type, Trx_String& value,
                                       VlDlgStandardsData& data);
    /// Writes a variable's value into the macro.
    Acad::ErrorStatus setMacroVarValue(const Trx_String& name, const int& type, Trx_String& value,
                                       VlDlgStandardsData& data);
    /// Appends an entry for every mappable property of the macro.
    Acad::ErrorStatus initAllVarsFromMacro(Trx_DbMacro* macro, AcTransaction* transaction);

private:
    Acad::ErrorStatus getSetMacroVarValue(const Trx_String& name, const int& type, Trx_String& value,
                                          VlDlgStandardsData& data, bool get);
    void addEntry(const Trx_String& object, const Trx_String& property, int kind, int visibility = VlVisibleSettable,
                  const Trx_String& dimension = Trx_String());
    void addAllVariables(Trx_Module* module, const Trx_String& object);
    void addAllCuts(Trx_Module* module, const Trx_String& object);
    void addAllPatterns(Trx_Module* module, const Trx_String& object, AcTransaction* transaction);
    void addAllProfPlacements(Trx_Module* module, const Trx_String& object, AcTransaction* transaction);
    void addAllBaseProfs(Trx_DbMacro* macro, AcTransaction* transaction);
    void addAllGenVars(Trx_Macro* macro);

    int m_mode = VlMapNone;
    Trx_Array<VlObjectMap> m_entries;
};
