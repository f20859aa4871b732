// DlgSSStringArray.cpp - the string-grid editor and its starter.
#include "spreadsheet/DlgSSStringArray.h"

#include <fpspread.h>

#include <string>

#include "DialogSizes.h"
#include "Trx_Texts.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgSSStringArray_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// Lets the user edit a table of strings in a modal grid. startGridDialog() copies the caller's
// data into the dialog and copies the rows back only after IDOK, so the dialog works on its own
// copy throughout. At the start the grid is created, sized from the names and rows, and then
// filled; OnOK() goes the other way and rebuilds the rows from the cells. The window size is kept
// under sizeKey between runs.
constexpr const char* kDefaultSizeKey = "DLG_SS_STRINGARRAY";

}  // namespace

BEGIN_MESSAGE_MAP(DlgSSStringArray, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_SS_STRINGARRAY_ADD, &DlgSSStringArray::OnAdd)
ON_BN_CLICKED(IDC_SS_STRINGARRAY_REMOVE, &DlgSSStringArray::OnRemove)
END_MESSAGE_MAP()

DlgSSStringArray::DlgSSStringArray(CWnd* parent) : CDialog(IDD_DLG_SS_STRINGARRAY, parent)
{
}

DlgSSStringArray::~DlgSSStringArray() = default;

void DlgSSStringArray::DoDataExchange(CDataExchange*)
{
}

// The dialog opens even if the grid cannot be created; layout and texts do not need it, and OnOK()
// then answers as Cancel. setUpGrid() has to precede fillGrid(), which writes into the cells it
// makes.
BOOL DlgSSStringArray::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (grid_.createFromPlaceholder(this, IDC_SS_STRINGARRAY_GRID, false)) {
        grid_.setDefaultAppearance(1);
        grid_.setColWidthMode(1, 0, 0);
    }
    setUpLayout();
    setTexts();
    if (grid_.isCreated()) {
        setUpGrid();
        fillGrid();
    }
    return TRUE;
}

void DlgSSStringArray::setUpLayout()
{
    // Taken before ChangeDlgSize() below can change the window, so the starting size becomes the
    // smallest one the user can drag to.
    getDlgSize(this, minWidth_, minHeight_, true);
    layout_.attach(this);
    layout_.setItemFlags(IDC_SS_STRINGARRAY_GRID, 6, 6);
    layout_.setItemFlags(IDOK, 3, 5);
    layout_.setItemFlags(IDCANCEL, 3, 5);
    layout_.setItemFlags(IDC_SS_STRINGARRAY_ADD, 5, 5);
    layout_.setItemFlags(IDC_SS_STRINGARRAY_REMOVE, 5, 5);
    // Comes last because a change of size reaches the layout through OnSize(), and the layout must
    // know its controls by then.
    ChangeDlgSize(this, sizeKey, false);
}

void DlgSSStringArray::setTexts()
{
    SetWindowText(caption.c_str());
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_SS_STRINGARRAY_ADD, dialString(606));
    SetDlgItemText(IDC_SS_STRINGARRAY_REMOVE, dialString(607));
    if (!addRemoveAllowed) {
        for (int id : {IDC_SS_STRINGARRAY_ADD, IDC_SS_STRINGARRAY_REMOVE})
            if (CWnd* button = GetDlgItem(id))
                button->ShowWindow(SW_HIDE);
    }
}

void DlgSSStringArray::setUpGrid()
{
    HWND h = grid_.m_hWnd;
    // Drawing stays off until the last line of this method, so the grid is not repainted for each
    // setting; an early return in between would leave it blank.
    SSSetBool(h, SSB_REDRAW, FALSE);
    SSSetBool(h, SSB_ALLOWUSERFORMULAS, FALSE);
    SSSetBool(h, 25, TRUE);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetBool(h, SSB_RETAINSELBLOCK, TRUE);
    SSSetBool(h, SSB_ALLOWMULTIBLOCKS, FALSE);
    SSSetBool(h, SSB_EDITMODEPERMANENT, TRUE);
    SSSetBool(h, 32, TRUE);
    SSSetBool(h, SSB_PROCESSTAB, TRUE);
    SSSetBool(h, SSB_PROTECT, TRUE);
    SSSetBool(h, SSB_VERTSCROLLBAR, TRUE);
    SSSetBool(h, SSB_HORZSCROLLBAR, FALSE);
    SSSetBool(h, SSB_EDITMODEREPLACE, TRUE);
    SSSetEditEnterAction(h, 5);
    SSSetCursor(h, 1, -1);
    SSSetGrayAreaColor(h, 0xC0C0C0, 0x8000000B);
    // The column count comes from the names alone, not from the length of the rows.
    const int cols = columnNames.logicalLength;
    SSSetMaxCols(h, cols);
    SSSetBool(h, SSB_SHOWROWHEADERS, rowNames.logicalLength > 0 ? TRUE : FALSE);
    SSSetMaxRows(h, rows.logicalLength);
    setRangeFont(&grid_, 0, SS_HEADER, cols, SS_HEADER, "Tahoma", 15, true, false);
    setRangeFont(&grid_, 1, 1, cols, rows.logicalLength, "Tahoma", 15, false, true);
    fitColumnWidths(&grid_, false, 0);
    SSSetBool(h, SSB_REDRAW, TRUE);
}

void DlgSSStringArray::fillGrid()
{
    HWND h = grid_.m_hWnd;
    // Lists count from 0 and cells from 1: columnNames[0] heads column 1.
    for (int i = 0; i < columnNames.logicalLength; ++i)
        SSSetData(h, i + 1, SS_HEADER, columnNames[i].c_str());
    for (int j = 0; j < rowNames.logicalLength; ++j)
        SSSetData(h, SS_HEADER, j + 1, rowNames[j].c_str());
    // Must come before rows[0] is read below.
    if (rows.logicalLength == 0)
        return;
    // The first row's length sets the width: three strings in it and five rows give cells (1,1) to
    // (3,5).
    grid_.setEditTypeRange(1, 1, rows[0].logicalLength, rows.logicalLength);
    // Strings past the last column find no cell and stay out of the grid.
    for (int k = 0; k < rows.logicalLength; ++k)
        for (int l = 0; l < rows[k].logicalLength; ++l)
            SSSetData(h, l + 1, k + 1, rows[k][l].c_str());
}

void DlgSSStringArray::OnOK()
{
    // Without a grid nothing was shown to edit: the caller's rows must not be
    // replaced by an empty table.
    if (!grid_.isCreated()) {
        EndDialog(IDCANCEL);
        return;
    }
    // The rows are rebuilt from the grid's present size, so added and removed rows are taken in.
    // With three columns, a row that came in with one string goes back with three.
    rows.setLogicalLength(0);
    const int cols = grid_.getMaxCols();
    const int count = grid_.getMaxRows();
    for (int row = 1; row <= count; ++row) {
        Trx_StringArray texts;
        for (int col = 1; col <= cols; ++col) {
            std::string text;
            getCellStdText(&grid_, col, row, text, 0);
            texts.append(Trx_String(text));
        }
        rows.append(texts);
    }
    EndDialog(IDOK);
}

void DlgSSStringArray::OnDestroy()
{
    // Runs after OK and Cancel alike, while the window still has a size to store.
    WriteDlgSize(this, sizeKey);
    CDialog::OnDestroy();
}

// Can be called while the window is being created, before setUpLayout() has attached the layout,
// so relayout() has to cope with that.
void DlgSSStringArray::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout_.relayout();
}

// Windows also asks this before OnInitDialog() has run; the initial 50 by 50 from the class
// applies until then.
void DlgSSStringArray::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = minWidth_;
    info->ptMinTrackSize.y = minHeight_;
}

void DlgSSStringArray::OnAdd()
{
    insertRowBelowActive(&grid_);
}

void DlgSSStringArray::OnRemove()
{
    if (grid_.getMaxRows() < 1)
        return;
    deleteActiveRow(&grid_);
}

// sizeKey is passed by value, so the default can be put into it without changing the caller's
// string.
bool startGridDialog(const Trx_StringArray& columnNames, const Trx_StringArray& rowNames,
                     Trx_Array<Trx_StringArray>& rows, bool addRemoveAllowed, Trx_String sizeKey, Trx_String caption)
{
    // Declared before the dialog and therefore destroyed after it, so it covers the dialog's whole
    // life.
    VlTempResourceGuard guard;
    if (columnNames.logicalLength == 0)
        return false;
    if (sizeKey.length() == 0)
        sizeKey = kDefaultSizeKey;
    DlgSSStringArray dialog;
    dialog.addRemoveAllowed = addRemoveAllowed;
    dialog.sizeKey = sizeKey;
    dialog.caption = caption;
    dialog.columnNames = columnNames;
    dialog.rowNames = rowNames;
    for (int i = 0; i < rows.logicalLength; ++i)
        dialog.rows.append(rows[i]);
    // Anything but IDOK, also a dialog that could not be created, leaves the caller's rows alone.
    if (dialog.DoModal() != IDOK)
        return false;
    rows.setLogicalLength(0);
    for (int i = 0; i < dialog.rows.logicalLength; ++i)
        rows.append(dialog.rows[i]);
    return true;
}
