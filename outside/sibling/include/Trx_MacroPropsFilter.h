// Trx_MacroPropsFilter.h - the sibling's filter of macro files by their modules and properties.
#pragma once

#include <acarray.h>

#include <string>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Which macro files pass, judged by the modules they hold and the
/// properties of those modules; every module and property is on at first.
/// A macro passes while none of its modules is off and none of the
/// properties its modules have is off.
///
/// A macro file is a drawing file (see Drawing.h): its "module <name>" lines
/// name its modules, the "var <name>" lines after one the properties of that
/// module. A file that cannot be read holds none and always passes.
class Trx_MacroPropsFilter {
public:
    /// Takes the macro files (Windows paths) whose flag is true, in order,
    /// and the size of their thumbnails in pixels; reads their modules.
    void initialize(const Trx_StringArray& names, const AcArray<bool>& flags, const int& width, const int& height);

    [[nodiscard]] int thumbnailWidth() const { return m_width; }
    [[nodiscard]] int thumbnailHeight() const { return m_height; }

    /// Every macro file taken, in order.
    void getAllDwgFiles(Trx_StringArray& files) const;
    /// The macro files that pass the current states, in order.
    void getFilteredMacros(Trx_StringArray& files) const;
    /// Per module of all macros (in the order first met): rows gets the
    /// module's name followed by its properties' names, texts the texts to
    /// show for them, states whether each is on. False, all three emptied,
    /// when no macro has a module.
    bool getMergedProperties(Trx_Array<Trx_StringArray>& rows, Trx_Array<Trx_StringArray>& texts,
                             Trx_Array<AcArray<bool>>& states) const;
    /// Switches a module (case ignored) on or off; unknown names change nothing.
    void setModuleStatus(const Trx_String& module, bool on);
    void setModulePropStatus(const Trx_String& module, const Trx_String& property, bool on);

private:
    struct Property {
        Trx_String name;
        bool on = true;
    };
    struct Module {
        Trx_String name;
        bool on = true;
        std::vector<Property> properties;
    };
    struct Macro {
        Trx_String file;
        std::vector<std::pair<Trx_String, std::vector<Trx_String>>> modules;
    };
    Module* findModule(const Trx_String& name);
    const Module* findModule(const Trx_String& name) const;
    [[nodiscard]] bool passes(const Macro& macro) const;

    std::vector<Macro> m_macros;
    std::vector<Module> m_merged;
    int m_width = 0;
    int m_height = 0;
};
