// DlgEditLibTablesPage.h - the profile-tables page of the section-library editor.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_DlgLayout.h"
#include "library/Trx_ProfValuesTable.h"
#include "spreadsheet/Trx_Spread.h"

class DlgEditLibData;

/// A child page (template 8716) that edits the profile tables below the
/// library's "prof\" folder, one at a time in a grid. It writes the table
/// files itself: when the user agrees to save a changed table on leaving it,
/// and at once when a table is deleted or given a new name. The editor sets
/// m_data and m_startEntry before creating the page; the types page reads
/// tableNames.
class DlgEditLibTablesPage : public CDialog {
public:
    explicit DlgEditLibTablesPage(CWnd* parent = nullptr);
    ~DlgEditLibTablesPage() override;

    /// The editor's data; not owned. Without it the page stays empty.
    DlgEditLibData* m_data = nullptr;
    /// A section ("RHS-200x100x5") whose table and row to show first, or empty.
    Trx_String m_startEntry;

    /// The save question for unsaved edits of the current table: false when
    /// the user cancels (or a save failed), so the caller stays.
    bool confirmLeaveTable();
    [[nodiscard]] const Trx_StringArray& tableNames() const { return tables_; }
    [[nodiscard]] int currentTable() const { return current_; }
    Trx_Spread& grid() { return grid_; }

    // ---- Work steps ------------------------------------------------------------
    void selectTable(int index, bool load);
    /// The table's file name ("RHS.pr"), or with the folder its full path.
    /// False for an index outside the list.
    bool tablePath(int index, Trx_String& path, bool withFolder) const;
    void loadTable(int index);
    /// The grid's table with the shape of the shape combo; false when the grid
    /// holds no table (no rows or no columns).
    bool tableFromGrid(Trx_ProfValuesTable& table);
    /// Writes the grid's table as the file of index; false when nothing was
    /// written.
    bool saveTable(int index);
    void showStartRow(const Trx_String& startEntry);
    [[nodiscard]] Trx_StringArray baseHeaders(Trx_Spread& grid);
    [[nodiscard]] Trx_StringArray newTableHeaders(const Trx_ProfValuesTable& table) const;
    void applyShapeHeaders(bool askToTrim);
    void enableTableControls(bool enable);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnTableChange();
    afx_msg void OnShapeChange();
    afx_msg void OnNewTable();
    afx_msg void OnDeleteTable();
    afx_msg void OnSizeAndHeaders();
    afx_msg void OnNewName();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnRowUp();
    afx_msg void OnRowDown();
    afx_msg void OnFind();
    DECLARE_MESSAGE_MAP()

private:
    void setUpButtons();
    void setUpGrid();
    void setUpLayout();
    void fillShapes();
    [[nodiscard]] bool isTable(int index) const { return index >= 0 && index < tables_.logicalLength; }
    /// Empties the grid of a table that is gone.
    void clearGrid();
    void setChanged(bool changed);
    [[nodiscard]] bool isChanged();
    /// True when name can become the current table's new name.
    [[nodiscard]] bool acceptableName(const Trx_String& name) const;
    void showError(int text);

    CButtonST copyButton_;
    CButtonST pasteButton_;
    CButtonST insertRowButton_;
    CButtonST deleteRowButton_;
    CButtonST rowUpButton_;
    CButtonST rowDownButton_;
    CButtonST findButton_;
    Trx_Spread grid_;
    Trx_DlgLayout layout_;
    Trx_StringArray tables_;
    int current_ = -1;
};
