// DlgFormulas.h - the formula evaluator: one sheet that loads a spreadsheet file and evaluates it.
#pragma once

#include <afxwin.h>
#include <fpspread.h>

#include <memory>
#include <string>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"
#include "spreadsheet/Trx_Spread.h"

/// A small dialog around one sheet (template 133) that serves three callers
/// by its mode: 1 evaluates one cell of a file (the developer test), 2 looks
/// a value up for the FROMTABLE function, 4 reads a file into the caller's
/// lists and closes at once. Mode 3 only creates the sheet. The caller sets
/// the public fields before DoModal and reads them back afterwards.
class CallingSheetScope;

class DlgFormulas : public CDialog {
public:
    explicit DlgFormulas(CWnd* parent = nullptr);
    ~DlgFormulas() override;

    enum Mode { EvaluateCell = 1, FromTable = 2, Other = 3, ReadFile = 4 };

    int mode = EvaluateCell;

    // FROMTABLE: what the control handed over, and the sheet whose formula called.
    LPSS_VALUE result = nullptr;
    LPSS_VALUE args = nullptr;
    short argCount = 0;
    CWnd* callingSheet = nullptr;

    std::string fileName;

    // Evaluating a cell.
    int evalCol = 1;
    int evalRow = 1;
    std::string evaluatedText;

    // Reading a file: the corner text, and the caller's lists (both needed).
    Trx_String cornerText;
    Trx_StringArray* columnHeaders = nullptr;
    Trx_Array<Trx_StringArray>* rows = nullptr;

    /// The dialog's sheet (the table in FROMTABLE mode).
    Trx_Spread& sheet() { return sheet_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSaveToFile();
    afx_msg void OnLoadFromFile();
    afx_msg void OnStyleDefault();
    afx_msg void OnStyleA1();
    afx_msg void OnStyleR1C1();
    afx_msg void OnAutoCalculate();
    afx_msg void OnRecalculate();
    afx_msg void OnSheetChange();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    /// The data text of a cell of any sheet.
    static std::string dataText(CWnd* sheet, SS_COORD col, SS_COORD row);
    void bringToForeground();
    void setUpSheet();
    void setReferenceStyle(short style);
    void readFileIntoLists();
    // FROMTABLE (FromTable.cpp).
    void evaluateFromTable();
    bool argumentText(int index, std::string& text);
    bool findTarget(SS_COORD& col, SS_COORD& row);
    void readTableValue(SS_COORD col, SS_COORD row);
    void printResult();

    Trx_Spread sheet_;
    bool loaded_ = false;  ///< the last load into the sheet succeeded
    /// This sheet is the calling sheet while the dialog is open.
    std::unique_ptr<CallingSheetScope> sheetScope_;
};

/// Registers FROMTABLE on the sheet (2 to 5 arguments, cell references
/// passed as references); nothing for a null sheet.
void registerFromTable(CWnd* sheet);

/// The FROMTABLE callback: looks the value up in a new modal evaluator.
BOOL fromTableFunction(LPSS_VALUE result, LPSS_VALUE args, short count);

/// How deep evaluators may open one another through FROMTABLE; a call
/// beyond it gets no value.
inline constexpr int kMaxFromTableDepth = 8;

/// Makes `sheet` the calling sheet of FROMTABLE calls while it lives, and
/// puts the previous one back.
class CallingSheetScope {
public:
    explicit CallingSheetScope(CWnd* sheet);
    ~CallingSheetScope();
    CallingSheetScope(const CallingSheetScope&) = delete;
    CallingSheetScope& operator=(const CallingSheetScope&) = delete;

    /// The sheet whose recalculation is running, or null.
    static CWnd* current();

private:
    CWnd* previous_;
};
