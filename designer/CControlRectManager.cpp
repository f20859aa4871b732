// CControlRectManager.cpp - the rectangles of a designed dialog and their selection.
#include "CControlRectManager.h"

// Keeps a list of control rectangles and a selection drawn from it, and turns mouse clicks into
// changes of both. A click is first tested against the rectangles; a hit changes the selection and
// may start a drag, while a miss may start a rubber band. The band and the group move both use
// this object's own m_rect as working space, so its content counts only during such an action.
// Windows follow through each rectangle's moveTo, and the parent must be set before clicks are
// handled.
void CControlRectManager::addRect(CControlRect* rect)
{
    if (!rect)
        return;
    m_all.Add(rect);
    // Each older window goes directly behind the new one, so the newest lies on top.
    for (int i = 0; i < count(); ++i) {
        CControlRect* other = rectAt(i);
        if (other == rect || !::IsWindow(other->wnd().GetSafeHwnd()))
            continue;
        other->wnd().SetWindowPos(&rect->wnd(), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    }
}

// A rectangle without a window reports the id 0, so searching for 0 finds the first of those.
int CControlRectManager::findRect(int id) const
{
    for (int i = 0; i < count(); ++i)
        if (rectAt(i)->controlId() == id)
            return i;
    return -1;
}

void CControlRectManager::removeRect(int id)
{
    int i = findRect(id);
    if (i < 0)
        return;
    // Must come before the removal: clearSelection resets the flags by going through m_all, so a
    // rectangle already taken out would keep its flag, and m_selected would still point to it.
    clearSelection();
    m_all.RemoveAt(i);
}

bool CControlRectManager::isSelected(CControlRect* rect) const
{
    for (int i = 0; i < selectedCount(); ++i)
        if (selectedAt(i) == rect)
            return true;
    return false;
}

bool CControlRectManager::select(CControlRect* rect)
{
    if (!rect || isSelected(rect))
        return false;
    addToSelection(rect);
    return true;
}

void CControlRectManager::addToSelection(CControlRect* rect)
{
    if (!rect)
        return;
    m_selected.Add(rect);
    rect->m_selected = true;
}

bool CControlRectManager::deselect(CControlRect* rect)
{
    bool was = false;
    // Runs backwards so that a removal does not shift entries still to be visited, and does not
    // stop at the first match because addToSelection can append the same rectangle twice.
    for (int i = selectedCount() - 1; i >= 0; --i)
        if (selectedAt(i) == rect) {
            m_selected.RemoveAt(i);
            was = true;
        }
    if (rect)
        rect->m_selected = false;
    return was;
}

void CControlRectManager::toggleSelection(CControlRect* rect)
{
    if (isSelected(rect))
        deselect(rect);
    else
        select(rect);
}

void CControlRectManager::clearSelection()
{
    // Resets the flag on all rectangles, not just the listed ones, which brings the flags and the
    // emptied list back in step.
    for (int i = 0; i < count(); ++i)
        rectAt(i)->m_selected = false;
    m_selected.RemoveAll();
}

void CControlRectManager::selectById(int id, bool clearFirst)
{
    int i = findRect(id);
    if (i < 0)
        return;
    if (clearFirst)
        clearSelection();
    addToSelection(rectAt(i));
}

int CControlRectManager::getSingleSelectedId() const
{
    return selectedCount() == 1 ? selectedAt(0)->controlId() : -1;
}

void CControlRectManager::getSelectedIds(AcArray<int>& ids) const
{
    ids.removeAll();
    for (int i = 0; i < selectedCount(); ++i)
        ids.append(selectedAt(i)->controlId());
}

CRect CControlRectManager::getSelectionBounds() const
{
    // Starts from the first selected rectangle, so the selection must not be empty. (10,10,50,30)
    // and (40,20,90,60) together give (10,10,90,60).
    CRect bounds = selectedAt(0)->m_rect;
    for (int i = 1; i < selectedCount(); ++i) {
        const CRect& r = selectedAt(i)->m_rect;
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    return bounds;
}

CControlRect* CControlRectManager::hitTestAll(CPoint point, int& hit) const
{
    for (int i = 0; i < count(); ++i) {
        hit = rectAt(i)->HitTest(point);
        // The comparison has to be with hitNothing, which is -1, because 0 is a valid hit: the top
        // left handle.
        if (hit != hitNothing)
            return rectAt(i);
    }
    hit = hitNothing;
    return nullptr;
}

bool CControlRectManager::onLButtonDown(CPoint point, UINT flags, bool rubberBand)
{
    int hit = hitNothing;
    CControlRect* rect = hitTestAll(point, hit);
    if (!rect) {
        // A click on empty space with Shift or Ctrl held keeps the selection, so a slip while
        // collecting controls does not lose it.
        if (flags & (MK_SHIFT | MK_CONTROL))
            return false;
        clearSelection();
        if (rubberBand) {
            // The tracked band is left in m_rect, where selectInBand picks it up. Inverting is
            // allowed, so it can be drawn in any direction.
            if (TrackRubberBand(m_parent, point, TRUE))
                selectInBand();
            repaint();
        }
        return false;
    }
    if (flags & MK_CONTROL) {
        toggleSelection(rect);
    } else if (flags & MK_SHIFT) {
        select(rect);
    } else {
        // Pressing on a rectangle that is already selected keeps the whole group, so it can be
        // dragged together; pressing on another one starts a new selection.
        if (!isSelected(rect))
            clearSelection();
        select(rect);
        // The middle moves the whole selection, while a handle resizes only the rectangle that was
        // hit.
        if (hit == hitMiddle)
            moveSelection(point);
        else
            rect->trackAndMove(m_parent, point, FALSE, nullptr);
    }
    repaint();
    return true;
}

void CControlRectManager::selectInBand()
{
    CRect band = m_rect;
    // A band drawn up or to the left has its edges swapped, and IntersectRect needs them in order.
    band.NormalizeRect();
    for (int i = 0; i < count(); ++i) {
        CControlRect* r = rectAt(i);
        CRect inside;
        inside.IntersectRect(&r->m_rect, &band);
        // Equal only when the rectangle lies wholly in the band: (10,10,50,30) with a band of
        // (0,0,40,40) leaves (10,10,40,30) and is not selected.
        if (inside == r->m_rect)
            select(r);
    }
}

void CControlRectManager::moveSelection(CPoint point)
{
    CRect before = getSelectionBounds();
    m_rect = before;
    if (!Track(m_parent, point, FALSE, nullptr))
        return;
    // Only the shift of the group's frame is used: from a top left of (20,10) to (35,5) gives 15
    // and -5, added to each selected rectangle, so sizes and distances stay the same.
    int dx = m_rect.left - before.left, dy = m_rect.top - before.top;
    for (int i = 0; i < selectedCount(); ++i) {
        CControlRect* r = selectedAt(i);
        CRect moved = r->m_rect;
        moved.OffsetRect(dx, dy);
        r->moveTo(moved.left, moved.top, moved.right, moved.bottom);
    }
}

void CControlRectManager::repaint() const
{
    // Invalidates with erasing, so frames of rectangles no longer selected disappear; without a
    // parent window nothing happens.
    if (m_parent && ::IsWindow(m_parent->GetSafeHwnd()))
        m_parent->Invalidate(TRUE);
}

void CControlRectManager::draw(CDC* dc) const
{
    for (int i = 0; i < count(); ++i)
        if (rectAt(i)->m_selected)
            rectAt(i)->Draw(dc);
}

bool CControlRectManager::setCursor(UINT hitTest) const
{
    for (int i = 0; i < count(); ++i)
        if (rectAt(i)->SetCursor(m_parent, hitTest))
            return true;
    return false;
}
