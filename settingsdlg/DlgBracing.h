// DlgBracing.h - the bracing dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include <VlBracingDlgData.h>

#include "frame/Export.h"

/// A modal dialog (template 255) that edits a VlBracingDlgData: two
/// bracings, each of a kind whose choice applies only to kind 3, and a
/// flag. The caller copies the data into m_data and reads it back after OK.
class DlgBracing : public CDialog {
public:
    explicit DlgBracing(CWnd* parent = nullptr);

    VlBracingDlgData m_data;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeFirstKind();
    afx_msg void OnSelChangeSecondKind();
    DECLARE_MESSAGE_MAP()

private:
    void readBack();
    void enableFirstChoice();
    void enableSecondChoice();

    CComboBox m_firstChoice;
    CComboBox m_secondChoice;
    CComboBox m_firstKind;
    CComboBox m_secondKind;
};

/// Lets the user edit the bracing settings: true with the data replaced on
/// OK, false with it untouched otherwise.
TRX_EXPORT bool StartDlgBracing(VlBracingDlgData& data);
