// DlgCis2Info.cpp - the CIS/2 export options dialog and its exported starter.
#include "settingsdlg/DlgCis2Info.h"

#include <SectionTranslation.h>
#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "resources/DlgCis2Info_ids.h"

namespace {

// Edits the CIS/2 export options in a modal dialog and gives access to the table of section names.
// OnInitDialog turns m_data into check marks, enableOptions keeps the dependent controls in step
// with option 1, and OnOK reads the marks back. StartDlgCis2Info passes the result to the caller
// only after OK. The name table lives in its own file and is not part of m_data.
constexpr const char* kTranslationFile = "CIS2ProfNames.dat";

// The controls that apply only while option 1 is off.
constexpr int kDependentOptions[] = {IDC_CIS2_OPTION2, IDC_CIS2_OPTION4, IDC_CIS2_OPTION5, IDC_CIS2_OPTION3_OFF,
                                     IDC_CIS2_OPTION3_ON};

}  // namespace

// Both buttons of option 1 lead to one handler, since a click on either can change which options
// apply.
BEGIN_MESSAGE_MAP(DlgCis2Info, CDialog)
ON_BN_CLICKED(IDC_CIS2_OPTION1_ON, &DlgCis2Info::OnOption1)
ON_BN_CLICKED(IDC_CIS2_OPTION1_OFF, &DlgCis2Info::OnOption1)
ON_BN_CLICKED(IDC_CIS2_EDIT_NAMES, &DlgCis2Info::OnEditNames)
END_MESSAGE_MAP()

DlgCis2Info::DlgCis2Info(CWnd* parent) : CDialog(IDD_CIS2_INFO, parent)
{
}

BOOL DlgCis2Info::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(1731));
    SetDlgItemText(IDC_CIS2_INFO_TEXT, (Trx_String(dialString(1732)) + "\n" + dialString(1733)).c_str());
    SetDlgItemText(IDC_CIS2_OPTION1_ON, dialString(1734));
    SetDlgItemText(IDC_CIS2_OPTION1_OFF, dialString(1735));
    SetDlgItemText(IDC_CIS2_OPTION2, dialString(665));
    SetDlgItemText(IDC_CIS2_OPTION4, dialString(1736));
    SetDlgItemText(IDC_CIS2_OPTION5, dialString(1741));
    SetDlgItemText(IDC_CIS2_OPTION3_OFF, dialString(1737));
    SetDlgItemText(IDC_CIS2_OPTION3_ON, dialString(1738));
    SetDlgItemText(IDC_CIS2_EDIT_NAMES, dialString(1739));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    // CheckRadioButton clears the whole id range and then checks one button, so the two ids must
    // follow each other with the lower one first. For option 3 the off button comes first.
    CheckRadioButton(IDC_CIS2_OPTION1_ON, IDC_CIS2_OPTION1_OFF,
                     m_data.option1 ? IDC_CIS2_OPTION1_ON : IDC_CIS2_OPTION1_OFF);
    CheckDlgButton(IDC_CIS2_OPTION2, m_data.option2 ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(IDC_CIS2_OPTION3_OFF, IDC_CIS2_OPTION3_ON,
                     m_data.option3 ? IDC_CIS2_OPTION3_ON : IDC_CIS2_OPTION3_OFF);
    CheckDlgButton(IDC_CIS2_OPTION4, m_data.option4 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CIS2_OPTION5, m_data.option5 ? BST_CHECKED : BST_UNCHECKED);
    // Reads the buttons of option 1, so it has to follow the calls that set them.
    enableOptions();
    return TRUE;
}

void DlgCis2Info::enableOptions()
{
    const BOOL enable = IsDlgButtonChecked(IDC_CIS2_OPTION1_OFF) == BST_CHECKED;
    for (int id : kDependentOptions)
        GetDlgItem(id)->EnableWindow(enable);
}

void DlgCis2Info::OnOption1()
{
    enableOptions();
}

void DlgCis2Info::OnEditNames()
{
    Trx_StringArray names;
    Trx_StringArray translations;
    if (!readSectionTranslation(kTranslationFile, names, translations)) {
        // An editor opened empty would write the empty table over the file.
        Trx_String text = Trx_String(dialString(20600)) + " \"" + kTranslationFile + "\".";
        MessageBox(text.c_str(), dialString(1731), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Edits to the names go to the file and not to m_data, so cancelling this dialog does not take
    // them back.
    writeSectionTranslation(dialString(670), dialString(1740), names, translations, kTranslationFile);
}

void DlgCis2Info::OnOK()
{
    m_data.option1 = IsDlgButtonChecked(IDC_CIS2_OPTION1_ON) == BST_CHECKED;
    // The dependent options are read even while disabled: a disabled control keeps its check mark,
    // so its setting survives while option 1 is on.
    m_data.option2 = IsDlgButtonChecked(IDC_CIS2_OPTION2) == BST_CHECKED;
    m_data.option4 = IsDlgButtonChecked(IDC_CIS2_OPTION4) == BST_CHECKED;
    m_data.option5 = IsDlgButtonChecked(IDC_CIS2_OPTION5) == BST_CHECKED;
    // Option 3 is taken from its off button: off checked gives false, anything else true.
    m_data.option3 = IsDlgButtonChecked(IDC_CIS2_OPTION3_OFF) != BST_CHECKED;
    EndDialog(IDOK);
}

bool StartDlgCis2Info(VlDlgCis2Data& data)
{
    VlTempResourceGuard guard;
    DlgCis2Info dialog(nullptr);
    // The dialog edits a copy, which replaces the caller's data in one step after OK.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
