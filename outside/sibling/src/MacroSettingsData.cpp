// MacroSettingsData.cpp - a macro's general settings, kept with the macro in
// the constraint drawing; every write is recorded.
#include "MacroSettingsData.h"

#include <string>

#include "ConstrDrawing.h"

bool GetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings)
{
    ConstrDrawing& drawing = ConstrDrawing::current();
    drawing.calls.push_back("GetMacroSettings " + std::to_string(macroId.asOldId()));
    if (drawing.findMacro(macroId) == nullptr)
        return false;
    settings = drawing.settings[macroId];
    return true;
}

bool SetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings)
{
    ConstrDrawing& drawing = ConstrDrawing::current();
    drawing.calls.push_back("SetMacroSettings " + std::to_string(macroId.asOldId()));
    if (drawing.findMacro(macroId) == nullptr)
        return false;
    drawing.settings[macroId] = settings;
    return true;
}
