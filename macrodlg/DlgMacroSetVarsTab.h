// DlgMacroSetVarsTab.h - the settings variables and named values of the macro settings.
#pragma once

#include <CButtonST.h>
#include <afxwin.h>

#include "spreadsheet/Trx_Spread.h"

class MacroSettingsData;

/// Two choices, a number and a table of named values. Everything stays in
/// the controls until the page is destroyed, when it goes into the data.
class DlgMacroSetVarsTab : public CDialog {
public:
    enum { IDD = 214 };
    DlgMacroSetVarsTab();

    /// The host's data; without it the page is empty and stores nothing.
    MacroSettingsData* vars = nullptr;
    Trx_Spread grid;

    void fillVarsSettings();
    void fillNamedValues(bool first);
    void storeVarsSettings();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox firstCombo_, secondCombo_, numberCombo_;
    CButtonST addButton_, deleteButton_;
    /// The data had no named values when shown: an untouched empty row then
    /// stands for none, not for a value "" = 0.
    bool hadNoValues_ = false;
};
