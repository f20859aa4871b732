// MacroData.cpp - lookups and edits of a macro's dialog data.
#include "MacroData.h"

#include "Drawing.h"
#include "MacroSubDialogItems.h"
#include "ObjectExportFiles.h"
#include "Trx_Settings.h"
#include "Trx_Texts.h"

#include <cstdlib>
#include <string>

namespace {

// The first match wins and case is ignored. The result points into the list itself, so edits
// through it change the tab's data.
template <typename T>
T* findNamed(Trx_Array<T>& list, const Trx_String& name)
{
    for (int i = 0; i < list.logicalLength; ++i)
        if (list[i].name.equal(name, false))
            return &list[i];
    return nullptr;
}

// Appends to the three lists together, so that position n in each describes the same change.
// Adding to one list alone would break that pairing for the callers.
void addDiff(Trx_StringArray& names, AcArray<int>& ids1, AcArray<int>& ids2, const Trx_String& name, int kind,
             int index)
{
    names.append(name);
    ids1.append(kind);
    ids2.append(index);
}

}  // namespace

// Copies the placement fields only; the group name, the object id and the dialog control
// references of the target stay its own. With keepVaries set, a source field that stands for
// differing values is skipped, so the target keeps its value. For example, a source rotation
// holding the varies text leaves a target rotation of "90" at "90".
void copyProfPlacement(const MacroProfData& from, MacroProfData& to, bool keepVaries)
{
    const Trx_String varies(dialString(695));
    auto take = [&](const Trx_String& source, Trx_String& target) {
        if (!keepVaries || !(source == varies))
            target = source;
    };
    take(from.profName, to.profName);
    // The offset type has no text to hold the varies mark, so a separate flag carries it. With
    // keepVaries, this branch is reached only for an offset that does not vary, and the target's
    // flag is cleared along with taking the new type.
    if (!keepVaries || !from.offsetVaries) {
        to.offsetType = from.offsetType;
        to.offsetVaries = keepVaries ? false : from.offsetVaries;
    }
    take(from.rotation, to.rotation);
    to.displacementX = from.displacementX;
    to.displacementY = from.displacementY;
    to.sectionPointSet = from.sectionPointSet;
    to.sectionPoint = from.sectionPoint;
    to.onSegment = from.onSegment;
    to.segmentNr = from.segmentNr;
    to.sectionPointCheck = from.sectionPointCheck;
    // Plane name and id move together or not at all; otherwise the name could speak of one plane
    // and the id of another.
    if (!keepVaries || !(from.planeName == varies)) {
        to.planeName = from.planeName;
        to.planeId = from.planeId;
    }
    to.morphed = from.morphed;
    take(from.morphProfName, to.morphProfName);
    to.morphParam1 = from.morphParam1;
    to.morphParam2 = from.morphParam2;
    to.insertionChoice = from.insertionChoice;
}

namespace {

void copyPlacement(const MacroProfData& from, MacroProfData& to, bool keepVaries)
{
    copyProfPlacement(from, to, keepVaries);
}

// The group's placement as its single profiles have it: a field on which
// they differ shows the varies text (a varies offset); a group without
// profiles keeps its own entry.
void mergeProfiles(const Trx_Array<MacroProfData>& profiles, const Trx_String& group, MacroProfData& props)
{
    const Trx_String varies(dialString(695));
    bool first = true;
    for (int i = 0; i < profiles.logicalLength; ++i) {
        const MacroProfData& p = profiles[i];
        if (!p.groupName.equal(group, false))
            continue;
        // The first profile of the group overwrites the placement in props and becomes the
        // yardstick for the following ones. Varies marks are copied as they are here, because
        // there is no earlier value worth keeping.
        if (first) {
            copyPlacement(p, props, false);
            first = false;
            continue;
        }
        // Once a field holds the varies text it stays so: a later profile with an ordinary name
        // differs from that text and sets it again. Names "A", "B", "A" therefore end as varies.
        if (!(p.profName == props.profName))
            props.profName = varies;
        // A profile whose own offset already varies makes the group vary too, even when the types
        // are equal.
        if (p.offsetType != props.offsetType || p.offsetVaries)
            props.offsetVaries = true;
        if (!(p.rotation == props.rotation))
            props.rotation = varies;
        if (!(p.planeName == props.planeName) || !(p.planeId == props.planeId)) {
            props.planeName = varies;
            // No single plane fits the group any more, so the id is cleared with the name.
            props.planeId.setNull();
        }
    }
}

// The order is shared by the field arrays in differences, propertyOf and writeToFile, which index
// with the same number. The names are also part of the property file format, so renaming one makes
// lines in existing files unreadable for that field.
const char* const kBoltFieldNames[5] = {"composition", "diameter", "holeTolerance", "penetrationLength", "addedLength"};

}  // namespace

// Compares the same fields that copyProfPlacement copies. A new placement field belongs in both,
// or a change to it is either not carried over or not noticed by differences.
bool MacroProfData::samePlacement(const MacroProfData& o) const
{
    return profName == o.profName && offsetType == o.offsetType && offsetVaries == o.offsetVaries &&
           rotation == o.rotation && displacementX == o.displacementX && displacementY == o.displacementY &&
           sectionPointSet == o.sectionPointSet && sectionPoint == o.sectionPoint && onSegment == o.onSegment &&
           segmentNr == o.segmentNr && sectionPointCheck == o.sectionPointCheck && planeName == o.planeName &&
           planeId == o.planeId && morphed == o.morphed && morphProfName == o.morphProfName &&
           morphParam1 == o.morphParam1 && morphParam2 == o.morphParam2 && insertionChoice == o.insertionChoice;
}

// Gives -1 for a group the pattern does not have, which keeps it apart from a count of 0. Text
// that does not start with a number also counts as 0, since atoi reads it that way.
int MacroPatternProps::getCount(int group) const
{
    if (group != 1 && !(group == 2 && hasSecondCount))
        return -1;
    return std::atoi((group == 1 ? firstCount : secondCount).c_str());
}

// The entry pointer is set to null first, so a failed call never leaves the caller with an old
// one. On success it points into the array's own entries.
bool DynArrayData::getEntry(int index, DynArrayEntry*& entry)
{
    entry = nullptr;
    if (index < 0 || index >= entries.logicalLength)
        return false;
    entry = &entries[index];
    return true;
}

MacroCell* MacroTabData::findCellWithName(const Trx_String& name)
{
    return findNamed(cells, name);
}

// Zero means that no control is attached, the state removeAllDlgReferences leaves behind. Without
// the test on id, a search for 0 would hit the first pattern without a button.
MacroPatternProps* MacroTabData::findPatternWithBtnId(int id)
{
    for (int i = 0; i < patterns.logicalLength; ++i)
        if (id != 0 && patterns[i].buttonRef == id)
            return &patterns[i];
    return nullptr;
}

MacroProfData* MacroTabData::findProfDataWithGroup(const Trx_String& group, int /*which*/)
{
    for (int i = 0; i < profGroups.logicalLength; ++i)
        if (profGroups[i].groupName.equal(group, false))
            return &profGroups[i];
    return nullptr;
}

// Finds the group that owns a control and tells through which which of its controls it was: 0
// name, 1 select, 2 offset, 3 rotation, 4 advanced. When nothing matches, which is -1 and the
// result null.
MacroProfData* MacroTabData::findProfDataWithCtrlResId(int id, int& which)
{
    which = -1;
    if (id == 0)
        return nullptr;
    for (int i = 0; i < profGroups.logicalLength; ++i) {
        MacroProfData& g = profGroups[i];
        // The position in this array is the value handed out in which, so reordering it changes
        // what callers receive.
        const int refs[5] = {g.nameRef, g.selectRef, g.offsetRef, g.rotationRef, g.advancedRef};
        for (int k = 0; k < 5; ++k) {
            if (refs[k] == id) {
                which = k;
                return &g;
            }
        }
    }
    return nullptr;
}

Trx_StringArray MacroTabData::getProfGroups() const
{
    Trx_StringArray names;
    for (int i = 0; i < profGroups.logicalLength; ++i)
        names.append(profGroups[i].groupName);
    return names;
}

// Ids are collected in profile order, and a null id in a matching profile is collected too.
AcArray<AcDbObjectId> MacroTabData::getProfIdsOfGroup(const Trx_String& group) const
{
    AcArray<AcDbObjectId> ids(0, 8);
    for (int i = 0; i < profiles.logicalLength; ++i)
        if (profiles[i].groupName.equal(group, false))
            ids.append(profiles[i].objectId);
    return ids;
}

bool MacroTabData::getProfDataIndx(const AcDbObjectId& id, int& index) const
{
    index = -1;
    // A null id is turned away early, because it would otherwise match the first profile that has
    // no object yet.
    if (id.isNull())
        return false;
    for (int i = 0; i < profiles.logicalLength; ++i) {
        if (profiles[i].objectId == id) {
            index = i;
            return true;
        }
    }
    return false;
}

// Looks at one kind of button per call, the select button or the advanced one, so an id that
// belongs to the other kind is not found.
MacroProfData* MacroTabData::findProfDataWithButtonId(int id, bool selectButton)
{
    if (id == 0)
        return nullptr;
    for (int i = 0; i < profGroups.logicalLength; ++i)
        if ((selectButton ? profGroups[i].selectRef : profGroups[i].advancedRef) == id)
            return &profGroups[i];
    return nullptr;
}

DynArrayData* MacroTabData::findArrayWithName(const Trx_String& name)
{
    return findNamed(arrays, name);
}

DynArrayData* MacroTabData::findArrayWithBtnId(int id)
{
    for (int i = 0; i < arrays.logicalLength; ++i)
        if (id != 0 && arrays[i].buttonRef == id)
            return &arrays[i];
    return nullptr;
}

MacroCutData* MacroTabData::findCutWithName(const Trx_String& name)
{
    return findNamed(cuts, name);
}

// Sets the control references back to 0, the value the id searches treat as unattached, and leaves
// the dialog values themselves alone. After this call, searches by the former control ids find
// nothing until references are assigned again.
void MacroTabData::removeAllDlgReferences()
{
    for (int i = 0; i < cells.logicalLength; ++i)
        cells[i].ref = 0;
    for (int i = 0; i < patterns.logicalLength; ++i)
        patterns[i].firstRef = patterns[i].secondRef = patterns[i].buttonRef = 0;
    boltData.compositionRef = boltData.diameterRef = boltData.holeToleranceRef = 0;
    boltData.penetrationLengthRef = boltData.addedLengthRef = boltData.advancedRef = 0;
    for (int i = 0; i < profGroups.logicalLength; ++i) {
        MacroProfData& g = profGroups[i];
        g.nameRef = g.selectRef = g.offsetRef = g.rotationRef = g.advancedRef = 0;
    }
    for (int i = 0; i < arrays.logicalLength; ++i) {
        DynArrayData& a = arrays[i];
        a.nameRef = a.buttonRef = 0;
        for (int& r : a.valueRefs)
            r = 0;
        for (int e = 0; e < a.entries.logicalLength; ++e)
            a.entries[e].ref = 0;
    }
    for (int i = 0; i < cuts.logicalLength; ++i)
        cuts[i].ref = 0;
    blockRef = 0;
}

bool MacroTabData::hasBtnFlexFix(const Trx_String& name) const
{
    for (int i = 0; i < flexFixItems.logicalLength; ++i)
        if (flexFixItems[i].name.equal(name, false))
            return true;
    return false;
}

// Answers with the names of the group's items and returns false when there are none. The list is
// emptied first, so earlier contents do not survive.
bool MacroTabData::findFlexFixGroup(const Trx_String& group, Trx_StringArray& names) const
{
    names.setLogicalLength(0);
    for (int i = 0; i < flexFixItems.logicalLength; ++i) {
        const MacroFlexFixItem& f = flexFixItems[i];
        // An item without a group forms a group of its own under its name. An item "Plate" with an
        // empty group is found by asking for "Plate".
        const Trx_String& g = f.group.length() > 0 ? f.group : f.name;
        if (g.equal(group, false))
            names.append(f.name);
    }
    return names.logicalLength > 0;
}

bool MacroTabData::flexFixBtnClicked(const Trx_String& /*group*/, const Trx_String& name, bool flexible)
{
    return flexFixBtnClicked(name, flexible);
}

// Lists what changed since before, as a name, a kind and an index for each change. Items are
// paired by position and only as far as both lists reach, so an item added at the end is not
// reported. With three cells now and two before, only cells 0 and 1 are compared. The index is the
// item's position in its own list, the field number for bolt data, and 0 for the block.
void MacroTabData::differences(const MacroTabData& before, Trx_StringArray& names, AcArray<int>& ids1,
                               AcArray<int>& ids2) const
{
    names.setLogicalLength(0);
    ids1.setLogicalLength(0);
    ids2.setLogicalLength(0);
    for (int i = 0; i < cells.logicalLength && i < before.cells.logicalLength; ++i)
        if (!(cells[i].value == before.cells[i].value))
            addDiff(names, ids1, ids2, cells[i].name, cells[i].readOnly ? kMacroItemReadOnly : kMacroItemCell, i);
    for (int i = 0; i < patterns.logicalLength && i < before.patterns.logicalLength; ++i) {
        // The two counts are separate changes with different kinds, so a pattern with both edited
        // appears twice under the same name.
        if (!(patterns[i].firstCount == before.patterns[i].firstCount))
            addDiff(names, ids1, ids2, patterns[i].name, kMacroItemPatternFirst, i);
        if (!(patterns[i].secondCount == before.patterns[i].secondCount))
            addDiff(names, ids1, ids2, patterns[i].name, kMacroItemPatternSecond, i);
    }
    // Both pointer arrays follow the order of kBoltFieldNames, which lets f pick the old value,
    // the new value and the name alike.
    const Trx_String* now[5] = {&boltData.composition, &boltData.diameter, &boltData.holeTolerance,
                                &boltData.penetrationLength, &boltData.addedLength};
    const Trx_String* was[5] = {&before.boltData.composition, &before.boltData.diameter, &before.boltData.holeTolerance,
                                &before.boltData.penetrationLength, &before.boltData.addedLength};
    for (int f = 0; f < 5; ++f)
        if (!(*now[f] == *was[f]))
            addDiff(names, ids1, ids2, Trx_String(kBoltFieldNames[f]), kMacroItemBolt, f);
    for (int i = 0; i < profGroups.logicalLength && i < before.profGroups.logicalLength; ++i) {
        const MacroProfData &a = profGroups[i], &b = before.profGroups[i];
        if (!a.samePlacement(b))
            addDiff(names, ids1, ids2, a.groupName, kMacroItemProfGroup, i);
    }
    // A profile whose group changed goes to the drawing with its group.
    Trx_StringArray changedGroups;
    // This must run after the group comparison above and before the profiles are compared, since
    // it picks the changed groups out of the entries written so far.
    for (int i = 0; i < ids1.length(); ++i)
        if (ids1[i] == kMacroItemProfGroup)
            changedGroups.append(names[i]);
    for (int i = 0; i < profiles.logicalLength && i < before.profiles.logicalLength; ++i) {
        // Only receives the position from find and is not used further. A profile is listed by
        // itself only if its placement changed while its group's did not; with group "G" already
        // listed, its changed profiles add no entries.
        int group = -1;
        if (!profiles[i].samePlacement(before.profiles[i]) && !changedGroups.find(profiles[i].groupName, group, false))
            addDiff(names, ids1, ids2, profiles[i].groupName, kMacroItemProfile, i);
    }
    for (int i = 0; i < arrays.logicalLength && i < before.arrays.logicalLength; ++i) {
        const DynArrayData &a = arrays[i], &b = before.arrays[i];
        // An array yields at most one entry, however many of its values differ. The entry counts
        // are compared first because the loop below indexes both lists with the same e, and it
        // runs only while same holds, so it cannot pass the end of the shorter list.
        bool same = a.name == b.name && a.entries.logicalLength == b.entries.logicalLength;
        for (int v = 0; v < 4; ++v)
            same = same && a.values[v] == b.values[v];
        for (int e = 0; same && e < a.entries.logicalLength; ++e)
            same = a.entries[e].value == b.entries[e].value;
        if (!same)
            addDiff(names, ids1, ids2, a.name, kMacroItemArray, i);
    }
    for (int i = 0; i < cuts.logicalLength && i < before.cuts.logicalLength; ++i)
        if (cuts[i].value != before.cuts[i].value)
            addDiff(names, ids1, ids2, cuts[i].name, kMacroItemCut, i);
    if (hasBlockSwap && !(blockName == before.blockName))
        addDiff(names, ids1, ids2, blockName, kMacroItemBlock, 0);
    for (int i = 0; i < flexFixItems.logicalLength && i < before.flexFixItems.logicalLength; ++i)
        if (flexFixItems[i].fixed != before.flexFixItems[i].fixed ||
            flexFixItems[i].varies != before.flexFixItems[i].varies)
            addDiff(names, ids1, ids2, flexFixItems[i].name, kMacroItemFlexFix, i);
    subDialogDifferences(*this, before, names, ids1, ids2);
}

MacroPatternProps* MacroTabData::findPatternWithName(const Trx_String& name)
{
    return findNamed(patterns, name);
}

// Starts from the group's stored entry, so fields outside the placement, such as the control
// references, come from there, and then lays the profiles' placement over it. An unknown group
// returns false and leaves props untouched.
bool MacroTabData::getMergedPropsOfGroup(const Trx_String& group, MacroProfData& props) const
{
    for (int i = 0; i < profGroups.logicalLength; ++i) {
        if (profGroups[i].groupName.equal(group, false)) {
            props = profGroups[i];
            mergeProfiles(profiles, group, props);
            return true;
        }
    }
    return false;
}

// Writes an edited group placement back, to the group entry and to each of its profiles. The group
// entry takes the varies marks as they are, while the profiles skip them. If two profiles are
// rotated "0" and "90" and the dialog still shows varies, a new profile name reaches both and
// their rotations stay "0" and "90".
bool MacroTabData::setMergedPropsOfGroup(const Trx_String& group, const MacroProfData& props)
{
    for (int i = 0; i < profGroups.logicalLength; ++i) {
        if (profGroups[i].groupName.equal(group, false)) {
            copyPlacement(props, profGroups[i], false);
            for (int p = 0; p < profiles.logicalLength; ++p)
                if (profiles[p].groupName.equal(group, false))
                    copyPlacement(props, profiles[p], true);
            recordDrawingWrite("mergedProps", moduleName.str(), group.str(), props.profName.str());
            return true;
        }
    }
    return false;
}

bool MacroTabData::getFlexFixBtnStatus(const Trx_String& name, bool& fixed, bool& varies) const
{
    for (int i = 0; i < flexFixItems.logicalLength; ++i) {
        if (flexFixItems[i].name.equal(name, false)) {
            fixed = flexFixItems[i].fixed;
            varies = flexFixItems[i].varies;
            return true;
        }
    }
    return false;
}

// A click settles the state: the item becomes fixed or flexible and no longer varies. An unknown
// name changes nothing, logs nothing and returns false.
bool MacroTabData::flexFixBtnClicked(const Trx_String& name, bool flexible)
{
    for (int i = 0; i < flexFixItems.logicalLength; ++i) {
        if (flexFixItems[i].name.equal(name, false)) {
            flexFixItems[i].fixed = !flexible;
            flexFixItems[i].varies = false;
            recordDrawingWrite("flexFix", moduleName.str(), name.str(), flexible ? "flexible" : "fixed");
            return true;
        }
    }
    return false;
}

// The first tab with that module name is taken, ignoring case. Without a match index is -1, so
// callers must test the result before using it on tabs.
bool MacroData::findTab(const Trx_String& name, int& index) const
{
    for (int i = 0; i < tabs.logicalLength; ++i) {
        if (tabs[i].moduleName.equal(name, false)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

MacroTabData* MacroData::getTab(int index)
{
    if (index < 0 || index >= tabs.logicalLength)
        return nullptr;
    return &tabs[index];
}

// The && matters: tabs is indexed only after findTab has succeeded, since index is -1 otherwise.
bool MacroData::getMergedPropsOfGroup(const Trx_String& moduleName, const Trx_String& group, MacroProfData& props) const
{
    int index = -1;
    return findTab(moduleName, index) && tabs[index].getMergedPropsOfGroup(group, props);
}

bool MacroData::setMergedPropsOfGroup(const Trx_String& moduleName, const Trx_String& group, const MacroProfData& props)
{
    int index = -1;
    return findTab(moduleName, index) && tabs[index].setMergedPropsOfGroup(group, props);
}

bool MacroData::propListAllowed(const Trx_String& name) const
{
    return propFilesAllowed && name.length() > 0;
}

void MacroData::changeView(const Trx_String& moduleName, int direction)
{
    recordDrawingWrite("view", moduleName.str(), "", std::to_string(direction));
}

bool MacroData::reApply()
{
    recordDrawingWrite("reapply", caption.str(), "", "");
    return true;
}

void MacroData::loadFromStandards()
{
    recordDrawingWrite("loadFromStandards", caption.str(), "", "");
}

// Lists the property files by bare name, without folder or extension. All of them go into all, and
// those belonging to this macro also go into own.
void MacroData::getPropFiles(Trx_String& folder, Trx_String& extension, Trx_StringArray& own,
                             Trx_StringArray& all) const
{
    folder = gSettings.libDir() + "Macro Properties\\";
    extension = ".mpr";
    own.setLogicalLength(0);
    all.setLogicalLength(0);
    Trx_StringArray found;
    ObjectExportFindFiles(folder, "*.mpr", found);
    // Ownership is decided by the first macro name followed by an underscore. For a macro "Base",
    // the file "Base_heavy.mpr" appears as "Base_heavy" in both lists, while "Other_heavy.mpr"
    // appears in all only.
    Trx_String prefix = (macroNames.logicalLength > 0 ? macroNames[0] : Trx_String()) + "_";
    for (int i = 0; i < found.logicalLength; ++i) {
        std::string path = found[i].str();
        // For a path without a backslash, find_last_of gives npos, and adding 1 wraps to 0, so the
        // whole text is kept as the name.
        std::string name = path.substr(path.find_last_of('\\') + 1);
        // Four characters are the length of ".mpr", the extension the search asked for; a longer
        // extension needs another number here.
        name = name.substr(0, name.size() - 4);
        all.append(Trx_String(name));
        if (Trx_String(name).startsWith(prefix, false))
            own.append(Trx_String(name));
    }
}

namespace {

// The text of item "<name>" of a tab as a property file holds it; false
// when the tab has no such item.
Trx_String* propertyOf(MacroTabData& tab, const std::string& item)
{
    // Cells are tried first, so a cell named like a bolt field or a pattern count hides that other
    // item.
    if (MacroCell* cell = tab.findCellWithName(Trx_String(item)))
        return &cell->value;
    for (int f = 0; f < 5; ++f) {
        if (item == std::string("bolt.") + kBoltFieldNames[f]) {
            Trx_String* fields[5] = {&tab.boltData.composition, &tab.boltData.diameter, &tab.boltData.holeTolerance,
                                     &tab.boltData.penetrationLength, &tab.boltData.addedLength};
            // The array is built only once the name has matched. A tab without bolt data gives
            // null, and the reader then counts the line as not applied.
            return tab.hasBoltData ? fields[f] : nullptr;
        }
    }
    // The last dot separates the count from the pattern, so a pattern name may hold dots itself:
    // "A.B.nr1" is the first count of "A.B".
    size_t dot = item.rfind('.');
    if (dot != std::string::npos) {
        if (MacroPatternProps* p = tab.findPatternWithName(Trx_String(item.substr(0, dot)))) {
            if (item.substr(dot + 1) == "nr1")
                return &p->firstCount;
            if (item.substr(dot + 1) == "nr2" && p->hasSecondCount)
                return &p->secondCount;
        }
    }
    return nullptr;
}

}  // namespace

// Applies the lines one by one to the tabs in memory and counts in count those that found no
// place. An unknown module or item, or a line without separators, does not stop the reading, so
// true means only that the file could be read. Empty lines are neither applied nor counted.
bool MacroData::readFromFile(const Trx_String& path, int& count)
{
    count = 0;
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines))
        return false;
    for (int i = 0; i < lines.logicalLength; ++i) {
        std::string line = lines[i].str();
        if (line.empty())
            continue;
        size_t bar = line.find('|');
        // The search for the equals sign starts at the bar, so one inside the module name does no
        // harm. In "M=1|width=a=b" the module is "M=1", the item "width" and the value "a=b",
        // because only the first sign after the bar separates.
        size_t eq = line.find('=', bar == std::string::npos ? 0 : bar);
        int index = -1;
        Trx_String* target = nullptr;
        if (bar != std::string::npos && eq != std::string::npos && findTab(Trx_String(line.substr(0, bar)), index))
            target = propertyOf(tabs[index], line.substr(bar + 1, eq - bar - 1));
        if (target)
            *target = Trx_String(line.substr(eq + 1));
        else
            ++count;
    }
    return true;
}

// Writes one line per value in the form module|item=value, which readFromFile takes apart again.
// Cells, pattern counts and bolt data are stored; profiles, arrays and cuts are not. The item
// names must stay in step with propertyOf.
bool MacroData::writeToFile(const Trx_String& path) const
{
    Trx_StringArray lines;
    for (int t = 0; t < tabs.logicalLength; ++t) {
        const MacroTabData& tab = tabs[t];
        std::string head = tab.moduleName.str() + "|";
        for (int i = 0; i < tab.cells.logicalLength; ++i)
            lines.append(Trx_String(head + tab.cells[i].name.str() + "=" + tab.cells[i].value.str()));
        for (int i = 0; i < tab.patterns.logicalLength; ++i) {
            const MacroPatternProps& p = tab.patterns[i];
            lines.append(Trx_String(head + p.name.str() + ".nr1=" + p.firstCount.str()));
            // The second count is written only where the pattern has one, matching propertyOf,
            // which refuses nr2 for other patterns.
            if (p.hasSecondCount)
                lines.append(Trx_String(head + p.name.str() + ".nr2=" + p.secondCount.str()));
        }
        if (tab.hasBoltData) {
            const Trx_String* fields[5] = {&tab.boltData.composition, &tab.boltData.diameter,
                                           &tab.boltData.holeTolerance, &tab.boltData.penetrationLength,
                                           &tab.boltData.addedLength};
            for (int f = 0; f < 5; ++f)
                lines.append(Trx_String(head + "bolt." + kBoltFieldNames[f] + "=" + fields[f]->str()));
        }
    }
    return ObjectExportWriteFile(path, lines);
}

// Collects the changes tab by tab, with result lists at the same index as the tab. Tabs are paired
// by position, not by module name.
void MacroData::differences(const MacroData& before, Trx_Array<Trx_StringArray>& names, Trx_Array<AcArray<int>>& ids1,
                            Trx_Array<AcArray<int>>& ids2) const
{
    names.setLogicalLength(tabs.logicalLength);
    ids1.setLogicalLength(tabs.logicalLength);
    ids2.setLogicalLength(tabs.logicalLength);
    for (int t = 0; t < tabs.logicalLength; ++t) {
        if (t < before.tabs.logicalLength) {
            tabs[t].differences(before.tabs[t], names[t], ids1[t], ids2[t]);
        } else {
            // A tab without a counterpart in before gets empty lists. They are emptied explicitly,
            // since the caller's arrays may still hold results of an earlier call.
            names[t].setLogicalLength(0);
            ids1[t].setLogicalLength(0);
            ids2[t].setLogicalLength(0);
        }
    }
}
