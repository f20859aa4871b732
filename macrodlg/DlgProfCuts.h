// DlgProfCuts.h - the dialog that previews and removes the cuts of a profile in the drawing.
#pragma once

#include <acui.h>

#include <CButtonST.h>
#include <DlgProfCutsData.h>

#include "frame/Export.h"

/// A small modal host dialog (template 235) on the cuts of a profile: the
/// chosen cut is previewed in the drawing, cuts are removed at once, and
/// another profile can be picked in the drawing. While m_removePreviews is
/// set, a preview goes before the next is drawn and all go when the dialog
/// closes. The data works on the drawing itself, so nothing is copied back.
class DlgProfCuts : public CAcUiDialog {
public:
    explicit DlgProfCuts(CWnd* parent = nullptr);
    ~DlgProfCuts() override;

    DlgProfCutsData m_data;
    bool m_removePreviews = true;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg void OnSelChangeCuts();
    afx_msg void OnKeepPreviews();
    afx_msg void OnRemoveCut();
    afx_msg void OnOtherProfile();
    DECLARE_MESSAGE_MAP()

private:
    void fillCuts();
    /// Selects and previews the cut at index, clamped to the list; none (-1) on an empty list.
    void selectCut(int index);

    CComboBox m_cuts;
    CButtonST m_pick;
    CButtonST m_remove;
    int m_current = -1;
};

/// Whether the next profile-cuts dialog removes its previews: what the last
/// one left with OK chose (true at first).
extern bool gRemoveCutPreviews;

/// Lets the user preview, remove and pick cuts of profiles; the data is copied
/// in only. True on OK, which also remembers the dialog's preview choice.
TRX_EXPORT bool StartEditProfCutsDlg(DlgProfCutsData& data);
