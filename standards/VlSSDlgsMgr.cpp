// VlSSDlgsMgr.cpp - the pool of hidden standards dialogs.
#include "standards/VlSSDlgsMgr.h"

#include <aced.h>

#include "resources/DlgStandardsSS_ids.h"
#include "standards/DlgStandardsSS.h"

VlSSDlgsMgr::VlSSDlgsMgr() = default;

VlSSDlgsMgr::VlSSDlgsMgr(const VlSSDlgsMgr& other) : m_dlgs(other.m_dlgs), m_inUse(other.m_inUse), m_ownsDialogs(false)
{
}

VlSSDlgsMgr& VlSSDlgsMgr::operator=(const VlSSDlgsMgr& other)
{
    if (this == &other)
        return *this;
    // A copy of this pool handed back lists our own dialogs: they must stay
    // alive and ours. Our dialogs that the other does not list go.
    bool ownsAll = m_ownsDialogs;
    if (m_ownsDialogs) {
        for (int i = m_dlgs.length() - 1; i >= 0; --i)
            if (!other.m_dlgs.contains(m_dlgs[i]))
                destroyDlg(i);
        for (int i = 0; i < other.m_dlgs.length(); ++i)
            ownsAll = ownsAll && m_dlgs.contains(other.m_dlgs[i]);
    }
    m_dlgs = other.m_dlgs;
    m_inUse = other.m_inUse;
    m_ownsDialogs = ownsAll;
    return *this;
}

VlSSDlgsMgr::~VlSSDlgsMgr()
{
    destroyAll();
}

DlgStandardsSS* VlSSDlgsMgr::getDlg()
{
    for (int i = 0; i < m_dlgs.length(); ++i) {
        if (!m_inUse[i] && m_dlgs[i] != nullptr) {
            m_inUse[i] = true;
            return m_dlgs[i];
        }
    }
    CWnd* parent = CWnd::FromHandle(adsw_acadMainWnd());
    auto* dialog = new (std::nothrow) DlgStandardsSS(parent);
    if (dialog == nullptr)
        return nullptr;
    // A dialog without its window has no sheet to calculate in: keeping it
    // would hand it to every later run.
    if (!dialog->Create(IDD_DLG_STANDARDS_SS, parent) || !dialog->m_sheet.isCreated()) {
        if (dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        delete dialog;
        return nullptr;
    }
    m_dlgs.append(dialog);
    m_inUse.append(true);
    return dialog;
}

Acad::ErrorStatus VlSSDlgsMgr::releaseDlg(DlgStandardsSS* dialog)
{
    int index = m_dlgs.find(dialog);
    if (dialog == nullptr || index < 0)
        return Acad::eNotApplicable;
    m_inUse[index] = false;
    return Acad::eOk;
}

void VlSSDlgsMgr::destroyAll()
{
    if (!m_ownsDialogs) {
        m_dlgs.removeAll();
        m_inUse.removeAll();
        return;
    }
    for (int i = m_dlgs.length() - 1; i >= 0; --i)
        destroyDlg(i);
    m_inUse.removeAll();
}

Acad::ErrorStatus VlSSDlgsMgr::destroyDlg(int index)
{
    if (index < 0 || index >= m_dlgs.length() || m_dlgs[index] == nullptr)
        return Acad::eNotApplicable;
    DlgStandardsSS* dialog = m_dlgs[index];
    if (dialog->GetSafeHwnd() != nullptr)
        dialog->DestroyWindow();
    delete dialog;
    m_dlgs.removeAt(index);
    if (index < m_inUse.length())
        m_inUse.removeAt(index);
    return Acad::eOk;
}
