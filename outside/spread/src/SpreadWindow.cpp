// SpreadWindow.cpp - the "fpSpread70" window class and its procedure
#include "SpreadWindow.h"

#include <cmath>
#include <cstring>

#include <trx_win_changes.h>

#include "fpspread_user.h"

namespace trxspread {

namespace {

// The windows live on one thread. The window found last, with the count of
// window changes then: while no window went and no extra value was set, it
// still holds that state.
struct LastState {
    HWND hwnd = nullptr;
    SpreadState* state = nullptr;
    uint64_t changes = 0;
} lastStateOf;

LRESULT onNcCreate(HWND hwnd)
{
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(new SpreadState(hwnd)));
    return TRUE;
}

void onNcDestroy(HWND hwnd)
{
    auto* s = reinterpret_cast<SpreadState*>(GetWindowLongPtr(hwnd, 0));
    SetWindowLongPtr(hwnd, 0, 0);
    if (lastStateOf.state == s)
        lastStateOf = {};
    delete s;
}

void onLButtonDown(HWND hwnd, LPARAM lParam)
{
    SpreadState* s = stateOf(hwnd);
    SS_COORD col, row;
    if (s && cellAtPoint(s->sheet, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), col, row))
        fpspread_user::ClickCell(hwnd, col, row);
}

void onRButtonDown(HWND hwnd, LPARAM lParam)
{
    SpreadState* s = stateOf(hwnd);
    SS_COORD col, row;
    if (s && cellAtPoint(s->sheet, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), col, row))
        fpspread_user::RightClickCell(hwnd, col, row);
}

// With option 18 on, Tab moves the active cell while an unlocked cell is left
// in its direction; from the last (or first) one it leaves the control, so
// the dialog moves the focus on.
bool wantsTab(HWND hwnd, const MSG* msg)
{
    SpreadState* s = stateOf(hwnd);
    if (!s || !s->sheet.data().options[SSB_PROCESSTAB])
        return false;
    if (!msg || msg->message != WM_KEYDOWN || msg->wParam != VK_TAB)
        return true;
    SS_COORD col = 0, row = 0;
    return nextTabStop(*s, GetKeyState(VK_SHIFT) < 0, col, row);
}

LRESULT CALLBACK spreadProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        case WM_NCCREATE:
            return onNcCreate(hwnd);
        case WM_NCDESTROY:
            onNcDestroy(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
            onLButtonDown(hwnd, lParam);
            return 0;
        case WM_RBUTTONDOWN:
            onRButtonDown(hwnd, lParam);
            return 0;
        case WM_KEYDOWN:
            fpspread_user::PressKey(hwnd, static_cast<int>(wParam));
            return 0;
        case WM_CHAR:
            if (SpreadState* s = stateOf(hwnd); s && s->editing) {
                char c = static_cast<char>(wParam);
                fpspread_user::TypeChars(hwnd, std::string(1, c).c_str());
            }
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS |
                   (wantsTab(hwnd, reinterpret_cast<const MSG*>(lParam)) ? DLGC_WANTTAB : 0);
        case WM_COMMAND:
            return 0;  // our own codes, seen by a subclassing wrapper first
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

SpreadState* stateOf(HWND hwnd)
{
    // The window asked for last, known to be a spread: a call after call on
    // one sheet asks the window nothing while no window changed.
    if (hwnd && hwnd == lastStateOf.hwnd && trxwin::windowChanges() == lastStateOf.changes)
        return lastStateOf.state;
    if (!hwnd || !IsWindow(hwnd))
        return nullptr;
    char cls[32] = {};
    if (GetClassName(hwnd, cls, sizeof cls) <= 0 || std::strcmp(cls, SS_CLASSNAME) != 0)
        return nullptr;
    auto* s = reinterpret_cast<SpreadState*>(GetWindowLongPtr(hwnd, 0));
    if (s)
        lastStateOf = {hwnd, s, trxwin::windowChanges()};
    return s;
}

LRESULT notifyParent(SpreadState& s, UINT msg, LPARAM lParam)
{
    HWND parent = GetParent(s.hwnd);
    if (!parent)
        return 0;
    return SendMessage(parent, msg, MAKEWPARAM(GetDlgCtrlID(s.hwnd), 0), lParam);
}

void commandFromCell(SpreadState& s, WORD code, SS_COORD col, SS_COORD row)
{
    s.sendCol = col;
    s.sendRow = row;
    HWND self = s.hwnd;
    const WPARAM wParam = MAKEWPARAM(GetDlgCtrlID(self), code);
    SendMessage(self, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(self));
    if (!IsWindow(self))
        return;  // a handler may have destroyed the control
    if (HWND parent = GetParent(self))
        SendMessage(parent, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(self));
}

int colWidthPixels(const Sheet& sheet, SS_COORD col)
{
    auto it = sheet.data().colWidths.find(Sheet::norm(col));
    double units = it == sheet.data().colWidths.end() ? SS_DEFAULT_COLWIDTH : it->second;
    return static_cast<int>(std::lround(units * SS_COLUNIT_PIXELS));
}

int rowHeightPixels(const Sheet& sheet, SS_COORD row)
{
    auto it = sheet.data().rowHeights.find(Sheet::norm(row));
    double units = it == sheet.data().rowHeights.end() ? SS_DEFAULT_ROWHEIGHT : it->second;
    return static_cast<int>(std::lround(units));
}

POINT cellOrigin(const Sheet& sheet, SS_COORD col, SS_COORD row)
{
    POINT p{0, 0};
    const SheetData& d = sheet.data();
    col = Sheet::norm(col);
    row = Sheet::norm(row);
    if (col >= 1 && d.options[SSB_SHOWROWHEADERS])
        p.x += colWidthPixels(sheet, 0);
    for (SS_COORD c = 1; c < col; ++c)
        p.x += colWidthPixels(sheet, c);
    if (row >= 1 && d.options[SSB_SHOWCOLHEADERS])
        p.y += rowHeightPixels(sheet, 0);
    for (SS_COORD r = 1; r < row; ++r)
        p.y += rowHeightPixels(sheet, r);
    return p;
}

bool cellAtPoint(const Sheet& sheet, int x, int y, SS_COORD& col, SS_COORD& row)
{
    const SheetData& d = sheet.data();
    auto scan = [&](int v, bool header, SS_COORD count, auto size, SS_COORD& out) {
        if (v < 0)
            return false;
        if (header) {
            const int h = size(0);
            if (v < h) {
                out = 0;
                return true;
            }
            v -= h;
        }
        for (SS_COORD i = 1; i <= count; ++i) {
            const int w = size(i);
            if (v < w) {
                out = i;
                return true;
            }
            v -= w;
        }
        return false;
    };
    return scan(
               x, d.options[SSB_SHOWROWHEADERS], d.maxCols, [&](SS_COORD c) { return colWidthPixels(sheet, c); },
               col) &&
           scan(
               y, d.options[SSB_SHOWCOLHEADERS], d.maxRows, [&](SS_COORD r) { return rowHeightPixels(sheet, r); }, row);
}

}  // namespace trxspread

BOOL SSRegisterClass()
{
    WNDCLASS existing;
    if (GetClassInfo(nullptr, SS_CLASSNAME, &existing))
        return TRUE;
    WNDCLASS wc;
    std::memset(&wc, 0, sizeof wc);
#ifdef CS_GLOBALCLASS
    wc.style = CS_GLOBALCLASS;
#endif
    wc.lpfnWndProc = trxspread::spreadProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.lpszClassName = SS_CLASSNAME;
    return RegisterClass(&wc) != 0;
}

// The class exists as soon as the library is loaded, so windows may be made
// by class name (dialog templates) before any SS call.
static const bool kClassRegistered = SSRegisterClass();
