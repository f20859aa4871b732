// DlgMacroPatternProps.cpp - the dialog that edits the properties of one bolt pattern.
#include "macrodlg/DlgMacroPatternProps.h"

#include <fpspread.h>

#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include "macrodlg/DlgMacroTab.h"
#include "resources/DlgMacroPatternProps_ids.h"

namespace {

// The control ids of one panel, so that showPanel and storePanel serve both panels by index. The
// index p picks the same panel in kPanels, m_grids and m_props.panels, so the three must keep one
// order.
struct PanelIds {
    int choiceLabel;
    int choice;
    int enable;
    int text;
    int secondLabel;
    int second;
    int flag;
    int grid;
};

constexpr int kVariesChoice = 3;  ///< the choice combo's last entry: the macros differ

// Entry f belongs to m_props.flags[f] and to text f in OnInitDialog; reordering one of them means
// reordering all three.
const int kFlagIds[4] = {IDC_PATTERN_FLAG_A, IDC_PATTERN_FLAG_B, IDC_PATTERN_FLAG_C, IDC_PATTERN_FLAG_D};

// Three-state ints: 0 off, 1 on, -1 the macros differ.
UINT checkState(int value)
{
    // The inverse of triStateOf: -1 becomes BST_INDETERMINATE and comes back as -1. A value above
    // 1 shows as checked and comes back as 1.
    return value < 0 ? BST_INDETERMINATE : (value > 0 ? BST_CHECKED : BST_UNCHECKED);
}

int triStateOf(UINT state)
{
    return state == BST_UNCHECKED ? 0 : (state == BST_CHECKED ? 1 : -1);
}

// The panels' controls, in the order of PanelIds.
const PanelIds kPanels[2] = {
    {IDC_PATTERN_CHOICE1_LABEL, IDC_PATTERN_CHOICE1, IDC_PATTERN_ENABLE1, IDC_PATTERN_TEXT1, IDC_PATTERN_SECOND1_LABEL,
     IDC_PATTERN_SECOND1, IDC_PATTERN_PANEL_FLAG1, IDC_PATTERN_GRID1},
    {IDC_PATTERN_CHOICE2_LABEL, IDC_PATTERN_CHOICE2, IDC_PATTERN_ENABLE2, IDC_PATTERN_TEXT2, IDC_PATTERN_SECOND2_LABEL,
     IDC_PATTERN_SECOND2, IDC_PATTERN_PANEL_FLAG2, IDC_PATTERN_GRID2},
};

}  // namespace

// Plain fields go straight to OnChange. The boxes that enable other controls have handlers of
// their own, which set the enabling first and then hand over as well.
BEGIN_MESSAGE_MAP(DlgMacroPatternProps, CDialog)
ON_CBN_SELCHANGE(IDC_PATTERN_CHOICE1, &DlgMacroPatternProps::OnChange)
ON_CBN_SELCHANGE(IDC_PATTERN_CHOICE2, &DlgMacroPatternProps::OnChange)
ON_EN_CHANGE(IDC_PATTERN_TEXT1, &DlgMacroPatternProps::OnChange)
ON_EN_CHANGE(IDC_PATTERN_SECOND1, &DlgMacroPatternProps::OnChange)
ON_EN_CHANGE(IDC_PATTERN_TEXT2, &DlgMacroPatternProps::OnChange)
ON_EN_CHANGE(IDC_PATTERN_SECOND2, &DlgMacroPatternProps::OnChange)
ON_BN_CLICKED(IDC_PATTERN_FLAG_A, &DlgMacroPatternProps::OnChange)
ON_BN_CLICKED(IDC_PATTERN_FLAG_C, &DlgMacroPatternProps::OnChange)
ON_BN_CLICKED(IDC_PATTERN_FLAG_D, &DlgMacroPatternProps::OnChange)
ON_BN_CLICKED(IDC_PATTERN_PANEL_FLAG1, &DlgMacroPatternProps::OnChange)
ON_BN_CLICKED(IDC_PATTERN_PANEL_FLAG2, &DlgMacroPatternProps::OnChange)
ON_BN_CLICKED(IDC_PATTERN_ENABLE1, &DlgMacroPatternProps::OnEnable1)
ON_BN_CLICKED(IDC_PATTERN_ENABLE2, &DlgMacroPatternProps::OnEnable2)
ON_BN_CLICKED(IDC_PATTERN_FLAG_B, &DlgMacroPatternProps::OnFlagB)
ON_MESSAGE(SSM_COMBOSELCHANGE, &DlgMacroPatternProps::OnGridChange)
ON_MESSAGE(SSM_EDITCHANGE, &DlgMacroPatternProps::OnGridChange)
END_MESSAGE_MAP()

DlgMacroPatternProps::DlgMacroPatternProps(CWnd* parent) : CDialog(IDD_MACRO_PATTERNPROPS, parent)
{
}

DlgMacroPatternProps::~DlgMacroPatternProps() = default;

// Stores the values and touches no control, so it has to be called before DoModal: OnInitDialog
// fills the controls from m_props.
void DlgMacroPatternProps::setPatternProps(HWND owner, int index, const MacroPatternProps& props)
{
    m_owner = owner;
    m_index = index;
    m_props = props;
}

BOOL DlgMacroPatternProps::OnInitDialog()
{
    // The grids are created before showPatternProps, which fills them.
    CDialog::OnInitDialog();
    setUpGrid(m_grids[0], IDC_PATTERN_GRID1);
    setUpGrid(m_grids[1], IDC_PATTERN_GRID2);

    SetWindowText(dialString(1034));
    SetDlgItemText(IDOK, dialString(285));
    SetDlgItemText(IDCANCEL, dialString(2));
    const int flagTexts[4] = {1051, 1052, 1053, 1054};
    for (int f = 0; f < 4; ++f)
        SetDlgItemText(kFlagIds[f], dialString(flagTexts[f]));
    // The position in this list is the value kept in panel.choice: 0 to 2 are real choices, and
    // the last text has to stay at index 3, kVariesChoice.
    Trx_StringArray choices;
    for (int text : {994, 1055, 996, 695})
        choices.append(dialString(text));
    for (const PanelIds& ids : kPanels) {
        SetDlgItemText(ids.choiceLabel, dialString(1042));
        SetDlgItemText(ids.enable, dialString(1043));
        SetDlgItemText(ids.secondLabel, dialString(1360));
        SetDlgItemText(ids.flag, dialString(1402));
        FillCombo(*static_cast<CComboBox*>(GetDlgItem(ids.choice)), choices);
    }

    showPatternProps();
    // Set last on purpose: filling the edit fields sends EN_CHANGE, and until this is true
    // handOverPatternProps returns at once instead of reading half-filled controls and passing
    // them to the owner.
    m_initialized = true;
    return TRUE;
}

void DlgMacroPatternProps::setUpGrid(Trx_Spread& grid, int id)
{
    grid.createFromPlaceholder(this, id, false);
    grid.setDefaultAppearance(1);
    // The list is a single column, which needs no heading.
    SSSetBool(grid.m_hWnd, SSB_SHOWCOLHEADERS, FALSE);
    grid.setColWidthMode(4, 0, 30);
}

// ---- Showing ------------------------------------------------------------------------------

void DlgMacroPatternProps::showPatternProps()
{
    // The mode decides what is filled: in mode 1 the second panel and the four boxes are disabled
    // and panel 1 gets no values, which is why storePatternProps skips it too.
    if (secondPanelShown()) {
        showPanel(1);
    } else {
        for (int id : {IDC_PATTERN_PANEL_FLAG2, IDC_PATTERN_CHOICE2_LABEL, IDC_PATTERN_CHOICE2, IDC_PATTERN_ENABLE2,
                       IDC_PATTERN_TEXT2, IDC_PATTERN_SECOND2_LABEL, IDC_PATTERN_SECOND2, IDC_PATTERN_GRID2})
            EnDisCtrl(this, id, false);
        for (int id : kFlagIds)
            EnDisCtrl(this, id, false);
    }
    showPanel(0);
    // Done in every mode, even with the boxes disabled: storePatternProps reads all four back, and
    // boxes left unset would turn the stored states into 0.
    for (int f = 0; f < 4; ++f)
        CheckDlgButton(kFlagIds[f], checkState(m_props.flags[f]));
    // Has to follow the loop above, since enableByBox reads the state that flag B has on screen.
    if (m_props.mode == 2) {
        enableByBox(IDC_PATTERN_FLAG_B, IDC_PATTERN_FLAG_C);
        enableByBox(IDC_PATTERN_FLAG_B, IDC_PATTERN_FLAG_D);
    }
}

void DlgMacroPatternProps::showPanel(int p)
{
    const PanelIds& ids = kPanels[p];
    const MacroPatternPanel& panel = m_props.panels[p];
    Trx_Spread& grid = m_grids[p];
    // Anything outside 0 to 2 shows as the last entry: both -1 and 7 select index 3. storePanel
    // turns that entry back into -1.
    const int choice = panel.choice >= 0 && panel.choice < kVariesChoice ? panel.choice : kVariesChoice;
    static_cast<CComboBox*>(GetDlgItem(ids.choice))->SetCurSel(choice);
    CheckDlgButton(ids.enable, checkState(panel.enable));
    // Reads the box just checked, so it cannot move above that line.
    enableByBox(ids.enable, ids.text);
    SetDlgItemText(ids.text, panel.text.c_str());
    SetDlgItemText(ids.second, panel.secondText.c_str());
    CheckDlgButton(ids.flag, panel.flag ? BST_CHECKED : BST_UNCHECKED);

    grid.setMaxCols(1, false);
    // The grid gets one row per list entry before the column is filled.
    grid.setMaxRows(panel.list.logicalLength, false);
    grid.setComboColumn(1, stringArr(dialString(1359), dialString(695)), true);
    grid.setColumn(1, panel.list, false);
    grid.applyColWidthMode();
}

void DlgMacroPatternProps::enableByBox(int box, int id)
{
    // A box in the indeterminate state counts as not checked, so the control is disabled while the
    // macros differ.
    EnDisCtrl(this, id, IsDlgButtonChecked(box) == BST_CHECKED);
}

// ---- Reading back and handing over --------------------------------------------------------

void DlgMacroPatternProps::storePatternProps()
{
    storePanel(0);
    // A panel that was never filled keeps what it came with, rather than
    // handing blanks to the drawing.
    if (secondPanelShown())
        storePanel(1);
    for (int f = 0; f < 4; ++f)
        m_props.flags[f] = triStateOf(IsDlgButtonChecked(kFlagIds[f]));
}

// The counterpart of showPanel: writes the controls of panel p over m_props.panels[p].
void DlgMacroPatternProps::storePanel(int p)
{
    const PanelIds& ids = kPanels[p];
    MacroPatternPanel& panel = m_props.panels[p];
    Trx_Spread& grid = m_grids[p];
    const int choice = static_cast<CComboBox*>(GetDlgItem(ids.choice))->GetCurSel();
    // Both the last entry (3) and no selection (CB_ERR, -1) are stored as -1.
    panel.choice = choice >= 0 && choice < kVariesChoice ? choice : -1;
    panel.enable = triStateOf(IsDlgButtonChecked(ids.enable));
    CString text;
    GetDlgItemText(ids.text, text);
    panel.text = static_cast<const char*>(text);
    GetDlgItemText(ids.second, text);
    panel.secondText = static_cast<const char*>(text);
    panel.flag = IsDlgButtonChecked(ids.flag) == BST_CHECKED;
    grid.getColumnData(1, panel.list);
}

void DlgMacroPatternProps::handOverPatternProps()
{
    if (!m_initialized)
        return;
    // Comes before the owner checks, so m_props follows the controls even when there is no page to
    // tell.
    storePatternProps();
    if (!m_owner || !::IsWindow(m_owner))
        return;
    // FromHandlePermanent gives null for a window without a lasting MFC object, where FromHandle
    // would make a temporary CWnd; the cast then rejects pages of another class.
    auto* page = dynamic_cast<DlgMacroTab*>(CWnd::FromHandlePermanent(m_owner));
    if (!page)
        return;
    // The page's refresh puts the focus back into the macro dialog behind
    // this modal one: this one stays active with the focus it had.
    const HWND focus = ::GetFocus();
    page->applyPatternProps(m_index, m_props);
    if (::GetActiveWindow() != m_hWnd)
        ::SetActiveWindow(m_hWnd);
    // Restores the focus only to a window that still exists and lies inside this dialog; a null
    // focus fails the first test.
    if (::IsWindow(focus) && ::IsChild(m_hWnd, focus) && ::GetFocus() != focus)
        ::SetFocus(focus);
}

// ---- Events -------------------------------------------------------------------------------

void DlgMacroPatternProps::OnChange()
{
    handOverPatternProps();
}

void DlgMacroPatternProps::OnEnable1()
{
    // The text field follows its box before the hand-over, so its state is right whatever the page
    // does in the call.
    enableByBox(IDC_PATTERN_ENABLE1, IDC_PATTERN_TEXT1);
    handOverPatternProps();
}

void DlgMacroPatternProps::OnEnable2()
{
    enableByBox(IDC_PATTERN_ENABLE2, IDC_PATTERN_TEXT2);
    handOverPatternProps();
}

void DlgMacroPatternProps::OnFlagB()
{
    // Flags C and D can be used only while B is fully checked.
    enableByBox(IDC_PATTERN_FLAG_B, IDC_PATTERN_FLAG_C);
    enableByBox(IDC_PATTERN_FLAG_B, IDC_PATTERN_FLAG_D);
    handOverPatternProps();
}

LRESULT DlgMacroPatternProps::OnGridChange(WPARAM, LPARAM)
{
    handOverPatternProps();
    return 0;
}

void DlgMacroPatternProps::OnOK()
{
    // Hands over once more before closing, so that content which sent no change message still
    // reaches the page.
    handOverPatternProps();
    CDialog::OnOK();
}
