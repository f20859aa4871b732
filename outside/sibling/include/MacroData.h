// MacroData.h - the dialog data of a connection macro: one tab per module
// group, with the cells, bolt data, patterns, profile groups, arrays, cuts,
// block swap and flexible/fixed buttons of its modules. Values that dialogs
// copy in and back.
#pragma once

#include <acarray.h>
#include <dbid.h>
#include <gevec2d.h>

#include "MacroSubDialogData.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

// Control references: above 0 the id of the designed control that shows an
// item, below 0 minus the property-grid row that shows it, 0 not shown.

/// The bolts of a tab.
class MacroBoltData {
public:
    Trx_String composition;
    Trx_String diameter;
    Trx_String holeTolerance;  ///< the hole offset of the mapping
    Trx_String penetrationLength;
    Trx_String addedLength;
    int compositionRef = 0;
    int diameterRef = 0;
    int holeToleranceRef = 0;
    int penetrationLengthRef = 0;
    int addedLengthRef = 0;
    int advancedRef = 0;  ///< the bolt-advanced button

    // The detail the bolt-advanced dialog edits. Tri-states: 0 off, 1 on,
    // 2 the macros differ.
    int workshop = 0;  ///< bolted in the workshop
    int countersunk = 0;
    int flipped = 0;  ///< orientation flipped
    int tapped = 0;
    // Nuts and washers: -1 when the composition has none, else a tri-state.
    // The composition decides (applyBoltComposition).
    int nut1 = 1;
    int nut2 = 0;
    int washer1 = 0;
    int washer2 = 0;
    int washers = 0;
    int optionCount = 0;  ///< above 0: the option may be set
    bool option = false;
    Trx_Array<MacroSlottedHole> slottedHoles;

    /// The hole columns: a flag and a name each.
    void getHoleColumns(AcArray<bool>& flags, Trx_StringArray& names) const;
    /// Replaces the hole columns; the names decide the count, a missing flag is off.
    void setHoleColumns(const AcArray<bool>& flags, const Trx_StringArray& names);

private:
    AcArray<bool> holeColumnFlags_;
    Trx_StringArray holeColumnNames_;
};

/// Makes the nuts and washers of the bolts follow their composition: a
/// "4.6" set has one nut and no washers (the others -1); any other
/// composition has them all, a part that had none starting off (0).
void applyBoltComposition(MacroBoltData& bolts);

/// The properties shared by the profiles of one profile group of a tab; an
/// entry of the tab's group list also carries the group's control references.
class MacroProfData {
public:
    Trx_String groupName;
    Trx_String profName;  ///< the member name (section) of the group
    int offsetType = 0;
    bool offsetVaries = false;  ///< the selected profiles differ in offset type
    Trx_String rotation;        ///< "0", "90", "180", "270" or the varies text
    double displacementX = 0;
    double displacementY = 0;
    bool sectionPointSet = false;  ///< the section point below was chosen
    AcGeVector2d sectionPoint;
    bool onSegment = false;  ///< placed on one segment of a polyline
    int segmentNr = 0;
    int sectionPointCheck = 0;  ///< three states: 0, 1, 2 (varies)
    /// Empty: the world coordinate system; the varies text; "xp", "yp" or
    /// "zp": along that axis of the coordinate system planeId; else the
    /// name of a picked plane planeId.
    Trx_String planeName;
    AcDbObjectId planeId;
    bool morphed = false;  ///< a second, morphed profile
    Trx_String morphProfName;
    Trx_String morphParam1;
    Trx_String morphParam2;
    int insertionChoice = 0;
    AcDbObjectId objectId;  ///< a single profile's own id (entries of the tab's profiles)
    int nameRef = 0;
    int selectRef = 0;
    int offsetRef = 0;
    int rotationRef = 0;
    int advancedRef = 0;

    /// True when the properties (not the references or the id) are equal.
    [[nodiscard]] bool samePlacement(const MacroProfData& other) const;
};

/// Copies the placement fields of a profile (never its group name,
/// references or id). keepVaries leaves the target's own value where the
/// source holds the varies text or a varies offset: a merged edit of
/// profiles that differ.
void copyProfPlacement(const MacroProfData& from, MacroProfData& to, bool keepVaries);

/// A bolt pattern as a tab shows it: its name and bolt counts.
class MacroPatternProps {
public:
    Trx_String name;
    Trx_String firstCount;
    Trx_String secondCount;
    bool hasSecondCount = false;  ///< the pattern has a second bolt group
    bool hasPropsButton = true;   ///< the pattern has a properties button
    int firstRef = 0;
    int secondRef = 0;
    int buttonRef = 0;

    // The properties the pattern dialog edits: a mode (1 only the first
    // panel applies), two panels of one layout, four tri-state flags (0 off,
    // 1 on, -1 the macros differ).
    int mode = 0;
    MacroPatternPanel panels[2];
    int flags[4] = {0, 0, 0, 0};

    /// The bolt count of group 1 or 2 as a number; -1 when that group is not
    /// valid (no second group, or another group number).
    [[nodiscard]] int getCount(int group) const;
};

/// A variable with a flexible/fixed button.
class MacroFlexFixItem {
public:
    Trx_String name;
    Trx_String group;  ///< the button group it belongs to (empty: its own)
    bool fixed = false;
    bool varies = false;  ///< the selected macros differ
};

/// A dialog variable of a tab.
class MacroCell {
public:
    enum Kind { kNone = 0, kNumber = 1, kText = 2, kList = 3, kEditList = 4, kCheck = 5 };
    Trx_String name;
    Trx_String label;
    Trx_String value;
    /// The choices of a list cell (kinds 3 and 4). The value is the current
    /// choice only; the choices are kept apart from it.
    Trx_StringArray items;
    int kind = kNumber;
    bool readOnly = false;
    int ref = 0;
};

/// An entry of a dynamic array.
class DynArrayEntry {
public:
    Trx_String value;  ///< also the entry's name in the array dialog
    int ref = 0;
    int choice = 0;  ///< 0, 1; 2 the macros differ
    bool checked = false;
};

/// A dynamic array of a tab: a named list of entries with four values.
class DynArrayData {
public:
    Trx_String name;    ///< the array's name text (editable)
    Trx_String label;   ///< the text beside it
    int arrayType = 0;  ///< 1 shows the third value and no entries
    Trx_String values[4];
    Trx_Array<DynArrayEntry> entries;
    int nameRef = 0;
    int buttonRef = 0;
    int valueRefs[4] = {0, 0, 0, 0};

    // What the array dialog edits besides the type; the flags are tri-states
    // (0 off, 1 on, -1 the macros differ).
    Trx_String designName;
    Trx_String firstDimName;
    Trx_String secondDimName;
    Trx_String thirdDimName;
    Trx_String type1Text;  ///< meaningful for type 1 only
    Trx_String texts[5];
    Trx_String entriesToSkip;
    int firstFlag = 0;
    int alternating = 0;  ///< add the entries alternating

    /// Entry index (from 0); false outside the list.
    bool getEntry(int index, DynArrayEntry*& entry);
    /// The entries as three parallel columns: choice, check, name.
    void getEntryColumns(AcArray<int>& choices, AcArray<bool>& checks, Trx_StringArray& names) const;
    /// Replaces the entries by the columns; the names decide the count, a
    /// missing choice is 0 and a missing check off.
    void setEntryColumns(const AcArray<int>& choices, const AcArray<bool>& checks, const Trx_StringArray& names);
    /// Runs an action on an entry (numbered from 1): action 1 picks the
    /// entry's place in the drawing (recorded as a write "entryAction").
    /// False for an entry or action that does not exist.
    bool setEntryAction(int entry, int action);
};

/// The dimension names the array dialog offers for one of its three
/// dimension combos (exactly one of first, second, third true): the dialog
/// variables of the module's tab in the macros of ids, each once, in the
/// order of the first macro that has it; numbers for the first and second
/// dimension, and for the third the lists (kinds 3 and 4) when type is 3,
/// numbers otherwise.
void getValidDimNames(const AcArray<AcDbObjectId>& ids, const Trx_String& moduleName, int type, bool first, bool second,
                      bool third, Trx_StringArray& names);

/// A cut of a tab with its integer value.
class MacroCutData {
public:
    Trx_String name;
    int value = 0;
    int ref = 0;
};

/// Where an item of a tab differs from a copy: the kind of item, for the
/// first id list of differences(); the second list holds the item's index in
/// its tab's list of that kind (the field for bolt data and arrays).
enum MacroItemKind {
    kMacroItemCell = 1,
    kMacroItemPatternFirst = 2,
    kMacroItemPatternSecond = 3,
    kMacroItemBolt = 4,  ///< index: 0 composition, 1 diameter, 2 hole tolerance, 3 penetration, 4 added
    kMacroItemProfGroup = 5,
    kMacroItemArray = 6,
    kMacroItemCut = 7,
    kMacroItemBlock = 8,
    kMacroItemFlexFix = 9,
    kMacroItemPatternProps = 10,  ///< index: the pattern; its dialog properties
    kMacroItemBoltDetail = 11,    ///< index: a field of kBoltDetailNames
    kMacroItemSegmented = 12,     ///< index: the segmented profile
    kMacroItemProfile = 13,       ///< a single profile; index: its entry in the tab's profiles
    /// Every profile group and profile of the tab at once; needs no index.
    kMacroItemAllProfiles = -13,
    /// A difference a property file may not set (a read-only cell): dropped
    /// with removeAll before the rest is applied.
    kMacroItemReadOnly = -12,
};

/// One tab: a module group (or a module without group).
class MacroTabData {
public:
    enum Kind { kMacroTab = 0, kBoltTab = 1, kProfTab = 2, kOtherTab = 3 };
    int kind = kMacroTab;
    Trx_String moduleName;  ///< the group name, or the module's name
    Trx_String caption;
    Trx_String designName;  ///< relative to the design root, no extension; empty: none
    Trx_Array<MacroCell> cells;
    bool hasBoltData = false;
    MacroBoltData boltData;
    Trx_Array<MacroPatternProps> patterns;
    Trx_Array<MacroProfData> profGroups;
    /// The single profiles of the groups, each with its group name and its
    /// own objectId.
    Trx_Array<MacroProfData> profiles;
    Trx_Array<DynArrayData> arrays;
    Trx_Array<MacroCutData> cuts;
    bool hasBlockSwap = false;
    Trx_String blockName;
    int blockRef = 0;
    Trx_Array<MacroFlexFixItem> flexFixItems;
    bool advBtnForEveryGroup = false;
    bool hasSegmentedProfs = false;
    Trx_Array<MacroProfSegmentedData> segmentedProfs;

    /// The tab's bolt data, or null when its modules have no bolts.
    MacroBoltData* getBoltData() { return hasBoltData ? &boltData : nullptr; }
    MacroCell* findCellWithName(const Trx_String& name);
    MacroPatternProps* findPatternWithName(const Trx_String& name);
    MacroPatternProps* findPatternWithBtnId(int id);
    /// The profile group of that name; which 0 names the group itself (the
    /// only form the dialogs use).
    MacroProfData* findProfDataWithGroup(const Trx_String& group, int which);
    /// The group one of whose references is id, and which one (0 name,
    /// 1 select, 2 offset, 3 rotation, 4 advanced).
    MacroProfData* findProfDataWithCtrlResId(int id, int& which);
    DynArrayData* findArrayWithName(const Trx_String& name);
    DynArrayData* findArrayWithBtnId(int id);
    MacroCutData* findCutWithName(const Trx_String& name);
    /// Sets every control reference of the tab to 0.
    void removeAllDlgReferences();

    /// The names of the profile groups, in order.
    [[nodiscard]] Trx_StringArray getProfGroups() const;
    /// The ids of the single profiles of a group, in order.
    [[nodiscard]] AcArray<AcDbObjectId> getProfIdsOfGroup(const Trx_String& group) const;
    /// The entry of the single profile id in profiles; false when none.
    bool getProfDataIndx(const AcDbObjectId& id, int& index) const;
    /// The group whose select button (selectButton) or advanced button is id.
    MacroProfData* findProfDataWithButtonId(int id, bool selectButton);

    /// The merged properties of a profile group; false when there is none.
    bool getMergedPropsOfGroup(const Trx_String& group, MacroProfData& props) const;
    /// Stores the properties (not the references) into the group and its
    /// single profiles (recorded as a write). A field holding the varies
    /// text, or a varies offset, leaves each profile's own value.
    bool setMergedPropsOfGroup(const Trx_String& group, const MacroProfData& props);

    /// The button state of a variable: fixed, and whether the macros differ;
    /// false when the variable has no button.
    bool getFlexFixBtnStatus(const Trx_String& name, bool& fixed, bool& varies) const;
    /// Whether the variable has a flexible/fixed button.
    [[nodiscard]] bool hasBtnFlexFix(const Trx_String& name) const;
    /// The variables of a button group (its own name for a lone button).
    bool findFlexFixGroup(const Trx_String& group, Trx_StringArray& names) const;
    /// A click on the button: flexible true makes the variable flexible, false
    /// fixed; either ends "varies". Recorded as a write. False without button.
    bool flexFixBtnClicked(const Trx_String& name, bool flexible);
    /// The same for a variable of a group (the group name is not looked at
    /// beyond finding the variable).
    bool flexFixBtnClicked(const Trx_String& group, const Trx_String& name, bool flexible);

    /// The items whose values differ from before: names, kinds
    /// (MacroItemKind) and indexes, in the order of the tab's lists.
    void differences(const MacroTabData& before, Trx_StringArray& names, AcArray<int>& ids1, AcArray<int>& ids2) const;
};

/// The dialog data of a macro.
class MacroData {
public:
    Trx_String caption;
    int macroCount = 1;
    Trx_StringArray macroNames;
    Trx_StringArray groupNames;
    Trx_StringArray filter1;  ///< the first filter's choices
    int filter1Sel = -1;
    Trx_StringArray filter2;
    int filter2Sel = -1;
    Trx_Array<MacroTabData> tabs;
    AcArray<AcDbObjectId> objectIds;    ///< the macros being edited
    AcArray<AcDbObjectId> selectedIds;  ///< the objects selected with them
    Trx_String firstTab;                ///< the module name of the tab to open first
    Trx_String groupToOpen;             ///< the profile group to open on a profile tab
    bool openProfAdvanced = false;      ///< open the profile-advanced dialog at once
    bool singleProfile = false;         ///< a single profile was selected
    bool closed = false;                ///< set when the dialog closes
    bool busy = false;                  ///< set while the data is in use by the sibling
    /// Whether property files may be read and written: true unless the name
    /// (the first macro's) is empty.
    bool propFilesAllowed = true;

    /// The tab of that name (case ignored).
    bool findTab(const Trx_String& name, int& index) const;
    /// The tab at index, or null outside the list.
    MacroTabData* getTab(int index);
    /// The merged properties of a group of the tab moduleName; false when
    /// the tab or the group is missing.
    bool getMergedPropsOfGroup(const Trx_String& moduleName, const Trx_String& group, MacroProfData& props) const;
    bool setMergedPropsOfGroup(const Trx_String& moduleName, const Trx_String& group, const MacroProfData& props);
    /// Whether property files may be used for the macro of that name.
    [[nodiscard]] bool propListAllowed(const Trx_String& name) const;
    /// Turns the view onto the module (recorded as a write "view").
    void changeView(const Trx_String& moduleName, int direction);
    /// Applies the macro anew (recorded); true: the dialog is to close.
    bool reApply();
    /// Takes the values of the connection standards (recorded).
    void loadFromStandards();
    /// The property files' folder, extension, and the names for this macro
    /// (list 1) and for all macros (list 2), from "<library>Macro Properties\".
    void getPropFiles(Trx_String& folder, Trx_String& extension, Trx_StringArray& own, Trx_StringArray& all) const;
    /// Reads "<tab>|<item>=<value>" lines into the tabs; count is the number
    /// of lines naming no tab or item. False when the file cannot be read.
    bool readFromFile(const Trx_String& path, int& count);
    /// Writes every cell, pattern count and bolt field as such lines.
    bool writeToFile(const Trx_String& path) const;
    /// The differences per tab (entry i belongs to tab i).
    void differences(const MacroData& before, Trx_Array<Trx_StringArray>& names, Trx_Array<AcArray<int>>& ids1,
                     Trx_Array<AcArray<int>>& ids2) const;
};
