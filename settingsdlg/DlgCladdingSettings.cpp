// DlgCladdingSettings.cpp - the cladding settings dialog and its exported starter.
#include "settingsdlg/DlgCladdingSettings.h"

#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "library/SectionHelpers.h"
#include "resources/DlgCladdingSettings_ids.h"
#include "settingsdlg/CladConstrainTypes.h"
#include "common/Trx_ControlHelpers.h"

namespace {

// The entries of the second choice that take a value.
bool takesValue(int secondChoice)
{
    // The positions count from 0 in the order OnInitDialog fills the second combo, so 3 and 4 are
    // texts 1719 and 1720. Reordering that list means changing these numbers too. No selection
    // (-1) takes no value.
    return secondChoice == 3 || secondChoice == 4;
}

Trx_String withColon(int text)
{
    return Trx_String(dialString(text)) + ":";
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgCladdingSettings, CDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_CLADDING_PICK, &DlgCladdingSettings::OnPickProfile)
ON_CBN_SELCHANGE(IDC_CLADDING_SECOND_CHOICE, &DlgCladdingSettings::OnSelChangeSecondChoice)
END_MESSAGE_MAP()

DlgCladdingSettings::DlgCladdingSettings(CWnd* parent) : CDialog(IDD_CLADDING_SETTINGS, parent)
{
}

void DlgCladdingSettings::DoDataExchange(CDataExchange* dx)
{
    // The DDX_Control lines attach the combo members to their windows. This runs from
    // CDialog::OnInitDialog, so no member may be used before that call.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CLADDING_SECOND_CHOICE, m_secondChoice);
    DDX_Control(dx, IDC_CLADDING_FIRST_CHOICE, m_firstChoice);
    DDX_Control(dx, IDC_CLADDING_PROFILE, m_profile);
    DDX_Control(dx, IDC_CLADDING_FIRST_TYPE, m_firstType);
    DDX_Control(dx, IDC_CLADDING_SECOND_TYPE, m_secondType);
}

BOOL DlgCladdingSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(1708));
    SetDlgItemText(IDC_CLADDING_PROFILE_LABEL, dialString(1012));
    SetDlgItemText(IDC_CLADDING_PICK, dialString(969));
    SetDlgItemText(IDC_CLADDING_FIRST_TYPE_LABEL, withColon(1721).c_str());
    SetDlgItemText(IDC_CLADDING_SECOND_TYPE_LABEL, withColon(1722).c_str());
    SetDlgItemText(IDC_CLADDING_FIRST_CHOICE_LABEL, dialString(1709));
    SetDlgItemText(IDC_CLADDING_SECOND_CHOICE_LABEL, dialString(1710));
    SetDlgItemText(IDC_CLADDING_VALUE_LABEL, dialString(1711));
    SetDlgItemText(IDC_CLADDING_FLAG, dialString(1712));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    FillCombo(m_firstChoice, stringArr(dialString(1713), dialString(1714), dialString(1715), "", ""));
    // The position in this list is what m_data.secondChoice stores: text 1716 is 0 and text 1720
    // is 4.
    FillCombo(m_secondChoice,
              stringArr(dialString(1716), dialString(1717), dialString(1718), dialString(1719), dialString(1720)));
    Trx_StringArray types;
    // Both ends offer the same list. It is built once from purlinType, which no control of this
    // dialog changes.
    fillCladConstrainTypes(m_data.purlinType, true, types);
    FillCombo(m_firstType, types);
    FillCombo(m_secondType, types);

    // The lists must be filled by now, as showData can only select entries that exist. enableValue
    // comes after it because it goes by the selection that showData makes.
    showData();
    enableValue();
    return TRUE;
}

void DlgCladdingSettings::showData()
{
    fillSectionCombo(m_profile, m_sectionNames, m_data.profileName);
    // The types are matched by name, not by position, because the list varies with the purlin
    // type. SelectString accepts an entry that begins with the text and leaves the selection alone
    // when none does.
    m_firstType.SelectString(-1, cladConstrainTypeName(m_data.firstConstrainType).c_str());
    m_secondType.SelectString(-1, cladConstrainTypeName(m_data.secondConstrainType).c_str());
    m_firstChoice.SetCurSel(m_data.firstChoice);
    m_secondChoice.SetCurSel(m_data.secondChoice);
    SetDlgItemText(IDC_CLADDING_VALUE, m_data.valueText.c_str());
    CheckDlgButton(IDC_CLADDING_FLAG, m_data.flag ? BST_CHECKED : BST_UNCHECKED);
}

void DlgCladdingSettings::readBack()
{
    // Without a profile of the list nothing is taken: callers rely on the
    // settings staying whole then.
    Trx_String profile;
    if (!getComboSelection(m_profile, m_sectionNames, profile))
        return;
    m_data.profileName = profile;
    // The reverse of showData: the shown name is turned back into a type, so the two name
    // functions have to agree.
    m_data.firstConstrainType = cladConstrainTypeFromName(dlgItemText(*this, IDC_CLADDING_FIRST_TYPE));
    m_data.secondConstrainType = cladConstrainTypeFromName(dlgItemText(*this, IDC_CLADDING_SECOND_TYPE));
    m_data.firstChoice = m_firstChoice.GetCurSel();
    m_data.secondChoice = m_secondChoice.GetCurSel();
    m_data.valueText = dlgItemText(*this, IDC_CLADDING_VALUE);
    m_data.flag = IsDlgButtonChecked(IDC_CLADDING_FLAG) == BST_CHECKED;
}

// Besides switching the value field, this stores the controls, so m_data follows the dialog each
// time the second choice changes and not just on OK.
void DlgCladdingSettings::enableValue()
{
    readBack();
    // The combo decides, not the data: the data may not have been read back.
    EnDisCtrl(this, IDC_CLADDING_VALUE, takesValue(m_secondChoice.GetCurSel()));
}

void DlgCladdingSettings::OnSelChangeSecondChoice()
{
    enableValue();
}

void DlgCladdingSettings::OnPickProfile()
{
    // Edits made so far are stored first, because showData refills every control from m_data after
    // a pick. If the pick is abandoned, the controls are left as they are.
    readBack();
    if (pickProfile(m_data.profileName, false))
        showData();
}

void DlgCladdingSettings::OnDestroy()
{
    CDialog::OnDestroy();
}

void DlgCladdingSettings::OnOK()
{
    readBack();
    // The dialog closes with IDOK even when readBack took nothing; m_data then holds what it held
    // before.
    EndDialog(IDOK);
}

bool StartDlgCladdingSettings(VlCladdingDlgData& data)
{
    VlTempResourceGuard guard;
    DlgCladdingSettings dialog(nullptr);
    // The dialog edits a copy, since readBack already writes to m_data while the dialog is open.
    // Cancelling drops the copy with those changes.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
