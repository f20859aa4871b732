// Trx_Module.h - a module of a connection macro, and the bolt module.
#pragma once

#include <memory>
#include <vector>

#include <acarray.h>
#include <dbid.h>

#include "Trx_BoltPattern.h"
#include "Trx_CutConstraint.h"
#include "Trx_ProfPlacement.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

class AcTransaction;

/// Type codes a module reports.
inline constexpr int kBoltModuleType = 232;
inline constexpr int kProfPlacementModuleType = 233;

/// A dialog (constraint) variable of a module.
struct Trx_ModuleVariable {
    Trx_String name;
    double value = 0;
    bool visible = true;
    bool settable = true;
};

/// A module: its own name, the group it belongs to (empty for none), its type
/// code, its dialog variables, cut constraints and profile placements.
class Trx_Module {
public:
    Trx_Module(const Trx_String& name, const Trx_String& group, int typeCode);
    virtual ~Trx_Module();
    Trx_Module(const Trx_Module&) = delete;
    Trx_Module& operator=(const Trx_Module&) = delete;

    const Trx_String& name() const { return m_name; }
    const Trx_String& groupName() const { return m_group; }
    /// The group name, or the module's own name when it has no group.
    Trx_String groupOrName() const;
    int typeCode() const { return m_type; }

    /// Names with their visible and settable flags (0 or 1); false when there
    /// are none.
    bool getDialogVariables(Trx_StringArray& names, AcArray<int>& visible, AcArray<int>& settable) const;
    /// The variable of that name (case ignored), or null.
    Trx_ModuleVariable* findVariable(const Trx_String& name);

    /// Cut names with their cut types; false when there are none.
    bool getCutConstraints(Trx_StringArray& names, AcArray<int>& cutTypes) const;
    /// The cut of that name (case ignored).
    bool getCutConstraint(const Trx_String& name, Trx_CutConstraint*& cut);

    /// Names of the profile placements, in order.
    void getProfPlacementNames(Trx_StringArray& names, AcTransaction* transaction) const;
    /// The placement of that name (case ignored), or null.
    Trx_ProfPlacement* getNamedPrpl(const Trx_String& name);

    // Building, for the drawing reader.
    Trx_ModuleVariable& addVariable(const Trx_String& name);
    Trx_CutConstraint& addCut(const Trx_String& name);
    Trx_ProfPlacement& addPlacement(const Trx_String& name);

private:
    Trx_String m_name;
    Trx_String m_group;
    int m_type;
    std::vector<Trx_ModuleVariable> m_variables;
    std::vector<std::unique_ptr<Trx_CutConstraint>> m_cuts;
    std::vector<std::unique_ptr<Trx_ProfPlacement>> m_placements;
};

/// A module of type 232 with bolt patterns, reached by object id or name.
class Trx_BoltModule : public Trx_Module {
public:
    Trx_BoltModule(const Trx_String& name, const Trx_String& group);

    void getPatternIds(AcArray<AcDbObjectId>& ids) const;
    /// The pattern of that id; false when it is not ours or cannot be read.
    bool getPattern(const AcDbObjectId& id, Trx_BoltPattern*& pattern, AcTransaction* transaction);
    /// The pattern of that name (case ignored), or null.
    Trx_BoltPattern* findPattern(const Trx_String& name);

    Trx_BoltPattern& addPattern(const Trx_String& name, const AcDbObjectId& id);

private:
    std::vector<std::unique_ptr<Trx_BoltPattern>> m_patterns;
};
