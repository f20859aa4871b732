// DlgLevels.h - the levels dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <VlLevelsDlgData.h>

#include "frame/Export.h"

/// A modal dialog (template 243) that edits the drawing's levels through
/// the sibling's VlLevelsDlgData: one level is shown at a time; its height
/// can be edited, and the level it is relative to only right after it was
/// added. Edits reach m_data when another level is shown, a level is added,
/// and on OK. The caller copies the data into m_data and reads it back
/// after OK.
class DlgLevels : public CDialog {
public:
    explicit DlgLevels(CWnd* parent = nullptr);

    VlLevelsDlgData m_data;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnSelChangeLevel();
    DECLARE_MESSAGE_MAP()

private:
    void fillLevels();
    /// Shows the level at index, or, when there is none, no level at all.
    void showLevel(int index);
    /// Writes the shown level's edits into m_data; nothing when none is shown.
    void storeLevel();
    /// The taken names refused, up to 20 prompts: true with a free name.
    bool askNewName(Trx_String& name);

    CComboBox m_relative;
    CComboBox m_levels;
    CButtonST m_add;
    CButtonST m_delete;
    int m_current = -1;
    bool m_newLevel = false;
};

/// Lets the user edit the levels: true with the data replaced on OK, false
/// with it untouched otherwise.
TRX_EXPORT bool StartDlgLevels(VlLevelsDlgData& data);
