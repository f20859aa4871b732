// CObject, CCmdTarget and CWnd: the handler tables, the window procedure
// that dispatches into them, permanent and temporary window objects.
#include "win_internal.h"

#include <afxcmn.h>
#include <afxwin.h>

#include <vector>

// ---- run-time classes ---------------------------------------------------------
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at the class itself, so a class counts as derived from itself. Addresses are
    // compared, not names.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}
// The root of the chain: its null base ends the walk in IsDerivedFrom.
const CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), nullptr, nullptr};
const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

// ---- handler tables -----------------------------------------------------------------
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // An entry with a null function ends a table, and a null base function in the map ends the
    // chain of tables.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Gives the free function dispatchEntry a way to the object's own GetMessageMap, where the search
// starts.
struct TrxMsgDispatch {
    static const AFX_MSGMAP* map(const CCmdTarget* t) { return t->GetMessageMap(); }
};

namespace {

// Calls the first entry for (message, code, id) found from the most derived
// table to the base's; an "EX" entry that declines passes the call on.
bool dispatchEntry(CCmdTarget* target, UINT message, UINT code, UINT id, AFX_MSGCALL& call, LRESULT& result)
{
    for (const AFX_MSGMAP* map = TrxMsgDispatch::map(target); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (e->nMessage != message)
                continue;
            // Commands, notifications and reflected messages are told apart by code as well; other
            // messages match on their number alone.
            if (message == WM_COMMAND || message == WM_NOTIFY || message >= WM_REFLECT_BASE) {
                // Both sides are cut to 16 bits because notification codes can be negative: -2 in
                // the table and 0xFFFE from OnCmdMsg must compare equal.
                if ((WORD)e->nCode != (WORD)code)
                    continue;
                // The range includes both ends. Reflected messages skip it, since the control
                // handles its own message and the id passed is 0.
                if (message < WM_REFLECT_BASE && (id < e->nID || id > e->nLastID))
                    continue;
            }
            LRESULT r = e->pfn(target, call);
            if (e->kind == 1 && !r)
                continue;
            // Written just for the entry that accepted the call; when nothing matches, the
            // caller's value stays.
            result = r;
            return true;
        }
        if (!map->pfnGetBaseMap)
            break;
    }
    return false;
}

// The messages now being handled, innermost last. A handler that sends another message adds a
// level, and CWnd::Default reads the top one.
struct CurrentMessages {
    std::vector<MSG> stack;
};
CurrentMessages& current()
{
    static auto* c = new CurrentMessages;
    return *c;
}

struct Wrappers {
    CWnd* (*make)(const std::string& cls) = nullptr;
};

// Picks the C++ class from the window class name, so that code which casts the result of
// GetDlgItem to CEdit or CButton gets an object of that type. Other names get a plain CWnd.
CWnd* makeTemporary(const std::string& cls)
{
    using trxwin::detail::equalsNoCase;
    if (equalsNoCase(cls, "Button"))
        return new CButton;
    // Rich edit class names carry a version after the stem, so the first eight characters decide:
    // "RichEdit20A" matches.
    if (equalsNoCase(cls, "Edit") || equalsNoCase(cls.substr(0, 8), "RichEdit"))
        return new CEdit;
    if (equalsNoCase(cls, "Static"))
        return new CStatic;
    if (equalsNoCase(cls, "ComboBox"))
        return new CComboBox;
    if (equalsNoCase(cls, "ListBox"))
        return new CListBox;
    if (equalsNoCase(cls, "ScrollBar"))
        return new CScrollBar;
    if (equalsNoCase(cls, WC_LISTVIEW))
        return new CListCtrl;
    if (equalsNoCase(cls, WC_TREEVIEW))
        return new CTreeCtrl;
    if (equalsNoCase(cls, WC_TABCONTROL))
        return new CTabCtrl;
    if (equalsNoCase(cls, UPDOWN_CLASS))
        return new CSpinButtonCtrl;
    if (equalsNoCase(cls, TOOLBARCLASSNAME))
        return new CToolBarCtrl;
    return new CWnd;
}

// Ends a temporary wrapper along with its window, so a pointer from FromHandle must not be kept
// beyond the window's life.
void freeHook(trxwin::detail::Window& w)
{
    if (w.temporary) {
        CWnd* t = static_cast<CWnd*>(w.temporary);
        // With a null handle the destructor leaves the window alone and deletes the object only.
        t->m_hWnd = nullptr;
        delete t;
        w.temporary = nullptr;
    }
}

bool preTranslateHook(MSG* msg)
{
    // The root window is the stop mark, so the top-level window still gets its turn to look at the
    // message.
    HWND top = GetAncestor(msg->hwnd, GA_ROOT);
    return CWnd::WalkPreTranslateTree(top, msg) != FALSE;
}

struct Installer {
    Installer()
    {
        trxwin::detail::setFreeHook(&freeHook);
        trxwin::detail::setPreTranslateHook(&preTranslateHook);
    }
};
void install()
{
    // A local static runs the installer once, however often install() is called. FromHandle,
    // Attach and CreateEx call it first, so the hooks are in place before a window gets an object.
    static Installer* i = new Installer;
    (void)i;
}

}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*)
{
    // nCode carries two values: the notification code in the low word and the message in the high
    // word. A high word of 0 stands for WM_COMMAND, so plain callers can pass just the code.
    UINT message = HIWORD((DWORD)nCode);
    UINT code = LOWORD((DWORD)nCode);
    if (message == 0)
        message = WM_COMMAND;
    // The cast through short restores the sign, so 0xFFFE reaches the handler as -2.
    AFX_MSGCALL call{message, 0, 0, nID, (int)(short)code, nullptr, nullptr};
    LRESULT dummy = 0;
    // pExtra is read as AFX_NOTIFY for notifications only; with other messages it is ignored.
    if (pExtra && (message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_NOTIFY)) {
        auto* n = static_cast<AFX_NOTIFY*>(pExtra);
        call.pNMHDR = n->pNMHDR;
        // The local dummy means a handler can write its result even when the caller wants none.
        call.pResult = n->pResult ? n->pResult : &dummy;
    } else {
        call.pResult = &dummy;
    }
    LRESULT r = 0;
    // The return value tells whether a handler was found. A handler's result for a notification
    // travels through pResult instead.
    return dispatchEntry(this, message, code, nID, call, r) ? TRUE : FALSE;
}

// ---- window procedure -------------------------------------------------------------
LRESULT TrxAfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only attached objects receive messages. A window that has just a temporary wrapper, or was
    // detached, falls through to the default procedure.
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    MSG m{hwnd, message, wParam, lParam, 0, {0, 0}};
    // Pushed before the call so that GetCurrentMessage and Default see this message inside the
    // handler, and popped right after it.
    current().stack.push_back(m);
    LRESULT r = wnd->WindowProc(message, wParam, lParam);
    // The object may be gone now: nothing of it is touched after its handler.
    current().stack.pop_back();
    return r;
}
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TrxAfxWndProc(hwnd, message, wParam, lParam);
}

// Runs as the create hook during ::CreateWindowEx, so the object is attached while creation is
// still under way and its handlers can answer messages sent after that.
void TrxAfxHookCreate(HWND hwnd, void* object)
{
    CWnd* wnd = static_cast<CWnd*>(object);
    wnd->Attach(hwnd);
    // The class's own procedure is read before it is replaced; DefWindowProc passes unhandled
    // messages on to it.
    WNDPROC* super = wnd->GetSuperWndProcAddr();
    *super = (WNDPROC)GetWindowLongPtr(hwnd, GWLP_WNDPROC);
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
}

// The pointer leads into the message stack, so it holds good only until another message is
// dispatched or the current one returns.
const MSG* CWnd::GetCurrentMessage()
{
    auto& s = current().stack;
    return s.empty() ? nullptr : &s.back();
}

// Repeats the current message with its original parameters. Values a handler changed in its own
// arguments are therefore not seen, unless they lie behind a pointer. Outside a message it returns
// 0.
LRESULT CWnd::Default()
{
    const MSG* m = GetCurrentMessage();
    if (!m)
        return 0;
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

// Returns the address of the slot, not its value, so that the callers here can store into it as
// well as read it.
WNDPROC* CWnd::GetSuperWndProcAddr()
{
    return &m_pfnSuper;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC super = *GetSuperWndProcAddr();
    // If the saved procedure were AfxWndProc itself, the message would come straight back here
    // without end, so that case goes to the system default.
    if (super && super != &AfxWndProc)
        return CallWindowProc(super, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The path of each message: the handler tables first, and the replaced procedure when they
    // decline.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Returns TRUE when the message was handled, with the answer in *result. FALSE makes WindowProc go
// on to the default procedure. Commands and notifications leave by their own branches and do not
// reach the general table search below.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT r = 0;
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            if (result)
                *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // A notification without a sender window is not dispatched.
        if (hdr && hdr->hwndFrom && OnNotify(wParam, lParam, &r)) {
            if (result)
                *result = r;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_COMPAREITEM) {
        // An owner-drawn control's own class draws, measures and compares.
        HWND child = message == WM_DRAWITEM      ? reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem
                     : message == WM_COMPAREITEM ? reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem
                                                 : ::GetDlgItem(m_hWnd, (int)wParam);
        // When the child declines, or has no attached object, the search goes on in this window's
        // own table.
        if (CWnd* c = FromHandlePermanent(child); c && c != this) {
            LRESULT cr = 0;
            if (c->OnChildNotify(message, wParam, lParam, &cr)) {
                if (result)
                    *result = cr;
                return TRUE;
            }
        }
    }
    AFX_MSGCALL call{message, wParam, lParam, 0, 0, nullptr, &r};
    UINT key = message;
    // The colour messages for the different control kinds share one table key, WM_CTLCOLOR. The
    // kind is kept as the distance from the first: WM_CTLCOLOREDIT gives 1 and WM_CTLCOLORSTATIC
    // gives 6.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // A child's reflected colour handler answers before the parent's.
        HWND child = (HWND)lParam;
        if (CWnd* c = FromHandlePermanent(child); c && c != this) {
            LRESULT cr = 0;
            // A null brush from the child means no answer, so the parent is asked next.
            if (c->OnChildNotify(message, wParam, lParam, &cr) && cr) {
                if (result)
                    *result = cr;
                return TRUE;
            }
        }
        key = WM_CTLCOLOR;
        call.nCode = (int)(message - WM_CTLCOLORMSGBOX);
    }
    LRESULT out = 0;
    if (dispatchEntry(this, key, 0, 0, call, out)) {
        if (result)
            *result = out;
        return TRUE;
    }
    return FALSE;
}

// Offers a control's command to the control's object first and then to this window's own tables.
// lParam holds the control's handle and is null for menus and accelerators.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    HWND ctl = (HWND)lParam;
    int code = HIWORD(wParam);
    if (ctl) {
        // The control's own class may handle its notification first.
        if (CWnd* c = FromHandlePermanent(ctl); c && c != this) {
            LRESULT r = 0;
            if (c->OnChildNotify(WM_COMMAND, wParam, lParam, &r))
                return TRUE;
        }
    } else {
        // An accelerator arrives with 1 in the high word and a menu with 0; both get the same
        // code, so one table entry serves them.
        code = CN_COMMAND;
    }
    // The high word of 0 makes OnCmdMsg treat this as WM_COMMAND.
    return OnCmdMsg(id, MAKELONG(code, 0), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    if (CWnd* c = FromHandlePermanent(hdr->hwndFrom); c && c != this) {
        if (c->OnChildNotify(WM_NOTIFY, (WPARAM)hdr->idFrom, lParam, result))
            return TRUE;
    }
    // Handlers write through n.pResult straight into the caller's result.
    AFX_NOTIFY n{result, hdr};
    // The code is cut to 16 bits to fit beside WM_NOTIFY in one long; OnCmdMsg takes them apart
    // again.
    return OnCmdMsg((UINT)hdr->idFrom, MAKELONG((WORD)hdr->code, WM_NOTIFY), &n, nullptr);
}

// The place where a control class can take its parent's message for itself. TRUE keeps the parent
// from handling it; the base version tries the reflected table entries.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT dummy = 0;
    if (!result)
        result = &dummy;
    if (message == WM_COMMAND) {
        // The message number is raised by WM_REFLECT_BASE, so a control's reflected entries are
        // not mixed up with commands from its own children. The id is 0 because reflected entries
        // are not compared by id.
        return OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr);
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY n{result, hdr};
        return OnCmdMsg(0, MAKELONG((WORD)hdr->code, WM_REFLECT_BASE + WM_NOTIFY), &n, nullptr);
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        AFX_MSGCALL call{message, wParam, lParam, 0, (int)(message - WM_CTLCOLORMSGBOX), nullptr, result};
        LRESULT r = 0;
        if (dispatchEntry(this, WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, call, r)) {
            *result = r;
            // A handler that returns no brush counts as not having answered, which leaves the
            // choice to the parent.
            return r != 0;
        }
    }
    // Owner-draw messages end here unanswered; a control that draws itself has to override
    // OnChildNotify.
    return FALSE;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    typedef CWnd ThisClass;
    // This entry leads WM_NCDESTROY to OnNcDestroy, which unties object and window. A derived
    // table that handles the message itself must still call the base handler.
    static const AFX_MSGMAP_ENTRY entries[] = {ON_WM_NCDESTROY(){0, 0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Offers a message to the attached objects from its target window up through the parents, until
// one returns TRUE or the stop window has been asked.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
        if (CWnd* w = FromHandlePermanent(h)) {
            if (w->PreTranslateMessage(msg))
                return TRUE;
        }
        // PreTranslateMessage may have destroyed the window, so the handle is tested before its
        // style or parent is read.
        if (h == stop || !IsWindow(h))
            break;
        // For a window that is no child, GetParent would return its owner, and the walk would
        // leave this window's tree.
        if (!(GetWindowLong(h, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

// ---- objects and handles --------------------------------------------------------------
CWnd::~CWnd()
{
    // The last test keeps a temporary wrapper from destroying a window it does not own. By now the
    // derived parts of the object are gone and their handlers no longer run, so a class that needs
    // its OnDestroy calls DestroyWindow earlier.
    if (m_hWnd && IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this) {
        // An object that goes while its window lives takes its window along.
        DestroyWindow();
    }
    // After a normal destruction OnNcDestroy has already cleared m_hWnd, and nothing is left to
    // do.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        Detach();
}

// Gives the object attached to the window, or null when the window is unknown or has none. It does
// not create a wrapper, which is why the dispatch code uses it.
CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    trxwin::detail::Window* w = trxwin::detail::find(hwnd);
    return w ? static_cast<CWnd*>(w->permanent) : nullptr;
}

// Returns the attached object if there is one, else the window's temporary wrapper, made on the
// first request. Repeated calls give the same pointer while the window lives and its attachment
// does not change. Unknown handles give null.
CWnd* CWnd::FromHandle(HWND hwnd)
{
    install();
    trxwin::detail::Window* w = trxwin::detail::find(hwnd);
    if (!w)
        return nullptr;
    if (w->permanent)
        return static_cast<CWnd*>(w->permanent);
    if (!w->temporary) {
        CWnd* t = makeTemporary(w->className);
        // The handle is set directly and not through Attach, so the wrapper gets no messages and
        // does not block a later Attach.
        t->m_hWnd = hwnd;
        // Looked up again, so no pointer into the window table is carried across the making of the
        // wrapper.
        w = trxwin::detail::find(hwnd);
        w->temporary = t;
    }
    return static_cast<CWnd*>(w->temporary);
}

BOOL CWnd::Attach(HWND hwnd)
{
    install();
    trxwin::detail::Window* w = trxwin::detail::find(hwnd);
    // A window has at most one permanent object. A second Attach fails and leaves m_hWnd as it
    // was.
    if (!w || w->permanent)
        return FALSE;
    w->permanent = this;
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    // The link is cleared only when it is this object's own, so detaching a temporary wrapper does
    // not cut off the real object. The window procedure is not restored here.
    if (trxwin::detail::Window* w = trxwin::detail::find(h); w && w->permanent == this)
        w->permanent = nullptr;
    m_hWnd = nullptr;
    return h;
}

// Attaches to an existing window and routes its messages through AfxWndProc. Fails when the window
// is unknown or already has an object.
BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!Attach(hwnd))
        return FALSE;
    // Called after Attach, so an override can use m_hWnd, and before the procedure is swapped, so
    // messages it causes still go to the old one.
    PreSubclassWindow();
    WNDPROC old = (WNDPROC)SetWindowLongPtr(hwnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
    WNDPROC* super = GetSuperWndProcAddr();
    // A procedure saved earlier is kept; it is replaced only when the slot is empty or would point
    // back to AfxWndProc.
    if (!*super || *super == &AfxWndProc)
        *super = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND item = parent ? ::GetDlgItem(parent->m_hWnd, (int)id) : nullptr;
    return item ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    WNDPROC* super = GetSuperWndProcAddr();
    // The procedure goes back before Detach, which clears m_hWnd. Messages then run as they did
    // before SubclassWindow.
    if (m_hWnd && *super)
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, (LONG_PTR)*super);
    *super = nullptr;
    return Detach();
}

void CWnd::PreSubclassWindow()
{
}
// An override may change the creation values in place, since CreateEx reads them back from the
// structure. FALSE stops the creation.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}
void CWnd::PostNcDestroy()
{
}
BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    install();
    // The fields follow the Win32 order, with height before width and y before x.
    CREATESTRUCT cs{
        param,  AfxGetInstanceHandle(), idOrMenu, parent, height, width, y, x, (LONG)style, windowName, className,
        exStyle};
    if (!PreCreateWindow(cs))
        return FALSE;
    // The hook is set for this one call and taken away right after it, or a window created later
    // by other code would be tied to this object.
    trxwin::detail::setCreateHook(&TrxAfxHookCreate, this);
    HWND h = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx, cs.cy,
                              cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    trxwin::detail::setCreateHook(nullptr, nullptr);
    if (!h) {
        // The hook may have attached a window whose creation then failed; the dead handle is
        // dropped so that the object can be used again.
        if (m_hWnd && !IsWindow(m_hWnd))
            m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    // Edges become a size: {10, 20, 110, 50} gives 100 by 30. The id goes in the menu slot, as
    // Win32 expects for child windows.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, (HMENU)(UINT_PTR)id, param);
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*)
{
    // WS_CHILD is added whatever the caller passes, so this makes child windows only; others need
    // CreateEx. The last argument is not used.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // Destruction runs OnNcDestroy and PostNcDestroy inside this call. A class that deletes itself
    // there is gone on return, so the caller must not touch it.
    return ::DestroyWindow(m_hWnd);
}

// The last handler of a window's life. The order matters: the old procedure sees the message
// first, then it is put back, then the link is cut, and PostNcDestroy comes last.
void CWnd::OnNcDestroy()
{
    // Kept in a local because the handle is still needed after Default has run.
    HWND h = m_hWnd;
    Default();
    WNDPROC* super = GetSuperWndProcAddr();
    if (IsWindow(h) && *super)
        SetWindowLongPtr(h, GWLP_WNDPROC, (LONG_PTR)*super);
    Detach();
    // An override may delete the object here, so no member is used after this call.
    PostNcDestroy();
}

// ---- messages ---------------------------------------------------------------------------
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}
// Sends to the children in sibling order, each one before its own descendants. Without deep only
// the direct children get the message.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        ::SendMessage(c, message, wParam, lParam);
        // The child may have been destroyed by the message. FromHandle supplies a wrapper for
        // children without an object, so the recursion reaches those too.
        if (deep && IsWindow(c))
            CWnd::FromHandle(c)->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// ---- tree ------------------------------------------------------------------------------------
CWnd* CWnd::GetDlgItem(int id) const
{
    // The result may be a temporary wrapper, to be used at once and not stored; a missing control
    // gives null. The overload with an HWND creates no wrapper.
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
void CWnd::GetDlgItem(int id, HWND* out) const
{
    if (out)
        *out = ::GetDlgItem(m_hWnd, id);
}
int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id)
{
    // Returns the previous id.
    return (int)SetWindowLongPtr(m_hWnd, GWLP_ID, id);
}
CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::SetParent(CWnd* p)
{
    // Null takes the window out of its parent. The return value is the former parent, or null.
    return FromHandle(::SetParent(m_hWnd, p ? p->m_hWnd : nullptr));
}
CWnd* CWnd::GetParentOwner() const
{
    HWND h = m_hWnd;
    // Climbs until the first window that is no child, which is the window itself when it is
    // top-level.
    while (h && (GetWindowLong(h, GWL_STYLE) & WS_CHILD))
        h = ::GetParent(h);
    return FromHandle(h);
}
CWnd* CWnd::GetOwner() const
{
    return FromHandle(::GetWindow(m_hWnd, GW_OWNER));
}
CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(GetAncestor(m_hWnd, GA_ROOT));
}
CWnd* CWnd::GetWindow(UINT cmd) const
{
    return FromHandle(::GetWindow(m_hWnd, cmd));
}
CWnd* CWnd::GetNextWindow(UINT flag) const
{
    return FromHandle(::GetWindow(m_hWnd, flag));
}
CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* ctl, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, ctl ? ctl->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* ctl, BOOL previous) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, ctl ? ctl->m_hWnd : nullptr, previous));
}
CWnd* CWnd::ChildWindowFromPoint(POINT pt) const
{
    return FromHandle(::ChildWindowFromPoint(m_hWnd, pt));
}
BOOL CWnd::IsChild(const CWnd* wnd) const
{
    return wnd && ::IsChild(m_hWnd, wnd->m_hWnd);
}
CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}
CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}
CWnd* CWnd::GetForegroundWindow()
{
    return FromHandle(::GetForegroundWindow());
}
CWnd* CWnd::GetDesktopWindow()
{
    // Made on the first call and kept, so callers get the same object each time and must not
    // delete it.
    static CWnd* desk = new CWnd(::GetDesktopWindow());
    return desk;
}
CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}
CWnd* CWnd::WindowFromPoint(POINT pt)
{
    return FromHandle(::WindowFromPoint(pt));
}

// ---- text -------------------------------------------------------------------------------------
void CWnd::SetWindowText(LPCTSTR text)
{
    ::SetWindowText(m_hWnd, text);
}
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    return ::GetWindowText(m_hWnd, buffer, maxCount);
}
void CWnd::GetWindowText(CString& text) const
{
    int n = ::GetWindowTextLength(m_hWnd);
    // One more than the length, because the call also writes the terminator.
    std::string s((size_t)n + 1, '\0');
    int got = ::GetWindowText(m_hWnd, s.data(), n + 1);
    // The reported length can be larger than the text really copied, so the string is cut to the
    // count that came back.
    s.resize((size_t)std::max(0, got));
    text = CString(s);
}
int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLength(m_hWnd);
}
void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    ::SetDlgItemText(m_hWnd, id, text);
}
int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const
{
    return (int)::GetDlgItemText(m_hWnd, id, buffer, maxCount);
}
int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control yields an empty text and 0 and not what the caller had
    // there before.
    text.Empty();
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (!item)
        return 0;
    FromHandle(item)->GetWindowText(text);
    return text.GetLength();
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
void CWnd::CheckDlgButton(int id, UINT check)
{
    ::CheckDlgButton(m_hWnd, id, check);
}
void CWnd::CheckRadioButton(int first, int last, int check)
{
    ::CheckRadioButton(m_hWnd, first, last, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id);
}
int CWnd::GetCheckedRadioButton(int first, int last)
{
    // Both ends belong to the group. 0 means that none is checked, so 0 should not be used as a
    // button id.
    for (int id = first; id <= last; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
            return id;
    return 0;
}
// The control keeps the handle and not the CFont, so the font object must live as long as the
// control uses it. Null goes back to the system font.
void CWnd::SetFont(CFont* font, BOOL redraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, (WPARAM)(font ? font->m_hObject : nullptr), redraw);
}
CFont* CWnd::GetFont() const
{
    // Gives a wrapper that does not own the font, or null when the control uses the system font.
    return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

// ---- geometry ----------------------------------------------------------------------------------
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT r, BOOL repaint)
{
    if (r)
        ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}
// The four special objects are recognised by their address and stand for the HWND_ constants. Null
// counts as the top, so a caller who wants to keep the order passes SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    HWND after = HWND_TOP;
    if (insertAfter == &wndBottom)
        after = HWND_BOTTOM;
    else if (insertAfter == &wndTopMost)
        after = HWND_TOPMOST;
    else if (insertAfter == &wndNoTopMost)
        after = HWND_NOTOPMOST;
    else if (insertAfter && insertAfter != &wndTop)
        after = insertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}
void CWnd::GetWindowRect(LPRECT r) const
{
    ::GetWindowRect(m_hWnd, r);
}
void CWnd::GetClientRect(LPRECT r) const
{
    ::GetClientRect(m_hWnd, r);
}
void CWnd::ScreenToClient(LPPOINT p) const
{
    ::ScreenToClient(m_hWnd, p);
}
// A RECT has the layout of two points, left/top and right/bottom, so each corner is converted by
// itself.
void CWnd::ScreenToClient(LPRECT r) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(r));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(r) + 1);
}
void CWnd::ClientToScreen(LPPOINT p) const
{
    ::ClientToScreen(m_hWnd, p);
}
void CWnd::ClientToScreen(LPRECT r) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(r));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(r) + 1);
}
void CWnd::MapWindowPoints(CWnd* to, LPPOINT pts, UINT count) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, pts, count);
}
// The rectangle is passed as its two corner points, hence the count of 2. A null target means
// screen coordinates.
void CWnd::MapWindowPoints(CWnd* to, LPRECT r) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(r), 2);
}
void CWnd::CenterWindow(CWnd* alternate)
{
    // The area used when there is neither an alternate nor a parent window.
    RECT me, around{0, 0, 1920, 1080};
    ::GetWindowRect(m_hWnd, &me);
    HWND other = alternate ? alternate->m_hWnd : ::GetParent(m_hWnd);
    if (other)
        ::GetWindowRect(other, &around);
    int w = me.right - me.left, h = me.bottom - me.top;
    // Half the spare room goes on each side: a 400 by 300 window in the default area lands at
    // (1520 / 2, 780 / 2) = (760, 390). A window larger than the area gets an offset below the
    // area's start.
    POINT p{around.left + (around.right - around.left - w) / 2, around.top + (around.bottom - around.top - h) / 2};
    // A child's position counts from its parent's client area, while the point worked out above is
    // on the screen.
    if (GetStyle() & WS_CHILD)
        ::ScreenToClient(::GetParent(m_hWnd), &p);
    ::SetWindowPos(m_hWnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

// ---- state --------------------------------------------------------------------------------------
BOOL CWnd::ShowWindow(int cmd)
{
    return ::ShowWindow(m_hWnd, cmd);
}
BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}
CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}
BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}
CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}
DWORD CWnd::GetStyle() const
{
    return (DWORD)GetWindowLongPtr(m_hWnd, GWL_STYLE);
}
DWORD CWnd::GetExStyle() const
{
    return (DWORD)GetWindowLongPtr(m_hWnd, GWL_EXSTYLE);
}
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    DWORD s = GetStyle();
    // Bits are removed before others are added, so a bit named in both ends up set.
    DWORD n = (s & ~remove) | add;
    // FALSE here means that the style already was as asked, not that something failed. The last
    // argument is not used.
    if (n == s)
        return FALSE;
    SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)n);
    return TRUE;
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    DWORD s = GetExStyle();
    DWORD n = (s & ~remove) | add;
    if (n == s)
        return FALSE;
    SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, (LONG_PTR)n);
    return TRUE;
}
BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}
void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT r, BOOL erase)
{
    ::InvalidateRect(m_hWnd, r, erase);
}
void CWnd::ValidateRect(LPCRECT r)
{
    ::ValidateRect(m_hWnd, r);
}
void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}
BOOL CWnd::RedrawWindow(LPCRECT r, void*, UINT flags)
{
    // The region argument is dropped; only the rectangle limits the redraw, and null means the
    // whole client area.
    return ::RedrawWindow(m_hWnd, r, nullptr, flags);
}
void CWnd::SetRedraw(BOOL redraw)
{
    ::SendMessage(m_hWnd, WM_SETREDRAW, redraw, 0);
}
CDC* CWnd::GetDC()
{
    // The DC belongs to the window, so it is given back with ReleaseDC on the same window and not
    // deleted.
    return CDC::FromHandle(::GetDC(m_hWnd));
}
CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}
int CWnd::ReleaseDC(CDC* dc)
{
    if (!dc)
        return 0;
    HDC h = dc->Detach();
    return ::ReleaseDC(m_hWnd, h);
}
CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}
BOOL CWnd::SetMenu(CMenu* menu)
{
    return ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr);
}
CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}
void CWnd::DrawMenuBar()
{
    ::DrawMenuBar(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    CWinApp* app = AfxGetApp();
    // Without a caption the application's name is used, then a fixed word. Unlike AfxMessageBox,
    // the owner is this window.
    if (!caption)
        caption = app && app->m_pszAppName ? app->m_pszAppName : "Application";
    return ::MessageBox(m_hWnd, text, caption, type);
}
// Moves values between controls and members, with save telling the direction: TRUE reads the
// controls, FALSE fills them.
BOOL CWnd::UpdateData(BOOL save)
{
    CDataExchange dx(this, save);
    try {
        // An exchange broken off by AfxThrowUserException ends in FALSE. Fields handled before
        // that point keep their new values. Other exceptions pass through.
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}
// Empty here; a derived class lists its fields in an override.
void CWnd::DoDataExchange(CDataExchange*)
{
}
void CWnd::DragAcceptFiles(BOOL)
{
}
void CWnd::SetIcon(HICON icon, BOOL big)
{
    ::SendMessage(m_hWnd, WM_SETICON, big, (LPARAM)icon);
}
HICON CWnd::GetIcon(BOOL big) const
{
    return (HICON)::SendMessage(m_hWnd, WM_GETICON, big, 0);
}
int CWnd::GetClassName(LPTSTR buffer, int maxCount) const
{
    return ::GetClassName(m_hWnd, buffer, maxCount);
}

// ---- default handlers ---------------------------------------------------------------------------
int CWnd::OnCreate(LPCREATESTRUCT)
{
    // Like the handlers that follow, this ignores its arguments and repeats the current message
    // through Default. An override calls it to keep the normal behaviour. A return of -1 stops the
    // creation of the window.
    return (int)Default();
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    // The Win32 default destroys the window, so an override that leaves out this call keeps it
    // open.
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnSizing(UINT, LPRECT)
{
    Default();
}
void CWnd::OnMove(int, int)
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnPaint()
{
    // Lets the replaced procedure paint. An override that draws by itself uses a CPaintDC instead.
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return (BOOL)Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    // The table key was WM_CTLCOLOR, but the stored message is still the specific one, such as
    // WM_CTLCOLOREDIT, so the default procedure picks the right brush.
    return (HBRUSH)Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    // The result tells the sender whether the message was dealt with, so it is passed on
    // unchanged.
    return (BOOL)Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
void CWnd::OnEnable(BOOL)
{
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    // TRUE ends the search for a cursor; an override that sets its own returns TRUE without
    // calling this.
    return (BOOL)Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*)
{
    // The Win32 default sends WM_SIZE and WM_MOVE from this message, so an override without this
    // call also silences OnSize and OnMove.
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*)
{
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}
UINT CWnd::OnGetDlgCode()
{
    return (UINT)Default();
}
LRESULT CWnd::OnNcHitTest(CPoint)
{
    // The default works out the part of the window under the point; an override can change that
    // code, for instance to let the client area act as the caption.
    return Default();
}

// These four objects have no window of their own. Only their addresses count, as marks that
// SetWindowPos compares, so a copy of one would not be recognised.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;
