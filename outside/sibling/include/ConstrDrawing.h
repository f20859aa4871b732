// ConstrDrawing.h - the drawing behind the constraint functions: macros,
// modules and their constraints, the answers of picks, the record of calls.
#pragma once

#include <dbid.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "EditConstrData.h"
#include "MacroSettingsData.h"

/// One constraint as the drawing keeps it.
struct ConstrEntry {
    int32_t id = 0;
    int cutMarker = 0;
    Trx_StringArray row;
    Trx_StringArray toggles;
    AcArray<int> kinds;
    Trx_String text;
    Trx_String varName;
    int choice = -1;
    Trx_StringArray choiceItems;
    bool firstCheck = false;
    bool secondCheck = false;
    AcArray<int> toggleStates;
    /// The context menu: item texts, actions of the command items, checked indexes.
    Trx_StringArray menuTexts;
    AcArray<int> menuActions;
    AcArray<int> menuChecked;
};

/// One geometry object.
struct GeomEntry {
    AcDbObjectId id;
    Trx_StringArray row;
    Trx_String nameTag;
    int flexChoice = 0;
    int participation = 1;
    int32_t flexValue = 0;
};

struct ConstrModule {
    Trx_String name;
    std::vector<ConstrEntry> constraints;
    std::vector<GeomEntry> geometry;
    Trx_StringArray varNames;
    AcArray<double> varValues;
    AcArray<int16_t> varTypes;
    Trx_StringArray dimNames;
    Trx_StringArray dimValues;
    Trx_StringArray equations;
};

struct ConstrMacro {
    AcDbObjectId id;
    std::vector<ConstrModule> modules;
};

/// The one constraint drawing. Tests build macros into it, queue the answers
/// of picks and read `calls`: one line per function call, in order, such as
/// "UpdateConstraint 1 text=a name=b checks=1,0 choice=2 toggles=1", with
/// " (editor command)" appended while a host dialog has handed the editor
/// over.
class ConstrDrawing {
public:
    static ConstrDrawing& current();
    /// Forgets macros, answers and calls.
    void clear();

    ConstrMacro* findMacro(const AcDbObjectId& id);
    ConstrModule* findModule(const AcDbObjectId& macro, const Trx_String& name);
    /// An EditConstrData of the macro with that module current.
    EditConstrData dataFor(const AcDbObjectId& macro, const Trx_String& module);
    /// Loads the data's current module into the data.
    void load(EditConstrData& data);

    std::vector<ConstrMacro> macros;
    /// The general settings of the macros, by macro; a macro without an
    /// entry has empty settings.
    std::map<AcDbObjectId, MacroSettingsData> settings;
    /// Answers of SelectOtherMacro, in order; a null id is a cancelled pick
    /// (so is an empty queue).
    std::deque<AcDbObjectId> pickedMacros;
    /// What StartMacroCommand answers.
    bool commandResult = true;
    /// What the cut dialog reports as its Escape flag.
    bool cutDialogEscaped = false;
    std::vector<std::string> calls;
    int32_t lastConstrId = 100;
};
