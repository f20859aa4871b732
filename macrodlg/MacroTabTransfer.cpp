// MacroTabTransfer.cpp - reading and writing a macro tab's controls, and applying the edits.
#include "macrodlg/MacroTabTransfer.h"

#include <FillCombo.h>
#include <MacroUpdate.h>
#include <Trx_Texts.h>
#include <VlTempResourceOverride.h>
#include <aced.h>
#include <fpspread.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/DlgTextInput.h"
#include "library/SectionHelpers.h"
#include "macrodlg/DlgArrayEntries.h"
#include "macrodlg/DlgMacro.h"
#include "frame/VlTempResourceGuard.h"
#include "macrodlg/DlgMacroPage.h"

namespace {

// Moves values between a macro tab and its controls, and passes the edits on to the module. A
// positive reference is a designed control's id, a negative one a grid row and 0 nothing; the read
// and write helpers choose by that sign. To apply an edit, the code copies the tab, changes it,
// compares the two and sends only the ids that differ, after which the pages are refreshed.
// Profile groups go through their merged properties instead, and value buttons work out new
// figures for one or two cells from a total that the user enters.
Trx_String variesText()
{
    return Trx_String(dialString(695));
}

// The value 12.5 with 2 decimals gives "12.50". A text too long for the buffer is cut off, not
// written past its end.
Trx_String withDecimals(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return Trx_String(text);
}

// ---- one item through its reference -----------------------------------------------

// An editable combo tells a choice in its list (CBN_SELCHANGE) before its
// edit shows it: while an item is selected, that item is the value.
bool readChosenItem(Trx_DlgDesignerData& design, int id, Trx_String& value)
{
    const Trx_DesignerControl* c = design.getControlFromRes(id);
    CWnd* wnd = nullptr;
    if (!c || (c->type != Trx_CtrlCellCombo && c->type != Trx_CtrlRotation) || !c->getCtrlPtr(design.getDlgPtr(), wnd))
        return false;
    auto* combo = static_cast<CComboBox*>(wnd);
    const int sel = combo->GetCurSel();
    // Without a selection the edit holds typed text, so the false sends readControl on to the
    // control's own text.
    if (sel < 0)
        return false;
    CString text;
    combo->GetLBText(sel, text);
    value = Trx_String(static_cast<const char*>(text));
    return true;
}

bool readControl(Trx_DlgDesignerData& design, int id, Trx_String& value)
{
    // The test for a positive id comes first, so a grid row never reaches the design. After it the
    // selected item wins over the edit's text.
    return id > 0 && (readChosenItem(design, id, value) || design.getCtrlValue(id, value));
}

bool readGrid(Trx_Spread& grid, int ref, int col, Trx_String& value)
{
    return ref < 0 && grid.getCellText(col, -ref, value, 3);
}

// A designed control or a grid cell; 0 reads nothing.
void readItem(Trx_DlgDesignerData& design, Trx_Spread& grid, int ref, int col, Trx_String& value)
{
    // The local text keeps a failed read from touching the caller's value. Callers pass fields of
    // the tab directly, and an unbound field must stay as it is.
    Trx_String text;
    if (readControl(design, ref, text) || readGrid(grid, ref, col, text))
        value = text;
}

// An editable combo's selection follows its text, so that the next read
// (which prefers the selected item) finds the value written.
void writeControl(Trx_DlgDesignerData& design, int id, const Trx_String& value)
{
    design.setCtrlValue(id, value);
    const Trx_DesignerControl* c = design.getControlFromRes(id);
    CWnd* wnd = nullptr;
    if (!c || !isComboType(c->type) || !c->getCtrlPtr(design.getDlgPtr(), wnd))
        return;
    auto* combo = static_cast<CComboBox*>(wnd);
    // A composition missing from the list gives -1, which clears the selection.
    // compositionListBlank recognises that state on the next store and keeps the composition in
    // the tab.
    if (c->type == Trx_CtrlBoltComposition) {
        // A drop-down list shows only what it selects; its text cannot be set.
        combo->SetCurSel(combo->FindStringExact(-1, value.c_str()));
        return;
    }
    if (c->type != Trx_CtrlCellCombo && c->type != Trx_CtrlRotation)
        return;
    // Text found in the list but not selected gets selected. If the list lacks it while another
    // item is selected, that selection is dropped first and the text written afterwards, because
    // dropping it empties the edit. Otherwise the text set above already stands.
    const int at = combo->FindStringExact(-1, value.c_str());
    if (at >= 0 && combo->GetCurSel() != at) {
        combo->SetCurSel(at);
    } else if (at < 0 && combo->GetCurSel() >= 0) {
        combo->SetCurSel(-1);  // clears the text as well
        combo->SetWindowText(value.c_str());
    }
}

void writeGrid(Trx_Spread& grid, int ref, int col, const Trx_String& value)
{
    if (ref < 0)
        SSSetData(grid.GetSafeHwnd(), col, -ref, value.c_str());
}

void writeItem(Trx_DlgDesignerData& design, Trx_Spread& grid, int ref, int col, const Trx_String& value)
{
    if (ref > 0)
        writeControl(design, ref, value);
    else
        writeGrid(grid, ref, col, value);
}

bool controlType(const Trx_DlgDesignerData& design, int id, Trx_ControlType& type)
{
    return id > 0 && design.getDynControlType(id, type);
}

// ---- the item kinds ------------------------------------------------------------------

bool hasValueCell(const MacroCell& cell)
{
    // Relies on the kinds from kNumber to kCheck lying next to each other in the enumeration, as
    // cellRow does. A new kind with a value has to go between them.
    return cell.kind >= MacroCell::kNumber && cell.kind <= MacroCell::kCheck;
}

void storeCell(MacroCell& cell, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    if (cell.ref > 0) {
        // A value button shows the name of its base cell, never its value.
        Trx_ControlType type;
        if (controlType(design, cell.ref, type) && (type == Trx_CtrlValueButton || type == Trx_CtrlValueButton2))
            return;
        Trx_String value;
        if (readControl(design, cell.ref, value))
            cell.value = value;
        return;
    }
    // A list cell's value is the position of its choice; the cell holds the
    // choice's text, which is the grid cell's data.
    const bool list = cell.kind == MacroCell::kList || cell.kind == MacroCell::kEditList;
    Trx_String text;
    if (!hasValueCell(cell) || cell.ref >= 0 || !grid.getCellText(3, -cell.ref, text, list ? 0 : 3))
        return;
    // The grid shows what the last refresh or layout wrote from the tab, so a
    // text equal to the stored value is one the person did not change: it
    // keeps its value whole (no rounding, and the varies text is not read as 0).
    if (text == cell.value)
        return;
    // A check-box cell holds only "1" and "0": any other value (the varies
    // text) shows unchecked, and stays until the person checks the box.
    if (cell.kind == MacroCell::kCheck && !(cell.value == "1") && !(cell.value == "0") && text == "0")
        return;
    // Typed numbers are rounded to two decimals: "12.3456" is stored as "12.35". Text that does
    // not start with a number becomes "0.00".
    cell.value = cell.kind == MacroCell::kNumber ? withDecimals(std::atof(text.c_str()), 2) : text;
}

void storeCut(MacroCutData& cut, Trx_DlgDesignerData& design)
{
    // A value the list cannot show leaves nothing selected ("-1"): it is kept.
    Trx_String value;
    // Cuts get no row in layoutTabGrid, so only a designed control is read. With a reference of 0
    // the read fails and the value stays.
    if (readControl(design, cut.ref, value) && std::atoi(value.c_str()) >= 0)
        cut.value = std::atoi(value.c_str());
}

void storePattern(MacroPatternProps& p, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    readItem(design, grid, p.firstRef, 3, p.firstCount);
    // For a pattern with one count, secondRef may still name its grid row, where the first count's
    // cell covers column 4. The test keeps that covered cell from being read as a count.
    if (p.getCount(2) != -1)
        readItem(design, grid, p.secondRef, 4, p.secondCount);
}

// A drop-down list without items, or whose items lack the composition (the
// varies text), shows nothing and reads back empty: it is left out so that
// the composition is not emptied.
bool compositionListBlank(Trx_DlgDesignerData& design, int id)
{
    const Trx_DesignerControl* c = design.getControlFromRes(id);
    CWnd* wnd = nullptr;
    // Other control types count as not blank, so their value is read in the usual way.
    if (!c || c->type != Trx_CtrlBoltComposition || !c->getCtrlPtr(design.getDlgPtr(), wnd))
        return false;
    const HWND combo = wnd->GetSafeHwnd();
    return ::SendMessage(combo, CB_GETCOUNT, 0, 0) <= 0 || ::SendMessage(combo, CB_GETCURSEL, 0, 0) < 0;
}

void storeBoltData(MacroBoltData& b, Trx_DlgDesignerData& design)
{
    Trx_String* texts[5] = {&b.composition, &b.diameter, &b.holeTolerance, &b.penetrationLength, &b.addedLength};
    const int refs[5] = {b.compositionRef, b.diameterRef, b.holeToleranceRef, b.penetrationLengthRef, b.addedLengthRef};
    // The two arrays run in the same order, so a field's text and its reference share an index.
    // Index 0 must stay the composition, because the blank-list test applies to that index alone.
    for (int f = 0; f < 5; ++f) {
        Trx_String value;
        if (f == 0 && compositionListBlank(design, refs[f]))
            continue;
        if (readControl(design, refs[f], value))
            *texts[f] = value;
    }
}

void refreshBoltData(const MacroBoltData& b, Trx_DlgDesignerData& design)
{
    const Trx_String* texts[5] = {&b.composition, &b.diameter, &b.holeTolerance, &b.penetrationLength, &b.addedLength};
    const int refs[5] = {b.compositionRef, b.diameterRef, b.holeToleranceRef, b.penetrationLengthRef, b.addedLengthRef};
    for (int f = 0; f < 5; ++f)
        if (refs[f] > 0)
            writeControl(design, refs[f], *texts[f]);
}

void storeArray(DynArrayData& a, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    readItem(design, grid, a.nameRef, 3, a.name);
    // The values and the entries below have no grid cells, so they are read from designed controls
    // only. The name can come from either place.
    for (int v = 0; v < 4; ++v) {
        Trx_String value;
        if (readControl(design, a.valueRefs[v], value))
            a.values[v] = value;
    }
    for (int e = 0; e < a.entries.logicalLength; ++e) {
        Trx_String value;
        if (readControl(design, a.entries[e].ref, value))
            a.entries[e].value = value;
    }
}

void refreshArray(const DynArrayData& a, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    writeItem(design, grid, a.nameRef, 3, a.name);
    for (int v = 0; v < 4; ++v)
        if (a.valueRefs[v] > 0)
            design.setCtrlValue(a.valueRefs[v], a.values[v]);
    for (int e = 0; e < a.entries.logicalLength; ++e)
        if (a.entries[e].ref > 0)
            design.setCtrlValue(a.entries[e].ref, a.entries[e].value);
}

CComboBox* profileCombo(Trx_DlgDesignerData& design, const Trx_DesignerControl& c)
{
    return c.getComboPtr(design.getDlgPtr());
}

// ---- value buttons -----------------------------------------------------------------------

// A value-button cell name; a leading "-" marks the cell as negated.
Trx_String cellName(const Trx_String& text, bool& negated)
{
    // "-B1" gives "B1" and sets the flag, while "B1" comes back unchanged with the flag cleared.
    // The flag is written in both cases, so the caller need not preset it.
    negated = text.length() > 0 && text.c_str()[0] == '-';
    return negated ? Trx_String(text.c_str() + 1) : text;
}

double controlNumber(Trx_DlgDesignerData& design, int id)
{
    Trx_String text;
    design.getCtrlValue(id, text);
    return std::atof(text.c_str());
}

bool askTotal(CWnd* page, double shown, double& entered)
{
    DlgTextInput prompt(page);
    prompt.caption = dialString(971);
    prompt.prompt = std::string(dialString(1321)) + "\n" + dialString(1322);
    // Shown with 5 decimals, the same number that runValueButton writes back. Accepting the prompt
    // unchanged therefore returns the total rounded to 5 decimals.
    prompt.text = withDecimals(shown, 5).str();
    prompt.okText = dialString(1);
    prompt.cancelText = dialString(2);
    // Undo only a switch made here: a caller's own switch must stay.
    const bool switched = gTempResourceOverride.SetDefaultResource();
    prompt.DoModal();
    if (switched)
        gTempResourceOverride.RestoreOriginalResource();
    // On cancel the caller's number is left alone. An accepted text that does not start with a
    // number counts as 0.
    if (!prompt.accepted)
        return false;
    entered = std::atof(prompt.text.c_str());
    return true;
}

}  // namespace

// ---- controls and tab ------------------------------------------------------------------------

void storeTabControls(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    // Profile groups are not stored here; readProfileControls does that through the merged
    // properties. An item whose control or grid cell cannot be read keeps its value.
    for (int i = 0; i < tab.cells.logicalLength; ++i)
        storeCell(tab.cells[i], design, grid);
    for (int i = 0; i < tab.cuts.logicalLength; ++i)
        storeCut(tab.cuts[i], design);
    for (int i = 0; i < tab.patterns.logicalLength; ++i)
        storePattern(tab.patterns[i], design, grid);
    storeBoltData(tab.boltData, design);
    for (int i = 0; i < tab.arrays.logicalLength; ++i)
        storeArray(tab.arrays[i], design, grid);
}

void refreshTabControls(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    // The flex and fix buttons take their state from the tab's variables, not from a reference as
    // the items below do.
    refreshFlexFixButtons(tab, design);
    for (int i = 0; i < tab.cells.logicalLength; ++i) {
        const MacroCell& cell = tab.cells[i];
        if (cell.ref > 0) {
            writeControl(design, cell.ref, cell.value);
            design.setCtrlReadOnly(cell.ref, cell.readOnly);
        } else if (hasValueCell(cell)) {
            // An unbound cell with reference 0 also comes this way, and writeGrid then does
            // nothing.
            writeGrid(grid, cell.ref, 3, cell.value);
        }
    }
    for (int i = 0; i < tab.cuts.logicalLength; ++i)
        if (tab.cuts[i].ref > 0)
            design.setCtrlValue(tab.cuts[i].ref, Trx_String(tab.cuts[i].value));
    for (int i = 0; i < tab.patterns.logicalLength; ++i) {
        const MacroPatternProps& p = tab.patterns[i];
        writeItem(design, grid, p.firstRef, 3, p.firstCount);
        if (p.getCount(2) != -1)
            writeItem(design, grid, p.secondRef, 4, p.secondCount);
    }
    refreshBoltData(tab.boltData, design);
    for (int i = 0; i < tab.arrays.logicalLength; ++i)
        refreshArray(tab.arrays[i], design, grid);
}

bool readProfileControls(MacroTabData& tab, Trx_DlgDesignerData& design)
{
    const Trx_String varies = variesText();
    bool changed = false;
    for (int i = 0; i < design.getNrControls(); ++i) {
        const Trx_DesignerControl& c = *design.getControl(i);
        if (c.type != Trx_CtrlProfGroupName && c.type != Trx_CtrlOffsetType && c.type != Trx_CtrlRotation)
            continue;
        int which = -1;
        MacroProfData* entry = tab.findProfDataWithCtrlResId(c.id, which);
        MacroProfData props;
        if (!entry || !tab.getMergedPropsOfGroup(entry->groupName, props))
            continue;
        // Copied because entry points into the tab, which setMergedPropsOfGroup changes below
        // while it still needs the name.
        const Trx_String group = entry->groupName;
        CComboBox* combo = profileCombo(design, c);
        bool groupChanged = false;
        if (c.type == Trx_CtrlProfGroupName) {
            Trx_String shown;
            if (!combo || !design.getCtrlValue(c.id, shown) || shown == varies)
                continue;
            Trx_StringArray display;
            // The combo was filled from the display texts, while the stored name comes from the
            // parallel names array. The selected position links the two, so this call must use the
            // same profile name as writeProfileControls did. A position beyond the names is
            // skipped.
            const Trx_StringArray names = userSectionNames(props.profName, display);
            const int sel = combo->GetCurSel();
            if (sel < 0 || sel >= names.logicalLength)
                continue;
            const Trx_String& name = names[sel];
            if (name.length() > 0 && !(name == varies) && !(name == props.profName)) {
                props.profName = name;
                groupChanged = true;
            }
        } else if (c.type == Trx_CtrlOffsetType) {
            if (!combo)
                continue;
            const int sel = combo->GetCurSel();
            // Compares list positions: the current one against the one that the stored offset
            // would select. Only a difference counts as an edit, so untouched groups are not
            // written back.
            if (sel != getDlgOffsetType(props.offsetType, props.offsetVaries)) {
                const int type = getProfOffsetType(sel);
                // A position without an offset type of its own gives a negative number. That sets
                // just the varies flag and leaves the old type in place.
                if (type < 0) {
                    props.offsetVaries = true;
                } else {
                    props.offsetType = type;
                    props.offsetVaries = false;
                }
                groupChanged = true;
            }
        } else {
            Trx_String text;
            if (!readControl(design, c.id, text))
                continue;
            // An empty text or the varies text is no choice. Writing it back would replace the
            // differing rotations of the group's members with that text.
            if (text.length() > 0 && !(text == varies) && !(text == props.rotation)) {
                props.rotation = text;
                groupChanged = true;
            }
        }
        if (groupChanged) {
            // Written back at once, not after the loop, so that the next control of the same group
            // merges properties that already hold this change. A new profile name followed by a
            // new rotation thus keeps both.
            tab.setMergedPropsOfGroup(group, props);
            changed = true;
        }
    }
    return changed;
}

void writeProfileControls(MacroTabData& tab, Trx_DlgDesignerData& design)
{
    for (int i = 0; i < design.getNrControls(); ++i) {
        const Trx_DesignerControl& c = *design.getControl(i);
        int which = -1;
        MacroProfData* entry = tab.findProfDataWithCtrlResId(c.id, which);
        MacroProfData props;
        CComboBox* combo = profileCombo(design, c);
        if (!entry || !combo || !tab.getMergedPropsOfGroup(entry->groupName, props))
            continue;
        if (c.type == Trx_CtrlOffsetType) {
            combo->SetCurSel(getDlgOffsetType(props.offsetType, props.offsetVaries));
        } else if (c.type == Trx_CtrlRotation) {
            // Goes through writeControl so that the selected item follows the text;
            // readProfileControls prefers the selected item and would otherwise read an old
            // rotation.
            writeControl(design, c.id, props.rotation);
        } else if (c.type == Trx_CtrlProfGroupName) {
            Trx_StringArray display;
            const Trx_StringArray names = userSectionNames(props.profName, display);
            // The list depends on the group's current profile name, so it is filled again on each
            // write. It has to be filled before the position is selected below.
            FillCombo(*combo, display);
            // A name the table lacks (or varies) selects the varies entry, the last.
            int at = display.logicalLength - 1;
            for (int n = 0; n < names.logicalLength; ++n)
                if (names[n] == props.profName)
                    at = n;
            combo->SetCurSel(at);
        }
    }
}

void refreshFlexFixButtons(MacroTabData& tab, Trx_DlgDesignerData& design)
{
    Trx_StringArray groups;
    design.getFlexBtnsGroups(groups);
    for (int g = 0; g < groups.logicalLength; ++g) {
        Trx_StringArray variables;
        if (!tab.findFlexFixGroup(groups[g], variables))
            continue;
        for (int v = 0; v < variables.logicalLength; ++v) {
            bool fixed = false, varies = false;
            // A fixed variable shows button state 0, any other state 1. toggleFlexFixButton reads
            // the same two states back, so the mapping must stay the same in both.
            if (tab.getFlexFixBtnStatus(variables[v], fixed, varies))
                design.setFlexBtnStatus(groups[g], variables[v], fixed ? 0 : 1);
        }
    }
}

// ---- applying ----------------------------------------------------------------------------

bool applyTabEdit(DlgMacroPage* page, const Trx_String& moduleName, const MacroTabData& before, MacroTabData& tab)
{
    Trx_StringArray names;
    AcArray<int> ids1, ids2;
    // The copy must date from before the edit. When no id differs the function returns false, and
    // neither the module nor the pages are touched.
    tab.differences(before, names, ids1, ids2);
    DlgMacro* owner = page ? getOwnerMacroDlg(page) : nullptr;
    if ((ids1.isEmpty() && ids2.isEmpty()) || !owner)
        return false;
    if (UpdateModule(moduleName, owner->data, ids1, ids2))
        clashcheck(owner->slot, owner->data.objectIds);
    // Runs whether or not UpdateModule reported success, so that the pages are drawn again from
    // the data. Only the clash check depends on that result, and the true below means that the
    // edit was sent, not that it was accepted.
    owner->refreshAllPages(true);
    acedPostCommandPrompt();
    return true;
}

bool applyPage(DlgMacroPage* page)
{
    MacroTabData* tab = page ? getOwnerTab(page, page->tabIndex()) : nullptr;
    if (!tab)
        return false;
    // Stays false through the store and the refresh. No return lies between here and the line that
    // sets it back, so an early exit added in between would have to restore it.
    page->live = false;
    // Taken before storePage writes the controls into the tab. A later copy would already hold the
    // edits, and the comparison would find nothing to send.
    const MacroTabData before(*tab);
    page->storePage();
    // The page's store and the refresh may not move the tab: fetch it anew.
    tab = getOwnerTab(page, page->tabIndex());
    const bool sent = tab && applyTabEdit(page, tab->moduleName, before, *tab);
    page->live = true;
    return sent;
}

bool toggleFlexFixButton(DlgMacroPage* page, MacroTabData& tab, Trx_DlgDesignerData& design, int id)
{
    const MacroTabData before(tab);
    Trx_String group, variable;
    int index = -1, state = -1;
    // Goes from the control id to the group and variable, then to the button's index and its
    // state. A failed step, or a state other than 0 and 1, ends the click before the tab is
    // changed.
    if (!design.getFlexBtnGroupName(id, group, variable) || !design.findFlexButton(group, variable, index) ||
        !design.getFlexBtnStatus(index, state) || (state != 0 && state != 1))
        return false;
    // State 1 stands for not fixed, so a click on such a button passes true and asks for the
    // opposite of what it shows.
    if (!tab.flexFixBtnClicked(group, variable, state == 1))
        return false;
    return applyTabEdit(page, tab.moduleName, before, tab);
}

bool swapTabBlock(DlgMacroPage* page, MacroTabData& tab, Trx_DlgDesignerData& design, int id)
{
    const Trx_DesignerControl* c = design.getControlFromRes(id);
    MacroData* data = page ? getOwnerMacroData(page) : nullptr;
    Trx_String value;
    if (!c || c->type != Trx_CtrlBlockSwap || !data || !design.getCtrlValue(id, value))
        return false;
    // The last item stands for blocks that differ; it names no file.
    if (value.length() == 0 || value == variesText())
        return false;
    // The control's list text serves as the folder. "C:\Blocks" and the choice "Plate" give
    // "C:\Blocks\Plate.dwg", and an empty folder gives just "Plate.dwg".
    Trx_String path = c->comboList;
    if (path.length() > 0 && !path.endsWith("\\", true))
        path.append('\\');
    path += value;
    path += ".dwg";
    swapBlockRefs(*data, tab.moduleName, path);
    return true;
}

bool runArrayButton(DlgMacroPage* page, MacroTabData& tab, int index)
{
    acedPostCommand("CANCELCMD");
    if (index < 0 || index >= tab.arrays.logicalLength)
        return false;
    // Copied before the dialog opens, because the dialog gets the tab's own array entry to work on
    // and applyTabEdit needs the old state to compare with.
    const MacroTabData before(tab);
    AcArray<AcDbObjectId> ids;
    getOwnerObjectIds(page, ids);
    if (!StartArrayDlg(tab.arrays[index], ids, tab.moduleName))
        return false;
    // The result is not passed on: the function returns true once the dialog was accepted, even
    // when nothing differs.
    applyTabEdit(page, tab.moduleName, before, tab);
    return true;
}

bool runValueButton(CWnd* page, MacroTabData& tab, Trx_DlgDesignerData& design, int id)
{
    acedPostCommand("CANCELCMD");
    const Trx_DesignerControl* c = design.getControlFromRes(id);
    if (!c || (c->type != Trx_CtrlValueButton && c->type != Trx_CtrlValueButton2))
        return false;
    const bool second = c->type == Trx_CtrlValueButton2;
    bool negA = false, negB = false, negBase = false;
    // The button's texts name the base cell, cell A and cell B in this order; the fourth text is
    // the factor, used by the first button type only. A leading "-" on A or B reverses that cell's
    // sign both when reading and when writing.
    const MacroCell* base = tab.findCellWithName(cellName(c->valueBtnTexts[0], negBase));
    const MacroCell* a = tab.findCellWithName(cellName(c->valueBtnTexts[1], negA));
    const MacroCell* b = tab.findCellWithName(cellName(c->valueBtnTexts[2], negB));
    // Cell B counts only when a designed control shows it. The first button type can do without
    // it, while the second needs it and gives up below.
    const int bId = b && b->ref > 0 ? b->ref : 0;
    double f = 0.0;
    if (second) {
        if (!bId)
            return false;
        f = controlNumber(design, bId);
    } else {
        f = std::atof(c->valueBtnTexts[3].c_str());
    }
    // A base that varies has no single number to add to, so no total can be shown.
    if (!base || base->value == variesText())
        return false;
    // Cell A is read and written through its designed control.
    if (!a || a->readOnly || a->ref <= 0)
        return false;
    // A factor of 0 (also an empty or unreadable one) would show an infinite
    // total and set the cells to 0 whatever is entered.
    if (!second && f == 0.0)
        return false;
    // The base comes from the stored tab value, but A and B come from their controls, so figures
    // typed there and not yet applied are included in the total.
    const double baseValue = std::atof(base->value.c_str());
    const double av = (negA ? -1.0 : 1.0) * controlNumber(design, a->ref);
    const double bv = bId ? (negB ? -1.0 : 1.0) * controlNumber(design, bId) : 0.0;
    // Without B, the first type shows base plus A divided by the factor: base 100, A 10 and factor
    // 0.5 give 120. With B, or for the second type, it is the plain sum of the three.
    const double shown = (second || bId) ? baseValue + av + bv : baseValue + av / f;
    double v = 0.0;
    if (!askTotal(page, shown, v))
        return false;
    // Reverses the sum above. With base 100 and factor 0.5, an entered 130 gives 15. In the second
    // type with base 100 and B 20, an entered 150 leaves 30 for A.
    const double h = second ? v - baseValue - bv : (v - baseValue) * f;
    writeControl(design, a->ref, withDecimals(negA ? -h : h, 5));
    // The first type gives both cells the same share, so with factor 0.5 they add up to the
    // entered total. The second type leaves B alone, since its value was already subtracted.
    if (!second && bId)
        writeControl(design, bId, withDecimals(negB ? -h : h, 5));
    // The new figures are only in the controls so far. They reach the tab when storeTabControls
    // next reads them.
    return true;
}
