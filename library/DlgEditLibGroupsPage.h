// DlgEditLibGroupsPage.h - the section-groups page of the section-library editor.
#pragma once

#include <afxwin.h>

#include <CCheckComboBox.h>

#include "common/Trx_DlgLayout.h"
#include "spreadsheet/Trx_Spread.h"

class DlgEditLibData;

/// A child page (template 8138) that edits the section groups of the
/// editor's data in place: enabled flag, picture and a name per language.
/// The entry shown is written back when another is chosen, a group is added,
/// the enabled box is clicked, and when the editor asks (storeCurrentGroup).
class DlgEditLibGroupsPage : public CDialog {
public:
    explicit DlgEditLibGroupsPage(CWnd* parent = nullptr);
    ~DlgEditLibGroupsPage() override;

    /// The editor's data; not owned.
    DlgEditLibData* m_data = nullptr;

    bool showGroup(bool rebuild, int index);
    bool storeGroup(int index);
    bool storeCurrentGroup() { return storeGroup(current_); }
    [[nodiscard]] int currentGroup() const { return current_; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGroupChange();
    afx_msg void OnNew();
    afx_msg void OnRemove();
    afx_msg void OnEnabled();
    DECLARE_MESSAGE_MAP()

private:
    void setUpLayout();
    void enableControls(bool main, bool detail);

    CCheckComboBox groups_;
    Trx_Spread names_;
    Trx_DlgLayout layout_;
    int current_ = -1;
};
