// DlgSSStringArray.h - the string-grid editor: a table of strings edited in a spreadsheet grid.
#pragma once

#include <afxwin.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"
#include "common/Trx_DlgLayout.h"
#include "frame/Export.h"
#include "spreadsheet/Trx_Spread.h"

/// A resizable modal editor (template 208) of rows of strings, one column per
/// column name and optional row names. With add/remove allowed the user may
/// insert and delete rows. On OK `rows` holds the grid's rows, each exactly
/// as long as the column count; the caller reads it after IDOK.
class DlgSSStringArray : public CDialog {
public:
    explicit DlgSSStringArray(CWnd* parent = nullptr);
    ~DlgSSStringArray() override;

    bool addRemoveAllowed = true;
    Trx_String sizeKey;
    Trx_String caption;
    Trx_Array<Trx_StringArray> rows;
    Trx_StringArray columnNames;
    Trx_StringArray rowNames;

    /// The grid, for callers that look inside the open dialog.
    Trx_Spread& grid() { return grid_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    void setUpLayout();
    void setTexts();
    void setUpGrid();
    void fillGrid();

    Trx_Spread grid_;
    Trx_DlgLayout layout_;
    int minWidth_ = 50;
    int minHeight_ = 50;
};

/// Edits rows of strings in a grid with the given column names and row names
/// (which may be empty). An empty size key stores the size under
/// "DLG_SS_STRINGARRAY". True on OK, with `rows` replaced by the edited rows;
/// false, `rows` untouched, on Cancel or when there are no column names.
TRX_EXPORT bool startGridDialog(const Trx_StringArray& columnNames, const Trx_StringArray& rowNames,
                                Trx_Array<Trx_StringArray>& rows, bool addRemoveAllowed, Trx_String sizeKey,
                                Trx_String caption);
