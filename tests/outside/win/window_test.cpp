// Messages around windows: creation and destruction notices, capture
// changes, bad handles, and timers seen through PeekMessage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One log shared by LogProc and the tests, built on first use. It lives as long as the program, so
// a test that reads it clears it right before the step it checks, or messages from earlier windows
// would count too.
std::vector<std::string>& seen()
{
    static std::vector<std::string> s;
    return s;
}

// Logs as "<its text>:<message>" what the tests look at.
LRESULT CALLBACK LogProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    char name[32] = "";
    // DefWindowProc stores the window's text while handling WM_NCCREATE, so there is no name to
    // read before that. Asking DefWindowProc directly, not through SendMessage, keeps this from
    // entering LogProc again.
    if (m != WM_NCCREATE)
        DefWindowProc(h, WM_GETTEXT, sizeof name, (LPARAM)name);
    std::string who = name;
    switch (m) {
        case WM_NCCALCSIZE:
            seen().push_back(who + ":nccalcsize");
            break;
        case WM_CREATE:
            seen().push_back(who + ":create");
            break;
        case WM_SHOWWINDOW:
            seen().push_back(who + ":show" + std::to_string((int)w));
            break;
        case WM_PARENTNOTIFY:
            // The low word is the event and the high word the child's id, so creating child 7 of
            // "mid" gives "mid:parentnotify:create:7". Whatever event is not WM_CREATE is logged
            // as destroy.
            seen().push_back(who + ":parentnotify:" + (LOWORD(w) == WM_CREATE ? "create:" : "destroy:") +
                             std::to_string(HIWORD(w)));
            break;
        case WM_DESTROY:
            seen().push_back(who + ":destroy");
            break;
        case WM_CAPTURECHANGED: {
            char other[32] = "-";
            // lParam is the window gaining the capture. It is null when nobody gains it, and then
            // the "-" stays.
            if (l)
                DefWindowProc((HWND)l, WM_GETTEXT, sizeof other, (LPARAM)other);
            seen().push_back(who + ":capturechanged:" + other);
            break;
        }
        default:
            break;
    }
    // Logged messages still need their default handling: WM_NCCREATE, for one, must return TRUE or
    // the window is not created.
    return DefWindowProc(h, m, w, l);
}

HWND make(const char* name, DWORD style, HWND parent, int id, DWORD exStyle = 0)
{
    // The static runs the registration on the first call only, because registering the same class
    // name twice fails.
    static bool registered = [] {
        WNDCLASS wc{};
        wc.lpszClassName = "TrxTestLog";
        wc.lpfnWndProc = &LogProc;
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    // For a child window the menu argument carries its id, which comes back in the high word of
    // WM_PARENTNOTIFY.
    return CreateWindowEx(exStyle, "TrxTestLog", name, style, 0, 0, 50, 50, parent, (HMENU)(INT_PTR)id, nullptr,
                          nullptr);
}

}  // namespace

TEST(WindowMessages, CreationAndDestructionTellTheParentsAndAVisibleChild)
{
    HWND top = make("top", WS_POPUP, nullptr, 0);
    HWND mid = make("mid", WS_CHILD | WS_VISIBLE, top, 5);
    seen().clear();
    HWND leaf = make("leaf", WS_CHILD | WS_VISIBLE, mid, 7);
    // The child finishes WM_CREATE before its parents hear of it, the nearest one first. Being
    // shown comes last, and only because of WS_VISIBLE.
    EXPECT_THAT(seen(), ElementsAre("leaf:nccalcsize", "leaf:create", "mid:parentnotify:create:7",
                                    "top:parentnotify:create:7", "leaf:show1"));
    seen().clear();
    // Without WS_VISIBLE there is no show message, and the extended style silences both parents.
    make("quiet", WS_CHILD, mid, 8, WS_EX_NOPARENTNOTIFY);
    EXPECT_THAT(seen(), ElementsAre("quiet:nccalcsize", "quiet:create"));
    seen().clear();
    DestroyWindow(leaf);
    EXPECT_THAT(seen(),
                ElementsAre("mid:parentnotify:destroy:7", "top:parentnotify:destroy:7", "leaf:show0", "leaf:destroy"));
    seen().clear();
    // Only the child being destroyed is hidden, not the windows inside it.
    DestroyWindow(top);
    // A parent gets WM_DESTROY before its children. "top" was never shown, so it logs no show0
    // either.
    EXPECT_THAT(seen(), ElementsAre("top:destroy", "mid:destroy", "quiet:destroy"));
}

TEST(WindowMessages, EveryCaptureChangeTellsTheWindowLosingIt)
{
    HWND a = make("a", WS_POPUP, nullptr, 0);
    HWND b = make("b", WS_POPUP, nullptr, 0);
    seen().clear();
    SetCapture(a);
    SetCapture(b);
    SetCapture(b);  // no change
    ReleaseCapture();
    SetCapture(a);
    DestroyWindow(a);  // a window going releases the capture
    EXPECT_THAT(seen(), ElementsAre("a:capturechanged:b", "b:capturechanged:-", "a:capturechanged:-", "a:destroy"));
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(b);
}

TEST(WindowMessages, SetFocusOnABadHandleSaysSo)
{
    HWND gone = make("gone", WS_POPUP, nullptr, 0);
    DestroyWindow(gone);
    // Cleared so that the code read below can only come from SetFocus.
    SetLastError(0);
    EXPECT_EQ(SetFocus(gone), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

namespace {
int ticks = 0;
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    ++ticks;
}
}  // namespace

TEST(WindowMessages, PeekMessageYieldsADueTimerWhenNothingElseWaits)
{
    ticks = 0;
    HWND w = make("w", WS_POPUP, nullptr, 0);
    // With a null window the id passed in is ignored and a new one returned. WM_TIMER carries that
    // id, and KillTimer needs it.
    UINT_PTR id = SetTimer(nullptr, 0, 10, &Tick);
    MSG m{};
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE));  // not due yet
    Sleep(10);
    // Posted after the sleep, so a message and a due timer wait together and their order can be
    // seen.
    PostMessage(w, WM_APP, 0, 0);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, (UINT)WM_APP);  // the queue first
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, (UINT)WM_TIMER);
    EXPECT_EQ(m.wParam, id);
    // WM_TIMER carries the address of Tick, and DispatchMessage calls it directly, without going
    // through a window procedure.
    DispatchMessage(&m);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));  // due again only after its interval
    KillTimer(nullptr, id);
    DestroyWindow(w);
}
