// CRectTracker of the stand-in: geometry as MFC's, and tracking loops that
// take their end point from the scripted user (trx_win_user.h).
#pragma once

#include <afxwin.h>

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8
    };

    CRectTracker();
    CRectTracker(LPCRECT rect, UINT style);
    virtual ~CRectTracker() = default;

    CRect m_rect;
    UINT m_nStyle = 0;
    int m_nHandleSize = 5;
    CSize m_sizeMin{1, 1};

    virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
    virtual void AdjustRect(int handle, LPRECT rect);
    virtual void OnChangedRect(const CRect& oldRect);
    virtual UINT GetHandleMask() const;
    virtual int GetHandleSize(LPCRECT rect = nullptr) const;

    void Draw(CDC* dc) const;
    void GetTrueRect(LPRECT rect) const;
    BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
    // Moves or resizes by the handle under the point; the end point comes from
    // the script. FALSE when cancelled or unchanged.
    BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
    BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);
    [[nodiscard]] int HitTest(CPoint point) const;
    [[nodiscard]] int NormalizeHit(int handle) const;

protected:
    void GetHandleRect(int handle, CRect* out) const;
    void GetModifyPointers(int handle, LONG** x, LONG** y, LONG* dx, LONG* dy) const;
    BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo, const char* kind);
    BOOL m_bAllowInvert = FALSE;
    CRect m_rectLast;
};
