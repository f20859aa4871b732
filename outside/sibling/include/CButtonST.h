// CButtonST.h - the sibling's picture button: icons, bitmaps, tooltips, flat look
#pragma once

#include <afxwin.h>

/// A push button that shows an icon or a bitmap. It takes over a template's
/// button by SubclassDlgItem. The picture goes into the button window (as
/// BM_SETIMAGE does), so it can be read back from there; the drawing options
/// are kept by the object and read back by the getters. Nothing is drawn.
class CButtonST : public CButton {
public:
    CButtonST() = default;
    CButtonST(const CButtonST&) = delete;
    CButtonST& operator=(const CButtonST&) = delete;
    ~CButtonST() override;

    /// A flat button shows its frame only under the mouse.
    void SetFlat(BOOL flat = TRUE, BOOL repaint = TRUE);
    /// Whether a flat button draws a focus rectangle.
    void DrawFlatFocus(BOOL draw, BOOL repaint = TRUE);
    /// Whether the frame is drawn at all.
    void DrawBorder(BOOL draw = TRUE, BOOL repaint = TRUE);
    /// Whether a disabled button still shows its picture in colour, not grayed.
    void DrawDisabledInColor(BOOL inColor = TRUE, BOOL repaint = TRUE);
    void SetTooltipText(LPCTSTR text, BOOL activate = TRUE);
    /// Where the picture stands beside the caption (0 left of it, 1 above it,
    /// 2 right of it).
    void SetAlign(BYTE align, BOOL repaint = TRUE);
    /// Shifts one of the button's colours (0 the face behind the picture) by
    /// `shade` levels.
    void OffsetColor(BYTE color, short shade, BOOL repaint = TRUE);
    /// Shows the icon resource of that id, found through the current resource
    /// handle. 0 on success, 1 when there is no such icon.
    DWORD SetIcon(int iconId);
    /// Shows a bitmap; its pixels of the transparent colour let the face show
    /// through. The button owns the bitmap from then on. 0 on success, 1 for none.
    DWORD SetBitmaps(HBITMAP bitmap, COLORREF transparent, HBITMAP bitmapOut = nullptr, COLORREF transparentOut = 0);

    /// \name What the button was given
    /// @{
    [[nodiscard]] BOOL IsFlat() const { return flat_; }
    [[nodiscard]] BOOL DrawsFlatFocus() const { return flatFocus_; }
    [[nodiscard]] BOOL DrawsBorder() const { return border_; }
    [[nodiscard]] BOOL DrawsDisabledInColor() const { return disabledInColor_; }
    [[nodiscard]] const CString& GetTooltipText() const { return tooltip_; }
    [[nodiscard]] BYTE GetAlign() const { return align_; }
    [[nodiscard]] short GetColorOffset() const { return colorOffset_; }
    [[nodiscard]] int GetIconId() const { return iconId_; }
    [[nodiscard]] HBITMAP GetPictureBitmap() const { return bitmap_; }
    [[nodiscard]] COLORREF GetTransparentColor() const { return transparent_; }
    /// @}

private:
    void freeBitmaps();

    BOOL flat_ = TRUE;
    BOOL flatFocus_ = FALSE;
    BOOL border_ = TRUE;
    BOOL disabledInColor_ = FALSE;
    CString tooltip_;
    BYTE align_ = 0;
    short colorOffset_ = 0;
    int iconId_ = 0;
    HBITMAP bitmap_ = nullptr;
    HBITMAP bitmapOut_ = nullptr;
    COLORREF transparent_ = 0;
    COLORREF transparentOut_ = 0;
};
