// "ToolbarWindow32": a row of buttons; a person's click on an enabled one
// sends WM_COMMAND with its id to the parent (a check button flips first).
#include "win_internal.h"

#include <commctrl.h>

namespace trxwin::detail {
namespace {

// One state per window, reached through state<ToolbarState>(h). Buttons keep the order in which
// TB_ADDBUTTONS gave them; images is only held and handed back, never drawn from here.
struct ToolbarState {
    std::vector<TBBUTTON> buttons;
    HIMAGELIST images = nullptr;
};

// The pointer leads into the buttons vector, so it holds only until the next TB_ADDBUTTONS, which
// may move the storage. Separators are passed over, so one that shares an id with a button can't
// hide it; of duplicate ids the first wins.
TBBUTTON* byId(ToolbarState* st, int id)
{
    for (auto& b : st->buttons)
        if (b.idCommand == id && !(b.fsStyle & TBSTYLE_SEP))
            return &b;
    return nullptr;
}

LRESULT onUserButton(HWND h, ToolbarState* st, int id)
{
    TBBUTTON* b = byId(st, id);
    if (!b || !(b->fsState & TBSTATE_ENABLED) || !IsWindowEnabled(h))
        return FALSE;
    // The flip comes before the send, so a parent that asks TB_ISBUTTONCHECKED while handling
    // WM_COMMAND gets the new state.
    if (b->fsStyle & TBSTYLE_CHECK)
        b->fsState ^= TBSTATE_CHECKED;
    // The parent's handler may add buttons or destroy the window, so neither b nor st is used
    // after this send.
    if (HWND parent = GetParent(h))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)h);
    return TRUE;
}

}  // namespace

LRESULT CALLBACK ToolbarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ToolbarState* st = state<ToolbarState>(h);
    // The state exists only once WM_NCCREATE has made it; past this test, every other case may use
    // st unchecked.
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ToolbarState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case TB_BUTTONSTRUCTSIZE:
            return 0;
        case TB_ADDBUTTONS: {
            auto* b = reinterpret_cast<const TBBUTTON*>(lParam);
            for (WPARAM i = 0; b && i < wParam; ++i)
                st->buttons.push_back(b[i]);
            return TRUE;
        }
        case TB_BUTTONCOUNT:
            return (LRESULT)st->buttons.size();
        case TB_ENABLEBUTTON: {
            TBBUTTON* b = byId(st, (int)wParam);
            if (!b)
                return FALSE;
            b->fsState = (BYTE)(LOWORD(lParam) ? (b->fsState | TBSTATE_ENABLED) : (b->fsState & ~TBSTATE_ENABLED));
            return TRUE;
        }
        case TB_CHECKBUTTON: {
            TBBUTTON* b = byId(st, (int)wParam);
            if (!b)
                return FALSE;
            b->fsState = (BYTE)(LOWORD(lParam) ? (b->fsState | TBSTATE_CHECKED) : (b->fsState & ~TBSTATE_CHECKED));
            return TRUE;
        }
        case TB_ISBUTTONCHECKED: {
            TBBUTTON* b = byId(st, (int)wParam);
            // -1 tells an unknown id from a button that is there but not checked (0).
            return b ? (b->fsState & TBSTATE_CHECKED) != 0 : -1;
        }
        case TB_SETIMAGELIST: {
            HIMAGELIST old = st->images;
            st->images = (HIMAGELIST)lParam;
            return (LRESULT)old;
        }
        case TRXM_USERBUTTON:
            return onUserButton(h, st, (int)wParam);
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
