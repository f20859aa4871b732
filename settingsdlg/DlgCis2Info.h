// DlgCis2Info.h - the CIS/2 export options dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include "frame/Export.h"
#include "settingsdlg/VlDlgCis2Data.h"

/// A modal dialog (template 254) that edits a VlDlgCis2Data and opens the
/// sibling's editor of the section-name translations ("CIS2ProfNames.dat").
/// The caller copies the data into m_data and reads it back after OK.
class DlgCis2Info : public CDialog {
public:
    explicit DlgCis2Info(CWnd* parent = nullptr);

    VlDlgCis2Data m_data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnOption1();
    afx_msg void OnEditNames();
    DECLARE_MESSAGE_MAP()

private:
    void enableOptions();
};

/// Lets the user edit the CIS/2 export options: true with the data replaced
/// on OK, false with it untouched otherwise. The translation file is edited
/// in its own editor, whatever the dialog's result.
TRX_EXPORT bool StartDlgCis2Info(VlDlgCis2Data& data);
