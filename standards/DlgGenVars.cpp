// DlgGenVars.cpp - the dialog that edits the general variables of standards.
#include "standards/DlgGenVars.h"

#include <fpspread.h>

#include <string>

#include <DialogSizes.h>
#include <DlgOpenMulti.h>
#include <Trx_Settings.h>

#include "Trx_Texts.h"
#include "common/Trx_ControlHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgGenVars_ids.h"

namespace {

// Shared by ChangeDlgSize in OnInitDialog and WriteDlgSize in OnDestroy; the size saved at closing
// is found again only while both use the same key.
constexpr const char* kSizeKey = "DLG_GENVARS";
// Grid columns count from 1 and the "..." buttons stand right behind the data columns: three above
// and four below, hence 4 and 5. fillTable works out the same numbers as count + 1, and
// selectDrawings gets the column one to the left, so an added data column has to be carried
// through all of these.
constexpr int kUpperButtonColumn = 4;
constexpr int kLowerButtonColumn = 5;
constexpr const char* kPickerTitle = "Select the drawings and folders that apply to this general variable";

using B = CResizer::CBorder;
// One row per control: its id, then four borders, some of them tied to another control's id. A
// control named inside a border has its own row further up. OnInitDialog passes std::size of the
// table, so an added row needs no separate count.
const CResizer::CBorderInfo kResizeTable[] = {
    {IDC_GENVARS_UPPER_FRAME, B{1, 0, 1}, B{1, 0, 2}, B{1, 0, 3}, B{2, 0, 4}},
    {IDC_GENVARS_LOWER_FRAME, B{1, 0, 1}, B{1, IDC_GENVARS_UPPER_FRAME, 4}, B{1, 0, 3}, B{1, 0, 4}},
    {IDC_GENVARS_UPPER_GRID, B{1, IDC_GENVARS_UPPER_FRAME, 1}, B{1, IDC_GENVARS_UPPER_FRAME, 2},
     B{1, IDC_GENVARS_UPPER_FRAME, 3}, B{1, IDC_GENVARS_UPPER_FRAME, 4}},
    {IDC_GENVARS_LOWER_GRID, B{1, IDC_GENVARS_LOWER_FRAME, 1}, B{1, IDC_GENVARS_LOWER_FRAME, 2},
     B{1, IDC_GENVARS_LOWER_FRAME, 3}, B{1, IDC_GENVARS_LOWER_FRAME, 4}},
    {IDC_GENVARS_UPPER_ADD, B{1, 0, 3}, B{1, IDC_GENVARS_UPPER_FRAME, 4}, B{3, 0, 3}, B{4, IDC_GENVARS_UPPER_FRAME, 4}},
    {IDC_GENVARS_UPPER_REMOVE, B{1, 0, 3}, B{1, IDC_GENVARS_UPPER_FRAME, 4}, B{3, 0, 3},
     B{4, IDC_GENVARS_UPPER_FRAME, 4}},
    {IDC_GENVARS_LOWER_ADD, B{1, 0, 3}, B{1, IDC_GENVARS_LOWER_GRID, 4}, B{3, 0, 3}, B{4, IDC_GENVARS_LOWER_GRID, 4}},
    {IDC_GENVARS_LOWER_REMOVE, B{1, 0, 3}, B{1, IDC_GENVARS_LOWER_GRID, 4}, B{3, 0, 3},
     B{4, IDC_GENVARS_LOWER_GRID, 4}},
    {IDC_GENVARS_UPPER_UP, B{1, 0, 3}, B{2, IDC_GENVARS_UPPER_FRAME, 2}, B{3, 0, 3}, B{4, IDC_GENVARS_UPPER_FRAME, 2}},
    {IDC_GENVARS_UPPER_DOWN, B{1, 0, 3}, B{2, IDC_GENVARS_UPPER_FRAME, 2}, B{3, 0, 3},
     B{4, IDC_GENVARS_UPPER_FRAME, 2}},
    {IDC_GENVARS_LOWER_UP, B{1, 0, 3}, B{2, IDC_GENVARS_LOWER_GRID, 2}, B{3, 0, 3}, B{4, IDC_GENVARS_LOWER_GRID, 2}},
    {IDC_GENVARS_LOWER_DOWN, B{1, 0, 3}, B{2, IDC_GENVARS_LOWER_GRID, 2}, B{3, 0, 3}, B{4, IDC_GENVARS_LOWER_GRID, 2}},
    {IDOK, B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 1}, B{4, 0, 4}},
    {IDCANCEL, B{1, 0, 1}, B{1, 0, 4}, B{3, 0, 1}, B{4, 0, 4}},
};

// Turns text numbers into column headings by way of dialString, and leaves the last heading, over
// the buttons, blank.
void setHeaders(Trx_Spread& grid, std::initializer_list<int> texts)
{
    Trx_StringArray headers;
    for (int n : texts)
        headers.append(dialString(n));
    // The upper grid passes three numbers for its four columns; this empty text is the fourth
    // heading.
    headers.append("");
    grid.setColumnHeaders(headers);
}

}  // namespace

// Both grids report a pressed "..." cell with the same notification, SSN_BUTTONUP, so the control
// id alone decides which grid's handler runs.
BEGIN_MESSAGE_MAP(DlgGenVars, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_GENVARS_UPPER_ADD, &DlgGenVars::OnUpperAdd)
ON_BN_CLICKED(IDC_GENVARS_LOWER_ADD, &DlgGenVars::OnLowerAdd)
ON_BN_CLICKED(IDC_GENVARS_UPPER_REMOVE, &DlgGenVars::OnUpperRemove)
ON_BN_CLICKED(IDC_GENVARS_LOWER_REMOVE, &DlgGenVars::OnLowerRemove)
ON_BN_CLICKED(IDC_GENVARS_UPPER_UP, &DlgGenVars::OnUpperUp)
ON_BN_CLICKED(IDC_GENVARS_LOWER_UP, &DlgGenVars::OnLowerUp)
ON_BN_CLICKED(IDC_GENVARS_UPPER_DOWN, &DlgGenVars::OnUpperDown)
ON_BN_CLICKED(IDC_GENVARS_LOWER_DOWN, &DlgGenVars::OnLowerDown)
ON_CONTROL(SSN_BUTTONUP, IDC_GENVARS_UPPER_GRID, &DlgGenVars::OnUpperButtonCell)
ON_CONTROL(SSN_BUTTONUP, IDC_GENVARS_LOWER_GRID, &DlgGenVars::OnLowerButtonCell)
END_MESSAGE_MAP()

DlgGenVars::DlgGenVars(CWnd* parent) : CDialog(IDD_GENVARS, parent)
{
}

DlgGenVars::~DlgGenVars() = default;

BOOL DlgGenVars::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Taken before ChangeDlgSize may bring in another size: these two values become the smallest
    // size the user can drag the dialog to.
    getDlgSize(this, m_minWidth, m_minHeight, true);
    m_resizer.Init(this, kResizeTable, static_cast<int>(std::size(kResizeTable)));
    ChangeDlgSize(this, kSizeKey, false);

    // The grids need their windows before anything below can set them up or fill them.
    m_upperGrid.createFromPlaceholder(this, IDC_GENVARS_UPPER_GRID, true);
    m_lowerGrid.createFromPlaceholder(this, IDC_GENVARS_LOWER_GRID, true);
    m_upperGrid.setDefaultAppearance(1);
    m_lowerGrid.setDefaultAppearance(1);
    // These calls only record the width mode; setUpGrids applies it once the columns and headings
    // exist.
    m_upperGrid.setColWidthMode(4, 4, 16);
    m_lowerGrid.setColWidthMode(4, 5, 16);

    setupIconButton(this, &m_upperUp, IDC_GENVARS_UPPER_UP, IDI_GENVARS_UP, dialString(173));
    setupIconButton(this, &m_upperDown, IDC_GENVARS_UPPER_DOWN, IDI_GENVARS_DOWN, dialString(174));
    setupIconButton(this, &m_lowerUp, IDC_GENVARS_LOWER_UP, IDI_GENVARS_UP, dialString(173));
    setupIconButton(this, &m_lowerDown, IDC_GENVARS_LOWER_DOWN, IDI_GENVARS_DOWN, dialString(174));
    SetWindowText(dialString(1764));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_GENVARS_UPPER_ADD, dialString(606));
    SetDlgItemText(IDC_GENVARS_LOWER_ADD, dialString(606));
    SetDlgItemText(IDC_GENVARS_UPPER_REMOVE, dialString(607));
    SetDlgItemText(IDC_GENVARS_LOWER_REMOVE, dialString(607));
    SetDlgItemText(IDC_GENVARS_UPPER_FRAME, dialString(1762));
    SetDlgItemText(IDC_GENVARS_LOWER_FRAME, dialString(1763));

    // The column count has to stand before fillTable writes into the columns.
    setUpGrids();
    // The order of the arrays is the order of the grid's columns. OnOK lists them in the same
    // order; if the two differed, texts would come back in the wrong field.
    const Trx_StringArray* upper[] = {&m_data.upperNames, &m_data.upperValues, &m_data.upperDrawings};
    const Trx_StringArray* lower[] = {&m_data.lowerNames, &m_data.lowerValues, &m_data.lowerColumn3,
                                      &m_data.lowerDrawings};
    fillTable(m_upperGrid, upper, 3);
    fillTable(m_lowerGrid, lower, 4);
    return TRUE;
}

// Fixes what does not depend on the data: column counts, headings and widths. Row counts and the
// button column follow in fillTable.
void DlgGenVars::setUpGrids()
{
    SSSetBool(m_upperGrid.m_hWnd, SSB_SHOWROWHEADERS, FALSE);
    SSSetBool(m_lowerGrid.m_hWnd, SSB_SHOWROWHEADERS, FALSE);
    m_upperGrid.setMaxCols(kUpperButtonColumn, false);
    m_lowerGrid.setMaxCols(kLowerButtonColumn, false);
    setHeaders(m_upperGrid, {1543, 86, 347});
    setHeaders(m_lowerGrid, {1543, 86, 1765, 347});
    m_upperGrid.applyColWidthMode();
    m_lowerGrid.applyColWidthMode();
}

// Shows one array per grid column, array 0 in column 1, and then lets finishTable add the merging
// and the buttons.
void DlgGenVars::fillTable(Trx_Spread& grid, const Trx_StringArray* const* columns, int count)
{
    // The first array, the names, sets the number of rows. An empty table still gets one row, so
    // the user has a line to type in: 0 names give 1 row, 5 names give 5.
    const int rows = columns[0]->logicalLength;
    grid.setMaxRows(rows > 0 ? rows : 1, false);
    for (int col = 0; col < count; ++col)
        grid.setColumn(col + 1, *columns[col], false);
    finishTable(grid, count + 1);
}

// Has to run again after each change to the rows. Old spans go first, since they were made for the
// former row order; then equal neighbours in column 1 are merged and the button column is set
// anew, so that an inserted row has its button too.
void DlgGenVars::finishTable(Trx_Spread& grid, int buttonColumn)
{
    grid.removeAllSpans();
    grid.mergeEqualCells(1);
    grid.setButtonColumn(buttonColumn, "...", true);
}

// Copies the grid's columns back into the arrays and gives all of them the length of the first
// column. With 3 names and only 2 values read, the third value becomes an empty text, so index i
// means the same row in each array.
void DlgGenVars::readTable(Trx_Spread& grid, Trx_StringArray* const* columns, int count)
{
    // Four is the width of the larger table; a count above 4 would run past this array.
    Trx_StringArray read[4];
    for (int col = 0; col < count; ++col)
        grid.getColumn(col + 1, read[col]);
    // append adds behind the logical end, so without this the new rows would land after the old
    // ones.
    for (int col = 0; col < count; ++col)
        columns[col]->setLogicalLength(0);
    // Every row comes back, empty ones as empty entries: the engine skips a
    // general variable whose name is empty or blank.
    for (int row = 0; row < read[0].logicalLength; ++row)
        for (int col = 0; col < count; ++col)
            columns[col]->append(row < read[col].logicalLength ? read[col][row] : Trx_String());
}

// Only OK copies the grids into m_data; after Cancel it still holds what the caller put in.
void DlgGenVars::OnOK()
{
    Trx_StringArray* upper[] = {&m_data.upperNames, &m_data.upperValues, &m_data.upperDrawings};
    Trx_StringArray* lower[] = {&m_data.lowerNames, &m_data.lowerValues, &m_data.lowerColumn3, &m_data.lowerDrawings};
    readTable(m_upperGrid, upper, 3);
    readTable(m_lowerGrid, lower, 4);
    CDialog::OnOK();
}

void DlgGenVars::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resizer.Move();
    Invalidate();
}

// Windows can ask for these limits before OnInitDialog has run; until then the header's 50 x 50
// applies.
void DlgGenVars::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = m_minWidth;
    info->ptMinTrackSize.y = m_minHeight;
}

// Runs on OK and on Cancel alike, while the window still exists and has a size to save.
void DlgGenVars::OnDestroy()
{
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

// ---- Rows -------------------------------------------------------------------------------

void DlgGenVars::runRowOperation(Trx_Spread& grid, int buttonColumn, RowOperation operation)
{
    // The operations work on the grid's own selected row and leave m_data alone until OnOK.
    switch (operation) {
        case RowOperation::add:
            grid.insertRow(grid.getSelectedRow(), false, false);
            break;
        case RowOperation::remove:
            grid.deleteSelectedRow();
            break;
        case RowOperation::up:
            grid.moveSelectedRowUp();
            break;
        case RowOperation::down:
            grid.moveSelectedRowDown();
            break;
    }
    // Any of these can change which names are neighbours. Moving B up in A, A, B gives A, B, A, so
    // the merged pair of A cells has to be split.
    finishTable(grid, buttonColumn);
}

// This and the seven handlers below only pair a grid with its button column. A mix-up would
// matter: finishTable with 4 on the lower grid would turn its drawings column into buttons.
void DlgGenVars::OnUpperAdd()
{
    runRowOperation(m_upperGrid, kUpperButtonColumn, RowOperation::add);
}
void DlgGenVars::OnLowerAdd()
{
    runRowOperation(m_lowerGrid, kLowerButtonColumn, RowOperation::add);
}
void DlgGenVars::OnUpperRemove()
{
    runRowOperation(m_upperGrid, kUpperButtonColumn, RowOperation::remove);
}
void DlgGenVars::OnLowerRemove()
{
    runRowOperation(m_lowerGrid, kLowerButtonColumn, RowOperation::remove);
}
void DlgGenVars::OnUpperUp()
{
    runRowOperation(m_upperGrid, kUpperButtonColumn, RowOperation::up);
}
void DlgGenVars::OnLowerUp()
{
    runRowOperation(m_lowerGrid, kLowerButtonColumn, RowOperation::up);
}
void DlgGenVars::OnUpperDown()
{
    runRowOperation(m_upperGrid, kUpperButtonColumn, RowOperation::down);
}
void DlgGenVars::OnLowerDown()
{
    runRowOperation(m_lowerGrid, kLowerButtonColumn, RowOperation::down);
}

// ---- Drawings -----------------------------------------------------------------------------

void DlgGenVars::OnUpperButtonCell()
{
    // Column 3, the drawings, left of the buttons; in the lower grid the same sum gives column 4.
    selectDrawings(m_upperGrid, kUpperButtonColumn - 1);
}
void DlgGenVars::OnLowerButtonCell()
{
    selectDrawings(m_lowerGrid, kLowerButtonColumn - 1);
}

// Adds the picked drawings and folders to the list in the pressed row, as paths relative to the
// macros folder joined by ";". Only the grid changes here; m_data follows on OK.
void DlgGenVars::selectDrawings(Trx_Spread& grid, int targetColumn)
{
    const Trx_String folder = gSettings.libDir() + "Macros\\";
    // Ask the control first: the picker's answer must go to the row pressed.
    SS_COORD col = 0;
    SS_COORD row = 0;
    // Rows count from 1, so a press that belongs to no data row ends here.
    if (!SSGetCellSendingMsg(grid.m_hWnd, &col, &row) || row < 1)
        return;
    DlgOpenMulti picker(folder, "dwg", "AutoCAD Drawing", kPickerTitle, true, this);
    if (picker.DoModal() != IDOK)
        return;
    Trx_String text;
    grid.getCellText(targetColumn, static_cast<int>(row), text, 3);
    // The entries already in the cell are kept, and the picks go behind them.
    Trx_StringArray items = strToArr(text, ";");
    const Trx_StringArray& chosen = picker.paths();
    // Only picks below the folder are taken, with the folder cut off: if it is "C:\Lib\Macros\",
    // then "C:\Lib\Macros\Doors\D1.dwg" is stored as "Doors\D1.dwg". Others are left out without a
    // message.
    for (int i = 0; i < chosen.logicalLength; ++i)
        if (chosen[i].startsWith(folder, false))
            items.append(chosen[i].getSubStringAt(folder.length()));
    SSSetData(grid.m_hWnd, targetColumn, row, arrToStr(items, ";").c_str());
}

// ---- Entry ----------------------------------------------------------------------------------

bool StartDlgGenVars(VlAutoStandardsData& data)
{
    // Declared before the dialog and so destroyed after it; the guard spans the dialog's whole
    // life.
    VlTempResourceGuard guard;
    DlgGenVars dialog(nullptr);
    // The dialog works on a copy, which is what keeps the caller's data unchanged unless OK is
    // pressed.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
