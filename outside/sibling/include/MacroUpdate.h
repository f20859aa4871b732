// MacroUpdate.h - sending a macro dialog's edits to the drawing, the clash
// check of an open dialog, and the lists the macro pages offer.
#pragma once

#include <acarray.h>
#include <dbid.h>

#include "MacroData.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"

/// Sends the tab's differing items (kinds and indexes as differences()
/// gives them) to every edited macro of the drawing: each macro's own dialog
/// data takes the value and a write "update" (object the tab, name the item)
/// is recorded. True when the drawing changed. The kind
/// kMacroItemAllProfiles sends every profile group and profile of the tab
/// and needs no index (ids2 may be empty then).
bool UpdateModule(const Trx_String& moduleName, MacroData& data, const AcArray<int>& ids1, const AcArray<int>& ids2);
/// UpdateModule for every tab with its entry of the per-tab lists.
bool setAllToMacro(MacroData& data, const Trx_Array<AcArray<int>>& ids1, const Trx_Array<AcArray<int>>& ids2);
/// Removes every entry equal to value; the same positions leave parallel
/// when given, so that a kind list and its index list stay in step.
void removeAll(AcArray<int>& values, int value, AcArray<int>* parallel = nullptr);

/// The clash check of the dialog in a slot (-1 a modal one); every call is
/// recorded as a write "clash" with the operation as name.
void clashInitDlgStarted(int slot);
void clashResetInfo(int slot, const AcArray<AcDbObjectId>& ids);
void clashcheck(int slot, const AcArray<AcDbObjectId>& ids);
void clashDlgClosed(int slot);
bool clashGetStatus();
void clashSetStatus(bool on);

/// Lets the user pick other macros; the stand-in answers what a test set
/// with setSelectOtherMacrosAnswer (false and no change by default).
bool SelectOtherMacros(MacroData& data);
void setSelectOtherMacrosAnswer(bool answer, const MacroData* data);
/// Rebuilds the tabs after a filter change (recorded, the flag tells which filter).
void UpdateAllFilterModified(MacroData& data, bool firstFilter);
/// Swaps the tab's block for the file at path (recorded); false when the file
/// is missing. A path without drive or leading backslash lies below the
/// library folder, where the block-swap list finds its "*.dwg" files.
bool swapBlockRefs(MacroData& data, const Trx_String& moduleName, const Trx_String& path);

/// The offset types by name; withVaries appends the varies text.
Trx_StringArray getOffsetTypeStrings(bool withVaries);
/// The list position of an offset type: the varies entry (the count of
/// types) when varies, else the type (0 outside the list).
int getDlgOffsetType(int type, bool varies);
/// The offset type of a list position; -1 for the varies entry or none.
int getProfOffsetType(int selection);

/// The base planes a profile page offers: 0 a picked plane, 1 none (text
/// 697: the world coordinate system), 2 a coordinate system; withVaries
/// appends the varies text.
Trx_StringArray getBasePlaneStrings(bool withVaries);

/// Bolt compositions of the library.
bool GetAssemblies(Trx_StringArray& list);
/// The diameters, as texts with the decimals a detailer types ("20",
/// "22.5"), of a composition; and of the tab's composition merged over the
/// edited macros (the varies text appended when they differ).
bool GetDiameters(const Trx_String& composition, Trx_StringArray& list);
bool GetMergedDiameters(const MacroData& data, const Trx_String& moduleName, Trx_StringArray& list);
