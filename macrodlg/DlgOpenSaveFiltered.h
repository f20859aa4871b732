// DlgOpenSaveFiltered.h - the dialog that picks a file of one folder from prepared name lists.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <CResizer.h>
#include <Trx_String.h>
#include <Trx_StringArray.h>

/// A resizable modal dialog (template 231) that picks a file name for
/// opening or saving from two lists the owner prepares: list 1 is shown while
/// the check box is clear, list 2 while it is checked. A file's path is
/// m_folder + name + m_extension. In save mode a name may be typed; a name
/// that cannot be a file name is refused, and overwriting asks first. The
/// selected entry's file can be deleted (at once; Cancel does not undo it).
/// The owner sets the members, runs the dialog and reads m_name after IDOK.
class DlgOpenSaveFiltered : public CDialog {
public:
    explicit DlgOpenSaveFiltered(CWnd* parent = nullptr);
    ~DlgOpenSaveFiltered() override;

    bool m_saveMode = false;
    Trx_StringArray m_list1;
    Trx_StringArray m_list2;
    Trx_String m_folder;     ///< the path prefix, ending with a backslash
    Trx_String m_extension;  ///< appended to a name, with its dot
    Trx_String m_name;       ///< the chosen name (the result)

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnSelChangeList();
    afx_msg void OnDblClkList();
    afx_msg void OnSecondList();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    [[nodiscard]] const Trx_StringArray& shownList() const;
    void fillList();
    [[nodiscard]] Trx_String pathOf(const Trx_String& name) const;
    [[nodiscard]] bool confirmOverwrite() const;

    CListBox m_list;
    CButtonST m_delete;
    CResizer m_resizer;
    int m_minWidth = 50;
    int m_minHeight = 50;
};

/// Runs the dialog for the owner's property files: in save or open mode, on
/// the folder, the extension and the two name lists. True with the chosen
/// name on OK. Deleted files leave both lists whatever the result, since they
/// are gone from the folder.
bool StartDlgOpenSaveFiltered(bool saveMode, const Trx_String& folder, const Trx_String& extension,
                              Trx_StringArray& list1, Trx_StringArray& list2, Trx_String& name);
