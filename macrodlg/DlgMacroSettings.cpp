// DlgMacroSettings.cpp - the general settings of one connection macro.
#include "macrodlg/DlgMacroSettings.h"

#include <DlgOwner.h>
#include <Trx_Texts.h>

#include "common/Trx_TabPages.h"
#include "resources/DlgMacroSettings_ids.h"
#include "resources/DlgStandardsMappingPage_ids.h"

namespace {

// Hosts six page dialogs as children of one tab control and shows the page of the selected tab.
// Most pages hold a pointer into the dialog's settings, while the lists are handed in and fetched
// back. OnInitDialog connects and creates the pages before it selects a tab; later tab changes
// just switch visibility, so input on a hidden page stays in its controls. OnOK collects from the
// lists and standards pages before the dialog closes.
constexpr int kPageCount = 6;

}  // namespace

BEGIN_MESSAGE_MAP(DlgMacroSettings, CDialog)
ON_NOTIFY(TCN_SELCHANGE, IDC_MSET_TAB, &DlgMacroSettings::OnTabChange)
END_MESSAGE_MAP()

DlgMacroSettings::DlgMacroSettings(CWnd* parent) : CDialog(IDD, parent)
{
}

void DlgMacroSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MSET_TAB, tab_);
}

BOOL DlgMacroSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(dialString(916));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    createSettingsPages();
    tab_.SetCurSel(0);
    // SetCurSel sends no TCN_SELCHANGE, so the first page has to be shown explicitly.
    showSettingsPage();
    return TRUE;
}

CDialog* DlgMacroSettings::page(int index)
{
    // The order must match the tab indices in createSettingsPages: tab 3 gives varsPage, while -1
    // (no selection) or 6 gives null.
    CDialog* pages[kPageCount] = {&anglePage, &sizePage, &listsPage, &varsPage, &textsPage, &standardsPage};
    return index >= 0 && index < kPageCount ? pages[index] : nullptr;
}

void DlgMacroSettings::createSettingsPages()
{
    // The data is connected first because Create runs a page's OnInitDialog before it returns.
    anglePage.filters = &settings;
    sizePage.filters = &settings;
    listsPage.setLists(settings.listNames, settings.listEntries, settings.listPictures);
    varsPage.vars = &settings;
    textsPage.texts = &settings;
    standardsPage.m_data = &settings.mapping;
    tab_.InsertItem(0, dialString(917));
    anglePage.Create(DlgMacroFilterAngleTab::IDD, &tab_);
    tab_.InsertItem(1, dialString(918));
    sizePage.Create(DlgMacroFilterSizeTab::IDD, &tab_);
    tab_.InsertItem(2, dialString(919));
    listsPage.Create(DlgMacroSetListsTab::IDD, &tab_);
    tab_.InsertItem(3, dialString(875));
    varsPage.Create(DlgMacroSetVarsTab::IDD, &tab_);
    tab_.InsertItem(4, dialString(755));
    textsPage.Create(DlgMacroSetTextsTab::IDD, &tab_);
    tab_.InsertItem(5, dialString(1728));
    standardsPage.Create(IDD_STANDARDS_MAPPING_PAGE, &tab_);
    placeSettingsPages();
}

void DlgMacroSettings::placeSettingsPages()
{
    placeTabPages(tab_, {&anglePage, &sizePage, &listsPage, &varsPage, &textsPage, &standardsPage});
}

void DlgMacroSettings::showSettingsPage()
{
    for (int i = 0; i < kPageCount; ++i)
        if (page(i)->GetSafeHwnd() != nullptr)
            page(i)->ShowWindow(SW_HIDE);
    CDialog* selected = page(tab_.GetCurSel());
    if (selected != nullptr && selected->GetSafeHwnd() != nullptr)
        selected->ShowWindow(SW_SHOW);
}

void DlgMacroSettings::OnTabChange(NMHDR*, LRESULT* result)
{
    showSettingsPage();
    *result = 0;
}

void DlgMacroSettings::OnOK()
{
    // Fetched while the page windows still exist; CDialog::OnOK starts the closing of the dialog.
    listsPage.getLists(settings.listNames, settings.listEntries, settings.listPictures);
    standardsPage.storeMappings(settings.mappingsChanged);
    CDialog::OnOK();
}

bool cancelOwnerDialog(CWnd* page)
{
    CDialog* owner = nullptr;
    if (!getDlgOwner(page, owner))
        return false;
    // The qualified call skips virtual dispatch and ends the dialog with IDCANCEL, so OnOK and its
    // collecting do not run.
    owner->CDialog::OnCancel();
    return true;
}
