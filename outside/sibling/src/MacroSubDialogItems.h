// MacroSubDialogItems.h - the differences and updates of the tab items the
// macro pages' sub-dialogs edit, for MacroTabData::differences and UpdateModule.
#pragma once

#include <string>

#include "MacroData.h"

/// Appends the sub-dialog items of now that differ from before (kinds
/// kMacroItemPatternProps, kMacroItemBoltDetail, kMacroItemSegmented, and
/// kMacroItemArray for an array whose dialog fields alone differ).
void subDialogDifferences(const MacroTabData& now, const MacroTabData& before, Trx_StringArray& names,
                          AcArray<int>& ids1, AcArray<int>& ids2);
/// Copies one such item from a tab to a macro's tab, with the name and value
/// for the record; false for another kind or an item the target lacks.
bool copySubDialogItem(const MacroTabData& from, MacroTabData& to, int kind, int index, std::string& name,
                       std::string& value);
