// DlgSelectImage.h - the image selection dialog and its exported starter.
#pragma once

#include <afxwin.h>

#include <CImageListCtrl.h>
#include <CResizer.h>

#include "frame/Export.h"
#include "settingsdlg/VlSelectImageDlgData.h"

/// A resizable modal dialog (template 8719) that shows the bitmap files of
/// a VlSelectImageDlgData as thumbnails, at the size of the first one, and
/// ends with OK only when one is chosen (OK or a double click); the chosen
/// file goes into m_data.chosenName. Its size is kept under
/// "DLG_SELECT_IMAGE".
class DlgSelectImage : public CDialog {
public:
    explicit DlgSelectImage(CWnd* parent = nullptr);

    VlSelectImageDlgData m_data;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    afx_msg void OnDblClkList(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void fillList();

    CImageListCtrl m_list;
    CResizer m_resizer;
    bool m_initialised = false;
};

/// Lets the user choose one of the image files: true with the chosen file
/// in data.chosenName on OK, false with the data untouched otherwise.
TRX_EXPORT bool StartDlgSelectImage(VlSelectImageDlgData& data);
