// Trx_Module.cpp - modules and bolt modules of a macro.
#include "Trx_Module.h"

// Keeps the named parts of a macro module: variables, cut constraints and profile placements, and
// for a bolt module its bolt patterns. The add methods append an entry and hand back a reference
// through which the caller fills in the rest; lookups and listings walk the entries in the order
// they were added. Names are compared ignoring case and not checked for duplicates, so the first
// entry added under a name is the one found. The module owns its entries, and the pointers it
// hands out are borrowed.
Trx_Module::Trx_Module(const Trx_String& name, const Trx_String& group, int typeCode)
    : m_name(name), m_group(group), m_type(typeCode)
{
}

Trx_Module::~Trx_Module() = default;

Trx_String Trx_Module::groupOrName() const
{
    return m_group.isEmpty() ? m_name : m_group;
}

// The three lists run in parallel: position i in each describes the same variable. They are
// emptied first, so a module without variables leaves them empty and answers false.
bool Trx_Module::getDialogVariables(Trx_StringArray& names, AcArray<int>& visible, AcArray<int>& settable) const
{
    names.setLogicalLength(0);
    visible.removeAll();
    settable.removeAll();
    for (const Trx_ModuleVariable& v : m_variables) {
        names.append(v.name);
        visible.append(v.visible);
        settable.append(v.settable);
    }
    return !m_variables.empty();
}

Trx_ModuleVariable* Trx_Module::findVariable(const Trx_String& name)
{
    for (Trx_ModuleVariable& v : m_variables)
        if (v.name.equal(name, false))
            return &v;
    return nullptr;
}

bool Trx_Module::getCutConstraints(Trx_StringArray& names, AcArray<int>& cutTypes) const
{
    names.setLogicalLength(0);
    cutTypes.removeAll();
    for (const auto& cut : m_cuts) {
        names.append(cut->name);
        cutTypes.append(cut->cutType);
    }
    return !m_cuts.empty();
}

bool Trx_Module::getCutConstraint(const Trx_String& name, Trx_CutConstraint*& cut)
{
    for (const auto& c : m_cuts) {
        if (c->name.equal(name, false)) {
            cut = c.get();
            return true;
        }
    }
    cut = nullptr;
    return false;
}

void Trx_Module::getProfPlacementNames(Trx_StringArray& names, AcTransaction*) const
{
    names.setLogicalLength(0);
    for (const auto& p : m_placements)
        names.append(p->name);
}

Trx_ProfPlacement* Trx_Module::getNamedPrpl(const Trx_String& name)
{
    for (const auto& p : m_placements)
        if (p->name.equal(name, false))
            return p.get();
    return nullptr;
}

Trx_ModuleVariable& Trx_Module::addVariable(const Trx_String& name)
{
    // Variables sit in the container by value, while cuts, placements and patterns are separate
    // heap objects whose address stays the same as their list grows.
    m_variables.push_back(Trx_ModuleVariable{name});
    return m_variables.back();
}

Trx_CutConstraint& Trx_Module::addCut(const Trx_String& name)
{
    m_cuts.push_back(std::make_unique<Trx_CutConstraint>());
    m_cuts.back()->name = name;
    return *m_cuts.back();
}

Trx_ProfPlacement& Trx_Module::addPlacement(const Trx_String& name)
{
    m_placements.push_back(std::make_unique<Trx_ProfPlacement>());
    m_placements.back()->name = name;
    return *m_placements.back();
}

Trx_BoltModule::Trx_BoltModule(const Trx_String& name, const Trx_String& group)
    : Trx_Module(name, group, kBoltModuleType)
{
}

// Unreadable patterns are listed too, so getPattern can still refuse an id taken from here.
void Trx_BoltModule::getPatternIds(AcArray<AcDbObjectId>& ids) const
{
    ids.removeAll();
    for (const auto& p : m_patterns)
        ids.append(p->id);
}

bool Trx_BoltModule::getPattern(const AcDbObjectId& id, Trx_BoltPattern*& pattern, AcTransaction*)
{
    pattern = nullptr;
    for (const auto& p : m_patterns) {
        if (p->id == id) {
            // The first pattern with the id decides: when it is unreadable the search stops and
            // the caller's pointer stays null.
            if (!p->readable)
                return false;
            pattern = p.get();
            return true;
        }
    }
    return false;
}

Trx_BoltPattern* Trx_BoltModule::findPattern(const Trx_String& name)
{
    for (const auto& p : m_patterns)
        if (p->name.equal(name, false))
            return p.get();
    return nullptr;
}

Trx_BoltPattern& Trx_BoltModule::addPattern(const Trx_String& name, const AcDbObjectId& id)
{
    m_patterns.push_back(std::make_unique<Trx_BoltPattern>());
    m_patterns.back()->name = name;
    m_patterns.back()->id = id;
    return *m_patterns.back();
}
