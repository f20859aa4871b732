// DlgMacroCuts.h - the dialog that edits one cut between macros.
#pragma once

#include <acui.h>

#include <CBitmapPickerCombo.h>
#include <DlgMacroCutsData.h>

#include "frame/Export.h"
#include "spreadsheet/Trx_Spread.h"

/// A modal host dialog (template 223) on a copy of a cut: its type (chosen
/// by picture), its name, its parameters in a three-column grid (name, on/off,
/// value), the options of its type, and its target: the macro itself or
/// another macro picked in the drawing, with the module the cut goes to. OK
/// checks that a module is given, that the name is free in another macro's
/// module and that the parameters' variable names are valid. Escape leaves
/// like Cancel and says so in m_escaped.
class DlgMacroCuts : public CAcUiTabMainDialog {
public:
    explicit DlgMacroCuts(CWnd* parent = nullptr);
    ~DlgMacroCuts() override;

    DlgMacroCutsData m_data;
    bool m_escaped = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnDestroy();
    afx_msg void OnSelChangeType();
    afx_msg void OnRadio();
    afx_msg void OnCheck();
    afx_msg void OnOption2();
    afx_msg void OnThisMacro();
    afx_msg void OnOtherMacro();
    afx_msg void OnPickMacro();
    DECLARE_MESSAGE_MAP()

private:
    [[nodiscard]] int shownType() const;
    [[nodiscard]] bool isChecked(int id) const;
    [[nodiscard]] int radioChoice() const;
    void setUpGrid();
    void showData();
    void showParameters(const Trx_StringArray& names, const Trx_StringArray& values, const AcArray<bool>& flags);
    void setUpOptions();
    void showOption(int id, int text);
    void updateExtraValue();
    void updateCheckEnables();
    void updatePickButton();
    void updateOption3();
    void fillModules();
    void pickMacro();
    void readData();

    CComboBox m_options;
    CBitmapPickerCombo m_type;
    CComboBox m_modules;
    Trx_Spread m_grid;
    Trx_StringArray m_shownNames;
};

/// Lets the user edit the cut. True, with the data replaced by the edited
/// cut, on OK; false, the data untouched, otherwise. escaped tells in every
/// case whether the dialog was left with the Escape key.
TRX_EXPORT bool StartDlgMacroCuts(DlgMacroCutsData& data, bool& escaped);
