// DlgConstrToolsTab.h - the toolbox page of the constraints editor.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>

#include "common/Trx_DlgLayout.h"

class EditConstrData;

/// Picture buttons that start the drawing commands adding constraints,
/// modules, bolt patterns and coordinate systems. A button sends its command
/// code (its id less 1024) to the editor.
class DlgConstrToolsTab : public CDialog {
public:
    enum { IDD = 216 };
    DlgConstrToolsTab();

    EditConstrData* data = nullptr;  ///< the editor's data; not used here

    /// The button of a command code, null for the code without a button.
    CButtonST* toolButton(int code);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnTool(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kToolCount = 14;
    CButtonST tools_[kToolCount];
    Trx_DlgLayout layout_;
    bool initialised_ = false;
};
