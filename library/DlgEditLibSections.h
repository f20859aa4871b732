// DlgEditLibSections.h - the section-library editor: groups, types and profile tables.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <CResizer.h>

#include "DlgEditLibData.h"
#include "Trx_String.h"
#include "frame/Export.h"
#include "library/DlgEditLibGroupsPage.h"
#include "library/DlgEditLibTablesPage.h"
#include "library/DlgEditLibTypesPage.h"

/// A resizable modal dialog (template 209) whose tab control holds three
/// pages: section groups, section types and profile tables. Groups and types
/// are edited in m_data and go back to the caller on OK; profile tables are
/// files the tables page writes itself. A start entry ("RHS-200x100x5")
/// opens the tables page on that table and row.
class DlgEditLibSections : public CDialog {
public:
    explicit DlgEditLibSections(CWnd* parent = nullptr);
    ~DlgEditLibSections() override;

    DlgEditLibData m_data;
    Trx_String m_startEntry;

    DlgEditLibGroupsPage& groupsPage() { return groupsPage_; }
    DlgEditLibTypesPage& typesPage() { return typesPage_; }
    DlgEditLibTablesPage& tablesPage() { return tablesPage_; }

    /// Asks the tables page whether its table may be left, stores the groups
    /// and types pages' entries and ends with IDOK; the pages' Escape lands here.
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void setUpResizer();
    void createPages();
    void placePages();
    void showPage();

    CTabCtrl tab_;
    DlgEditLibGroupsPage groupsPage_;
    DlgEditLibTypesPage typesPage_;
    DlgEditLibTablesPage tablesPage_;
    CResizer resizer_;
    bool initialized_ = false;
    int minWidth_ = 50;
    int minHeight_ = 50;
};

/// Edits the section library: the groups, the types and the profile tables.
/// startEntry ("table-SysName") opens the profile-tables page on that row;
/// empty opens the groups page. True on OK, with the lists, groups and types
/// copied back into data; false, data untouched, on Cancel. Table files
/// saved, deleted or renamed in the editor stay so either way.
TRX_EXPORT bool StartDlgEditLibSections(DlgEditLibData& data, const Trx_String& startEntry);
