// DlgEditLibTypesPage.h - the section-types page of the section-library editor.
#pragma once

#include <afxwin.h>
#include <acarray.h>

#include <CCheckComboBox.h>

#include "Trx_StringArray.h"
#include "common/Trx_DlgLayout.h"
#include "spreadsheet/Trx_Spread.h"

class DlgEditLibData;

/// A child page (template 8139) that edits the section types of the editor's
/// data in place: enabled flag, picture, group, profile table and a name per
/// language. The editor refreshes its groups and tables when it is shown.
class DlgEditLibTypesPage : public CDialog {
public:
    explicit DlgEditLibTypesPage(CWnd* parent = nullptr);
    ~DlgEditLibTypesPage() override;

    /// The editor's data; not owned.
    DlgEditLibData* m_data = nullptr;

    bool showType(bool rebuild, int index);
    bool storeType(int index);
    bool storeCurrentType() { return storeType(current_); }
    /// Refills the group combo from the data's groups and shows the chosen
    /// type (stored first when storeFirst), or type 0.
    void refreshTypeGroups(bool storeFirst);
    /// Offers these tables in the table combo, keeping its text.
    void setTableList(const Trx_StringArray& names);
    [[nodiscard]] int currentType() const { return current_; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnTypeChange();
    afx_msg void OnNew();
    afx_msg void OnRemove();
    afx_msg void OnEnabled();
    DECLARE_MESSAGE_MAP()

private:
    void setUpLayout();
    void enableControls(bool main, bool detail);
    [[nodiscard]] bool isType(int index) const;

    CCheckComboBox types_;
    Trx_Spread names_;
    Trx_DlgLayout layout_;
    AcArray<long> groupIds_{0, 8};
    int current_ = -1;
};
