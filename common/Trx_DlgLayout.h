// Trx_DlgLayout.h - keeps a resizable dialog's controls in place by per-axis rules
#pragma once

#include <afxwin.h>

#include <vector>

/// Flag bits of one axis (x: left and right edges, y: top and bottom); 0
/// scales both edges with the dialog.
enum Trx_DlgLayoutFlag {
    Trx_LayoutKeepSize = 1,   ///< the far edge moves by as much as the near edge
    Trx_LayoutKeepNear = 2,   ///< the near edge stays where it was recorded
    Trx_LayoutFollowFar = 4,  ///< the far edge moves by the change of the dialog's extent
};

/// Moves and stretches the child controls of a dialog when its size changes.
/// Attach in OnInitDialog once the controls exist, set the flags of the
/// controls that should not scale, and call relayout from WM_SIZE. Every
/// relayout starts from the rectangles recorded at attach, so resizing never drifts.
class Trx_DlgLayout {
public:
    /// One managed child: its rectangle in the dialog's client coordinates when recorded.
    struct Record {
        RECT rect = {0, 0, 0, 0};
        HWND hwnd = nullptr;
        int xFlags = 0;
        int yFlags = 0;
    };

    /// Records every child window except toolbars, all with flags 0.
    void attach(HWND dialog);
    void attach(CWnd* dialog) { attach(dialog ? dialog->GetSafeHwnd() : nullptr); }
    /// The flags of the dialog's control of that id; false when it is not recorded.
    bool setItemFlags(int id, int xFlags, int yFlags);
    /// The flags of the first record of `window`; false when it is not recorded.
    bool setWindowFlags(HWND window, int xFlags, int yFlags);
    bool setWindowFlags(CWnd* window, int xFlags, int yFlags)
    {
        return setWindowFlags(window ? window->GetSafeHwnd() : nullptr, xFlags, yFlags);
    }
    /// Places every recorded window for the dialog's present size; false when
    /// the dialog is gone or the batch move failed.
    bool relayout();

    /// Records one more window with flags 0: the new count, or 0 when not
    /// attached or no window.
    int addWindow(HWND window);
    int addWindow(CWnd* window) { return addWindow(window ? window->GetSafeHwnd() : nullptr); }
    /// Sets the flags of every record. True.
    bool setAllFlags(int xFlags, int yFlags);
    /// Sets the flags of every record whose window class is exactly `className`;
    /// how many were set.
    int setClassFlags(const char* className, int xFlags, int yFlags);

    [[nodiscard]] const std::vector<Record>& records() const { return records_; }

private:
    void record(HWND window);

    std::vector<Record> records_;
    int count_ = 0;
    HWND dialog_ = nullptr;
    RECT dialogRect_ = {0, 0, 0, 0};  ///< screen coordinates, at attach
};
