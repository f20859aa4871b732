// "msctls_updown32": a position in a range with an optional buddy window.
//
// Notices, as on Win32: UDM_SETPOS and UDM_SETPOS32 are silent (they write the
// buddy's text when set so). A person's click sends UDN_DELTAPOS (which may
// refuse), then WM_VSCROLL (or WM_HSCROLL) with SB_THUMBPOSITION, and writes
// the buddy's text when set so.
#include "win_internal.h"

#include <commctrl.h>

#include <cstdio>

namespace trxwin::detail {
namespace {

// Handles the messages of a spin control whose state is made at WM_NCCREATE and looked up again
// for each message. Programs set range, position and buddy by UDM_ messages; a person's step
// arrives as TRXM_USERSPIN, is offered to the parent, limited to the range and then reported. Both
// ways of moving pass through writeBuddy(). The range may run backwards, so its ends are put in
// order before limits are tested.
struct UpDownState {
    int lower = 100, upper = 0;  // Win32's default range runs backwards
    int pos = 0;
    HWND buddy = nullptr;
};

DWORD styleOf(HWND h)
{
    return (DWORD)GetWindowLongPtr(h, GWL_STYLE);
}

void writeBuddy(HWND h, UpDownState* st)
{
    if (!st->buddy || !(styleOf(h) & UDS_SETBUDDYINT))
        return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", st->pos);
    SetWindowText(st->buddy, buf);
}

int clampPos(UpDownState* st, int p)
{
    // std::clamp needs lo <= hi, which the default range of 100 to 0 would break if left unsorted.
    int lo = std::min(st->lower, st->upper), hi = std::max(st->lower, st->upper);
    return std::clamp(p, lo, hi);
}

LRESULT onCreate(HWND h, UpDownState* st)
{
    // The buddy must exist before the control, since it is taken once, as the previous sibling at
    // creation.
    if (styleOf(h) & UDS_AUTOBUDDY)
        st->buddy = GetWindow(h, GW_HWNDPREV);
    return 0;
}

LRESULT onUserSpin(HWND h, UpDownState* st, int dir)
{
    if (!IsWindowEnabled(h))
        return FALSE;
    // The range's direction decides which way "up" goes.
    int step = (st->upper >= st->lower) ? dir : -dir;
    NMUPDOWN nm{};
    nm.iPos = st->pos;
    nm.iDelta = step;
    if (notifyParentHdr(h, &nm.hdr, UDN_DELTAPOS))
        return FALSE;
    // The parent's handler may destroy the control, so the state is fetched again. The range and
    // nm.iDelta are also read only after the notice, which takes in changes the handler made.
    if (!(st = state<UpDownState>(h)))
        return FALSE;
    int np = st->pos + nm.iDelta;
    int lo = std::min(st->lower, st->upper), hi = std::max(st->lower, st->upper);
    // Wrapping jumps to the opposite end and drops the excess: in 0 to 10, 9 plus 3 gives 0 with
    // UDS_WRAP and 10 without.
    if (np < lo || np > hi)
        np = (styleOf(h) & UDS_WRAP) ? (np < lo ? hi : lo) : clampPos(st, np);
    st->pos = np;
    writeBuddy(h, st);
    HWND parent = GetParent(h);
    UINT sb = (styleOf(h) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // Handlers run by the steps before may destroy the control, hence find() ahead of both sends.
    // The message carries only 16 bits of the position.
    if (parent && find(h))
        SendMessage(parent, sb, MAKEWPARAM(SB_THUMBPOSITION, (WORD)np), (LPARAM)h);
    if (parent && find(h))
        SendMessage(parent, sb, MAKEWPARAM(SB_ENDSCROLL, (WORD)np), (LPARAM)h);
    return TRUE;
}

}  // namespace

LRESULT CALLBACK UpDownProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    UpDownState* st = state<UpDownState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<UpDownState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case WM_CREATE:
            return onCreate(h, st);
        case UDM_SETRANGE:
            // The high word is the lower end, and the casts keep the sign: 0xFFFF is -1. The
            // position is not moved.
            st->lower = (short)HIWORD(lParam);
            st->upper = (short)LOWORD(lParam);
            return 0;
        case UDM_GETRANGE:
            return MAKELONG((short)st->upper, (short)st->lower);
        case UDM_SETRANGE32:
            st->lower = (int)wParam;
            st->upper = (int)lParam;
            return 0;
        case UDM_GETRANGE32:
            if (wParam)
                *reinterpret_cast<int*>(wParam) = st->lower;
            if (lParam)
                *reinterpret_cast<int*>(lParam) = st->upper;
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            int old = st->pos;
            st->pos = clampPos(st, msg == UDM_SETPOS ? (short)LOWORD(lParam) : (int)lParam);
            writeBuddy(h, st);
            return old;
        }
        case UDM_GETPOS:
            return MAKELONG((short)st->pos, 0);
        case UDM_GETPOS32:
            if (lParam)
                *reinterpret_cast<BOOL*>(lParam) = FALSE;
            return st->pos;
        case UDM_SETBUDDY: {
            HWND old = st->buddy;
            st->buddy = (HWND)wParam;
            return (LRESULT)old;
        }
        case UDM_GETBUDDY:
            return (LRESULT)st->buddy;
        case TRXM_USERSPIN:
            return onUserSpin(h, st, (int)(INT_PTR)wParam);
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
