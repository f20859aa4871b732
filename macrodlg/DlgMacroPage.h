// DlgMacroPage.h - a page of the macro dialog: the common base of the tab pages.
#pragma once

#include <CResizer.h>
#include <acarray.h>
#include <afxwin.h>
#include <dbid.h>

#include <initializer_list>
#include <vector>

#include "designer/Trx_DlgDesignerData.h"
#include "spreadsheet/Trx_Spread.h"

class MacroTabFocusList;
class MacroTabData;

/// A child dialog inside the macro dialog's tab control, showing tab
/// tabIndex of the owner's data. The pages of each tab kind derive from it
/// and show the tab's design, its grid and a fixed row of their own; on its
/// own it shows the tab's caption.
class DlgMacroPage : public CDialog {
public:
    /// A page that shows only the tab's caption.
    DlgMacroPage(int tabIndex, int kind, UINT templateId);
    /// A page that shows the tab's design and grid, with its fixed row:
    /// rowIds in Tab order.
    DlgMacroPage(int tabIndex, int kind, UINT templateId, std::initializer_list<int> rowIds);

    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    [[nodiscard]] int kind() const { return m_kind; }
    /// Creates the hidden page inside the tab control.
    bool createPage(CWnd* tabCtrl);

    // A page without a tab, like one that shows only its caption, keeps its
    // window's size and remembers no focus; only the caption page takes the
    // focus itself.

    /// The size the page needs to show its tab's design and grid.
    void getRequiredSize(int& width, int& height);
    /// Puts the focus where a page starts: the first designed control, else
    /// the grid's first unlocked cell, else the first control of the row.
    void setInitialFocus();
    /// Remembers the focus under the tab's name.
    void saveFocus(MacroTabFocusList& list);
    /// Puts back the focus remembered for the tab, or the initial focus.
    void restoreFocus(MacroTabFocusList& list);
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
    /// The keys of onKeyDown on a page that shows a design; Escape alone on
    /// any other.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Enter and Escape in a child dialog never end it.
    void OnOK() override {}
    void OnCancel() override {}

    /// On a page that shows a design, while it is live and has its tab: a
    /// push-button cell of the grid goes to onGridButton, a command from a
    /// designed control to onDesignedCommand, any other to onFixedCommand.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    /// A command from a designed control: a changed field or choice applies
    /// the page (a block-swap combo swaps its block first); array, value,
    /// cell-check and flexible/fixed buttons act alike on every page. True
    /// when handled.
    virtual bool onDesignedCommand(int id, int code);
    /// A command from the page's fixed controls; true when handled.
    virtual bool onFixedCommand(int, int) { return false; }
    /// A push-button cell of the grid in row: runs the array whose button
    /// reference is minus the row; false when there is none.
    virtual bool onGridButton(int row);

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
    /// Tab and Shift+Tab over the page's three areas: 1 the designed
    /// controls, 2 the grid, 3 the fixed row (there only while its first
    /// control is visible). False when the grid moves the focus itself;
    /// true, the key consumed, otherwise.
    bool tabOverAreas();
    /// Focuses the first (or last) control of an area; false when it cannot
    /// take the focus.
    bool focusArea(int area, bool first);
    /// A key the designed pages share: Tab and Shift+Tab over the areas,
    /// Enter applies the page or ends the grid's edit, Escape closes the
    /// dialog, F12 opens the tab's design in the designer. True when the key
    /// is consumed.
    bool onKeyDown(MSG* msg);

    UINT m_templateId;
    int m_tabIndex;
    int m_kind;
    bool m_showsDesign = false;
    std::vector<int> m_rowIds;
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
