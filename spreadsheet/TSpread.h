// TSpread.h - the window object of one spreadsheet control.
#pragma once

#include <afxwin.h>

/// A child window of the spreadsheet control's class "fpSpread70", wrapped
/// so that an MFC message map sees its messages before the control does.
/// The control keeps its own state in its window; this class only creates
/// it and routes messages.
class TSpread : public CWnd {
    DECLARE_DYNAMIC(TSpread)

public:
    TSpread() = default;
    ~TSpread() override = default;

    /// Makes the control window (no window name) with the given style,
    /// rectangle in the parent's client coordinates, parent and id.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// The slot in which MFC keeps the control's own window procedure while
    /// this object subclasses the window.
    WNDPROC* GetSuperWndProcAddr() override;

private:
    WNDPROC superWndProc_ = nullptr;
};
