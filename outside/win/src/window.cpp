// The window tree: handles, classes, creation and destruction, geometry,
// visibility, enabling, focus, text and the default window procedure.
//
// Messages around windows, as on Win32: creation sends WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE, then WM_PARENTNOTIFY up the
// parent chain (stopping at a window with WS_EX_NOPARENTNOTIFY, as every
// control of a dialog template has), then WM_SHOWWINDOW for a window made
// visible. Destruction tells the parents first (WM_PARENTNOTIFY), hides a
// visible child with WM_SHOWWINDOW, releases the capture, then sends
// WM_DESTROY down the tree and WM_NCDESTROY up it. Each capture change sends
// WM_CAPTURECHANGED to the window losing it. Calls given a bad handle set
// ERROR_INVALID_WINDOW_HANDLE.
//
// Left out, as no caller relies on them: WM_PARENTNOTIFY for mouse buttons,
// activation messages (WM_ACTIVATE, WM_NCACTIVATE) and WM_WINDOWPOSCHANGING for
// showing and hiding.
#include "win_internal.h"

#include <trx_win_changes.h>
#include <trx_win_user.h>

#include <algorithm>
#include <cstdio>

namespace trxwin {
// Counter raised in this file when freeTree retires a window and when SetWindowLongPtr stores into
// an extra slot. Moves, style changes and text changes made here leave it alone, so an unchanged
// value does not mean that nothing about the windows changed.
uint64_t gWindowChanges = 0;
}  // namespace trxwin

namespace trxwin::detail {
namespace {

// All shared state of the window layer. `live` owns each window until freeTree moves it to
// `graveyard`, so raw Window pointers elsewhere are borrowed and must be looked up again through
// find after a message has run.
struct Tree {
    std::map<uintptr_t, std::unique_ptr<Window>> live;
    // The entry of `live` found last, so that call after call on one window
    // skips the map; cleared whenever that entry leaves or is replaced.
    uintptr_t lastKey = 0;
    Window* lastWindow = nullptr;
    // Windows already out of `live` whose memory must outlast the messages still running, because
    // a caller further up the stack may hold a Window pointer.
    std::vector<std::unique_ptr<Window>> graveyard;
    std::map<std::string, WindowClass> classes;  // by lower-case name
    // Only ever counts up, so the handle of a destroyed window is not handed to a later one, and a
    // stale handle finds nothing.
    uintptr_t nextSerial = 1;
    // Number of DispatchScope objects now alive. Above zero, some window procedure or window
    // operation is on the stack and the graveyard must not be emptied.
    int dispatchDepth = 0;
    // Focus, active window and capture are plain handles, not owners. freeTree clears those that
    // name the dying window, and the getters check them through find as well.
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    // A one-shot hook with its object: CreateWindowEx takes both and clears them before the call,
    // so they serve a single window.
    CreateHook createHook = nullptr;
    void* createObject = nullptr;
    FreeHook freeHook = nullptr;
    DWORD lastError = 0;
    bool builtinsDone = false;
};

// Built on first use and never deleted, so it can be used from static initialisers and still
// exists while static objects are being destroyed at exit.
Tree& tree()
{
    static Tree* t = new Tree;
    return *t;
}

// Releases the retired windows once no dispatch is running. Called at a greater depth it does
// nothing, and the outermost DispatchScope calls it again.
void flushGraveyard()
{
    Tree& t = tree();
    if (t.dispatchDepth > 0)
        return;
    // Freeing may run hooks that destroy more windows: loop until calm.
    while (!t.graveyard.empty()) {
        std::vector<std::unique_ptr<Window>> dead;
        // The swap leaves the graveyard empty before the hooks run. A hook that destroys a window
        // ends in a nested flush, which then sees just the new entries and cannot free the ones
        // this loop is walking.
        dead.swap(t.graveyard);
        for (auto& w : dead)
            if (t.freeHook)
                t.freeHook(*w);
    }
}

// Held around anything that may run a window procedure. Scopes nest, and the last one to end
// flushes the graveyard, so a Window pointer taken inside a scope still points to memory there,
// even if the window was destroyed meanwhile.
struct DispatchScope {
    DispatchScope() { ++tree().dispatchDepth; }
    ~DispatchScope()
    {
        if (--tree().dispatchDepth == 0)
            flushGraveyard();
    }
};

}  // namespace

Window* find(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    Tree& t = tree();
    const auto key = reinterpret_cast<uintptr_t>(hwnd);
    // The null test matters because freeTree and CreateWindowEx clear `lastWindow` but leave
    // `lastKey`. Without it, a matching key would lead to a null dereference.
    if (key == t.lastKey && t.lastWindow)
        return t.lastWindow->destroyed ? nullptr : t.lastWindow;
    auto it = t.live.find(key);
    if (it == t.live.end() || it->second->destroyed)
        return nullptr;
    t.lastKey = key;
    t.lastWindow = it->second.get();
    return t.lastWindow;
}

// Folds A to Z alone and ignores the locale, so class keys come out the same on every machine;
// bytes above 127 pass unchanged.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return s;
}
bool equalsNoCase(const std::string& a, const std::string& b)
{
    return lower(a) == lower(b);
}

// The built-in classes are registered first, so a lookup works before the program has registered
// anything. The pointer leads into the map and stays valid while other classes are added, but not
// once this one is unregistered.
WindowClass* findClass(const std::string& name)
{
    registerBuiltinClasses();
    auto& cls = tree().classes;
    auto it = cls.find(lower(name));
    return it == cls.end() ? nullptr : &it->second;
}

void setCreateHook(CreateHook hook, void* object)
{
    tree().createHook = hook;
    tree().createObject = object;
}
void setFreeHook(FreeHook hook)
{
    tree().freeHook = hook;
}

// The frame kinds exclude each other, the thickest first, and the client edge adds 2 to whichever
// applies. WS_CAPTION alone gives 3 on each side and 23 on top; with WS_EX_CLIENTEDGE it is 5 and
// 25.
RECT nonClientInsets(DWORD style, DWORD exStyle)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = 4;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = 3;
    else if (style & WS_BORDER)
        frame = 1;
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += 2;
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set. A plain
    // non-zero test would give a title bar to a window that has just a border.
    int caption = ((style & WS_CAPTION) == WS_CAPTION) ? 20 : 0;
    return RECT{frame, frame + caption, frame, frame};
}

// Adds up position and frame from the window to its top-level parent. A captioned top-level window
// at (100, 50) has its client origin at (103, 73), and a frameless child at (10, 10) in it gets
// (113, 83). A bad handle gives (0, 0).
POINT clientOrigin(HWND hwnd)
{
    POINT p{0, 0};
    for (Window* w = find(hwnd); w; w = find(w->parent)) {
        RECT in = nonClientInsets(w->style, w->exStyle);
        p.x += w->rect.left + in.left;
        p.y += w->rect.top + in.top;
        if (!w->parent)
            break;
    }
    return p;
}

// WM_PARENTNOTIFY up the chain of parents, as long as each window is a child
// that does not refuse it.
void parentNotify(HWND hwnd, UINT event)
{
    // Read once at the start: every parent up the chain is told the id and handle of the window
    // where the event began, not those of the level in between.
    int id = GetDlgCtrlID(hwnd);
    for (Window* w = find(hwnd); w && (w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
        HWND parent = w->parent;
        if (!find(parent))
            return;
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(event, id), (LPARAM)hwnd);
        // Looked up afresh, since the parent's handler may have destroyed it; the walk then ends.
        w = find(parent);
    }
}

void notifyParent(HWND control, int code)
{
    Window* w = find(control);
    if (!w || !w->parent)
        return;
    HWND parent = w->parent;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(w->id, code), (LPARAM)control);
}

// Fills the three header fields and passes on the caller's pointer, so a larger notification
// struct that begins with this header reaches the parent whole, and what the parent writes into it
// comes back to the control. Returns 0 without a parent.
LRESULT notifyParentHdr(HWND control, NMHDR* hdr, UINT code)
{
    Window* w = find(control);
    if (!w || !w->parent)
        return 0;
    hdr->hwndFrom = control;
    hdr->idFrom = (UINT_PTR)w->id;
    hdr->code = code;
    return SendMessage(w->parent, WM_NOTIFY, (WPARAM)w->id, (LPARAM)hdr);
}

// `size` counts the terminating zero, and the result does not: "hello" with size 4 is stored as
// "hel" and returns 3. With size 0 or a null buffer nothing is written.
LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0)
        return 0;
    size_t n = std::min(text.size(), (size_t)size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return (LRESULT)n;
}

}  // namespace trxwin::detail

using namespace trxwin::detail;

// ---- errors ------------------------------------------------------------------
DWORD GetLastError()
{
    return tree().lastError;
}
void SetLastError(DWORD code)
{
    tree().lastError = code;
}

// ---- classes -------------------------------------------------------------------
ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Done before the duplicate test, so that a program's class using a built-in name is refused
    // rather than taking its place.
    registerBuiltinClasses();
    std::string key = lower(wc->lpszClassName);
    auto& cls = tree().classes;
    if (cls.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass c;
    c.name = wc->lpszClassName;
    c.proc = wc->lpfnWndProc;
    c.wndExtra = wc->cbWndExtra;
    c.style = wc->style;
    c.background = wc->hbrBackground;
    c.inst = wc->hInstance;
    c.cursor = wc->hCursor;
    cls[key] = c;
    // Made from the number of classes after the insertion: with 3 in the map the result is 0xC003.
    // Classes are looked up by name, so callers in this file have no use for it beyond being
    // non-zero.
    return (ATOM)(0xC000 + cls.size());
}
ATOM RegisterClassA(const WNDCLASS* wc)
{
    return RegisterClass(wc);
}
ATOM RegisterClassEx(const WNDCLASSEX* wc)
{
    if (!wc)
        return 0;
    // The initialiser goes by position and must follow the field order of WNDCLASS. The size and
    // the small icon of the extended struct are dropped.
    WNDCLASS c{wc->style, wc->lpfnWndProc, wc->cbClsExtra,    wc->cbWndExtra,   wc->hInstance,
               wc->hIcon, wc->hCursor,     wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName};
    return RegisterClass(&c);
}
// Windows already made from the class go on working, since CreateWindowEx copied its procedure and
// name into them.
BOOL UnregisterClass(LPCSTR className, HINSTANCE)
{
    if (!className)
        return FALSE;
    return tree().classes.erase(lower(className)) ? TRUE : FALSE;
}
BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out)
{
    WindowClass* c = className ? findClass(className) : nullptr;
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (out) {
        *out = WNDCLASS{};
        out->lpfnWndProc = c->proc;
        out->cbWndExtra = c->wndExtra;
        out->style = c->style;
        out->hInstance = c->inst;
        // Points into the stored class, not to a copy, so the caller may use it only until the
        // class is unregistered.
        out->lpszClassName = c->name.c_str();
    }
    return TRUE;
}

// ---- creation --------------------------------------------------------------------
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE inst, LPVOID param)
{
    Tree& t = tree();
    WindowClass* cls = className ? findClass(className) : nullptr;
    if (!cls) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    // All checks come before anything is stored, so a refused call leaves no half-made window in
    // the tree. A null parent passes here and is refused below for WS_CHILD alone.
    if (parent && !find(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if ((style & WS_CHILD) && !parent) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (x == CW_USEDEFAULT)
        x = 0;
    if (y == CW_USEDEFAULT)
        y = 0;
    if (width == CW_USEDEFAULT)
        width = 640;
    if (height == CW_USEDEFAULT)
        height = 480;
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;

    auto w = std::make_unique<Window>();
    // Handles are spaced 0x10 apart above 0x10000: serial 1 gives 0x10010, serial 2 gives 0x10020.
    uintptr_t key = 0x10000 + 0x10 * t.nextSerial++;
    w->handle = reinterpret_cast<HWND>(key);
    w->className = cls->name;
    w->proc = cls->proc;
    w->style = style;
    w->exStyle = exStyle;
    w->inst = inst;
    // Rounds the class's extra bytes up to whole slots and adds one more, all zero. With 8-byte
    // slots, 0 bytes give 1 slot, 8 give 2 and 30 give 5. A negative count also ends up as one
    // slot.
    w->extra.assign((size_t)std::max(0, cls->wndExtra + (int)sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR) + 1, 0);
    if (style & WS_CHILD) {
        w->parent = parent;
        w->id = (int)(INT_PTR)menuOrId;
    } else {
        // A top-level window's owner is the top-level window of the parent given.
        HWND owner = parent;
        // Climbs from the given window to its top level, so naming a control as parent of a popup
        // makes the dialog around it the owner. Without a parent the loop does not run and the
        // owner stays null.
        while (Window* o = find(owner)) {
            if (!o->parent)
                break;
            owner = o->parent;
        }
        w->owner = owner;
        w->menu = menuOrId;
    }
    w->rect = RECT{x, y, x + width, y + height};
    HWND hwnd = w->handle;
    // The new entry must not be hidden by a cached pointer kept under the same key.
    if (key == t.lastKey)
        t.lastWindow = nullptr;
    t.live[key] = std::move(w);
    // `children` runs from top to bottom, so a new child starts beneath its siblings. This makes
    // creation order the order in which GetDlgItem and hit testing visit them.
    if (parent && (style & WS_CHILD))
        find(parent)->children.push_back(hwnd);

    // From here on handlers may destroy the window. The scope keeps its memory until this call is
    // done, and every step below asks find before going on.
    DispatchScope scope;
    if (t.createHook) {
        CreateHook hook = t.createHook;
        void* obj = t.createObject;
        // Cleared before the call, so that a window created from inside the hook does not get the
        // same object attached.
        t.createHook = nullptr;
        t.createObject = nullptr;
        hook(hwnd, obj);
    }
    // Positional again, and CREATESTRUCT lists height before width and y before x. Both creation
    // messages share this one struct, so what a WM_NCCREATE handler changes in it is seen by
    // WM_CREATE.
    CREATESTRUCT cs{param, inst, menuOrId, parent, height, width, y, x, (LONG)style, windowName, className, exStyle};
    // Zero from WM_NCCREATE refuses the window, while WM_CREATE refuses with -1. Either way the
    // normal destruction runs, so the procedure still gets WM_DESTROY and WM_NCDESTROY and can
    // release what it set up.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, (LPARAM)&cs)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!find(hwnd))
        return nullptr;
    // The handler works on a copy and its changes are not kept: the client area is worked out from
    // the styles by nonClientInsets.
    RECT nc = find(hwnd)->rect;
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, (LPARAM)&nc);
    if (!find(hwnd))
        return nullptr;
    if (SendMessage(hwnd, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!find(hwnd))
        return nullptr;
    RECT rc;
    GetClientRect(hwnd, &rc);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(x, y));
    if (find(hwnd))
        parentNotify(hwnd, WM_CREATE);
    // Reads the window's present style, not the argument, because a handler may have changed
    // WS_VISIBLE during creation.
    if (find(hwnd) && (find(hwnd)->style & WS_VISIBLE))
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!find(hwnd))
        return nullptr;
    // Only the active window is recorded. The focus does not move here, unlike in ShowWindow when
    // it makes a hidden top-level window visible.
    if ((style & WS_VISIBLE) && !(style & WS_CHILD))
        t.active = hwnd;
    return hwnd;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menuOrId, HINSTANCE inst, LPVOID param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, inst, param);
}

namespace {

// Follows parent links and not owners, so a dialog does not count as inside the window that owns
// it. A null or dead `hwnd` gives false.
bool isSelfOrDescendant(HWND top, HWND hwnd)
{
    for (Window* w = find(hwnd); w; w = find(w->parent))
        if (w->handle == top)
            return true;
    return false;
}

// Parents get WM_DESTROY before their children, so a parent's handler can still read its controls.
// The child list is copied after that message, since handlers may add or remove children while it
// is walked.
void sendDestroyTree(HWND hwnd)
{
    if (!find(hwnd))
        return;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    Window* w = find(hwnd);
    if (!w)
        return;
    std::vector<HWND> kids = w->children;
    for (HWND k : kids)
        sendDestroyTree(k);
}

// Children go first, so each window gets WM_NCDESTROY with its descendants already gone. The
// handle still works during that message and stops working right after it.
void freeTree(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w)
        return;
    std::vector<HWND> kids = w->children;
    for (HWND k : kids)
        freeTree(k);
    if (!find(hwnd))
        return;
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = find(hwnd);
    if (!w)
        return;
    Tree& t = tree();
    if (Window* p = find(w->parent)) {
        auto& c = p->children;
        c.erase(std::remove(c.begin(), c.end(), hwnd), c.end());
    }
    // Timers, queued messages, focus, active window and capture are all dropped before the handle
    // dies, so that none of them goes on naming a window that is gone.
    killTimersOf(hwnd);
    removeQueuedFor(hwnd);
    if (t.focus == hwnd)
        t.focus = nullptr;
    if (t.active == hwnd)
        t.active = nullptr;
    if (t.capture == hwnd)
        t.capture = nullptr;
    // `w` stays usable although find no longer returns it: the object moves to the graveyard below
    // and is not deleted here.
    w->destroyed = true;
    ++trxwin::gWindowChanges;
    if (w->ownFont)
        DeleteObject(w->ownFont);
    auto it = t.live.find(reinterpret_cast<uintptr_t>(hwnd));
    // The cache holds a raw pointer that would dangle once the graveyard is flushed.
    if (it->first == t.lastKey)
        t.lastWindow = nullptr;
    t.graveyard.push_back(std::move(it->second));
    t.live.erase(it);
}

}  // namespace

BOOL DestroyWindow(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // A handler that calls DestroyWindow on a window already going down, say from WM_DESTROY, gets
    // FALSE instead of starting the teardown a second time.
    if (w->destroying)
        return FALSE;
    w->destroying = true;
    Tree& t = tree();
    DispatchScope scope;
    // Owned windows go first, as on Win32.
    std::vector<HWND> owned;
    // Collected first and destroyed afterwards, because each DestroyWindow erases entries from the
    // map this loop walks.
    for (auto& [k, other] : t.live)
        if (!other->destroyed && other->owner == hwnd && !other->destroying)
            owned.push_back(other->handle);
    for (HWND o : owned)
        DestroyWindow(o);
    if ((w = find(hwnd)) && (w->style & WS_CHILD)) {
        // The parents are told while the window is still whole, so they can ask for its id or
        // text. Their handlers may themselves remove it, hence the new lookup before hiding.
        parentNotify(hwnd, WM_DESTROY);
        // Only a child is told it is hidden; hiding moves the focus away.
        if ((w = find(hwnd)) && (w->style & WS_VISIBLE))
            ShowWindow(hwnd, SW_HIDE);
    }
    if (isSelfOrDescendant(hwnd, GetCapture()))
        ReleaseCapture();
    // The focus leaves the window before it is told it goes.
    if (isSelfOrDescendant(hwnd, t.focus)) {
        w = find(hwnd);
        // A child gives the focus to its parent, a top-level window to its owner if that is alive;
        // otherwise no window has it. For a child that was visible, ShowWindow has already done
        // this.
        HWND next = w ? w->parent : nullptr;
        if (!next && w)
            next = find(w->owner) ? w->owner : nullptr;
        SetFocus(next);
    }
    // Top-level windows lose the bit here without a WM_SHOWWINDOW.
    if ((w = find(hwnd)) != nullptr)
        w->style &= ~WS_VISIBLE;
    // Two full passes: the whole tree hears WM_DESTROY before the first window in it is freed.
    sendDestroyTree(hwnd);
    freeTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return find(hwnd) ? TRUE : FALSE;
}

// Starts at the parent, so a window is not its own child, but grandchildren and deeper count.
BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w || !find(parent))
        return FALSE;
    for (Window* p = find(w->parent); p; p = find(p->parent))
        if (p->handle == parent)
            return TRUE;
    return FALSE;
}

// ---- messages ----------------------------------------------------------------------
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Taken out before the call: the procedure may replace itself or destroy the window, and
    // nothing of `w` is read afterwards.
    WNDPROC proc = w->proc;
    DispatchScope scope;
    return proc(hwnd, msg, wParam, lParam);
}

// Calls the given procedure directly, ignoring the one stored in the window. This is how a
// subclass hands a message to the procedure it replaced; going through SendMessage would call the
// subclass again.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    DispatchScope scope;
    return proc(hwnd, msg, wParam, lParam);
}

LRESULT SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(dlg, id);
    return item ? SendMessage(item, msg, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = find(hwnd);
    if (!w)
        return 0;
    switch (msg) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            // A window name can be a small integer naming a resource instead of a pointer; reading
            // that as a string would crash, so it leaves the text empty.
            if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
                w->text = cs->lpszName;
            return TRUE;
        }
        case WM_SETTEXT:
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            return TRUE;
        case WM_GETTEXT:
            return copyText(w->text, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return (LRESULT)w->text.size();
        case WM_SETFONT:
            w->font = (HFONT)wParam;
            return 0;
        case WM_GETFONT:
            return (LRESULT)w->font;
        case WM_SETICON: {
            // A non-zero wParam selects the big icon, zero the small one. The former icon goes
            // back to the caller and nothing is deleted here.
            HICON old = wParam ? w->iconBig : w->iconSmall;
            (wParam ? w->iconBig : w->iconSmall) = (HICON)lParam;
            return (LRESULT)old;
        }
        case WM_GETICON:
            return (LRESULT)(wParam ? w->iconBig : w->iconSmall);
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            return 0;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are not part of it, so 0xF063 is still
            // SC_CLOSE (0xF060).
            if ((wParam & 0xFFF0) == SC_CLOSE)
                SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        // WM_SIZE and WM_MOVE after a SetWindowPos come from here. A procedure that handles this
        // message without passing it on gets neither.
        case WM_WINDOWPOSCHANGED: {
            auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
            if (!wp)
                return 0;
            if (!(wp->flags & SWP_NOSIZE)) {
                RECT rc;
                GetClientRect(hwnd, &rc);
                SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
            }
            if (!(wp->flags & SWP_NOMOVE) && find(hwnd))
                SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(wp->x, wp->y));
            return 0;
        }
        case WM_RBUTTONUP: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(hwnd, &p);
            // The click comes in client coordinates, but WM_CONTEXTMENU carries screen ones. A
            // window at client origin (103, 73) turns a click at (5, 5) into (108, 78).
            SendMessage(hwnd, WM_CONTEXTMENU, (WPARAM)hwnd, MAKELPARAM(p.x, p.y));
            return 0;
        }
        case WM_CONTEXTMENU:
            // Climbs one level per call, until some parent's procedure handles it. wParam keeps
            // the window that was clicked, so the parent can tell which control it was.
            if (w->parent)
                return SendMessage(w->parent, WM_CONTEXTMENU, wParam, lParam);
            return 0;
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_MOUSEACTIVATE:
            return 1;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            // Edit and list boxes get the window colour, the rest the button face. The brush comes
            // from the system and is not the caller's to delete.
            return (LRESULT)GetSysColorBrush(msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX ? COLOR_WINDOW
                                                                                                 : COLOR_BTNFACE);
        default:
            return 0;
    }
}

// ---- tree ----------------------------------------------------------------------------
HWND GetDlgItem(HWND dlg, int id)
{
    Window* w = find(dlg);
    if (!w)
        return nullptr;
    // Looks at direct children alone, from the top of the Z order. If two share an id, the upper
    // one is returned.
    for (HWND c : w->children)
        if (Window* k = find(c); k && k->id == id)
            return c;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = find(hwnd);
    return w ? w->id : 0;
}

HWND GetParent(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    // A popup answers with its owner, while an overlapped window with neither WS_CHILD nor
    // WS_POPUP answers null even if it has one. Use GetAncestor or GetWindow to tell parent from
    // owner.
    if (w->style & WS_CHILD)
        return w->parent;
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    if (flags == GA_PARENT)
        return w->parent;
    while (Window* p = find(w->parent))
        w = p;
    // Goes on from owner to owner. CreateWindowEx stores a top-level window as owner, so the loop
    // need not climb parents again for owners set there.
    if (flags == GA_ROOTOWNER)
        while (Window* o = find(w->owner))
            w = o;
    return w->handle;
}

HWND SetParent(HWND hwnd, HWND newParent)
{
    Window* w = find(hwnd);
    if (!w || (newParent && !find(newParent)))
        return nullptr;
    HWND old = w->parent;
    if (Window* p = find(old))
        p->children.erase(std::remove(p->children.begin(), p->children.end(), hwnd), p->children.end());
    w->parent = newParent;
    // The window lands on top of its new siblings. Its rectangle keeps its numbers and is now read
    // against the new parent, its style stays as it was, and no message is sent.
    if (newParent)
        find(newParent)->children.insert(find(newParent)->children.begin(), hwnd);
    return old;
}

HWND GetWindow(HWND hwnd, UINT cmd)
{
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    if (cmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    if (cmd == GW_OWNER)
        return w->owner;
    std::vector<HWND> siblings;
    if (Window* p = find(w->parent)) {
        siblings = p->children;
    } else {
        // Top-level windows have no Z order of their own here. They come in the map's order, by
        // handle, which is the order of creation.
        for (auto& [k, o] : tree().live)
            if (!o->destroyed && !o->parent)
                siblings.push_back(o->handle);
    }
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end())
        return nullptr;
    switch (cmd) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            return (it + 1 == siblings.end()) ? nullptr : *(it + 1);
        case GW_HWNDPREV:
            return it == siblings.begin() ? nullptr : *(it - 1);
        default:
            return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    return GetWindow(hwnd, GW_CHILD);
}

// 0x8 lies below the first handle given out, 0x10010, so it cannot clash with a real window. find
// knows nothing of it, so functions here that look a window up treat it as a bad handle.
HWND GetDesktopWindow()
{
    static HWND desk = reinterpret_cast<HWND>((uintptr_t)0x8);
    return desk;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
    Window* w = find(parent);
    if (!w || !proc)
        return FALSE;
    // A copy, since the callback may create, destroy or reorder children; those destroyed
    // meanwhile are skipped by the check in the loop.
    std::vector<HWND> kids = w->children;
    for (HWND k : kids) {
        if (!find(k))
            continue;
        if (!proc(k, lParam))
            return FALSE;
        EnumChildWindows(k, proc, lParam);
    }
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam)
{
    if (!proc)
        return FALSE;
    // Gathered before the first callback, because a callback that destroys a window would
    // otherwise invalidate the walk over the map.
    std::vector<HWND> tops;
    for (auto& [k, w] : tree().live)
        if (!w->destroyed && !w->parent)
            tops.push_back(w->handle);
    for (HWND t : tops)
        if (find(t) && !proc(t, lParam))
            return FALSE;
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int maxCount)
{
    Window* w = find(hwnd);
    if (!w || !buffer || maxCount <= 0)
        return 0;
    return (int)copyText(w->className, (WPARAM)maxCount, (LPARAM)buffer);
}

// ---- text ----------------------------------------------------------------------------
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount)
{
    // Emptied first, so that the caller reads an empty string even when the window is missing or
    // its procedure does not answer.
    if (buffer && maxCount > 0)
        buffer[0] = 0;
    if (!find(hwnd) || !buffer || maxCount <= 0)
        return 0;
    return (int)SendMessage(hwnd, WM_GETTEXT, (WPARAM)maxCount, (LPARAM)buffer);
}
int GetWindowTextLength(HWND hwnd)
{
    return (int)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
}
BOOL SetWindowText(HWND hwnd, LPCSTR text)
{
    if (!find(hwnd))
        return FALSE;
    // Goes through WM_SETTEXT rather than setting the field, so a control's own procedure can
    // react. A null text is sent as an empty one.
    return SendMessage(hwnd, WM_SETTEXT, 0, (LPARAM)(text ? text : "")) ? TRUE : FALSE;
}
BOOL SetDlgItemText(HWND dlg, int id, LPCSTR text)
{
    return SetWindowText(GetDlgItem(dlg, id), text);
}
UINT GetDlgItemText(HWND dlg, int id, LPSTR buffer, int maxCount)
{
    return (UINT)GetWindowText(GetDlgItem(dlg, id), buffer, maxCount);
}
BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned)
{
    char buf[32];
    // The sign flag alone decides how the bits are read: 0xFFFFFFFF is written as "-1" when signed
    // and "4294967295" when not.
    if (isSigned)
        std::snprintf(buf, sizeof buf, "%d", (int)value);
    else
        std::snprintf(buf, sizeof buf, "%u", value);
    return SetDlgItemText(dlg, id, buf);
}
UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned)
{
    char buf[64];
    // Stays FALSE until the whole text has been accepted, which is how a caller tells a typed 0
    // from a failure. Signed " -12 " gives -12 as a UINT, 4294967284; "12a", an empty field and an
    // unsigned "-5" give 0 with FALSE.
    if (translated)
        *translated = FALSE;
    if (!GetDlgItem(dlg, id))
        return 0;
    GetDlgItemText(dlg, id, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ')
        ++p;
    bool neg = false;
    if (isSigned && *p == '-') {
        neg = true;
        ++p;
    }
    if (*p < '0' || *p > '9')
        return 0;
    long long v = 0;
    while (*p >= '0' && *p <= '9')
        v = v * 10 + (*p++ - '0');
    while (*p == ' ')
        ++p;
    if (*p)
        return 0;
    if (translated)
        *translated = TRUE;
    return (UINT)(neg ? -v : v);
}

// ---- window longs ----------------------------------------------------------------------
LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    Window* w = find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
        case GWLP_WNDPROC:
            return (LONG_PTR)w->proc;
        case GWLP_HINSTANCE:
            return (LONG_PTR)w->inst;
        case GWLP_HWNDPARENT:
            return (LONG_PTR)(w->parent ? w->parent : w->owner);
        case GWLP_ID:
            return w->id;
        case GWL_STYLE:
            return (LONG_PTR)w->style;
        case GWL_EXSTYLE:
            return (LONG_PTR)w->exStyle;
        case GWLP_USERDATA:
            return w->userData;
        default:
            break;
    }
    if (index < 0)
        return 0;
    // For a dialog these three offsets have fields of their own, which hide the extra slots at the
    // same place. They are tested before the general lookup for that reason.
    if (w->isDialog) {
        if (index == DWLP_MSGRESULT)
            return w->dlgMsgResult;
        if (index == DWLP_DLGPROC)
            return w->dlgProc;
        if (index == DWLP_USER)
            return w->dlgUser;
    }
    // The index is a byte offset: with 8-byte slots, 16 is slot 2. Reading past the end gives 0.
    size_t slot = (size_t)index / sizeof(LONG_PTR);
    return slot < w->extra.size() ? w->extra[slot] : 0;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Read through the getter before anything changes, so both functions agree on what an index
    // means.
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
        case GWLP_WNDPROC:
            w->proc = (WNDPROC)value;
            return old;
        case GWLP_HINSTANCE:
            w->inst = (HINSTANCE)value;
            return old;
        case GWLP_ID:
            w->id = (int)value;
            return old;
        case GWL_STYLE: {
            // Only the bits are stored: no message goes out and nothing is shown, hidden or
            // enabled by it. GetClientRect uses the new frame at once, as insets are worked out
            // from the style on each call.
            w->style = (DWORD)value;
            return old;
        }
        case GWL_EXSTYLE:
            w->exStyle = (DWORD)value;
            return old;
        case GWLP_USERDATA:
            w->userData = value;
            return old;
        case GWLP_HWNDPARENT:
            w->owner = (HWND)value;
            return old;
        default:
            break;
    }
    if (index < 0)
        return 0;
    if (w->isDialog) {
        if (index == DWLP_MSGRESULT) {
            w->dlgMsgResult = value;
            return old;
        }
        if (index == DWLP_DLGPROC) {
            w->dlgProc = value;
            return old;
        }
        if (index == DWLP_USER) {
            w->dlgUser = value;
            return old;
        }
    }
    size_t slot = (size_t)index / sizeof(LONG_PTR);
    // Writing past the end makes room, with zeros in between, so a window can use more extra bytes
    // than its class asked for.
    if (slot >= w->extra.size())
        w->extra.resize(slot + 1, 0);
    w->extra[slot] = value;
    ++trxwin::gWindowChanges;
    return old;
}
LONG GetWindowLong(HWND hwnd, int index)
{
    return (LONG)GetWindowLongPtr(hwnd, index);
}
LONG SetWindowLong(HWND hwnd, int index, LONG value)
{
    LONG_PTR v = value;
    // Styles are bit sets, not numbers: widening WS_POPUP (0x80000000) as a signed LONG would set
    // all the upper bits of a 64-bit value too.
    if (index == GWL_STYLE || index == GWL_EXSTYLE)
        v = (LONG_PTR)(DWORD)value;
    return (LONG)SetWindowLongPtr(hwnd, index, v);
}

// ---- geometry ---------------------------------------------------------------------------
BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    Window* w = find(hwnd);
    if (!w || !rect)
        return FALSE;
    // The stored rectangle is relative to the parent's client area, and for a top-level window it
    // is in screen coordinates already, so that case adds nothing.
    POINT o{0, 0};
    if (w->parent)
        o = clientOrigin(w->parent);
    *rect = RECT{w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    Window* w = find(hwnd);
    if (!w || !rect)
        return FALSE;
    RECT in = nonClientInsets(w->style, w->exStyle);
    // Outer size less the frame, never below 0. A captioned window of 200 by 100 has a client area
    // of 194 by 74, as 3 + 3 and 23 + 3 are taken off.
    int cx = std::max(0, (int)(w->rect.right - w->rect.left - in.left - in.right));
    int cy = std::max(0, (int)(w->rect.bottom - w->rect.top - in.top - in.bottom));
    *rect = RECT{0, 0, cx, cy};
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt)
{
    if (!find(hwnd) || !pt)
        return FALSE;
    POINT o = clientOrigin(hwnd);
    pt->x -= o.x;
    pt->y -= o.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt)
{
    if (!find(hwnd) || !pt)
        return FALSE;
    POINT o = clientOrigin(hwnd);
    pt->x += o.x;
    pt->y += o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count)
{
    // A null window stands for the screen, with origin (0, 0). From origin (103, 73) to (113, 83)
    // every point moves by (-10, -10); that shift is also the result, x in the low word and y in
    // the high one.
    POINT a = from ? clientOrigin(from) : POINT{0, 0};
    POINT b = to ? clientOrigin(to) : POINT{0, 0};
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i) {
        pts[i].x += dx;
        pts[i].y += dy;
    }
    return MAKELONG(dx, dy);
}

// The reverse of GetClientRect: 194 by 74 with WS_CAPTION grows to 200 by 100. Both take their
// insets from nonClientInsets and must keep doing so, or windows sized this way get the wrong
// client area. The menu flag is ignored.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    RECT in = nonClientInsets(style, exStyle);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

BOOL MapDialogRect(HWND, LPRECT rect)
{
    if (!rect)
        return FALSE;
    // With base units of 8 by 16, a horizontal dialog unit is 8 / 4 and a vertical one 16 / 8, so
    // both factors are 2: 40 by 14 becomes 80 by 28. They must change together with
    // GetDialogBaseUnits.
    rect->left *= 2;
    rect->top *= 2;
    rect->right *= 2;
    rect->bottom *= 2;
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    return MAKELONG(8, 16);
}

namespace {

void placeInZOrder(Window* w, HWND insertAfter)
{
    // Top-level windows keep no order, so there is nothing to do for them. Nor is anything changed
    // when `insertAfter` is the window itself or not a sibling.
    Window* p = find(w->parent);
    if (!p)
        return;
    auto& c = p->children;
    if (insertAfter == w->handle)
        return;
    if (insertAfter != HWND_TOP && insertAfter != HWND_BOTTOM && insertAfter != HWND_TOPMOST &&
        insertAfter != HWND_NOTOPMOST && std::find(c.begin(), c.end(), insertAfter) == c.end())
        return;
    // Taken out before the place is searched for, because erasing shifts the list. With children
    // A, B, C, putting A after B first leaves B, C and then gives B, A, C.
    c.erase(std::remove(c.begin(), c.end(), w->handle), c.end());
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
        c.insert(c.begin(), w->handle);
    else if (insertAfter == HWND_BOTTOM)
        c.push_back(w->handle);
    else
        c.insert(std::find(c.begin(), c.end(), insertAfter) + 1, w->handle);
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* w = find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    DispatchScope scope;
    WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags};
    // Coordinates the caller told us to ignore are replaced by the present ones, so handlers read
    // true numbers and the comparison below finds no change.
    if (flags & SWP_NOMOVE) {
        wp.x = w->rect.left;
        wp.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        wp.cx = w->rect.right - w->rect.left;
        wp.cy = w->rect.bottom - w->rect.top;
    }
    if (wp.cx < 0)
        wp.cx = 0;
    if (wp.cy < 0)
        wp.cy = 0;
    // The handler may edit `wp`, for instance to hold a minimum size. The rectangle is set from
    // what it leaves there, not from the arguments.
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, (LPARAM)&wp);
    if (!(w = find(hwnd)))
        return FALSE;
    bool moved = wp.x != w->rect.left || wp.y != w->rect.top;
    bool sized = wp.cx != w->rect.right - w->rect.left || wp.cy != w->rect.bottom - w->rect.top;
    w->rect = RECT{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    if (!(flags & SWP_NOZORDER))
        placeInZOrder(w, insertAfter);
    // The flags tell what really changed: a call with the old position and a new size goes out
    // with SWP_NOMOVE, and DefWindowProc then sends WM_SIZE alone. A change of Z order or
    // visibility by itself sends no WM_WINDOWPOSCHANGED.
    wp.flags = flags | (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    if (moved || sized)
        SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, (LPARAM)&wp);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {
struct DeferredMove {
    HWND hwnd, after;
    int x, y, cx, cy;
    UINT flags;
};
// Open batches by their handle. A batch leaves the map when it is carried out or when adding a bad
// window spoils it.
std::map<uintptr_t, std::vector<DeferredMove>>& deferred()
{
    static auto* d = new std::map<uintptr_t, std::vector<DeferredMove>>;
    return *d;
}
uintptr_t& nextDefer()
{
    static uintptr_t* n = new uintptr_t(0x5000);
    return *n;
}
}  // namespace

HDWP BeginDeferWindowPos(int count)
{
    if (count < 0)
        return nullptr;
    // The first handle is 0x5000 * 0x10 = 0x50000. The count is checked for being negative and
    // otherwise unused, since the list grows as needed.
    uintptr_t key = nextDefer()++ * 0x10;
    deferred()[key];
    return reinterpret_cast<HDWP>(key);
}

HDWP DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    auto it = deferred().find(reinterpret_cast<uintptr_t>(info));
    if (it == deferred().end())
        return nullptr;
    // One bad window drops the whole batch, moves already added included. The caller must go on
    // with the returned handle, which is null in that case.
    if (!find(hwnd)) {
        deferred().erase(it);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    it->second.push_back({hwnd, insertAfter, x, y, cx, cy, flags});
    return info;
}

BOOL EndDeferWindowPos(HDWP info)
{
    auto it = deferred().find(reinterpret_cast<uintptr_t>(info));
    if (it == deferred().end())
        return FALSE;
    // Taken out of the map before the first move, as SetWindowPos runs handlers: one that ends the
    // same batch again finds nothing and cannot repeat the moves.
    std::vector<DeferredMove> moves = std::move(it->second);
    deferred().erase(it);
    BOOL ok = TRUE;
    // The moves run in the order they were added, and a failed one, such as for a window destroyed
    // by an earlier handler, does not stop the rest.
    for (auto& m : moves)
        if (!SetWindowPos(m.hwnd, m.after, m.x, m.y, m.cx, m.cy, m.flags))
            ok = FALSE;
    return ok;
}

// ---- visibility, enabling ------------------------------------------------------------
BOOL ShowWindow(HWND hwnd, int cmd)
{
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    // The result is the visibility before the call, not success. Only the window's own bit counts,
    // so a shown child of a hidden parent is already "visible" here.
    bool was = (w->style & WS_VISIBLE) != 0;
    // Every command other than SW_HIDE simply shows the window; none of them sets WS_MINIMIZE or
    // WS_MAXIMIZE.
    bool show = cmd != SW_HIDE;
    DispatchScope scope;
    if (show == was) {
        if (show && !w->parent && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE)
            tree().active = hwnd;
        return was;
    }
    if (!show) {
        Tree& t = tree();
        // The focus leaves before the bit is cleared, so WM_KILLFOCUS handlers still find the
        // window visible. They may destroy it too, hence the check that follows.
        if (isSelfOrDescendant(hwnd, t.focus)) {
            HWND next = w->parent ? w->parent : (find(w->owner) ? w->owner : nullptr);
            SetFocus(next);
        }
        if (!(w = find(hwnd)))
            return was;
        w->style &= ~WS_VISIBLE;
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (t.active == hwnd)
            t.active = find(w->owner) ? w->owner : nullptr;
    } else {
        w->style |= WS_VISIBLE;
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if ((w = find(hwnd)) && !w->parent && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE) {
            // Activation gives the window the focus unless it holds it already; a
            // dialog hands it on to its first tab stop.
            tree().active = hwnd;
            if (!isSelfOrDescendant(hwnd, tree().focus) && IsWindowEnabled(hwnd))
                SetFocus(hwnd);
        }
    }
    return was;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    // Each parent must be visible as well, so a control with WS_VISIBLE in a hidden dialog gives
    // FALSE. Owners are not asked.
    for (; w; w = find(w->parent))
        if (!(w->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    // The result tells whether the window was disabled before. WM_ENABLE is sent on a real change
    // alone, so enabling twice sends it once.
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        // A disabled window keeps no focus, nor do the windows inside it (a
        // combo's inner edit).
        if (isSelfOrDescendant(hwnd, tree().focus))
            SetFocus(nullptr);
        if (find(hwnd))
            SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = find(hwnd);
    // Tests the window's own bit; a control in a disabled dialog still counts as enabled.
    return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    Window* w = find(hwnd);
    return w && (w->style & WS_MINIMIZE);
}
BOOL IsZoomed(HWND hwnd)
{
    Window* w = find(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

// ---- focus and activation ---------------------------------------------------------------
HWND SetFocus(HWND hwnd)
{
    Tree& t = tree();
    if (hwnd && !find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HWND old = t.focus;
    if (!find(old))
        old = nullptr;
    // Setting the focus where it already is sends nothing, so handlers that set it again do not
    // loop.
    if (hwnd == old)
        return old;
    DispatchScope scope;
    // A dialog the focus leaves remembers where it was, so that it gives the
    // focus back there (not to its first tab stop) when it gets it again.
    if (old) {
        HWND top = GetAncestor(old, GA_ROOT);
        Window* d = find(top);
        if (d && d->isDialog && top != old && !isSelfOrDescendant(top, hwnd))
            d->savedFocus = old;
    }
    // Set before any message, so GetFocus gives the new window inside a WM_KILLFOCUS handler.
    // Clearing the focus leaves the active window as it was.
    t.focus = hwnd;
    if (hwnd)
        t.active = GetAncestor(hwnd, GA_ROOT);
    if (old)
        SendMessage(old, WM_KILLFOCUS, (WPARAM)hwnd, 0);
    // The WM_KILLFOCUS handler may have moved the focus on or destroyed the target. A nested
    // SetFocus has then sent its own messages, and this window must not be told it has the focus.
    // The same test is repeated after WM_SETFOCUS.
    if (hwnd && t.focus == hwnd && find(hwnd))
        SendMessage(hwnd, WM_SETFOCUS, (WPARAM)old, 0);
    if (hwnd && t.focus == hwnd && find(hwnd))
        dialogFocusMoved(hwnd);
    return old;
}

HWND GetFocus()
{
    HWND f = tree().focus;
    return find(f) ? f : nullptr;
}

HWND GetActiveWindow()
{
    HWND a = tree().active;
    return find(a) ? a : nullptr;
}
// Just records the top-level window around `hwnd`; no message is sent and the focus stays where it
// is. A bad handle changes nothing.
HWND SetActiveWindow(HWND hwnd)
{
    HWND old = GetActiveWindow();
    if (find(hwnd))
        tree().active = GetAncestor(hwnd, GA_ROOT);
    return old;
}
HWND GetForegroundWindow()
{
    return GetActiveWindow();
}
BOOL SetForegroundWindow(HWND hwnd)
{
    if (!find(hwnd))
        return FALSE;
    SetActiveWindow(hwnd);
    return TRUE;
}
BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

HWND SetCapture(HWND hwnd)
{
    HWND old = GetCapture();
    HWND now = find(hwnd) ? hwnd : nullptr;
    // Stored before the old holder is told, so its handler already sees the new state. A bad or
    // null handle leaves no window with the capture.
    tree().capture = now;
    if (old && old != now)
        SendMessage(old, WM_CAPTURECHANGED, 0, (LPARAM)now);
    return old;
}
HWND GetCapture()
{
    return find(tree().capture) ? tree().capture : nullptr;
}
BOOL ReleaseCapture()
{
    HWND old = GetCapture();
    // Cleared first, so that a handler calling ReleaseCapture again finds no holder and does not
    // get the message twice.
    tree().capture = nullptr;
    if (old)
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// There is one process and one thread as far as callers can see, both numbered 1, so a comparison
// with GetCurrentThreadId or GetCurrentProcessId always matches.
DWORD GetWindowThreadProcessId(HWND, LPDWORD processId)
{
    if (processId)
        *processId = 1;
    return 1;
}
DWORD GetCurrentThreadId()
{
    return 1;
}
DWORD GetCurrentProcessId()
{
    return 1;
}
BOOL FlashWindow(HWND, BOOL)
{
    return TRUE;
}

// ---- painting (headless: nothing is drawn on screen) -------------------------------------
BOOL InvalidateRect(HWND hwnd, LPCRECT, BOOL)
{
    // No update region is kept and no WM_PAINT is sent; the result just tells whether the handle
    // is live. The three functions below do the same, though RedrawWindow also accepts a null
    // window.
    return IsWindow(hwnd);
}
BOOL ValidateRect(HWND hwnd, LPCRECT)
{
    return IsWindow(hwnd);
}
BOOL UpdateWindow(HWND hwnd)
{
    return IsWindow(hwnd);
}
BOOL RedrawWindow(HWND hwnd, LPCRECT, HRGN, UINT)
{
    return hwnd ? IsWindow(hwnd) : TRUE;
}

// ---- hit testing ----------------------------------------------------------------------------
namespace {
// Tests the full window rectangle, frame included, with the right and bottom edges outside, so two
// controls side by side never both claim the shared edge.
bool containsScreen(Window* w, POINT pt)
{
    RECT r;
    GetWindowRect(w->handle, &r);
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}
// Finds the deepest visible window under a screen point. Children are tried from the top, so where
// siblings overlap the upper one wins. Null means no child is there and the caller takes the
// parent itself.
HWND hitChild(HWND parent, POINT pt)
{
    Window* p = find(parent);
    if (!p)
        return nullptr;
    for (HWND c : p->children) {
        Window* k = find(c);
        if (!k || !(k->style & WS_VISIBLE) || !containsScreen(k, pt))
            continue;
        // A disabled child hands the click to its parent.
        if (k->style & WS_DISABLED)
            return parent;
        POINT cp = pt;
        ScreenToClient(c, &cp);
        // A child answering HTTRANSPARENT, as a group box may, lets the point fall through to the
        // siblings beneath it.
        if (SendMessage(c, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) == HTTRANSPARENT)
            continue;
        HWND deeper = hitChild(c, pt);
        return deeper ? deeper : c;
    }
    return nullptr;
}
}  // namespace

HWND WindowFromPoint(POINT pt)
{
    HWND active = GetActiveWindow();
    // The active window is tried first, standing in for the front of the missing top-level order;
    // the other visible ones follow by handle, oldest first.
    std::vector<HWND> tops;
    if (active)
        tops.push_back(active);
    for (auto& [k, w] : tree().live)
        if (!w->destroyed && !w->parent && (w->style & WS_VISIBLE) && w->handle != active)
            tops.push_back(w->handle);
    for (HWND t : tops) {
        Window* w = find(t);
        if (!w || !containsScreen(w, pt))
            continue;
        HWND c = hitChild(t, pt);
        return c ? c : t;
    }
    return nullptr;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt)
{
    Window* p = find(parent);
    if (!p)
        return nullptr;
    // `pt` is in the parent's client coordinates, while the rectangles are compared on the screen.
    // Unlike hitChild, this looks one level deep and also finds hidden and disabled children. A
    // point outside the client area that hits no child gives null.
    POINT s = pt;
    ClientToScreen(parent, &s);
    for (HWND c : p->children)
        if (Window* k = find(c); k && containsScreen(k, s))
            return c;
    RECT rc;
    GetClientRect(parent, &rc);
    return (pt.x >= 0 && pt.y >= 0 && pt.x < rc.right && pt.y < rc.bottom) ? parent : nullptr;
}

namespace trxwin {
HWND hitWindow(POINT screenPt)
{
    return WindowFromPoint(screenPt);
}
}  // namespace trxwin

// ---- rectangles ------------------------------------------------------------------------------
BOOL SetRect(LPRECT r, int l, int t, int rr, int b)
{
    if (!r)
        return FALSE;
    *r = RECT{l, t, rr, b};
    return TRUE;
}
BOOL SetRectEmpty(LPRECT r)
{
    return SetRect(r, 0, 0, 0, 0);
}
BOOL CopyRect(LPRECT d, LPCRECT s)
{
    if (!d || !s)
        return FALSE;
    *d = *s;
    return TRUE;
}
BOOL IsRectEmpty(LPCRECT r)
{
    // A null rectangle counts as empty, and so does one whose edges are reversed.
    return !r || r->right <= r->left || r->bottom <= r->top;
}
BOOL PtInRect(LPCRECT r, POINT p)
{
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}
BOOL OffsetRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}
BOOL InflateRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    // Each side moves, so the width grows by twice dx: 10 to 20 with dx 2 becomes 8 to 22.
    // Negative values shrink it.
    r->left -= dx;
    r->right += dx;
    r->top -= dy;
    r->bottom += dy;
    return TRUE;
}
BOOL IntersectRect(LPRECT d, LPCRECT a, LPCRECT b)
{
    if (!d || !a || !b)
        return FALSE;
    // Worked out in a local, so `d` may be the same rectangle as `a` or `b`. Touching edges do not
    // overlap: 0 to 10 and 10 to 20 give left 10 and right 10, which is empty.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (r.right <= r.left || r.bottom <= r.top) {
        *d = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *d = r;
    return TRUE;
}
BOOL UnionRect(LPRECT d, LPCRECT a, LPCRECT b)
{
    if (!d || !a || !b)
        return FALSE;
    // An empty rectangle is left out of the union; otherwise {0, 0, 0, 0} would stretch the result
    // to the origin.
    if (IsRectEmpty(a)) {
        *d = *b;
    } else if (IsRectEmpty(b)) {
        *d = *a;
    } else {
        *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                  std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(d);
}
BOOL EqualRect(LPCRECT a, LPCRECT b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// ---- C runtime helpers --------------------------------------------------------------------------
LPSTR lstrcpyn(LPSTR dst, LPCSTR src, int max)
{
    // `max` includes the terminating zero: "hello" with 4 gives "hel". A null source gives an
    // empty string, and a `max` of 0 or less leaves the buffer untouched.
    if (!dst || max <= 0)
        return dst;
    int i = 0;
    for (; src && src[i] && i < max - 1; ++i)
        dst[i] = src[i];
    dst[i] = 0;
    return dst;
}
int _strnicmp(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes, so characters above 127 sort after the ASCII ones whatever
        // the signedness of char. Case is folded for A to Z alone.
        int ca = (unsigned char)a[i], cb = (unsigned char)b[i];
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca - cb;
        // Both strings end here, since the characters were just found equal; reading on would pass
        // the terminator.
        if (!ca)
            return 0;
    }
    return 0;
}
int _stricmp(const char* a, const char* b)
{
    // The largest size_t serves as no limit; the comparison stops at the terminator.
    return _strnicmp(a, b, (size_t)-1);
}
int lstrcmpi(LPCSTR a, LPCSTR b)
{
    // Null compares as an empty string. The order given here is the one sortedPlace uses for
    // sorted lists, so a change to it moves where new items go.
    return _stricmp(a ? a : "", b ? b : "");
}
int lstrcmp(LPCSTR a, LPCSTR b)
{
    return std::strcmp(a ? a : "", b ? b : "");
}
