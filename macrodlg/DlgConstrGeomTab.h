// DlgConstrGeomTab.h - the geometry page of the constraints editor.
#pragma once

#include <afxwin.h>

#include "common/Trx_DlgLayout.h"
#include "spreadsheet/Trx_Spread.h"

class EditConstrData;

/// One row per geometry object of the current module: two fixed texts, its
/// name, its flexibility and whether it takes part in the constraints. The
/// clicked row's object is highlighted in the drawing. Flexibility and
/// participation go to the drawing at once, names with the editor's apply.
class DlgConstrGeomTab : public CDialog {
public:
    enum { IDD = 8135 };
    DlgConstrGeomTab();

    EditConstrData* data = nullptr;
    bool initialised = false;
    int highlightedRow = -1;
    Trx_Spread grid;

    void fillGeometryGrid(bool first);
    void removeGeomHighlight();
    /// Hands the names of column 3 to the drawing.
    void storeNameTags();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnLeaveCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGridClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnComboChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void highlightGeomRow(int index);
    void rowNotice(int row);
    void onCheckCell();

    Trx_DlgLayout layout_;
};
