// DlgGrid.cpp - the grid dialog and its exported starter.
#include "settingsdlg/DlgGrid.h"

#include <cstdlib>

#include <Trx_Texts.h>

#include "frame/VlTempResourceGuard.h"
#include "resources/DlgGrid_ids.h"
#include "common/Trx_ControlHelpers.h"

DlgGrid::DlgGrid(CWnd* parent) : CDialog(IDD_GRID, parent)
{
}

// There are no control members and no data exchange: each control is reached by its id. This
// method copies m_data into the controls once, and OnOK copies them back.
BOOL DlgGrid::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(1463));
    SetDlgItemText(IDC_GRID_FIRST_FRAME, dialString(1464));
    SetDlgItemText(IDC_GRID_SECOND_FRAME, dialString(1465));
    // Both groups use the same captions, so each text is set on a pair of labels.
    for (int id : {IDC_GRID_FIRST_COUNT_LABEL, IDC_GRID_SECOND_COUNT_LABEL})
        SetDlgItemText(id, dialString(1466));
    for (int id : {IDC_GRID_FIRST_TEXT_LABEL, IDC_GRID_SECOND_TEXT_LABEL})
        SetDlgItemText(id, dialString(1467));
    for (int id : {IDC_GRID_FIRST_LABEL_LABEL, IDC_GRID_SECOND_LABEL_LABEL})
        SetDlgItemText(id, dialString(1468));
    SetDlgItemText(IDC_GRID_FLAG, dialString(1469));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    // Counts are shown as plain numbers, the form that atoi in OnOK reads back.
    SetDlgItemText(IDC_GRID_FIRST_COUNT, Trx_String(m_data.firstCount).c_str());
    SetDlgItemText(IDC_GRID_FIRST_TEXT, m_data.firstText.c_str());
    SetDlgItemText(IDC_GRID_FIRST_LABEL, m_data.firstLabel.c_str());
    SetDlgItemText(IDC_GRID_SECOND_COUNT, Trx_String(m_data.secondCount).c_str());
    SetDlgItemText(IDC_GRID_SECOND_TEXT, m_data.secondText.c_str());
    SetDlgItemText(IDC_GRID_SECOND_LABEL, m_data.secondLabel.c_str());
    CheckDlgButton(IDC_GRID_FLAG, m_data.flag ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// m_data is written only here, so it keeps the values it came with until OK is pressed. Nothing is
// checked: an empty count is stored as 0 and "-3" as -3.
void DlgGrid::OnOK()
{
    // A count is read by its leading digits: "7x" is 7, "abc" 0.
    m_data.firstCount = std::atoi(dlgItemText(*this, IDC_GRID_FIRST_COUNT).c_str());
    m_data.firstText = dlgItemText(*this, IDC_GRID_FIRST_TEXT);
    m_data.firstLabel = dlgItemText(*this, IDC_GRID_FIRST_LABEL);
    m_data.secondCount = std::atoi(dlgItemText(*this, IDC_GRID_SECOND_COUNT).c_str());
    m_data.secondText = dlgItemText(*this, IDC_GRID_SECOND_TEXT);
    m_data.secondLabel = dlgItemText(*this, IDC_GRID_SECOND_LABEL);
    m_data.flag = IsDlgButtonChecked(IDC_GRID_FLAG) == BST_CHECKED;
    // Closes directly, since the fields have all been read by hand above.
    EndDialog(IDOK);
}

bool StartDlgGrid(VlGridDlgData& data)
{
    VlTempResourceGuard guard;
    DlgGrid dialog(nullptr);
    // Has to happen before DoModal, because OnInitDialog fills the controls from m_data.
    dialog.m_data = data;
    if (dialog.DoModal() != IDOK)
        return false;
    data = dialog.m_data;
    return true;
}
