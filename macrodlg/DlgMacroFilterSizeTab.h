// DlgMacroFilterSizeTab.h - the path-distance and section-size filters of the macro settings.
#pragma once

#include <CButtonST.h>
#include <CCheckComboBox.h>
#include <afxwin.h>

#include "macrodlg/DlgMacroSettingsValues.h"

class MacroSettingsData;

/// Shows one path-distance filter and one section-size filter at a time,
/// as the angle filters page does with its two kinds.
class DlgMacroFilterSizeTab : public CDialog {
public:
    enum { IDD = 213 };
    DlgMacroFilterSizeTab();

    /// The host's filters; without them the page shows its template only.
    MacroSettingsData* filters = nullptr;
    int currentPathFilter = -1;
    int currentSizeFilter = -1;

    void showPathFilter(int index);
    void storePathFilter(int index);
    void showSectionSizeFilter(int index);
    void storeSectionSizeFilter(int index);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnPathChange();
    afx_msg void OnPathActive();
    afx_msg void OnSizeChange();
    afx_msg void OnSizeActive();
    DECLARE_MESSAGE_MAP()

private:
    void enablePathFields(bool enable);
    void enableSizeFields(bool enable);
    bool validPath(int index) const;
    bool validSize(int index) const;

    CButtonST picturePath_, pictureSize_;
    CCheckComboBox pathCombo_, sizeCombo_;
    ShownValues values_;
};
