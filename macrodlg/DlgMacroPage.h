// DlgMacroPage.h - a page of the macro dialog: the common base of the tab pages.
#pragma once

#include <CResizer.h>
#include <acarray.h>
#include <afxwin.h>
#include <dbid.h>

#include "designer/Trx_DlgDesignerData.h"
#include "spreadsheet/Trx_Spread.h"

class MacroTabFocusList;
class MacroTabData;

/// A child dialog inside the macro dialog's tab control, showing tab
/// tabIndex of the owner's data. The pages of each tab kind derive from it;
/// on its own it shows the tab's caption.
class DlgMacroPage : public CDialog {
public:
    DlgMacroPage(int tabIndex, int kind, UINT templateId);

    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    [[nodiscard]] int kind() const { return m_kind; }
    /// Creates the hidden page inside the tab control.
    bool createPage(CWnd* tabCtrl);

    /// The size the page needs to show its tab.
    virtual void getRequiredSize(int& width, int& height);
    /// Puts the focus where a page starts.
    virtual void setInitialFocus();
    virtual void saveFocus(MacroTabFocusList& list);
    virtual void restoreFocus(MacroTabFocusList& list);
    /// Shows the tab's data anew.
    virtual void refreshPage();
    /// Reads the controls back into the tab.
    virtual void storePage();
    /// A profile page opens its profile-advanced dialog at once.
    virtual void openProfAdvanced() {}
    /// A profile page is told the single profile that was selected.
    virtual void setSingleProfile(const AcDbObjectId& id) { m_singleProfile = id; }

    /// The tab this page shows, fetched anew from the owner; null without one.
    [[nodiscard]] MacroTabData* tab();
    [[nodiscard]] Trx_DlgDesignerData& design() { return m_design; }
    [[nodiscard]] Trx_Spread& grid() { return m_grid; }

    /// True while the page accepts edits; false during its own apply, so that
    /// the focus changes and refills an apply causes start no second one.
    bool live = false;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // Enter and Escape in a child dialog never end it.
    void OnOK() override {}
    void OnCancel() override {}

    /// Tab and Shift+Tab over a page's three areas: 1 the designed controls,
    /// 2 the grid, 3 the fixed row (ids in Tab order, the area there only
    /// while its first control is visible). False when the grid moves the
    /// focus itself; true, the key consumed, otherwise.
    bool tabOverAreas(Trx_DlgDesignerData& design, Trx_Spread& grid, const int* rowIds, int rowCount);
    /// Focuses the first (or last) control of an area; false when it cannot
    /// take the focus.
    bool focusArea(int area, bool first, Trx_DlgDesignerData& design, Trx_Spread& grid, const int* rowIds,
                   int rowCount);

    /// A key the page's own areas share: Tab and Shift+Tab over the areas
    /// (rowIds as for tabOverAreas), Enter applies the page or ends the
    /// grid's edit, Escape closes the dialog, F12 opens the tab's design in
    /// the designer. True when the key is consumed.
    bool onKeyDown(MSG* msg, const int* rowIds, int rowCount);

    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnGridChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnGridIgnored(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    AcDbObjectId m_singleProfile;
    Trx_DlgDesignerData m_design;
    Trx_Spread m_grid;
    CResizer m_resizer;

private:
    UINT m_templateId;
    int m_tabIndex;
    int m_kind;
};

/// Helpers through which a page reaches its macro dialog; each answers
/// null, false or nothing when the page has no owner.
class DlgMacro;
class MacroData;
class MacroTabData;

DlgMacro* getOwnerMacroDlg(CWnd* page);
MacroTabData* getOwnerTab(CWnd* page, int index);
MacroData* getOwnerMacroData(CWnd* page);
MacroTabFocusList* getOwnerFocusList(CWnd* page);
bool getOwnerObjectIds(CWnd* page, AcArray<AcDbObjectId>& ids);
/// Runs the owner's close; the page must touch none of its members after it.
void closeOwnerDialog(CWnd* page);
