// DlgFormulas.cpp - the formula evaluator dialog: set-up, buttons and reading a file.
#include "spreadsheet/DlgFormulas.h"

#include <acutads.h>

#include <string>

#include "resources/DlgFormulas_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

std::string formulaText(CWnd* sheet, int col, int row)
{
    std::string text;
    getCellStdText(sheet, col, row, text, 1);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgFormulas, CDialog)
ON_BN_CLICKED(IDC_FORMULAS_SAVE, &DlgFormulas::OnSaveToFile)
ON_BN_CLICKED(IDC_FORMULAS_LOAD, &DlgFormulas::OnLoadFromFile)
ON_BN_CLICKED(IDC_FORMULAS_STYLE_DEFAULT, &DlgFormulas::OnStyleDefault)
ON_BN_CLICKED(IDC_FORMULAS_STYLE_A1, &DlgFormulas::OnStyleA1)
ON_BN_CLICKED(IDC_FORMULAS_STYLE_R1C1, &DlgFormulas::OnStyleR1C1)
ON_BN_CLICKED(IDC_FORMULAS_AUTOCALC, &DlgFormulas::OnAutoCalculate)
ON_BN_CLICKED(IDC_FORMULAS_RECALC, &DlgFormulas::OnRecalculate)
ON_CONTROL(SSN_CHANGE, IDC_FORMULAS_SHEET, &DlgFormulas::OnSheetChange)
ON_WM_DESTROY()
END_MESSAGE_MAP()

std::string DlgFormulas::dataText(CWnd* sheet, SS_COORD col, SS_COORD row)
{
    std::string text;
    getCellStdText(sheet, static_cast<int>(col), static_cast<int>(row), text, 0);
    return text;
}

DlgFormulas::DlgFormulas(CWnd* parent) : CDialog(IDD_DLG_FORMULAS, parent)
{
}

DlgFormulas::~DlgFormulas() = default;

void DlgFormulas::DoDataExchange(CDataExchange*)
{
}

BOOL DlgFormulas::OnInitDialog()
{
    CDialog::OnInitDialog();
    bringToForeground();
    SetDlgItemText(IDC_FORMULAS_FILE, fileName.c_str());
    if (!sheet_.createFromPlaceholder(this, IDC_FORMULAS_SHEET, true)) {
        // Reading a file has no user to close the dialog.
        if (mode == ReadFile)
            EndDialog(IDCANCEL);
        return TRUE;
    }
    HWND h = sheet_.m_hWnd;
    SSSetBool(h, SSB_ALLOWUSERFORMULAS, TRUE);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    if (mode == Other)
        return TRUE;

    CheckDlgButton(IDC_FORMULAS_AUTOCALC, BST_UNCHECKED);
    CheckDlgButton(IDC_FORMULAS_STYLE_DEFAULT, BST_CHECKED);
    setUpSheet();

    if (mode == ReadFile) {
        readFileIntoLists();
        EndDialog(IDOK);
        return TRUE;
    }

    // Every FROMTABLE call from here on, also one of an automatic
    // recalculation after a user's edit, is this sheet's doing until the
    // dialog goes. Modal dialogs end in the reverse order of their start, so
    // the previous calling sheet is back when this one closes.
    sheetScope_ = std::make_unique<CallingSheetScope>(&sheet_);
    if (mode == EvaluateCell) {
        SSReCalcCell(h, evalCol, evalRow);
        evaluatedText = dataText(&sheet_, evalCol, evalRow);
    } else if (mode == FromTable) {
        evaluateFromTable();
    }
    return TRUE;
}

void DlgFormulas::bringToForeground()
{
    // Joining the foreground thread's input lets this thread take the
    // foreground; the queues are parted again at once, since staying joined
    // would tie this thread's input state to another window's for good.
    CWnd* foreground = CWnd::GetForegroundWindow();
    const DWORD foregroundThread = GetWindowThreadProcessId(foreground ? foreground->GetSafeHwnd() : nullptr, nullptr);
    const DWORD thisThread = GetCurrentThreadId();
    const BOOL attached = AttachThreadInput(thisThread, foregroundThread, TRUE);
    SetForegroundWindow();
    SetFocus();
    if (attached)
        AttachThreadInput(thisThread, foregroundThread, FALSE);
}

void DlgFormulas::setUpSheet()
{
    HWND h = sheet_.m_hWnd;
    registerFromTable(&sheet_);
    SSSetMaxRows(h, 10);
    SSSetMaxCols(h, 8);
    SSSetAutoSizeVisible(h, 4, 5);
    SS_CELLTYPE number;
    SSSetTypeNumberEx(h, &number, 0x10000200, 2, -9999, 9999);
    SSSetCellTypeRange(h, 1, 1, 6, 6, &number);
    if (!fileName.empty()) {
        // A failed load leaves the 10 by 8 sheet; only reading a file cares.
        CallingSheetScope scope(&sheet_);
        loaded_ = SSLoadFromFile(h, fileName.c_str()) == TRUE;
    }
    acutPrintf("Loading spreadsheet:%s\n", fileName.c_str());
    registerFromTable(&sheet_);
}

void DlgFormulas::readFileIntoLists()
{
    if (!columnHeaders || !rows)
        return;
    columnHeaders->setLogicalLength(0);
    rows->setLogicalLength(0);
    cornerText = "";
    // An unloadable file must not look like an empty sheet of 8 by 10 cells.
    if (!loaded_)
        return;
    cornerText = dataText(&sheet_, 1, 1).c_str();
    const int maxCols = sheet_.getMaxCols();
    const int maxRows = sheet_.getMaxRows();
    for (int col = 1; col <= maxCols; ++col)
        columnHeaders->append(Trx_String(dataText(&sheet_, col, SS_HEADER)));
    for (int row = 1; row <= maxRows; ++row) {
        Trx_StringArray texts;
        for (int col = 1; col <= maxCols; ++col)
            texts.append(Trx_String(dataText(&sheet_, col, row)));
        rows->append(texts);
    }
}

void DlgFormulas::setReferenceStyle(short style)
{
    if (!sheet_.isCreated())
        return;
    HWND h = sheet_.m_hWnd;
    SSSetRefStyle(h, style);
    for (int row = 1; row <= 4; ++row)
        SSSetData(h, 1, row, formulaText(&sheet_, 4, row).c_str());
    const std::string fifth = formulaText(&sheet_, 4, 5);
    if (!fifth.empty())
        SSSetData(h, 1, 5, fifth.c_str());
    sheet_.autoFitColumn(1, false);
}

void DlgFormulas::OnStyleDefault()
{
    setReferenceStyle(SS_REFSTYLE_DEFAULT);
}
void DlgFormulas::OnStyleA1()
{
    setReferenceStyle(SS_REFSTYLE_A1);
}
void DlgFormulas::OnStyleR1C1()
{
    setReferenceStyle(SS_REFSTYLE_R1C1);
}

void DlgFormulas::OnSaveToFile()
{
    CString name;
    GetDlgItemText(IDC_FORMULAS_FILE, name);
    if (SSSaveToFile(sheet_.m_hWnd, name, FALSE) != TRUE)
        acutPrintf("Save failed\n");
}

void DlgFormulas::OnLoadFromFile()
{
    CString name;
    GetDlgItemText(IDC_FORMULAS_FILE, name);
    CallingSheetScope scope(&sheet_);
    loaded_ = SSLoadFromFile(sheet_.m_hWnd, name) == TRUE;
    if (!loaded_)
        acutPrintf("Load failed\n");
    registerFromTable(&sheet_);
}

void DlgFormulas::OnAutoCalculate()
{
    const bool automatic = IsDlgButtonChecked(IDC_FORMULAS_AUTOCALC) == BST_CHECKED;
    SSSetBool(sheet_.m_hWnd, SSB_AUTOCALC, automatic ? TRUE : FALSE);
    if (CWnd* recalc = GetDlgItem(IDC_FORMULAS_RECALC))
        recalc->EnableWindow(automatic ? FALSE : TRUE);
}

void DlgFormulas::OnRecalculate()
{
    CallingSheetScope scope(&sheet_);
    SSReCalc(sheet_.m_hWnd);
}

void DlgFormulas::OnOK()
{
    CDialog::OnOK();
}

void DlgFormulas::OnSheetChange()
{
}

void DlgFormulas::OnDestroy()
{
    sheetScope_.reset();
    CDialog::OnDestroy();
}
