// CControlRect.h - a rectangle tracker that owns one control window.
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include <memory>

/// The tracker of one live control of a designed dialog: it owns the
/// control's child window, so that moving or resizing the rectangle moves
/// the window with it. A default one has no window, a solid frame with its
/// handles outside the rectangle (style 17), handles of 5 pixels, and is not
/// selected.
class CControlRect : public CRectTracker {
public:
    /// Window kinds and their window classes.
    enum Kind { kScrollBar = 0, kStatic = 1, kButton = 2, kEdit = 3, kListBox = 4, kComboBox = 5 };

    CControlRect();
    /// Destroys the control window.
    ~CControlRect() override;
    CControlRect(const CControlRect&) = delete;
    CControlRect& operator=(const CControlRect&) = delete;

    /// The window class of a kind; "" for an unknown kind.
    static const char* className(int kind);

    /// Takes rect as the tracker's rectangle (also when it is empty) and
    /// creates the child window of the kind's class with the text, style plus
    /// WS_CHILD and WS_VISIBLE, at rect, with the parent and id.
    BOOL createWnd(DWORD exStyle, int kind, const char* text, CWnd* parent, DWORD style, const RECT& rect, UINT id);
    /// Sets the rectangle and moves the window onto it, repainting it.
    void moveTo(int left, int top, int right, int bottom);
    /// Drags from point (a handle resizes, the middle moves), then moves the
    /// window onto the resulting rectangle. FALSE when the drag was cancelled
    /// or changed nothing.
    BOOL trackAndMove(CWnd* parent, CPoint point, BOOL allowInvert, CWnd* clipTo);
    /// All eight handles, whatever the size.
    [[nodiscard]] UINT GetHandleMask() const override;

    /// The control id of the window; 0 without a window.
    [[nodiscard]] int controlId() const;
    /// The control window, made as its kind's wrapper (CButton, CEdit, ...),
    /// so that callers may take it as one.
    [[nodiscard]] CWnd& wnd() { return *m_wnd; }
    [[nodiscard]] const CWnd& wnd() const { return *m_wnd; }

    bool m_selected = false;  ///< in the manager's selection; only selected ones are drawn

private:
    std::unique_ptr<CWnd> m_wnd;
};
