// DlgArrayEntries.cpp - the dialog that edits one dynamic array of a macro tab.
#include "macrodlg/DlgArrayEntries.h"

#include <cstdlib>

#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include "common/Trx_ControlHelpers.h"
#include "designer/DesignerFolders.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DlgArrayEntries_ids.h"

namespace {

// Shows a copy of one dynamic array in a modal dialog and hands it back on OK. StartArrayDlg fills
// the dialog's public fields before DoModal; OnInitDialog builds the grid and the lists, and
// fillArrayDlg puts arrayData into the controls. A change of type first stores the controls in
// arrayData, then refills the dimension combos and shows the controls that belong to the type.
// OnOK stores once more, and only after that does StartArrayDlg copy the array to the caller.
constexpr int kVariesItem = 4;  ///< the type combo's last item: the macros differ

struct LabelText {
    int id;
    int text;
};
const LabelText kLabels[] = {
    {IDC_ARRAY_DESIGN_LABEL, 1057},
    {IDC_ARRAY_TYPE_LABEL, 228},
    {IDC_ARRAY_DIM1_LABEL, 1058},
    {IDC_ARRAY_DIM2_LABEL, 1059},
    {IDC_ARRAY_TYPE1_LABEL, 1061},
    {IDC_ARRAY_TEXT1_LABEL, 1060},
    {IDC_ARRAY_TEXT2_LABEL, 1062},
    {IDC_ARRAY_TEXT3_LABEL, 1063},
    {IDC_ARRAY_TEXT4_LABEL, 1064},
    {IDC_ARRAY_TEXT5_LABEL, 1065},
    {IDC_ARRAY_FIRST_FLAG, 1066},
    {IDC_ARRAY_ENTRIES_GROUP, 1067},
    {IDC_ARRAY_HIDDEN1, 171},
    {IDC_ARRAY_HIDDEN2, 172},
    {IDC_ARRAY_ENTRY_ACTION, 1068},
    {IDOK, 1},
    {IDCANCEL, 2},
};

// Maps a stored flag to a three-state button: below 0 is indeterminate, 0 unchecked, above 0
// checked. flagOf maps back to -1, 0 and 1, so a stored 2 returns as 1.
UINT checkState(int flag)
{
    return flag < 0 ? BST_INDETERMINATE : (flag > 0 ? BST_CHECKED : BST_UNCHECKED);
}

int flagOf(UINT state)
{
    return state == BST_CHECKED ? 1 : (state == BST_UNCHECKED ? 0 : -1);
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgArrayEntries, CDialog)
ON_CBN_SELCHANGE(IDC_ARRAY_TYPE, &DlgArrayEntries::OnTypeChange)
ON_BN_CLICKED(IDC_ARRAY_ENTRY_ACTION, &DlgArrayEntries::OnEntryAction)
END_MESSAGE_MAP()

DlgArrayEntries::DlgArrayEntries(CWnd* parent) : CDialog(IDD_ARRAY_ENTRIES, parent)
{
}

DlgArrayEntries::~DlgArrayEntries() = default;

BOOL DlgArrayEntries::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(1056));
    for (const LabelText& l : kLabels)
        SetDlgItemText(l.id, dialString(l.text));
    // These two have no numbered text.
    SetDlgItemText(IDC_ARRAY_ALTERNATING, "Add entries alternating");
    SetDlgItemText(IDC_ARRAY_SKIP_LABEL, "Nr of entries to skip");

    setUpGrid();

    Trx_StringArray types;
    // The order matters: fillArrayDlg and storeArrayDlg use the combo index as the array type, so
    // the first four texts stand for types 0 to 3 and text 695 has to stay at index 4,
    // kVariesItem.
    for (int text : {1071, 1072, 1073, 1074, 695})
        types.append(dialString(text));
    FillCombo(*static_cast<CComboBox*>(GetDlgItem(IDC_ARRAY_TYPE)), types);
    Trx_StringArray designs;
    getModuleImages(designs);
    FillCombo(*static_cast<CComboBox*>(GetDlgItem(IDC_ARRAY_DESIGN)), designs);

    // Comes last, because it selects in the combos and fills the grid that are set up above.
    fillArrayDlg();
    return TRUE;
}

void DlgArrayEntries::setUpGrid()
{
    m_grid.createFromPlaceholder(this, IDC_ARRAY_GRID, false);
    AcArray<int> columns;
    AcArray<int> widths;
    columns.append(0);
    widths.append(25);
    columns.append(2);
    widths.append(22);
    m_grid.setColWidthLists(5, columns, widths);
    m_grid.setDefaultAppearance(1);
    m_grid.setMaxCols(3, false);
    Trx_StringArray headers;
    headers.append(dialString(1069));
    headers.append("");
    headers.append(dialString(1070));
    m_grid.setColumnHeaders(headers);
    m_grid.applyColWidthMode();
}

// ---- Showing the array ----------------------------------------------------------------------

void DlgArrayEntries::fillArrayDlg()
{
    Trx_String caption = dialString(1056);
    caption.append(" (").append(arrayData.name).append(")");
    SetWindowText(caption.c_str());

    SetDlgItemText(IDC_ARRAY_DESIGN, arrayData.designName.c_str());
    const int type = arrayData.arrayType;
    // A type outside 0 to 3 selects the last item: -1 gives index 4, which storeArrayDlg turns
    // back into -1.
    static_cast<CComboBox*>(GetDlgItem(IDC_ARRAY_TYPE))
        ->SetCurSel(type >= 0 && type < kVariesItem ? type : kVariesItem);
    if (type == 1)
        SetDlgItemText(IDC_ARRAY_TYPE1_TEXT, arrayData.type1Text.c_str());
    SetDlgItemText(IDC_ARRAY_DIM1, arrayData.firstDimName.c_str());
    SetDlgItemText(IDC_ARRAY_DIM2, arrayData.secondDimName.c_str());
    SetDlgItemText(IDC_ARRAY_DIM3, arrayData.thirdDimName.c_str());
    const int textIds[5] = {IDC_ARRAY_TEXT1, IDC_ARRAY_TEXT2, IDC_ARRAY_TEXT3, IDC_ARRAY_TEXT4, IDC_ARRAY_TEXT5};
    for (int t = 0; t < 5; ++t)
        SetDlgItemText(textIds[t], arrayData.texts[t].c_str());
    SetDlgItemText(IDC_ARRAY_SKIP, arrayData.entriesToSkip.c_str());
    CheckDlgButton(IDC_ARRAY_FIRST_FLAG, checkState(arrayData.firstFlag));
    CheckDlgButton(IDC_ARRAY_ALTERNATING, checkState(arrayData.alternating));
    fillEntries();
    updateTypeControls();
}

// The number of names decides the number of grid rows; choices and checks are matched to them by
// position.
void DlgArrayEntries::fillEntries()
{
    AcArray<int> choices;
    AcArray<bool> checks;
    Trx_StringArray names;
    arrayData.getEntryColumns(choices, checks, names);
    m_grid.setMaxRows(names.logicalLength, false);
    // stringArr ends the list at the first empty text: three items.
    m_grid.setComboColumn(1, stringArr(dialString(1075), dialString(1069), dialString(695), "", ""), false);
    // The choices are item indexes, so the combo cells with their items have to be there first.
    m_grid.setColumnIndexes(1, choices);
    m_grid.setColumn(3, names, false);
    m_grid.setCheckBoxColumn(2, true, true);
    m_grid.setColumnBools(2, checks);
    m_grid.linkCheckColumn(2, 3);
    m_grid.applyColWidthMode();
}

// Works from arrayData.arrayType and not from the combo, so storeArrayDlg has to run first after a
// change. Type 1 hides the first and third dimension and the entries and shows its own text
// instead; type 3 hides only the first dimension. The second dimension is shown for each type.
void DlgArrayEntries::updateTypeControls()
{
    const int type = arrayData.arrayType;
    // For -1 no list is refilled, though all three dimension combos stay visible with the names
    // they hold.
    const bool known = type >= 0 && type <= 3;
    if (known) {
        if (type != 1) {
            refillDimCombo(IDC_ARRAY_DIM1, 0, arrayData.firstDimName);
            refillDimCombo(IDC_ARRAY_DIM3, 2, arrayData.thirdDimName);
        }
        refillDimCombo(IDC_ARRAY_DIM2, 1, arrayData.secondDimName);
    }
    const bool firstDim = type != 1 && type != 3;
    const bool thirdDim = type != 1;
    for (int id : {IDC_ARRAY_DIM1_LABEL, IDC_ARRAY_DIM1})
        ShowOrHideCtrl(this, id, firstDim);
    for (int id : {IDC_ARRAY_DIM3_LABEL, IDC_ARRAY_DIM3})
        ShowOrHideCtrl(this, id, thirdDim);
    for (int id : {IDC_ARRAY_TYPE1_LABEL, IDC_ARRAY_TYPE1_TEXT})
        ShowOrHideCtrl(this, id, type == 1);
    for (int id : {IDC_ARRAY_ENTRIES_GROUP, IDC_ARRAY_GRID, IDC_ARRAY_ENTRY_ACTION})
        ShowOrHideCtrl(this, id, type != 1);
    // 0 means no text: types 0 and -1 get an empty label.
    const int dim3Text = (type == 1 || type == 2) ? 1076 : (type == 3 ? 1077 : 0);
    SetDlgItemText(IDC_ARRAY_DIM3_LABEL, dim3Text ? dialString(dim3Text) : "");
}

// which picks one of the three dimensions by setting one flag: 1 passes false, true, false. The
// current name is written after the list is filled, so that the combo shows the stored name and
// not what the filling left.
void DlgArrayEntries::refillDimCombo(int id, int which, const Trx_String& current)
{
    Trx_StringArray names;
    getValidDimNames(objectIds, moduleName, arrayData.arrayType, which == 0, which == 1, which == 2, names);
    FillCombo(*static_cast<CComboBox*>(GetDlgItem(id)), names);
    SetDlgItemText(id, current.c_str());
}

// ---- Reading back ---------------------------------------------------------------------------

void DlgArrayEntries::storeArrayDlg()
{
    const int selection = static_cast<CComboBox*>(GetDlgItem(IDC_ARRAY_TYPE))->GetCurSel();
    // No selection (-1) and the last item (4) are both stored as -1, the others as their index.
    arrayData.arrayType = selection >= 0 && selection < kVariesItem ? selection : -1;
    // Only type 1 has this text; for other types the stored one stays as it was.
    if (arrayData.arrayType == 1)
        arrayData.type1Text = dlgItemText(*this, IDC_ARRAY_TYPE1_TEXT);
    arrayData.designName = dlgItemText(*this, IDC_ARRAY_DESIGN);
    arrayData.firstDimName = dlgItemText(*this, IDC_ARRAY_DIM1);
    arrayData.secondDimName = dlgItemText(*this, IDC_ARRAY_DIM2);
    arrayData.thirdDimName = dlgItemText(*this, IDC_ARRAY_DIM3);
    const int textIds[5] = {IDC_ARRAY_TEXT1, IDC_ARRAY_TEXT2, IDC_ARRAY_TEXT3, IDC_ARRAY_TEXT4, IDC_ARRAY_TEXT5};
    for (int t = 0; t < 5; ++t)
        arrayData.texts[t] = dlgItemText(*this, textIds[t]);
    arrayData.entriesToSkip = dlgItemText(*this, IDC_ARRAY_SKIP);
    arrayData.firstFlag = flagOf(IsDlgButtonChecked(IDC_ARRAY_FIRST_FLAG));
    arrayData.alternating = flagOf(IsDlgButtonChecked(IDC_ARRAY_ALTERNATING));

    AcArray<int> choices;
    AcArray<bool> checks;
    Trx_StringArray names;
    m_grid.getColumnInts(1, choices);
    m_grid.getColumnBools(2, checks);
    m_grid.getColumn(3, names);
    arrayData.setEntryColumns(choices, checks, names);
}

// ---- Events ---------------------------------------------------------------------------------

void DlgArrayEntries::OnTypeChange()
{
    // Storing comes first: updateTypeControls reads the new type from arrayData and writes the
    // dimension names from there into the combos, so names typed but not stored would be lost.
    storeArrayDlg();
    updateTypeControls();
}

// Changes the dialog's own arrayData at once and redraws nothing. Without an active cell it does
// nothing, and Cancel drops the action with the rest of the copy.
void DlgArrayEntries::OnEntryAction()
{
    int col = 0;
    int row = 0;
    if (m_grid.getActiveCell(col, row))
        arrayData.setEntryAction(row, 1);
}

void DlgArrayEntries::OnOK()
{
    storeArrayDlg();
    CDialog::OnOK();
}

// Takes Escape before it is dispatched to the control with the focus, so the key cancels the
// dialog even from an open combo list.
BOOL DlgArrayEntries::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        OnCancel();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// ---- Entry ----------------------------------------------------------------------------------

bool StartArrayDlg(DynArrayData& data, const AcArray<AcDbObjectId>& ids, const Trx_String& moduleName)
{
    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    VlTempResourceGuard guard;
    DlgArrayEntries dialog(nullptr);
    dialog.arrayData = data;
    dialog.objectIds = ids;
    dialog.moduleName = moduleName;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.arrayData;
    return true;
}
