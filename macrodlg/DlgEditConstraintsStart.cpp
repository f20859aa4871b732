// DlgEditConstraintsStart.cpp - starting and ending the constraints editor,
// modal or as the one modeless editor.
#include <aced.h>
#include <acutads.h>

#include <DlgOwner.h>

#include <utility>

#include "frame/VlTempResourceGuard.h"
#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgEditConstraints.h"

DlgEditConstraints* gEditConstrDlg = nullptr;

namespace {

// A modeless editor closed by its own handlers is deleted once they have
// returned: its window is gone at once, the object a moment later.
DlgEditConstraints* gClosedEditor = nullptr;
// 0 means that no deletion is pending.
UINT_PTR gClosedEditorTimer = 0;

void deleteClosedEditor()
{
    // A timer set with SetTimer keeps firing until it is killed, so the first tick has to end it.
    if (gClosedEditorTimer != 0)
        KillTimer(nullptr, gClosedEditorTimer);
    gClosedEditorTimer = 0;
    // The pointer is cleared as it is taken, so a repeated call deletes null, which does nothing.
    delete std::exchange(gClosedEditor, nullptr);
}

void CALLBACK onClosedEditorTimer(HWND, UINT, UINT_PTR, DWORD)
{
    deleteClosedEditor();
}

void endModelessEditor(bool fromOwnHandler)
{
    killClickTimer();
    // Clearing the global first makes a nested or second call stop at the null check below.
    DlgEditConstraints* editor = std::exchange(gEditConstrDlg, nullptr);
    if (editor == nullptr)
        return;
    if (!editor->DestroyWindow())
        acutPrintf("Erase window failed\n");
    // OnOK, OnCancel and OnClose are still running on the editor, so its deletion waits for the
    // timer. There is one waiting place, which is why an editor closed earlier is deleted before
    // this one takes it.
    if (fromOwnHandler) {
        deleteClosedEditor();
        gClosedEditor = editor;
        gClosedEditorTimer = SetTimer(nullptr, 0, 0, onClosedEditorTimer);
    } else {
        delete editor;
    }
    acedPostCommandPrompt();
}

void createConstrDlgModeless(EditConstrData& data)
{
    if (gEditConstrDlg != nullptr)
        return;
    auto* editor = new DlgEditConstraints(CWnd::FromHandle(adsw_acadMainWnd()));
    gEditConstrDlg = editor;
    // Set before Create, because OnInitDialog already reads the data.
    editor->data = data;
    editor->modeless = true;
    if (!editor->CAdUiBaseDialog::Create(DlgEditConstraints::IDD, nullptr)) {
        // A windowless editor left registered would swallow every later start.
        gEditConstrDlg = nullptr;
        delete editor;
        return;
    }
    editor->ShowWindow(SW_SHOW);
    ::SetFocus(adsw_acadMainWnd());
}

}  // namespace

void DlgEditConstraints::OnOK()
{
    if (modeless)
        endModelessEditor(true);
    else
        CAcUiTabMainDialog::OnOK();
}

void DlgEditConstraints::OnCancel()
{
    if (modeless)
        endModelessEditor(true);
    else
        CAcUiTabMainDialog::OnCancel();
}

void DlgEditConstraints::OnClose()
{
    if (modeless)
        endModelessEditor(true);
    else
        CAcUiTabMainDialog::OnClose();
}

DlgEditConstraints* ownerEditor(CWnd* page)
{
    CDialog* owner = nullptr;
    if (!getDlgOwner(page, owner))
        return nullptr;
    // An owner that is some other dialog gives null, just like a page without an owner.
    return dynamic_cast<DlgEditConstraints*>(owner);
}

bool closeOwnerEditor(CWnd* page)
{
    DlgEditConstraints* editor = ownerEditor(page);
    if (editor == nullptr)
        return false;
    // For a modeless editor this destroys the page's window as well, but the page object lives on
    // until the timer, so the calling handler can still return.
    editor->OnOK();
    return true;
}

bool StartDlgEditConstrModal(EditConstrData& data)
{
    VlTempResourceGuard guard;
    DlgEditConstraints dialog(nullptr);
    dialog.data = data;
    return dialog.CAdUiBaseDialog::DoModal() == IDOK;
}

bool StartDlgEditConstraints(EditConstrData& data)
{
    VlTempResourceGuard guard;
    createConstrDlgModeless(data);
    return true;
}

void EndDlgEditConstraints()
{
    // Deletes at once both an editor still waiting for its timer and the open one. It must
    // therefore not be called from one of the editor's own handlers.
    deleteClosedEditor();
    endModelessEditor(false);
}
