// DlgSpreadSize.cpp - the sheet size and header dialog.
#include "spreadsheet/DlgSpreadSize.h"

#include <fpspread.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "Trx_Texts.h"
#include "resources/DlgSpreadSize_ids.h"
#include "spreadsheet/SpreadGridHelpers.h"

namespace {

// Shown when OK meets a field that is no count: the sheet must not be
// emptied or resized by a typing slip.
// A text of our own: the size dialog names none for a count it refuses.
constexpr int kNotACount = 20801;

CString joinLines(int first, int second)
{
    CString text = dialString(first);
    text += "\n";
    text += dialString(second);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgSpreadSize, CDialog)
ON_EN_CHANGE(IDC_SIZE_COLUMNS, &DlgSpreadSize::OnChangeColumns)
ON_EN_CHANGE(IDC_SIZE_ROWS, &DlgSpreadSize::OnChangeRows)
ON_EN_CHANGE(IDC_SIZE_ROW_HEIGHT, &DlgSpreadSize::OnChangeHeaderRowHeight)
ON_EN_CHANGE(IDC_SIZE_COL_WIDTH, &DlgSpreadSize::OnChangeHeaderColWidth)
END_MESSAGE_MAP()

DlgSpreadSize::DlgSpreadSize(CWnd* parent) : CDialog(IDD_SPREAD_SIZE, parent)
{
}

void DlgSpreadSize::DoDataExchange(CDataExchange*)
{
}

// The previews have to be filled before the number fields are set. Setting a field's text sends
// EN_CHANGE, whose handlers read the headings back from the preview; from an unfilled preview they
// would replace the given headings with empty ones.
BOOL DlgSpreadSize::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The handle stays null if the control is missing, which is why each use of a preview tests it
    // first.
    GetDlgItem(IDC_SIZE_COLUMN_PREVIEW, &columnPreview_);
    GetDlgItem(IDC_SIZE_ROW_PREVIEW, &rowPreview_);
    setUpColumnPreview();
    setUpRowPreview();
    fillPreview(true);
    fillPreview(false);

    SetWindowText(dialString(1369));
    SetDlgItemText(IDC_SIZE_COLUMN_HINT, joinLines(1370, 1371));
    SetDlgItemText(IDC_SIZE_ROW_HINT, dialString(1372));
    SetDlgItemText(IDC_SIZE_COLUMNS_LABEL, dialString(1373));
    SetDlgItemText(IDC_SIZE_ROWS_LABEL, dialString(1374));
    SetDlgItemText(IDC_SIZE_ROW_HEIGHT_LABEL, dialString(1375));
    SetDlgItemText(IDC_SIZE_COL_WIDTH_LABEL, dialString(1376));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    SetDlgItemText(IDC_SIZE_COLUMNS, std::to_string(columns).c_str());
    SetDlgItemText(IDC_SIZE_ROWS, std::to_string(rows).c_str());
    SetDlgItemText(IDC_SIZE_ROW_HEIGHT, std::to_string(headerRowHeight).c_str());
    SetDlgItemText(IDC_SIZE_COL_WIDTH, std::to_string(headerColWidth).c_str());
    return TRUE;
}

// Shows the column headings as one row of ordinary cells, one column per heading, with the grid's
// own headers off so that the user can type in them. A negative count, possible while typing "-4",
// becomes 0 here.
void DlgSpreadSize::setUpColumnPreview()
{
    if (!columnPreview_)
        return;
    SSSetMaxCols(columnPreview_, std::max(columns, 0));
    SSSetMaxRows(columnPreview_, 1);
    SSSetBool(columnPreview_, SSB_HORZSCROLLBAR, TRUE);
    SSSetBool(columnPreview_, SSB_VERTSCROLLBAR, FALSE);
    SSSetBool(columnPreview_, SSB_SHOWCOLHEADERS, FALSE);
    SSSetBool(columnPreview_, SSB_SHOWROWHEADERS, FALSE);
    SSSetRowHeightInPixels(columnPreview_, 1, headerRowHeight);
}

// The same turned round: one column with a row for each row heading.
void DlgSpreadSize::setUpRowPreview()
{
    if (!rowPreview_)
        return;
    SSSetMaxCols(rowPreview_, 1);
    SSSetMaxRows(rowPreview_, std::max(rows, 0));
    SSSetBool(rowPreview_, SSB_HORZSCROLLBAR, FALSE);
    SSSetBool(rowPreview_, SSB_VERTSCROLLBAR, TRUE);
    SSSetBool(rowPreview_, SSB_SHOWCOLHEADERS, FALSE);
    SSSetBool(rowPreview_, SSB_SHOWROWHEADERS, FALSE);
    SSSetColWidthInPixels(rowPreview_, 1, headerColWidth);
}

// A heading comes from what was last read from the preview, else from the caller's list, else it
// is empty. Going from 3 to 5 columns keeps three headings and adds two empty ones.
void DlgSpreadSize::fillPreview(bool columnPreview)
{
    HWND h = columnPreview ? columnPreview_ : rowPreview_;
    if (!h)
        return;
    const CStringArray& edited = columnPreview ? editedColumnHeaders_ : editedRowHeaders_;
    const CStringArray& given = columnPreview ? columnHeaders : rowHeaders;
    const int count = columnPreview ? columns : rows;
    for (int i = 0; i < count; ++i) {
        CString text;
        if (i < edited.GetSize())
            text = edited[i];
        else if (i < given.GetSize())
            text = given[i];
        if (columnPreview)
            SSSetData(h, i + 1, 1, text);
        else
            SSSetData(h, 1, i + 1, text);
    }
}

// Copies the preview into two lists with different rules: the public one gets exactly the headings
// now shown, while the edited one only grows. Going from 5 columns to 2 and back to 5 therefore
// brings the last three headings back through fillPreview().
void DlgSpreadSize::readPreviewBack(bool columnPreview)
{
    HWND h = columnPreview ? columnPreview_ : rowPreview_;
    if (!h)
        return;
    CStringArray& headers = columnPreview ? columnHeaders : rowHeaders;
    CStringArray& edited = columnPreview ? editedColumnHeaders_ : editedRowHeaders_;
    // Uses the preview's own size and not columns or rows, which already hold the new count when a
    // change handler calls this.
    const int n = static_cast<int>(columnPreview ? SSGetMaxCols(h) : SSGetMaxRows(h));
    headers.RemoveAll();
    if (edited.GetSize() < n)
        edited.SetSize(n);
    CWnd* preview = CWnd::FromHandle(h);
    for (int i = 0; i < n; ++i) {
        std::string text;
        if (columnPreview)
            getCellStdText(preview, i + 1, 1, text, 0);
        else
            getCellStdText(preview, 1, i + 1, text, 0);
        headers.Add(CString(text.c_str()));
        edited[i] = CString(text.c_str());
    }
}

// Runs on every keystroke. The headings must be saved before the preview is resized, or those cut
// off would be lost. Clearing the field gives 0 and empties the preview; the next digits fill it
// again from the saved headings. The public fields thus change while the user types, even if
// Cancel follows.
void DlgSpreadSize::OnChangeColumns()
{
    columns = numberIn(IDC_SIZE_COLUMNS);
    readPreviewBack(true);
    setUpColumnPreview();
    fillPreview(true);
}

// Needs the same order as OnChangeColumns(): save, resize, refill.
void DlgSpreadSize::OnChangeRows()
{
    rows = numberIn(IDC_SIZE_ROWS);
    readPreviewBack(false);
    setUpRowPreview();
    fillPreview(false);
}

// Only the height changes and no cell is lost, so nothing has to be saved or refilled.
void DlgSpreadSize::OnChangeHeaderRowHeight()
{
    headerRowHeight = numberIn(IDC_SIZE_ROW_HEIGHT);
    if (columnPreview_)
        SSSetRowHeightInPixels(columnPreview_, 1, headerRowHeight);
}

void DlgSpreadSize::OnChangeHeaderColWidth()
{
    headerColWidth = numberIn(IDC_SIZE_COL_WIDTH);
    if (rowPreview_)
        SSSetColWidthInPixels(rowPreview_, 1, headerColWidth);
}

// Lenient on purpose of half-typed input: "12x" gives 12, and an empty field or "abc" gives 0. The
// strict test is fieldIsCount(), applied on OK.
int DlgSpreadSize::numberIn(int id)
{
    CString text;
    GetDlgItemText(id, text);
    return std::atoi(text);
}

// Accepts digits with blanks around them: " 12 " and "0" pass, "-3", "1.5" and "12x" do not.
bool DlgSpreadSize::fieldIsCount(int id)
{
    CString text;
    GetDlgItemText(id, text);
    std::string s(static_cast<LPCTSTR>(text));
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t");
    // A field of nothing but blanks has no first position, and substr() below would throw on it.
    if (first == std::string::npos)
        return false;
    s = s.substr(first, last - first + 1);
    // Nine digits at most, since 999999999 still fits an int while ten digits may not.
    return s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Checks all four fields before anything is read back; the first bad one gets the focus, and the
// dialog stays open because the base class is not reached.
void DlgSpreadSize::OnOK()
{
    for (int id : {IDC_SIZE_COLUMNS, IDC_SIZE_ROWS, IDC_SIZE_ROW_HEIGHT, IDC_SIZE_COL_WIDTH}) {
        if (!fieldIsCount(id)) {
            MessageBox(dialString(kNotACount), dialString(1369), MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* edit = GetDlgItem(id))
                edit->SetFocus();
            return;
        }
    }
    // Headings typed since the last change of a count exist only in the preview cells, so they are
    // fetched before the dialog closes. The four numbers are already up to date through the change
    // handlers.
    readPreviewBack(true);
    readPreviewBack(false);
    CDialog::OnOK();
}
