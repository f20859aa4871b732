// MacroSubDialogData.cpp - bolt detail, array entries and dimension names, and
// the differences and updates of what the macro pages' sub-dialogs edit.
#include "MacroSubDialogItems.h"

#include <string>

#include "Drawing.h"
#include "Trx_DbMacro.h"

namespace {

// Finds and transfers the parts of a macro's tab that sub-dialogs edit: pattern panels and flags,
// bolt details, array fields and segmented profiles. subDialogDifferences compares two states of a
// tab and appends a kind and an index for what differs; copySubDialogItem takes such a pair,
// copies the item into another tab and hands back a name and value text. For bolt details the
// index is a position in this table, and the helpers below branch on the same number, so the table
// and those branches must change together. Bolt composition, array columns and dimension names are
// handled here too.
const char* const kBoltDetailNames[12] = {"workshop", "countersunk", "flipped",     "tapped",
                                          "nut1",     "nut2",        "washer1",     "washer2",
                                          "washers",  "option",      "holeColumns", "slottedHoles"};

int* boltDetailInt(MacroBoltData& b, int field)
{
    // The order must follow kBoltDetailNames: position 4, for example, is nut1 in both. Positions
    // 9 to 11 are not ints, so they give nullptr and are handled by the callers' own branches.
    int* fields[9] = {&b.workshop, &b.countersunk, &b.flipped, &b.tapped, &b.nut1,
                      &b.nut2,     &b.washer1,     &b.washer2, &b.washers};
    return field >= 0 && field < 9 ? fields[field] : nullptr;
}

int boltDetailIntOf(const MacroBoltData& b, int field)
{
    // The cast lets one table serve reading and writing, and nothing is written through it here.
    // The pointer is used without a test, so field must be 0 to 8.
    return *boltDetailInt(const_cast<MacroBoltData&>(b), field);
}

bool sameHoleColumns(const MacroBoltData& a, const MacroBoltData& b)
{
    AcArray<bool> fa, fb;
    Trx_StringArray na, nb;
    a.getHoleColumns(fa, na);
    b.getHoleColumns(fb, nb);
    return fa == fb && sameTexts(na, nb);
}

bool sameSlots(const MacroBoltData& a, const MacroBoltData& b)
{
    // Comparing the lengths first keeps the index below valid in both lists.
    if (a.slottedHoles.logicalLength != b.slottedHoles.logicalLength)
        return false;
    for (int i = 0; i < a.slottedHoles.logicalLength; ++i)
        if (!(a.slottedHoles[i] == b.slottedHoles[i]))
            return false;
    return true;
}

bool sameBoltDetail(const MacroBoltData& a, const MacroBoltData& b, int field)
{
    if (field < 9)
        return boltDetailIntOf(a, field) == boltDetailIntOf(b, field);
    if (field == 9)
        return a.option == b.option;
    if (field == 10)
        return sameHoleColumns(a, b);
    // Reached for position 11, the last detail; a new detail needs its own branch before this one.
    return sameSlots(a, b);
}

std::string boltDetailValue(const MacroBoltData& b, int field)
{
    if (field < 9)
        return std::to_string(boltDetailIntOf(b, field));
    if (field == 9)
        return b.option ? "1" : "0";
    std::string out;
    if (field == 10) {
        AcArray<bool> flags;
        Trx_StringArray names;
        b.getHoleColumns(flags, names);
        // Two columns A (on) and B (off) give "A:1;B:0". The loop runs over the names and reads a
        // flag for each, relying on setHoleColumns storing exactly one flag per name.
        for (int i = 0; i < names.logicalLength; ++i)
            out += (i ? ";" : "") + names[i].str() + ":" + (flags[i] ? "1" : "0");
        return out;
    }
    // Slots are separated by semicolons and the six fields of a slot by commas, so an empty list
    // gives an empty text.
    for (int i = 0; i < b.slottedHoles.logicalLength; ++i) {
        const MacroSlottedHole& s = b.slottedHoles[i];
        out += (i ? ";" : "") + std::to_string(s.active) + "," + std::to_string(s.slotType) + "," + s.radius.str() +
               "," + s.length.str() + "," + s.angle.str() + "," + s.extra.str();
    }
    return out;
}

void copyBoltDetail(const MacroBoltData& from, MacroBoltData& to, int field)
{
    if (field < 9) {
        *boltDetailInt(to, field) = boltDetailIntOf(from, field);
    } else if (field == 9) {
        to.option = from.option;
    } else if (field == 10) {
        // Names and flags travel together through the getter and setter, so the target's flags are
        // rebuilt to match its new names.
        AcArray<bool> flags;
        Trx_StringArray names;
        from.getHoleColumns(flags, names);
        to.setHoleColumns(flags, names);
    } else {
        to.slottedHoles = from.slottedHoles;
    }
}

bool sameArrayDialogFields(const DynArrayData& a, const DynArrayData& b)
{
    // The entry counts are compared here so that the entry loop below can index both lists. Of an
    // entry only choice and checked count: two arrays that differ just in an entry's value are
    // still the same to this function.
    bool same = a.arrayType == b.arrayType && a.designName == b.designName && a.firstDimName == b.firstDimName &&
                a.secondDimName == b.secondDimName && a.thirdDimName == b.thirdDimName && a.type1Text == b.type1Text &&
                a.entriesToSkip == b.entriesToSkip && a.firstFlag == b.firstFlag && a.alternating == b.alternating &&
                a.entries.logicalLength == b.entries.logicalLength;
    for (int t = 0; same && t < 5; ++t)
        same = a.texts[t] == b.texts[t];
    for (int e = 0; same && e < a.entries.logicalLength; ++e)
        same = a.entries[e].choice == b.entries[e].choice && a.entries[e].checked == b.entries[e].checked;
    return same;
}

bool listed(const AcArray<int>& ids1, const AcArray<int>& ids2, int kind, int index)
{
    // ids1 and ids2 are parallel lists, so a pair matches only when kind and index stand at the
    // same position.
    for (int i = 0; i < ids1.length(); ++i)
        if (ids1[i] == kind && ids2[i] == index)
            return true;
    return false;
}

void addItem(Trx_StringArray& names, AcArray<int>& ids1, AcArray<int>& ids2, const Trx_String& name, int kind,
             int index)
{
    names.append(name);
    ids1.append(kind);
    ids2.append(index);
}

}  // namespace

// ---- Bolts ----------------------------------------------------------------------------------

void MacroBoltData::getHoleColumns(AcArray<bool>& flags, Trx_StringArray& names) const
{
    flags = holeColumnFlags_;
    names = holeColumnNames_;
}

void MacroBoltData::setHoleColumns(const AcArray<bool>& flags, const Trx_StringArray& names)
{
    holeColumnNames_ = names;
    // The names decide the length: three names with one flag store that flag and two false ones,
    // and flags beyond the last name are dropped.
    holeColumnFlags_.setLogicalLength(0);
    for (int i = 0; i < names.logicalLength; ++i)
        holeColumnFlags_.append(i < flags.length() && flags[i]);
}

void applyBoltComposition(MacroBoltData& bolts)
{
    // Composition "4.6" has only the first nut, and -1 marks a part as not available. Switching to
    // it turns nut2 = 2 into -1; switching on to "8.8" turns that into 0, so the earlier 2 does
    // not come back. Under other compositions, values other than -1 are kept.
    const bool single = bolts.composition.equal("4.6", false);
    for (int* part : {&bolts.nut2, &bolts.washer1, &bolts.washer2, &bolts.washers}) {
        if (single)
            *part = -1;
        else if (*part == -1)
            *part = 0;
    }
    // The first nut exists under every composition, so an unavailable mark on it becomes 1.
    if (bolts.nut1 == -1)
        bolts.nut1 = 1;
}

// ---- Arrays ---------------------------------------------------------------------------------

void DynArrayData::getEntryColumns(AcArray<int>& choices, AcArray<bool>& checks, Trx_StringArray& names) const
{
    choices.setLogicalLength(0);
    checks.setLogicalLength(0);
    names.setLogicalLength(0);
    for (int i = 0; i < entries.logicalLength; ++i) {
        choices.append(entries[i].choice);
        checks.append(entries[i].checked);
        names.append(entries[i].value);
    }
}

void DynArrayData::setEntryColumns(const AcArray<int>& choices, const AcArray<bool>& checks,
                                   const Trx_StringArray& names)
{
    // Entries beyond the old count start without a control reference.
    while (entries.logicalLength > names.logicalLength)
        entries.removeAt(entries.logicalLength - 1);
    while (entries.logicalLength < names.logicalLength)
        entries.append(DynArrayEntry());
    // The names set the number of entries; a shorter choices or checks list is filled up with 0
    // and false. Entries that were there before keep their other fields, since only these three
    // are assigned.
    for (int i = 0; i < names.logicalLength; ++i) {
        entries[i].value = names[i];
        entries[i].choice = i < choices.length() ? choices[i] : 0;
        entries[i].checked = i < checks.length() && checks[i];
    }
}

bool DynArrayData::setEntryAction(int entry, int action)
{
    // Entries are counted from 1 here, unlike the indexes into entries, and 1 is the only action
    // accepted. A refused call records nothing.
    if (action != 1 || entry < 1 || entry > entries.logicalLength)
        return false;
    // The action is only recorded; the array itself stays as it was.
    recordDrawingWrite("entryAction", name.str(), std::to_string(entry), std::to_string(action));
    return true;
}

void getValidDimNames(const AcArray<AcDbObjectId>& ids, const Trx_String& moduleName, int type, bool first, bool second,
                      bool third, Trx_StringArray& names)
{
    names.setLogicalLength(0);
    // Exactly one of the three dimensions must be asked for; none or several leave the list empty.
    if (int(first) + int(second) + int(third) != 1)
        return;
    // Only the third dimension of an array of type 3 takes its names from list cells; every other
    // combination takes number cells.
    const bool lists = third && type == 3;
    Drawing& drawing = Drawing::current();
    for (int i = 0; i < ids.length(); ++i) {
        for (int m = 0; m < drawing.macroCount(); ++m) {
            Trx_DbMacro* macro = drawing.macroAt(m);
            int tab = -1;
            // Macros that are not the wanted one, or that have no tab for this module, add no
            // names.
            if (!(macro->objectId() == ids[i]) || !macro->macroData()->findTab(moduleName, tab))
                continue;
            const Trx_Array<MacroCell>& cells = macro->macroData()->tabs[tab].cells;
            for (int c = 0; c < cells.logicalLength; ++c) {
                const int kind = cells[c].kind;
                const bool wanted =
                    lists ? (kind == MacroCell::kList || kind == MacroCell::kEditList) : kind == MacroCell::kNumber;
                // The names of all the macros go into one list, so a name that several of them
                // share is added once, at its first appearance.
                if (wanted && !names.contains(cells[c].name, false))
                    names.append(cells[c].name);
            }
        }
    }
}

// ---- Differences and updates ----------------------------------------------------------------

void subDialogDifferences(const MacroTabData& now, const MacroTabData& before, Trx_StringArray& names,
                          AcArray<int>& ids1, AcArray<int>& ids2)
{
    // Only positions present in both states are compared, here and for arrays and segmented
    // profiles, so an added or removed item is not reported. A pattern's counts are left out
    // because copyItem has separate kinds for them.
    for (int i = 0; i < now.patterns.logicalLength && i < before.patterns.logicalLength; ++i) {
        const MacroPatternProps &a = now.patterns[i], &b = before.patterns[i];
        bool same = a.panels[0] == b.panels[0] && a.panels[1] == b.panels[1];
        for (int f = 0; f < 4; ++f)
            same = same && a.flags[f] == b.flags[f];
        if (!same)
            addItem(names, ids1, ids2, a.name, kMacroItemPatternProps, i);
    }
    if (now.hasBoltData)
        for (int f = 0; f < 12; ++f)
            if (!sameBoltDetail(now.boltData, before.boltData, f))
                addItem(names, ids1, ids2, Trx_String(kBoltDetailNames[f]), kMacroItemBoltDetail, f);
    // The caller may already have listed this array for another change. One entry is enough,
    // because copyItem replaces the whole array for this kind.
    for (int i = 0; i < now.arrays.logicalLength && i < before.arrays.logicalLength; ++i)
        if (!sameArrayDialogFields(now.arrays[i], before.arrays[i]) && !listed(ids1, ids2, kMacroItemArray, i))
            addItem(names, ids1, ids2, now.arrays[i].name, kMacroItemArray, i);
    for (int i = 0; i < now.segmentedProfs.logicalLength && i < before.segmentedProfs.logicalLength; ++i)
        if (!(now.segmentedProfs[i] == before.segmentedProfs[i]))
            addItem(names, ids1, ids2, now.segmentedProfs[i].name, kMacroItemSegmented, i);
}

bool copySubDialogItem(const MacroTabData& from, MacroTabData& to, int kind, int index, std::string& name,
                       std::string& value)
{
    switch (kind) {
        case kMacroItemPatternProps: {
            // The index has to exist in both tabs, since the target may have fewer patterns than
            // the dialog's tab.
            if (index < 0 || index >= from.patterns.logicalLength || index >= to.patterns.logicalLength)
                return false;
            const MacroPatternProps& p = from.patterns[index];
            MacroPatternProps& t = to.patterns[index];
            t.panels[0] = p.panels[0];
            t.panels[1] = p.panels[1];
            for (int f = 0; f < 4; ++f)
                t.flags[f] = p.flags[f];
            name = p.name.str() + ".props";
            for (const MacroPatternPanel& panel : p.panels)
                value += std::to_string(panel.choice) + "," + std::to_string(panel.enable) + "," + panel.text.str() +
                         "," + panel.secondText.str() + "," + (panel.flag ? "1" : "0") + "," +
                         arrToStr(panel.list, "|").str() + ";";
            for (int f : p.flags)
                value += std::to_string(f);
            return true;
        }
        case kMacroItemBoltDetail:
            // Twelve is the length of kBoltDetailNames; this check also keeps the helpers from
            // getting a negative field.
            if (index < 0 || index >= 12 || !to.hasBoltData)
                return false;
            copyBoltDetail(from.boltData, to.boltData, index);
            name = std::string("bolt.") + kBoltDetailNames[index];
            value = boltDetailValue(from.boltData, index);
            return true;
        case kMacroItemSegmented: {
            if (index < 0 || index >= from.segmentedProfs.logicalLength || index >= to.segmentedProfs.logicalLength)
                return false;
            const MacroProfSegmentedData& s = from.segmentedProfs[index];
            to.segmentedProfs[index] = s;
            name = s.name.str();
            // Each point is written as number:value, and a point beyond the end of the values is
            // written with 0.0.
            for (int i = 0; i < s.pointNumbers.length(); ++i)
                value += (i ? ";" : "") + std::to_string(s.pointNumbers[i]) + ":" +
                         Trx_String(i < s.values.length() ? s.values[i] : 0.0, 2, false).str();
            return true;
        }
        default:
            return false;
    }
}
