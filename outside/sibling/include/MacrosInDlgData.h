// MacrosInDlgData.h - the sibling's picker of macros in the drawing, for the cut dialog.
#pragma once

#include <dbid.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Lets the user pick a macro of the current drawing and lists the modules
/// of a macro. The pick is a question of kind "pick" about "macro",
/// answered with the macro's name.
class MacrosInDlgData {
public:
    /// The macro of the last successful pick.
    AcDbObjectId selectedMacro;

    /// True, with selectedMacro, when the user picked a macro of the drawing;
    /// false, selectedMacro unchanged, when the pick was cancelled or named none.
    bool UserSelectMacro();
    /// The module names of the macro, in order; false, modules emptied, when
    /// the drawing has no macro of that id.
    bool GetAllMods(const AcDbObjectId& macro, Trx_StringArray& modules) const;
};
