// The member-less control wrappers and CMenu: each call is a message.
#include <afxwin.h>

#include <map>
#include <string>

// Turns calls on static, button, edit, combo box, list box and scroll bar objects into Win32
// messages to the window behind them, and calls on a menu object into Win32 menu functions. The
// control methods cache nothing, so an answer reflects what the window holds at that moment, and
// the object must be bound to a window first. CMenu instead holds a handle that its destructor
// destroys, so Attach, Detach and DestroyMenu decide who ends the menu's life. Owner-draw messages
// travel the other way: OnChildNotify receives them and a shared template routes them to DrawItem,
// MeasureItem or CompareItem.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {
// An item's text of a combo or list box, read by its length and text messages;
// empty for an item that is not there.
void itemText(const CWnd& box, UINT lengthMessage, UINT textMessage, int i, CString& out)
{
    // The cast through INT_PTR sign-extends the index, so -1 reaches the control as -1 in a 64-bit
    // WPARAM too. A bad index comes back as LB_ERR or CB_ERR, both -1, which the test below
    // catches before n is used as a size.
    int n = (int)box.SendMessage(lengthMessage, (WPARAM)(INT_PTR)i);
    if (n < 0) {
        out.Empty();
        return;
    }
    // The text message also writes a terminating null, hence the extra byte. For "abc" n is 3,
    // four bytes are allocated and filled, and the resize drops the null again so that it does not
    // become part of the string.
    std::string s((size_t)n + 1, '\0');
    box.SendMessage(textMessage, (WPARAM)(INT_PTR)i, (LPARAM)s.data());
    s.resize((size_t)n);
    out = CString(s);
}
}  // namespace

// ---- CStatic ---------------------------------------------------------------------
BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create("Static", text, style, r, parent, id);
}
HBITMAP CStatic::SetBitmap(HBITMAP b)
{
    // Returns the bitmap that was set before, or null. The control does not delete the old one, so
    // the caller still has to deal with it.
    return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)b);
}
HBITMAP CStatic::GetBitmap() const
{
    return (HBITMAP)SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0);
}
HICON CStatic::SetIcon(HICON i)
{
    return (HICON)SendMessage(STM_SETICON, (WPARAM)i, 0);
}
HICON CStatic::GetIcon() const
{
    return (HICON)SendMessage(STM_GETICON, 0, 0);
}

// ---- CButton ---------------------------------------------------------------------
BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create("Button", text, style, r, parent, id);
}
int CButton::GetCheck() const
{
    // Answers BST_UNCHECKED (0), BST_CHECKED (1) or BST_INDETERMINATE (2), so a three-state button
    // must not be tested as a plain boolean.
    return (int)SendMessage(BM_GETCHECK);
}
void CButton::SetCheck(int c)
{
    SendMessage(BM_SETCHECK, (WPARAM)c);
}
UINT CButton::GetState() const
{
    return (UINT)SendMessage(BM_GETSTATE);
}
void CButton::SetState(BOOL h)
{
    // Changes the pushed look alone; the check mark belongs to SetCheck and no click is reported
    // to the parent.
    SendMessage(BM_SETSTATE, (WPARAM)h);
}
UINT CButton::GetButtonStyle() const
{
    // Button styles live in the low word and general window styles in the high word. A visible
    // child auto check box with a tab stop has style 0x50010003, and the mask leaves 0x0003,
    // BS_AUTOCHECKBOX.
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT s, BOOL redraw)
{
    SendMessage(BM_SETSTYLE, s, redraw);
}
HICON CButton::SetIcon(HICON i)
{
    // The image type in wParam picks the icon slot, and the result is the icon previously set.
    // SetBitmap uses the same message with IMAGE_BITMAP.
    return (HICON)SendMessage(BM_SETIMAGE, IMAGE_ICON, (LPARAM)i);
}
HICON CButton::GetIcon() const
{
    return (HICON)SendMessage(BM_GETIMAGE, IMAGE_ICON);
}
HBITMAP CButton::SetBitmap(HBITMAP b)
{
    return (HBITMAP)SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)b);
}
HBITMAP CButton::GetBitmap() const
{
    return (HBITMAP)SendMessage(BM_GETIMAGE, IMAGE_BITMAP);
}
void CButton::Click()
{
    // Simulates a full press and release, so the parent gets BN_CLICKED just as for a user's
    // click.
    SendMessage(BM_CLICK);
}

// ---- CEdit -----------------------------------------------------------------------
BOOL CEdit::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create("Edit", nullptr, style, r, parent, id);
}
void CEdit::SetSel(int s, int e, BOOL noScroll)
{
    // A start of 0 with an end of -1 selects all the text; a start of -1 removes the selection.
    SendMessage(EM_SETSEL, (WPARAM)(INT_PTR)s, (LPARAM)e);
    // EM_SETSEL does not bring the caret into view, so scrolling takes a second message, sent
    // after the selection has moved the caret.
    if (!noScroll)
        SendMessage(EM_SCROLLCARET);
}
void CEdit::SetSel(DWORD sel, BOOL noScroll)
{
    // The casts to short turn a half of 0xFFFF back into -1. For 0xFFFF0000 the low word gives
    // start 0 and the high word gives end -1, which selects everything.
    SetSel((short)LOWORD(sel), (short)HIWORD(sel), noScroll);
}
void CEdit::GetSel(int& s, int& e) const
{
    // EM_GETSEL writes through pointers to 32-bit values, so it gets DWORD locals instead of the
    // caller's ints. The end it reports is the position just after the last selected character.
    DWORD a = 0, b = 0;
    SendMessage(EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    s = (int)a;
    e = (int)b;
}
DWORD CEdit::GetSel() const
{
    // Packs the start into the low word and the end into the high word, which leaves 16 bits for
    // each. The overload with two references has the full range.
    return (DWORD)SendMessage(EM_GETSEL);
}
void CEdit::ReplaceSel(LPCTSTR t, BOOL undo)
{
    // With undo set, the replacement can be taken back by Undo. If nothing is selected, the text
    // goes in at the caret.
    SendMessage(EM_REPLACESEL, (WPARAM)undo, (LPARAM)t);
}
void CEdit::Clear()
{
    SendMessage(WM_CLEAR);
}
void CEdit::Copy()
{
    SendMessage(WM_COPY);
}
void CEdit::Cut()
{
    SendMessage(WM_CUT);
}
void CEdit::Paste()
{
    SendMessage(WM_PASTE);
}
BOOL CEdit::SetReadOnly(BOOL r)
{
    return (BOOL)SendMessage(EM_SETREADONLY, (WPARAM)r);
}
void CEdit::SetLimitText(UINT m)
{
    SendMessage(EM_LIMITTEXT, m);
}
void CEdit::LimitText(int m)
{
    SendMessage(EM_LIMITTEXT, (WPARAM)m);
}
UINT CEdit::GetLimitText() const
{
    return (UINT)SendMessage(EM_GETLIMITTEXT);
}
int CEdit::GetLineCount() const
{
    return (int)SendMessage(EM_GETLINECOUNT);
}
int CEdit::LineIndex(int l) const
{
    // A line of -1 means the line holding the caret. The result is the index of that line's first
    // character, or -1 when the line number is past the end.
    return (int)SendMessage(EM_LINEINDEX, (WPARAM)(INT_PTR)l);
}
int CEdit::LineLength(int c) const
{
    return (int)SendMessage(EM_LINELENGTH, (WPARAM)(INT_PTR)c);
}
int CEdit::GetLine(int line, LPTSTR buf, int max) const
{
    // EM_GETLINE reads the buffer's capacity from its first WORD, so two bytes are the least that
    // will do. The count is stored there just before the call and the text then overwrites it. The
    // message adds no terminating null: the returned length is what bounds the text.
    if (!buf || max < 2)
        return 0;
    *reinterpret_cast<WORD*>(buf) = (WORD)max;
    return (int)SendMessage(EM_GETLINE, (WPARAM)line, (LPARAM)buf);
}
int CEdit::GetLine(int line, LPTSTR buf) const
{
    // Here the caller must already have put the capacity into the first WORD of buf, because
    // nothing else tells the control how much it may write.
    return (int)SendMessage(EM_GETLINE, (WPARAM)line, (LPARAM)buf);
}
BOOL CEdit::GetModify() const
{
    return (BOOL)SendMessage(EM_GETMODIFY);
}
void CEdit::SetModify(BOOL m)
{
    SendMessage(EM_SETMODIFY, (WPARAM)m);
}
BOOL CEdit::Undo()
{
    return (BOOL)SendMessage(EM_UNDO);
}
BOOL CEdit::CanUndo() const
{
    return (BOOL)SendMessage(EM_CANUNDO);
}

// ---- CComboBox ---------------------------------------------------------------------
BOOL CComboBox::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create("ComboBox", nullptr, style, r, parent, id);
}
int CComboBox::GetCount() const
{
    return (int)SendMessage(CB_GETCOUNT);
}
int CComboBox::GetCurSel() const
{
    // CB_ERR (-1) means that no item is selected.
    return (int)SendMessage(CB_GETCURSEL);
}
int CComboBox::SetCurSel(int i)
{
    // An index of -1 clears the selection. That call also returns CB_ERR, so -1 is no sign of
    // failure in this case.
    return (int)SendMessage(CB_SETCURSEL, (WPARAM)(INT_PTR)i);
}
int CComboBox::AddString(LPCTSTR t)
{
    // Returns the index where the item landed. In a CBS_SORT box this need not be the end, so use
    // the result for a following SetItemData.
    return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)t);
}
int CComboBox::InsertString(int i, LPCTSTR t)
{
    // Puts the item at i even in a sorted box; -1 appends it.
    return (int)SendMessage(CB_INSERTSTRING, (WPARAM)(INT_PTR)i, (LPARAM)t);
}
int CComboBox::DeleteString(UINT i)
{
    // Returns how many items remain. Items after i move down by one, so a loop deleting several
    // should run from the highest index.
    return (int)SendMessage(CB_DELETESTRING, i);
}
void CComboBox::ResetContent()
{
    SendMessage(CB_RESETCONTENT);
}
int CComboBox::FindString(int s, LPCTSTR t) const
{
    // Matches the beginning of an item, ignoring case. The search starts after item s and wraps
    // round; -1 searches from the top. FindStringExact wants the whole text to match.
    return (int)SendMessage(CB_FINDSTRING, (WPARAM)(INT_PTR)s, (LPARAM)t);
}
int CComboBox::FindStringExact(int s, LPCTSTR t) const
{
    return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)(INT_PTR)s, (LPARAM)t);
}
int CComboBox::SelectString(int s, LPCTSTR t)
{
    return (int)SendMessage(CB_SELECTSTRING, (WPARAM)(INT_PTR)s, (LPARAM)t);
}
int CComboBox::GetLBText(int i, LPTSTR b) const
{
    // The buffer must have room for GetLBTextLen(i) characters plus the null, since the message
    // carries no size. The CString overload does this sizing itself.
    return (int)SendMessage(CB_GETLBTEXT, (WPARAM)(INT_PTR)i, (LPARAM)b);
}
void CComboBox::GetLBText(int i, CString& t) const
{
    itemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, i, t);
}
int CComboBox::GetLBTextLen(int i) const
{
    return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)(INT_PTR)i);
}
DWORD_PTR CComboBox::GetItemData(int i) const
{
    // A failure is CB_ERR converted to DWORD_PTR, with all bits set, which looks the same as an
    // item whose stored value is -1.
    return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)(INT_PTR)i);
}
int CComboBox::SetItemData(int i, DWORD_PTR d)
{
    return (int)SendMessage(CB_SETITEMDATA, (WPARAM)(INT_PTR)i, (LPARAM)d);
}
void* CComboBox::GetItemDataPtr(int i) const
{
    return (void*)GetItemData(i);
}
int CComboBox::SetItemDataPtr(int i, void* p)
{
    return SetItemData(i, (DWORD_PTR)p);
}
void CComboBox::ShowDropDown(BOOL s)
{
    SendMessage(CB_SHOWDROPDOWN, (WPARAM)s);
}
BOOL CComboBox::GetDroppedState() const
{
    return (BOOL)SendMessage(CB_GETDROPPEDSTATE);
}
BOOL CComboBox::LimitText(int m)
{
    return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)m);
}
DWORD CComboBox::GetEditSel() const
{
    return (DWORD)SendMessage(CB_GETEDITSEL);
}
BOOL CComboBox::SetEditSel(int s, int e)
{
    // Both positions share one LPARAM, start in the low word and end in the high word. Passing 0
    // and -1 gives 0xFFFF0000, which selects all the text.
    return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(s, e));
}
int CComboBox::SetDroppedWidth(UINT w)
{
    return (int)SendMessage(CB_SETDROPPEDWIDTH, w);
}
int CComboBox::SetItemHeight(int i, UINT h)
{
    // An index of -1 sets the height of the selection field; 0 sets that of the list items, unless
    // the box has variable-height items.
    return (int)SendMessage(CB_SETITEMHEIGHT, (WPARAM)(INT_PTR)i, h);
}
void CComboBox::Clear()
{
    SendMessage(WM_CLEAR);
}
void CComboBox::Copy()
{
    SendMessage(WM_COPY);
}
void CComboBox::Cut()
{
    SendMessage(WM_CUT);
}
void CComboBox::Paste()
{
    SendMessage(WM_PASTE);
}

// ---- CListBox ---------------------------------------------------------------------
BOOL CListBox::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create("ListBox", nullptr, style, r, parent, id);
}
int CListBox::GetCount() const
{
    return (int)SendMessage(LB_GETCOUNT);
}
int CListBox::GetCurSel() const
{
    return (int)SendMessage(LB_GETCURSEL);
}
int CListBox::SetCurSel(int i)
{
    return (int)SendMessage(LB_SETCURSEL, (WPARAM)(INT_PTR)i);
}
int CListBox::AddString(LPCTSTR t)
{
    return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)t);
}
int CListBox::InsertString(int i, LPCTSTR t)
{
    return (int)SendMessage(LB_INSERTSTRING, (WPARAM)(INT_PTR)i, (LPARAM)t);
}
int CListBox::DeleteString(UINT i)
{
    return (int)SendMessage(LB_DELETESTRING, i);
}
void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT);
}
int CListBox::FindString(int s, LPCTSTR t) const
{
    return (int)SendMessage(LB_FINDSTRING, (WPARAM)(INT_PTR)s, (LPARAM)t);
}
int CListBox::FindStringExact(int s, LPCTSTR t) const
{
    return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)(INT_PTR)s, (LPARAM)t);
}
int CListBox::SelectString(int s, LPCTSTR t)
{
    return (int)SendMessage(LB_SELECTSTRING, (WPARAM)(INT_PTR)s, (LPARAM)t);
}
int CListBox::GetText(int i, LPTSTR b) const
{
    return (int)SendMessage(LB_GETTEXT, (WPARAM)(INT_PTR)i, (LPARAM)b);
}
void CListBox::GetText(int i, CString& t) const
{
    itemText(*this, LB_GETTEXTLEN, LB_GETTEXT, i, t);
}
int CListBox::GetTextLen(int i) const
{
    return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)(INT_PTR)i);
}
DWORD_PTR CListBox::GetItemData(int i) const
{
    return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)(INT_PTR)i);
}
int CListBox::SetItemData(int i, DWORD_PTR d)
{
    return (int)SendMessage(LB_SETITEMDATA, (WPARAM)(INT_PTR)i, (LPARAM)d);
}
void* CListBox::GetItemDataPtr(int i) const
{
    return (void*)GetItemData(i);
}
int CListBox::SetItemDataPtr(int i, void* p)
{
    return SetItemData(i, (DWORD_PTR)p);
}
int CListBox::GetSel(int i) const
{
    // Positive when the item is selected, 0 when it is not and LB_ERR (-1) for a bad index, so
    // compare with > 0 and not just for truth.
    return (int)SendMessage(LB_GETSEL, (WPARAM)(INT_PTR)i);
}
int CListBox::SetSel(int i, BOOL s)
{
    // This message takes the flag in wParam and the index in lParam, the reverse of its
    // neighbours. An index of -1 applies the flag to all items of a multiple-selection box.
    return (int)SendMessage(LB_SETSEL, (WPARAM)s, (LPARAM)i);
}
int CListBox::GetSelCount() const
{
    return (int)SendMessage(LB_GETSELCOUNT);
}
int CListBox::GetSelItems(int m, LPINT items) const
{
    // Writes at most m indices and returns how many were written. Both this and GetSelCount answer
    // LB_ERR for a single-selection box.
    return (int)SendMessage(LB_GETSELITEMS, (WPARAM)m, (LPARAM)items);
}
int CListBox::GetTopIndex() const
{
    return (int)SendMessage(LB_GETTOPINDEX);
}
int CListBox::SetTopIndex(int i)
{
    return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)i);
}

BOOL CScrollBar::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create("ScrollBar", nullptr, style, r, parent, id);
}

// ---- CMenu ---------------------------------------------------------------------------
CMenu::~CMenu()
{
    // A wrapper that still holds a handle takes the menu with it, submenus included. Call Detach
    // first if the menu must outlive the object.
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
}
CMenu* CMenu::FromHandle(HMENU h)
{
    if (!h)
        return nullptr;
    // One wrapper is kept per handle, so repeated calls for one menu return the same pointer, and
    // the caller must not delete it. The map is reached through a pointer and not destroyed at
    // exit, so no CMenu destructor runs from it then.
    static auto* temps = new std::map<HMENU, CMenu*>;
    auto it = temps->find(h);
    if (it != temps->end())
        return it->second;
    CMenu* m = new CMenu;
    m->m_hMenu = h;
    (*temps)[h] = m;
    return m;
}
BOOL CMenu::Attach(HMENU h)
{
    // Refuses to replace a handle already held, which would otherwise be lost, and refuses a value
    // that is not a live menu.
    if (m_hMenu || !::IsMenu(h))
        return FALSE;
    m_hMenu = h;
    return TRUE;
}
HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    // Clearing the member is what hands ownership to the caller: the destructor then finds nothing
    // to destroy.
    m_hMenu = nullptr;
    return h;
}
BOOL CMenu::CreateMenu()
{
    // Call this on an empty wrapper, since Attach accepts no second handle. A failed creation
    // yields null, which fails the IsMenu test and so comes back as FALSE.
    return Attach(::CreateMenu());
}
BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}
BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    BOOL ok = ::DestroyMenu(m_hMenu);
    // Cleared whatever the outcome, so that the destructor does not destroy the same handle a
    // second time.
    m_hMenu = nullptr;
    return ok;
}
BOOL CMenu::LoadMenu(UINT)
{
    return FALSE;
}
BOOL CMenu::AppendMenu(UINT f, UINT_PTR id, LPCTSTR t)
{
    return ::AppendMenu(m_hMenu, f, id, t);
}
BOOL CMenu::InsertMenu(UINT p, UINT f, UINT_PTR id, LPCTSTR t)
{
    return ::InsertMenu(m_hMenu, p, f, id, t);
}
BOOL CMenu::ModifyMenu(UINT p, UINT f, UINT_PTR id, LPCTSTR t)
{
    return ::ModifyMenu(m_hMenu, p, f, id, t);
}
BOOL CMenu::RemoveMenu(UINT p, UINT f)
{
    // Takes the item out but leaves its submenu alive, whereas DeleteMenu below destroys the
    // submenu as well.
    return ::RemoveMenu(m_hMenu, p, f);
}
BOOL CMenu::DeleteMenu(UINT p, UINT f)
{
    return ::DeleteMenu(m_hMenu, p, f);
}
UINT CMenu::CheckMenuItem(UINT id, UINT c)
{
    // Returns the previous check state, or 0xFFFFFFFF when there is no such item.
    return ::CheckMenuItem(m_hMenu, id, c);
}
BOOL CMenu::CheckMenuRadioItem(UINT a, UINT b, UINT i, UINT f)
{
    return ::CheckMenuRadioItem(m_hMenu, a, b, i, f);
}
UINT CMenu::EnableMenuItem(UINT id, UINT e)
{
    return (UINT)::EnableMenuItem(m_hMenu, id, e);
}
UINT CMenu::GetMenuItemCount() const
{
    return (UINT)::GetMenuItemCount(m_hMenu);
}
UINT CMenu::GetMenuItemID(int p) const
{
    // An item that opens a submenu has no command id and yields 0xFFFFFFFF.
    return ::GetMenuItemID(m_hMenu, p);
}
UINT CMenu::GetMenuState(UINT id, UINT f) const
{
    return ::GetMenuState(m_hMenu, id, f);
}
int CMenu::GetMenuString(UINT id, LPTSTR b, int m, UINT f) const
{
    return ::GetMenuString(m_hMenu, id, b, m, f);
}
int CMenu::GetMenuString(UINT id, CString& t, UINT f) const
{
    char buf[1024];
    // The size counts the null, so up to 1023 characters arrive and longer text is cut. On failure
    // n is 0 and t becomes empty.
    int n = ::GetMenuString(m_hMenu, id, buf, sizeof buf, f);
    t = CString(buf, n);
    return n;
}
CMenu* CMenu::GetSubMenu(int p) const
{
    return FromHandle(::GetSubMenu(m_hMenu, p));
}
BOOL CMenu::GetMenuItemInfo(UINT i, LPMENUITEMINFO info, BOOL byPos)
{
    // Win32 wants byPos before the structure, so the last two arguments change places. The caller
    // must have set cbSize and fMask in info.
    return ::GetMenuItemInfo(m_hMenu, i, byPos, info);
}
BOOL CMenu::SetMenuItemInfo(UINT i, LPMENUITEMINFO info, BOOL byPos)
{
    return ::SetMenuItemInfo(m_hMenu, i, byPos, info);
}
BOOL CMenu::TrackPopupMenu(UINT f, int x, int y, CWnd* owner, LPCRECT r)
{
    return ::TrackPopupMenu(m_hMenu, f, x, y, 0, owner ? owner->m_hWnd : nullptr, r);
}

// ---- owner drawing ---------------------------------------------------------------------
namespace {
// Shared by the combo and list box. TRUE means the message was one of the three and *result is
// filled; FALSE leaves *result untouched so that the caller can pass the message on. The result
// pointer is written without a check and must not be null.
template <class Control>
BOOL ownerDrawNotify(Control* c, UINT message, LPARAM lParam, LRESULT* result)
{
    switch (message) {
        case WM_DRAWITEM:
            c->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            *result = TRUE;
            return TRUE;
        case WM_MEASUREITEM:
            c->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
            *result = TRUE;
            return TRUE;
        case WM_COMPAREITEM:
            *result = c->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
            return TRUE;
        default:
            return FALSE;
    }
}
}  // namespace

// The defaults do nothing: no item is painted, and the measure structure keeps the values it
// arrived with. An owner-drawn control supplies its own.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT)
{
}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // Zero says that the two items rank equal, so this default imposes no sort order.
    return 0;
}
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The sender may pass no result pointer, but ownerDrawNotify writes through the one it gets,
    // so a local stands in.
    LRESULT dummy = 0;
    if (ownerDrawNotify(this, message, lParam, result ? result : &dummy))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT)
{
}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT dummy = 0;
    if (ownerDrawNotify(this, message, lParam, result ? result : &dummy))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
