// Trx_MacroPropsFilter.cpp - the sibling's filter of macro files by their modules and properties.
#include "Trx_MacroPropsFilter.h"

#include "ObjectExportFiles.h"

namespace {

// The keyword and the name of a drawing-file line: its first two words.
void splitLine(const Trx_String& line, std::string& keyword, std::string& name)
{
    // Words are divided by blanks or tabs: "  module Plate 3" gives "module" and "Plate", and the
    // rest is ignored.
    const std::string& text = line.str();
    size_t start = text.find_first_not_of(" \t");
    // Cleared first, so that the early returns leave an empty name, which initialize takes as a
    // line to skip.
    keyword.clear();
    name.clear();
    if (start == std::string::npos)
        return;
    size_t end = text.find_first_of(" \t", start);
    keyword = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos)
        return;
    size_t nameStart = text.find_first_not_of(" \t", end);
    if (nameStart == std::string::npos)
        return;
    size_t nameEnd = text.find_first_of(" \t", nameStart);
    name = text.substr(nameStart, nameEnd == std::string::npos ? std::string::npos : nameEnd - nameStart);
}

}  // namespace

// Reads the flagged files and builds two views of them: m_macros keeps each file with its own
// modules, while m_merged holds every module and property once, with its switch. The switches are
// set on the merged view and applied to the files by passes.
void Trx_MacroPropsFilter::initialize(const Trx_StringArray& names, const AcArray<bool>& flags, const int& width,
                                      const int& height)
{
    // Starting over drops all earlier switches; everything merged below begins switched on.
    m_macros.clear();
    m_merged.clear();
    m_width = width;
    m_height = height;
    for (int i = 0; i < names.logicalLength; ++i) {
        // A name without a flag of its own counts as not selected.
        if (i >= flags.length() || !flags[i])
            continue;
        Macro macro;
        macro.file = names[i];
        Trx_StringArray lines;
        // A file that cannot be read still becomes a macro, only without modules, so no switch can
        // filter it out.
        if (ObjectExportReadFile(names[i], lines)) {
            for (int l = 0; l < lines.logicalLength; ++l) {
                std::string keyword, name;
                splitLine(lines[l], keyword, name);
                if (name.empty())
                    continue;
                // A "var" line belongs to the nearest module above it, and one before the first
                // module is ignored. The lines "module A", "var w", "var h" give A the properties
                // w and h. Keywords must be in lower case.
                if (keyword == "module")
                    macro.modules.push_back({name, {}});
                else if (keyword == "var" && !macro.modules.empty())
                    macro.modules.back().second.push_back(name);
            }
        }
        for (const auto& [moduleName, properties] : macro.modules) {
            Module* merged = findModule(moduleName);
            if (merged == nullptr) {
                m_merged.push_back(Module{moduleName, true, {}});
                // This pointer holds only until the next module is added, so it is looked up anew
                // for each one.
                merged = &m_merged.back();
            }
            for (const Trx_String& property : properties) {
                bool known = false;
                // Names differing only in case are one property, kept in the spelling met first.
                for (const Property& p : merged->properties)
                    known = known || p.name.equal(property, false);
                if (!known)
                    merged->properties.push_back(Property{property, true});
            }
        }
        m_macros.push_back(std::move(macro));
    }
}

// Returns a pointer into m_merged, which must not be kept across another call of initialize.
Trx_MacroPropsFilter::Module* Trx_MacroPropsFilter::findModule(const Trx_String& name)
{
    for (Module& module : m_merged)
        if (module.name.equal(name, false))
            return &module;
    return nullptr;
}

const Trx_MacroPropsFilter::Module* Trx_MacroPropsFilter::findModule(const Trx_String& name) const
{
    // Casting const away lets both versions share one search, which changes nothing.
    return const_cast<Trx_MacroPropsFilter*>(this)->findModule(name);
}

// A macro is rejected as soon as one of its modules, or one property it has in a module, is
// switched off. Modules the macro lacks have no influence.
bool Trx_MacroPropsFilter::passes(const Macro& macro) const
{
    for (const auto& [moduleName, properties] : macro.modules) {
        const Module* module = findModule(moduleName);
        if (module == nullptr)
            continue;
        if (!module->on)
            return false;
        for (const Trx_String& property : properties)
            for (const Property& p : module->properties)
                if (!p.on && p.name.equal(property, false))
                    return false;
    }
    return true;
}

void Trx_MacroPropsFilter::getAllDwgFiles(Trx_StringArray& files) const
{
    files.setLogicalLength(0);
    for (const Macro& macro : m_macros)
        files.append(macro.file);
}

void Trx_MacroPropsFilter::getFilteredMacros(Trx_StringArray& files) const
{
    files.setLogicalLength(0);
    for (const Macro& macro : m_macros)
        if (passes(macro))
            files.append(macro.file);
}

// Gives one row per merged module, with the module itself in column 0 and its properties after it.
// Module A with w and h gives "A", "w", "h" and three states in the same order. The outputs are
// emptied even when there is nothing to show and the result is false.
bool Trx_MacroPropsFilter::getMergedProperties(Trx_Array<Trx_StringArray>& rows, Trx_Array<Trx_StringArray>& texts,
                                               Trx_Array<AcArray<bool>>& states) const
{
    rows.setLogicalLength(0);
    texts.setLogicalLength(0);
    states.setLogicalLength(0);
    if (m_merged.empty())
        return false;
    for (const Module& module : m_merged) {
        Trx_StringArray names;
        AcArray<bool> on;
        names.append(module.name);
        on.append(module.on);
        for (const Property& property : module.properties) {
            names.append(property.name);
            on.append(property.on);
        }
        rows.append(names);
        // The texts are the same as the names in each row.
        texts.append(names);
        states.append(on);
    }
    return true;
}

void Trx_MacroPropsFilter::setModuleStatus(const Trx_String& module, bool on)
{
    // The switches of the module's properties stay as they are, so they apply again once it is
    // switched back on. An unknown module is ignored.
    if (Module* found = findModule(module))
        found->on = on;
}

void Trx_MacroPropsFilter::setModulePropStatus(const Trx_String& module, const Trx_String& property, bool on)
{
    Module* found = findModule(module);
    if (found == nullptr)
        return;
    // Switches the merged entry, so it affects every macro that has this property in this module.
    for (Property& p : found->properties)
        if (p.name.equal(property, false))
            p.on = on;
}
