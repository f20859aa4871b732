// CResizer.cpp - moves a dialog's controls after its anchors as it is resized.
#include "CResizer.h"

namespace {

// Gives the control's rectangle in the dialog's client coordinates, the system MoveWindow expects
// for a child. A missing control gives found = false and an empty rectangle.
RECT childRect(CWnd* dialog, int id, bool& found)
{
    RECT r{};
    CWnd* child = dialog->GetDlgItem(id);
    found = child != nullptr && child->m_hWnd != nullptr;
    if (!found)
        return r;
    child->GetWindowRect(&r);
    dialog->ScreenToClient(&r);
    return r;
}

int sideOf(const RECT& r, int side)
{
    switch (side) {
        case 1:
            return r.left;
        case 2:
            return r.top;
        case 3:
            return r.right;
        default:
            return r.bottom;
    }
}

// Extent of the reference along the axis of the side.
int extentOf(const RECT& r, int side)
{
    return (side == 1 || side == 3) ? r.right - r.left : r.bottom - r.top;
}

}  // namespace

// Call it while the dialog still has its designed layout: the rectangles recorded here are the
// basis of every later Move. Table rows whose control does not exist are dropped.
bool CResizer::Init(CWnd* dialog, const CBorderInfo* table, int count)
{
    entries_.clear();
    dialog_ = nullptr;
    if (dialog == nullptr || dialog->m_hWnd == nullptr)
        return false;
    dialog_ = dialog;
    dialog->GetClientRect(&originalClient_);
    for (int i = 0; i < count; ++i) {
        bool found = false;
        RECT r = childRect(dialog, table[i].id, found);
        if (found)
            entries_.push_back({table[i], r});
    }
    return true;
}

// Reference 0 is the dialog's client area. For the current state, controls already placed in this
// pass are looked up first; otherwise the control's present window position is used. A control
// should therefore be listed after those it refers to.
RECT CResizer::referenceRect(int refId, bool original) const
{
    if (refId == 0) {
        if (original)
            return originalClient_;
        RECT client{};
        dialog_->GetClientRect(&client);
        return client;
    }
    if (original) {
        for (const Entry& e : entries_)
            if (e.info.id == refId)
                return e.original;
    } else {
        for (const auto& [id, r] : moved_)
            if (id == refId)
                return r;
    }
    bool found = false;
    return childRect(dialog_, refId, found);
}

// Every pass starts from the original rectangles, not the last positions, so rounding errors do
// not add up over many resizes.
void CResizer::Move()
{
    if (dialog_ == nullptr || dialog_->m_hWnd == nullptr)
        return;
    moved_.clear();
    for (const Entry& e : entries_) {
        const CBorder* borders[4] = {&e.info.left, &e.info.top, &e.info.right, &e.info.bottom};
        const int own[4] = {e.original.left, e.original.top, e.original.right, e.original.bottom};
        int edge[4] = {own[0], own[1], own[2], own[3]};
        // Edges tied to a reference first; edges keeping a size follow them.
        for (int k = 0; k < 4; ++k) {
            const CBorder& b = *borders[k];
            if (b.type != kKeepDistance && b.type != kScaleDistance)
                continue;
            RECT before = referenceRect(b.refId, true);
            RECT now = referenceRect(b.refId, false);
            // The distance is signed. A right edge at 290 in a client area 300 wide has -10 to the
            // right side, so at width 400 it moves to 390.
            int distance = own[k] - sideOf(before, b.side);
            // Scales with the reference: 50 from the left of a 200 wide area becomes 50 * 300 /
            // 200 = 75 at width 300. A zero original extent keeps the plain distance and avoids a
            // division by zero.
            if (b.type == kScaleDistance && extentOf(before, b.side) != 0)
                distance = distance * extentOf(now, b.side) / extentOf(before, b.side);
            edge[k] = sideOf(now, b.side) + distance;
        }
        for (int k = 0; k < 4; ++k) {
            const CBorder& b = *borders[k];
            const int width = own[2] - own[0];
            const int height = own[3] - own[1];
            // The edge is set from the opposite one, which the first loop has already placed.
            // Original edges 10 and 60 with the right now at 160 give a left of 110.
            if (b.type == kKeepWidth)
                edge[k] = k == 0 ? edge[2] - width : k == 2 ? edge[0] + width : edge[k];
            else if (b.type == kKeepHeight)
                edge[k] = k == 1 ? edge[3] - height : k == 3 ? edge[1] + height : edge[k];
        }
        RECT r{edge[0], edge[1], edge[2], edge[3]};
        // Recorded for later entries that refer to this control.
        moved_.emplace_back(e.info.id, r);
        if (CWnd* child = dialog_->GetDlgItem(e.info.id))
            child->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
}
