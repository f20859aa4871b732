// CResizer.h - the sibling's helper that moves a dialog's controls as it is resized.
#pragma once

#include <afxwin.h>

#include <vector>

/// Keeps each listed control's edges tied to a side of the dialog's client
/// area or of another control. Controls are found by id at every move, so a
/// control replaced by a window of the same id keeps its anchors. Entries are
/// applied in order: a reference control listed earlier is already moved.
class CResizer {
public:
    /// How an edge follows its reference side.
    enum AnchorType : int {
        kKeepDistance = 1,   ///< the distance to the side stays
        kScaleDistance = 2,  ///< the distance to the side grows with the reference's size
        kKeepWidth = 3,      ///< (left or right edge) the control keeps its width
        kKeepHeight = 4,     ///< (top or bottom edge) the control keeps its height
    };
    /// Sides of a reference: 1 left, 2 top, 3 right, 4 bottom.
    struct CBorder {
        int type;
        int refId;  ///< 0: the dialog's client area
        int side;
    };
    struct CBorderInfo {
        int id;
        CBorder left;
        CBorder top;
        CBorder right;
        CBorder bottom;
    };

    /// Records the current layout as the one the anchors keep. False without
    /// a dialog window; controls it cannot find are left out.
    bool Init(CWnd* dialog, const CBorderInfo* table, int count);
    /// Moves the controls to the dialog's current size; nothing before Init.
    void Move();

private:
    struct Entry {
        CBorderInfo info;
        RECT original;
    };
    RECT referenceRect(int refId, bool original) const;
    CWnd* dialog_ = nullptr;
    RECT originalClient_{};
    std::vector<Entry> entries_;
    std::vector<std::pair<int, RECT>> moved_;
};
