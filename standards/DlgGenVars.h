// DlgGenVars.h - the dialog that edits the general variables of standards.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <CResizer.h>
#include <VlAutoStandardsData.h>

#include "frame/Export.h"
#include "spreadsheet/Trx_Spread.h"

/// A resizable modal dialog (template 256) with two tables of general
/// variables, each in a grid with Add, Remove, up and down buttons; the last
/// column of each grid is a column of "..." buttons that pick the drawings
/// and folders the row applies to. The caller copies the data into m_data,
/// runs the dialog and reads m_data back after OK.
class DlgGenVars : public CDialog {
public:
    explicit DlgGenVars(CWnd* parent = nullptr);
    ~DlgGenVars() override;

    VlAutoStandardsData m_data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    afx_msg void OnUpperAdd();
    afx_msg void OnLowerAdd();
    afx_msg void OnUpperRemove();
    afx_msg void OnLowerRemove();
    afx_msg void OnUpperUp();
    afx_msg void OnLowerUp();
    afx_msg void OnUpperDown();
    afx_msg void OnLowerDown();
    afx_msg void OnUpperButtonCell();
    afx_msg void OnLowerButtonCell();
    DECLARE_MESSAGE_MAP()

private:
    enum class RowOperation { add, remove, up, down };
    void setUpGrids();
    void fillTable(Trx_Spread& grid, const Trx_StringArray* const* columns, int count);
    void finishTable(Trx_Spread& grid, int buttonColumn);
    void readTable(Trx_Spread& grid, Trx_StringArray* const* columns, int count);
    void runRowOperation(Trx_Spread& grid, int buttonColumn, RowOperation operation);
    void selectDrawings(Trx_Spread& grid, int targetColumn);

    CResizer m_resizer;
    CButtonST m_upperUp;
    CButtonST m_upperDown;
    CButtonST m_lowerUp;
    CButtonST m_lowerDown;
    Trx_Spread m_upperGrid;
    Trx_Spread m_lowerGrid;
    int m_minWidth = 50;
    int m_minHeight = 50;
};

/// Lets the user edit the general variables. True, with the data replaced by
/// the edited tables, on OK; false, the data untouched, otherwise.
TRX_EXPORT bool StartDlgGenVars(VlAutoStandardsData& data);
