// The dialog manager: dialogs built from templates, the default dialog
// procedure, Enter, Escape and Tab handling, modal dialog boxes.
//
// As on Win32: the dialog procedure sees WM_SETFONT before WM_INITDIALOG; the
// first focus goes to the first tab stop (a radio group's checked radio), or
// to the first control when none is a tab stop; a modal dialog is shown, and
// takes that focus, when its loop first goes idle. DM_GETDEFID answers IDOK
// until a default is set; the default-button look follows the focus among
// push buttons. Tab enters a child dialog only when it is a control parent
// (DS_CONTROL gives WS_EX_CONTROLPARENT). DialogBox returns 0 for a dialog
// destroyed without EndDialog.
//
// Left out, as no caller relies on them: WM_ENTERIDLE and DS_NOIDLEMSG,
// keyboard cues (WM_CHANGEUISTATE), DM_REPOSITION, and mnemonics (Alt and a
// control's underlined letter).
#include "res_internal.h"
#include "win_internal.h"

#include <commctrl.h>
#include <trx_win_user.h>

#include <algorithm>

#include <cstdio>

namespace trxwin::detail {

namespace {

void addClass(const char* name, WNDPROC proc, int extra = (int)sizeof(LONG_PTR))
{
    WNDCLASS wc{};
    wc.lpszClassName = name;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra;
    RegisterClass(&wc);
}

// Each message for a plain dialog goes through DefDlgProc, which offers it to the dialog's own
// procedure before applying the defaults.
LRESULT CALLBACK DialogClassProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    return DefDlgProc(h, m, w, l);
}

bool isPushButton(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w || !equalsNoCase(w->className, "Button"))
        return false;
    // Check boxes, radio buttons and group boxes share the class "Button", so the type bits have
    // to be compared too.
    DWORD t = w->style & BS_TYPEMASK;
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON;
}

// As on Win32, a control's own style decides: a control of a dialog not yet
// shown is a tab stop already.
bool isTabStop(HWND hwnd)
{
    Window* w = find(hwnd);
    // One comparison tests three bits: WS_TABSTOP and WS_VISIBLE must be set and WS_DISABLED must
    // be clear.
    return w && (w->style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE);
}

// The dialog's controls in tab order, reaching into control parents (pages).
void collectTabOrder(HWND parent, std::vector<HWND>& out)
{
    Window* p = find(parent);
    if (!p)
        return;
    for (HWND c : p->children) {
        Window* k = find(c);
        if (!k)
            continue;
        // A control parent is never listed itself, just what it holds. When it is hidden or
        // disabled its whole content is left out, so Tab cannot land on a page that is not
        // showing.
        if (k->exStyle & WS_EX_CONTROLPARENT) {
            if ((k->style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
                collectTabOrder(c, out);
            continue;
        }
        // Hidden, disabled and non-tab-stop controls are listed too. GetNextDlgTabItem needs their
        // places to continue from them, so callers filter the list themselves.
        out.push_back(c);
    }
}

HWND focusTargetOf(HWND hwnd)
{
    // A focus window inside a composite control (the inner edit of a combo)
    // stands for the control itself.
    Window* w = find(hwnd);
    if (w && w->parent) {
        Window* p = find(w->parent);
        if (p && equalsNoCase(p->className, "ComboBox"))
            return w->parent;
    }
    return hwnd;
}

bool isRadio(HWND hwnd)
{
    // The control is asked for its dialog code instead of being judged by class, and find keeps a
    // dead handle from being sent a message.
    return find(hwnd) && (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON);
}

// Where a dialog's focus goes first: its first tab stop, or its first control
// that can take the focus when none is a tab stop; in a radio group, the
// checked radio.
HWND firstFocus(HWND dlg)
{
    // With no starting control and a forward search, this yields the first tab stop.
    HWND f = GetNextDlgTabItem(dlg, nullptr, FALSE);
    if (!f) {
        std::vector<HWND> all;
        collectTabOrder(dlg, all);
        for (HWND h : all)
            if (Window* k = find(h); k && (k->style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE &&
                                     SendMessage(h, WM_GETDLGCODE, 0, 0) != DLGC_STATIC) {
                f = h;
                break;
            }
    }
    // Walks the group until it meets a checked radio or comes back to f. With radios A, B and C,
    // of which C is checked, f is A, B is passed over and C is returned; if none is checked, A
    // stays the answer.
    if (f && isRadio(f) && SendMessage(f, BM_GETCHECK, 0, 0) != BST_CHECKED) {
        HWND parent = GetParent(f);
        for (HWND g = GetNextDlgGroupItem(parent, f, FALSE); g && g != f; g = GetNextDlgGroupItem(parent, g, FALSE))
            if (isRadio(g) && SendMessage(g, BM_GETCHECK, 0, 0) == BST_CHECKED)
                return g;
    }
    return f;
}

}  // namespace

void dialogFocusMoved(HWND to)
{
    // The search starts from the root window, so focus inside a nested page still updates the
    // buttons of the whole dialog.
    HWND dlg = GetAncestor(to, GA_ROOT);
    Window* d = find(dlg);
    if (!d || !d->isDialog || dlg == to)
        return;
    std::vector<HWND> all;
    collectTabOrder(dlg, all);
    HWND look = nullptr;  // the push button that shows the default look
    if (isPushButton(to)) {
        look = to;
    } else {
        // DM_GETDEFID is sent as a message so that the dialog procedure can answer it. The high
        // word tells a real id from the plain 0 that means no default.
        LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID)
            look = GetDlgItem(dlg, LOWORD(def));
    }
    for (HWND b : all) {
        if (!isPushButton(b))
            continue;
        bool isDef = (find(b)->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        // Only buttons whose look has to change get a message, which avoids needless redraws. The
        // stored default id is untouched, so the look returns to that button once the focus leaves
        // the push buttons.
        if (isDef != (b == look))
            SendMessage(b, BM_SETSTYLE, b == look ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void registerBuiltinClasses()
{
    // Makes repeated calls harmless: the first one registers the classes and later ones return at
    // once.
    static bool* done = new bool(false);
    if (*done)
        return;
    *done = true;
    addClass("#32770", DialogClassProc, 3 * (int)sizeof(LONG_PTR));
    addClass("Button", ButtonProc);
    addClass("Edit", EditProc);
    addClass("Static", StaticProc);
    addClass("ComboBox", ComboProc);
    addClass("ListBox", ListBoxProc);
    addClass("ScrollBar", ScrollBarProc);
    addClass(WC_LISTVIEW, ListViewProc);
    addClass(WC_TREEVIEW, TreeViewProc);
    addClass(WC_TABCONTROL, TabProc);
    addClass(UPDOWN_CLASS, UpDownProc);
    addClass(TOOLBARCLASSNAME, ToolbarProc);
    // The rich edit names share EditProc with the plain edit, so a change there affects all of
    // them.
    addClass("RichEdit20A", EditProc);
    addClass("RichEdit20W", EditProc);
    addClass("RICHEDIT50W", EditProc);
    addClass("RichEdit", EditProc);
}

// The order is fixed: window, font, controls, default id, WM_INITDIALOG, focus, then showing.
// Messages sent on the way run outside code that may destroy the dialog, so the handle is looked
// up again after such steps, and null is returned once it is gone.
HWND createDialogFromTemplate(HINSTANCE inst, const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM init,
                              const std::string& name, bool modal)
{
    DWORD style = tmpl.style;
    DWORD exStyle = tmpl.exStyle | ((style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
    bool child = (style & WS_CHILD) != 0;
    // A dialog unit is taken as 2 pixels both ways, whatever the font. A template of 100 by 50
    // asks for a client area of 200 by 100, to which the frame is then added; the controls below
    // use the same scale.
    RECT r{0, 0, tmpl.cx * 2, tmpl.cy * 2};
    AdjustWindowRectEx(&r, style, FALSE, tmpl.exStyle);
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = tmpl.x * 2, y = tmpl.y * 2;
    // A child dialog keeps its template position, which is already relative to its parent.
    if (!child) {
        // A popup is placed relative to its owner's client area, or centred.
        POINT o{0, 0};
        if (find(parent))
            o = clientOrigin(parent);
        x += o.x;
        y += o.y;
        // Centring replaces the position worked out above. Without a live owner it uses a 1920 by
        // 1080 area, so a dialog 400 wide gets x = (1920 - 400) / 2 = 760.
        if (style & DS_CENTER) {
            RECT pr{0, 0, 1920, 1080};
            if (find(parent))
                GetWindowRect(parent, &pr);
            x = pr.left + ((pr.right - pr.left) - w) / 2;
            y = pr.top + ((pr.bottom - pr.top) - h) / 2;
        }
    }
    std::string cls = tmpl.className.empty() ? "#32770" : tmpl.className;
    // WS_VISIBLE is held back so that the window does not appear before its controls exist and
    // WM_INITDIALOG has run. The template's own style still has the bit and is tested at the end.
    HWND dlg = CreateWindowEx(exStyle, cls.c_str(), tmpl.caption.c_str(), style & ~WS_VISIBLE, x, y, w, h, parent,
                              nullptr, inst, (LPVOID)init);
    if (!dlg) {
        std::fprintf(stderr, "trx_win: dialog %s could not be created (class %s)\n", name.c_str(), cls.c_str());
        return nullptr;
    }
    Window* dw = find(dlg);
    dw->isDialog = true;
    // The procedure is attached only after creation, so messages sent during CreateWindowEx do not
    // reach it. WM_SETFONT is sent after this point and does.
    dw->dlgProc = (LONG_PTR)proc;
    LOGFONT lf{};
    // A negative height asks for a character height rather than a cell height; a font size of 8
    // gives -16, on the same scale of two.
    lf.lfHeight = -tmpl.fontSize * 2;
    lf.lfWeight = FW_NORMAL;
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", tmpl.fontName.empty() ? "MS Shell Dlg" : tmpl.fontName.c_str());
    HFONT font = CreateFontIndirect(&lf);
    dw->font = font;
    dw->ownFont = font;
    SendMessage(dlg, WM_SETFONT, (WPARAM)font, FALSE);
    for (const DialogItem& it : tmpl.items) {
        // WM_SETFONT or the creation of an earlier control may have destroyed the dialog, and a
        // control must not be added to a dead parent.
        if (!find(dlg))
            return nullptr;
        // For a child window the menu argument carries the control id, which GetDlgItem later
        // searches for.
        HWND c = CreateWindowEx(it.exStyle | WS_EX_NOPARENTNOTIFY, it.className.c_str(), it.text.c_str(),
                                it.style | WS_CHILD, it.x * 2, it.y * 2, it.cx * 2, it.cy * 2, dlg,
                                (HMENU)(INT_PTR)it.id, inst, nullptr);
        if (!c) {
            std::fprintf(stderr, "trx_win: dialog %s: control %d of class %s could not be created\n", name.c_str(),
                         it.id, it.className.c_str());
            // One control that fails gives up the whole dialog, so callers never get one with
            // controls missing. Destroying the dialog takes the controls made so far with it.
            DestroyWindow(dlg);
            return nullptr;
        }
        SendMessage(c, WM_SETFONT, (WPARAM)font, FALSE);
        // The first default push button in template order sets the default id; later ones do not
        // replace it.
        Window* cw = find(c);
        if (cw && equalsNoCase(cw->className, "Button") && (cw->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !dw->defId)
            dw->defId = it.id;
    }
    if (!(dw = find(dlg)))
        return nullptr;
    // Settled before WM_INITDIALOG, so the dialog procedure can already ask for the default there
    // or set another with DM_SETDEFID.
    if (!dw->defId)
        dw->defId = IDOK;
    HWND focus = firstFocus(dlg);
    LRESULT r2 = SendMessage(dlg, WM_INITDIALOG, (WPARAM)focus, init);
    if (!find(dlg))
        return nullptr;
    // A nonzero answer asks for the default focus; zero means that the procedure has placed it
    // itself. The target is worked out again because WM_INITDIALOG may have hidden, disabled or
    // checked controls since.
    if (r2) {
        focus = firstFocus(dlg);
        if (focus) {
            // DLGC_HASSETSEL marks controls with selectable text. Selecting all of it lets the
            // user's typing replace the old value.
            if (SendMessage(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessage(focus, EM_SETSEL, 0, -1);
            // A modal dialog does not take the focus yet. The target is stored, and the
            // WM_SETFOCUS case in DefDlgProc passes the focus to it once the dialog receives it.
            if (!modal)
                SetFocus(focus);
            else if ((dw = find(dlg)) != nullptr)
                dw->savedFocus = focus;
        }
    }
    // The dialog may have been ended during WM_INITDIALOG; showing it then would make it flash up
    // for nothing.
    if (find(dlg) && (tmpl.style & WS_VISIBLE) && !find(dlg)->dialogEnded)
        ShowWindow(dlg, SW_SHOWNORMAL);
    return find(dlg) ? dlg : nullptr;
}

}  // namespace trxwin::detail

using namespace trxwin::detail;

// Two lists are built: every control in order, and the tab stops among them. The search wraps at
// both ends, so a lone tab stop is its own successor; null comes back only when there is no tab
// stop.
HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous)
{
    std::vector<HWND> all;
    collectTabOrder(dlg, all);
    std::vector<HWND> stops;
    for (HWND h : all)
        if (isTabStop(h))
            stops.push_back(h);
    if (stops.empty())
        return nullptr;
    ctl = focusTargetOf(ctl);
    auto it = std::find(stops.begin(), stops.end(), ctl);
    if (it == stops.end()) {
        // From a window that is no tab stop, start at its place in the order.
        auto pos = std::find(all.begin(), all.end(), ctl);
        // A null control, or one outside this dialog, has no place in the order, so the search
        // starts from an end: the first stop going forward, the last going back.
        if (pos == all.end())
            return previous ? stops.back() : stops.front();
        // With A and C as stops and B between them not one, going back from B finds A and going
        // forward finds C. If no stop lies that way, the search wraps to the other end.
        if (previous) {
            for (auto p = pos; p != all.begin();)
                if (isTabStop(*--p))
                    return *p;
            return stops.back();
        }
        for (auto p = pos + 1; p != all.end(); ++p)
            if (isTabStop(*p))
                return *p;
        return stops.front();
    }
    if (previous)
        return it == stops.begin() ? stops.back() : *(it - 1);
    return (it + 1 == stops.end()) ? stops.front() : *(it + 1);
}

HWND GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous)
{
    Window* d = find(dlg);
    if (!d || !find(ctl))
        return nullptr;
    // Only direct children are searched, so for a control on a nested page the page must be passed
    // as dlg, as the arrow keys in IsDialogMessage do.
    auto& c = d->children;
    auto it = std::find(c.begin(), c.end(), ctl);
    if (it == c.end())
        return nullptr;
    // The group runs from the control with WS_GROUP up to the next one.
    size_t start = (size_t)(it - c.begin());
    // With no WS_GROUP at or above the control, the group begins at the first child.
    while (start > 0 && !(find(c[start])->style & WS_GROUP))
        --start;
    size_t end = start + 1;
    while (end < c.size() && !(find(c[end])->style & WS_GROUP))
        ++end;
    size_t i = (size_t)(it - c.begin());
    // The step count is limited to the group's size, so the walk ends even if every member is
    // hidden or disabled, and ctl is returned. In a group at places 2 to 4, forward from 4 leads
    // to 2 and back from 2 leads to 4.
    for (size_t n = 0; n < end - start; ++n) {
        i = previous ? (i == start ? end - 1 : i - 1) : (i + 1 == end ? start : i + 1);
        if ((find(c[i])->style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
            return c[i];
    }
    return ctl;
}

LRESULT DefDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = find(dlg);
    if (!w)
        return 0;
    // The dialog procedure sees the message first, and the defaults below run only if it returns
    // zero.
    if (auto proc = reinterpret_cast<DLGPROC>(w->dlgProc)) {
        INT_PTR r = proc(dlg, msg, wParam, lParam);
        // The procedure may have destroyed the dialog, so w is fetched again before it is used.
        if (!(w = find(dlg)))
            return r;
        if (r) {
            switch (msg) {
                // For these messages the returned value is itself the answer, such as a brush for
                // the colour messages. For others a nonzero return only says "handled", and the
                // real answer is taken from dlgMsgResult.
                case WM_CTLCOLORMSGBOX:
                case WM_CTLCOLOREDIT:
                case WM_CTLCOLORLISTBOX:
                case WM_CTLCOLORBTN:
                case WM_CTLCOLORDLG:
                case WM_CTLCOLORSCROLLBAR:
                case WM_CTLCOLORSTATIC:
                case WM_INITDIALOG:
                    return r;
                default:
                    return w->dlgMsgResult;
            }
        }
    }
    switch (msg) {
        // Closing does not destroy the dialog but acts like Cancel, so the procedure decides what
        // happens. A disabled Cancel button blocks it; with no such button the command is still
        // posted, with a null handle.
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(dlg, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel))
                return 0;
            PostMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)cancel);
            return 0;
        }
        case DM_GETDEFID:
            if (w->defId)
                return MAKELONG(w->defId, DC_HASDEFID);
            // Without a stored id, the first direct child styled as the default push button
            // answers instead. A result of 0 has no DC_HASDEFID in its high word, which callers
            // read as "no default".
            for (HWND c : w->children)
                if (Window* k = find(c);
                    k && equalsNoCase(k->className, "Button") && (k->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    return MAKELONG(k->id, DC_HASDEFID);
            return 0;
        case DM_SETDEFID: {
            int old = w->defId;
            w->defId = (int)wParam;
            // The old default loses its look before the new one gains it, unless both are the same
            // button. The id is stored even when no push button has it.
            if (HWND ob = GetDlgItem(dlg, old); ob && old != (int)wParam)
                SendMessage(ob, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            if (HWND nb = GetDlgItem(dlg, (int)wParam); nb && isPushButton(nb))
                SendMessage(nb, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            return TRUE;
        }
        case WM_NEXTDLGCTL: {
            // wParam has two meanings: with a nonzero low word in lParam it is the window to
            // focus, otherwise it gives the direction, nonzero meaning the previous tab stop.
            HWND target = LOWORD(lParam) ? (HWND)wParam : GetNextDlgTabItem(dlg, GetFocus(), wParam != 0);
            if (target) {
                if (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                    SendMessage(target, EM_SETSEL, 0, -1);
                SetFocus(target);
            }
            return 0;
        }
        case WM_SETFOCUS: {
            // Focus given to the dialog itself is passed on to a control: the saved one if it
            // still exists inside this dialog, otherwise the first choice.
            HWND saved = find(w->savedFocus) && IsChild(dlg, w->savedFocus) ? w->savedFocus : nullptr;
            HWND target = saved ? saved : firstFocus(dlg);
            // Text is selected only in a newly chosen control, so coming back to the saved one
            // keeps the user's selection and caret.
            if (target && !saved && (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
                SendMessage(target, EM_SETSEL, 0, -1);
            if (target)
                SetFocus(target);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_GETDLGCODE:
            return 0;
        default:
            return DefWindowProc(dlg, msg, wParam, lParam);
    }
}

// TRUE means that the key was used up here and the caller must not translate or dispatch it.
// Anything but WM_KEYDOWN returns FALSE and takes the normal path.
BOOL IsDialogMessage(HWND dlg, LPMSG msg)
{
    Window* d = find(dlg);
    if (!d || !msg)
        return FALSE;
    if (msg->hwnd != dlg && !IsChild(dlg, msg->hwnd))
        return FALSE;
    // A page inside another dialog leaves the keys to the dialog around it.
    if (d->style & WS_CHILD)
        return FALSE;
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    // The control that has the key is asked first, with the message itself, so that it can claim
    // this particular key. Handling the query may destroy the dialog, hence the check that
    // follows.
    LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg);
    if (!find(dlg))
        return TRUE;
    if (code & DLGC_WANTMESSAGE)
        return FALSE;
    switch (msg->wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB)
                return FALSE;
            bool back = GetKeyState(VK_SHIFT) < 0;
            HWND next = GetNextDlgTabItem(dlg, GetFocus(), back);
            if (next) {
                if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                    SendMessage(next, EM_SETSEL, 0, -1);
                SetFocus(next);
            }
            return TRUE;
        }
        case VK_RETURN: {
            HWND focus = GetFocus();
            int id = IDOK;
            // A focused push button takes Enter ahead of the default button. Otherwise the dialog
            // is asked for its default, and IDOK stands if it names none.
            if (focus && isPushButton(focus) && IsChild(dlg, focus)) {
                id = GetDlgCtrlID(focus);
            } else {
                LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
                if (HIWORD(def) == DC_HASDEFID)
                    id = LOWORD(def);
            }
            HWND btn = GetDlgItem(dlg, id);
            // Enter on a disabled button is swallowed: no command is sent, and the key does not go
            // on to the control.
            if (btn && !IsWindowEnabled(btn))
                return TRUE;
            SendMessage(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)btn);
            return TRUE;
        }
        case VK_ESCAPE: {
            // The command is sent even when there is no Cancel button, with a null handle, so such
            // a dialog still hears IDCANCEL.
            HWND btn = GetDlgItem(dlg, IDCANCEL);
            SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)btn);
            return TRUE;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS)
                return FALSE;
            HWND focus = GetFocus();
            // The group is looked up among the children of the control's own parent, so the arrows
            // also work inside a nested page.
            HWND parent = GetParent(focus);
            HWND next =
                GetNextDlgGroupItem(parent ? parent : dlg, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            // The group search returns the control it started from when there is no other to go
            // to; then the focus stays, but the key still counts as used.
            if (next && next != focus) {
                SetFocus(next);
                // The focus clicks an unchecked radio already; an automatic one
                // still unchecked is clicked here.
                if (find(next) && isRadio(next) && (find(next)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                    SendMessage(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
                    SendMessage(next, BM_CLICK, 0, 0);
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

HWND CreateDialogParam(HINSTANCE inst, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM init)
{
    const ResourceEntry* e = findResource(inst, templateName, RT_DIALOG);
    if (!e) {
        SetLastError(ERROR_RESOURCE_NOT_FOUND);
        return nullptr;
    }
    return createDialogFromTemplate(inst, e->dialog, parent, proc, init, e->key);
}

HWND CreateDialog(HINSTANCE inst, LPCSTR templateName, HWND parent, DLGPROC proc)
{
    return CreateDialogParam(inst, templateName, parent, proc, 0);
}

// Ending only marks the dialog and hides it; the window lives on until DialogBoxParam sees the
// mark, reads the result and destroys it. A modeless dialog ended this way has to be destroyed by
// its owner.
BOOL EndDialog(HWND dlg, INT_PTR result)
{
    Window* w = find(dlg);
    if (!w)
        return FALSE;
    w->dialogEnded = true;
    w->dialogResult = result;
    // The owner is enabled before the dialog is hidden, because a disabled window cannot be
    // activated and activation could pass to some other window.
    if (HWND owner = w->owner)
        EnableWindow(owner, TRUE);
    if ((w = find(dlg)) && (w->style & WS_VISIBLE) && !(w->style & WS_CHILD))
        ShowWindow(dlg, SW_HIDE);
    return TRUE;
}

// Returns -1 when the template is missing or the dialog cannot be created, and otherwise the value
// given to EndDialog.
INT_PTR DialogBoxParam(HINSTANCE inst, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM init)
{
    const ResourceEntry* e = findResource(inst, templateName, RT_DIALOG);
    if (!e) {
        SetLastError(ERROR_RESOURCE_NOT_FOUND);
        return -1;
    }
    // The top-level window is the one disabled, even if the caller passed a control or page inside
    // it, so no part of it takes input meanwhile.
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    HWND oldFocus = GetFocus();
    bool reenable = owner && IsWindowEnabled(owner);
    if (reenable)
        EnableWindow(owner, FALSE);
    HWND dlg = createDialogFromTemplate(inst, e->dialog, owner, proc, init, e->key, true);
    INT_PTR result = -1;
    trxwin::DialogRecord rec;
    rec.name = e->key;
    rec.caption = e->dialog.caption;
    if (dlg) {
        // EndDialog may have been called during WM_INITDIALOG. The loop is then skipped, but the
        // result is still read and the window destroyed below.
        if (!find(dlg)->dialogEnded) {
            trxwin::runModalLoop(
                dlg,
                [dlg] {
                    // The dialog is looked up afresh each time, since it may be destroyed while
                    // the loop runs; a missing window ends the loop just as EndDialog does.
                    Window* w = find(dlg);
                    return w && !w->dialogEnded;
                },
                [dlg] { EndDialog(dlg, IDCANCEL); }, true);
        }
        // The result is stored in the window, so it must be read before DestroyWindow. A window
        // already gone gives 0.
        Window* w = find(dlg);
        result = w ? w->dialogResult : 0;
        DestroyWindow(dlg);
    }
    // EndDialog normally enables the owner, but it has not run if creation failed or the dialog
    // was destroyed directly. Without this the owner would stay disabled.
    if (reenable && find(owner))
        EnableWindow(owner, TRUE);
    // The old focus is restored only if nothing holds the focus now, so a window focused by the
    // dialog's own code keeps it.
    if (find(oldFocus) && !GetFocus())
        SetFocus(oldFocus);
    rec.result = result;
    // A dialog that failed to be created is recorded as well, with -1; a missing template returned
    // earlier and leaves no record.
    trxwin::recordDialog(rec);
    return result;
}

INT_PTR DialogBox(HINSTANCE inst, LPCSTR templateName, HWND parent, DLGPROC proc)
{
    return DialogBoxParam(inst, templateName, parent, proc, 0);
}

BOOL CheckDlgButton(HWND dlg, int id, UINT check)
{
    HWND b = GetDlgItem(dlg, id);
    if (!b)
        return FALSE;
    // TRUE says only that the control exists; the answer to the message is not looked at.
    SendMessage(b, BM_SETCHECK, check, 0);
    return TRUE;
}
UINT IsDlgButtonChecked(HWND dlg, int id)
{
    return (UINT)SendDlgItemMessage(dlg, id, BM_GETCHECK, 0, 0);
}
BOOL CheckRadioButton(HWND dlg, int first, int last, int check)
{
    // Both ends of the range are included and missing ids are skipped. With 10 to 12 and check 11,
    // 10 and 12 are cleared and 11 is set; a check outside the range clears them all.
    for (int id = first; id <= last; ++id)
        if (HWND b = GetDlgItem(dlg, id))
            SendMessage(b, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}
