// DlgFindReplace.cpp - the modeless find and replace window of one sheet.
#include "spreadsheet/DlgFindReplace.h"

#include <fpspread.h>

#include "DialogSizes.h"
#include "Trx_Texts.h"
#include "common/Trx_ControlHelpers.h"
#include "resources/DlgFindReplace_ids.h"
#include "spreadsheet/Trx_Spread.h"

namespace {

// Searches and replaces text in the cells of one sheet through a window that stays open beside it.
// Buttons, Enter, F3 and F5 all end in findNext(), replace() or replaceAll(), which fetch the
// sheet anew through sheet() and read the texts from the edit fields on every call. replace()
// builds on findNext(): it works on the selection the search leaves in the sheet's cell editor.
// The sheet's permanent edit mode is therefore switched on at the start and put back in
// OnCancel(), the one way out.
constexpr const char* kSizeKey = "DLG_FINDREPLACE";
// Shown when a search is asked for without a text: an empty text would
// match, and replace, everywhere.
// A text of our own: the find dialog names none for an empty search.
constexpr int kNoFindText = 20800;

}  // namespace

BEGIN_MESSAGE_MAP(DlgFindReplace, CDialog)
ON_BN_CLICKED(IDC_FIND_REPLACE_BUTTON, &DlgFindReplace::OnReplace)
ON_BN_CLICKED(IDC_FIND_REPLACE_ALL, &DlgFindReplace::OnReplaceAll)
ON_WM_CLOSE()
END_MESSAGE_MAP()

DlgFindReplace::DlgFindReplace(Trx_Spread* sheet)
    : CDialog(IDD_FIND_REPLACE, sheet), sheetWindow_(sheet ? sheet->m_hWnd : nullptr), sheet_(sheet)
{
}

// CDialog::OnInitDialog() runs this through UpdateData(), so OnInitDialog() may store the sheet's
// real setting only after the base call. A later UpdateData() would forget that setting.
void DlgFindReplace::DoDataExchange(CDataExchange*)
{
    editModeWasOn_ = false;
}

// Tests the handle, not the object: sheet_ keeps its value when the sheet's window goes, so
// callers must use this result and not the member.
Trx_Spread* DlgFindReplace::sheet()
{
    if (!sheetWindow_ || !::IsWindow(sheetWindow_))
        return nullptr;
    return sheet_;
}

// True means refused, and the caller has to give up; the user has then been told and is back in
// the find field.
bool DlgFindReplace::refuseEmpty(const Trx_String& text)
{
    if (!text.isEmpty())
        return false;
    MessageBox(dialString(kNoFindText), dialString(1136), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* edit = GetDlgItem(IDC_FIND_TEXT))
        edit->SetFocus();
    return true;
}

BOOL DlgFindReplace::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(1136));
    SetDlgItemText(IDC_FIND_LABEL, dialString(1137));
    SetDlgItemText(IDC_REPLACE_LABEL, dialString(1138));
    SetDlgItemText(IDOK, dialString(1139));
    SetDlgItemText(IDC_FIND_REPLACE_BUTTON, dialString(1140));
    SetDlgItemText(IDC_FIND_REPLACE_ALL, dialString(1141));
    SetDlgItemText(IDCANCEL, dialString(285));
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (sheet()) {
        // The old setting has to be read before the next line overwrites it; OnCancel() needs it.
        editModeWasOn_ = SSGetBool(sheetWindow_, SSB_EDITMODEPERMANENT) != FALSE;
        SSSetBool(sheetWindow_, SSB_EDITMODEPERMANENT, TRUE);
        SSSetBool(sheetWindow_, SSB_MOVEACTIVEONFOCUS, FALSE);
    }
    ChangeDlgSize(this, kSizeKey, true);
    return TRUE;
}

// Looks in three places in turn: the rest of the cell being edited, the cells after it, and, if
// the user agrees, the whole sheet from the top.
bool DlgFindReplace::findNext(bool ask)
{
    Trx_Spread* s = sheet();
    if (!s)
        return false;
    const Trx_String text = dlgItemText(*this, IDC_FIND_TEXT);
    if (refuseEmpty(text))
        return false;
    s->SetFocus();
    int col = 1;
    int row = 1;
    s->getActiveCell(col, row);
    // The search goes on behind the current selection: in "abcabc" with the first "abc" selected,
    // end is 3 and the second one is next. Without an open editor the active cell itself is
    // searched as well.
    if (SSGetEditMode(sheetWindow_)) {
        int start = 0;
        int end = 0;
        s->getEditSelection(start, end);
        if (s->selectFoundText(text, col, row, end))
            return true;
        // The active cell has no further hit, so the cell search must start beyond it or it would
        // return the same cell again.
        ++col;
    }
    int foundCol = 0;
    int foundRow = 0;
    if (s->findSubstring(text, col, row, foundCol, foundRow)) {
        s->selectFoundText(text, foundCol, foundRow, 0);
        return true;
    }
    if (ask) {
        CString question = dialString(1142);
        question += "\n";
        question += dialString(1143);
        question += "\n";
        if (MessageBox(question, dialString(1144), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // Starts at the first cell again, so cells before the starting point, and that cell
            // itself, can be hit now.
            if (s->findSubstring(text, 1, 1, foundCol, foundRow)) {
                s->selectFoundText(text, foundCol, foundRow, 0);
                return true;
            }
            MessageBox(dialString(1145), dialString(1146), MB_OK);
        }
    }
    return false;
}

// Each check returns before anything is written, so false from any of them leaves the cell's data
// as it was.
bool DlgFindReplace::replace(bool ask)
{
    Trx_Spread* s = sheet();
    if (!s)
        return false;
    const Trx_String text = dlgItemText(*this, IDC_FIND_TEXT);
    const Trx_String replacement = dlgItemText(*this, IDC_REPLACE_TEXT);
    if (refuseEmpty(text))
        return false;
    s->SetFocus();
    // Only a text that was found and is still selected is replaced: with no
    // hit left the selection is whatever the user had.
    if (!findNext(ask))
        return false;
    int col = 1;
    int row = 1;
    s->getActiveCell(col, row);
    if (!SSGetEditMode(sheetWindow_))
        return false;
    int start = 0;
    int end = 0;
    if (!s->getEditSelection(start, end))
        return false;
    // Writing plain text here would destroy the formula; the hit merely stays selected.
    if (SSGetFormulaLen(sheetWindow_, col, row) > 0)
        return false;
    Trx_String value;
    if (!s->getCellText(col, row, value, 3))
        return false;
    // The offsets come from the editor but are applied to the cell's text. If the two differ, the
    // piece at that place is not the find text and nothing is cut.
    if (!value.getSubStringAt(start, end - start).equal(text, false))
        return false;
    // With "Total 10", selection 6 to 8 and replacement "25", two characters go at 6, "25" goes in
    // at 6, and 6 to 8 is selected again below.
    value.removeAt(start, end - start);
    value.insertAt(start, replacement);
    // The editor would write its old text back when it closes, so it is
    // closed before the new data goes in and opened again on it.
    SSSetEditMode(sheetWindow_, FALSE);
    if (!SSSetData(sheetWindow_, col, row, value.c_str()))
        return false;
    SSSetBool(sheetWindow_, SSB_CHANGEMADE, TRUE);
    s->SetFocus();
    // The order matters: the editor opens on the active cell, and a selection needs an open
    // editor.
    SSSetActiveCell(sheetWindow_, col, row);
    SSSetEditMode(sheetWindow_, TRUE);
    // The inserted text is selected, so the next search starts after it.
    SSSetEditSel(sheetWindow_, start, start + replacement.length());
    return true;
}

// Works cell by cell without the editor; the result counts changed cells, not occurrences.
int DlgFindReplace::replaceAll()
{
    Trx_Spread* s = sheet();
    if (!s)
        return 0;
    const Trx_String text = dlgItemText(*this, IDC_FIND_TEXT);
    const Trx_String replacement = dlgItemText(*this, IDC_REPLACE_TEXT);
    if (refuseEmpty(text))
        return 0;
    if (SSGetEditMode(sheetWindow_))
        SSSetEditMode(sheetWindow_, FALSE);
    int changed = 0;
    int col = 1;
    int row = 1;
    int foundCol = 0;
    int foundRow = 0;
    // Moves on past each hit whether or not it was changed. A replacement that contains the find
    // text, such as "a" by "aa", therefore cannot keep the loop in one cell.
    while (s->findSubstring(text, col, row, foundCol, foundRow)) {
        if (s->replaceInCell(foundCol, foundRow, text, replacement))
            ++changed;
        col = foundCol + 1;
        row = foundRow;
    }
    CString report = dialString(1147);
    report += " ";
    report += std::to_string(changed).c_str();
    report += " ";
    report += dialString(1148);
    MessageBox(report, dialString(1149), MB_OK);
    SSSetBool(sheetWindow_, SSB_CHANGEMADE, TRUE);
    return changed;
}

// Catches the keys before the focused control sees them, so F3 and F5 work from either edit field;
// TRUE marks the message as used up.
BOOL DlgFindReplace::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        if (msg->wParam == VK_F3) {
            findNext(true);
            return TRUE;
        }
        if (msg->wParam == VK_F5) {
            replace(true);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

// Does not call the base class, whose EndDialog() would hide the window; Enter can thus repeat the
// search.
void DlgFindReplace::OnOK()
{
    findNext(true);
}

void DlgFindReplace::OnReplace()
{
    replace(true);
}

void DlgFindReplace::OnReplaceAll()
{
    replaceAll();
}

void DlgFindReplace::OnClose()
{
    OnCancel();
}

// The size is stored first, while the window still exists. The base class is not called, because
// EndDialog() does not destroy a modeless window.
void DlgFindReplace::OnCancel()
{
    WriteDlgSize(this, kSizeKey);
    if (Trx_Spread* s = sheet()) {
        if (!editModeWasOn_)
            SSSetBool(sheetWindow_, SSB_EDITMODEPERMANENT, FALSE);
        // Deletes this object: nothing may touch it afterwards.
        s->destroyFindReplaceDialog();
        return;
    }
    DestroyWindow();
}
