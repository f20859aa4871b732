// DlgCSP2.h - the cutting-stock dialog: stock sets and their three tables
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <CResizer.h>
#include <DlgCSP2Data.h>

#include "frame/Export.h"
#include "spreadsheet/Trx_Spread.h"

/// A resizable modal dialog (template 8122) in which the user prepares the
/// input of the cutting-stock optimisation: named stock sets, and for the
/// set chosen in the combo the rows of its three tables, one grid each. The
/// stock and purchase grids are loaded from and saved to the set's files;
/// one button shows an overview of every set's newest files or, in
/// stock-only mode, saves a new stock file for every set. The caller copies
/// its data into m_data and reads it back after OK.
class DlgCSP2 : public CDialog {
public:
    explicit DlgCSP2(CWnd* parent = nullptr);
    ~DlgCSP2() override;

    DlgCSP2Data m_data;

    /// Shows the rows of one set of a table in the grid, headers included.
    void fillStockGrid(int setId, Trx_Spread& grid, const AcArray<int>& rowSetIds, const Trx_StringArray& headers,
                       const Trx_Array<Trx_StringArray>& rows);
    /// Replaces the set's rows of each table by its grid's rows.
    void storeStockGrids(int setId);
    /// Shows the chosen set in the three grids; empties them without sets.
    void refillStockGrids();
    /// One open or save of a file of the set at setIndex, for the grid and
    /// its table. False when nothing was read or written: an index outside
    /// the sets, an extension not three characters long, a set name that
    /// cannot be a folder name, or the file dialog cancelled.
    bool openSaveStockFile(int setIndex, const AcArray<int>& setIds, const Trx_StringArray& setNames, Trx_Spread& grid,
                           AcArray<int>& rowSetIds, const Trx_StringArray& headers, Trx_Array<Trx_StringArray>& rows,
                           bool open, bool showDialog, const Trx_String& extension, const Trx_String& filterText,
                           const Trx_String& title);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    afx_msg void OnSetChanged();
    afx_msg void OnNewSet();
    afx_msg void OnDeleteSet();
    afx_msg void OnAddRow1();
    afx_msg void OnDeleteRow1();
    afx_msg void OnAddRow2();
    afx_msg void OnDeleteRow2();
    afx_msg void OnAddRow3();
    afx_msg void OnDeleteRow3();
    afx_msg void OnOpenStock();
    afx_msg void OnSaveStock();
    afx_msg void OnOpenPurchase();
    afx_msg void OnSavePurchase();
    afx_msg void OnRun();
    DECLARE_MESSAGE_MAP()

private:
    void setUpGrid(Trx_Spread& grid, int id);
    void setUpButtons();
    void storeStockGrid(int setId, Trx_Spread& grid, AcArray<int>& rowSetIds, Trx_Array<Trx_StringArray>& rows);
    /// The combo's selection when it is a valid entry, else -1.
    [[nodiscard]] int selectedSet();
    /// The open and save buttons of the stock (second) and purchase (third) grid.
    void runFileButton(int grid, bool open);
    void saveEveryStockSet();
    void showOverview(int selected);
    void addNewestFileLine(Trx_StringArray& report, int setIndex, bool stock);

    CComboBox m_sets;
    CButtonST m_buttons[10];
    int m_currentSet = -1;
    Trx_Spread m_grid1;
    Trx_Spread m_grid2;
    Trx_Spread m_grid3;
    CResizer m_resizer;
    int m_minWidth = 50;
    int m_minHeight = 50;
    bool m_initialised = false;
};

/// Lets the user edit the stock sets and their tables. True, with the data
/// replaced by the edited one, on OK; false, the data untouched, otherwise.
TRX_EXPORT bool StartDlgCSP2(DlgCSP2Data& data);
