// MacroUpdate.cpp - the macro dialog's edits reaching the drawing, and the
// recorded clash check.
#include "MacroUpdate.h"

#include <string>

#include "trx_paths.h"

#include "Drawing.h"
#include "MacroSubDialogItems.h"
#include "Trx_Settings.h"
#include "Trx_Texts.h"

namespace {

// Carries the macro dialog's edits into the drawing's macros and supplies the lists the dialog
// pages offer. UpdateModule takes parallel lists of kinds and indexes, copies each item from the
// dialog's tab into the same-named tab of every macro listed in the data, and records it once;
// setAllToMacro repeats this tab by tab. Sub-dialog kinds pass on to copySubDialogItem. The clash
// functions record calls and share this flag, while the macro selection returns an answer that
// setSelectOtherMacrosAnswer has to store beforehand.
bool gClashOn = false;
bool gSelectAnswer = false;
std::unique_ptr<MacroData> gSelectData;

Trx_DbMacro* macroWithId(const AcDbObjectId& id)
{
    // The drawing is searched anew on each call, and an id without a macro gives nullptr, which
    // the callers skip.
    Drawing& d = Drawing::current();
    for (int i = 0; i < d.macroCount(); ++i)
        if (d.macroAt(i)->objectId() == id)
            return d.macroAt(i);
    return nullptr;
}

// Copies one item from a tab to the same tab of a macro; its name and
// value text for the record. False when the macro's tab lacks it.
bool copyItem(const MacroTabData& from, MacroTabData& to, int kind, int index, std::string& name, std::string& value)
{
    switch (kind) {
        case kMacroItemCell:
            if (index >= from.cells.logicalLength || index >= to.cells.logicalLength)
                return false;
            to.cells[index].value = from.cells[index].value;
            name = from.cells[index].name.str();
            value = from.cells[index].value.str();
            return true;
        case kMacroItemPatternFirst:
        case kMacroItemPatternSecond: {
            if (index >= from.patterns.logicalLength || index >= to.patterns.logicalLength)
                return false;
            // Both kinds share the index of the pattern and differ only in which count they copy;
            // the suffix .nr1 or .nr2 keeps them apart in the record.
            bool first = kind == kMacroItemPatternFirst;
            const Trx_String& v = first ? from.patterns[index].firstCount : from.patterns[index].secondCount;
            (first ? to.patterns[index].firstCount : to.patterns[index].secondCount) = v;
            name = from.patterns[index].name.str() + (first ? ".nr1" : ".nr2");
            value = v.str();
            return true;
        }
        case kMacroItemBolt: {
            // src, dst and names must keep the same order, because one index picks from all three.
            // Position 0 has to stay the composition: UpdateModule tests for it.
            const Trx_String* src[5] = {&from.boltData.composition, &from.boltData.diameter,
                                        &from.boltData.holeTolerance, &from.boltData.penetrationLength,
                                        &from.boltData.addedLength};
            Trx_String* dst[5] = {&to.boltData.composition, &to.boltData.diameter, &to.boltData.holeTolerance,
                                  &to.boltData.penetrationLength, &to.boltData.addedLength};
            static const char* const names[5] = {"composition", "diameter", "holeTolerance", "penetrationLength",
                                                 "addedLength"};
            // A macro whose tab holds no bolt data refuses the item, so it does not count as
            // written there.
            if (index < 0 || index >= 5 || !to.hasBoltData)
                return false;
            *dst[index] = *src[index];
            name = std::string("bolt.") + names[index];
            value = src[index]->str();
            return true;
        }
        case kMacroItemProfGroup: {
            if (index >= from.profGroups.logicalLength || index >= to.profGroups.logicalLength)
                return false;
            const MacroProfData& g = from.profGroups[index];
            copyProfPlacement(g, to.profGroups[index], false);
            // A group's placement also goes to every profile of the target that carries the
            // group's name. The names are matched in the target's own list, so its profiles may
            // stand in another order than the dialog's.
            for (int p = 0; p < to.profiles.logicalLength; ++p)
                if (to.profiles[p].groupName.equal(g.groupName, false))
                    copyProfPlacement(g, to.profiles[p], true);
            name = g.groupName.str();
            value = g.profName.str();
            return true;
        }
        case kMacroItemProfile:
            if (index >= from.profiles.logicalLength || index >= to.profiles.logicalLength)
                return false;
            copyProfPlacement(from.profiles[index], to.profiles[index], false);
            name = from.profiles[index].groupName.str() + "#" + std::to_string(index);
            value = from.profiles[index].profName.str();
            return true;
        case kMacroItemAllProfiles:
            // Index plays no part for this kind. Groups and profiles are paired by position up to
            // the shorter list: with three groups here and two in the macro, the third is not
            // copied, though the recorded value still says 3.
            for (int g = 0; g < from.profGroups.logicalLength && g < to.profGroups.logicalLength; ++g)
                copyProfPlacement(from.profGroups[g], to.profGroups[g], false);
            for (int p = 0; p < from.profiles.logicalLength && p < to.profiles.logicalLength; ++p)
                copyProfPlacement(from.profiles[p], to.profiles[p], false);
            name = "profiles";
            value = std::to_string(from.profGroups.logicalLength);
            return true;
        case kMacroItemArray:
            if (index >= from.arrays.logicalLength || index >= to.arrays.logicalLength)
                return false;
            // The whole array is replaced, entries included, which is why a dialog field and a
            // dimension changed together need only one item.
            to.arrays[index] = from.arrays[index];
            name = from.arrays[index].name.str();
            value = std::to_string(from.arrays[index].entries.logicalLength);
            return true;
        case kMacroItemCut:
            if (index >= from.cuts.logicalLength || index >= to.cuts.logicalLength)
                return false;
            to.cuts[index].value = from.cuts[index].value;
            name = from.cuts[index].name.str();
            value = std::to_string(from.cuts[index].value);
            return true;
        case kMacroItemBlock:
            // A tab has a single block name, so index is ignored and the copy cannot be refused.
            to.blockName = from.blockName;
            name = "block";
            value = from.blockName.str();
            return true;
        case kMacroItemFlexFix:
            if (index >= from.flexFixItems.logicalLength || index >= to.flexFixItems.logicalLength)
                return false;
            to.flexFixItems[index].fixed = from.flexFixItems[index].fixed;
            name = from.flexFixItems[index].name.str();
            value = from.flexFixItems[index].fixed ? "fixed" : "flexible";
            return true;
        default:
            // read-only and unknown items never reach the drawing
            return copySubDialogItem(from, to, kind, index, name, value);
    }
}

}  // namespace

bool UpdateModule(const Trx_String& moduleName, MacroData& data, const AcArray<int>& ids1, const AcArray<int>& ids2)
{
    // Every profile of the tab at once is sent as the single kind -13 with
    // no index: the index list may then be shorter than the kind list.
    int tabIndex = -1;
    // The kind is looked for anywhere in the list, not only at its start.
    const bool allProfiles = ids1.find(kMacroItemAllProfiles) >= 0;
    // Without that kind, three kinds with two indexes are refused before anything is copied or
    // recorded.
    if (!data.findTab(moduleName, tabIndex) || (ids1.length() != ids2.length() && !allProfiles))
        return false;
    const MacroTabData& tab = data.tabs[tabIndex];
    bool changed = false;
    for (int i = 0; i < ids1.length(); ++i) {
        std::string name, value;
        bool written = false;
        // A missing index reads as 0, which does no harm to the all-profiles kind because it
        // ignores its index.
        const int index = i < ids2.length() ? ids2[i] : 0;
        for (int m = 0; m < data.objectIds.length(); ++m) {
            Trx_DbMacro* macro = macroWithId(data.objectIds[m]);
            int target = -1;
            // copyItem stands left of the || so that it runs for every macro, even after an
            // earlier one has been written.
            if (macro && macro->macroData()->findTab(moduleName, target))
                written = copyItem(tab, macro->macroData()->tabs[target], ids1[i], index, name, value) || written;
        }
        // One record stands for the item however many macros took it; an item that no macro took
        // leaves no record.
        if (written) {
            recordDrawingWrite("update", moduleName.str(), name, value);
            changed = true;
        }
    }
    // A new composition decides anew which nuts and washers the bolts have,
    // in the macros and in the dialog's data.
    for (int i = 0; i < ids1.length(); ++i) {
        // Index 0 of the bolt kind is the composition; a new diameter, index 1, leaves nuts and
        // washers alone. This pass comes after all the copying, so nut and washer details sent in
        // the same call are adjusted to the new composition as well.
        if (ids1[i] != kMacroItemBolt || ids2[i] != 0)
            continue;
        applyBoltComposition(data.tabs[tabIndex].boltData);
        // Each macro is adjusted by the composition now stored in its own tab, which the first
        // pass has copied there.
        for (int m = 0; m < data.objectIds.length(); ++m) {
            Trx_DbMacro* macro = macroWithId(data.objectIds[m]);
            int target = -1;
            if (macro && macro->macroData()->findTab(moduleName, target))
                applyBoltComposition(macro->macroData()->tabs[target].boltData);
        }
    }
    return changed;
}

bool setAllToMacro(MacroData& data, const Trx_Array<AcArray<int>>& ids1, const Trx_Array<AcArray<int>>& ids2)
{
    bool changed = false;
    // Position t in both lists belongs to tab t, and the shortest of the three ends the loop.
    // UpdateModule stands before the || so that later tabs are still sent after one has changed.
    for (int t = 0; t < data.tabs.logicalLength && t < ids1.logicalLength && t < ids2.logicalLength; ++t)
        changed = UpdateModule(data.tabs[t].moduleName, data, ids1[t], ids2[t]) || changed;
    return changed;
}

void removeAll(AcArray<int>& values, int value, AcArray<int>* parallel)
{
    // Going backwards keeps the positions still to be visited in place: removing 3 from {3, 5, 3}
    // takes out position 2, then 0, and leaves {5}.
    for (int i = values.length() - 1; i >= 0; --i) {
        if (values[i] == value) {
            values.removeAt(i);
            // The same position goes from the parallel list, which keeps kinds and indexes paired.
            // That list may be shorter, as UpdateModule allows, hence the length test.
            if (parallel && i < parallel->length())
                parallel->removeAt(i);
        }
    }
}

void clashInitDlgStarted(int slot)
{
    recordDrawingWrite("clash", "", "initDlgStarted", std::to_string(slot));
}

void clashResetInfo(int slot, const AcArray<AcDbObjectId>& ids)
{
    // Only the number of macros is recorded, not their ids; clashcheck does the same.
    recordDrawingWrite("clash", std::to_string(ids.length()), "resetInfo", std::to_string(slot));
}

void clashcheck(int slot, const AcArray<AcDbObjectId>& ids)
{
    recordDrawingWrite("clash", std::to_string(ids.length()), "check", std::to_string(slot));
}

void clashDlgClosed(int slot)
{
    recordDrawingWrite("clash", "", "dlgClosed", std::to_string(slot));
}

bool clashGetStatus()
{
    return gClashOn;
}

void clashSetStatus(bool on)
{
    // clashGetStatus returns this value until the next call. The call is recorded even when the
    // status stays the same.
    gClashOn = on;
    recordDrawingWrite("clash", "", "setStatus", on ? "1" : "0");
}

bool SelectOtherMacros(MacroData& data)
{
    // Recorded before data is replaced, so the caption is that of the macros the dialog had until
    // now.
    recordDrawingWrite("selectOtherMacros", data.caption.str(), "", gSelectAnswer ? "1" : "0");
    // A positive answer without stored data still returns true and leaves data as it was.
    if (gSelectAnswer && gSelectData)
        data = *gSelectData;
    return gSelectAnswer;
}

void setSelectOtherMacrosAnswer(bool answer, const MacroData* data)
{
    gSelectAnswer = answer;
    // A copy is kept, so the caller may change or delete its own data afterwards; passing null
    // drops the data stored earlier. Answer and data stay in force for every selection until they
    // are set again.
    gSelectData.reset(data ? new MacroData(*data) : nullptr);
}

void UpdateAllFilterModified(MacroData& data, bool firstFilter)
{
    // Records which filter changed, "1" or "2", with that filter's selection; data itself is not
    // altered.
    recordDrawingWrite("filterModified", data.caption.str(), firstFilter ? "1" : "2",
                       std::to_string(firstFilter ? data.filter1Sel : data.filter2Sel));
}

bool swapBlockRefs(MacroData& data, const Trx_String& moduleName, const Trx_String& path)
{
    int index = -1;
    if (!data.findTab(moduleName, index))
        return false;
    const std::string given = path.str();
    // A path counts as full when its second character is a colon, as in C:, or when it starts with
    // a backslash. Anything else is looked up under the library directory, whose text is put
    // directly in front without adding a separator.
    const bool full = (given.size() > 1 && given[1] == ':') || (!given.empty() && given[0] == '\\');
    if (!trx::paths::exists(full ? given : gSettings.libDir().str() + given))
        return false;
    // The path is recorded as it was given, without the library directory, and data keeps its
    // block name.
    recordDrawingWrite("swapBlock", moduleName.str(), "", path.str());
    return true;
}

namespace {
// Position 0 places the profile by its displacement; 3 and 5 to 12 are the
// nine insertion points of the section (centre, the edges' middles, the
// corners), which the profile-advanced dialog shows over the section.
const char* const kOffsetTypes[] = {
    "Displaced", "System line", "Centre of gravity", "Centre",    "Shear centre", "Top",         "Bottom",
    "Left",      "Right",       "Top left",          "Top right", "Bottom left",  "Bottom right"};
// Must equal the number of texts above. It is also the list position of the extra "varies" entry,
// which follows the last type.
constexpr int kOffsetTypeCount = 13;
}  // namespace

Trx_StringArray getOffsetTypeStrings(bool withVaries)
{
    Trx_StringArray list;
    for (const char* t : kOffsetTypes)
        list.append(Trx_String(t));
    // Appended last so that positions 0 to 12 remain equal to the offset types.
    if (withVaries)
        list.append(Trx_String(dialString(695)));
    return list;
}

int getDlgOffsetType(int type, bool varies)
{
    // Position 13 exists only in a list built with withVaries set. Without varies, an unknown type
    // such as -1 or 20 falls back to 0, "Displaced".
    if (varies)
        return kOffsetTypeCount;
    return type >= 0 && type < kOffsetTypeCount ? type : 0;
}

int getProfOffsetType(int selection)
{
    // The way back from getDlgOffsetType: 0 to 12 return unchanged, while the varies entry at 13
    // and an empty selection of -1 both give -1, meaning no type was chosen.
    return selection >= 0 && selection < kOffsetTypeCount ? selection : -1;
}

Trx_StringArray getBasePlaneStrings(bool withVaries)
{
    Trx_StringArray list;
    list.append(Trx_String("Plane"));
    list.append(Trx_String(dialString(697)));
    list.append(Trx_String("Coordinate system"));
    // Comes last here too, at position 3, leaving the three base planes at 0 to 2.
    if (withVaries)
        list.append(Trx_String(dialString(695)));
    return list;
}

bool GetAssemblies(Trx_StringArray& list)
{
    list.setLogicalLength(0);
    for (const char* c : {"4.6", "8.8", "10.9"})
        list.append(Trx_String(c));
    return true;
}

bool GetDiameters(const Trx_String& composition, Trx_StringArray& list)
{
    list.setLogicalLength(0);
    if (composition.equal("4.6", false)) {
        for (const char* d : {"12", "16", "20"})
            list.append(Trx_String(d));
    } else if (composition.equal("8.8", false) || composition.equal("10.9", false)) {
        for (const char* d : {"12", "16", "20", "22.5", "24", "27", "30"})
            list.append(Trx_String(d));
    }
    // False means the composition is none of the three known ones, and the list is then empty.
    return list.logicalLength > 0;
}

bool GetMergedDiameters(const MacroData& data, const Trx_String& moduleName, Trx_StringArray& list)
{
    list.setLogicalLength(0);
    int index = -1;
    if (!data.findTab(moduleName, index) || !data.tabs[index].hasBoltData)
        return false;
    const MacroBoltData& bolts = data.tabs[index].boltData;
    // GetDiameters clears and fills the list, so the varies text can only be added after it.
    bool known = GetDiameters(bolts.composition, list);
    if (bolts.diameter.equal(dialString(695), false))
        list.append(Trx_String(dialString(695)));
    // Tells whether the composition is known, not whether the list has entries: with an unknown
    // composition and a varying diameter it is false although the list holds one text.
    return known;
}
