// MacroTabBinding.cpp - what each designed control shows of a macro tab.
#include "macrodlg/MacroTabBinding.h"

#include <MacroLangs.h>
#include <MacroUpdate.h>
#include <ObjectExportFiles.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include <cstdlib>
#include <string>

#include "designer/DesignerFolders.h"
#include "library/SectionHelpers.h"

namespace {

Trx_String keyedText(const Trx_String& key)
{
    return gMacroLangs.GetStringChopSymbols("", key, true, 'x');
}

// The "*.dwg" names without extension of a folder below the library.
Trx_StringArray blockNames(const Trx_String& folder)
{
    Trx_StringArray found, names;
    ObjectExportFindFiles(gSettings.libDir() + folder, "*.dwg", found);
    for (int i = 0; i < found.logicalLength; ++i) {
        // Keeps what follows the last backslash and drops the four characters of ".dwg", so
        // "C:\lib\plate.dwg" gives "plate". Without a backslash, npos + 1 wraps to 0 and the whole
        // name is taken.
        std::string path = found[i].str();
        std::string name = path.substr(path.find_last_of('\\') + 1);
        names.append(Trx_String(name.substr(0, name.size() - 4)));
    }
    return names;
}

// Looks the group up twice: the record found takes the control's id, while the values shown come
// from the merged properties of the whole group. Both lookups need c.contents as the group's name,
// so they precede the switch, which overwrites it.
bool bindProfGroup(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_DesignerControl& c)
{
    MacroProfData* group = tab.findProfDataWithGroup(c.contents, 0);
    MacroProfData props;
    if (!group || !tab.getMergedPropsOfGroup(c.contents, props))
        return false;
    switch (c.type) {
        case Trx_CtrlProfGroupName: {
            Trx_StringArray display;
            userSectionNames(props.profName, display);
            c.items = display;
            c.contents = sectionDisplayName(props.profName);
            group->nameRef = c.id;
            return true;
        }
        case Trx_CtrlProfSelect:
            c.contents = dialString(969);
            group->selectRef = c.id;
            return true;
        case Trx_CtrlOffsetType: {
            c.items = getOffsetTypeStrings(false);
            // An index outside the list, such as -1, shows text 695 instead of an offset type.
            const int at = getDlgOffsetType(props.offsetType, props.offsetVaries);
            c.contents = at >= 0 && at < c.items.logicalLength ? c.items[at] : Trx_String(dialString(695));
            group->offsetRef = c.id;
            return true;
        }
        case Trx_CtrlRotation:
            c.items = rotationChoices();
            c.contents = props.rotation;
            group->rotationRef = c.id;
            return true;
        // Reached for Trx_CtrlProfGroupAdvanced alone, the one other type that bindDesignerControl
        // sends here.
        default:  // the group's advanced button
            c.contents = shortenedButtonText(design, c, dialString(968));
            group->advancedRef = c.id;
            return true;
    }
}

// The fields do not follow the order of the values: fields 2, 3, 4 and 5 show values 3, 2, 0 and
// 1. Each id goes into valueRefs under the same index as its value, and the two must stay paired.
bool bindArray(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_DesignerControl& c)
{
    DynArrayData* array = tab.findArrayWithName(c.contents);
    if (!array)
        return false;
    switch (c.type) {
        case Trx_CtrlArrayField1:
            c.contents = array->name;
            array->nameRef = c.id;
            return true;
        case Trx_CtrlArrayField2:
            c.contents = array->values[3];
            array->valueRefs[3] = c.id;
            return true;
        case Trx_CtrlArrayField3:
            // For other array types the control stays in the design, but with its contents
            // unchanged and no id recorded.
            if (array->arrayType == 1) {
                c.contents = array->values[2];
                array->valueRefs[2] = c.id;
            }
            return true;
        case Trx_CtrlArrayField4:
        case Trx_CtrlArrayField5: {
            const int v = c.type == Trx_CtrlArrayField4 ? 0 : 1;
            c.contents = array->values[v];
            array->valueRefs[v] = c.id;
            return true;
        }
        case Trx_CtrlArrayEntry: {
            // Arrays of type 1 keep the control unbound. For the others comboList holds the
            // entry's number as text, and a number that getEntry does not find drops the control.
            if (array->arrayType == 1)
                return true;
            DynArrayEntry* entry = nullptr;
            if (!array->getEntry(std::atoi(c.comboList.c_str()), entry))
                return false;
            c.contents = entry->value;
            entry->ref = c.id;
            return true;
        }
        default:  // the array's button
            c.contents = shortenedButtonText(design, c, dialString(968));
            array->buttonRef = c.id;
            return true;
    }
}

}  // namespace

// The degree sign is the single byte 0xB0, so the texts depend on a Windows code page that has it
// there. Text 695 closes the list, as it does in the block list.
Trx_StringArray rotationChoices()
{
    Trx_StringArray list;
    for (const char* r : {"0\xB0", "90\xB0", "180\xB0", "270\xB0"})
        list.append(Trx_String(r));
    list.append(Trx_String(dialString(695)));
    return list;
}

// Estimates the room at 8 units per character when gSettings.textWidth is 4, and at 4 units
// otherwise. A text of 10 characters on a button 60 wide thus needs 80 and becomes "...", or needs
// 40 and is shown in full.
Trx_String shortenedButtonText(const Trx_DlgDesignerData& design, const Trx_DesignerControl& c, const Trx_String& text)
{
    const int perChar = gSettings.textWidth == 4 ? 8 : 4;
    return design.getWidth(c) >= text.length() * perChar ? text : Trx_String("...");
}

// Returns whether the control stays in the design; loadTabDesign removes it on false. For most
// bound types c.contents is a name on entry and the shown value on return, so a control can be
// bound only once after it is read. The id stored in the tab's data is that of the last control
// bound to the item, as a later one overwrites it.
bool bindDesignerControl(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_DesignerControl& c)
{
    switch (c.type) {
        case Trx_CtrlLabel:
        case Trx_CtrlGroupBox:
            // A label tied to a cell the tab does not have goes blank but is kept, unlike an edit
            // field, which is removed.
            if (c.comboList.length() > 0 && !tab.findCellWithName(c.comboList))
                c.contents = "";
            else
                c.contents = keyedText(c.contents);
            return true;
        case Trx_CtrlCellEdit:
        case Trx_CtrlCellCombo: {
            MacroCell* cell = tab.findCellWithName(c.contents);
            if (!cell)
                return false;
            c.contents = cell->value;
            c.disabled = cell->readOnly;
            // A cell without items of its own leaves the list from the design in place.
            if (c.type == Trx_CtrlCellCombo && cell->items.logicalLength > 0)
                c.items = cell->items;
            cell->ref = c.id;
            return true;
        }
        case Trx_CtrlBoltCount1:
        case Trx_CtrlBoltCount2:
        case Trx_CtrlPatternButton: {
            MacroPatternProps* p = tab.findPatternWithName(c.contents);
            // The second count is dropped when getCount(2) is -1, while the pattern's first count
            // and button remain.
            if (!p || (c.type == Trx_CtrlBoltCount2 && p->getCount(2) == -1))
                return false;
            if (c.type == Trx_CtrlBoltCount1) {
                c.contents = p->firstCount;
                p->firstRef = c.id;
            } else if (c.type == Trx_CtrlBoltCount2) {
                c.contents = p->secondCount;
                p->secondRef = c.id;
            } else {
                c.contents = "...";
                p->buttonRef = c.id;
            }
            return true;
        }
        case Trx_CtrlBoltComposition:
        case Trx_CtrlBoltDiameter:
        case Trx_CtrlHoleTolerance:
        case Trx_CtrlPenetrationLength:
        case Trx_CtrlAddedLength: {
            // The pattern only has to exist. The values come from the tab's one boltData, so these
            // fields show the same data whichever pattern they name.
            if (!tab.findPatternWithName(c.contents))
                return false;
            MacroBoltData& b = tab.boltData;
            Trx_String* texts[5] = {&b.composition, &b.diameter, &b.holeTolerance, &b.penetrationLength,
                                    &b.addedLength};
            int* refs[5] = {&b.compositionRef, &b.diameterRef, &b.holeToleranceRef, &b.penetrationLengthRef,
                            &b.addedLengthRef};
            // Indexes both arrays, so the five control types must have consecutive values in the
            // order of the entries: composition is 0, hole tolerance 2 and added length 4. A
            // change to one order has to be made in all three places.
            const int field = c.type - Trx_CtrlBoltComposition;
            c.contents = *texts[field];
            *refs[field] = c.id;
            // Without items a drop-down list could show no composition and would
            // read back empty: it offers the compositions as the bolt row does.
            if (c.type == Trx_CtrlBoltComposition)
                GetAssemblies(c.items);
            return true;
        }
        case Trx_CtrlBoltAdvanced:
            return true;
        case Trx_CtrlProfGroupName:
        case Trx_CtrlProfSelect:
        case Trx_CtrlOffsetType:
        case Trx_CtrlRotation:
        case Trx_CtrlProfGroupAdvanced:
            return bindProfGroup(tab, design, c);
        case Trx_CtrlArrayField1:
        case Trx_CtrlArrayField2:
        case Trx_CtrlArrayField3:
        case Trx_CtrlArrayField4:
        case Trx_CtrlArrayField5:
        case Trx_CtrlArrayEntry:
        case Trx_CtrlArrayButton:
            return bindArray(tab, design, c);
        case Trx_CtrlValueButton:
        case Trx_CtrlValueButton2: {
            MacroCell* base = tab.findCellWithName(c.valueBtnTexts[0]);
            // The button is kept only for a read-only cell, whose ref it then takes over. Its own
            // contents stay as designed.
            if (!base || !base->readOnly)
                return false;
            base->ref = c.id;
            return true;
        }
        case Trx_CtrlBlockSwap: {
            if (!tab.hasBlockSwap)
                return false;
            // Here comboList names the folder below the library directory whose drawings are
            // offered.
            c.items = blockNames(c.comboList);
            c.items.append(Trx_String(dialString(695)));
            c.contents = tab.blockName;
            tab.blockRef = c.id;
            return true;
        }
        case Trx_CtrlCutValue: {
            MacroCutData* cut = tab.findCutWithName(c.contents);
            if (!cut)
                return false;
            c.contents = Trx_String(cut->value);
            cut->ref = c.id;
            return true;
        }
        case Trx_CtrlCellCheck: {
            MacroCell* cell = tab.findCellWithName(c.comboList);
            if (!cell)
                return false;
            c.contents = keyedText(c.contents);
            // The caption key is in contents and the cell's name in comboList. The cell is looked
            // up first because its value replaces the name here.
            c.comboList = cell->value;
            c.disabled = cell->readOnly;
            cell->ref = c.id;
            return true;
        }
        case Trx_CtrlFlexFix:
            // Nothing is bound; the tab only decides whether the button stays.
            return tab.hasBtnFlexFix(c.contents);
        default:
            return true;
    }
}

// Reads the tab's design and binds it to the data, dropping the controls that have no counterpart
// in the tab. False means that the tab names no design, and design is then left untouched. True is
// returned even if no control was kept.
bool loadTabDesign(CDialog* dialog, MacroTabData& tab, Trx_DlgDesignerData& design)
{
    if (tab.designName.length() == 0)
        return false;
    design.initialize(dialog, 33000, 33099, 0, 0, 0, 0, 0, false);
    design.readFromFile(getDesignerRootFolder() + tab.designName + ".txt", true);
    // The index advances only past a kept control, and the count is read again on each pass. If B
    // of A, B, C is removed, C moves to index 1 and is handled next. A null control is removed as
    // well, so the loop always comes to an end.
    for (int i = 0; i < design.getNrControls();) {
        Trx_DesignerControl* c = design.getControlWrite(i);
        if (c && bindDesignerControl(tab, design, *c))
            ++i;
        else
            design.removeControl(i);  // the next control takes this index
    }
    // Comes last so that the controls are drawn with their bound contents and without the removed
    // ones.
    design.redrawAllControls();
    return true;
}
