// DlgConstrVarsTab.cpp - the variables and equations page of the constraints editor.
#include "macrodlg/DlgConstrVarsTab.h"

#include <EditConstrData.h>
#include <Trx_Texts.h>
#include <fpspread.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgEditConstraints.h"
#include "resources/ConstrIcons_ids.h"
#include "resources/DlgConstrVarsTab_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// The exact value behind a shown one travels in the value cell's tag.
std::string exactText(double value)
{
    // Seventeen significant digits are enough for atof to give back the identical double: 0.1 is
    // written as 0.10000000000000001 and reads back as 0.1.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgConstrVarsTab, CDialog)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_CVARS_INSERT, &DlgConstrVarsTab::OnInsertRow)
ON_BN_CLICKED(IDC_CVARS_DELETE, &DlgConstrVarsTab::OnDeleteRow)
END_MESSAGE_MAP()

DlgConstrVarsTab::DlgConstrVarsTab() : CDialog(IDD)
{
    // The rich edit library has to be loaded before a dialog template containing such a control is
    // created, or the dialog creation fails.
    AfxInitRichEdit();
}

BOOL DlgConstrVarsTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    dimGrid.createFromPlaceholder(this, IDC_CVARS_DIM_GRID, true);
    varGrid.createFromPlaceholder(this, IDC_CVARS_VAR_GRID, true);
    equations_.SubclassDlgItem(IDC_CVARS_EQUATIONS, this);
    insertButton_.SubclassDlgItem(IDC_CVARS_INSERT, this);
    insertButton_.SetTooltipText(dialString(896));
    insertButton_.SetIcon(IDI_CONSTR_ADD);
    deleteButton_.SubclassDlgItem(IDC_CVARS_DELETE, this);
    deleteButton_.SetTooltipText(dialString(897));
    deleteButton_.SetIcon(IDI_CONSTR_REMOVE);
    SetDlgItemText(IDC_CVARS_VAR_GROUP, dialString(875));
    SetDlgItemText(IDC_CVARS_DIM_GROUP, dialString(898));
    SetDlgItemText(IDC_CVARS_EQ_GROUP, dialString(899));
    layout_.attach(this);
    const struct {
        int id, x, y;
    } flags[] = {{IDC_CVARS_VAR_GRID, 6, 2},  {IDC_CVARS_VAR_GROUP, 6, 2}, {IDC_CVARS_INSERT, 5, 3},
                 {IDC_CVARS_DELETE, 5, 3},    {IDC_CVARS_DIM_GRID, 6, 4},  {IDC_CVARS_DIM_GROUP, 6, 4},
                 {IDC_CVARS_EQUATIONS, 6, 5}, {IDC_CVARS_EQ_GROUP, 6, 5}};
    for (const auto& f : flags)
        layout_.setItemFlags(f.id, f.x, f.y);
    // Set before the first filling, because fillVarsPage returns at once while this is false.
    initialised = true;
    fillVarsPage(true);
    return TRUE;
}

void DlgConstrVarsTab::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout_.relayout();
    // A size message can come before OnInitDialog has created the grids, and the column fitting
    // needs both of them.
    if (!initialised)
        return;
    fitColumnWidths(&varGrid, false, 0);
    fitColumnWidths(&dimGrid, false, 0);
}

// Brings a grid to the wanted size and formats only what was added. On the first call the old row
// count is taken as 0, so all rows get the font. Growing later from 5 to 8 rows sets the font on
// rows 6 to 8, but with setTypes renews the cell types of rows 1 to 8. A grid that shrinks or
// keeps its size gets no formatting.
void DlgConstrVarsTab::setupVarGrid(Trx_Spread& grid, int columns, int rows, bool setTypes, bool first, bool editable)
{
    const int oldRows = first ? 0 : grid.getMaxRows();
    if (first) {
        initGridSpread(&grid, columns, rows, editable);
        SSSetBool(grid.GetSafeHwnd(), 18, TRUE);
    }
    if (grid.getMaxCols() != columns)
        grid.setMaxCols(columns, false);
    if (grid.getMaxRows() != rows)
        grid.setMaxRows(rows, false);
    if (rows > oldRows) {
        setRangeFont(&grid, 1, oldRows + 1, columns, rows, "Tahoma", 15, false, false);
        if (setTypes)
            setVarRowTypes(grid, 1, rows);
    }
}

void DlgConstrVarsTab::setVarRowTypes(Trx_Spread& grid, int firstRow, int lastRow)
{
    setRangeTypeEdit(&grid, 2, firstRow, 2, lastRow);
    // The type cell is written and read back as a number, so the order of these strings must keep
    // matching the numbers stored in varTypes.
    Trx_StringArray types = stringArr(dialString(900), dialString(895), dialString(893), dialString(901),
                                      dialString(902), dialString(1325), dialString(1326), dialString(1327));
    setRangeTypeCombo(&grid, 3, firstRow, 3, lastRow, types, false);
}

void DlgConstrVarsTab::fillVarsPage(bool first)
{
    // The data must be set before the dialog is created. OnInitDialog passes first as true, and
    // returning here skips initGridSpread, which later calls with false do not make up for.
    if (!initialised || data == nullptr)
        return;
    const int count = data->varNames.logicalLength;
    setupVarGrid(varGrid, 3, count, true, first, true);
    HWND vars = varGrid.GetSafeHwnd();
    SSSetData(vars, 1, SS_HEADER, dialString(87));
    SSSetData(vars, 2, SS_HEADER, dialString(86));
    SSSetData(vars, 3, SS_HEADER, dialString(101));
    // setupVarGrid leaves the cell types alone when the row count has not grown, so they are
    // renewed here before the values go in. The test avoids a range from row 1 to row 0.
    if (count > 0)
        setVarRowTypes(varGrid, 1, count);
    for (int i = 0; i < count; ++i) {
        // The names decide the number of rows; a value or type array that is shorter is filled up
        // with 0. Array index i is grid row i + 1, since row 0 is the header.
        const double value = i < data->varValues.length() ? data->varValues[i] : 0.0;
        const int type = i < data->varTypes.length() ? data->varTypes[i] : 0;
        SSSetData(vars, 1, i + 1, data->varNames[i].c_str());
        varGrid.setCellDouble(2, i + 1, value);
        SSSetCellTag(vars, 2, i + 1, exactText(value).c_str());
        SSSetValue(vars, 3, i + 1, std::to_string(type).c_str());
    }
    const int dims = data->dimNames.logicalLength;
    setupVarGrid(dimGrid, 2, dims, false, first, false);
    HWND dimSheet = dimGrid.GetSafeHwnd();
    SSSetData(dimSheet, 1, SS_HEADER, dialString(87));
    SSSetData(dimSheet, 2, SS_HEADER, dialString(86));
    for (int i = 0; i < dims; ++i) {
        SSSetData(dimSheet, 1, i + 1, data->dimNames[i].c_str());
        SSSetData(dimSheet, 2, i + 1, i < data->dimValues.logicalLength ? data->dimValues[i].c_str() : "");
    }
    std::string text;
    for (int i = 0; i < data->equations.logicalLength; ++i)
        text += data->equations[i].str() + "\n\r";
    equations_.SetWindowText(text.c_str());
}

// Returns the stored double for a cell the user left alone, so that showing and applying does not
// round it. With 12.3456 in the tag the cell shows 12.35, the texts match and 12.3456 comes back.
// After typing 12.40 they differ and the result is 12.4. Without a tag the shown text is
// converted, and an empty text gives 0.
double DlgConstrVarsTab::readValue(int row)
{
    Trx_String shown;
    varGrid.getCellText(2, row, shown, 3);
    char tag[64] = {};
    SSGetCellTag(varGrid.GetSafeHwnd(), 2, row, tag, sizeof tag);
    // Unchanged since it was shown: the exact value, not its two decimals.
    if (tag[0] != '\0') {
        const double exact = std::atof(tag);
        if (shown == Trx_String(exact, 2, false))
            return exact;
    }
    return std::atof(shown.c_str());
}

void DlgConstrVarsTab::applyVarsEqs()
{
    if (!initialised || data == nullptr)
        return;
    // The three arrays are emptied together and get one entry per row in the same pass, which
    // keeps their indexes in step. The dimension grid is not read back, as it is set up as not
    // editable.
    data->varNames.setLogicalLength(0);
    data->varValues.setLogicalLength(0);
    data->varTypes.setLogicalLength(0);
    const int rows = varGrid.getMaxRows();
    for (int row = 1; row <= rows; ++row) {
        Trx_String name, type;
        varGrid.getCellText(1, row, name, 0);
        varGrid.getCellText(3, row, type, 3);
        data->varNames.append(name);
        data->varValues.append(readValue(row));
        data->varTypes.append(static_cast<int16_t>(std::atoi(type.c_str())));
    }
    data->equations.setLogicalLength(0);
    const int lines = equations_.GetLineCount();
    for (int line = 0; line < lines; ++line) {
        const int length = equations_.LineLength(equations_.LineIndex(line));
        if (length <= 0)
            continue;
        // The line is copied without a reliable terminating null, so the returned count sets the
        // final length.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        const int got = equations_.GetLine(line, text.data(), length + 1);
        text.resize(static_cast<size_t>(std::max(got, 0)));
        // fillVarsPage ends each equation with a line feed and a carriage return, so a stray break
        // may stand at either end of a line. Lines left empty are dropped and do not become
        // equations.
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
        while (!text.empty() && (text.front() == '\r' || text.front() == '\n'))
            text.erase(text.begin());
        if (!text.empty())
            data->equations.append(text);
    }
    // Called last, when names, values, types and equations all hold the new contents.
    UpdateVarsEqs(data);
}

void DlgConstrVarsTab::refreshVars()
{
    // The order matters: filling first would overwrite edits that are still only in the controls.
    applyVarsEqs();
    fillVarsPage(false);
}

void DlgConstrVarsTab::OnInsertRow()
{
    if (!initialised)
        return;
    insertRowBelowActive(&varGrid);
    SS_COORD col = 0, row = 0;
    // The active cell is asked for after the insertion, and its row gets the edit and combo cell
    // types. Row 0, the header, is left out.
    if (SSGetActiveCell(varGrid.GetSafeHwnd(), &col, &row) && row >= 1)
        setVarRowTypes(varGrid, row, row);
}

void DlgConstrVarsTab::OnDeleteRow()
{
    // Only the grid changes here; the data follows when applyVarsEqs next reads the rows.
    if (initialised)
        deleteActiveRow(&varGrid);
}

BOOL DlgConstrVarsTab::PreTranslateMessage(MSG* msg)
{
    // Handled before the base class, whose dialog processing would turn Escape into a cancel of
    // this page alone. Returning TRUE ends the handling of the message.
    if (isEscapeKeyMessage(msg)) {
        closeOwnerEditor(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
