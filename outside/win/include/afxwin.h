// MFC-style window classes of the stand-in. CWnd and its kin are thin: they
// hold the HWND and send messages; each control's state lives in its window.
//
// Message maps are declared once per class and resolved by one mechanism that
// walks the base classes. Handlers are named as in MFC; name command and
// notification handlers by pointer to member: ON_BN_CLICKED(IDOK, &CMyDlg::OnOK).
#pragma once

#include <afx.h>
#include <windows.h>

#include <functional>

class CWnd;
class CDC;
class CMenu;
class CBitmap;
class CFont;
class CBrush;
class CScrollBar;
class CDataExchange;
class CCmdTarget;

// ---- message maps -----------------------------------------------------------
// One call of a handler: the message as it came and where a notify result goes.
struct AFX_MSGCALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // The id that matched, which lets a handler registered for a range tell its controls apart.
    UINT nID;
    int nCode;
    NMHDR* pNMHDR;
    // ON_NOTIFY handlers put their answer here; their thunk itself returns 0.
    LRESULT* pResult;
};
// A plain function pointer, which a lambda without captures converts to, so the entries fit in a
// static table. The target arrives as CCmdTarget and each thunk casts it to the class whose map
// holds the entry.
typedef LRESULT (*AFX_MSGTHUNK)(CCmdTarget* target, AFX_MSGCALL& call);
// kind: 0 a handler that always handles, 1 one that returns whether it handled.
struct AFX_MSGMAP_ENTRY {
    // TRX_MSG_ENTRY fills these fields by position, so their order is fixed.
    UINT nMessage;
    UINT nCode;
    // nID to nLastID is an inclusive range. A single command has the same id in both, and plain
    // window messages have 0 in both.
    UINT nID;
    UINT nLastID;
    int kind;
    // Null in the closing entry that END_MESSAGE_MAP writes.
    AFX_MSGTHUNK pfn;
};
// The base map is reached through a function, not a pointer, so it is built when first asked for.
// The order in which source files are initialised therefore does not matter.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

// Added to the number of a message that a parent hands back to the control that caused it:
// WM_COMMAND, 0x0111, becomes 0xBD11. A control's reflected entries thus never match commands sent
// by its own children.
#define WM_REFLECT_BASE 0xBC00
#define WM_CTLCOLOR 0x0019
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// The CTLCOLOR_ values follow the order of the Win32 messages WM_CTLCOLORMSGBOX, 0x0132, to
// WM_CTLCOLORSTATIC, 0x0138: 0x0138 - 0x0132 is 6, CTLCOLOR_STATIC. Handlers for the single
// WM_CTLCOLOR get this kind from nCode.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

// Leaves the access at protected, so it is best put last in a class. The static function lets a
// derived map name this one as its base; the virtual one finds the map of the object's real class.
#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function and, inside it, the entry array, so just entry macros may stand between this
// and END_MESSAGE_MAP. The entries and the end macro use the two typedefs. Since the thunks are
// written inside a member function, handlers may be protected or private.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)        \
    const AFX_MSGMAP* theClass::GetMessageMap() const \
    {                                                 \
        return GetThisMessageMap();                   \
    }                                                 \
    const AFX_MSGMAP* theClass::GetThisMessageMap()   \
    {                                                 \
        typedef theClass ThisClass;                   \
        typedef baseClass TheBaseClass;               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// The all-zero entry ends the table, which carries no count. Table and map are function-local
// statics, so the returned address stays valid for the whole run.
#define END_MESSAGE_MAP()                                                                         \
    {                                                                                             \
        0, 0, 0, 0, 0, nullptr                                                                    \
    }                                                                                             \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

// One entry: the body runs with trxThis (the object) and trxCall (the call).
#define TRX_MSG_ENTRY(msg, code, id, last, kind, ...)             \
    {(UINT)(msg),                                                 \
     (UINT)(code),                                                \
     (UINT)(id),                                                  \
     (UINT)(last),                                                \
     kind,                                                        \
     [](CCmdTarget* trxTarget, AFX_MSGCALL& trxCall) -> LRESULT { \
         ThisClass* trxThis = static_cast<ThisClass*>(trxTarget); \
         (void)trxThis;                                           \
         (void)trxCall;                                           \
         __VA_ARGS__                                              \
     }},

// Reads both words as signed: a point one pixel left of the origin arrives as 0xFFFF and becomes
// -1, not 65535. This matters while the mouse is captured and on screens left of the primary one.
#define TRX_PT(lp) CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))

// Window messages.
#define ON_WM_CREATE() \
    TRX_MSG_ENTRY(WM_CREATE, 0, 0, 0, 0, return (LRESULT)trxThis->OnCreate((LPCREATESTRUCT)trxCall.lParam);)
// The pattern for void handlers: the call runs, the thunk returns 0, and kind 0 marks the message
// as handled. To get default processing as well, the handler must call its base version.
#define ON_WM_DESTROY() TRX_MSG_ENTRY(WM_DESTROY, 0, 0, 0, 0, trxThis->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() TRX_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, 0, trxThis->OnNcDestroy(); return 0;)
#define ON_WM_CLOSE() TRX_MSG_ENTRY(WM_CLOSE, 0, 0, 0, 0, trxThis->OnClose(); return 0;)
#define ON_WM_SIZE()                                                                                                   \
    TRX_MSG_ENTRY(WM_SIZE, 0, 0, 0, 0,                                                                                 \
                  trxThis->OnSize((UINT)trxCall.wParam, (short)LOWORD(trxCall.lParam), (short)HIWORD(trxCall.lParam)); \
                  return 0;)
// The casts to short keep negative positions: a word of 0xFFF0 gives -16, where LOWORD alone would
// give 65520.
#define ON_WM_MOVE()                                                                                                  \
    TRX_MSG_ENTRY(WM_MOVE, 0, 0, 0, 0, trxThis->OnMove((short)LOWORD(trxCall.lParam), (short)HIWORD(trxCall.lParam)); \
                  return 0;)
// The handler edits the drag rectangle in place through the pointer, and TRUE tells the system
// that the message was processed.
#define ON_WM_SIZING() \
    TRX_MSG_ENTRY(WM_SIZING, 0, 0, 0, 0, trxThis->OnSizing((UINT)trxCall.wParam, (LPRECT)trxCall.lParam); return TRUE;)
#define ON_WM_TIMER() TRX_MSG_ENTRY(WM_TIMER, 0, 0, 0, 0, trxThis->OnTimer((UINT_PTR)trxCall.wParam); return 0;)
#define ON_WM_PAINT() TRX_MSG_ENTRY(WM_PAINT, 0, 0, 0, 0, trxThis->OnPaint(); return 0;)
// The handler's answer is passed on: nonzero means the background is done, zero leaves the erasing
// to the paint step.
#define ON_WM_ERASEBKGND()                   \
    TRX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, 0, \
                  return (LRESULT)trxThis->OnEraseBkgnd(CDC::FromHandle((HDC)trxCall.wParam));)
// wParam is the control's device context, lParam the control and nCode its kind. The returned
// brush paints the control's background, so it must outlive the call; a local CBrush would not do.
#define ON_WM_CTLCOLOR()                                                                    \
    TRX_MSG_ENTRY(WM_CTLCOLOR, 0, 0, 0, 0,                                                  \
                  return (LRESULT)trxThis->OnCtlColor(CDC::FromHandle((HDC)trxCall.wParam), \
                                                      CWnd::FromHandle((HWND)trxCall.lParam), (UINT)trxCall.nCode);)
#define ON_WM_GETMINMAXINFO() \
    TRX_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, 0, trxThis->OnGetMinMaxInfo((MINMAXINFO*)trxCall.lParam); return 0;)
// The point is in screen coordinates. A menu asked for by keyboard comes as (-1, -1), which the
// signed reading in TRX_PT preserves, so handlers can test for it.
#define ON_WM_CONTEXTMENU()                                                                               \
    TRX_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0, 0,                                                             \
                  trxThis->OnContextMenu(CWnd::FromHandle((HWND)trxCall.wParam), TRX_PT(trxCall.lParam)); \
                  return 0;)
// Shared by the button and move messages: wParam holds the key flags, and the point is in client
// coordinates. The handler's name is fixed by the macro, so a method with another name is not
// called.
#define TRX_ON_MOUSE(msg, fn) \
    TRX_MSG_ENTRY(msg, 0, 0, 0, 0, trxThis->fn((UINT)trxCall.wParam, TRX_PT(trxCall.lParam)); return 0;)
#define ON_WM_LBUTTONDOWN() TRX_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() TRX_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() TRX_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() TRX_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() TRX_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() TRX_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() TRX_ON_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() TRX_ON_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() TRX_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
// wParam packs the key flags in its low word and the signed turn in its high word: 0xFF88 is -120,
// one notch towards the user. Unlike the button messages, the point is in screen coordinates.
#define ON_WM_MOUSEWHEEL()                                                                                     \
    TRX_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, 0,                                                                   \
                  return (LRESULT)trxThis->OnMouseWheel(LOWORD(trxCall.wParam), (short)HIWORD(trxCall.wParam), \
                                                        TRX_PT(trxCall.lParam));)
// Splits lParam into the repeat count, the low word, and the flags, the high word. For 0xC01E0001
// the handler gets repeat 1 and flags 0xC01E; bits 30 and 31 of lParam are thus bits 14 and 15 of
// flags.
#define TRX_ON_KEY(msg, fn)                                                                                           \
    TRX_MSG_ENTRY(msg, 0, 0, 0, 0, trxThis->fn((UINT)trxCall.wParam, LOWORD(trxCall.lParam), HIWORD(trxCall.lParam)); \
                  return 0;)
#define ON_WM_KEYDOWN() TRX_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() TRX_ON_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() TRX_ON_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() TRX_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
// The window passed is the one that loses the focus; for WM_KILLFOCUS below it is the one that
// gains it. Either may be null.
#define ON_WM_SETFOCUS() \
    TRX_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, 0, trxThis->OnSetFocus(CWnd::FromHandle((HWND)trxCall.wParam)); return 0;)
#define ON_WM_KILLFOCUS() \
    TRX_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, 0, trxThis->OnKillFocus(CWnd::FromHandle((HWND)trxCall.wParam)); return 0;)
#define ON_WM_SHOWWINDOW()                                                                                      \
    TRX_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, 0, trxThis->OnShowWindow((BOOL)trxCall.wParam, (UINT)trxCall.lParam); \
                  return 0;)
#define ON_WM_ENABLE() TRX_MSG_ENTRY(WM_ENABLE, 0, 0, 0, 0, trxThis->OnEnable((BOOL)trxCall.wParam); return 0;)
// The handler's result goes back to the system: TRUE means the cursor is set and stops further
// processing.
#define ON_WM_SETCURSOR()                                                                                              \
    TRX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0, 0,                                                                            \
                  return (LRESULT)trxThis->OnSetCursor(CWnd::FromHandle((HWND)trxCall.wParam), LOWORD(trxCall.lParam), \
                                                       HIWORD(trxCall.lParam));)
// The position comes from one 16-bit word, so 70000 would arrive as 4464; read long ranges from
// the scroll bar itself. For a window's own scroll bar lParam is null, so bar must be checked
// before use.
#define ON_WM_HSCROLL()                                                                    \
    TRX_MSG_ENTRY(WM_HSCROLL, 0, 0, 0, 0,                                                  \
                  trxThis->OnHScroll(LOWORD(trxCall.wParam), HIWORD(trxCall.wParam),       \
                                     (CScrollBar*)CWnd::FromHandle((HWND)trxCall.lParam)); \
                  return 0;)
#define ON_WM_VSCROLL()                                                                    \
    TRX_MSG_ENTRY(WM_VSCROLL, 0, 0, 0, 0,                                                  \
                  trxThis->OnVScroll(LOWORD(trxCall.wParam), HIWORD(trxCall.wParam),       \
                                     (CScrollBar*)CWnd::FromHandle((HWND)trxCall.lParam)); \
                  return 0;)
#define ON_WM_SYSCOMMAND() \
    TRX_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, 0, trxThis->OnSysCommand((UINT)trxCall.wParam, trxCall.lParam); return 0;)
#define ON_WM_WINDOWPOSCHANGED() \
    TRX_MSG_ENTRY(WM_WINDOWPOSCHANGED, 0, 0, 0, 0, trxThis->OnWindowPosChanged((WINDOWPOS*)trxCall.lParam); return 0;)
#define ON_WM_WINDOWPOSCHANGING() \
    TRX_MSG_ENTRY(WM_WINDOWPOSCHANGING, 0, 0, 0, 0, trxThis->OnWindowPosChanging((WINDOWPOS*)trxCall.lParam); return 0;)
// The low word of wParam is the activation state and the high word the minimised flag; lParam is
// the other window taking part, which may be null.
#define ON_WM_ACTIVATE()                                                                              \
    TRX_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0, 0,                                                            \
                  trxThis->OnActivate(LOWORD(trxCall.wParam), CWnd::FromHandle((HWND)trxCall.lParam), \
                                      (BOOL)HIWORD(trxCall.wParam));                                  \
                  return 0;)
#define ON_WM_GETDLGCODE() TRX_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, 0, return (LRESULT)trxThis->OnGetDlgCode();)
#define ON_WM_NCHITTEST() \
    TRX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, 0, return (LRESULT)trxThis->OnNcHitTest(TRX_PT(trxCall.lParam));)

// Messages to a named handler: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(msg, fn) TRX_MSG_ENTRY(msg, 0, 0, 0, 0, return (trxThis->*(fn))(trxCall.wParam, trxCall.lParam);)
// msgVar is read when the class's map is first asked for, because the table is a function-local
// static built at that moment. The variable must hold its registered number by then; a later
// change is not seen.
#define ON_REGISTERED_MESSAGE(msgVar, fn) ON_MESSAGE(msgVar, fn)

// Commands (menus, buttons, control notifications): void fn().
#define ON_COMMAND(id, fn) TRX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, 0, (trxThis->*(fn))(); return 0;)
// Kind 1: the handler's result decides, and FALSE means not handled, so the search for another
// handler can go on. The handler receives the id.
#define ON_COMMAND_EX(id, fn) \
    TRX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, 1, return (LRESULT)(trxThis->*(fn))(trxCall.nID);)
// Both ends belong to the range: 100 to 103 covers four commands. The handler receives the id and
// can take id minus first as an index.
#define ON_COMMAND_RANGE(id, last, fn) \
    TRX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, last, 0, (trxThis->*(fn))(trxCall.nID); return 0;)
// The notification code comes first here, unlike ON_COMMAND, which starts with the id. The handler
// takes no arguments.
#define ON_CONTROL(code, id, fn) TRX_MSG_ENTRY(WM_COMMAND, code, id, id, 0, (trxThis->*(fn))(); return 0;)
#define ON_CONTROL_RANGE(code, id, last, fn) \
    TRX_MSG_ENTRY(WM_COMMAND, code, id, last, 0, (trxThis->*(fn))(trxCall.nID); return 0;)
// BN_CLICKED is 0, the same as CN_COMMAND, so this builds the same key as ON_COMMAND for that id.
// Use one of the two for a button, not both.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)

// Notifications (WM_NOTIFY): void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, fn) \
    TRX_MSG_ENTRY(WM_NOTIFY, (WORD)(int)(code), id, id, 0, (trxThis->*(fn))(trxCall.pNMHDR, trxCall.pResult); return 0;)
#define ON_NOTIFY_RANGE(code, id, last, fn)                                       \
    TRX_MSG_ENTRY(WM_NOTIFY, (WORD)(int)(code), id, last, 0,                      \
                  (trxThis->*(fn))(trxCall.nID, trxCall.pNMHDR, trxCall.pResult); \
                  return 0;)
// The two results are separate: the return value says whether the notification was handled, and
// the answer for the sender goes through the LRESULT pointer.
#define ON_NOTIFY_EX(code, id, fn)                         \
    TRX_MSG_ENTRY(WM_NOTIFY, (WORD)(int)(code), id, id, 1, \
                  return (LRESULT)(trxThis->*(fn))(trxCall.nID, trxCall.pNMHDR, trxCall.pResult);)

// Reflected notifications, handled by the control's own class.
#define ON_CONTROL_REFLECT(code, fn) \
    TRX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, 0, (trxThis->*(fn))(); return 0;)
// The id fields are 0, because the control handles its own notification and needs no id to find
// it. As in MFC, returning FALSE lets the parent handle it as well.
#define ON_CONTROL_REFLECT_EX(code, fn) \
    TRX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, 1, return (LRESULT)(trxThis->*(fn))();)
// Uses the same 16-bit code as ON_NOTIFY but the reflected message number, so an entry in a
// control's map and one in its parent's map are told apart.
#define ON_NOTIFY_REFLECT(code, fn)                                        \
    TRX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(code), 0, 0, 0, \
                  (trxThis->*(fn))(trxCall.pNMHDR, trxCall.pResult);       \
                  return 0;)
#define ON_NOTIFY_REFLECT_EX(code, fn)                                     \
    TRX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(code), 0, 0, 1, \
                  return (LRESULT)(trxThis->*(fn))(trxCall.pNMHDR, trxCall.pResult);)
#define ON_BN_CLICKED_REFLECT(fn) ON_CONTROL_REFLECT(BN_CLICKED, fn)
// The control is the object itself, so just the device context and the kind are passed. CWnd has
// no CtlColor, so a class that uses this macro must define one.
#define ON_WM_CTLCOLOR_REFLECT()                             \
    TRX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, 0, \
                  return (LRESULT)trxThis->CtlColor(CDC::FromHandle((HDC)trxCall.wParam), (UINT)trxCall.nCode);)

// ---- CCmdTarget -------------------------------------------------------------
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    // Walks this class's handler tables and its bases' for a command or
    // notification entry; nCode holds the notification code in its low word and
    // the message (0 for WM_COMMAND, WM_NOTIFY, reflected) in its high word.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    // Written out by hand because DECLARE_MESSAGE_MAP puts override on GetMessageMap, which cannot
    // compile in the class where that function is first declared.
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    friend class CWnd;
    friend struct TrxMsgDispatch;
};

// Extra data of a WM_NOTIFY or reflected call passed through OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// ---- CWnd -------------------------------------------------------------------
class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    // Null until a window is created, attached or subclassed, and again after Detach.
    HWND m_hWnd = nullptr;

    CWnd() = default;
    // Just stores the handle: the window is neither subclassed nor entered as owned by this
    // object, so its messages do not come here.
    explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
    ~CWnd() override;

    // The window as a handle; the object of a handle.
    operator HWND() const { return m_hWnd; }
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }
    // A permanent object when the window has one, else a temporary wrapper of the
    // window's class (a CComboBox for a "ComboBox", ...) that lives as long as the window.
    static CWnd* FromHandle(HWND hwnd);
    // The object that owns the window (created or subclassed it), or null.
    static CWnd* FromHandlePermanent(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Puts this object's message handling in front of the window's old procedure, which is kept
    // for default processing. Attach ties object and handle together without that. Undo it with
    // UnsubclassWindow, not Detach, when the old procedure should run again.
    BOOL SubclassWindow(HWND hwnd);
    // Looks the control up by id in parent first, so the parent's window and the control must
    // already exist.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // ---- creation and destruction
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        void* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, LPVOID param = nullptr);
    // idOrMenu has two meanings: for a child window it is the control id cast to a handle,
    // otherwise a menu. A derived class that overrides the virtual CreateEx hides this overload
    // unless it adds a using declaration.
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();
    // Called before the window exists, with a reference, so an override can still change the
    // style, class or size. In MFC returning FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    // In MFC the last call an object gets for its window, when the handle is gone. An object made
    // with new that must delete itself does so here, and nothing may touch it afterwards.
    virtual void PostNcDestroy();

    // ---- dispatch
    virtual BOOL PreTranslateMessage(MSG* msg);
    // In MFC's order, a message enters here, OnWndMsg looks for a handler, and DefWindowProc gets
    // what was not handled. An override that does not call its base cuts off the whole message
    // map.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The low word of wParam is the id and the high word the notification code. lParam is the
    // control's handle, or 0 for a menu or accelerator.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called on the child with a message that was sent to its parent, which gives the control's
    // class the first chance. TRUE means handled, and result then holds the answer.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Where the procedure that the object's window had before it was subclassed is kept.
    virtual WNDPROC* GetSuperWndProcAddr();
    // Default handling of the message being dispatched.
    LRESULT Default();
    // The message that Default works on. Default takes no arguments, so changed handler parameters
    // do not reach it; call DefWindowProc to pass on other values.
    static const MSG* GetCurrentMessage();
    // Offers the message to the target window and then to its parents, up to stop, until one
    // PreTranslateMessage returns TRUE. After TRUE the message must not be dispatched as well.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // ---- tree
    CWnd* GetDlgItem(int id) const;
    // Gives the bare handle, with no wrapper object needed.
    void GetDlgItem(int id, HWND* out) const;
    [[nodiscard]] int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetParentOwner() const;
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT cmd) const;
    CWnd* GetNextWindow(UINT flag = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextDlgTabItem(CWnd* ctl, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* ctl, BOOL previous = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT pt) const;
    [[nodiscard]] BOOL IsChild(const CWnd* wnd) const;
    // This and the other names shared with Win32 hide the global functions inside the class, so
    // members need ::GetFocus() to get the handle instead of an object.
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    static CWnd* GetForegroundWindow();
    static CWnd* GetDesktopWindow();
    static CWnd* GetCapture();
    static CWnd* WindowFromPoint(POINT pt);

    // ---- text
    void SetWindowText(LPCTSTR text);
    // maxCount includes the terminating zero, so a buffer of 10 holds up to 9 characters. The
    // result is the length without it.
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    void GetWindowText(CString& text) const;
    [[nodiscard]] int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
    int GetDlgItemText(int id, CString& text) const;
    // value travels as unsigned either way: -1 is shown as -1 when isSigned is TRUE and as
    // 4294967295 when it is FALSE.
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    // 0 is both a valid number and the result of failure; translated tells them apart.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    // Clears the buttons from first to last and checks one, so the ids of the group must be
    // consecutive. GetCheckedRadioButton scans the same kind of range and gives 0 when none is
    // checked.
    void CheckRadioButton(int first, int last, int check);
    [[nodiscard]] UINT IsDlgButtonChecked(int id) const;
    [[nodiscard]] int GetCheckedRadioButton(int first, int last);
    // The window uses the font without owning it, so the CFont must live as long as the window
    // draws with it. A CFont local to OnInitDialog would be gone too early.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // ---- geometry
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // insertAfter is the window to go behind, or one of wndTop, wndBottom, wndTopMost and
    // wndNoTopMost. It does not count when flags hold SWP_NOZORDER.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    // Client coordinates: left and top are 0, so right and bottom are the width and height.
    // GetWindowRect answers in screen coordinates, so the two cannot be mixed without a
    // conversion.
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT pt) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT pt) const;
    void ClientToScreen(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT pts, UINT count) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void CenterWindow(CWnd* alternate = nullptr);
    void BringWindowToTop();

    // ---- state
    BOOL ShowWindow(int cmd);
    [[nodiscard]] BOOL IsWindowVisible() const;
    // As with ShowWindow, the result tells the former state and not success: nonzero means the
    // window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    [[nodiscard]] BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    CWnd* SetCapture();
    [[nodiscard]] DWORD GetStyle() const;
    [[nodiscard]] DWORD GetExStyle() const;
    // As in MFC, FALSE means that the style already was as asked. Frame styles need
    // SWP_FRAMECHANGED in flags before the change shows.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    [[nodiscard]] BOOL IsIconic() const;
    [[nodiscard]] BOOL IsZoomed() const;
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* rgn = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Each FALSE needs a later TRUE, followed by Invalidate, or the changes made in between stay
    // off the screen.
    void SetRedraw(BOOL redraw = TRUE);
    // Pair it with ReleaseDC. CClientDC does both by its lifetime, which also covers early
    // returns.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    CMenu* GetSystemMenu(BOOL revert) const;
    void DrawMenuBar();

    // ---- timers, message boxes, misc
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);
    // Runs DoDataExchange over a CDataExchange for this window: TRUE copies the controls to the
    // variables, FALSE the variables to the controls. FALSE comes back when a value could not be
    // read or was refused.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // One function serves both directions, so its body should be a list of DDX_ and DDV_ calls.
    // Other code in it has to look at m_bSaveAndValidate first.
    virtual void DoDataExchange(CDataExchange* dx);
    void DragAcceptFiles(BOOL accept = TRUE);
    void SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;
    int GetClassName(LPTSTR buffer, int maxCount) const;

    // ---- handlers with default processing
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    // These handlers are not virtual. A derived class's version hides the one here and is reached
    // through its own map entry; it calls the CWnd version for the default behaviour. Without a
    // map entry the derived function is never called.
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSizing(UINT side, LPRECT rect);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnContextMenu(CWnd* wnd, CPoint pos);
    afx_msg void OnLButtonDown(UINT flags, CPoint pt);
    afx_msg void OnLButtonUp(UINT flags, CPoint pt);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint pt);
    afx_msg void OnRButtonDown(UINT flags, CPoint pt);
    afx_msg void OnRButtonUp(UINT flags, CPoint pt);
    afx_msg void OnRButtonDblClk(UINT flags, CPoint pt);
    afx_msg void OnMButtonDown(UINT flags, CPoint pt);
    afx_msg void OnMButtonUp(UINT flags, CPoint pt);
    afx_msg void OnMouseMove(UINT flags, CPoint pt);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnEnable(BOOL enable);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnWindowPosChanged(WINDOWPOS* pos);
    afx_msg void OnWindowPosChanging(WINDOWPOS* pos);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnNcHitTest(CPoint pt);

    // Not real windows: these four stand for Win32's special HWND_ values and serve as the first
    // argument of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

protected:
    WNDPROC m_pfnSuper = nullptr;
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
    friend LRESULT TrxAfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend void TrxAfxHookCreate(HWND hwnd, void* object);
};

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- data exchange ------------------------------------------------------------
class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL save) : m_bSaveAndValidate(save), m_pDlgWnd(dlg) {}
    // TRUE moves data from the controls to the variables, FALSE the other way.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND PrepareCtrl(int id);
    // Edits need no extra step, so this is the same lookup.
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // In MFC this leaves DoDataExchange by an exception, so the calls after the failing one do not
    // run: variables listed earlier already have new values, later ones keep their old ones.
    void Fail();
};
// Ties the object to the control on the first pass, and later passes leave it alone. The object is
// not usable before the first UpdateData, which a dialog does in OnInitDialog.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Reading text that is no number fails the exchange instead of storing 0.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// id is the first button of the group. value is the position within it, counted from 0, or -1 when
// none is checked: with three buttons the last one gives 2.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// Put it straight after the DDX_ call for the same variable: it checks the value that call has
// just read, and a failure then concerns that control.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);

// ---- CDialog ----------------------------------------------------------------
class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    // Creates no window: it records which template to use, and DoModal builds the dialog from it.
    // Controls cannot be reached between the two.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally: IDOK, IDCANCEL or what EndDialog gave; -1 when the
    // template is not found through the current resource handle.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; it shows when its template says WS_VISIBLE.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    BOOL CreateIndirect(LPCVOID dialogTemplate, CWnd* parent = nullptr);
    // Sets what DoModal returns and ends its loop. A modeless dialog has no such loop and must be
    // closed with DestroyWindow.
    void EndDialog(int result);

    // Call the base version first, since it brings in the controls' data. Return TRUE to let the
    // dialog choose the focus, FALSE when the override has set it.
    virtual BOOL OnInitDialog();
    // As in MFC, the default reads the controls with UpdateData and ends the dialog with IDOK if
    // that succeeds, so a refused value keeps the dialog open. OnCancel ends it without reading
    // anything.
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* ctl);
    void SetDefID(UINT id);
    [[nodiscard]] DWORD GetDefID() const;
    // Converts dialog units to pixels in place: x times the base width over 4, y times the base
    // height over 8. With a base of 6 by 13, the point (40, 16) becomes (60, 26).
    void MapDialogRect(LPRECT rect) const;

    UINT m_nIDHelp = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    BOOL CreateFromTemplate(CWnd* parent, bool modal = false);
    // Runs the modal loop until EndDialog: posted messages, due timers and the
    // scripted user's steps; with no script the dialog is cancelled as Escape would.
    int RunModalLoop();
    void EndModalLoop(int result);
    BOOL m_bContinueModal = FALSE;
    // Starts at -1, the value DoModal also gives for a template that is not found.
    int m_nModalResult = -1;
    CString m_templateNameStore;
    friend INT_PTR TrxAfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// ---- controls (member-less wrappers over their window classes) ------------------
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    // The default id is the one shared by static controls that nobody looks up; give a distinct id
    // to one that GetDlgItem must find.
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    HBITMAP SetBitmap(HBITMAP bmp);
    HBITMAP GetBitmap() const;
    // Hides CWnd::SetIcon, which takes the big or small choice and sets the window's own icon.
    // Here the icon is the control's picture, and the former one is returned.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    [[nodiscard]] int GetCheck() const;
    void SetCheck(int check);
    [[nodiscard]] UINT GetState() const;
    void SetState(BOOL highlight);
    [[nodiscard]] UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bmp);
    HBITMAP GetBitmap() const;
    // Acts like a mouse click, so the parent gets BN_CLICKED. SetCheck changes the mark without
    // notifying anyone.
    void Click();
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Positions count characters from 0, and end is not included. (0, -1) selects the whole text,
    // and a start of -1 removes the selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    // Packs start and end into 16 bits each, so it cannot give positions above 65535. The overload
    // with references can.
    [[nodiscard]] DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // Limits what the user can type or paste, not what SetWindowText puts in.
    void SetLimitText(UINT max);
    void LimitText(int max = 0);
    [[nodiscard]] UINT GetLimitText() const;
    [[nodiscard]] int GetLineCount() const;
    [[nodiscard]] int LineIndex(int line = -1) const;
    [[nodiscard]] int LineLength(int charIndex = -1) const;
    // The copied text gets no terminating zero, so use the returned count. In the overload without
    // maxCount the caller must store the buffer's size in its first word before the call.
    int GetLine(int line, LPTSTR buffer, int maxCount) const;
    int GetLine(int line, LPTSTR buffer) const;
    [[nodiscard]] BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    BOOL Undo();
    [[nodiscard]] BOOL CanUndo() const;
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    [[nodiscard]] int GetCount() const;
    [[nodiscard]] int GetCurSel() const;
    // -1 clears the selection. A change made by code sends no CBN_SELCHANGE, so the caller must do
    // what its handler would.
    int SetCurSel(int index);
    // Use the returned index for SetItemData, because a sorted combo may put the string anywhere.
    // InsertString does not sort: it takes the index as given, and -1 appends.
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    // Matches the beginning of an item, while FindStringExact needs the whole text; both ignore
    // case. The search starts after startAfter and wraps round, so -1 starts at the top.
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    // No size is passed, so the buffer must have room for GetLBTextLen(index) + 1 characters. The
    // CString overload avoids this.
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    [[nodiscard]] int GetLBTextLen(int index) const;
    [[nodiscard]] DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    // Uses the same slot as SetItemData, so an item has one or the other. The combo does not own
    // what the pointer refers to.
    int SetItemDataPtr(int index, void* data);
    void ShowDropDown(BOOL show = TRUE);
    [[nodiscard]] BOOL GetDroppedState() const;
    BOOL LimitText(int max);
    [[nodiscard]] DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
    int SetDroppedWidth(UINT width);
    int SetItemHeight(int index, UINT height);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    // Owner-drawn combos: the parent's WM_DRAWITEM, WM_MEASUREITEM and
    // WM_COMPAREITEM reach these, reflected.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    // Gives the sort order, negative, 0 or positive, for a sorted combo that holds no strings.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT item);
    // The way by which the parent's messages get to the three virtuals above; an override must
    // pass on what it does not handle, or they are no longer called.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    [[nodiscard]] int GetCount() const;
    // For single-selection lists. With multiple selection it tells about the focused item, so use
    // GetSelCount and GetSelItems there.
    [[nodiscard]] int GetCurSel() const;
    int SetCurSel(int index);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    [[nodiscard]] int GetTextLen(int index) const;
    [[nodiscard]] DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    [[nodiscard]] int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    [[nodiscard]] int GetSelCount() const;
    // max is the number of ints that items can hold, and the result is how many were stored. Size
    // the array with GetSelCount.
    int GetSelItems(int max, LPINT items) const;
    [[nodiscard]] int GetTopIndex() const;
    int SetTopIndex(int index);
    // Owner-drawn lists, as CComboBox.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
};

// ---- menus ------------------------------------------------------------------------
class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    HMENU m_hMenu = nullptr;
    CMenu() = default;
    ~CMenu() override;
    operator HMENU() const { return m_hMenu; }
    [[nodiscard]] HMENU GetSafeHmenu() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    BOOL LoadMenu(UINT id);
    // With MF_POPUP, idOrSubMenu is a submenu handle cast to an integer. That submenu then belongs
    // to this menu and is destroyed with it, so a CMenu that created it should Detach it.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrSubMenu = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrSubMenu = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrSubMenu = 0, LPCTSTR text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    // Also destroys a submenu opened by the item. RemoveMenu just takes the item out, and the
    // submenu's handle stays valid.
    BOOL DeleteMenu(UINT position, UINT flags);
    // id is a command id unless check contains MF_BYPOSITION, when it counts from 0.
    // EnableMenuItem reads its arguments in the same way.
    UINT CheckMenuItem(UINT id, UINT check);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    UINT EnableMenuItem(UINT id, UINT enable);
    [[nodiscard]] UINT GetMenuItemCount() const;
    // Gives (UINT)-1 for an item that opens a submenu, as it has no command id.
    [[nodiscard]] UINT GetMenuItemID(int pos) const;
    [[nodiscard]] UINT GetMenuState(UINT id, UINT flags) const;
    int GetMenuString(UINT id, LPTSTR buffer, int maxCount, UINT flags) const;
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int pos) const;
    // Set cbSize and fMask in info before the call: the mask chooses what is filled in.
    BOOL GetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition = FALSE);
    BOOL SetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition = FALSE);
    // x and y are screen coordinates, so convert client points with ClientToScreen first. The
    // owner window receives the chosen command.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
};

// ---- GDI objects ------------------------------------------------------------------
class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    HGDIOBJ m_hObject = nullptr;
    CGdiObject() = default;
    ~CGdiObject() override;
    operator HGDIOBJ() const { return m_hObject; }
    [[nodiscard]] HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ obj);
    HGDIOBJ Detach();
    // Select the object out of every device context first: GDI does not delete a pen or brush that
    // is still in use.
    BOOL DeleteObject();
    // out must point to the structure that fits the object, such as BITMAP or LOGFONT, and size is
    // its size in bytes.
    int GetObject(int size, LPVOID out) const;
    BOOL CreateStockObject(int index);
};

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    operator HBITMAP() const { return (HBITMAP)(m_hObject); }
    static CBitmap* FromHandle(HBITMAP bmp);
    // Loads a bitmap resource through the resource chain (AfxFindResourceHandle).
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCTSTR name);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* out);
    [[nodiscard]] CSize GetBitmapDimension() const;
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    operator HFONT() const { return (HFONT)(m_hObject); }
    static CFont* FromHandle(HFONT font);
    // A negative height asks for that character height, a positive one for the height of the whole
    // cell, so 12 gives smaller letters than -12.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCTSTR faceName);
    BOOL CreateFontIndirect(const LOGFONT* lf);
    // The size is in tenths of a point: 90 is 9 points, which at 96 dots per inch is 90 * 96 / 720
    // = 12 pixels.
    BOOL CreatePointFont(int pointSize10, LPCTSTR faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* lf);
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    operator HBRUSH() const { return (HBRUSH)(m_hObject); }
    static CBrush* FromHandle(HBRUSH brush);
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateSysColorBrush(int index);
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color);
    operator HPEN() const { return (HPEN)(m_hObject); }
    BOOL CreatePen(int style, int width, COLORREF color);
};

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int, int, int, int) { return TRUE; }
};

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    CDC() = default;
    ~CDC() override;
    operator HDC() const { return m_hDC; }
    [[nodiscard]] HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC dc);
    BOOL Attach(HDC dc);
    HDC Detach();
    // The new context starts with a bitmap of one monochrome pixel, so a real bitmap must be
    // selected before drawing.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // The overloads return the object that was selected before. Keep it and select it back before
    // the new object or the context is destroyed. The typed forms save a cast on that result.
    CGdiObject* SelectObject(CGdiObject* obj);
    CBitmap* SelectObject(CBitmap* bmp);
    CFont* SelectObject(CFont* font);
    CBrush* SelectObject(CBrush* brush);
    CPen* SelectObject(CPen* pen);
    CGdiObject* SelectStockObject(int index);
    HGDIOBJ SelectObject(HGDIOBJ obj);

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    int SetROP2(int mode);
    COLORREF SetPixel(int x, int y, COLORREF color);
    [[nodiscard]] COLORREF GetPixel(int x, int y) const;
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, DWORD rop);
    // Has a separate source size, scx by scy, where BitBlt uses cx by cy for both sides.
    BOOL StretchBlt(int x, int y, int cx, int cy, CDC* src, int sx, int sy, int scx, int scy, DWORD rop);
    BOOL PatBlt(int x, int y, int cx, int cy, DWORD rop);
    // The right and bottom edges are left out: a rectangle from (0, 0) to (10, 10) fills pixels 0
    // to 9 each way.
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    // Draws by inverting, so a second call with the same rectangle removes the first. Drawing and
    // erasing must come in pairs.
    void DrawFocusRect(LPCRECT rect);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(LPCRECT rect);
    CPoint MoveTo(int x, int y);
    // The end point itself is not drawn, so joined segments do not paint a shared corner twice.
    // The current position moves there.
    BOOL LineTo(int x, int y);
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    // A count of -1 means the text ends at its zero byte. With DT_CALCRECT nothing is drawn, and
    // rect is changed to the size needed.
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    [[nodiscard]] CSize GetTextExtent(LPCTSTR text, int count) const;
    [[nodiscard]] CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* tm) const;
    BOOL DrawIcon(int x, int y, HICON icon);
    int GetDeviceCaps(int index) const;
    int SaveDC() { return 1; }
    BOOL RestoreDC(int) { return TRUE; }
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    // Kept because giving back a window's device context takes the window as well as the context.
    HWND m_hWnd;
};
class CWindowDC : public CDC {
public:
    // Covers the whole window, frame and caption included, with the origin at the window's corner
    // instead of the client area's.
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};
class CPaintDC : public CDC {
public:
    // For use while handling WM_PAINT: as in MFC, construction begins the paint and destruction
    // ends it, which also marks the area as drawn. A paint handler that makes none must call the
    // default, or WM_PAINT keeps coming.
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};

// ---- application and module -------------------------------------------------------
class CWinThread : public CCmdTarget {
public:
    CWnd* m_pMainWnd = nullptr;
    CWnd* GetMainWnd() { return m_pMainWnd; }
};
class CWinApp : public CWinThread {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    HINSTANCE m_hInstance = nullptr;
    // A bare pointer, so the text must stay valid as long as it may be read here.
    LPCTSTR m_pszAppName = nullptr;
    HICON LoadIcon(UINT id) const;
    HCURSOR LoadStandardCursor(LPCTSTR name) const;
};
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The stand-in's main window: what AfxGetMainWnd answers (the host sets it).
void AfxSetMainWnd(CWnd* wnd);
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// A setting for the whole program: code that changes it for one load should save
// AfxGetResourceHandle first and put it back, or later lookups start in the wrong module.
void AfxSetResourceHandle(HINSTANCE inst);
// The instance whose resources hold the item: the current resource handle
// first, then the extension modules in the order they registered; the current
// resource handle when none has it.
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);

// Each extension module keeps one of these for its lifetime. Code and resources have separate
// handles, so resources may come from another module.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Enters an extension module into the resource chain; MFC owns the object:
// AfxTermExtensionModule deletes it.
class CDynLinkLibrary : public CCmdTarget {
public:
    // Make it with new and do not delete it, since AfxTermExtensionModule does. state must have
    // gone through AfxInitExtensionModule before, because the module handles come from it.
    CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
    ~CDynLinkLibrary() override;
    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// Takes the text from a string resource. As in MFC, the default helpId of -1 means that textId
// also serves as the help id.
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = (UINT)-1);
void AfxThrowUserException();
// Holds no data: the type alone is the signal to whoever catches it.
class CUserException {};
BOOL AfxInitRichEdit();
BOOL AfxInitRichEdit2();
// The result is a class name to pass to Create or CreateEx. With the defaults the class has no
// cursor, background or icon, so the window must set its cursor and paint its whole area itself.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

#include <afxcmn.h>
