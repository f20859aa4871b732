// Trx_Macro.h - a connection macro: its modules and general variables.
#pragma once

#include <memory>
#include <vector>

#include "Trx_Module.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

/// The macro inside a Trx_DbMacro. Modules are found by their own name
/// (case ignored); general variables keep their order.
class Trx_Macro {
public:
    Trx_Macro() = default;
    Trx_Macro(const Trx_Macro&) = delete;
    Trx_Macro& operator=(const Trx_Macro&) = delete;

    void getModuleNames(Trx_StringArray& names) const;
    /// The module for reading, or null.
    Trx_Module* findModule(const Trx_String& name) const;
    /// The module for writing, or null.
    Trx_Module* findModuleWrite(const Trx_String& name);

    void getGeneralVariables(Trx_StringArray& names) const;
    /// 0 for a name that is not there.
    double generalVariableValue(const Trx_String& name) const;
    /// Sets the variable (added when new) and records the write.
    void setGeneralVariable(const Trx_String& name, double value);

    // Building, for the drawing reader.
    Trx_Module& addModule(std::unique_ptr<Trx_Module> module);
    int moduleCount() const { return static_cast<int>(m_modules.size()); }
    Trx_Module* moduleAt(int i) const { return m_modules[static_cast<size_t>(i)].get(); }

private:
    struct GeneralVariable {
        Trx_String name;
        double value;
    };
    std::vector<std::unique_ptr<Trx_Module>> m_modules;
    std::vector<GeneralVariable> m_genVars;
};
