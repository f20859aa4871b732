// EditConstrData.h - the constraint model of one macro module and the
// functions that act on it in the drawing.
#pragma once

#include <acarray.h>
#include <dbid.h>

#include <cstdint>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// What the constraints editor shows of one macro: its modules, and of the
/// current module the constraints, the geometry objects, the variables and
/// the equations. Every per-constraint list holds one entry per constraint,
/// every geometry list one entry per object (lists filled by the sibling
/// keep that; the editor bounds its indexes all the same). The editor works
/// on a copy; the functions below take a pointer to that copy and act on the
/// drawing at once.
class EditConstrData {
public:
    AcDbObjectId macroId;         ///< the macro
    Trx_String currentModule;     ///< name of the current module
    Trx_StringArray moduleNames;  ///< the macro's modules, in order

    /// \name Constraints of the current module, by row
    /// @{
    AcArray<int32_t> constrIds;
    int32_t currentConstrId = 0;             ///< also the id the cut dialog gets
    AcArray<int> cutMarkers;                 ///< 1: the constraint has a cut to open
    Trx_Array<Trx_StringArray> constrRows;   ///< grid texts, column 1 first
    Trx_Array<Trx_StringArray> toggleLists;  ///< toggle pictures; "%radioBreak%" closes a group
    Trx_Array<AcArray<int>> fieldKinds;      ///< 0 text, 1 variable name, 2 choice, 3 check boxes
    Trx_StringArray constrTexts;             ///< kind 0
    Trx_StringArray constrVarNames;          ///< kind 1
    AcArray<int> choiceIndexes;              ///< kind 2
    Trx_Array<Trx_StringArray> choiceItems;  ///< kind 2
    AcArray<bool> firstChecks;               ///< kind 3
    AcArray<bool> secondChecks;              ///< kind 3
    Trx_Array<AcArray<int>> toggleStates;    ///< per radio group the checked toggle (1..5), 0 none
    /// @}

    /// \name Geometry objects of the current module
    /// @{
    Trx_Array<Trx_StringArray> geomRows;  ///< texts of grid columns 1 to 3
    Trx_StringArray nameTags;
    AcArray<int> flexChoices;    ///< index into the flexibility items
    AcArray<int> participation;  ///< 1 takes part, 0 not; other values left alone
    AcArray<AcDbObjectId> geomIds;
    AcArray<int32_t> flexValues;
    /// @}

    /// \name Variables and equations of the current module
    /// @{
    Trx_StringArray varNames;
    AcArray<double> varValues;
    AcArray<int16_t> varTypes;  ///< index into the eight variable types
    Trx_StringArray dimNames;
    Trx_StringArray dimValues;
    Trx_StringArray equations;  ///< one equation per entry
    /// @}
};

// The functions take the editor's EditConstrData as an untyped pointer, as
// the sibling declares them; a null pointer makes each return false. All
// return true when done.

/// The macro's module names into names (and into the data's own list).
bool MacroGetModules(void* data, Trx_StringArray& names);
/// Makes the module current and loads its constraints, geometry and
/// variables into the data.
bool SetCurrentModule(void* data, Trx_String name);
/// Lets the user pick another macro in the drawing; true when one was
/// picked (its first module becomes current unless the current name is one
/// of its modules).
bool SelectOtherMacro(void* data);
/// Runs a drawing command of the toolbox (codes 0 to 13); true when it
/// changed the model, which is then loaded anew.
bool StartMacroCommand(void* data, const int& code);
/// Renames the current module; false for an empty or taken name.
bool RenameModule(void* data, Trx_String name);
bool RemoveModule(void* data, Trx_String name);
bool ZoomCommand();

/// Hands the details of a row, as written into the data, to the drawing.
bool UpdateConstraint(void* data, int& row);
bool DeleteConstraint(void* data, int& row);
/// Sorts by the texts of a first and a second column (1 to 4).
bool SortConstraints(void* data, const int& firstColumn, const int& secondColumn);
bool HighlightConstraint(void* data, int& row);
bool UnHighlightConstraints();
/// inUse: a variable of the module or another constraint's variable has
/// that name (case ignored).
bool VarNameInUse(void* data, const Trx_String& name, bool& inUse);
/// The context menu of a row: item texts ("%BREAK%" a separator), the action
/// of each command item, the indexes of the checked texts. False when the
/// row has no menu.
bool ConstrContextMenu(void* data, const int& row, Trx_StringArray& texts, AcArray<int>& actions,
                       AcArray<int>& checked);
bool ContextMenuAction(void* data, int& row, int& action);
/// The cut dialog of a cut constraint; escaped tells whether it was left by
/// Escape.
bool StartEditMacroCutDlg(const AcDbObjectId& macroId, const Trx_String& module, const int32_t& constrId,
                          bool& escaped);

bool SetNameTags(void* data, const AcArray<AcDbObjectId>& ids, const Trx_StringArray& names);
/// The object's flexibility becomes the item `item` (from 1); value gets
/// the object's new flexibility value.
bool UpdateGeomFlexibility(void* data, const AcDbObjectId& id, int32_t& value, int item);
bool UpdateConstrGeom(void* data, const AcDbObjectId& id, bool takesPart);
bool HighlightObject(const AcDbObjectId& id);
bool UnHighlightObject(const AcDbObjectId& id);
/// Hands the data's variables and equations, as a whole, to the drawing.
bool UpdateVarsEqs(void* data);

/// True when the name holds only ASCII letters and digits (an empty name
/// passes).
bool hasOnlyLettersNumbers(const Trx_String& name);
/// True when the name's first character is a decimal digit.
bool startsWithNumber(const Trx_String& name);
