// DlgConstrVarsTab.h - the variables and equations page of the constraints editor.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <CButtonST.h>

#include "common/Trx_DlgLayout.h"
#include "spreadsheet/Trx_Spread.h"

class EditConstrData;

/// The module's variables (name, value, type), its dimensions (read only)
/// and its equations, one a line. The page hands variables and equations to
/// the drawing as a whole when the editor applies or the page is shown.
/// Values show with two decimals; a value whose text the person left as
/// shown keeps its full precision.
class DlgConstrVarsTab : public CDialog {
public:
    enum { IDD = 8099 };
    DlgConstrVarsTab();

    EditConstrData* data = nullptr;
    bool initialised = false;
    Trx_Spread varGrid;
    Trx_Spread dimGrid;

    void fillVarsPage(bool first);
    /// Rebuilds the data's variables and equations from the page and hands
    /// them to the drawing.
    void applyVarsEqs();
    void refreshVars();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    void setupVarGrid(Trx_Spread& grid, int columns, int rows, bool setTypes, bool first, bool editable);
    void setVarRowTypes(Trx_Spread& grid, int firstRow, int lastRow);
    double readValue(int row);

    CRichEditCtrl equations_;
    CButtonST insertButton_;
    CButtonST deleteButton_;
    Trx_DlgLayout layout_;
};
