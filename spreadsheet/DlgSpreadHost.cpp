// DlgSpreadHost.cpp - the hidden dialog that gives a bill's sheet a window.
#include "spreadsheet/DlgSpreadHost.h"

#include "resources/DlgSpreadHost_ids.h"

DlgSpreadHost::DlgSpreadHost(CWnd* parent) : CDialog(IDD_SPREAD_HOST, parent)
{
}

BOOL DlgSpreadHost::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_sheet.createFromPlaceholder(this, IDC_SPREAD_HOST_SHEET, true);
    return TRUE;
}

void DlgSpreadHost::OnOK()
{
    CDialog::OnOK();
}
