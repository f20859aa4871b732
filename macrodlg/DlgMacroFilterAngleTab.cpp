// DlgMacroFilterAngleTab.cpp - the axis-angle and section-angle filters of the macro settings.
#include "macrodlg/DlgMacroFilterAngleTab.h"

#include <MacroSettingsData.h>
#include <Trx_Texts.h>
#include <fpspread.h>

#include <algorithm>

#include "common/Trx_ControlHelpers.h"
#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgMacroSettings.h"
#include "resources/ConstrIcons_ids.h"
#include "resources/DlgMacroFilterAngleTab_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

// Moves filter values between the controls of one dialog page and the parallel arrays of a shared
// settings object, which has to be assigned before the page's window is created. A position in a
// combo is also the index into the arrays of its kind, and the two current indices record which
// filter the controls hold at the moment. Storing reads the controls and showing fills them, so a
// switch must store under the old index, take the new one and then show it. The section kind keeps
// its angles as a flat list of pairs, edited as rows of a grid.
BEGIN_MESSAGE_MAP(DlgMacroFilterAngleTab, CDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_MFA_AXIS_COMBO, &DlgMacroFilterAngleTab::OnAxisChange)
ON_BN_CLICKED(IDC_MFA_AXIS_ACTIVE, &DlgMacroFilterAngleTab::OnAxisActive)
ON_CBN_SELCHANGE(IDC_MFA_SECTION_COMBO, &DlgMacroFilterAngleTab::OnSectionChange)
ON_BN_CLICKED(IDC_MFA_SECTION_ACTIVE, &DlgMacroFilterAngleTab::OnSectionActive)
ON_BN_CLICKED(IDC_MFA_ADD_ROW, &DlgMacroFilterAngleTab::OnAddRow)
ON_BN_CLICKED(IDC_MFA_DELETE_ROW, &DlgMacroFilterAngleTab::OnDeleteRow)
END_MESSAGE_MAP()

DlgMacroFilterAngleTab::DlgMacroFilterAngleTab() : CDialog(IDD)
{
}

BOOL DlgMacroFilterAngleTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without filters neither the grid nor the combos are attached. Both current indices stay at
    // their initial -1, which the store and show methods reject.
    if (filters == nullptr)
        return TRUE;
    grid.createFromPlaceholder(this, IDC_MFA_GRID, true);
    setupIconButton(this, &addButton_, IDC_MFA_ADD_ROW, IDI_CONSTR_ADD, dialString(920));
    setupIconButton(this, &deleteButton_, IDC_MFA_DELETE_ROW, IDI_CONSTR_REMOVE, dialString(921));
    setupBitmapButton(this, &picture90_, IDC_MFA_PICTURE_90, "MacroFilterAngle90.bmp", true, false, true);
    setupBitmapButton(this, &picture180_, IDC_MFA_PICTURE_180, "MacroFilterAngle180.bmp", true, false, true);
    setupBitmapButton(this, &pictureSection_, IDC_MFA_PICTURE_SECTION, "MacroFilterSectionAngle.bmp", true, false,
                      true);
    const struct {
        int id, text;
    } labels[] = {{IDC_MFA_ON, 922},          {IDC_MFA_AXIS_GROUP, 923},  {IDC_MFA_SECTION_GROUP, 924},
                  {IDC_MFA_AXIS_ACTIVE, 925}, {IDC_MFA_FIRST_LABEL, 926}, {IDC_MFA_SECOND_LABEL, 927},
                  {IDC_MFA_MODE_FIRST, 928},  {IDC_MFA_MODE_SECOND, 929}, {IDC_MFA_SECTION_ACTIVE, 930}};
    for (const auto& label : labels)
        SetDlgItemText(label.id, dialString(label.text));
    CheckDlgButton(IDC_MFA_ON, filters->angleFiltersOn ? BST_CHECKED : BST_UNCHECKED);

    axisCombo_.SubclassDlgItem(IDC_MFA_AXIS_COMBO, this);
    const int axes = filters->axisNames.logicalLength;
    for (int i = 0; i < axes; ++i) {
        axisCombo_.AddString(filters->axisNames[i].c_str());
        // A flag list shorter than the name list leaves the surplus names unmarked instead of
        // reading past its end.
        axisCombo_.SetCheck(i, i < filters->axisActive.length() && filters->axisActive[i]);
    }
    if (axes == 0)
        for (int id : {IDC_MFA_AXIS_COMBO, IDC_MFA_AXIS_ACTIVE, IDC_MFA_AXIS_GROUP, IDC_MFA_FIRST_LABEL,
                       IDC_MFA_SECOND_LABEL, IDC_MFA_FIRST, IDC_MFA_SECOND, IDC_MFA_MODE_FIRST, IDC_MFA_MODE_SECOND})
            enableDlgItem(this, id, FALSE);

    sectionCombo_.SubclassDlgItem(IDC_MFA_SECTION_COMBO, this);
    const int sections = filters->sectionAngleNames.logicalLength;
    for (int i = 0; i < sections; ++i) {
        sectionCombo_.AddString(filters->sectionAngleNames[i].c_str());
        sectionCombo_.SetCheck(i, i < filters->sectionAngleActive.length() && filters->sectionAngleActive[i]);
    }
    if (sections == 0)
        for (int id : {IDC_MFA_SECTION_COMBO, IDC_MFA_SECTION_ACTIVE, IDC_MFA_SECTION_GROUP, IDC_MFA_GRID,
                       IDC_MFA_ADD_ROW, IDC_MFA_DELETE_ROW})
            enableDlgItem(this, id, FALSE);

    // SetCurSel sends no CBN_SELCHANGE, so the steps of the change handlers are repeated below by
    // hand. With an empty combo the selection stays -1 and nothing is shown.
    axisCombo_.SetCurSel(0);
    sectionCombo_.SetCurSel(0);
    // With the initial index of -1 this stores nothing. Storing under index 0 here would overwrite
    // the first filter with the still unfilled controls.
    storeAxisFilter(currentAxisFilter);
    currentAxisFilter = axisCombo_.GetCurSel();
    showAxisFilter(currentAxisFilter);
    storeSectionAngleFilter(currentSectionAngleFilter);
    currentSectionAngleFilter = sectionCombo_.GetCurSel();
    showSectionAngleFilter(currentSectionAngleFilter);
    return TRUE;
}

// The arrays are sized independently, so the index has to fit all five. With three names but two
// entries in axisFirst, index 2 is refused and that filter is neither shown nor stored.
bool DlgMacroFilterAngleTab::validAxis(int index) const
{
    return filters != nullptr && index >= 0 && index < filters->axisNames.logicalLength &&
           index < filters->axisActive.length() && index < filters->axisModes.length() &&
           index < filters->axisFirst.length() && index < filters->axisSecond.length();
}

// A section filter needs its name, its flag and its own list of pairs. The list itself may be
// empty.
bool DlgMacroFilterAngleTab::validSection(int index) const
{
    return filters != nullptr && index >= 0 && index < filters->sectionAngleNames.logicalLength &&
           index < filters->sectionAngleActive.length() && index < filters->sectionAnglePairs.logicalLength;
}

void DlgMacroFilterAngleTab::enableAxisFields(bool enable)
{
    for (int id : {IDC_MFA_FIRST_LABEL, IDC_MFA_SECOND_LABEL, IDC_MFA_FIRST, IDC_MFA_SECOND, IDC_MFA_MODE_FIRST,
                   IDC_MFA_MODE_SECOND})
        enableDlgItem(this, id, enable);
}

void DlgMacroFilterAngleTab::enableSectionFields(bool enable)
{
    for (int id : {IDC_MFA_GRID, IDC_MFA_ADD_ROW, IDC_MFA_DELETE_ROW})
        enableDlgItem(this, id, enable);
}

void DlgMacroFilterAngleTab::showAxisFilter(int index)
{
    if (!validAxis(index))
        return;
    const bool active = filters->axisActive[index];
    CheckDlgButton(IDC_MFA_AXIS_ACTIVE, active ? BST_CHECKED : BST_UNCHECKED);
    // Mode 0 selects the first radio button and any other value the second. The store writes back
    // 0 or 1, so another value does not survive a round trip.
    CheckDlgButton(IDC_MFA_MODE_FIRST, filters->axisModes[index] == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MFA_MODE_SECOND, filters->axisModes[index] == 0 ? BST_UNCHECKED : BST_CHECKED);
    values_.show(this, IDC_MFA_FIRST, filters->axisFirst[index]);
    values_.show(this, IDC_MFA_SECOND, filters->axisSecond[index]);
    enableAxisFields(active);
}

// Reads whatever the controls hold, so the index must be that of the filter on show. Given the new
// selection instead, it would copy the old filter's values over the new one.
void DlgMacroFilterAngleTab::storeAxisFilter(int index)
{
    if (!validAxis(index))
        return;
    const bool active = IsDlgButtonChecked(IDC_MFA_AXIS_ACTIVE) == BST_CHECKED;
    filters->axisActive[index] = active;
    // The check box decides here, and the mark in the combo's list is overwritten to match it.
    axisCombo_.SetCheck(index, active);
    filters->axisModes[index] = IsDlgButtonChecked(IDC_MFA_MODE_FIRST) == BST_CHECKED ? 0 : 1;
    filters->axisFirst[index] = values_.read(this, IDC_MFA_FIRST);
    filters->axisSecond[index] = values_.read(this, IDC_MFA_SECOND);
}

void DlgMacroFilterAngleTab::showSectionAngleFilter(int index)
{
    if (!validSection(index))
        return;
    const bool active = filters->sectionAngleActive[index];
    CheckDlgButton(IDC_MFA_SECTION_ACTIVE, active ? BST_CHECKED : BST_UNCHECKED);
    // The grid is filled for currentSectionAngleFilter and not for the index passed in, so callers
    // set that member first.
    fillPairGrid();
    enableSectionFields(active);
}

void DlgMacroFilterAngleTab::fillPairGrid()
{
    if (!validSection(currentSectionAngleFilter))
        return;
    const AcArray<double>& pairs = filters->sectionAnglePairs[currentSectionAngleFilter];
    // Two values make a row. Six values give three rows, and an odd value at the end, such as the
    // fifth of five, gets no row.
    const int rows = pairs.length() / 2;
    initGridSpread(&grid, 2, rows, false);
    HWND sheet = grid.GetSafeHwnd();
    SSSetOperationMode(sheet, 0);
    SSSetBool(sheet, 13, TRUE);
    fitColumnWidths(&grid, false, 0);
    SSSetData(sheet, 1, SS_HEADER, dialString(931));
    SSSetData(sheet, 2, SS_HEADER, dialString(932));
    // With no pairs the range still ends at row 1, as an end of 0 would lie before its start.
    setRangeTypeEdit(&grid, 1, 1, 2, std::max(rows, 1));
    for (int k = 1; k <= rows; ++k) {
        // Grid rows count from 1 and the list from 0. Row 2 takes elements 2 and 3.
        showCellValue(grid, 1, k, pairs[2 * k - 2]);
        showCellValue(grid, 2, k, pairs[2 * k - 1]);
    }
}

void DlgMacroFilterAngleTab::storeSectionAngleFilter(int index)
{
    if (!validSection(index))
        return;
    const bool active = IsDlgButtonChecked(IDC_MFA_SECTION_ACTIVE) == BST_CHECKED;
    filters->sectionAngleActive[index] = active;
    sectionCombo_.SetCheck(index, active);
    AcArray<double>& pairs = filters->sectionAnglePairs[index];
    // The list is rebuilt from the grid, which is how deleted rows disappear from the settings.
    pairs.setLogicalLength(0);
    const int rows = grid.getMaxRows();
    for (int row = 1; row <= rows; ++row) {
        double first = 0.0, second = 0.0;
        if (!readCellValue(grid, 1, row, first))
            first = 0.0;
        if (!readCellValue(grid, 2, row, second))
            second = 0.0;
        // A cell that cannot be read counts as 0, and a row of two zeros is dropped. A row with 30
        // and an empty cell is kept as 30 and 0.
        if (first == 0.0 && second == 0.0)
            continue;
        pairs.append(first);
        pairs.append(second);
    }
}

void DlgMacroFilterAngleTab::OnAxisChange()
{
    // The combo already has the new selection when this runs, but the other controls still show
    // the old filter.
    storeAxisFilter(currentAxisFilter);
    currentAxisFilter = axisCombo_.GetCurSel();
    showAxisFilter(currentAxisFilter);
}

// Clearing the check only disables the fields. Their mode and values are still stored, so they
// return when the filter is switched on again.
void DlgMacroFilterAngleTab::OnAxisActive()
{
    storeAxisFilter(currentAxisFilter);
    enableAxisFields(IsDlgButtonChecked(IDC_MFA_AXIS_ACTIVE) == BST_CHECKED);
}

void DlgMacroFilterAngleTab::OnSectionChange()
{
    storeSectionAngleFilter(currentSectionAngleFilter);
    currentSectionAngleFilter = sectionCombo_.GetCurSel();
    showSectionAngleFilter(currentSectionAngleFilter);
}

// The grid is not refilled here, so a row of zeros stays visible although the store has left it
// out of the list.
void DlgMacroFilterAngleTab::OnSectionActive()
{
    storeSectionAngleFilter(currentSectionAngleFilter);
    enableSectionFields(IsDlgButtonChecked(IDC_MFA_SECTION_ACTIVE) == BST_CHECKED);
}

// A new row exists in the grid alone until the next store, which drops it if it is still empty.
void DlgMacroFilterAngleTab::OnAddRow()
{
    if (grid.GetSafeHwnd() == nullptr)
        return;
    insertRowBelowActive(&grid);
    SS_COORD col = 0, row = 0;
    if (SSGetActiveCell(grid.GetSafeHwnd(), &col, &row) && row >= 1)
        setRangeTypeEdit(&grid, 1, row, 2, row);
}

void DlgMacroFilterAngleTab::OnDeleteRow()
{
    if (grid.GetSafeHwnd() != nullptr)
        deleteActiveRow(&grid);
}

// WM_DESTROY reaches a window before its children are destroyed, so the controls can still be
// read. This saves the filters on show, which no change of selection has stored yet.
void DlgMacroFilterAngleTab::OnDestroy()
{
    if (filters != nullptr) {
        filters->angleFiltersOn = IsDlgButtonChecked(IDC_MFA_ON) == BST_CHECKED;
        storeAxisFilter(currentAxisFilter);
        storeSectionAngleFilter(currentSectionAngleFilter);
    }
    CDialog::OnDestroy();
}

BOOL DlgMacroFilterAngleTab::PreTranslateMessage(MSG* msg)
{
    // The page's own OnCancel is empty, so Escape has to be passed to the owner dialog from here.
    if (isEscapeKeyMessage(msg)) {
        cancelOwnerDialog(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
