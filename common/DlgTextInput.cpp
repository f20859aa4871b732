// DlgTextInput.cpp - the one-line text prompt
#include "common/DlgTextInput.h"

#include "resources/DlgTextInput_ids.h"

// Shows a prompt with one line to type in. The caller fills the text members before opening the
// dialog; OnInitDialog copies them into the controls, and OnOK copies the typed line back into
// text and sets accepted.
DlgTextInput::DlgTextInput(CWnd* parent) : CDialog(IDD, parent)
{
}

BOOL DlgTextInput::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(caption.c_str());
    if (CWnd* label = GetDlgItem(IDC_TEXTINPUT_PROMPT))
        label->SetWindowText(prompt.c_str());
    CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_TEXTINPUT_EDIT));
    if (edit != nullptr)
        edit->SetWindowText(text.c_str());
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(okText.c_str());
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowText(cancelText.c_str());

    if (edit == nullptr)
        return TRUE;
    // A hidden edit still holds the text set above, so OnOK reads that back.
    if (!showEdit)
        edit->ShowWindow(SW_HIDE);
    edit->SetFocus();
    edit->SetSel(0, -1);  // selects all and scrolls the caret into view
    return FALSE;         // the focus is set
}

void DlgTextInput::OnOK()
{
    CWnd* edit = GetDlgItem(IDC_TEXTINPUT_EDIT);
    CString typed;
    if (edit != nullptr)
        edit->GetWindowText(typed);
    const bool shown = edit != nullptr && showEdit;
    // An empty line keeps the dialog open, but only while the edit is shown; a plain message with
    // a hidden edit can still be confirmed.
    if (shown && typed.IsEmpty())
        return;
    if (edit != nullptr)
        text = std::string(static_cast<const char*>(typed), static_cast<size_t>(typed.GetLength()));
    accepted = true;
    CDialog::OnOK();
}
