// DlgDesigner.h - the dialog designer: draws and edits a design file on its picture.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <CResizer.h>

#include "Trx_DlgDesignerData.h"
#include "frame/Export.h"

/// A modal, resizable dialog (template 227) over the design of a file below
/// the designer root: the user adds, removes, copies, moves, resizes and
/// aligns controls on the background picture, sets each one's type, contents
/// and extra text in the property panel, chooses the picture, and opens and
/// saves designs. Leaving with changes asks whether to save them.
class DlgDesigner : public CDialog {
public:
    /// path: the full path of the design to open ("" or a missing file: a new design).
    explicit DlgDesigner(const Trx_String& path, CWnd* parent = nullptr);
    ~DlgDesigner() override;

    [[nodiscard]] Trx_DlgDesignerData& design() { return m_design; }
    [[nodiscard]] bool isModified() const { return m_modified; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnOpen();
    afx_msg void OnSaveAs();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnWidth();
    afx_msg void OnHeight();
    afx_msg void OnCopy();
    afx_msg void OnAlign();
    afx_msg void OnStickRight();
    afx_msg void OnPicture();
    afx_msg void OnTypeChanged();
    afx_msg void OnPanelTextChanged();
    DECLARE_MESSAGE_MAP()

private:
    /// Asks to save a changed design: false when the user cancelled (or a
    /// save behind Yes did not happen), so the caller stops.
    bool savePrompt();
    /// The save file dialog, then the save; true when the design was saved.
    bool saveAs();
    /// Writes the design; on failure tells the user and keeps it modified.
    bool saveTo(const Trx_String& path);
    void loadDesign(const Trx_String& path);
    void updateCaption();
    [[nodiscard]] Trx_String designFolder() const;

    CButtonST m_tools[8];
    Trx_String m_path;
    Trx_DlgDesignerData m_design;
    CResizer m_resizer;
    int m_minWidth = 50;
    int m_minHeight = 50;
    bool m_modified = false;
};

/// Runs the designer on the full path of a design file (opened when it
/// exists). True when the user left with OK.
TRX_EXPORT bool StartDlgDesigner(const Trx_String& path);
