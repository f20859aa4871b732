// "Edit" (and the rich edit names): one- and multi-line text with a
// selection, read-only and limit.
//
// Notices, as on Win32: WM_SETTEXT sends EN_UPDATE and EN_CHANGE to a
// single-line edit's parent, nothing for a multi-line edit; typing,
// EM_REPLACESEL, cut, paste and undo send both. Text beyond the limit is cut
// off with EN_MAXTEXT (typing, EM_REPLACESEL and paste alike); a limit of 0
// means the largest, 0x7FFFFFFE for one line and 0xFFFFFFFF for several. A
// multi-line edit wants every key (DLGC_WANTALLKEYS), so inside a dialog it
// does the dialog's part itself: Escape sends WM_CLOSE to the dialog, Tab moves
// the focus, Enter without ES_WANTRETURN presses the default button. The inner
// edit of a combo box hands the arrows, F4 and, with the list open, Enter and
// Escape to its combo.
//
// Left out, as no caller relies on them: the rich edit names share this edit
// and notify as it does (a rich edit's event mask, EM_SETEVENTMASK, is not
// modelled); word wrapping, scrolling and the caret position by the mouse
// beyond a fixed 8 pixels a character.
#include "win_internal.h"

#include <algorithm>

namespace trxwin::detail {
namespace {

// Holds the text of one edit window and changes it as messages arrive: EditProc looks up the
// window's EditState and hands typing, keys, clipboard and line queries to the handlers above it.
// Typed, pasted and deleted text goes through replaceSel, which applies the limit, takes the undo
// copy and leaves an empty selection behind the new text; the caller then runs changed to tell the
// parent. Offsets are byte positions in text, and selStart may lie after selEnd, so readers use lo
// and hi. A notice can run code that destroys the window, so after one the state is fetched again
// or left alone.
struct EditState {
    std::string text;
    int selStart = 0, selEnd = 0;
    // Counted in bytes and checked where replaceSel is called with honorLimit; WM_SETTEXT and the
    // text given at creation are stored whole.
    unsigned long limit = 30000;
    bool modified = false;
    // A copy of the whole text as it was before the last undoable replacement; it means something
    // only while canUndo is set.
    std::string undo;
    bool canUndo = false;
};

DWORD styleOf(HWND h)
{
    return (DWORD)GetWindowLongPtr(h, GWL_STYLE);
}

// Applies the upper- or lower-case style to ASCII letters, whose two cases lie 32 apart ('a' 97,
// 'A' 65); other bytes pass through as they are. It reads the style on each call, so a style
// change affects later input but not stored text.
std::string cased(HWND h, std::string s)
{
    DWORD st = styleOf(h);
    for (char& c : s) {
        if ((st & ES_UPPERCASE) && c >= 'a' && c <= 'z')
            c = (char)(c - 32);
        if ((st & ES_LOWERCASE) && c >= 'A' && c <= 'Z')
            c = (char)(c + 32);
    }
    return s;
}

// Callers run this as their last step, after text, selection and flags are final, because the
// parent may query the edit or destroy it while handling either notice.
void changed(HWND h)
{
    notifyParent(h, EN_UPDATE);
    notifyParent(h, EN_CHANGE);
}

int lo(EditState* st)
{
    return std::min(st->selStart, st->selEnd);
}
int hi(EditState* st)
{
    return std::max(st->selStart, st->selEnd);
}

// Lines end at CR LF, or at a lone CR or LF.
std::vector<std::pair<int, int>> lines(const std::string& s)
{
    std::vector<std::pair<int, int>> out;
    int start = 0;
    for (int i = 0; i < (int)s.size(); ++i) {
        if (s[(size_t)i] == '\r' || s[(size_t)i] == '\n') {
            out.push_back({start, i - start});
            // CR LF counts as one line end; without the extra step the LF would produce an empty
            // line of its own.
            if (s[(size_t)i] == '\r' && i + 1 < (int)s.size() && s[(size_t)i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // The rest after the last line end is added even when empty, so the result has at least one
    // entry: "" gives {0,0}, and "ab\r\ncd" gives {0,2} and {4,2}, as start and length without the
    // line end.
    out.push_back({start, (int)s.size() - start});
    return out;
}

// Replaces the selection with the text, cased by style, and answers whether the edit was carried
// out. It sends no EN_UPDATE or EN_CHANGE itself. With an empty string it deletes the selection,
// which is how the delete keys, cut and clear use it.
bool replaceSel(HWND h, EditState* st, const std::string& in, bool honorLimit, bool undoable)
{
    std::string s = cased(h, in);
    int a = lo(st), b = hi(st);
    // The length that remains once the selection is gone, so typing over selected text works in a
    // full edit. It is 64 bits wide so that adding the new length cannot wrap when the limit is
    // 0xFFFFFFFF.
    unsigned long long kept = st->text.size() - (size_t)(b - a);
    if (honorLimit && kept + s.size() > st->limit) {
        // Cuts the new text to the room left: with a limit of 10, 8 bytes kept and 4 coming in, 2
        // are inserted. When the kept text already fills the limit, nothing is.
        s.resize(kept >= st->limit ? 0 : (size_t)(st->limit - kept));
        notifyParent(h, EN_MAXTEXT);
        // The parent may have destroyed the window during EN_MAXTEXT, so the state is fetched
        // anew. If nothing fits and nothing is selected there is no change to report; with a
        // selection the deletion still goes ahead.
        if (!(st = state<EditState>(h)) || (s.empty() && a == b))
            return false;
    }
    if (undoable) {
        // The copy must be taken before the text is replaced below.
        st->undo = st->text;
        st->canUndo = true;
    }
    st->text.replace((size_t)a, (size_t)(b - a), s);
    st->selStart = st->selEnd = a + (int)s.size();
    st->modified = true;
    return true;
}

LRESULT onSetText(HWND h, EditState* st, LPARAM lParam)
{
    st->text = cased(h, lParam ? reinterpret_cast<const char*>(lParam) : "");
    st->selStart = st->selEnd = 0;
    st->modified = false;
    st->canUndo = false;
    if (!(styleOf(h) & ES_MULTILINE))
        changed(h);
    return TRUE;
}

LRESULT onSetSel(EditState* st, WPARAM wParam, LPARAM lParam)
{
    int n = (int)st->text.size();
    int a = (int)(INT_PTR)wParam, b = (int)(INT_PTR)lParam;
    // A start of -1 drops the selection and leaves the caret at the old end. It is tested before
    // the range check, which would turn it into the end of the text.
    if (a == -1) {
        st->selStart = st->selEnd;
        return 0;
    }
    // Other values out of range go to the end of the text, so 0 and -1 select everything. The two
    // ends are stored as given, even if the start is the larger.
    if (a < 0 || a > n)
        a = n;
    if (b < 0 || b > n)
        b = n;
    st->selStart = a;
    st->selEnd = b;
    return 0;
}

LRESULT onGetSel(EditState* st, WPARAM wParam, LPARAM lParam)
{
    if (wParam)
        *reinterpret_cast<DWORD*>(wParam) = (DWORD)lo(st);
    if (lParam)
        *reinterpret_cast<DWORD*>(lParam) = (DWORD)hi(st);
    // The return value has 16 bits for each end, so for offsets above 65535 the caller needs the
    // two pointers.
    return MAKELONG(lo(st), hi(st));
}

LRESULT onChar(HWND h, EditState* st, WPARAM ch)
{
    DWORD style = styleOf(h);
    if (style & ES_READONLY)
        return 0;
    if (ch == VK_BACK) {
        // Without a selection, Backspace first selects the byte before the caret and then takes
        // the same path as deleting a selection.
        if (lo(st) == hi(st)) {
            if (lo(st) == 0)
                return 0;
            st->selStart = lo(st) - 1;
            st->selEnd = st->selStart + 1;
        }
        replaceSel(h, st, "", false, true);
        changed(h);
        return 0;
    }
    if (ch == '\r' || ch == '\n') {
        if (!(style & ES_MULTILINE))
            return 0;
        if (replaceSel(h, st, "\r\n", true, true))
            changed(h);
        return 0;
    }
    // Tab is inserted in a multi-line edit only; the control codes below 32 that remain are
    // dropped by the next test.
    if (ch == '\t' && !(style & ES_MULTILINE))
        return 0;
    if (ch < 32 && ch != '\t')
        return 0;
    // Filters typed characters alone: EM_REPLACESEL and paste do not pass through here and can
    // bring in other characters.
    if ((style & ES_NUMBER) && (ch < '0' || ch > '9'))
        return 0;
    if (replaceSel(h, st, std::string(1, (char)ch), true, true))
        changed(h);
    return 0;
}

// The combo box whose inner edit this is, or null.
HWND comboOf(HWND h)
{
    HWND parent = GetParent(h);
    Window* p = find(parent);
    return (p && GetDlgCtrlID(h) == 1001 && equalsNoCase(p->className, "ComboBox")) ? parent : nullptr;
}

// A multi-line edit of a dialog does the dialog's part with the keys it takes.
bool dialogKey(HWND h, WPARAM vk)
{
    // Answers true when the key has been dealt with. By then the dialog may have run code that
    // destroyed this edit, so the caller must return without touching its state.
    HWND dlg = GetParent(h);
    Window* d = find(dlg);
    if (!(styleOf(h) & ES_MULTILINE) || !d || !d->isDialog)
        return false;
    switch (vk) {
        case VK_ESCAPE:
            // Posted, not sent, so the dialog gets the close after this key handler has returned.
            PostMessage(dlg, WM_CLOSE, 0, 0);
            return true;
        case VK_TAB:
            // GetKeyState is negative while Shift is down; that makes wParam nonzero, which moves
            // the focus to the previous control instead of the next.
            SendMessage(dlg, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, 0);
            return true;
        case VK_RETURN: {
            if (styleOf(h) & ES_WANTRETURN)
                return false;
            LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
            // A dialog that names no default button falls back to IDOK. The command is sent even
            // if no such control exists, with a null handle, but a disabled button suppresses it
            // and the key is still used up.
            int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
            HWND btn = GetDlgItem(dlg, id);
            if (!btn || IsWindowEnabled(btn))
                SendMessage(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)btn);
            return true;
        }
        default:
            return false;
    }
}

LRESULT onKeyDown(HWND h, EditState* st, WPARAM vk)
{
    int n = (int)st->text.size();
    // The combo is asked before the dialog handling and the caret keys, or else Up, Down and F4
    // would do nothing to the list. Enter and Escape go to it only while the list is open.
    if (HWND combo = comboOf(h)) {
        bool dropped = SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
        if (vk == VK_UP || vk == VK_DOWN || vk == VK_F4 || (dropped && (vk == VK_RETURN || vk == VK_ESCAPE)))
            return SendMessage(combo, WM_KEYDOWN, vk, 0);
    }
    if (dialogKey(h, vk))
        return 0;
    switch (vk) {
        case VK_DELETE:
            if (styleOf(h) & ES_READONLY)
                return 0;
            if (lo(st) == hi(st)) {
                if (lo(st) >= n)
                    return 0;
                st->selEnd = lo(st) + 1;
                st->selStart = lo(st);
            }
            replaceSel(h, st, "", false, true);
            changed(h);
            return 0;
        case VK_LEFT:
            // With a selection, Left drops it and goes to its lower end (3 to 7 gives 3); with a
            // bare caret it moves one byte back and stops at 0. Right mirrors this at the upper
            // end.
            st->selStart = st->selEnd = std::max(0, lo(st) - (lo(st) == hi(st) ? 1 : 0));
            return 0;
        case VK_RIGHT:
            st->selStart = st->selEnd = std::min(n, hi(st) + (lo(st) == hi(st) ? 1 : 0));
            return 0;
        case VK_HOME:
            st->selStart = st->selEnd = 0;
            return 0;
        case VK_END:
            st->selStart = st->selEnd = n;
            return 0;
        default:
            return 0;
    }
}

LRESULT onGetDlgCode(HWND h, LPARAM lParam)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (styleOf(h) & ES_MULTILINE)
        code |= DLGC_WANTALLKEYS;
    auto* m = reinterpret_cast<const MSG*>(lParam);
    // Claims Enter and Escape while the combo's list is open, so that they reach onKeyDown and
    // from there the combo rather than the dialog. lParam may be null when no message is being
    // asked about.
    if (HWND combo = comboOf(h); combo && m && m->message == WM_KEYDOWN &&
                                 (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE) &&
                                 SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0))
        code |= DLGC_WANTMESSAGE;
    return code;
}

LRESULT onLine(EditState* st, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto ls = lines(st->text);
    switch (msg) {
        case EM_GETLINECOUNT:
            return (LRESULT)ls.size();
        case EM_LINEINDEX: {
            int line = (int)(INT_PTR)wParam;
            if (line < 0) {
                // A negative line asks for the line that holds the lower end of the selection.
                for (size_t i = 0; i < ls.size(); ++i)
                    if (lo(st) >= ls[i].first && lo(st) <= ls[i].first + ls[i].second)
                        return ls[i].first;
                return 0;
            }
            return line < (int)ls.size() ? ls[(size_t)line].first : -1;
        }
        case EM_LINELENGTH: {
            int ch = (int)(INT_PTR)wParam;
            for (auto& l : ls)
                if (ch >= l.first && ch <= l.first + l.second)
                    return l.second;
            return 0;
        }
        case EM_LINEFROMCHAR: {
            int ch = (int)(INT_PTR)wParam;
            if (ch < 0)
                ch = lo(st);
            for (size_t i = 0; i < ls.size(); ++i)
                if (ch <= ls[i].first + ls[i].second)
                    return (LRESULT)i;
            return (LRESULT)ls.size() - 1;
        }
        case EM_GETLINE: {
            int line = (int)(INT_PTR)wParam;
            char* buf = reinterpret_cast<char*>(lParam);
            if (!buf || line < 0 || line >= (int)ls.size())
                return 0;
            // The caller puts the buffer's size in its first WORD, so it must be read before the
            // copy overwrites it. The text is copied without a terminating null and the count is
            // returned.
            WORD max = *reinterpret_cast<WORD*>(buf);
            int n = std::min((int)max, ls[(size_t)line].second);
            std::memcpy(buf, st->text.data() + ls[(size_t)line].first, (size_t)n);
            return n;
        }
        default:
            return 0;
    }
}

LRESULT onClipboard(HWND h, EditState* st, UINT msg)
{
    std::string sel = st->text.substr((size_t)lo(st), (size_t)(hi(st) - lo(st)));
    if (msg == WM_COPY || msg == WM_CUT) {
        // With nothing selected, copy and cut stop here and leave the clipboard's present content
        // in place.
        if (sel.empty() || !OpenClipboard(h))
            return 0;
        EmptyClipboard();
        // One byte more than the selection for the null that ends CF_TEXT. The block is not freed
        // here, since a successful SetClipboardData passes it to the system.
        HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, sel.size() + 1);
        std::memcpy(GlobalLock(g), sel.c_str(), sel.size() + 1);
        GlobalUnlock(g);
        SetClipboardData(CF_TEXT, g);
        CloseClipboard();
    }
    if ((msg == WM_CUT || msg == WM_CLEAR) && !(styleOf(h) & ES_READONLY) && !sel.empty()) {
        replaceSel(h, st, "", false, true);
        changed(h);
    }
    if (msg == WM_PASTE && !(styleOf(h) & ES_READONLY) && OpenClipboard(h)) {
        std::string text;
        if (HANDLE g = GetClipboardData(CF_TEXT)) {
            if (const char* p = static_cast<const char*>(GlobalLock(g)))
                text = p;
            GlobalUnlock(g);
        }
        // The text has been copied out, so the clipboard is closed before the notices below run
        // parent code that may want to open it.
        CloseClipboard();
        if (!text.empty() && replaceSel(h, st, text, true, true))
            changed(h);
    }
    return 0;
}

}  // namespace

LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    EditState* st = state<EditState>(h);
    // Messages before WM_NCCREATE or after the state is gone take the default path, so the cases
    // below may use st without a test; WM_NCCREATE itself makes it.
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE: {
            st = makeState<EditState>(h);
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
                st->text = cased(h, cs->lpszName);
            return TRUE;
        }
        case WM_SETTEXT:
            return onSetText(h, st, lParam);
        case WM_GETTEXT:
            return copyText(st->text, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return (LRESULT)st->text.size();
        case WM_GETDLGCODE:
            return onGetDlgCode(h, lParam);
        case EM_SETSEL:
            return onSetSel(st, wParam, lParam);
        case EM_GETSEL:
            return onGetSel(st, wParam, lParam);
        case EM_REPLACESEL:
            if (replaceSel(h, st, lParam ? reinterpret_cast<const char*>(lParam) : "", true, wParam != 0))
                changed(h);
            return 0;
        case EM_SCROLLCARET:
            return TRUE;
        case EM_LIMITTEXT:
            st->limit = wParam ? (unsigned long)wParam : (styleOf(h) & ES_MULTILINE) ? 0xFFFFFFFFul : 0x7FFFFFFEul;
            return 0;
        case EM_GETLIMITTEXT:
            return (LRESULT)st->limit;
        case EM_SETREADONLY: {
            DWORD s = styleOf(h);
            SetWindowLongPtr(h, GWL_STYLE, (LONG_PTR)(wParam ? (s | ES_READONLY) : (s & ~ES_READONLY)));
            return TRUE;
        }
        case EM_GETMODIFY:
            return st->modified;
        case EM_SETMODIFY:
            st->modified = wParam != 0;
            return 0;
        case EM_CANUNDO:
            return st->canUndo;
        case EM_UNDO:
            if (!st->canUndo)
                return FALSE;
            // Swapping keeps the undone text as the next undo copy, so a second EM_UNDO brings it
            // back; canUndo stays set.
            std::swap(st->text, st->undo);
            st->selStart = st->selEnd = (int)st->text.size();
            changed(h);
            return TRUE;
        case EM_GETLINECOUNT:
        case EM_LINEINDEX:
        case EM_LINELENGTH:
        case EM_LINEFROMCHAR:
        case EM_GETLINE:
            return onLine(st, msg, wParam, lParam);
        case WM_CHAR:
            return onChar(h, st, wParam);
        case WM_KEYDOWN:
            return onKeyDown(h, st, wParam);
        case WM_LBUTTONDOWN: {
            SetFocus(h);
            // SetFocus runs focus handlers, among them the parent's, which may destroy this
            // window; the state is looked up again before the caret is set.
            if ((st = state<EditState>(h)) == nullptr)
                return 0;
            int at = std::clamp(GET_X_LPARAM(lParam) / 8, 0, (int)st->text.size());
            st->selStart = st->selEnd = at;
            return 0;
        }
        case WM_LBUTTONDBLCLK:
            st->selStart = 0;
            st->selEnd = (int)st->text.size();
            return 0;
        case WM_PAINT:
            return paintControl(
                h, ((styleOf(h) & ES_READONLY) || !IsWindowEnabled(h)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
        case WM_SETFOCUS:
            notifyParent(h, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            notifyParent(h, EN_KILLFOCUS);
            return 0;
        case WM_COPY:
        case WM_CUT:
        case WM_PASTE:
        case WM_CLEAR:
            return onClipboard(h, st, msg);
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
