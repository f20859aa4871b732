// DlgGrid.h - the grid dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include "frame/Export.h"
#include "settingsdlg/VlGridDlgData.h"

/// A modal dialog (template 242) that edits a VlGridDlgData: per group a
/// count, a text and a label, and a flag. The caller copies the data into
/// m_data and reads it back after OK.
class DlgGrid : public CDialog {
public:
    explicit DlgGrid(CWnd* parent = nullptr);

    VlGridDlgData m_data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

/// Lets the user edit the grid parameters: true with the data replaced on
/// OK, false with it untouched otherwise.
TRX_EXPORT bool StartDlgGrid(VlGridDlgData& data);
