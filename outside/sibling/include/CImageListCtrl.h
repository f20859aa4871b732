// CImageListCtrl.h - the sibling's list view of picture thumbnails with captions.
#pragma once

#include <afxcmn.h>

#include "Trx_String.h"
#include "Trx_StringArray.h"

/// How a thumbnail list looks; the default is what every dialog passes.
struct ImageListData {
    COLORREF background = RGB(255, 255, 255);  ///< of the cells around a smaller picture
};

/// A list view (icon view) that shows picture files as thumbnails. The owner
/// binds it to its list-view control, sets the thumbnail size, the files and
/// their captions, and asks it to draw. Each item's position is its file's
/// position in m_imageFiles. A file that cannot be read as a bitmap still
/// gets its item, with a blank thumbnail.
class CImageListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CImageListCtrl)
public:
    CImageListCtrl() = default;
    CImageListCtrl(const CImageListCtrl&) = delete;
    CImageListCtrl& operator=(const CImageListCtrl&) = delete;
    ~CImageListCtrl() override = default;

    int m_thumbWidth = 64;   ///< pixels
    int m_thumbHeight = 64;  ///< pixels
    Trx_StringArray m_imageFiles;
    /// One per file; a missing or empty caption shows the file's name.
    Trx_StringArray m_captions;

    /// Takes the look; call once the control is bound.
    void Initialize(const ImageListData& data);
    /// Replaces the items by one thumbnail per image file, none selected.
    void DrawThumbnails();
    /// The image file of the selected item; empty when none is selected.
    [[nodiscard]] Trx_String GetSelectionName() const;

private:
    HBITMAP makeThumbnail(const Trx_String& file) const;

    ImageListData m_look;
    CImageList m_images;
};
