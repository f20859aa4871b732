// DlgProfFeatures.h - the profile-features dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include <DlgProfFeaturesData.h>

#include "frame/Export.h"

/// A modal dialog (template 241) that shows the caller's small form of a
/// DlgProfFeaturesData: a profile and up to four labelled values, row 1
/// (and row 3 in level mode) chosen from the drawing's levels, which the
/// level buttons let the user edit. The caller copies the data into m_data
/// and reads it back after OK.
class DlgProfFeatures : public CDialog {
public:
    explicit DlgProfFeatures(CWnd* parent = nullptr);

    DlgProfFeaturesData m_data;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPickProfile();
    afx_msg void OnCheck();
    afx_msg void OnLevels();
    DECLARE_MESSAGE_MAP()

private:
    /// Refills the level combos from m_data's levels, each keeping the
    /// level it named when that level is still there.
    void fillLevelCombos();
    /// Shows the row's value, or hides the row (label and value control).
    void showRow(bool shown, int labelId, int valueId, const Trx_String& value);
    void applyCheck();
    [[nodiscard]] int row3ValueId() const;

    CComboBox m_profile;
    CComboBox m_level1;
    CComboBox m_level3;
    Trx_StringArray m_sectionNames;
};

/// Lets the user fill in the profile features: true with the data replaced
/// on OK, false with it untouched otherwise.
TRX_EXPORT bool StartDlgProfFeatures(DlgProfFeaturesData& data);
