// Trx_Macro.cpp - a macro's modules and general variables.
#include "Trx_Macro.h"

#include "Drawing.h"

// Owns a macro's modules and its general variables, and looks both up by name without regard to
// case. The name lists are emptied before they are filled.
void Trx_Macro::getModuleNames(Trx_StringArray& names) const
{
    names.setLogicalLength(0);
    for (const auto& m : m_modules)
        names.append(m->name());
}

// The macro keeps ownership of the module returned; null means no such name.
Trx_Module* Trx_Macro::findModule(const Trx_String& name) const
{
    for (const auto& m : m_modules)
        if (m->name().equal(name, false))
            return m.get();
    return nullptr;
}

Trx_Module* Trx_Macro::findModuleWrite(const Trx_String& name)
{
    return findModule(name);
}

void Trx_Macro::getGeneralVariables(Trx_StringArray& names) const
{
    names.setLogicalLength(0);
    for (const GeneralVariable& v : m_genVars)
        names.append(v.name);
}

double Trx_Macro::generalVariableValue(const Trx_String& name) const
{
    for (const GeneralVariable& v : m_genVars)
        if (v.name.equal(name, false))
            return v.value;
    // An unknown variable reads as 0, which looks the same as one that holds 0.
    return 0;
}

void Trx_Macro::setGeneralVariable(const Trx_String& name, double value)
{
    // Recorded before the search, so new and changed variables both leave an entry.
    recordDrawingWrite("genVar", "", name.str(), Trx_String(value, 8, true).str());
    for (GeneralVariable& v : m_genVars) {
        if (v.name.equal(name, false)) {
            // The variable keeps the spelling it was first added with.
            v.value = value;
            return;
        }
    }
    m_genVars.push_back(GeneralVariable{name, value});
}

Trx_Module& Trx_Macro::addModule(std::unique_ptr<Trx_Module> module)
{
    m_modules.push_back(std::move(module));
    return *m_modules.back();
}
