// DlgLookUp.h - the look-up dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include "frame/Export.h"
#include "settingsdlg/VlLookUpDlgData.h"

/// A modal dialog (template 244) that edits a VlLookUpDlgData: five texts,
/// each typed or picked from its list, two choices, a mode and an option.
/// It ends with OK either through OK (result code 0) or through the
/// show-all button (result code 2). The caller copies the data into m_data
/// and reads it back after OK.
class DlgLookUp : public CDialog {
public:
    explicit DlgLookUp(CWnd* parent = nullptr);

    VlLookUpDlgData m_data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowAll();
    afx_msg void OnMode();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox& combo(int id);
    void readBack();
    void enableOption();
};

/// Lets the user fill in a look-up: true with the data replaced after OK or
/// the show-all button (the result code tells them apart), false with the
/// data untouched otherwise.
TRX_EXPORT bool StartDlgLookUp(VlLookUpDlgData& data);
