// DlgMacroFilterAngleTab.h - the axis-angle and section-angle filters of the macro settings.
#pragma once

#include <CButtonST.h>
#include <CCheckComboBox.h>
#include <afxwin.h>

#include "macrodlg/DlgMacroSettingsValues.h"
#include "spreadsheet/Trx_Spread.h"

class MacroSettingsData;

/// Shows one axis-angle filter and one section-angle filter at a time, each
/// chosen in a check combo whose marks are the filters' active flags. A
/// filter's edits go into the settings when another filter of its kind is
/// chosen, when its active check is clicked and when the page is destroyed.
class DlgMacroFilterAngleTab : public CDialog {
public:
    enum { IDD = 8142 };
    DlgMacroFilterAngleTab();

    /// The host's filters; without them the page shows its template only.
    MacroSettingsData* filters = nullptr;
    int currentAxisFilter = -1;
    int currentSectionAngleFilter = -1;
    Trx_Spread grid;

    void showAxisFilter(int index);
    void storeAxisFilter(int index);
    void showSectionAngleFilter(int index);
    void storeSectionAngleFilter(int index);
    void fillPairGrid();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnAxisChange();
    afx_msg void OnAxisActive();
    afx_msg void OnSectionChange();
    afx_msg void OnSectionActive();
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    void enableAxisFields(bool enable);
    void enableSectionFields(bool enable);
    bool validAxis(int index) const;
    bool validSection(int index) const;

    CButtonST picture90_, picture180_, pictureSection_, addButton_, deleteButton_;
    CCheckComboBox axisCombo_, sectionCombo_;
    ShownValues values_;
};
