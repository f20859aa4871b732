// DlgConstrGeomTab.cpp - the geometry page of the constraints editor.
#include "macrodlg/DlgConstrGeomTab.h"

#include <EditConstrData.h>
#include <Trx_Texts.h>
#include <aced.h>
#include <fpspread.h>

#include <cstdlib>

#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgConstrGeomTab_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

// Fills a grid from the parallel lists of data, one row per entry of geomRows, and sends the
// user's edits back. Leaving a cell or clicking one goes through rowNotice to highlightGeomRow,
// which marks the row's object in the drawing and starts the click timer. A changed combo or check
// box calls an update function and then refills the grid, while edited names stay in the grid
// until storeNameTags is called. Grid rows and columns count from 1, the lists from 0.
BEGIN_MESSAGE_MAP(DlgConstrGeomTab, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(SSM_LEAVECELL, &DlgConstrGeomTab::OnLeaveCell)
ON_MESSAGE(SSM_CLICK, &DlgConstrGeomTab::OnGridClick)
ON_MESSAGE(SSM_COMBOSELCHANGE, &DlgConstrGeomTab::OnComboChange)
END_MESSAGE_MAP()

DlgConstrGeomTab::DlgConstrGeomTab() : CDialog(IDD)
{
}

BOOL DlgConstrGeomTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    grid.createFromPlaceholder(this, IDC_CGEOM_GRID, true);
    SSSetAppearance(grid.GetSafeHwnd(), 1);
    grid.setDefaultAppearance(1);
    layout_.attach(this);
    layout_.setItemFlags(IDC_CGEOM_GRID, 6, 6);
    // Set before the fill, which returns at once without it. Until then OnSize does no layout, as
    // neither the grid nor the layout is ready.
    initialised = true;
    fillGeometryGrid(true);
    return TRUE;
}

void DlgConstrGeomTab::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!initialised)
        return;
    layout_.relayout();
    fitColumnWidths(&grid, false, 20);
}

void DlgConstrGeomTab::fillGeometryGrid(bool first)
{
    if (!initialised || data == nullptr)
        return;
    const int rows = data->geomRows.logicalLength;
    const int cols = rows > 0 ? 5 : 0;
    if (first) {
        initGridSpread(&grid, cols, rows, true);
        if (grid.getMaxRows() != rows)
            grid.setMaxRows(rows, false);
    } else {
        const int oldRows = grid.getMaxRows();
        if (grid.getMaxCols() != cols)
            grid.setMaxCols(cols, false);
        if (oldRows != rows)
            grid.setMaxRows(rows, false);
        // Only the added rows are given the font: growing from 3 to 5 rows formats rows 4 and 5.
        if (rows > oldRows)
            setRangeFont(&grid, 1, std::max(oldRows, 0) + 1, cols, rows, "Tahoma", 15, false, false);
    }
    HWND sheet = grid.GetSafeHwnd();
    SSSetLockRange(sheet, 1, 1, 2, rows, TRUE);
    fitColumnWidths(&grid, false, 20);
    const int headers[5] = {889, 890, 87, 891, 892};
    for (int c = 0; c < 5; ++c)
        SSSetData(sheet, c + 1, SS_HEADER, dialString(headers[c]));
    for (int r = 0; r < rows; ++r) {
        const Trx_StringArray& texts = data->geomRows[r];
        for (int c = 0; c < 3 && c < texts.logicalLength; ++c)
            SSSetData(sheet, c + 1, r + 1, texts[c].c_str());
        // Column 3 ends up with the name tag, replacing a third text written by the loop above; a
        // missing tag leaves it empty.
        SSSetData(sheet, 3, r + 1, r < data->nameTags.logicalLength ? data->nameTags[r].c_str() : "");
    }
    if (rows > 0)
        setRangeTypeCombo(&grid, 4, 1, 4, rows, stringArr(dialString(893), dialString(894), dialString(895)), false);
    for (int r = 0; r < data->flexChoices.length() && r < rows; ++r) {
        // The value of a combo cell is the index of its item, so the combo type is set before
        // this: a choice of 2 shows text 895.
        SSSetValue(sheet, 4, r + 1, std::to_string(data->flexChoices[r]).c_str());
        grid.setCheckBoxCell(5, r + 1, false);
        // A flag the list lacks, or one other than 1, shows unchecked.
        const bool on = r < data->participation.length() && data->participation[r] == 1;
        SSSetValue(sheet, 5, r + 1, on ? "1" : "0");
    }
}

// Ignores headers and rows past the list. The row already highlighted is skipped too, without
// restarting the timer: with highlightedRow 2, grid row 3 does nothing.
void DlgConstrGeomTab::rowNotice(int row)
{
    const int index = row - 1;
    if (data == nullptr || index < 0 || index >= data->geomRows.logicalLength || row == highlightedRow + 1)
        return;
    highlightGeomRow(index);
}

void DlgConstrGeomTab::highlightGeomRow(int index)
{
    startClickTimer();
    // Has to run before highlightedRow changes, since that field tells which object to
    // unhighlight.
    removeGeomHighlight();
    if (index < data->geomIds.length()) {
        HighlightObject(data->geomIds[index]);
        highlightedRow = index;
        acedUpdateDisplay();
    }
}

void DlgConstrGeomTab::removeGeomHighlight()
{
    // The bounds are tested again, because the list may have become shorter since the row was
    // highlighted.
    if (data == nullptr || highlightedRow < 0 || highlightedRow >= data->geomIds.length())
        return;
    UnHighlightObject(data->geomIds[highlightedRow]);
    acedUpdateDisplay();
}

LRESULT DlgConstrGeomTab::OnLeaveCell(WPARAM, LPARAM lParam)
{
    if (auto* leave = reinterpret_cast<SS_LEAVECELL*>(lParam))
        rowNotice(leave->RowNew);
    return 0;
}

LRESULT DlgConstrGeomTab::OnGridClick(WPARAM, LPARAM lParam)
{
    if (auto* cell = reinterpret_cast<SS_CELLCOORD*>(lParam))
        rowNotice(cell->Row);
    return 0;
}

LRESULT DlgConstrGeomTab::OnComboChange(WPARAM, LPARAM lParam)
{
    auto* cell = reinterpret_cast<SS_CELLCOORD*>(lParam);
    if (cell == nullptr || data == nullptr)
        return 0;
    const int index = cell->Row - 1;
    if (index < 0 || index >= data->geomIds.length() || index >= data->flexValues.length())
        return 0;
    Trx_String value;
    grid.getCellText(cell->Col, cell->Row, value, 3);
    const int item = std::atoi(value.c_str());
    // Combo items count from 0, but the update is given a number from 1: the first item is passed
    // as 1.
    UpdateGeomFlexibility(data, data->geomIds[index], data->flexValues[index], item + 1);
    fillGeometryGrid(false);
    return 0;
}

// The grid reports a press on a check box as a WM_COMMAND with its window handle in lParam. The
// message goes on to the base class in either case.
BOOL DlgConstrGeomTab::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT code = HIWORD(wParam);
    if (initialised && (code == SSN_BUTTONDOWN || code == SSN_BUTTONUP) &&
        reinterpret_cast<HWND>(lParam) == grid.GetSafeHwnd())
        onCheckCell();
    return CDialog::OnCommand(wParam, lParam);
}

// Called for both button down and button up, so it compares the cell with the stored value and
// updates only when they differ.
void DlgConstrGeomTab::onCheckCell()
{
    SS_COORD col = 0, row = 0;
    if (data == nullptr || !SSGetCellSendingMsg(grid.GetSafeHwnd(), &col, &row) || col != 5)
        return;
    const int index = row - 1;
    if (index < 0 || index >= data->participation.length() || index >= data->geomIds.length())
        return;
    const int stored = data->participation[index];
    // A stored value other than 0 or 1 cannot be changed here, though the grid shows it unchecked.
    if (stored != 0 && stored != 1)
        return;
    Trx_String value;
    grid.getCellText(col, row, value, 3);
    const int now = std::atoi(value.c_str());
    if (now == stored)
        return;
    UpdateConstrGeom(data, data->geomIds[index], now != 0);
    fillGeometryGrid(false);
}

void DlgConstrGeomTab::storeNameTags()
{
    if (!initialised || data == nullptr)
        return;
    Trx_StringArray names;
    // Names and geomIds are matched by position: grid row 1 names geomIds[0].
    grid.getColumnAs(3, names, 3);
    SetNameTags(data, data->geomIds, names);
}

BOOL DlgConstrGeomTab::PreTranslateMessage(MSG* msg)
{
    // While the click timer runs, Escape goes on to the base class and ends at the page's empty
    // OnCancel, so nothing closes.
    if (isEscapeKeyMessage(msg) && !gConstrClickActive) {
        closeOwnerEditor(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void DlgConstrGeomTab::OnDestroy()
{
    // Done before the page goes, or the object would stay highlighted in the drawing.
    removeGeomHighlight();
    CDialog::OnDestroy();
}
