// VlSSHostDlgHolder.cpp - owner of the hidden dialog in which a bill's sheet lives.
#include "spreadsheet/VlSSHostDlgHolder.h"

#include <aced.h>

#include <new>

#include "frame/VlTempResourceGuard.h"
#include "resources/DlgSpreadHost_ids.h"
#include "spreadsheet/DlgSpreadHost.h"

VlSSHostDlgHolder::~VlSSHostDlgHolder()
{
    if (dialog_) {
        if (dialog_->m_hWnd && ::IsWindow(dialog_->m_hWnd))
            dialog_->DestroyWindow();
        delete dialog_;
        dialog_ = nullptr;
    }
}

bool VlSSHostDlgHolder::create()
{
    if (created_)
        return true;
    VlTempResourceGuard guard;
    CWnd* mainWindow = CWnd::FromHandle(adsw_acadMainWnd());
    auto* dialog = new (std::nothrow) DlgSpreadHost(mainWindow);
    if (!dialog)
        return false;
    // Without the visible style in its template, the dialog stays hidden.
    if (!dialog->Create(IDD_SPREAD_HOST, mainWindow)) {
        delete dialog;
        return false;
    }
    dialog_ = dialog;
    if (mainWindow)
        mainWindow->SetFocus();
    created_ = true;
    return true;
}

Trx_Spread* VlSSHostDlgHolder::sheet() const
{
    return created_ && dialog_ && dialog_->m_sheet.isCreated() ? &dialog_->m_sheet : nullptr;
}
