// VlResizer.cpp - making room in a dialog for named sets of controls.
#include "VlResizer.h"

// Enlarges a dialog and moves its registered controls to make room. init comes first, since it
// sets the dialog and forgets earlier entries; addCtrl then accepts only controls that exist in
// it. Controls are looked up by id on each use, so one that has since gone is skipped.
void VlResizer::init(CWnd* dialog)
{
    dialog_ = dialog;
    entries_.clear();
}

bool VlResizer::addCtrl(int id, const char* name, Anchor anchor)
{
    if (dialog_ == nullptr || dialog_->GetDlgItem(id) == nullptr)
        return false;
    entries_.push_back({id, name, anchor});
    return true;
}

void VlResizer::hideCtrlsWithName(const char* name)
{
    if (dialog_ == nullptr)
        return;
    // Several controls may share a name, so the walk goes on after a hit.
    for (const Entry& e : entries_)
        if (e.name == name)
            if (CWnd* control = dialog_->GetDlgItem(e.id))
                control->ShowWindow(SW_HIDE);
}

bool VlResizer::stretchWindow(int dx, int dy)
{
    if (dialog_ == nullptr || !::IsWindow(dialog_->GetSafeHwnd()))
        return false;
    CRect window;
    dialog_->GetWindowRect(&window);
    dialog_->SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
    for (const Entry& e : entries_) {
        CWnd* control = dialog_->GetDlgItem(e.id);
        if (control == nullptr || e.anchor == kTop)
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        // GetWindowRect answers screen coordinates, but a child window is placed in its parent's
        // client coordinates. With dy 30 a control at top 100 moves to 130; dx widens only the
        // dialog.
        dialog_->ScreenToClient(&rect);
        control->SetWindowPos(nullptr, rect.left, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    return true;
}
