// DlgMacroPatternProps.h - the dialog that edits the properties of one bolt pattern.
#pragma once

#include <afxwin.h>

#include <MacroData.h>

#include "spreadsheet/Trx_Spread.h"

/// A modal dialog (template 222) on the properties of one bolt pattern of a
/// macro tab: two panels of one layout (a choice, an enable box with its
/// text, a second text, a flag and a list of texts) and four three-state
/// boxes. Every change is handed at once to the owner page, which applies it
/// to the drawing; there is no undo, so the result of the run means nothing.
/// In mode 1 only the first panel and none of the four boxes apply.
class DlgMacroPatternProps : public CDialog {
public:
    explicit DlgMacroPatternProps(CWnd* parent = nullptr);
    ~DlgMacroPatternProps() override;

    /// The page that gets the changes (a DlgMacroTab's window; none drops
    /// them), the pattern's index in its tab and the properties to show.
    void setPatternProps(HWND owner, int index, const MacroPatternProps& props);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChange();
    afx_msg void OnEnable1();
    afx_msg void OnEnable2();
    afx_msg void OnFlagB();
    afx_msg LRESULT OnGridChange(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void setUpGrid(Trx_Spread& grid, int id);
    void showPatternProps();
    void showPanel(int panel);
    void storePatternProps();
    void storePanel(int panel);
    void handOverPatternProps();
    void enableByBox(int box, int id);
    [[nodiscard]] bool secondPanelShown() const { return m_props.mode != 1; }

    Trx_Spread m_grids[2];  ///< the text list of each panel
    bool m_initialized = false;
    HWND m_owner = nullptr;
    int m_index = -1;
    MacroPatternProps m_props;
};
