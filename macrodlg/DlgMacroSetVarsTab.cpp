// DlgMacroSetVarsTab.cpp - the settings variables and named values of the macro settings.
#include "macrodlg/DlgMacroSetVarsTab.h"

#include <FillCombo.h>
#include <MacroSettingsData.h>
#include <Trx_Texts.h>
#include <fpspread.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/Trx_ControlHelpers.h"
#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgMacroSettings.h"
#include "macrodlg/DlgMacroSettingsValues.h"
#include "resources/ConstrIcons_ids.h"
#include "resources/DlgMacroSetVarsTab_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

// Edits two choices, a number and a table of names with numeric values, all held in the host's
// data. Initialisation creates the controls and fills them from that data; destroying the window
// rebuilds the data from them. Adding and deleting rows changes only the grid until then. The data
// must therefore be set before creation and outlive the window.
BEGIN_MESSAGE_MAP(DlgMacroSetVarsTab, CDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_MSV_ADD, &DlgMacroSetVarsTab::OnAddRow)
ON_BN_CLICKED(IDC_MSV_DELETE, &DlgMacroSetVarsTab::OnDeleteRow)
END_MESSAGE_MAP()

DlgMacroSetVarsTab::DlgMacroSetVarsTab() : CDialog(IDD)
{
}

BOOL DlgMacroSetVarsTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (vars == nullptr)
        return TRUE;
    grid.createFromPlaceholder(this, IDC_MSV_GRID, true);
    setupIconButton(this, &addButton_, IDC_MSV_ADD, IDI_CONSTR_ADD, dialString(896));
    setupIconButton(this, &deleteButton_, IDC_MSV_DELETE, IDI_CONSTR_REMOVE, dialString(897));
    const std::string note = std::string(dialString(942)) + ".\n" + dialString(943) + ".";
    SetDlgItemText(IDC_MSV_NOTE, note.c_str());
    SetDlgItemText(IDC_MSV_FIRST_LABEL, dialString(1388));
    SetDlgItemText(IDC_MSV_SECOND_LABEL, dialString(1392));
    SetDlgItemText(IDC_MSV_NUMBER_LABEL, dialString(1407));
    firstCombo_.SubclassDlgItem(IDC_MSV_FIRST, this);
    secondCombo_.SubclassDlgItem(IDC_MSV_SECOND, this);
    numberCombo_.SubclassDlgItem(IDC_MSV_NUMBER, this);
    fillVarsSettings();
    return TRUE;
}

void DlgMacroSetVarsTab::fillVarsSettings()
{
    FillCombo(firstCombo_, stringArr(dialString(1385), dialString(1386), dialString(1387), "", ""));
    // The choices are kept as combo positions, so reordering the texts would change the meaning of
    // stored data.
    firstCombo_.SetCurSel(vars->firstChoice);
    FillCombo(secondCombo_, stringArr(dialString(1389), dialString(1390), dialString(1391), "", ""));
    secondCombo_.SetCurSel(vars->secondChoice);
    FillCombo(numberCombo_, stringArr("0", "1", "2", "3", ""));
    // Unlike the two choices, the number is set and read back as text, not as a position.
    numberCombo_.SetWindowText(std::to_string(vars->number).c_str());
    fillNamedValues(true);
}

void DlgMacroSetVarsTab::fillNamedValues(bool first)
{
    const int count = vars->valueNames.logicalLength;
    const int rows = std::max(count, 1);
    HWND sheet = grid.GetSafeHwnd();
    if (first) {
        // Remembered for storing, where a single blank row must not turn an empty table into one
        // nameless value.
        hadNoValues_ = count == 0;
        initGridSpread(&grid, 2, count, false);
        SSSetOperationMode(sheet, 0);
        SSSetBool(sheet, 13, TRUE);
    } else {
        const int oldRows = grid.getMaxRows();
        grid.setMaxCols(2, false);
        grid.setMaxRows(rows, false);
        // Only added rows need the font. Growing from 3 to 5 rows formats rows 4 and 5.
        if (rows > oldRows)
            setRangeFont(&grid, 1, oldRows + 1, 2, rows, "Tahoma", 15, false, false);
    }
    fitColumnWidths(&grid, false, 0);
    SSSetData(sheet, 1, SS_HEADER, dialString(87));
    SSSetData(sheet, 2, SS_HEADER, dialString(86));
    setRangeTypeEdit(&grid, 2, 1, 2, rows);
    for (int i = 0; i < count; ++i) {
        SSSetData(sheet, 1, i + 1, vars->valueNames[i].c_str());
        // There may be fewer values than names; a name without a value is still shown, and its
        // value cell is not filled.
        if (i < vars->values.length())
            showCellValue(grid, 2, i + 1, vars->values[i]);
    }
}

void DlgMacroSetVarsTab::storeVarsSettings()
{
    vars->firstChoice = firstCombo_.GetCurSel();
    vars->secondChoice = secondCombo_.GetCurSel();
    CString number;
    numberCombo_.GetWindowText(number);
    // Text that does not start with a number gives 0.
    vars->number = std::atoi(number);
    // Both arrays are emptied before the blank-row check, so its early return leaves an empty
    // table.
    vars->valueNames.setLogicalLength(0);
    vars->values.setLogicalLength(0);
    const int rows = grid.getMaxRows();
    if (hadNoValues_ && rows == 1) {
        Trx_String name, value;
        grid.getCellText(1, 1, name, 3);
        grid.getCellText(2, 1, value, 3);
        if (name.isEmpty() && value.isEmpty())
            return;
    }
    for (int row = 1; row <= rows; ++row) {
        Trx_String name;
        grid.getCellText(1, row, name, 3);
        double value = 0.0;
        // An unreadable value is stored as 0, which keeps names and values the same length and
        // paired by index.
        if (!readCellValue(grid, 2, row, value))
            value = 0.0;
        vars->valueNames.append(name);
        vars->values.append(value);
    }
}

void DlgMacroSetVarsTab::OnAddRow()
{
    if (vars == nullptr)
        return;
    insertRowBelowActive(&grid);
    SS_COORD col = 0, row = 0;
    // The value cell of the row active after the insertion gets the edit type that filling gives
    // the other rows. The row check keeps the header, row 0, out.
    if (SSGetActiveCell(grid.GetSafeHwnd(), &col, &row) && row >= 1)
        setRangeTypeEdit(&grid, 2, row, 2, row);
}

void DlgMacroSetVarsTab::OnDeleteRow()
{
    if (vars != nullptr)
        deleteActiveRow(&grid);
}

void DlgMacroSetVarsTab::OnDestroy()
{
    CDialog::OnDestroy();
    // The grid test covers a page whose initialisation never got as far as creating its controls.
    if (vars != nullptr && grid.isCreated())
        storeVarsSettings();
}

BOOL DlgMacroSetVarsTab::PreTranslateMessage(MSG* msg)
{
    if (isEscapeKeyMessage(msg)) {
        cancelOwnerDialog(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
