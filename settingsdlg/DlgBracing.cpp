// DlgBracing.cpp - the bracing dialog and its exported starter.
#include "settingsdlg/DlgBracing.h"

#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "resources/DlgBracing_ids.h"
#include "common/Trx_ControlHelpers.h"

namespace {

// The kind whose bracing takes a choice.
constexpr int kKindWithChoice = 3;

}  // namespace

// Edits two bracings and a flag in a modal dialog. StartDlgBracing copies the caller's data into
// m_data, OnInitDialog puts it into the controls, and readBack brings all the control values back
// at once. readBack runs on OK and also whenever a choice is enabled or disabled, so m_data
// follows the controls while the dialog is open.
BEGIN_MESSAGE_MAP(DlgBracing, CDialog)
ON_CBN_SELCHANGE(IDC_BRACING_FIRST_KIND, &DlgBracing::OnSelChangeFirstKind)
ON_CBN_SELCHANGE(IDC_BRACING_SECOND_KIND, &DlgBracing::OnSelChangeSecondKind)
END_MESSAGE_MAP()

DlgBracing::DlgBracing(CWnd* parent) : CDialog(IDD_BRACING, parent)
{
}

void DlgBracing::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BRACING_FIRST_CHOICE, m_firstChoice);
    DDX_Control(dx, IDC_BRACING_SECOND_CHOICE, m_secondChoice);
    DDX_Control(dx, IDC_BRACING_FIRST_KIND, m_firstKind);
    DDX_Control(dx, IDC_BRACING_SECOND_KIND, m_secondKind);
}

BOOL DlgBracing::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the four combo members; filling them
    // earlier would have no window to work on.
    CDialog::OnInitDialog();
    SetWindowText(dialString(1742));
    SetDlgItemText(IDC_BRACING_FIRST_FRAME, dialString(1743));
    SetDlgItemText(IDC_BRACING_SECOND_FRAME, dialString(1744));
    const Trx_String choiceLabel = Trx_String(dialString(1486)) + ":";
    SetDlgItemText(IDC_BRACING_FIRST_CHOICE_LABEL, choiceLabel.c_str());
    SetDlgItemText(IDC_BRACING_SECOND_CHOICE_LABEL, choiceLabel.c_str());
    SetDlgItemText(IDC_BRACING_FLAG, dialString(1757));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    // The position in this list is the kind's number: text 1748 stands at index 3, the kind that
    // takes a choice.
    const Trx_StringArray kinds = stringArr(dialString(1745), dialString(1746), dialString(1747), dialString(1748),
                                            dialString(1749), dialString(1750));
    FillCombo(m_firstKind, kinds);
    FillCombo(m_secondKind, kinds);
    FillCombo(m_firstChoice, m_data.choices);
    FillCombo(m_secondChoice, m_data.choices);

    m_firstKind.SetCurSel(m_data.firstKind);
    m_secondKind.SetCurSel(m_data.secondKind);
    // The search starts at the top of the list and takes the first entry that begins with the
    // text, ignoring case. Without a match the selection stays as it is.
    m_firstChoice.SelectString(-1, m_data.firstChoice.c_str());
    m_secondChoice.SelectString(-1, m_data.secondChoice.c_str());
    CheckDlgButton(IDC_BRACING_FLAG, m_data.flag ? BST_CHECKED : BST_UNCHECKED);
    // These two calls must come last: each runs readBack, which would overwrite m_data with the
    // values of controls not yet set.
    enableFirstChoice();
    enableSecondChoice();
    return TRUE;
}

void DlgBracing::readBack()
{
    // GetCurSel gives -1 when nothing is selected, and that value is stored as the kind.
    m_data.firstKind = m_firstKind.GetCurSel();
    m_data.secondKind = m_secondKind.GetCurSel();
    m_data.firstChoice = dlgItemText(*this, IDC_BRACING_FIRST_CHOICE);
    m_data.secondChoice = dlgItemText(*this, IDC_BRACING_SECOND_CHOICE);
    m_data.flag = IsDlgButtonChecked(IDC_BRACING_FLAG) == BST_CHECKED;
}

void DlgBracing::enableFirstChoice()
{
    // The new selection must be in m_data before it is compared: kind 3 enables the choice and its
    // label, while 2 or -1 disables both.
    readBack();
    const bool enable = m_data.firstKind == kKindWithChoice;
    EnDisCtrl(this, IDC_BRACING_FIRST_CHOICE, enable);
    EnDisCtrl(this, IDC_BRACING_FIRST_CHOICE_LABEL, enable);
}

void DlgBracing::enableSecondChoice()
{
    readBack();
    const bool enable = m_data.secondKind == kKindWithChoice;
    EnDisCtrl(this, IDC_BRACING_SECOND_CHOICE, enable);
    EnDisCtrl(this, IDC_BRACING_SECOND_CHOICE_LABEL, enable);
}

void DlgBracing::OnSelChangeFirstKind()
{
    enableFirstChoice();
}

void DlgBracing::OnSelChangeSecondKind()
{
    enableSecondChoice();
}

void DlgBracing::OnOK()
{
    readBack();
    EndDialog(IDOK);
}

bool StartDlgBracing(VlBracingDlgData& data)
{
    VlTempResourceGuard guard;
    DlgBracing dialog(nullptr);
    // The dialog changes its own copy even before OK, so the caller's data stays as it was after
    // Cancel.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
