// DlgMacroSetListsTab.h - the named lists of the macro settings.
#pragma once

#include <CButtonST.h>
#include <afxwin.h>

#include "Trx_StringArray.h"
#include "common/Trx_Array.h"
#include "spreadsheet/Trx_Spread.h"

/// Named lists of texts, each with the name of a designed dialog picture.
/// The page edits copies; the host hands them in before creating the page
/// and takes them back at OK.
class DlgMacroSetListsTab : public CDialog {
public:
    enum { IDD = 8718 };
    DlgMacroSetListsTab();

    void setLists(const Trx_StringArray& names, const Trx_Array<Trx_StringArray>& entries,
                  const Trx_StringArray& pictures);
    /// Stores the list being edited, then copies the lists back.
    void getLists(Trx_StringArray& names, Trx_Array<Trx_StringArray>& entries, Trx_StringArray& pictures);

    void showList(int index);
    void storeList(int index);

    Trx_StringArray listNames;
    Trx_Array<Trx_StringArray> listEntries;
    Trx_StringArray listPictures;
    int currentList = -1;
    Trx_Spread grid;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnListChange();
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    bool validList(int index) const;

    CComboBox listCombo_, pictureCombo_;
    CButtonST addButton_, deleteButton_;
};
