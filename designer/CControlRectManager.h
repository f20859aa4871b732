// CControlRectManager.h - the rectangles of a designed dialog and their selection.
#pragma once

#include <acarray.h>
#include <afx.h>
#include <afxext.h>

#include "CControlRect.h"

/// Knows every control rectangle of a dialog in design mode and the selected
/// ones, and turns clicks into selection, moving, resizing and rubber-band
/// selection. Its own tracker rectangle serves the rubber band and the move
/// of a group. It does not own the rectangles. Selection lives twice, in the
/// selected list and in each rectangle's flag; every operation keeps the two
/// in step.
class CControlRectManager : public CRectTracker {
public:
    CControlRectManager() = default;
    ~CControlRectManager() override = default;
    CControlRectManager(const CControlRectManager&) = delete;
    CControlRectManager& operator=(const CControlRectManager&) = delete;

    void setParentWnd(CWnd* parent) { m_parent = parent; }
    [[nodiscard]] CWnd* parentWnd() const { return m_parent; }

    // ---- the rectangles
    /// Appends the rectangle and lays the newest window above the others.
    void addRect(CControlRect* rect);
    /// Position of the rectangle whose window has the id; -1 when none.
    [[nodiscard]] int findRect(int id) const;
    /// Clears the selection and forgets the rectangle (which is not deleted).
    void removeRect(int id);
    [[nodiscard]] int count() const { return static_cast<int>(m_all.GetSize()); }
    [[nodiscard]] CControlRect* rectAt(int i) const { return static_cast<CControlRect*>(m_all[i]); }

    // ---- the selection
    [[nodiscard]] bool isSelected(CControlRect* rect) const;
    /// Adds the rectangle unless it is selected; true when it was added.
    bool select(CControlRect* rect);
    /// Appends without checking and sets the flag.
    void addToSelection(CControlRect* rect);
    /// True when it was selected.
    bool deselect(CControlRect* rect);
    void toggleSelection(CControlRect* rect);
    void clearSelection();
    /// Appends the rectangle of the id (without a duplicate check), first
    /// clearing the selection when asked; nothing when no rectangle has it.
    void selectById(int id, bool clearFirst);
    [[nodiscard]] int selectedCount() const { return static_cast<int>(m_selected.GetSize()); }
    [[nodiscard]] CControlRect* selectedAt(int i) const { return static_cast<CControlRect*>(m_selected[i]); }
    /// The control id when exactly one is selected; -1 otherwise.
    [[nodiscard]] int getSingleSelectedId() const;
    /// The control ids of the selected rectangles, in selection order.
    void getSelectedIds(AcArray<int>& ids) const;
    /// The smallest rectangle around the selected ones; called with one at least.
    [[nodiscard]] CRect getSelectionBounds() const;

    // ---- mouse and painting
    /// A click in the dialog: selects, toggles, moves, resizes or starts a
    /// rubber band by the modifier flags (MK_SHIFT, MK_CONTROL). True when a
    /// rectangle was hit.
    bool onLButtonDown(CPoint point, UINT flags, bool rubberBand);
    /// Frames and handles of the selected rectangles, in the order of addition.
    void draw(CDC* dc) const;
    /// True at the first rectangle that set the cursor for the mouse's point.
    bool setCursor(UINT hitTest) const;

private:
    /// The first rectangle hit, in the order of addition, with its hit code.
    CControlRect* hitTestAll(CPoint point, int& hit) const;
    void selectInBand();
    void moveSelection(CPoint point);
    void repaint() const;

    CWnd* m_parent = nullptr;
    CPtrArray m_all;       ///< every rectangle, in the order of addition
    CPtrArray m_selected;  ///< the selected ones, in the order of selection
};
