// adui.h - the host's base dialog that can hand the editor to a command.
#pragma once

#include <afxwin.h>

/// A dialog that may step aside for a command in the drawing. Between
/// BeginEditorCommand and CompleteEditorCommand the editor is the host's;
/// neither call hides or shows the dialog (callers that want it out of the
/// way hide it themselves). Each call is recorded with the dialog's
/// visibility at that moment (trx_host_record.h).
class CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)
public:
    CAdUiBaseDialog() = default;
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

    /// Hands the editor to a command; a second call before the completion
    /// is recorded and changes nothing.
    void BeginEditorCommand();
    /// Takes the editor back after a command; without an open command only
    /// recorded.
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    /// Takes the editor back after a command that was given up.
    void CancelEditorCommand();
    /// True between BeginEditorCommand and its completion or cancel.
    [[nodiscard]] bool editorCommandActive() const { return m_editorCommand; }

private:
    bool m_editorCommand = false;
};
