// DlgMacroProfSegmented.cpp - the dialog that edits the segmented profiles of a profile tab.
#include "macrodlg/DlgMacroProfSegmented.h"

#include <cstdlib>

#include <DialogSizes.h>
#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include "common/Trx_ControlHelpers.h"
#include "resources/DlgMacroProfSegmented_ids.h"

namespace {

// The same key goes to ChangeDlgSize at the start and to WriteDlgSize at the end. Both uses must
// agree, or the size written on closing is not the one asked for at the next opening.
constexpr const char* kSizeKey = "DLG_MACRO_PROFSEGMENTED";
constexpr int kIconInsertRow = 212;
constexpr int kIconDeleteRow = 206;

// The controls of one segment, disabled while none is shown.
const int kSegmentControls[] = {
    IDC_SEGMENTED_GRID,      IDC_SEGMENTED_NAME_LABEL, IDC_SEGMENTED_NAME,       IDC_SEGMENTED_CLEARANCE_LABEL,
    IDC_SEGMENTED_CLEARANCE, IDC_SEGMENTED_BREAK,      IDC_SEGMENTED_INSERT_ROW, IDC_SEGMENTED_DELETE_ROW,
    IDC_SEGMENTED_PICK_POINT};

// A control id with the two numbers that setUpLayout passes on unchanged to the layout for it.
struct LayoutFlags {
    int id;
    int x;
    int y;
};
// A control added to the template needs its own row here, since setUpLayout gives flags to the
// listed ids and to no others.
const LayoutFlags kLayout[] = {
    {IDC_SEGMENTED_LIST_LABEL, 3, 3},
    {IDC_SEGMENTED_LIST, 6, 3},
    {IDC_SEGMENTED_GROUP, 6, 6},
    {IDC_SEGMENTED_GRID, 6, 6},
    {IDC_SEGMENTED_NAME_LABEL, 5, 3},
    {IDC_SEGMENTED_NAME, 5, 3},
    {IDC_SEGMENTED_CLEARANCE_LABEL, 5, 3},
    {IDC_SEGMENTED_CLEARANCE, 5, 3},
    {IDC_SEGMENTED_BREAK, 5, 3},
    {IDC_SEGMENTED_INSERT_ROW, 5, 5},
    {IDC_SEGMENTED_DELETE_ROW, 5, 5},
    {IDC_SEGMENTED_PICK_POINT, 5, 5},
    {IDOK, 3, 5},
    {IDCANCEL, 3, 5},
};

}  // namespace

// Changes to the name, clearance, break flag and grid have no entry here. They stay in the
// controls until storeSegment collects them, on a change of segment or on OK.
BEGIN_MESSAGE_MAP(DlgMacroProfSegmented, CDialog)
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_SEGMENTED_LIST, &DlgMacroProfSegmented::OnSelectSegment)
ON_BN_CLICKED(IDC_SEGMENTED_INSERT_ROW, &DlgMacroProfSegmented::OnInsertRow)
ON_BN_CLICKED(IDC_SEGMENTED_DELETE_ROW, &DlgMacroProfSegmented::OnDeleteRow)
END_MESSAGE_MAP()

DlgMacroProfSegmented::DlgMacroProfSegmented(CWnd* parent) : CDialog(IDD_MACRO_PROFSEGMENTED, parent)
{
}

DlgMacroProfSegmented::~DlgMacroProfSegmented() = default;

// The order matters: the grid must exist before showSegment fills it, the layout is set up while
// the controls still have their template places, and the list is filled before its first entry is
// chosen.
BOOL DlgMacroProfSegmented::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.createFromPlaceholder(this, IDC_SEGMENTED_GRID, false);
    m_grid.setDefaultAppearance(1);
    setupIconButton(this, &m_insertRow, IDC_SEGMENTED_INSERT_ROW, kIconInsertRow, dialString(1025));
    setupIconButton(this, &m_deleteRow, IDC_SEGMENTED_DELETE_ROW, kIconDeleteRow, dialString(1026));

    SetWindowText(dialString(1027));
    SetDlgItemText(IDC_SEGMENTED_LIST_LABEL, dialString(1028));
    SetDlgItemText(IDC_SEGMENTED_GROUP, dialString(63));
    SetDlgItemText(IDC_SEGMENTED_NAME_LABEL, dialString(1029));
    SetDlgItemText(IDC_SEGMENTED_CLEARANCE_LABEL, dialString(266));
    SetDlgItemText(IDC_SEGMENTED_BREAK, dialString(1030));
    SetDlgItemText(IDC_SEGMENTED_PICK_POINT, dialString(1031));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    setUpLayout();

    Trx_StringArray entries;
    // Entries follow the order of segments, because OnSelectSegment uses the list index directly
    // as the segment index. A name "A" with second text "B" is listed as "A - B".
    for (int i = 0; i < segments.logicalLength; ++i) {
        Trx_String entry = segments[i].name;
        entry.append(" - ").append(segments[i].secondText);
        entries.append(entry);
    }
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_SEGMENTED_LIST));
    FillCombo(*list, entries);
    list->SetCurSel(0);
    // The first entry is the current one, so that OK stores its edits.
    m_current = inSegments(0) ? 0 : -1;
    showSegment(0);
    return TRUE;
}

void DlgMacroProfSegmented::setUpLayout()
{
    // Measured before ChangeDlgSize can alter the window, so the smallest size the user can drag
    // to is that of the template.
    getDlgSize(this, m_minWidth, m_minHeight, true);
    m_layout.attach(this);
    for (const LayoutFlags& f : kLayout)
        m_layout.setItemFlags(f.id, f.x, f.y);
    ChangeDlgSize(this, kSizeKey, false);
}

// ---- One segment in the controls -----------------------------------------------------------

void DlgMacroProfSegmented::showSegment(int index)
{
    // An index outside the array, such as 0 with no segments or -1 without a selection, disables
    // the controls and leaves their contents alone.
    const bool shown = inSegments(index);
    for (int id : kSegmentControls)
        EnDisCtrl(this, id, shown);
    if (!shown)
        return;
    const MacroProfSegmentedData& s = segments[index];
    SetDlgItemText(IDC_SEGMENTED_NAME, s.name.c_str());
    SetDlgItemText(IDC_SEGMENTED_CLEARANCE, Trx_String(s.clearance, 2, false).c_str());
    CheckDlgButton(IDC_SEGMENTED_BREAK, s.breakAtPoints ? BST_CHECKED : BST_UNCHECKED);

    m_grid.setMaxCols(2, false);
    m_grid.setColumnHeaders(stringArr(Trx_String(dialString(1032)).append(" nr."), dialString(1033)));
    // The row count comes from the point numbers alone, so values is expected to run parallel to
    // them: row n of both columns belongs to the same point.
    m_grid.setMaxRows(s.pointNumbers.length(), false);
    m_grid.setColumnInts(1, s.pointNumbers);
    m_grid.setColumnDoubles(2, s.values);
}

// The reverse of showSegment: it overwrites the segment with what the controls hold. An index of
// -1 is ignored, which lets callers pass m_current without a check.
void DlgMacroProfSegmented::storeSegment(int index)
{
    if (!inSegments(index))
        return;
    MacroProfSegmentedData& s = segments[index];
    CString text;
    GetDlgItemText(IDC_SEGMENTED_NAME, text);
    s.name = static_cast<const char*>(text);
    GetDlgItemText(IDC_SEGMENTED_CLEARANCE, text);
    // atof reads the leading number and gives 0 for text that does not start with one, so an
    // emptied field is stored as clearance 0.
    s.clearance = std::atof(text);
    s.breakAtPoints = IsDlgButtonChecked(IDC_SEGMENTED_BREAK) == BST_CHECKED;
    // Both columns are read back whole, which is how inserted and deleted rows reach the segment.
    m_grid.getColumnInts(1, s.pointNumbers);
    m_grid.getColumnDoubles(2, s.values);
}

// ---- Events --------------------------------------------------------------------------------

void DlgMacroProfSegmented::OnSelectSegment()
{
    // The list already shows the new choice, but the controls still hold the former segment. They
    // must be stored under m_current before showSegment overwrites them, or the edits would be
    // lost.
    storeSegment(m_current);
    const int selected = static_cast<CComboBox*>(GetDlgItem(IDC_SEGMENTED_LIST))->GetCurSel();
    showSegment(selected);
    m_current = selected;
}

void DlgMacroProfSegmented::OnInsertRow()
{
    // Without a selected row (an empty table) the row goes to the end.
    const int selected = m_grid.getSelectedRow();
    // Rows count from 1: with four rows, a selected row 2 passes 2, and no selection passes 5.
    m_grid.insertRow(selected >= 1 ? selected : m_grid.getMaxRows() + 1, false, false);
}

void DlgMacroProfSegmented::OnDeleteRow()
{
    m_grid.deleteRow(m_grid.getSelectedRow());
}

void DlgMacroProfSegmented::OnOK()
{
    // The segment on display has not been stored by a change of selection, so it is collected here
    // while its controls still exist.
    storeSegment(m_current);
    CDialog::OnOK();
}

// ---- Size ----------------------------------------------------------------------------------

void DlgMacroProfSegmented::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    m_layout.relayout();
}

void DlgMacroProfSegmented::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Windows may ask for this during creation, before setUpLayout has measured the dialog; the
    // starting values of 50 apply until then.
    info->ptMinTrackSize.x = m_minWidth;
    info->ptMinTrackSize.y = m_minHeight;
}

void DlgMacroProfSegmented::OnDestroy()
{
    // Written while the window still exists and has its final size, whichever way the dialog was
    // closed.
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}
