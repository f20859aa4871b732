// MacroData.h - the dialog data of a connection macro: one tab per module
// group, with the bolt data, patterns, profile groups and flexible/fixed
// buttons of its modules. Values that dialogs copy in and back.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// The bolts of a tab.
class MacroBoltData {
public:
    Trx_String composition;
    Trx_String diameter;
    Trx_String holeTolerance;  ///< the hole offset of the mapping
};

/// The properties shared by the profiles of one profile group of a tab.
class MacroProfData {
public:
    Trx_String groupName;
    Trx_String profName;  ///< the member name (section) of the group
};

/// A bolt pattern as a tab shows it: its name and bolt counts.
class MacroPatternProps {
public:
    Trx_String name;
    Trx_String firstCount;
    Trx_String secondCount;
    bool hasSecondCount = false;  ///< the pattern has a second bolt group
};

/// A variable with a flexible/fixed button.
class MacroFlexFixItem {
public:
    Trx_String name;
    bool fixed = false;
    bool varies = false;  ///< the selected macros differ
};

/// One tab: a module group (or a module without group).
class MacroTabData {
public:
    Trx_String moduleName;  ///< the group name, or the module's name
    Trx_String caption;
    bool hasBoltData = false;
    MacroBoltData boltData;
    Trx_Array<MacroPatternProps> patterns;
    Trx_Array<MacroProfData> profGroups;
    Trx_Array<MacroFlexFixItem> flexFixItems;

    /// The tab's bolt data, or null when its modules have no bolts.
    MacroBoltData* getBoltData() { return hasBoltData ? &boltData : nullptr; }
    MacroPatternProps* findPatternWithName(const Trx_String& name);

    /// The merged properties of a profile group; false when there is none.
    bool getMergedPropsOfGroup(const Trx_String& group, MacroProfData& props) const;
    /// Stores the properties into the group (recorded as a write).
    bool setMergedPropsOfGroup(const Trx_String& group, const MacroProfData& props);

    /// The button state of a variable: fixed, and whether the macros differ;
    /// false when the variable has no button.
    bool getFlexFixBtnStatus(const Trx_String& name, bool& fixed, bool& varies) const;
    /// A click on the button: flexible true makes the variable flexible, false
    /// fixed; either ends "varies". Recorded as a write. False without button.
    bool flexFixBtnClicked(const Trx_String& name, bool flexible);
};

/// The dialog data of a macro.
class MacroData {
public:
    Trx_String caption;
    Trx_Array<MacroTabData> tabs;

    /// The tab of that name (case ignored).
    bool findTab(const Trx_String& name, int& index) const;
    /// The tab at index, or null outside the list.
    MacroTabData* getTab(int index);
};
