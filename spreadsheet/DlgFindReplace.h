// DlgFindReplace.h - the modeless find and replace window of one sheet.
#pragma once

#include <afxwin.h>

#include "Trx_String.h"

class Trx_Spread;

/// Finds, replaces and replaces all in one sheet's cell values, ignoring
/// case (template 218). It is created modeless and always on top by the
/// sheet, which owns it; it keeps the sheet's window handle, and a sheet
/// window that went away makes every action fail quietly. While it is open
/// the sheet's cell editor stays open (option 13). Formula cells are found
/// but never rewritten, and an empty find text is refused.
class DlgFindReplace : public CDialog {
public:
    explicit DlgFindReplace(Trx_Spread* sheet);
    ~DlgFindReplace() override = default;

    /// Selects the next occurrence after the active cell's selection; at the
    /// end of the sheet, with ask, offers to start again at the top.
    bool findNext(bool ask);
    /// Finds the next occurrence and replaces it, only when one was found.
    bool replace(bool ask);
    /// Replaces every occurrence in every cell and reports how many cells changed.
    int replaceAll();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnReplace();
    afx_msg void OnReplaceAll();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    Trx_Spread* sheet();
    bool refuseEmpty(const Trx_String& text);

    HWND sheetWindow_ = nullptr;
    Trx_Spread* sheet_ = nullptr;
    bool editModeWasOn_ = false;
};
