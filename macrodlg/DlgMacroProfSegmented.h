// DlgMacroProfSegmented.h - the dialog that edits the segmented profiles of a profile tab.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <MacroSubDialogData.h>

#include "common/Trx_Array.h"
#include "common/Trx_DlgLayout.h"
#include "spreadsheet/Trx_Spread.h"

/// A resizable modal dialog (template 221) on a list of segmented profiles:
/// one is chosen in the list at the top and shown with its name, clearance,
/// break flag and its table of point numbers and values, where rows can be
/// inserted and deleted. Edits change only the dialog's own array.
///
/// Use: fill `segments`, make the module's resources current, DoModal; on
/// IDOK take `segments` back (every shown edit is stored by then), otherwise
/// drop it.
class DlgMacroProfSegmented : public CDialog {
public:
    explicit DlgMacroProfSegmented(CWnd* parent = nullptr);
    ~DlgMacroProfSegmented() override;

    Trx_Array<MacroProfSegmentedData> segments;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    afx_msg void OnSelectSegment();
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    void setUpLayout();
    void showSegment(int index);
    void storeSegment(int index);
    [[nodiscard]] bool inSegments(int index) const { return index >= 0 && index < segments.logicalLength; }

    CButtonST m_insertRow;
    CButtonST m_deleteRow;
    Trx_Spread m_grid;
    Trx_DlgLayout m_layout;
    int m_current = -1;
    int m_minWidth = 50;
    int m_minHeight = 50;
};
