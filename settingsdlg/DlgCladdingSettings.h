// DlgCladdingSettings.h - the cladding settings dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include <Trx_StringArray.h>
#include <VlCladdingDlgData.h>

#include "frame/Export.h"

/// A modal dialog (template 252) that edits a VlCladdingDlgData: the
/// profile of the cladding members, the constraint types the purlin allows
/// at either end, two choices, a value (used by the second choice's entries
/// 3 and 4) and a flag. The controls are read back only while a profile of
/// the list is chosen; otherwise the data stays as it was. The caller
/// copies the data into m_data and reads it back after OK.
class DlgCladdingSettings : public CDialog {
public:
    explicit DlgCladdingSettings(CWnd* parent = nullptr);

    VlCladdingDlgData m_data;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnPickProfile();
    afx_msg void OnSelChangeSecondChoice();
    DECLARE_MESSAGE_MAP()

private:
    void showData();
    void readBack();
    void enableValue();

    CComboBox m_secondChoice;
    CComboBox m_firstChoice;
    CComboBox m_profile;
    CComboBox m_firstType;
    CComboBox m_secondType;
    Trx_StringArray m_sectionNames;
};

/// Lets the user edit the cladding settings: true with the data replaced on
/// OK, false with it untouched otherwise.
TRX_EXPORT bool StartDlgCladdingSettings(VlCladdingDlgData& data);
