// CColorStatic.h - the sibling's label with a text colour of its own
#pragma once

#include <afxwin.h>

/// A static text that keeps a text colour, for labels that mark a state (the
/// nuts and washers of the bolt-advanced dialog). It takes over a template's
/// static by SubclassDlgItem; the colour is kept by the object and read back
/// by the getter. Nothing is drawn.
class CColorStatic : public CStatic {
public:
    void SetTextColor(COLORREF color) { color_ = color; }
    [[nodiscard]] COLORREF GetTextColor() const { return color_; }

private:
    COLORREF color_ = RGB(0, 0, 0);
};
