// DlgEditConstraints.h - the constraints editor of one macro: modules, constraints,
// geometry, variables and the toolbox.
#pragma once

#include <EditConstrData.h>
#include <acui.h>
#include <afxcmn.h>

#include <CButtonST.h>

#include "common/Trx_DlgLayout.h"
#include "frame/Export.h"
#include "macrodlg/DlgConstrGeomTab.h"
#include "macrodlg/DlgConstrListTab.h"
#include "macrodlg/DlgConstrToolsTab.h"
#include "macrodlg/DlgConstrVarsTab.h"

/// Edits the constraints of a macro's modules on a copy of the caller's data;
/// every change goes to the drawing at once through the sibling, nothing is
/// copied back. Runs modally or as the one modeless editor.
class DlgEditConstraints : public CAcUiTabMainDialog {
public:
    enum { IDD = 8715 };
    explicit DlgEditConstraints(CWnd* parent = nullptr);

    EditConstrData data;  ///< the editor's own copy
    bool modeless = false;
    int currentPage = -1;
    int zoomBusy = 0;
    int minWidth = 50;
    int minHeight = 50;

    /// \name Used by the pages
    /// @{
    /// Hides the editor and hands the editor of the drawing over.
    void beginPick();
    void endPick();
    /// Runs a toolbox command and refreshes what it changed.
    void runMacroCommand(int code);
    /// @}

    void applyAllPages();
    void fillModuleCombo();
    void selectModule();
    void refreshFromData();
    void showSelectedPage();

    DlgConstrListTab listPage;
    DlgConstrGeomTab geomPage;
    DlgConstrVarsTab varsPage;
    DlgConstrToolsTab toolsPage;

    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnModuleChange();
    afx_msg void OnSelectMacro();
    afx_msg void OnNewModule();
    afx_msg void OnRenameModule();
    afx_msg void OnRemoveModule();
    afx_msg void OnZoom();
    afx_msg void OnMacroSettings();
    afx_msg void OnTabChange(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void createPages();
    void placePages();
    void unhighlightPage();
    void selectModuleByName();

    CButtonST selectMacroButton_;
    CButtonST newModuleButton_;
    CButtonST removeModuleButton_;
    CButtonST zoomButton_;
    CComboBox moduleCombo_;
    CTabCtrl tab_;
    Trx_DlgLayout layout_;
};

/// Runs the ending of a page's Escape on the page's editor (its OnOK); false
/// when the page has no editor.
bool closeOwnerEditor(CWnd* page);
/// The editor that owns a page, or null.
DlgEditConstraints* ownerEditor(CWnd* page);

/// The open modeless editor, null when none is open.
extern DlgEditConstraints* gEditConstrDlg;

/// Runs the editor modally on a copy of data; true when it ended with OK.
TRX_EXPORT bool StartDlgEditConstrModal(EditConstrData& data);
/// Opens the one modeless editor on a copy of data; with one open already
/// nothing happens. Always true.
TRX_EXPORT bool StartDlgEditConstraints(EditConstrData& data);
/// Ends the modeless editor at once and re-posts the command prompt; with
/// none open nothing but the click timer is stopped.
TRX_EXPORT void EndDlgEditConstraints();
