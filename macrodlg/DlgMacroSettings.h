// DlgMacroSettings.h - the general settings of one connection macro.
#pragma once

#include <MacroSettingsData.h>
#include <afxcmn.h>
#include <afxwin.h>

#include "macrodlg/DlgMacroFilterAngleTab.h"
#include "macrodlg/DlgMacroFilterSizeTab.h"
#include "macrodlg/DlgMacroSetListsTab.h"
#include "macrodlg/DlgMacroSetTextsTab.h"
#include "macrodlg/DlgMacroSetVarsTab.h"
#include "standards/DlgStandardsMappingPage.h"

/// A modal dialog with a tab control whose pages edit the dialog's own copy
/// of a macro's settings; the opener fills `settings` and writes it back to
/// the macro after an OK. The pages are placed once: the dialog has no size
/// of its own to keep.
class DlgMacroSettings : public CDialog {
public:
    enum { IDD = 8141 };
    explicit DlgMacroSettings(CWnd* parent = nullptr);

    MacroSettingsData settings;
    DlgMacroFilterAngleTab anglePage;
    DlgMacroFilterSizeTab sizePage;
    DlgMacroSetListsTab listsPage;
    DlgMacroSetVarsTab varsPage;
    DlgMacroSetTextsTab textsPage;
    DlgStandardsMappingPage standardsPage;

    void createSettingsPages();
    void placeSettingsPages();
    void showSettingsPage();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CDialog* page(int index);

    CTabCtrl tab_;
};

/// Ends the settings dialog a page belongs to as cancelled; false when the
/// page has no owning dialog.
bool cancelOwnerDialog(CWnd* page);
