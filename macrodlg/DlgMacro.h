// DlgMacro.h - the tabbed dialog in which a connection macro is edited, modal or modeless.
#pragma once

#include <CResizer.h>
#include <MacroData.h>
#include <acarray.h>
#include <afxcmn.h>
#include <afxwin.h>

#include <CButtonST.h>

#include "frame/Export.h"
#include "macrodlg/MacroTabFocusList.h"

class DlgMacroPage;

/// The key under which the dialog's size is kept: "DLG_MACRO_EDITVARS_" and
/// the one macro's name, or "GROUP_" and the chosen group, or the number of
/// macros and "_MACROS".
Trx_String macroDlgSizeKey(const MacroData& data);

/// One page per tab of its data (kinds 0, 1 and 3 a macro page, 2 a profile
/// page, other kinds none) and a bottom row of view, filter, clash-check,
/// reapply, standards and property-file commands. Modal it has slot -1; a
/// modeless one lives in a slot of gMacroDlgs.
class DlgMacro : public CDialog {
public:
    enum { IDD = 8131 };
    explicit DlgMacro(CWnd* parent = nullptr);
    ~DlgMacro() override;

    MacroData data;
    int slot = -1;
    MacroTabFocusList focusList;

    /// Refreshes every page from its tab (the current page's focus kept
    /// when saveFocus) and the clash check box.
    void refreshAllPages(bool saveFocus);
    /// Closes the dialog: modal, it ends with IDOK; modeless, its window goes
    /// and the object is deleted once the running handlers have returned, so
    /// a caller touches no member afterwards.
    void closeDialog();
    [[nodiscard]] int pageCount() const { return m_pages.length(); }
    /// The page of tab i, or null for a tab kind without page.
    [[nodiscard]] DlgMacroPage* page(int i) const;
    /// The size the pages need.
    void requiredSize(int& width, int& height);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnTabChange(NMHDR* hdr, LRESULT* result);
    afx_msg LRESULT OnQueryMacroDlg(WPARAM, LPARAM);
    afx_msg void OnSelectOther();
    afx_msg void OnView3();
    afx_msg void OnView0();
    afx_msg void OnView1();
    afx_msg void OnView2();
    afx_msg void OnFilter1();
    afx_msg void OnFilter2();
    afx_msg void OnClash();
    afx_msg void OnReapply();
    afx_msg void OnLoadStandards();
    afx_msg void OnReadProps();
    afx_msg void OnWriteProps();
    DECLARE_MESSAGE_MAP()

private:
    void rebuildPages();
    void destroyPages(bool deleteObjects);
    void createPages();
    void placePages();
    void showSelectedPage();
    void fillCaptionAndFilters();
    void fitToPages();
    void view(int direction);
    void filterChanged(bool first);
    [[nodiscard]] const MacroTabData* selectedTab() const;
    [[nodiscard]] Trx_String selectedName() const;

    CTabCtrl m_tab;
    CButtonST m_buttons[8];
    CResizer m_resizer;
    AcArray<DlgMacroPage*> m_pages{0, 8};
    AcArray<int> m_pageKinds{0, 8};
    // Pages of a dialog closed from inside a handler; deleted with the dialog.
    AcArray<DlgMacroPage*> m_oldPages{0, 8};
    bool m_sized = false;
    bool m_pageShownOnce = false;
    bool m_closing = false;
    int m_currentPage = -1;
    int m_minWidth = 50;
    int m_minHeight = 50;
    Trx_String m_sizeKey;
};

/// Runs the dialog modally on a copy of data and copies it back whatever the
/// end, so that the closed flag reaches the caller.
TRX_EXPORT void StartDlgMacro(MacroData& data);
/// Opens a modeless dialog in the last empty slot (else a new one) with the
/// host's main window as parent; unless keepFocus the focus goes back to
/// that window. False, the slot left empty, when the window cannot be made.
TRX_EXPORT bool StartDlgMacroModeless(bool keepFocus, MacroData& data, int& slot);
/// The current data of the dialog in slot; false for a bad or empty slot.
TRX_EXPORT bool GetDlgMacroData(int slot, MacroData& data);
/// Closes the dialog in slot; while its data is busy the close waits for a
/// 50 ms timer and true is answered at once. False for a bad or empty slot.
TRX_EXPORT bool EndDlgMacroModeless(int slot);
