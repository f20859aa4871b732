// CImageListCtrl.cpp - the sibling's list view of picture thumbnails with captions.
#include "CImageListCtrl.h"

#include "TimeAndFileHelpers.h"

// DrawThumbnails rebuilds the whole list from the file and caption lists, drawing each picture
// into a cell-sized bitmap with makeThumbnail. Item i stands for file i, which lets
// GetSelectionName turn the selected position back into a file name.
IMPLEMENT_DYNAMIC(CImageListCtrl, CListCtrl)

void CImageListCtrl::Initialize(const ImageListData& data)
{
    m_look = data;
    SetBkColor(data.background);
}

// Returns a new bitmap that the caller must delete. A file that cannot be loaded gives a cell of
// plain background, so its item still appears.
HBITMAP CImageListCtrl::makeThumbnail(const Trx_String& file) const
{
    HDC screen = ::GetDC(nullptr);
    // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and would yield
    // a monochrome thumbnail.
    HBITMAP thumb = ::CreateCompatibleBitmap(screen, m_thumbWidth, m_thumbHeight);
    HDC target = ::CreateCompatibleDC(screen);
    HGDIOBJ oldTarget = ::SelectObject(target, thumb);
    RECT all{0, 0, m_thumbWidth, m_thumbHeight};
    HBRUSH face = ::CreateSolidBrush(m_look.background);
    ::FillRect(target, &all, face);
    ::DeleteObject(face);

    auto picture = static_cast<HBITMAP>(::LoadImage(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info{};
    if (picture != nullptr && ::GetObject(picture, sizeof info, &info) != 0 && info.bmWidth > 0 && info.bmHeight > 0) {
        // Fit the picture into the cell, keeping its proportions.
        int w = m_thumbWidth;
        // Fits the width first, then the height if that is too tall. In a 100 by 80 cell, a 200 by
        // 100 picture becomes 100 by 50, while a 100 by 200 one would be 200 high and so becomes
        // 40 by 80. The long long product avoids int overflow with large pictures.
        int h = static_cast<int>(static_cast<long long>(info.bmHeight) * w / info.bmWidth);
        if (h > m_thumbHeight) {
            h = m_thumbHeight;
            w = static_cast<int>(static_cast<long long>(info.bmWidth) * h / info.bmHeight);
        }
        HDC source = ::CreateCompatibleDC(screen);
        HGDIOBJ oldSource = ::SelectObject(source, picture);
        ::StretchBlt(target, (m_thumbWidth - w) / 2, (m_thumbHeight - h) / 2, w, h, source, 0, 0, info.bmWidth,
                     info.bmHeight, SRCCOPY);
        ::SelectObject(source, oldSource);
        ::DeleteDC(source);
    }
    if (picture != nullptr)
        ::DeleteObject(picture);
    ::SelectObject(target, oldTarget);
    ::DeleteDC(target);
    ::ReleaseDC(nullptr, screen);
    return thumb;
}

void CImageListCtrl::DrawThumbnails()
{
    DeleteAllItems();
    // The control lets go of the image list before that list is destroyed and rebuilt.
    SetImageList(nullptr, LVSIL_NORMAL);
    m_images.DeleteImageList();
    m_images.Create(m_thumbWidth, m_thumbHeight, ILC_COLOR24, m_imageFiles.logicalLength, 8);
    for (int i = 0; i < m_imageFiles.logicalLength; ++i) {
        CBitmap thumb;
        // The CBitmap owns the thumbnail and deletes it at the end of each pass; the image list
        // keeps its own copy.
        thumb.Attach(makeThumbnail(m_imageFiles[i]));
        int image = m_images.Add(&thumb, static_cast<CBitmap*>(nullptr));
        Trx_String caption = i < m_captions.logicalLength ? m_captions[i] : Trx_String();
        if (caption.isEmpty())
            getFileName(m_imageFiles[i], caption);
        InsertItem(i, caption.c_str(), image);
    }
    SetImageList(&m_images, LVSIL_NORMAL);
}

Trx_String CImageListCtrl::GetSelectionName() const
{
    int item = GetNextItem(-1, LVNI_SELECTED);
    if (item < 0 || item >= m_imageFiles.logicalLength)
        return {};
    return m_imageFiles[item];
}
