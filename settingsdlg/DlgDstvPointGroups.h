// DlgDstvPointGroups.h - the list of DSTV weld-point groups
#pragma once

#include <afxwin.h>

#include <CCheckComboBox.h>
#include <DlgDstvPoints.h>

#include "frame/Export.h"

/// A modal dialog (template 234) listing the weld-point groups, the standard
/// one checked. New, delete and make standard act on the files at once; edit
/// runs the point editor on the chosen group and writes it after its OK.
/// Actions on a group do nothing while no group is chosen.
class DlgDstvPointGroups : public CDialog {
public:
    explicit DlgDstvPointGroups(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnNewGroup();
    afx_msg void OnDeleteGroup();
    afx_msg void OnEditGroup();
    afx_msg void OnMakeStandard();
    DECLARE_MESSAGE_MAP()

private:
    /// Lists the groups anew, checks the standard one and selects index.
    void refreshGroups(int index);
    /// The chosen group's name; false when none is chosen or its name cannot
    /// be a file name.
    bool selectedGroup(Trx_String& name);

    CCheckComboBox m_groups;
    DlgDstvPoints m_files;
};

/// Lets the user manage the weld-point groups; the files change as the user acts.
TRX_EXPORT void StartDSTVPointsDlg();
