// MacroAccess.h - the sibling's functions that read and write single values
// of a macro's modules, patterns and sections.
#pragma once

#include <acadstrc.h>

#include "MacroData.h"
#include "Trx_BoltPattern.h"
#include "Trx_CutConstraint.h"
#include "Trx_Macro.h"
#include "Trx_Module.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

class AcTransaction;

/// Names of the modules of a group: those whose group name is `group`, or
/// without group whose own name is (case ignored). The empty group name has
/// no modules and succeeds. False without a macro.
bool getModNamesOfGroup(Trx_Macro* macro, const Trx_String& group, Trx_StringArray& names);
/// The module of that name for writing; `position` is its place in its
/// group's list and only informs.
bool openModule(Trx_Macro* macro, const Trx_String& name, Trx_Module*& module, int position);

/// Reads or writes offset `index` (0..8) of a cut; false when the cut's type
/// has no such offset.
bool getSetCutValue(Trx_Module* module, Trx_CutConstraint* cut, int index, double& value, bool get);
/// Reads (as text with 7 decimals) or writes (read as a number) a dialog
/// variable of the module; false when it has none of that name.
bool getSetConstrVarValue(Trx_Module* module, const Trx_String& name, Trx_String& value, bool get);
/// Reads or writes the first or second bolt count of a pattern of the tab.
bool getSetNrBolts(MacroTabData* tab, const Trx_String& pattern, Trx_String& value, bool get, bool first);
/// Reads or writes whether a bolt group of a pattern starts from its own end.
/// Set: `flag` true makes the group start from the other end. Get: `flag`
/// becomes true when the group starts from its own end (not reversed).
bool getSetBoltPatternReverses(Trx_BoltModule* module, Trx_BoltPattern* pattern, bool first, bool get, bool& flag,
                               AcTransaction* transaction);

/// Dimension `index` (from 0) of a section of the current drawing's table.
Acad::ErrorStatus getSectionValue(const Trx_String& section, int index, Trx_String& value);
/// The dimension names of a section, in order.
Acad::ErrorStatus getSectionColumnNames(const Trx_String& section, Trx_StringArray& names);
