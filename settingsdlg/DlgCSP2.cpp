// DlgCSP2.cpp - the cutting-stock dialog: stock sets and their three tables
#include "settingsdlg/DlgCSP2.h"

#include <fpspread.h>

#include <DialogSizes.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include <algorithm>

#include "common/DlgTextInput.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgCSP2_ids.h"
#include "settingsdlg/FileNameCheck.h"
#include "settingsdlg/StockFiles.h"

namespace {

// Lets the user edit named stock sets and the three tables that belong to them. The tables in
// m_data hold the rows of all sets, with a parallel list of set ids, while the grids show the rows
// of one set. Edits stay in the grids until storeStockGrids writes them back under a set id, so
// this has to happen before the grids are refilled for another set. m_currentSet remembers whose
// rows the grids show. The combo, setIds and setNames share one index and must change together.
constexpr const char* kSizeKey = "DLG_OPTIMIZECSP2";

using B = CResizer::CBorder;
// A border of this kind names a control and one of its sides, 1 to 4 for left, top, right and
// bottom; id 0 means the dialog itself.
constexpr B kLeft{1, 0, 1};
constexpr B kTop{1, 0, 2};
constexpr B kRight{1, 0, 3};
constexpr B kBottom{1, 0, 4};
constexpr B kWidth{3, 0, 0};
constexpr B kHeight{4, 0, 0};

constexpr B inside(int id, int side)
{
    return B{1, id, side};
}

// Under a grid's left or right edge, with its size, following the dialog's bottom.
constexpr CResizer::CBorderInfo underLeft(int id, int grid)
{
    // The four borders stand in the order left, top, right, bottom. The top slot holds kBottom, so
    // the button moves with the dialog's lower edge, and the last two keep its size.
    return {id, inside(grid, 1), kBottom, kWidth, kHeight};
}
constexpr CResizer::CBorderInfo underRight(int id, int grid)
{
    return {id, kWidth, kBottom, inside(grid, 3), kHeight};
}
constexpr CResizer::CBorderInfo filling(int grid, int frame)
{
    return {grid, inside(frame, 1), inside(frame, 2), inside(frame, 3), inside(frame, 4)};
}

// A row that refers to another control stands after that control's own row: frames come first,
// then the grids inside them, then the buttons under the grids.
const CResizer::CBorderInfo kResizeTable[] = {
    {IDC_CSP2_SET_LABEL, kLeft, kTop, kWidth, kHeight},
    {IDC_CSP2_SETS, kLeft, kTop, kRight, kHeight},
    {IDC_CSP2_NEW_SET, kWidth, kTop, kRight, kHeight},
    {IDC_CSP2_DELETE_SET, kWidth, kTop, kRight, kHeight},
    {IDC_CSP2_FRAME, kLeft, kTop, kRight, kBottom},
    // The three tables share the width in proportion.
    {IDC_CSP2_FRAME1, kLeft, kTop, B{2, 0, 1}, kBottom},
    {IDC_CSP2_FRAME2, inside(IDC_CSP2_FRAME1, 3), kTop, B{2, 0, 1}, kBottom},
    {IDC_CSP2_FRAME3, inside(IDC_CSP2_FRAME2, 3), kTop, kRight, kBottom},
    filling(IDC_CSP2_GRID1, IDC_CSP2_FRAME1),
    filling(IDC_CSP2_GRID2, IDC_CSP2_FRAME2),
    filling(IDC_CSP2_GRID3, IDC_CSP2_FRAME3),
    underLeft(IDC_CSP2_ADD1, IDC_CSP2_GRID1),
    underLeft(IDC_CSP2_DELETE1, IDC_CSP2_GRID1),
    underLeft(IDC_CSP2_ADD2, IDC_CSP2_GRID2),
    underLeft(IDC_CSP2_DELETE2, IDC_CSP2_GRID2),
    underLeft(IDC_CSP2_ADD3, IDC_CSP2_GRID3),
    underLeft(IDC_CSP2_DELETE3, IDC_CSP2_GRID3),
    underRight(IDC_CSP2_OPEN2, IDC_CSP2_GRID2),
    underRight(IDC_CSP2_SAVE2, IDC_CSP2_GRID2),
    underRight(IDC_CSP2_OPEN3, IDC_CSP2_GRID3),
    underRight(IDC_CSP2_SAVE3, IDC_CSP2_GRID3),
    {IDOK, kLeft, kBottom, kWidth, kHeight},
    {IDCANCEL, kLeft, kBottom, kWidth, kHeight},
    {IDC_CSP2_EACH_FILE, kWidth, kBottom, kRight, kHeight},
    {IDC_CSP2_RUN, kWidth, kBottom, kRight, kHeight},
};

// Ties a button's control id to its icon resource and to the number of its tooltip text.
struct IconButton {
    int id;
    int icon;
    int tooltip;
};
// The length must match m_buttons and the loop in setUpButtons, which pairs entry i with button i.
const IconButton kIconButtons[10] = {
    {IDC_CSP2_ADD1, IDI_CSP2_ADD_ROW, 616},       {IDC_CSP2_ADD2, IDI_CSP2_ADD_ROW, 616},
    {IDC_CSP2_ADD3, IDI_CSP2_ADD_ROW, 616},       {IDC_CSP2_DELETE1, IDI_CSP2_DELETE_ROW, 617},
    {IDC_CSP2_DELETE2, IDI_CSP2_DELETE_ROW, 617}, {IDC_CSP2_DELETE3, IDI_CSP2_DELETE_ROW, 617},
    {IDC_CSP2_OPEN2, IDI_CSP2_OPEN, 618},         {IDC_CSP2_OPEN3, IDI_CSP2_OPEN, 618},
    {IDC_CSP2_SAVE2, IDI_CSP2_SAVE, 619},         {IDC_CSP2_SAVE3, IDI_CSP2_SAVE, 619},
};

// What stays usable of the first and third table in stock-only mode: nothing.
const int kStockOnlyDisabled[] = {IDC_CSP2_NEW_SET, IDC_CSP2_DELETE_SET, IDC_CSP2_FRAME,   IDC_CSP2_FRAME1,
                                  IDC_CSP2_FRAME3,  IDC_CSP2_GRID1,      IDC_CSP2_GRID3,   IDC_CSP2_ADD1,
                                  IDC_CSP2_DELETE1, IDC_CSP2_ADD3,       IDC_CSP2_DELETE3, IDC_CSP2_OPEN3,
                                  IDC_CSP2_SAVE3};

}  // namespace

BEGIN_MESSAGE_MAP(DlgCSP2, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_CSP2_SETS, &DlgCSP2::OnSetChanged)
ON_BN_CLICKED(IDC_CSP2_NEW_SET, &DlgCSP2::OnNewSet)
ON_BN_CLICKED(IDC_CSP2_DELETE_SET, &DlgCSP2::OnDeleteSet)
ON_BN_CLICKED(IDC_CSP2_ADD1, &DlgCSP2::OnAddRow1)
ON_BN_CLICKED(IDC_CSP2_DELETE1, &DlgCSP2::OnDeleteRow1)
ON_BN_CLICKED(IDC_CSP2_ADD2, &DlgCSP2::OnAddRow2)
ON_BN_CLICKED(IDC_CSP2_DELETE2, &DlgCSP2::OnDeleteRow2)
ON_BN_CLICKED(IDC_CSP2_ADD3, &DlgCSP2::OnAddRow3)
ON_BN_CLICKED(IDC_CSP2_DELETE3, &DlgCSP2::OnDeleteRow3)
ON_BN_CLICKED(IDC_CSP2_OPEN2, &DlgCSP2::OnOpenStock)
ON_BN_CLICKED(IDC_CSP2_SAVE2, &DlgCSP2::OnSaveStock)
ON_BN_CLICKED(IDC_CSP2_OPEN3, &DlgCSP2::OnOpenPurchase)
ON_BN_CLICKED(IDC_CSP2_SAVE3, &DlgCSP2::OnSavePurchase)
ON_BN_CLICKED(IDC_CSP2_RUN, &DlgCSP2::OnRun)
END_MESSAGE_MAP()

DlgCSP2::DlgCSP2(CWnd* parent) : CDialog(IDD_CSP2, parent)
{
}

DlgCSP2::~DlgCSP2() = default;

BOOL DlgCSP2::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The grids take the place of their placeholders first, because the resize table handed to the
    // resizer below names the grids' ids.
    setUpGrid(m_grid1, IDC_CSP2_GRID1);
    setUpGrid(m_grid2, IDC_CSP2_GRID2);
    setUpGrid(m_grid3, IDC_CSP2_GRID3);
    // If the dialog's size can't be had, 200 by 130 serves as the smallest size.
    if (!getDlgSize(this, m_minWidth, m_minHeight, true)) {
        m_minWidth = 200;
        m_minHeight = 130;
    }
    m_resizer.Init(this, kResizeTable, static_cast<int>(std::size(kResizeTable)));
    setUpButtons();

    SetWindowText(dialString(620));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_CSP2_SET_LABEL, dialString(621));
    SetDlgItemText(IDC_CSP2_NEW_SET, dialString(622));
    SetDlgItemText(IDC_CSP2_DELETE_SET, dialString(623));
    SetDlgItemText(IDC_CSP2_FRAME, dialString(624));
    SetDlgItemText(IDC_CSP2_FRAME1, dialString(625));
    SetDlgItemText(IDC_CSP2_FRAME2, dialString(626));
    SetDlgItemText(IDC_CSP2_FRAME3, dialString(627));
    SetDlgItemText(IDC_CSP2_RUN, dialString(m_data.stockOnly ? 628 : 629));
    SetDlgItemText(IDC_CSP2_EACH_FILE, dialString(630));

    // There is no DoDataExchange here, so the combo is attached by hand, and this must come before
    // it is filled.
    m_sets.SubclassDlgItem(IDC_CSP2_SETS, this);
    FillCombo(m_sets, m_data.setNames);
    m_sets.SetCurSel(0);
    // The grids are about to show the first set, so its id is recorded; otherwise the first change
    // of set would not store the edits made to it.
    if (m_sets.GetCount() > 0 && m_data.setIds.length() > 0)
        m_currentSet = m_data.setIds[0];
    refillStockGrids();

    if (m_data.stockOnly) {
        for (int id : kStockOnlyDisabled)
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(FALSE);
    } else if (CWnd* box = GetDlgItem(IDC_CSP2_EACH_FILE)) {
        // The box is read only by saveEveryStockSet, which runs in stock-only mode, so it is
        // hidden in the other mode.
        box->ShowWindow(SW_HIDE);
    }

    ChangeDlgSize(this, kSizeKey, false);
    // From here on OnGetMinMaxInfo applies the limits. Windows can ask for them while the dialog
    // is still being created, before they have been worked out.
    m_initialised = true;
    return TRUE;
}

void DlgCSP2::setUpGrid(Trx_Spread& grid, int id)
{
    // This creates the grid window, whose handle the calls below need.
    grid.createFromPlaceholder(this, id, true);
    grid.setDefaultAppearance(1);
    SSSetBool(grid.m_hWnd, SSB_SHOWROWHEADERS, FALSE);
    grid.setColWidthMode(1, 0, 0);
    // The column count also matters on saving: openSaveStockFile asks the grid for it and writes
    // that many fields per line.
    grid.setMaxCols(3, false);
}

void DlgCSP2::setUpButtons()
{
    for (int i = 0; i < 10; ++i) {
        const IconButton& b = kIconButtons[i];
        // A button that can't be attached is left without icon and tooltip, and the others are
        // still set up.
        if (!m_buttons[i].SubclassDlgItem(b.id, this))
            continue;
        m_buttons[i].SetIcon(b.icon);
        m_buttons[i].SetTooltipText(dialString(b.tooltip));
    }
}

int DlgCSP2::selectedSet()
{
    const int index = m_sets.GetCurSel();
    // Callers use the index in both setIds and setNames, so it must lie within both; no selection
    // gives a negative index and is refused here too.
    if (index < 0 || index >= m_data.setIds.length() || index >= m_data.setNames.logicalLength)
        return -1;
    return index;
}

// ---- Grids and tables --------------------------------------------------------------------

void DlgCSP2::fillStockGrid(int setId, Trx_Spread& grid, const AcArray<int>& rowSetIds, const Trx_StringArray& headers,
                            const Trx_Array<Trx_StringArray>& rows)
{
    // Redrawing is off while the rows change and must be switched on again at the end, or the grid
    // would stop updating.
    SSSetBool(grid.m_hWnd, SSB_REDRAW, FALSE);
    grid.setMaxRows(0, false);
    grid.setColumnHeaders(headers);
    // The two lists are parallel; taking the shorter length keeps the index valid in both.
    const int n = std::min(rowSetIds.length(), rows.logicalLength);
    // Finds the set's first row. With set ids 1, 1, 2, 2 and set 2 wanted, i stops at 2, and
    // rows[2] and rows[3] become grid rows 1 and 2, as the grid counts from 1.
    int i = 0;
    while (i < n && rowSetIds[i] != setId)
        ++i;
    // Only the first run of the set's rows is shown: the rows of a set stand together.
    for (int row = 1; i < n && rowSetIds[i] == setId; ++i, ++row) {
        grid.insertRow(row, false, false);
        grid.setRow(row, rows[i], false);
    }
    SSSetBool(grid.m_hWnd, SSB_REDRAW, TRUE);
}

void DlgCSP2::storeStockGrid(int setId, Trx_Spread& grid, AcArray<int>& rowSetIds, Trx_Array<Trx_StringArray>& rows)
{
    Trx_Array<Trx_StringArray> gridRows;
    grid.getAllRows(gridRows);
    // The old rows go first and the new ones are appended in one block, which keeps the set's rows
    // together as fillStockGrid needs. Ids 1, 1, 2 with three grid rows for set 1 become 2, 1, 1,
    // 1. An empty grid leaves the set without rows.
    removeStockSetRows(setId, rowSetIds, rows);
    for (int i = 0; i < gridRows.logicalLength; ++i) {
        rows.append(gridRows[i]);
        rowSetIds.append(setId);
    }
}

void DlgCSP2::storeStockGrids(int setId)
{
    storeStockGrid(setId, m_grid1, m_data.rowSetIds1, m_data.rows1);
    storeStockGrid(setId, m_grid2, m_data.rowSetIds2, m_data.rows2);
    storeStockGrid(setId, m_grid3, m_data.rowSetIds3, m_data.rows3);
}

void DlgCSP2::refillStockGrids()
{
    Trx_Spread* grids[] = {&m_grid1, &m_grid2, &m_grid3};
    if (m_sets.GetCount() == 0) {
        for (Trx_Spread* grid : grids)
            grid->setMaxRows(0, false);
        return;
    }
    const int index = selectedSet();
    // Without a valid selection -1 is used as the set id. Ids given out by OnNewSet start at 1, so
    // they never clash with it.
    const int setId = index >= 0 ? m_data.setIds[index] : -1;
    fillStockGrid(setId, m_grid1, m_data.rowSetIds1, m_data.headers1, m_data.rows1);
    fillStockGrid(setId, m_grid2, m_data.rowSetIds2, m_data.headers2, m_data.rows2);
    fillStockGrid(setId, m_grid3, m_data.rowSetIds3, m_data.headers3, m_data.rows3);
    for (Trx_Spread* grid : grids)
        grid->applyColWidthMode();
}

// ---- Sets --------------------------------------------------------------------------------

void DlgCSP2::OnSetChanged()
{
    const int index = selectedSet();
    if (index < 0)
        return;
    // The combo already shows the new set, but the grids still hold the rows of m_currentSet. They
    // are stored under that old id before the refill, and m_currentSet moves on last; in another
    // order edits would be lost or filed under the wrong set.
    if (m_currentSet != -1)
        storeStockGrids(m_currentSet);
    refillStockGrids();
    m_currentSet = m_data.setIds[index];
}

void DlgCSP2::OnNewSet()
{
    DlgTextInput input(this);
    input.caption = dialString(631);
    input.prompt = dialString(632);
    input.text = dialString(171);
    input.okText = dialString(1);
    input.cancelText = dialString(2);
    input.showEdit = true;
    if (input.DoModal() != IDOK)
        return;
    // The name becomes the set's folder name.
    const Trx_String name = input.text;
    if (!isPlainFileName(name)) {
        warnUnusableName(this, name);
        return;
    }
    // The new id is one above the highest in use: ids 1, 4, 2 give 5, and an empty list gives 1.
    int highest = 0;
    for (int i = 0; i < m_data.setIds.length(); ++i)
        highest = std::max(highest, m_data.setIds[i]);
    m_data.setIds.append(highest + 1);
    m_data.setNames.append(name);
    // Position -1 adds the name at the end without sorting, so the combo index still matches the
    // two arrays.
    m_sets.InsertString(-1, name.c_str());
    // The selection has not moved yet, so this is the set whose rows are in the grids, or -1 when
    // there is none. OnSetChanged then stores them under that id.
    const int index = selectedSet();
    m_currentSet = index >= 0 ? m_data.setIds[index] : -1;
    m_sets.SetCurSel(m_sets.GetCount() - 1);
    // SetCurSel sends no selection message, so the handler is called directly.
    OnSetChanged();
    refillStockGrids();
}

void DlgCSP2::OnDeleteSet()
{
    const int index = selectedSet();
    if (index < 0)
        return;
    const int setId = m_data.setIds[index];
    // The rows leave all three tables before the id is dropped, so a later set that gets the same
    // id does not inherit them.
    removeStockSetRows(setId, m_data.rowSetIds1, m_data.rows1);
    removeStockSetRows(setId, m_data.rowSetIds2, m_data.rows2);
    removeStockSetRows(setId, m_data.rowSetIds3, m_data.rows3);
    m_sets.DeleteString(index);
    m_data.setIds.removeAt(index);
    m_data.setNames.removeAt(index);
    const int count = m_sets.GetCount();
    if (count == 0) {
        m_currentSet = -1;
    } else {
        // The set that moved up into the gap is selected, or the new last one. Deleting index 2 of
        // three sets leaves two and selects 1; deleting index 0 selects 0 again.
        const int next = std::min(index, count - 1);
        m_sets.SetCurSel(next);
        // Set directly rather than through OnSetChanged, which would store the deleted set's grid
        // rows under its old id.
        m_currentSet = m_data.setIds[next];
    }
    refillStockGrids();
}

// ---- Rows --------------------------------------------------------------------------------

void DlgCSP2::OnAddRow1()
{
    // The row buttons change the grid only; the table in m_data follows at the next
    // storeStockGrids.
    m_grid1.insertRowBelowSelection(false);
}

void DlgCSP2::OnDeleteRow1()
{
    m_grid1.deleteSelectedRow();
}

void DlgCSP2::OnAddRow2()
{
    m_grid2.insertRowBelowSelection(false);
}

void DlgCSP2::OnDeleteRow2()
{
    m_grid2.deleteSelectedRow();
}

void DlgCSP2::OnAddRow3()
{
    m_grid3.insertRowBelowSelection(false);
}

void DlgCSP2::OnDeleteRow3()
{
    m_grid3.deleteSelectedRow();
}

// ---- Ending and sizing -------------------------------------------------------------------

void DlgCSP2::OnOK()
{
    // Only the set on display can have unstored edits, since OnSetChanged stored the others when
    // the user left them.
    const int index = selectedSet();
    if (index >= 0)
        storeStockGrids(m_data.setIds[index]);
    CDialog::OnOK();
}

void DlgCSP2::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_resizer.Move();
}

void DlgCSP2::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!m_initialised)
        return;
    info->ptMinTrackSize.x = m_minWidth;
    info->ptMinTrackSize.y = m_minHeight;
}

void DlgCSP2::OnDestroy()
{
    // The size is written while the window still exists, and after Cancel as well as after OK.
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

bool StartDlgCSP2(DlgCSP2Data& data)
{
    VlTempResourceGuard guard;
    DlgCSP2 dialog(nullptr);
    // Works on a copy, because switching sets already changes m_data long before OK.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
