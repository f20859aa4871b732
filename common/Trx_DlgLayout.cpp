// Trx_DlgLayout.cpp - keeps a resizable dialog's controls in place by per-axis rules
#include "common/Trx_DlgLayout.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "common/Trx_TypedPropertyList.h"  // equalStrings

namespace {

// The buffer the class name of a child is read into.
constexpr int kClassNameSize = 200;

// Converting a double outside the range of int is undefined behaviour, so such values are clamped
// first. 3.9 gives 3 and -3.9 gives -3.
int truncated(double v)
{
    // NaN is the one value that differs from itself; it would pass both range tests below.
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);  // toward zero
}

// One axis of one record: the new near and far edges for the recorded n and r.
void placeAxis(int flags, int n, int r, double ratio, int delta, int& nearEdge, int& farEdge)
{
    // The near edge is settled first because KeepSize derives the far edge from it. Example: edges
    // 10 and 60, dialog extent 200 growing to 300, so ratio 1.5 and delta 100. Flags 0 give 15 and
    // 90, KeepSize 15 and 65, KeepNear with FollowFar 10 and 160, KeepSize with FollowFar 110 and
    // 160.
    if (flags & Trx_LayoutKeepNear)
        nearEdge = n;
    else if ((flags & Trx_LayoutKeepSize) && (flags & Trx_LayoutFollowFar))
        nearEdge = n + delta;
    else
        nearEdge = truncated(n * ratio);

    // FollowFar is tested before KeepSize. With both set the size still holds, since both edges
    // move by delta, unless KeepNear pins the near edge; then the control stretches.
    if (flags & Trx_LayoutFollowFar)
        farEdge = r + delta;
    else if (flags & Trx_LayoutKeepSize)
        farEdge = r + (nearEdge - n);
    else
        farEdge = truncated(r * ratio);
}

}  // namespace

// Attaching again discards the earlier records together with their flags, so flags must be set
// after this call. The handle is stored even when it is no window; relayout and addWindow test it
// again.
void Trx_DlgLayout::attach(HWND dialog)
{
    records_.clear();
    count_ = 0;
    dialog_ = dialog;
    if (!::IsWindow(dialog))
        return;
    ::GetWindowRect(dialog, &dialogRect_);
    // This walks the direct children only; windows nested inside a child are not recorded and move
    // along with their parent.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[kClassNameSize] = {};
        ::GetClassName(child, className, kClassNameSize);
        // Toolbars are left out here, but addWindow applies no such test and records one if asked.
        if (!equalStrings(className, "ToolbarWindow32", false))
            record(child);
    }
}

void Trx_DlgLayout::record(HWND window)
{
    Record rec;
    rec.hwnd = window;
    ::GetWindowRect(window, &rec.rect);
    // GetWindowRect answers in screen coordinates, while DeferWindowPos places a child relative to
    // its parent's client area.
    POINT topLeft = {rec.rect.left, rec.rect.top};
    POINT bottomRight = {rec.rect.right, rec.rect.bottom};
    ::ScreenToClient(dialog_, &topLeft);
    ::ScreenToClient(dialog_, &bottomRight);
    rec.rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    records_.push_back(rec);
    // Kept equal to the number of records: it sizes the batch in relayout and is the result of
    // addWindow.
    count_ = static_cast<int>(records_.size());
}

bool Trx_DlgLayout::setItemFlags(int id, int xFlags, int yFlags)
{
    // An unknown id gives a null handle, which setWindowFlags turns into false.
    return setWindowFlags(::GetDlgItem(dialog_, id), xFlags, yFlags);
}

bool Trx_DlgLayout::setWindowFlags(HWND window, int xFlags, int yFlags)
{
    if (window == nullptr)
        return false;
    for (Record& rec : records_) {
        if (rec.hwnd == window) {
            rec.xFlags = xFlags;
            rec.yFlags = yFlags;
            return true;
        }
    }
    return false;
}

bool Trx_DlgLayout::relayout()
{
    if (!::IsWindow(dialog_))
        return false;
    RECT now = {0, 0, 0, 0};
    ::GetWindowRect(dialog_, &now);
    // Only extents are compared, so moving the dialog on the screen since attach has no effect.
    const int w0 = dialogRect_.right - dialogRect_.left, h0 = dialogRect_.bottom - dialogRect_.top;
    const int w1 = now.right - now.left, h1 = now.bottom - now.top;
    // A dialog attached at zero extent has nothing to scale by: keep the
    // recorded positions on that axis instead of dividing by zero.
    const double sx = w0 > 0 ? static_cast<double>(w1) / w0 : 1.0;
    const double sy = h0 > 0 ? static_cast<double>(h1) / h0 : 1.0;
    const int dW = w1 - w0, dH = h1 - h0;

    // The count is a starting size for the batch, not a limit.
    HDWP batch = ::BeginDeferWindowPos(count_);
    for (const Record& rec : records_) {
        if (batch == nullptr)
            break;
        int left, right, top, bottom;
        placeAxis(rec.xFlags, rec.rect.left, rec.rect.right, sx, dW, left, right);
        placeAxis(rec.yFlags, rec.rect.top, rec.rect.bottom, sy, dH, top, bottom);
        // a dialog shrunk below its recorded size must not give negative extents
        const int width = right > left ? right - left : 0;
        const int height = bottom > top ? bottom - top : 0;
        // The call may return a different handle, so the old one must not be used again. Null
        // means that the batch is lost.
        batch = ::DeferWindowPos(batch, rec.hwnd, nullptr, left, top, width, height, SWP_NOZORDER);
    }
    // After a failure EndDeferWindowPos must not be called. The moves take effect together there,
    // so a lost batch leaves the controls where they were.
    if (batch == nullptr)
        return false;
    return ::EndDeferWindowPos(batch) != FALSE;
}

int Trx_DlgLayout::addWindow(HWND window)
{
    // The rectangle is taken now but is later scaled against the dialog's size at attach, so add
    // windows before the dialog is resized.
    if (!::IsWindow(dialog_) || !::IsWindow(window))
        return 0;
    record(window);
    return count_;
}

bool Trx_DlgLayout::setAllFlags(int xFlags, int yFlags)
{
    for (Record& rec : records_) {
        rec.xFlags = xFlags;
        rec.yFlags = yFlags;
    }
    return true;
}

int Trx_DlgLayout::setClassFlags(const char* className, int xFlags, int yFlags)
{
    int set = 0;
    for (Record& rec : records_) {
        char name[kClassNameSize] = {};
        ::GetClassName(rec.hwnd, name, kClassNameSize);
        // The comparison is case-sensitive. A null class name matches nothing and gives 0.
        if (className != nullptr && std::strcmp(name, className) == 0) {
            rec.xFlags = xFlags;
            rec.yFlags = yFlags;
            ++set;
        }
    }
    return set;
}
