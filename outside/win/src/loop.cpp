// Message queue, pump, timers on the virtual clock, the modal loop and the
// scripted user's hooks.
#include "win_internal.h"

#include <trx_win_user.h>

#include <algorithm>

namespace trxwin::detail {
namespace {

// Runs posted messages, timers and modal dialogs on a virtual clock that moves only when code
// moves it. All state sits in one Loop object reached through loop(). PostMessage appends to the
// queue, and pumpOne or PeekMessage takes from it; timers fire through fireOne or surface through
// peekTimer once no queued message matches. runModalLoop ties these together: messages first, then
// due timers, then a step of the scripted user. Handlers run inside these calls and may post, pump
// or set timers themselves.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
    uint64_t serial;
};

struct Loop {
    std::deque<MSG> queue;
    std::vector<Timer> timers;
    uint64_t timerSerial = 0;
    UINT_PTR nextTimerId = 0x7F00;
    DWORD now = 0;
    std::vector<HWND> modal;
    PreTranslateHook preTranslate = nullptr;
    UserDriver* driver = nullptr;
    bool quit = false;
};

Loop& loop()
{
    static Loop* l = new Loop;
    return *l;
}

bool isInputMessage(UINT m)
{
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST);
}

}  // namespace

void setPreTranslateHook(PreTranslateHook hook)
{
    loop().preTranslate = hook;
}
bool preTranslate(MSG* msg)
{
    return loop().preTranslate && loop().preTranslate(msg);
}

bool queueEmpty()
{
    return loop().queue.empty();
}

void removeQueuedFor(HWND hwnd)
{
    auto& q = loop().queue;
    q.erase(std::remove_if(q.begin(), q.end(), [&](const MSG& m) { return m.hwnd == hwnd; }), q.end());
}

bool pumpOne(HWND dialogForManager)
{
    Loop& l = loop();
    if (l.queue.empty())
        return false;
    // Copied and popped before a handler runs, because the handler may post or pump again and
    // change the queue.
    MSG msg = l.queue.front();
    l.queue.pop_front();
    // The target window is gone, so the message is dropped; true still tells the caller to try the
    // queue again.
    if (msg.hwnd && !find(msg.hwnd))
        return true;
    if (isInputMessage(msg.message)) {
        if (preTranslate(&msg))
            return true;
        if (dialogForManager && IsDialogMessage(dialogForManager, &msg))
            return true;
        TranslateMessage(&msg);
    }
    DispatchMessage(&msg);
    return true;
}

void pushModal(HWND hwnd)
{
    loop().modal.push_back(hwnd);
}
void popModal(HWND hwnd)
{
    auto& m = loop().modal;
    // Searched from the top: with A, B, A on the stack, popping A removes the last one.
    // next(it).base() is the forward iterator to the same element.
    auto it = std::find(m.rbegin(), m.rend(), hwnd);
    if (it != m.rend())
        m.erase(std::next(it).base());
}

void killTimersOf(HWND hwnd)
{
    auto& t = loop().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd; }), t.end());
}

namespace {

// Fires the earliest timer due at or before `limit`; false when none is.
bool fireOne(DWORD limit)
{
    Loop& l = loop();
    Timer* best = nullptr;
    for (auto& t : l.timers)
        if (t.due <= limit && (!best || t.due < best->due || (t.due == best->due && t.serial < best->serial)))
            best = &t;
    if (!best)
        return false;
    // Works on a copy, because the callback may add or kill timers and so move or erase the
    // element behind best.
    Timer t = *best;
    if (t.due > l.now)
        l.now = t.due;
    // Set before the callback, and counted from the old due time, so missed periods are caught up:
    // due 100, elapse 100 and now 350 fires on three calls and leaves due at 400.
    best->due = t.due + t.elapse;
    if (t.proc)
        t.proc(t.hwnd, WM_TIMER, t.id, l.now);
    else if (find(t.hwnd))
        SendMessage(t.hwnd, WM_TIMER, t.id, 0);
    return true;
}

}  // namespace

bool fireDueTimers()
{
    return fireOne(loop().now);
}

}  // namespace trxwin::detail

using namespace trxwin::detail;

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hwnd && !find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MSG m{hwnd, msg, wParam, lParam, loop().now, {0, 0}};
    GetCursorPos(&m.pt);
    loop().queue.push_back(m);
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    loop().quit = true;
    PostMessage(nullptr, WM_QUIT, (WPARAM)exitCode, 0);
}

// A due timer as the message PeekMessage yields when the queue is empty.
BOOL peekTimer(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove)
{
    Loop& l = loop();
    if ((first || last) && (WM_TIMER < first || WM_TIMER > last))
        return FALSE;
    Timer* best = nullptr;
    for (auto& t : l.timers)
        if (t.due <= l.now && (!hwnd || t.hwnd == hwnd || IsChild(hwnd, t.hwnd)) &&
            (!best || t.due < best->due || (t.due == best->due && t.serial < best->serial)))
            best = &t;
    if (!best)
        return FALSE;
    if (msg)
        *msg = MSG{best->hwnd, WM_TIMER, best->id, (LPARAM)best->proc, l.now, {0, 0}};
    // Counted from now, unlike in fireOne, so missed periods collapse into one message. Without
    // PM_REMOVE the timer stays due and the next peek can yield it again.
    if (remove & PM_REMOVE)
        best->due = l.now + best->elapse;
    return TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove)
{
    auto& q = loop().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (hwnd && it->hwnd != hwnd && !IsChild(hwnd, it->hwnd))
            continue;
        if ((first || last) && (it->message < first || it->message > last))
            continue;
        if (msg)
            *msg = *it;
        if (remove & PM_REMOVE)
            q.erase(it);
        return TRUE;
    }
    return peekTimer(msg, hwnd, first, last, remove);
}

BOOL TranslateMessage(const MSG*)
{
    return FALSE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    // peekTimer carries the callback in lParam; such a message goes to the callback and not to the
    // window procedure.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, loop().now);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    Loop& l = loop();
    if (hwnd && !find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // With a period of 0, fireOne would leave the due time unchanged and advanceClock would fire
    // the same timer forever.
    if (elapse < 10)
        elapse = 10;
    // Setting a known timer again updates it in place and keeps its serial, which decides the
    // order among timers due at the same time.
    for (auto& t : l.timers) {
        if (t.hwnd == hwnd && t.id == id && (hwnd || id)) {
            t.elapse = elapse;
            t.proc = proc;
            t.due = l.now + elapse;
            return hwnd ? (id ? id : 1) : id;
        }
    }
    // Without a window, an id that matched nothing is ignored, so the caller needs the returned
    // one for KillTimer.
    UINT_PTR newId = hwnd ? id : l.nextTimerId++;
    l.timers.push_back(Timer{hwnd, newId, elapse, proc, l.now + elapse, l.timerSerial++});
    return hwnd ? (id ? id : 1) : newId;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    auto& t = loop().timers;
    auto it = std::find_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    if (it == t.end())
        return FALSE;
    t.erase(it);
    return TRUE;
}

DWORD GetTickCount()
{
    return loop().now;
}
void Sleep(DWORD ms)
{
    loop().now += ms;
}

namespace trxwin {

DWORD clockNow()
{
    return loop().now;
}

// Steps from one due time to the next so that callbacks see the time they were due. From 0, with a
// 100 ms timer just set, advancing by 250 fires at 100 and 200 and ends at 250.
void advanceClock(DWORD ms)
{
    Loop& l = loop();
    DWORD target = l.now + ms;
    pumpMessages();
    while (fireOne(target))
        pumpMessages();
    l.now = target;
}

int activeTimerCount()
{
    return (int)loop().timers.size();
}

void pumpMessagesFor(HWND dlg);
void pumpMessages()
{
    HWND m = activeModal();
    Window* w = find(m);
    pumpMessagesFor((w && !w->permanent) ? m : nullptr);
}

void setUserDriver(UserDriver* driver)
{
    loop().driver = driver;
}
UserDriver* userDriver()
{
    return loop().driver;
}

bool askUser(const std::string& kind, const std::string& question, std::string& answer)
{
    UserDriver* d = loop().driver;
    return d && d->answer(kind, question, answer);
}

HWND activeModal()
{
    auto& m = loop().modal;
    // Windows destroyed while still on the stack are shed here, so the result is an existing
    // window or null.
    while (!m.empty() && !find(m.back()))
        m.pop_back();
    return m.empty() ? nullptr : m.back();
}

void runModalLoop(HWND dlg, const std::function<bool()>& running, const std::function<void()>& forceEnd,
                  bool useDialogManager)
{
    pushModal(dlg);
    int strikes = 0;
    bool showWhenIdle = !IsWindowVisible(dlg);
    while (running() && find(dlg)) {
        if (pumpOne(useDialogManager ? dlg : nullptr))
            continue;
        // Reached only with an empty queue. A timer due later does not hold the loop, since idling
        // does not move the clock.
        if (fireDueTimers())
            continue;
        if (showWhenIdle) {
            showWhenIdle = false;
            if (!IsWindowVisible(dlg))
                ShowWindow(dlg, SW_SHOWNORMAL);
            continue;
        }
        UserDriver* d = loop().driver;
        if (d && d->step(dlg)) {
            strikes = 0;
            continue;
        }
        // Nothing left to do: the user gives up as a person would.
        ++strikes;
        // Each idle round without a driver step goes further: Escape to the focused control, then
        // a Cancel command, then forceEnd. Messages handled in between do not reset the count;
        // only a driver step does.
        if (strikes == 1) {
            HWND target = GetFocus();
            if (!target || (target != dlg && !IsChild(dlg, target)))
                target = dlg;
            PostMessage(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            PostMessage(target, WM_KEYUP, VK_ESCAPE, (LPARAM)0xC0010001);
        } else if (strikes == 2) {
            SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)GetDlgItem(dlg, IDCANCEL));
        } else {
            forceEnd();
            break;
        }
    }
    popModal(dlg);
}

}  // namespace trxwin
