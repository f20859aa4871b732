// The scripted user: steps played into modal loops, answers to questions.
#include "testkit.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace testkit {

namespace {

// Looks at all direct children before going into any of them, so a control directly on the parent
// wins over one with the same id deeper inside an earlier sibling.
HWND search(HWND parent, int id, bool visibleOnly)
{
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(c) == id && (!visibleOnly || IsWindowVisible(c)))
            return c;
    }
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        // A hidden page is passed over with everything in it, so an id used on several pages finds
        // the one on the page being shown.
        if (visibleOnly && !IsWindowVisible(c))
            continue;
        char cls[64];
        GetClassName(c, cls, sizeof cls);
        // Only the inside of the combo box is skipped; the combo box itself was already compared
        // by id in the loop above.
        if (lstrcmpi(cls, "ComboBox") == 0)
            continue;  // its inner edit is not the dialog's control
        if (HWND d = search(c, id, visibleOnly))
            return d;
    }
    return nullptr;
}

std::string number(long v)
{
    return std::to_string(v);
}

}  // namespace

HWND findControl(HWND window, int id)
{
    // Tested before the id, so a destroyed window gives null even for id 0.
    if (!IsWindow(window))
        return nullptr;
    if (id == 0)
        return window;
    if (HWND h = search(window, id, true))
        return h;
    // A hidden control is returned only when no visible one has the id.
    return search(window, id, false);
}

std::string windowText(HWND hwnd)
{
    int n = GetWindowTextLength(hwnd);
    // One character more than the text, for the terminating null: "OK" has length 2, needs a
    // buffer of 3 and is cut back to the 2 characters copied. The reported length may be larger
    // than the real one, so the copied count decides the final size.
    std::string s((size_t)n + 1, '\0');
    int got = GetWindowText(hwnd, s.data(), n + 1);
    s.resize((size_t)(got < 0 ? 0 : got));
    return s;
}

Script::Script()
{
    // Saved before this script takes over, so that a script created inside another's lifetime
    // hands control back to the outer one when it ends.
    m_previous = trxwin::userDriver();
    trxwin::setUserDriver(this);
    trxwin::clearRecords();
}

Script::~Script()
{
    // The earlier driver is put back first, whether or not steps are left to report.
    trxwin::setUserDriver(m_previous);
    if (!m_steps.empty()) {
        std::string left;
        for (auto& s : m_steps)
            left += " " + s.what;
        ADD_FAILURE() << "scripted steps were never used:" << left;
    }
}

Script& Script::action(std::string what, std::function<void(HWND)> act)
{
    Step s;
    s.what = std::move(what);
    s.act = std::move(act);
    m_steps.push_back(std::move(s));
    return *this;
}

Script& Script::addAnswer(std::string kind, std::string payload)
{
    Step s;
    s.isAnswer = true;
    // The label must be built before kind and payload are moved from below. Kind "menu" with
    // payload "12" is labelled "menu(12)".
    s.what = kind + "(" + payload + ")";
    s.kind = std::move(kind);
    s.payload = std::move(payload);
    m_steps.push_back(std::move(s));
    return *this;
}

namespace {
// The visible windows the open window owns (a modeless window opened from a
// modal dialog), searched after the open window itself.
struct OwnedSearch {
    HWND owner;
    int id;
    HWND found = nullptr;
};
// Called by EnumWindows for each top-level window; TRUE goes on to the next, FALSE ends the
// enumeration.
BOOL CALLBACK searchOwned(HWND top, LPARAM l)
{
    auto* s = reinterpret_cast<OwnedSearch*>(l);
    if (top == s->owner || !IsWindowVisible(top))
        return TRUE;
    // Follows the whole chain of owners, so a window owned by an owned window counts too.
    for (HWND o = GetWindow(top, GW_OWNER); o; o = GetWindow(o, GW_OWNER))
        if (o == s->owner) {
            s->found = findControl(top, s->id);
            // An owned window without the control does not end the search; another one may still
            // have it.
            return s->found ? FALSE : TRUE;
        }
    return TRUE;
}
}  // namespace

// Reports a missing control as a test failure and returns null; onControl then skips the action.
HWND Script::control(HWND active, int id, const std::string& what)
{
    HWND h = findControl(active, id);
    if (!h && active && id != 0) {
        OwnedSearch s{active, id};
        // EnumWindows returns only after the last callback, so passing the address of a local is
        // fine. Its result is not checked, as stopping early on a find also makes it return FALSE;
        // s.found tells the outcome.
        EnumWindows(&searchOwned, (LPARAM)&s);
        h = s.found;
    }
    if (!h)
        ADD_FAILURE() << "step " << what << ": no control " << id << " in the open window";
    return h;
}

bool Script::step(HWND active)
{
    if (m_steps.empty())
        return false;
    // The step leaves the queue before it runs. Its action may open a modal loop or ask a
    // question, which comes back into step() or answer() and must find the following step at the
    // front.
    Step s = std::move(m_steps.front());
    m_steps.pop_front();
    if (s.isAnswer) {
        // An answer at the front here means its question did not come before the next action was
        // wanted. It is dropped and counted as a step played, so the script goes on.
        ADD_FAILURE() << "scripted answer " << s.what << " was not asked for";
        return true;
    }
    s.act(active);
    // Handles messages the action posted, such as the one from close(), before the next step runs.
    trxwin::pumpMessages();
    return true;
}

bool Script::answer(const std::string& kind, const std::string&, std::string& out)
{
    // Only the front step can answer, so an answer must directly follow the action that raises its
    // question. With click(5).answerMessageBox(IDOK), the click is already off the queue when its
    // box asks, and the answer is at the front. On a mismatch the queue and out stay untouched.
    if (m_steps.empty() || !m_steps.front().isAnswer || m_steps.front().kind != kind)
        return false;
    out = m_steps.front().payload;
    m_steps.pop_front();
    return true;
}

void Script::misfit(const std::string& kind, const std::string& question, const std::string& answer)
{
    ADD_FAILURE() << "scripted answer " << kind << "(" << answer << ") does not fit \"" << question << "\"";
}

void Script::play(HWND window)
{
    while (!m_steps.empty() && !m_steps.front().isAnswer) {
        // Read anew for each step, since a step may change which window is active.
        HWND target = window ? window : GetActiveWindow();
        step(target);
    }
    // The loop stopped at an answer nobody asked for. This call reports and removes that one step;
    // steps behind it stay queued, and the destructor reports them if they are still there.
    if (!m_steps.empty())
        step(window);
}

// ---- actions -----------------------------------------------------------------------------
Script& Script::onControl(std::string what, int id, std::function<void(HWND)> act)
{
    // The control is looked up when the step runs, so it may be created by an earlier step.
    // Capturing this relies on the script outliving its steps, which it does because it owns the
    // queue.
    return action(what, [this, id, what, act = std::move(act)](HWND a) {
        if (HWND h = control(a, id, what))
            act(h);
    });
}

Script& Script::type(int id, const std::string& text)
{
    return onControl("type(" + number(id) + ", \"" + text + "\")", id, [text](HWND h) {
        trxwin::clickWindow(h);
        trxwin::typeText(h, text);
        trxwin::pressKey(VK_TAB);
    });
}

Script& Script::typeInto(int id, const std::string& text)
{
    return onControl("typeInto(" + number(id) + ", \"" + text + "\")", id, [text](HWND h) {
        trxwin::clickWindow(h);
        trxwin::typeText(h, text);
    });
}

Script& Script::click(int id)
{
    return onControl("click(" + number(id) + ")", id, [](HWND h) { trxwin::clickWindow(h); });
}

Script& Script::doubleClick(int id)
{
    // The second argument of clickWindow selects the right button, the third a double click.
    return onControl("doubleClick(" + number(id) + ")", id, [](HWND h) { trxwin::clickWindow(h, false, true); });
}

Script& Script::rightClick(int id)
{
    return onControl("rightClick(" + number(id) + ")", id, [](HWND h) { trxwin::clickWindow(h, true); });
}

Script& Script::clickAt(int id, POINT pt, bool right)
{
    return onControl("clickAt(" + number(id) + ")", id, [pt, right](HWND h) { trxwin::clickAt(h, pt, right); });
}

Script& Script::drag(int id, POINT from, POINT to)
{
    return onControl("drag(" + number(id) + ")", id, [from, to](HWND h) { trxwin::dragAt(h, from, to); });
}

Script& Script::check(int id, int state)
{
    std::string what = "check(" + number(id) + ", " + number(state) + ")";
    return onControl(what, id, [state, what](HWND h) {
        // No click is made if the state already fits. Three clicks take an automatic three-state
        // box through its full cycle: from unchecked (0) it reaches indeterminate (2) on the
        // second.
        for (int i = 0; i < 3 && SendMessage(h, BM_GETCHECK, 0, 0) != state; ++i)
            trxwin::clickWindow(h);
        // A click may have closed the dialog and destroyed the button, so its state is asked for
        // only while the window exists.
        if (IsWindow(h) && SendMessage(h, BM_GETCHECK, 0, 0) != state)
            ADD_FAILURE() << "step " << what << ": the button does not take that state";
    });
}

Script& Script::choose(int id, const std::string& text, bool dbl)
{
    std::string what = "choose(" + number(id) + ", \"" + text + "\")";
    return onControl(what, id, [text, dbl, what](HWND h) {
        if (!trxwin::chooseItemText(h, text, dbl))
            ADD_FAILURE() << "step " << what << ": no such item to choose";
    });
}

Script& Script::choose(int id, int index, bool dbl)
{
    std::string what = "choose(" + number(id) + ", " + number(index) + ")";
    return onControl(what, id, [index, dbl, what](HWND h) {
        if (!trxwin::chooseItem(h, index, dbl))
            ADD_FAILURE() << "step " << what << ": no such item to choose";
    });
}

Script& Script::expand(int id, const std::string& path, bool open)
{
    std::string what = "expand(" + number(id) + ", \"" + path + "\")";
    return onControl(what, id, [path, open, what](HWND h) {
        if (!trxwin::expandTreeItem(h, path, open))
            ADD_FAILURE() << "step " << what << ": no such tree item";
    });
}

Script& Script::spin(int id, int direction)
{
    return onControl("spin(" + number(id) + ")", id, [direction](HWND h) { trxwin::spin(h, direction); });
}

Script& Script::toolbar(int id, int buttonId)
{
    std::string what = "toolbar(" + number(id) + ", " + number(buttonId) + ")";
    return onControl(what, id, [buttonId, what](HWND h) {
        if (!trxwin::clickToolbarButton(h, buttonId))
            ADD_FAILURE() << "step " << what << ": no enabled button";
    });
}

Script& Script::key(int vk, unsigned modifiers)
{
    return action("key(" + number(vk) + ")", [vk, modifiers](HWND) {
        if (modifiers & kShift)
            trxwin::setKeyDown(VK_SHIFT, true);
        if (modifiers & kCtrl)
            trxwin::setKeyDown(VK_CONTROL, true);
        if (modifiers & kAlt)
            trxwin::setKeyDown(VK_MENU, true);
        trxwin::pressKey(vk);
        // All three modifiers are released whatever was asked for, so none stays held into the
        // next step. With kShift | kCtrl (3), Shift and Ctrl go down before the key and Alt is
        // merely released again.
        trxwin::setKeyDown(VK_SHIFT, false);
        trxwin::setKeyDown(VK_CONTROL, false);
        trxwin::setKeyDown(VK_MENU, false);
    });
}

Script& Script::focus(int id)
{
    return onControl("focus(" + number(id) + ")", id, [](HWND h) { SetFocus(h); });
}

Script& Script::resize(int width, int height)
{
    return action("resize", [width, height](HWND a) { trxwin::resizeByUser(a, width, height); });
}

Script& Script::close()
{
    // Posted rather than sent, so the dialog handles it from the message queue after this action
    // has returned.
    return action("close", [](HWND a) { PostMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

Script& Script::wait(DWORD ms)
{
    return action("wait(" + number((long)ms) + ")", [ms](HWND) { trxwin::advanceClock(ms); });
}

Script& Script::run(std::function<void()> f)
{
    return action("run", [f = std::move(f)](HWND) { f(); });
}

Script& Script::inDialog(std::function<void(HWND)> f)
{
    return action("inDialog", std::move(f));
}

// ---- answers ------------------------------------------------------------------------------------
Script& Script::answerMessageBox(int button)
{
    return addAnswer("messagebox", number(button));
}
Script& Script::answerMenu(UINT id)
{
    // The id travels as decimal text, so answerMenu(12) queues the same payload as
    // answerMenu("12").
    return addAnswer("menu", number((long)id));
}
Script& Script::answerMenu(const std::string& text)
{
    return addAnswer("menu", text);
}
Script& Script::cancelMenu()
{
    return addAnswer("menu", "");
}
Script& Script::chooseFile(const std::string& path)
{
    return addAnswer("file", path);
}
Script& Script::cancelFile()
{
    return addAnswer("file", "");
}
Script& Script::chooseFolder(const std::string& path)
{
    return addAnswer("folder", path);
}
Script& Script::cancelFolder()
{
    return addAnswer("folder", "");
}
Script& Script::trackTo(POINT end)
{
    // The point becomes "x,y" in decimal: (30, -5) is sent as "30,-5".
    return addAnswer("track", number(end.x) + "," + number(end.y));
}
Script& Script::cancelTrack()
{
    return addAnswer("track", "");
}
Script& Script::answerPick(const std::string& payload)
{
    return addAnswer("pick", payload);
}
Script& Script::answer(const std::string& kind, const std::string& payload)
{
    // The kind is compared exactly, case included; one that differs from the asker's leaves the
    // answer waiting at the front until step() reports it.
    return addAnswer(kind, payload);
}

// ---- recorders -------------------------------------------------------------------------------------
const std::vector<trxwin::MessageBoxRecord>& messageBoxes()
{
    return trxwin::messageBoxes();
}
std::vector<std::string> messageTexts()
{
    // The texts are copied, so the result is a snapshot that later message boxes do not change.
    std::vector<std::string> out;
    for (auto& b : trxwin::messageBoxes())
        out.push_back(b.text);
    return out;
}
const std::vector<trxwin::MenuRecord>& menusShown()
{
    return trxwin::menusShown();
}
const std::vector<trxwin::FileDialogRecord>& fileDialogs()
{
    return trxwin::fileDialogs();
}
const std::vector<trxwin::FolderDialogRecord>& folderDialogs()
{
    return trxwin::folderDialogs();
}
const std::vector<trxwin::TrackRecord>& tracks()
{
    return trxwin::tracks();
}
const std::vector<trxwin::DialogRecord>& dialogsShown()
{
    return trxwin::dialogsShown();
}
const std::vector<trxwin::ThreadInputRecord>& threadInputs()
{
    return trxwin::threadInputs();
}

}  // namespace testkit
