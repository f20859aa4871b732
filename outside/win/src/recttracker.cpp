// CRectTracker: handles, hit testing, move and resize by a handle, rubber
// bands. The tracking loops end where the scripted user says.
#include "win_internal.h"

#include <afxext.h>
#include <trx_win_user.h>

// Keeps a rectangle that can be drawn with handles, hit tested, and moved or resized. Track finds
// the handle under a point and TrackRubberBand starts from an empty rectangle; both end in
// TrackHandle, which asks the scripted user for the end point and applies the whole drag in one
// go. m_rect may be stored inverted, with right less than left, so drawing and hit testing work on
// normalized copies and NormalizeHit maps the handle back.
CRectTracker::CRectTracker() = default;
CRectTracker::CRectTracker(LPCRECT rect, UINT style) : m_rect(rect), m_nStyle(style)
{
}

void CRectTracker::DrawTrackerRect(LPCRECT, CWnd*, CDC*, CWnd*)
{
}
void CRectTracker::AdjustRect(int, LPRECT)
{
}
void CRectTracker::OnChangedRect(const CRect&)
{
}
UINT CRectTracker::GetHandleMask() const
{
    UINT mask = 0x0F;
    // Edge handles appear only where they fit between the corners: with a handle size of 5, a
    // width of 20 leaves 5 and adds top and bottom, while 19 leaves 4 and does not.
    int size = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - size > 4)
        mask |= 0x50;
    if (std::abs(m_rect.Height()) - size > 4)
        mask |= 0xA0;
    return mask;
}
int CRectTracker::GetHandleSize(LPCRECT rect) const
{
    CRect r = rect ? CRect(rect) : m_rect;
    int size = m_nHandleSize;
    // Handles inside the rectangle shrink to half its shorter side so that opposite ones do not
    // overlap: size 5 in a height of 6 becomes 3.
    if (!(m_nStyle & resizeOutside)) {
        int w = std::abs(r.Width()), h = std::abs(r.Height());
        size = std::min(size, std::min(w, h) / 2);
    }
    return size;
}

void CRectTracker::GetTrueRect(LPRECT out) const
{
    CRect r = m_rect;
    r.NormalizeRect();
    int inflate = (m_nStyle & (resizeOutside | hatchedBorder)) ? GetHandleSize() - 1 : 0;
    r.InflateRect(inflate, inflate);
    *out = r;
}

// Handles 0-7 at the corners (TL, TR, BR, BL) and edge middles (T, R, B, L).
void CRectTracker::GetHandleRect(int handle, CRect* out) const
{
    CRect r = m_rect;
    r.NormalizeRect();
    int size = GetHandleSize();
    // Outside handles still share one pixel with the rectangle: with left at 10 and size 5, the
    // left handles span 6 to 11, right end excluded.
    int off = (m_nStyle & resizeOutside) ? size - 1 : 0;
    r.InflateRect(off, off);
    int cx = (r.left + r.right - size) / 2, cy = (r.top + r.bottom - size) / 2;
    int xs[8] = {r.left, r.right - size, r.right - size, r.left, cx, r.right - size, cx, r.left};
    int ys[8] = {r.top, r.top, r.bottom - size, r.bottom - size, r.top, cy, r.bottom - size, cy};
    *out = CRect(xs[handle], ys[handle], xs[handle] + size, ys[handle] + size);
}

int CRectTracker::HitTest(CPoint pt) const
{
    CRect trueRect;
    GetTrueRect(&trueRect);
    if (!trueRect.PtInRect(pt))
        return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (!(mask & (1u << i)))
                continue;
            CRect h;
            GetHandleRect(i, &h);
            if (h.PtInRect(pt))
                return NormalizeHit(i);
        }
    }
    CRect r = m_rect;
    r.NormalizeRect();
    // The true rectangle includes the band around outside handles; a point in that band but on no
    // handle is a miss.
    if ((m_nStyle & resizeOutside) && !r.PtInRect(pt))
        return hitNothing;
    return hitMiddle;
}

int CRectTracker::NormalizeHit(int handle) const
{
    if (handle == hitMiddle || handle == hitNothing)
        return handle;
    // Turns the handle as seen into the one that owns the stored edge. With left 50 and right 10,
    // the visible top left is handle 0 and becomes 1, because m_rect.right holds the 10.
    bool flipX = m_rect.Width() < 0, flipY = m_rect.Height() < 0;
    static const int swapX[8] = {1, 0, 3, 2, 4, 7, 6, 5};
    static const int swapY[8] = {3, 2, 1, 0, 6, 5, 4, 7};
    if (flipX)
        handle = swapX[handle];
    if (flipY)
        handle = swapY[handle];
    return handle;
}

BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const
{
    if (hitTest != HTCLIENT || !wnd)
        return FALSE;
    POINT p;
    GetCursorPos(&p);
    wnd->ScreenToClient(&p);
    int hit = HitTest(CPoint(p));
    if (hit < 0)
        return FALSE;
    static const int shapes[9] = {32642, 32643, 32642, 32643, 32645, 32644, 32645, 32644, 32646};
    ::SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(shapes[hit])));
    return TRUE;
}

void CRectTracker::Draw(CDC* dc) const
{
    if (!dc)
        return;
    CRect r = m_rect;
    r.NormalizeRect();
    CBrush* black = CBrush::FromHandle((HBRUSH)GetStockObject(BLACK_BRUSH));
    if (m_nStyle & (solidLine | dottedLine))
        dc->FrameRect(&r, black);
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i)
            if (mask & (1u << i)) {
                CRect h;
                GetHandleRect(i, &h);
                dc->FillSolidRect(&h, RGB(0, 0, 0));
            }
    }
}

void CRectTracker::GetModifyPointers(int handle, LONG** x, LONG** y, LONG* dx, LONG* dy) const
{
    // Gives pointers into m_rect itself, so writing through them changes the tracker. An axis the
    // handle does not move stays null.
    auto* self = const_cast<CRectTracker*>(this);
    *x = nullptr;
    *y = nullptr;
    switch (handle) {
        case hitTopLeft:
            *x = &self->m_rect.left;
            *y = &self->m_rect.top;
            break;
        case hitTopRight:
            *x = &self->m_rect.right;
            *y = &self->m_rect.top;
            break;
        case hitBottomRight:
            *x = &self->m_rect.right;
            *y = &self->m_rect.bottom;
            break;
        case hitBottomLeft:
            *x = &self->m_rect.left;
            *y = &self->m_rect.bottom;
            break;
        case hitTop:
            *y = &self->m_rect.top;
            break;
        case hitRight:
            *x = &self->m_rect.right;
            break;
        case hitBottom:
            *y = &self->m_rect.bottom;
            break;
        case hitLeft:
            *x = &self->m_rect.left;
            break;
        case hitMiddle:
            *x = &self->m_rect.left;
            *y = &self->m_rect.top;
            break;
        default:
            break;
    }
    if (dx)
        *dx = 0;
    if (dy)
        *dy = 0;
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint start, CWnd*, const char* kind)
{
    CRect old = m_rect;
    POINT end{};
    bool answered = trxwin::trackEnd(kind, start, end);
    (void)wnd;
    if (!answered) {
        m_rect = old;
        return FALSE;
    }
    int dx = end.x - start.x, dy = end.y - start.y;
    // A move shifts all four edges; the pointers for hitMiddle cover only left and top and would
    // resize instead.
    if (handle == hitMiddle) {
        m_rect.OffsetRect(dx, dy);
    } else {
        LONG *x, *y;
        GetModifyPointers(handle, &x, &y, nullptr, nullptr);
        if (x)
            *x += dx;
        if (y)
            *y += dy;
    }
    // Dragging the right edge of 10 to 50 by -60 gives 10 to -10, normalized to -10 to 10 unless
    // inversion is allowed. AdjustRect comes afterwards and may still undo the change, which then
    // counts as no change.
    if (!m_bAllowInvert)
        m_rect.NormalizeRect();
    AdjustRect(handle, &m_rect);
    if (m_rect == old)
        return FALSE;
    OnChangedRect(old);
    return TRUE;
}

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo)
{
    int hit = HitTest(point);
    if (hit < 0)
        return FALSE;
    m_bAllowInvert = allowInvert;
    return TrackHandle(hit, wnd, point, clipTo, "track");
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert)
{
    // Dropped before tracking starts, so the previous rectangle is lost even if the user cancels.
    // Dragging the bottom right corner from (10, 20) to (30, 5) gives top 20 and bottom 5, which
    // are swapped unless inversion is allowed.
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    m_bAllowInvert = allowInvert;
    return TrackHandle(hitBottomRight, wnd, point, nullptr, "rubberband");
}
