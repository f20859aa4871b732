// CButtonST.cpp - the sibling's picture button: icons, bitmaps, tooltips, flat look
#include "CButtonST.h"

// The button takes over the bitmaps handed to SetBitmaps and deletes them here or when a different
// one replaces them, so the caller must not delete them as well.
CButtonST::~CButtonST()
{
    freeBitmaps();
}

void CButtonST::freeBitmaps()
{
    if (bitmap_ != nullptr)
        ::DeleteObject(bitmap_);
    // Both states may share one handle, which must be deleted only once.
    if (bitmapOut_ != nullptr && bitmapOut_ != bitmap_)
        ::DeleteObject(bitmapOut_);
    bitmap_ = nullptr;
    bitmapOut_ = nullptr;
}

void CButtonST::SetFlat(BOOL flat, BOOL)
{
    flat_ = flat;
}

void CButtonST::DrawFlatFocus(BOOL draw, BOOL)
{
    flatFocus_ = draw;
}

void CButtonST::DrawBorder(BOOL draw, BOOL)
{
    border_ = draw;
}

void CButtonST::DrawDisabledInColor(BOOL inColor, BOOL)
{
    disabledInColor_ = inColor;
}

void CButtonST::SetTooltipText(LPCTSTR text, BOOL)
{
    tooltip_ = text;
}

DWORD CButtonST::SetIcon(int iconId)
{
    LPCTSTR name = MAKEINTRESOURCE(iconId);
    HICON icon = ::LoadIcon(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
    iconId_ = icon != nullptr ? iconId : 0;
    // Without a window only the id is kept; the icon is not passed on later by this method.
    if (GetSafeHwnd() != nullptr)
        CButton::SetIcon(icon);
    return icon != nullptr ? 0 : 1;
}

void CButtonST::SetAlign(BYTE align, BOOL)
{
    align_ = align;
}

void CButtonST::OffsetColor(BYTE color, short shade, BOOL)
{
    // Only the shade for colour index 0 is stored; other indexes are ignored.
    if (color == 0)
        colorOffset_ = shade;
}

DWORD CButtonST::SetBitmaps(HBITMAP bitmap, COLORREF transparent, HBITMAP bitmapOut, COLORREF transparentOut)
{
    // Setting the current handle again must not delete the bitmap that is about to be shown.
    if (bitmap != bitmap_)
        freeBitmaps();
    bitmap_ = bitmap;
    bitmapOut_ = bitmapOut;
    transparent_ = transparent;
    transparentOut_ = transparentOut;
    if (GetSafeHwnd() != nullptr)
        CButton::SetBitmap(bitmap);
    return bitmap != nullptr ? 0 : 1;
}
