// Keyboard and mouse as a person uses them: key states for GetKeyState,
// keys and clicks posted to the window they reach and processed at once.
#include "win_internal.h"

#include <commctrl.h>
#include <trx_win_user.h>

namespace trxwin::detail {
namespace {

// State shared by the Win32 calls and the simulation helpers below. A key missing from the map
// counts as up.
struct Input {
    std::map<int, bool> down;
    POINT cursor{0, 0};
    HCURSOR shape = nullptr;
    int cursorCount = 0;
};
// Built on first use and never deleted, so it stays usable by code that runs during static
// destruction.
Input& input()
{
    static auto* i = new Input;
    return *i;
}

// The dialog whose keys the stand-in's own dialog manager handles: a modal
// dialog that no MFC object drives.
HWND managedDialog()
{
    // Worked out afresh for each pump, because the message handled just before may have opened or
    // closed a dialog.
    HWND m = trxwin::activeModal();
    Window* w = find(m);
    return (w && !w->permanent) ? m : nullptr;
}

// Builds the wParam of a mouse message from the button still held plus Shift and Control.
// Button-up messages pass 0, since the released button no longer counts as down.
WPARAM mouseFlags(UINT button)
{
    WPARAM f = button;
    if (GetKeyState(VK_SHIFT) < 0)
        f |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        f |= MK_CONTROL;
    return f;
}

// The target may have been destroyed while earlier messages were pumped, so it is checked just
// before each post.
void post(HWND h, UINT msg, WPARAM w, LPARAM l)
{
    if (IsWindow(h))
        PostMessage(h, msg, w, l);
}

}  // namespace
}  // namespace trxwin::detail

using namespace trxwin::detail;

SHORT GetKeyState(int vk)
{
    auto& d = input().down;
    // Testing count first keeps a mere query from inserting an entry into the map.
    bool on = d.count(vk) && d[vk];
    if (!on && (vk == VK_SHIFT || vk == VK_CONTROL)) {
        // The right-hand code directly follows the left one, so l + 1 covers it. With only
        // VK_RSHIFT down, asking for VK_SHIFT still reports down.
        int l = vk == VK_SHIFT ? VK_LSHIFT : VK_LCONTROL;
        on = (d.count(l) && d[l]) || (d.count(l + 1) && d[l + 1]);
    }
    // 0x8000 as a SHORT is negative, which is what the "< 0" tests in mouseFlags rely on. The
    // toggle bit is never set.
    return on ? (SHORT)0x8000 : 0;
}
SHORT GetAsyncKeyState(int vk)
{
    return GetKeyState(vk);
}
BOOL GetCursorPos(LPPOINT pt)
{
    if (!pt)
        return FALSE;
    *pt = input().cursor;
    return TRUE;
}
BOOL SetCursorPos(int x, int y)
{
    input().cursor = POINT{x, y};
    return TRUE;
}
HCURSOR SetCursor(HCURSOR c)
{
    HCURSOR old = input().shape;
    input().shape = c;
    auto it = cursorIds().find(c);
    // Only cursors with a nonzero id are recorded; the shape is stored either way.
    if (it != cursorIds().end() && it->second)
        trxwin::recordCursor(it->second);
    return old;
}
int ShowCursor(BOOL show)
{
    // Returns the count after the change: starting from 0, the first hide gives -1.
    return show ? ++input().cursorCount : --input().cursorCount;
}
UINT GetDoubleClickTime()
{
    return 500;
}

namespace trxwin {

// The state holds until it is set again, so a modifier set here applies to every later key and
// click until released.
void setKeyDown(int vk, bool down)
{
    input().down[vk] = down;
}
void setCursorPos(POINT p)
{
    input().cursor = p;
}

// Runs until pumpOne reports nothing more, including messages that handlers post meanwhile. dlg is
// null when no dialog needs managing.
void pumpMessagesFor(HWND dlg)
{
    while (pumpOne(dlg)) {}
}

void pressKey(int vk)
{
    HWND target = GetFocus();
    if (!target)
        target = activeModal();
    if (!target)
        target = GetActiveWindow();
    if (!target)
        return;
    post(target, WM_KEYDOWN, (WPARAM)vk, 0x00000001);
    pumpMessagesFor(managedDialog());
    // Handling the key-down may move the focus, as Tab does, so the key-up goes to whichever
    // window has it now.
    HWND now = GetFocus() ? GetFocus() : target;
    post(now, WM_KEYUP, (WPARAM)vk, (LPARAM)0xC0000001);
    pumpMessagesFor(managedDialog());
}

void typeChars(const std::string& text)
{
    for (char c : text) {
        // Focus is read again for each character, so a handler that moves it redirects the rest of
        // the text, and losing it ends the typing.
        HWND target = GetFocus();
        if (!target)
            return;
        // The unsigned char cast stops bytes above 127 from sign-extending: 0xE9 arrives as 233.
        post(target, WM_CHAR, (WPARAM)(unsigned char)c, 1);
        pumpMessagesFor(managedDialog());
    }
}

void clickAt(HWND hwnd, POINT clientPt, bool right, bool doubleClick)
{
    if (!IsWindow(hwnd))
        return;
    POINT screen = clientPt;
    ClientToScreen(hwnd, &screen);
    input().cursor = screen;
    // Capture wins over the window under the point, and hwnd is only the last resort, so a child
    // lying at clientPt gets the click instead of hwnd.
    HWND target = GetCapture();
    if (!target)
        target = WindowFromPoint(screen);
    if (!target)
        target = hwnd;
    // With hwnd's client origin at (100,50), clientPt (10,5) is screen (110,55); a child whose
    // origin is (105,50) sees (5,5).
    POINT local = screen;
    ScreenToClient(target, &local);
    LPARAM lp = MAKELPARAM(local.x, local.y);
    UINT down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    UINT up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
    UINT dbl = right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
    WPARAM button = right ? MK_RBUTTON : MK_LBUTTON;
    post(target, down, mouseFlags(button), lp);
    pumpMessagesFor(managedDialog());
    // The button-down handler may have taken capture, in which case the release belongs to the
    // capturing window, in its own coordinates.
    HWND upTarget = GetCapture() ? GetCapture() : target;
    POINT ul = screen;
    ScreenToClient(upTarget, &ul);
    post(upTarget, up, mouseFlags(0), MAKELPARAM(ul.x, ul.y));
    pumpMessagesFor(managedDialog());
    // A double click is down, up, double-click, up. The first click may have closed the target, so
    // it is checked before the second half.
    if (doubleClick && IsWindow(target)) {
        post(target, dbl, mouseFlags(button), lp);
        pumpMessagesFor(managedDialog());
        HWND t2 = GetCapture() ? GetCapture() : target;
        post(t2, up, mouseFlags(0), lp);
        pumpMessagesFor(managedDialog());
    }
}

void clickWindow(HWND hwnd, bool right, bool doubleClick)
{
    RECT rc;
    if (!GetClientRect(hwnd, &rc))
        return;
    // A client rectangle starts at (0,0), so half of right and bottom is the centre: 80 by 24
    // gives (40,12).
    clickAt(hwnd, POINT{rc.right / 2, rc.bottom / 2}, right, doubleClick);
}

void dragAt(HWND hwnd, POINT from, POINT to)
{
    if (!IsWindow(hwnd))
        return;
    POINT s = from;
    ClientToScreen(hwnd, &s);
    input().cursor = s;
    HWND target = WindowFromPoint(s);
    if (!target)
        target = hwnd;
    POINT l = s;
    ScreenToClient(target, &l);
    post(target, WM_LBUTTONDOWN, mouseFlags(MK_LBUTTON), MAKELPARAM(l.x, l.y));
    pumpMessagesFor(managedDialog());
    POINT e = to;
    // Converted only after the press has been handled, so the end point follows hwnd if that moved
    // it.
    ClientToScreen(hwnd, &e);
    input().cursor = e;
    // One move covers the whole distance, and the release goes to the same window at the same
    // point.
    HWND moveTarget = GetCapture() ? GetCapture() : target;
    POINT m = e;
    ScreenToClient(moveTarget, &m);
    post(moveTarget, WM_MOUSEMOVE, mouseFlags(MK_LBUTTON), MAKELPARAM(m.x, m.y));
    pumpMessagesFor(managedDialog());
    post(moveTarget, WM_LBUTTONUP, mouseFlags(0), MAKELPARAM(m.x, m.y));
    pumpMessagesFor(managedDialog());
}

void typeText(HWND control, const std::string& text)
{
    HWND edit = control;
    if (Window* w = find(control); w && equalsNoCase(w->className, "ComboBox")) {
        // Keys for a combo box go to its child with id 1001; without one, the combo box itself is
        // used.
        if (HWND inner = GetDlgItem(control, 1001))
            edit = inner;
    }
    if (!IsWindow(edit))
        return;
    if (GetFocus() != edit)
        SetFocus(edit);
    // If the focus did not arrive, stop here, because typeChars would send the text to whatever
    // window has it.
    if (GetFocus() != edit)
        return;
    // Selects the whole content, so the first character typed replaces the old text.
    SendMessage(edit, EM_SETSEL, 0, -1);
    if (text.empty()) {
        // With no character to replace the selection, a backspace deletes it; typeChars then has
        // nothing to send.
        post(edit, WM_CHAR, VK_BACK, 1);
        pumpMessagesFor(managedDialog());
    }
    typeChars(text);
}

bool chooseItem(HWND control, int index, bool doubleClick)
{
    // A person cannot pick from a hidden or disabled control, so such a choice fails before
    // anything is sent.
    if (!IsWindow(control) || !IsWindowVisible(control) || !IsWindowEnabled(control))
        return false;
    bool ok = SendMessage(control, TRXM_USERCHOOSE, (WPARAM)index, doubleClick ? 1 : 0) != 0;
    pumpMessagesFor(managedDialog());
    return ok;
}

bool chooseItemText(HWND control, const std::string& text, bool doubleClick)
{
    if (!IsWindow(control))
        return false;
    LRESULT i = SendMessage(control, TRXM_FINDITEM, 0, (LPARAM)text.c_str());
    // Only -1 means not found; 0 is a valid first item.
    if (i == -1)
        return false;
    return chooseItem(control, (int)i, doubleClick);
}

bool expandTreeItem(HWND tree, const std::string& path, bool expand)
{
    LRESULT i = SendMessage(tree, TRXM_FINDITEM, 0, (LPARAM)path.c_str());
    if (i == -1)
        return false;
    bool ok = SendMessage(tree, TRXM_USEREXPAND, (WPARAM)i, expand ? TVE_EXPAND : TVE_COLLAPSE) != 0;
    pumpMessagesFor(managedDialog());
    return ok;
}

bool spin(HWND updown, int direction)
{
    // Going through INT_PTR keeps the sign, so a direction of -1 survives the trip through the
    // unsigned WPARAM.
    bool ok = SendMessage(updown, TRXM_USERSPIN, (WPARAM)(INT_PTR)direction, 0) != 0;
    pumpMessagesFor(managedDialog());
    return ok;
}

bool clickToolbarButton(HWND toolbar, int id)
{
    bool ok = SendMessage(toolbar, TRXM_USERBUTTON, (WPARAM)id, 0) != 0;
    pumpMessagesFor(managedDialog());
    return ok;
}

void resizeByUser(HWND hwnd, int width, int height)
{
    if (!IsWindow(hwnd))
        return;
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    MINMAXINFO mmi{};
    // Preset to a large limit so that a window which leaves the structure alone is not clamped to
    // zero size.
    mmi.ptMaxTrackSize = POINT{100000, 100000};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
    // The minimum is applied first and the maximum last, so the maximum wins if they conflict.
    // Asking for 200 with a minimum of 300 gives 300.
    width = std::max(width, (int)mmi.ptMinTrackSize.x);
    height = std::max(height, (int)mmi.ptMinTrackSize.y);
    width = std::min(width, (int)mmi.ptMaxTrackSize.x);
    height = std::min(height, (int)mmi.ptMaxTrackSize.y);
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    // Handlers run during the resize could have destroyed the window.
    if (IsWindow(hwnd))
        SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
    pumpMessagesFor(managedDialog());
}

}  // namespace trxwin
