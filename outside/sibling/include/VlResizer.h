// VlResizer.h - the sibling's helper that makes room in a dialog for named
// sets of controls.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

/// Keeps each listed control's size and its distance to the dialog's top or
/// bottom edge (the left distance always) when the dialog is stretched.
/// Controls belong to named sets, which can be hidden as a whole.
class VlResizer {
public:
    enum Anchor { kBottom = 0, kTop = 1 };

    /// Forgets the controls; the dialog whose controls are listed next.
    void init(CWnd* dialog);
    /// Lists a control of the dialog in the set `name`; false when the
    /// dialog has no such control.
    bool addCtrl(int id, const char* name, Anchor anchor);
    /// Hides every control of the set.
    void hideCtrlsWithName(const char* name);
    /// Grows the dialog's window by dx and dy pixels; the listed controls
    /// follow their edges. False before init.
    bool stretchWindow(int dx, int dy);

private:
    struct Entry {
        int id;
        std::string name;
        Anchor anchor;
    };
    CWnd* dialog_ = nullptr;
    std::vector<Entry> entries_;
};
