// acui_dialogs.cpp - the host's dialog framework.
#include "acui.h"
#include "trx_host_record.h"

// Keeps one flag per dialog, m_editorCommand, that tells whether the editor is handed over. The
// begin, complete and cancel calls each pass the flag's old value to record() and only then change
// it, so the log shows the state the call met.
IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiTabMainDialog, CAdUiBaseDialog)

namespace {

void record(const CAdUiBaseDialog* dialog, const char* operation, bool active)
{
    trx::host::EditorCommandCall call;
    call.operation = operation;
    // The handle is tested first, so a dialog without a window counts as not visible.
    call.dialogVisible = dialog->GetSafeHwnd() != nullptr && dialog->IsWindowVisible();
    call.activeBefore = active;
    trx::host::recordEditorCommand(call);
}

}  // namespace

// The resource instance is the current resource handle's business here:
// templates are found through it as for every CDialog.
CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE) : CDialog(templateId, parent)
{
}

void CAdUiBaseDialog::BeginEditorCommand()
{
    // A second begin without a completion in between is therefore logged with activeBefore true.
    record(this, "BeginEditorCommand", m_editorCommand);
    m_editorCommand = true;
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL)
{
    record(this, "CompleteEditorCommand", m_editorCommand);
    m_editorCommand = false;
}

void CAdUiBaseDialog::CancelEditorCommand()
{
    record(this, "CancelEditorCommand", m_editorCommand);
    m_editorCommand = false;
}

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CAdUiBaseDialog(templateId, parent, resources)
{
}

CAcUiTabMainDialog::CAcUiTabMainDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CAdUiBaseDialog(templateId, parent, resources)
{
}
