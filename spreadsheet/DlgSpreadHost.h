// DlgSpreadHost.h - the hidden dialog that gives a bill's sheet a window.
#pragma once

#include <afxwin.h>

#include "spreadsheet/Trx_Spread.h"

/// A modeless dialog from template 248 that is never shown: it only holds
/// the sheet a bill is written into, made in place of its placeholder.
class DlgSpreadHost : public CDialog {
public:
    explicit DlgSpreadHost(CWnd* parent = nullptr);
    ~DlgSpreadHost() override = default;

    Trx_Spread m_sheet;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
