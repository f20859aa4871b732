// DlgMacroCutsData.h - the sibling's data of one cut between macros, as the cut dialog edits it.
#pragma once

#include <acarray.h>
#include <dbid.h>

#include "MacrosInDlgData.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

/// The kinds of cut between macros, as the cut dialog's picker orders them.
enum Trx_ConstraintCutType : int {
    kCutProfVsPlate = 1,
    kCutProfVsProf = 2,
    kCutProfInProf = 3,
    kCutProfVsProf3Segments = 4,
    kCutChamfer = 5,
    kCutFillet = 6,
};

/// One cut: its type, name and parameters, the options of its type and the
/// macro and module it belongs to. A value type, copied into the dialog and back.
class DlgMacroCutsData {
public:
    Trx_String cutName;
    int cutType = kCutProfVsPlate;  ///< 1..6
    /// Type, name, target and module are not to be changed.
    bool fixed = false;

    /// Parallel lists; values may be shorter than names.
    Trx_StringArray paramNames;
    Trx_StringArray paramValues;
    AcArray<bool> paramFlags;

    // Options of type 1.
    bool plateOption1 = false;
    bool plateOption2 = false;
    bool plateOption3 = false;
    int plateOptionIndex = 0;
    // Options of type 4.
    bool segmentsOption1 = true;
    bool segmentsOption2 = false;
    /// The check option of types 1 and 3.
    bool checkOption = false;
    Trx_String extraValue;

    /// Picks other macros and lists their modules; not owned.
    MacrosInDlgData* macroPicker = nullptr;
    /// 1 the macro itself, 2 another macro.
    int target = 1;
    Trx_String moduleName;
    AcDbObjectId targetMacro;

    /// The parameters a new cut of the type starts with: one per offset the
    /// type has, by its offset name, each "0" and off. False, all three
    /// emptied, for an unknown type.
    bool GetDefaultValues(Trx_ConstraintCutType type, Trx_StringArray& names, Trx_StringArray& values,
                          AcArray<bool>& flags) const;
    /// Whether the module of the macro has a cut of that name (case ignored)
    /// into inUse; false, inUse false, when there is no such macro or module.
    bool CutNameInUse(const AcDbObjectId& macro, const Trx_String& module, const Trx_String& name, bool& inUse) const;
    /// True when every parameter value is a number or a general variable: a
    /// name beginning "gen_" (case ignored) followed by letters, digits or "_".
    [[nodiscard]] bool AreVarNamesValid() const;
};
