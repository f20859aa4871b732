// DlgMacroSetTextsTab.h - the texts of the macro settings.
#pragma once

#include <afxwin.h>

#include "spreadsheet/Trx_Spread.h"

class MacroSettingsData;

/// Two free texts and a table of two texts per row with a reference to a
/// row number. Everything goes into the data when the page is destroyed.
class DlgMacroSetTextsTab : public CDialog {
public:
    enum { IDD = 215 };
    DlgMacroSetTextsTab();

    /// The host's data; without it the page is empty and stores nothing.
    MacroSettingsData* texts = nullptr;
    Trx_Spread grid;

    void fillTextsSettings();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
