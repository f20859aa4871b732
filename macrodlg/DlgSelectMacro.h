// DlgSelectMacro.h - the dialog that picks a macro file from thumbnails narrowed by a filter grid.
#pragma once

#include <afxwin.h>

#include <CButtonST.h>
#include <CImageListCtrl.h>
#include <CResizer.h>
#include <Trx_MacroPropsFilter.h>
#include <acarray.h>

#include "frame/Export.h"
#include "spreadsheet/Trx_Spread.h"

/// A resizable modal dialog (template 8717): the macros that pass the
/// sibling's filter as thumbnails with captions, and a grid of check and
/// label pairs, one row per module, that switches modules and their
/// properties on and off. The result is the chosen macro's file with the
/// extension "dwg"; the alternative button leaves with no file but the flag.
/// The filter grid can be hidden, and stays so for the next opening.
class DlgSelectMacro : public CDialog {
public:
    explicit DlgSelectMacro(CWnd* parent = nullptr);
    ~DlgSelectMacro() override;

    Trx_String m_caption;  ///< text 1116 when empty
    Trx_MacroPropsFilter m_filter;
    /// On entry whether the alternative button is offered; on exit whether it ended the dialog.
    bool m_alternative = false;
    /// Whether the hint is shown when the alternative button is not offered.
    bool m_hint = false;
    Trx_String m_result;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnShowFilter();
    afx_msg void OnAlternative();
    afx_msg void OnFilterCheckOn();
    afx_msg void OnFilterCheckOff();
    afx_msg void OnDblClkThumbnails(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void setUpGrid();
    void makeMissingPreviews();
    void fillFilterGrid();
    void buildThumbnails();
    void applyFilterShown();
    void initResizer();
    void onFilterCheck(bool on);

    CImageListCtrl m_thumbnails;
    CButtonST m_showFilter;
    CResizer m_resizer;
    Trx_Spread m_grid;
    int m_minWidth = 50;
    int m_minHeight = 50;
    bool m_filterReady = false;
    int m_frameGrowth = 140;  ///< how far the filter frame grows when the grid is shown
    bool m_filterShown = true;
    Trx_Array<Trx_StringArray> m_rows;  ///< per module its name, then its property names
};

/// Lets the user choose a macro file among names (the files whose flag is
/// set), shown as width x height thumbnails. True on OK with the chosen file
/// in result and whether the alternative button was used in alternative
/// (offered only when alternative is true on entry; hint then explains it
/// when it is not); false, both untouched, otherwise.
TRX_EXPORT bool StartDlgSelectMacro(const Trx_String& caption, const Trx_StringArray& names, const AcArray<bool>& flags,
                                    const int& width, const int& height, Trx_String& result, bool& alternative,
                                    bool hint);
/// The same with every name offered.
TRX_EXPORT bool StartDlgSelectMacro(const Trx_String& caption, const Trx_StringArray& names, const int& width,
                                    const int& height, Trx_String& result, bool& alternative, bool hint);
