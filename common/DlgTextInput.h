// DlgTextInput.h - the one-line text prompt
#pragma once

#include <afxwin.h>

#include <string>

/// A modal prompt for one line of text. The caller sets the texts before
/// DoModal and reads `text` and `accepted` after it. With `showEdit` false the
/// edit is hidden and the dialog is a message with two buttons.
class DlgTextInput : public CDialog {
public:
    enum { IDD = 8069 };

    explicit DlgTextInput(CWnd* parent = nullptr);

    std::string caption;     ///< window title
    std::string prompt;      ///< text above the edit
    std::string text;        ///< in: the edit's first content; out: what was confirmed
    std::string okText;      ///< label of the OK button
    std::string cancelText;  ///< label of the Cancel button
    bool showEdit = true;
    bool accepted = false;  ///< set when the dialog ends through OK

protected:
    BOOL OnInitDialog() override;
    /// An empty shown edit keeps the dialog open.
    void OnOK() override;
};
