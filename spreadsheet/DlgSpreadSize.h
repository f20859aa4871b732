// DlgSpreadSize.h - the dialog that sets a sheet's size and edits its header texts.
#pragma once

#include <afxwin.h>

/// Edits the column and row counts of a sheet, the height of its column-header
/// row and the width of its row-header column, with the header texts in two
/// live previews (template 176). The caller sets the public fields, runs the
/// dialog modally and reads them back after OK; OK refuses a count or size
/// that is not a whole number of 0 or more.
class DlgSpreadSize : public CDialog {
public:
    explicit DlgSpreadSize(CWnd* parent = nullptr);
    ~DlgSpreadSize() override = default;

    int columns = 0;
    int rows = 0;
    int headerRowHeight = 0;  ///< pixels
    int headerColWidth = 0;   ///< pixels
    CStringArray columnHeaders;
    CStringArray rowHeaders;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangeColumns();
    afx_msg void OnChangeRows();
    afx_msg void OnChangeHeaderRowHeight();
    afx_msg void OnChangeHeaderColWidth();
    DECLARE_MESSAGE_MAP()

private:
    void setUpColumnPreview();
    void setUpRowPreview();
    void fillPreview(bool columnPreview);
    void readPreviewBack(bool columnPreview);
    int numberIn(int id);  ///< the edit's text through atoi, as typed (0 when no number)
    bool fieldIsCount(int id);

    CStringArray editedColumnHeaders_;
    CStringArray editedRowHeaders_;
    HWND columnPreview_ = nullptr;  ///< control 1025: one row, a column per header
    HWND rowPreview_ = nullptr;     ///< control 1002: one column, a row per header
};
