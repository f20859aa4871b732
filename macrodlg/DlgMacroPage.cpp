// DlgMacroPage.cpp - the common behaviour of the macro dialog's pages and
// how a page reaches its dialog.
#include "macrodlg/DlgMacroPage.h"

#include <DlgOwner.h>
#include <MacroData.h>

#include "macrodlg/DlgMacro.h"
#include "resources/DlgMacro_ids.h"

DlgMacroPage::DlgMacroPage(int tabIndex, int kind, UINT templateId)
    : CDialog(templateId, nullptr), m_templateId(templateId), m_tabIndex(tabIndex), m_kind(kind)
{
}

bool DlgMacroPage::createPage(CWnd* tabCtrl)
{
    return Create(m_templateId, tabCtrl) != FALSE;
}

BOOL DlgMacroPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (MacroTabData* tab = getOwnerTab(this, m_tabIndex))
        SetDlgItemText(IDC_MACRO_PAGE_TEXT, tab->caption.c_str());
    return FALSE;
}

void DlgMacroPage::requiredSize(int& width, int& height)
{
    RECT rect{};
    GetWindowRect(&rect);
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

void DlgMacroPage::takeInitialFocus()
{
    SetFocus();
}

void DlgMacroPage::saveFocus(MacroTabFocusList&)
{
}

void DlgMacroPage::restoreFocus(MacroTabFocusList&)
{
    SetFocus();
}

void DlgMacroPage::refreshPage()
{
}

void DlgMacroPage::storePage()
{
}

BOOL DlgMacroPage::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        closeOwnerDialog(this);  // this page may be gone soon: nothing after it
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

DlgMacro* getOwnerMacroDlg(CWnd* page)
{
    CDialog* owner = nullptr;
    if (!getDlgOwner(page, owner))
        return nullptr;
    return dynamic_cast<DlgMacro*>(owner);
}

MacroTabData* getOwnerTab(CWnd* page, int index)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    return owner ? owner->data.getTab(index) : nullptr;
}

MacroData* getOwnerMacroData(CWnd* page)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    return owner ? &owner->data : nullptr;
}

MacroTabFocusList* getOwnerFocusList(CWnd* page)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    return owner ? &owner->focusList : nullptr;
}

bool getOwnerObjectIds(CWnd* page, AcArray<AcDbObjectId>& ids)
{
    DlgMacro* owner = getOwnerMacroDlg(page);
    if (!owner)
        return false;
    ids = owner->data.objectIds;
    return true;
}

void closeOwnerDialog(CWnd* page)
{
    if (DlgMacro* owner = getOwnerMacroDlg(page))
        owner->closeDialog();
}
