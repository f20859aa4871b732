// DlgArrayEntries.h - the dialog that edits one dynamic array of a macro tab.
#pragma once

#include <acarray.h>
#include <afxwin.h>
#include <dbid.h>

#include <MacroData.h>
#include <Trx_String.h>

#include "frame/Export.h"
#include "spreadsheet/Trx_Spread.h"

/// A modal dialog (template 236) on one dynamic array: its type, design,
/// dimension names, texts, two three-state flags and a grid of entries (a
/// choice, a check and a name each). Which controls show depends on the type.
/// The caller fills arrayData, objectIds and moduleName, runs the dialog and
/// takes arrayData back after OK.
class DlgArrayEntries : public CDialog {
public:
    explicit DlgArrayEntries(CWnd* parent = nullptr);
    ~DlgArrayEntries() override;

    DynArrayData arrayData;
    AcArray<AcDbObjectId> objectIds;  ///< the macros being edited
    Trx_String moduleName;            ///< the tab's module

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnTypeChange();
    afx_msg void OnEntryAction();
    DECLARE_MESSAGE_MAP()

private:
    void setUpGrid();
    void fillArrayDlg();
    void fillEntries();
    void updateTypeControls();
    void refillDimCombo(int id, int which, const Trx_String& current);
    void storeArrayDlg();

    Trx_Spread m_grid;
};

/// Lets the user edit one dynamic array of a macro tab: its type, design,
/// dimension names, texts, flags and entries. ids are the macros being edited,
/// moduleName the tab's module; both decide which dimension names are offered.
/// True, with data replaced by the edited array, on OK; false, data untouched,
/// otherwise.
TRX_EXPORT bool StartArrayDlg(DynArrayData& data, const AcArray<AcDbObjectId>& ids, const Trx_String& moduleName);
