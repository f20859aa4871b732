// Common-control wrappers: each call is a message to the control's window.
#include <afxcmn.h>

#include <vector>

// Gives MFC-style classes to the Windows image list, tab, list view, tree view, up-down, toolbar
// and rich edit controls. Each window class starts with Create, which makes a window of the system
// class through CWnd::Create; the other methods need that window to exist. Convenience overloads
// fill a zeroed item structure, set mask bits for the fields that count, and hand it to the
// overload that takes the structure. CImageList is different: it has no window, calls the
// ImageList functions on a handle it owns, and lends that handle to the controls through their
// SetImageList methods.
IMPLEMENT_DYNAMIC(CImageList, CObject)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CEdit)

// ---- CImageList ------------------------------------------------------------------------
CImageList::~CImageList()
{
    // Runs after Detach too: the handle is null by then, so nothing is destroyed.
    DeleteImageList();
}
BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}
// Builds a list from one bitmap resource holding a strip of images. The bitmap's height becomes
// the image height and cx cuts the strip, so a 64 by 16 bitmap with cx 16 gives four images.
// Pixels of colour mask become transparent.
BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    CBitmap b;
    if (!b.LoadBitmap(bitmapId))
        return FALSE;
    BITMAP bm{};
    b.GetBitmap(&bm);
    // ILC_MASK gives the list a mask bitmap, which the masked Add below needs to record
    // transparency.
    if (!Create(cx, bm.bmHeight, ILC_COLOR24 | ILC_MASK, 1, grow))
        return FALSE;
    // Add returns the index of the first new image, or -1 on failure, so 0 counts as success. The
    // image list copies the pixels, so b may go away on return.
    return Add(&b, mask) >= 0;
}
// Takes ownership of l, which DeleteImageList will later destroy. A null l, such as a failed
// ImageList_Create, returns FALSE and leaves the current handle untouched.
BOOL CImageList::Attach(HIMAGELIST l)
{
    if (!l)
        return FALSE;
    m_hImageList = l;
    return TRUE;
}
// Hands ownership to the caller, who must then destroy the list; this object no longer will.
HIMAGELIST CImageList::Detach()
{
    HIMAGELIST l = m_hImageList;
    m_hImageList = nullptr;
    return l;
}
BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    BOOL ok = ImageList_Destroy(m_hImageList);
    // Cleared whatever ImageList_Destroy returned, so a second call or the destructor can't
    // destroy the same handle twice.
    m_hImageList = nullptr;
    return ok;
}
// m is an optional mask bitmap; null passes no mask. Both bitmaps still belong to the caller after
// the call.
int CImageList::Add(CBitmap* b, CBitmap* m)
{
    return ImageList_Add(m_hImageList, b ? (HBITMAP)b->m_hObject : nullptr, m ? (HBITMAP)m->m_hObject : nullptr);
}
int CImageList::Add(CBitmap* b, COLORREF mask)
{
    return ImageList_AddMasked(m_hImageList, b ? (HBITMAP)b->m_hObject : nullptr, mask);
}
int CImageList::Add(HICON i)
{
    return ImageList_AddIcon(m_hImageList, i);
}
// Later images move down one index, so indexes stored in tab, list or tree items may then show a
// different picture. An index of -1 removes all images.
BOOL CImageList::Remove(int i)
{
    return ImageList_Remove(m_hImageList, i);
}
int CImageList::GetImageCount() const
{
    return ImageList_GetImageCount(m_hImageList);
}
BOOL CImageList::Draw(CDC* dc, int i, POINT pt, UINT style)
{
    return ImageList_Draw(m_hImageList, i, dc ? dc->m_hDC : nullptr, pt.x, pt.y, style);
}

// ---- CTabCtrl --------------------------------------------------------------------------------
BOOL CTabCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TABCONTROL, nullptr, style, r, parent, id);
}
LONG CTabCtrl::InsertItem(int i, LPCTSTR text)
{
    TCITEM it{};
    it.mask = TCIF_TEXT;
    // The structure's text field is not const because it also serves for reading; on insert the
    // control only reads the text.
    it.pszText = const_cast<LPSTR>(text);
    return InsertItem(i, &it);
}
LONG CTabCtrl::InsertItem(int i, LPCTSTR text, int image)
{
    TCITEM it{};
    it.mask = TCIF_TEXT | TCIF_IMAGE;
    it.pszText = const_cast<LPSTR>(text);
    it.iImage = image;
    return InsertItem(i, &it);
}
LONG CTabCtrl::InsertItem(int i, TCITEM* it)
{
    return (LONG)SendMessage(TCM_INSERTITEM, (WPARAM)i, (LPARAM)it);
}
BOOL CTabCtrl::DeleteItem(int i)
{
    return (BOOL)SendMessage(TCM_DELETEITEM, (WPARAM)i);
}
BOOL CTabCtrl::DeleteAllItems()
{
    return (BOOL)SendMessage(TCM_DELETEALLITEMS);
}
int CTabCtrl::GetItemCount() const
{
    return (int)SendMessage(TCM_GETITEMCOUNT);
}
int CTabCtrl::GetCurSel() const
{
    return (int)SendMessage(TCM_GETCURSEL);
}
// Returns the previously selected index, or -1 if there was none. The control does not send
// TCN_SELCHANGE for this message, so a caller that swaps pages on that notification must do so
// itself.
int CTabCtrl::SetCurSel(int i)
{
    return (int)SendMessage(TCM_SETCURSEL, (WPARAM)i);
}
int CTabCtrl::GetCurFocus() const
{
    return (int)SendMessage(TCM_GETCURFOCUS);
}
void CTabCtrl::SetCurFocus(int i)
{
    SendMessage(TCM_SETCURFOCUS, (WPARAM)i);
}
BOOL CTabCtrl::GetItemRect(int i, LPRECT r) const
{
    return (BOOL)SendMessage(TCM_GETITEMRECT, (WPARAM)i, (LPARAM)r);
}
BOOL CTabCtrl::GetItem(int i, TCITEM* it) const
{
    return (BOOL)SendMessage(TCM_GETITEM, (WPARAM)i, (LPARAM)it);
}
BOOL CTabCtrl::SetItem(int i, TCITEM* it)
{
    return (BOOL)SendMessage(TCM_SETITEM, (WPARAM)i, (LPARAM)it);
}
// Converts r in place. With larger TRUE, r is a display area and becomes the window rectangle that
// surrounds it; with FALSE, a window rectangle shrinks to the area left for page content.
void CTabCtrl::AdjustRect(BOOL larger, LPRECT r)
{
    SendMessage(TCM_ADJUSTRECT, (WPARAM)larger, (LPARAM)r);
}
// Lends the raw handle, and a null l removes the current list. The tab control doesn't destroy it,
// so the CImageList must live as long as the control draws from it.
CImageList* CTabCtrl::SetImageList(CImageList* l)
{
    SendMessage(TCM_SETIMAGELIST, 0, (LPARAM)(l ? l->m_hImageList : nullptr));
    return nullptr;
}

// ---- CListCtrl --------------------------------------------------------------------------------
BOOL CListCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTVIEW, nullptr, style, r, parent, id);
}
int CListCtrl::GetItemCount() const
{
    return (int)SendMessage(LVM_GETITEMCOUNT);
}
int CListCtrl::InsertColumn(int col, LPCTSTR heading, int format, int width, int subItem)
{
    LVCOLUMN c{};
    c.mask = LVCF_TEXT | LVCF_FMT;
    c.pszText = const_cast<LPSTR>(heading);
    c.fmt = format;
    // A negative width or subItem means "not given": its mask bit stays clear and the control
    // ignores the field. Zero is a real value, so width 0 makes a hidden column and subItem 0 ties
    // the column to the item's own text.
    if (width >= 0) {
        c.mask |= LVCF_WIDTH;
        c.cx = width;
    }
    if (subItem >= 0) {
        c.mask |= LVCF_SUBITEM;
        c.iSubItem = subItem;
    }
    return InsertColumn(col, &c);
}
int CListCtrl::InsertColumn(int col, const LVCOLUMN* c)
{
    return (int)SendMessage(LVM_INSERTCOLUMN, (WPARAM)col, (LPARAM)c);
}
BOOL CListCtrl::DeleteColumn(int col)
{
    return (BOOL)SendMessage(LVM_DELETECOLUMN, (WPARAM)col);
}
int CListCtrl::GetColumnWidth(int col) const
{
    return (int)SendMessage(LVM_GETCOLUMNWIDTH, (WPARAM)col);
}
BOOL CListCtrl::SetColumnWidth(int col, int w)
{
    // The width travels in the low word of lParam, so only its low 16 bits are kept.
    return (BOOL)SendMessage(LVM_SETCOLUMNWIDTH, (WPARAM)col, MAKELPARAM(w, 0));
}
int CListCtrl::InsertItem(int i, LPCTSTR text)
{
    return InsertItem(LVIF_TEXT, i, text, 0, 0, 0, 0);
}
int CListCtrl::InsertItem(int i, LPCTSTR text, int image)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, i, text, 0, 0, image, 0);
}
int CListCtrl::InsertItem(const LVITEM* it)
{
    return (int)SendMessage(LVM_INSERTITEM, 0, (LPARAM)it);
}
// The other text overloads end here. Only fields named in mask take effect: state and stateMask
// need LVIF_STATE, and lParam needs LVIF_PARAM. iSubItem stays 0, as inserting requires. The
// result is the new index, which can differ from i in a list view that sorts itself, or -1 on
// failure.
int CListCtrl::InsertItem(UINT mask, int i, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM lParam)
{
    LVITEM it{};
    it.mask = mask;
    it.iItem = i;
    it.pszText = const_cast<LPSTR>(text);
    it.state = state;
    it.stateMask = stateMask;
    it.iImage = image;
    it.lParam = lParam;
    return InsertItem(&it);
}
BOOL CListCtrl::DeleteItem(int i)
{
    return (BOOL)SendMessage(LVM_DELETEITEM, (WPARAM)i);
}
BOOL CListCtrl::DeleteAllItems()
{
    return (BOOL)SendMessage(LVM_DELETEALLITEMS);
}
// LVM_SETITEMTEXT takes the row from wParam and reads only the subitem and text from the
// structure, so mask and iItem stay unset.
BOOL CListCtrl::SetItemText(int i, int sub, LPCTSTR text)
{
    LVITEM it{};
    it.iSubItem = sub;
    it.pszText = const_cast<LPSTR>(text);
    return (BOOL)SendMessage(LVM_SETITEMTEXT, (WPARAM)i, (LPARAM)&it);
}
// The control calls compare with the lParam values of two items, not their indexes, and with data
// as the third argument. Items therefore need useful values from SetItemData or the insert call
// before sorting. Indexes held from before the sort no longer match their rows.
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data)
{
    return (BOOL)SendMessage(LVM_SORTITEMS, (WPARAM)data, (LPARAM)compare);
}
CString CListCtrl::GetItemText(int i, int sub) const
{
    char buf[4096];
    // Text beyond 4095 characters is cut off, since the terminator takes the last place.
    GetItemText(i, sub, buf, sizeof buf);
    return CString(buf);
}
int CListCtrl::GetItemText(int i, int sub, LPTSTR buf, int max) const
{
    LVITEM it{};
    it.iSubItem = sub;
    it.pszText = buf;
    it.cchTextMax = max;
    // Terminates the buffer first, so a message that writes nothing leaves an empty string rather
    // than old contents.
    if (buf && max > 0)
        buf[0] = 0;
    return (int)SendMessage(LVM_GETITEMTEXT, (WPARAM)i, (LPARAM)&it);
}
BOOL CListCtrl::SetItemData(int i, DWORD_PTR d)
{
    LVITEM it{};
    it.mask = LVIF_PARAM;
    it.iItem = i;
    it.lParam = (LPARAM)d;
    return SetItem(&it);
}
DWORD_PTR CListCtrl::GetItemData(int i) const
{
    LVITEM it{};
    it.mask = LVIF_PARAM;
    it.iItem = i;
    // 0 means either that the read failed or that the stored value is 0; callers can't tell the
    // two apart.
    return GetItem(&it) ? (DWORD_PTR)it.lParam : 0;
}
BOOL CListCtrl::GetItem(LVITEM* it) const
{
    return (BOOL)SendMessage(LVM_GETITEM, 0, (LPARAM)it);
}
BOOL CListCtrl::SetItem(const LVITEM* it)
{
    return (BOOL)SendMessage(LVM_SETITEM, 0, (LPARAM)it);
}
BOOL CListCtrl::SetItemState(int i, UINT state, UINT mask)
{
    LVITEM it{};
    it.state = state;
    it.stateMask = mask;
    // An index of -1 applies the change to every item. Widening through INT_PTR keeps the sign, so
    // -1 fills the whole WPARAM on 64-bit builds too. Only state bits also set in mask change.
    return (BOOL)SendMessage(LVM_SETITEMSTATE, (WPARAM)(INT_PTR)i, (LPARAM)&it);
}
UINT CListCtrl::GetItemState(int i, UINT mask) const
{
    return (UINT)SendMessage(LVM_GETITEMSTATE, (WPARAM)i, (LPARAM)mask);
}
// The search begins after start, so start itself is never tested; -1 begins before the first item.
// Returns -1 when nothing matches flags.
int CListCtrl::GetNextItem(int start, int flags) const
{
    return (int)SendMessage(LVM_GETNEXTITEM, (WPARAM)(INT_PTR)start, (LPARAM)flags);
}
int CListCtrl::GetSelectedCount() const
{
    return (int)SendMessage(LVM_GETSELECTEDCOUNT);
}
int CListCtrl::GetSelectionMark() const
{
    return (int)SendMessage(LVM_GETSELECTIONMARK);
}
int CListCtrl::SetSelectionMark(int i)
{
    return (int)SendMessage(LVM_SETSELECTIONMARK, 0, (LPARAM)i);
}
// With partial TRUE, an item that is partly in view counts as visible and no scrolling happens.
BOOL CListCtrl::EnsureVisible(int i, BOOL partial)
{
    return (BOOL)SendMessage(LVM_ENSUREVISIBLE, (WPARAM)i, partial);
}
int CListCtrl::FindItem(LVFINDINFO* info, int start) const
{
    return (int)SendMessage(LVM_FINDITEM, (WPARAM)(INT_PTR)start, (LPARAM)info);
}
int CListCtrl::HitTest(CPoint pt, UINT* flags) const
{
    LVHITTESTINFO hi{};
    hi.pt = pt;
    int i = (int)SendMessage(LVM_HITTEST, 0, (LPARAM)&hi);
    // Written even when no item was hit and the result is -1, because the flags then say where the
    // point fell.
    if (flags)
        *flags = hi.flags;
    return i;
}
BOOL CListCtrl::GetItemRect(int i, LPRECT r, UINT code) const
{
    // The message reads its LVIR_ code from the left field and then overwrites the rectangle, so
    // this must come before the send.
    if (r)
        r->left = (LONG)code;
    return (BOOL)SendMessage(LVM_GETITEMRECT, (WPARAM)i, (LPARAM)r);
}
// A list view destroys its image lists along with itself unless it has the LVS_SHAREIMAGELISTS
// style. Since a CImageList also destroys the handle it holds, use that style or Detach the list
// after assigning it. which picks the LVSIL_ slot.
CImageList* CListCtrl::SetImageList(CImageList* l, int which)
{
    SendMessage(LVM_SETIMAGELIST, (WPARAM)which, (LPARAM)(l ? l->m_hImageList : nullptr));
    return nullptr;
}
HIMAGELIST CListCtrl::GetImageListHandle(int which) const
{
    return (HIMAGELIST)SendMessage(LVM_GETIMAGELIST, (WPARAM)which);
}
DWORD CListCtrl::SetExtendedStyle(DWORD s)
{
    // A wParam of 0 means no mask, so s replaces the whole extended style. To add one style,
    // combine it with GetExtendedStyle first.
    return (DWORD)SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)s);
}
DWORD CListCtrl::GetExtendedStyle() const
{
    return (DWORD)SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE);
}
BOOL CListCtrl::SetBkColor(COLORREF c)
{
    return (BOOL)SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)c);
}
// A position is the selected item's index plus one; null at the end.
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int i = GetNextItem(-1, LVNI_SELECTED);
    // The plus one keeps item 0 apart from the null end marker.
    return i < 0 ? nullptr : reinterpret_cast<POSITION>((uintptr_t)(i + 1));
}
// Returns the item pos stands for and moves pos to the next selected one. With items 0 and 3
// selected, pos starts as 1; the first call returns 0 and sets pos to 4, the second returns 3 and
// sets pos to null. The next index is looked up before returning, so deleting the returned row
// shifts the rows under pos; collect the indexes first, then delete from the highest down.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int i = (int)reinterpret_cast<uintptr_t>(pos) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>((uintptr_t)(next + 1));
    return i;
}

// ---- CTreeCtrl ---------------------------------------------------------------------------------
BOOL CTreeCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TREEVIEW, nullptr, style, r, parent, id);
}
// A null parent or TVI_ROOT inserts at the top level. after is a sibling or a constant such as
// TVI_LAST or TVI_SORT.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCT ins{};
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT;
    ins.item.pszText = const_cast<LPSTR>(text);
    return InsertItem(&ins);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selImage, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCT ins{};
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    ins.item.pszText = const_cast<LPSTR>(text);
    ins.item.iImage = image;
    ins.item.iSelectedImage = selImage;
    return InsertItem(&ins);
}
HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT ins)
{
    return (HTREEITEM)SendMessage(TVM_INSERTITEM, 0, (LPARAM)ins);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM i)
{
    return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)i);
}
BOOL CTreeCtrl::DeleteAllItems()
{
    // Deleting TVI_ROOT removes the whole tree, as every item hangs below it.
    return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
}
UINT CTreeCtrl::GetCount() const
{
    return (UINT)SendMessage(TVM_GETCOUNT);
}
// The walking helpers below all come here with a TVGN_ code. Null means there is no such item,
// which ends a walk: take GetChildItem, then repeat GetNextSiblingItem until null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM i, UINT code) const
{
    return (HTREEITEM)SendMessage(TVM_GETNEXTITEM, code, (LPARAM)i);
}
// Returns the first top-level item; any others are its next siblings.
HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetNextItem(nullptr, TVGN_ROOT);
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM i) const
{
    return GetNextItem(i, TVGN_CHILD);
}
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM i) const
{
    return GetNextItem(i, TVGN_NEXT);
}
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM i) const
{
    return GetNextItem(i, TVGN_PREVIOUS);
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM i) const
{
    return GetNextItem(i, TVGN_PARENT);
}
HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return GetNextItem(nullptr, TVGN_CARET);
}
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM i) const
{
    TVITEM it{};
    it.mask = TVIF_CHILDREN;
    it.hItem = i;
    return GetItem(&it) && it.cChildren;
}
// A null item clears the selection.
BOOL CTreeCtrl::SelectItem(HTREEITEM i)
{
    return (BOOL)SendMessage(TVM_SELECTITEM, TVGN_CARET, (LPARAM)i);
}
BOOL CTreeCtrl::Expand(HTREEITEM i, UINT code)
{
    return (BOOL)SendMessage(TVM_EXPAND, code, (LPARAM)i);
}
CString CTreeCtrl::GetItemText(HTREEITEM i) const
{
    // Starts empty so that a failed GetItem, whose result is not checked, yields an empty string.
    char buf[4096] = "";
    TVITEM it{};
    it.mask = TVIF_TEXT;
    it.hItem = i;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    GetItem(&it);
    return CString(buf);
}
BOOL CTreeCtrl::SetItemText(HTREEITEM i, LPCTSTR text)
{
    TVITEM it{};
    it.mask = TVIF_TEXT;
    it.hItem = i;
    it.pszText = const_cast<LPSTR>(text);
    return SetItem(&it);
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM i) const
{
    TVITEM it{};
    it.mask = TVIF_PARAM;
    it.hItem = i;
    return GetItem(&it) ? (DWORD_PTR)it.lParam : 0;
}
BOOL CTreeCtrl::SetItemData(HTREEITEM i, DWORD_PTR d)
{
    TVITEM it{};
    it.mask = TVIF_PARAM;
    it.hItem = i;
    it.lParam = (LPARAM)d;
    return SetItem(&it);
}
UINT CTreeCtrl::GetItemState(HTREEITEM i, UINT mask) const
{
    return (UINT)SendMessage(TVM_GETITEMSTATE, (WPARAM)i, mask);
}
// Bits outside mask keep their value, so passing TVIS_BOLD in mask with state 0 clears bold and
// nothing else.
BOOL CTreeCtrl::SetItemState(HTREEITEM i, UINT state, UINT mask)
{
    TVITEM it{};
    it.mask = TVIF_STATE;
    it.hItem = i;
    it.state = state;
    it.stateMask = mask;
    return SetItem(&it);
}
BOOL CTreeCtrl::GetItem(TVITEM* it) const
{
    return (BOOL)SendMessage(TVM_GETITEM, 0, (LPARAM)it);
}
BOOL CTreeCtrl::SetItem(TVITEM* it)
{
    return (BOOL)SendMessage(TVM_SETITEM, 0, (LPARAM)it);
}
// sel is shown while the item is selected. Both indexes are always written, so pass the same
// number twice for an item that should not change its picture.
BOOL CTreeCtrl::SetItemImage(HTREEITEM i, int image, int sel)
{
    TVITEM it{};
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    it.hItem = i;
    it.iImage = image;
    it.iSelectedImage = sel;
    return SetItem(&it);
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM i)
{
    return (BOOL)SendMessage(TVM_ENSUREVISIBLE, 0, (LPARAM)i);
}
// TVM_GETITEMRECT takes its item handle from the start of the rectangle it will fill, so r is both
// input and output and can't be null. FALSE also comes back for an item that isn't visible, such
// as one under a collapsed parent; r then holds no usable rectangle.
BOOL CTreeCtrl::GetItemRect(HTREEITEM i, LPRECT r, BOOL textOnly) const
{
    if (!r)
        return FALSE;
    *reinterpret_cast<HTREEITEM*>(r) = i;
    return (BOOL)SendMessage(TVM_GETITEMRECT, (WPARAM)textOnly, (LPARAM)r);
}
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* flags) const
{
    TVHITTESTINFO hi{};
    hi.pt = pt;
    HTREEITEM i = (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)&hi);
    if (flags)
        *flags = hi.flags;
    return i;
}
CImageList* CTreeCtrl::SetImageList(CImageList* l, int which)
{
    SendMessage(TVM_SETIMAGELIST, (WPARAM)which, (LPARAM)(l ? l->m_hImageList : nullptr));
    return nullptr;
}
// Sorts only the direct children of i by their text; deeper levels keep their order.
BOOL CTreeCtrl::SortChildren(HTREEITEM i)
{
    return (BOOL)SendMessage(TVM_SORTCHILDREN, 0, (LPARAM)i);
}

// ---- CSpinButtonCtrl -------------------------------------------------------------------------------
BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create(UPDOWN_CLASS, nullptr, style, r, parent, id);
}
void CSpinButtonCtrl::SetRange(short lo, short hi)
{
    // The message wants the upper limit in the low word and the lower limit in the high word,
    // hence hi before lo.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(hi, lo));
}
void CSpinButtonCtrl::SetRange32(int lo, int hi)
{
    SendMessage(UDM_SETRANGE32, (WPARAM)lo, (LPARAM)hi);
}
void CSpinButtonCtrl::GetRange(int& lo, int& hi) const
{
    DWORD r = (DWORD)SendMessage(UDM_GETRANGE);
    // HIWORD and LOWORD give unsigned values, and the cast to short brings the sign back. For a
    // range of -5 to 100 the high word is 65531, which becomes -5.
    lo = (short)HIWORD(r);
    hi = (short)LOWORD(r);
}
void CSpinButtonCtrl::GetRange32(int& lo, int& hi) const
{
    // The control writes both limits straight into the caller's variables.
    SendMessage(UDM_GETRANGE32, (WPARAM)&lo, (LPARAM)&hi);
}
int CSpinButtonCtrl::SetPos(int p)
{
    // Only the low 16 bits of p are sent; SetPos32 is for larger positions.
    return (int)SendMessage(UDM_SETPOS, 0, MAKELPARAM(p, 0));
}
int CSpinButtonCtrl::GetPos() const
{
    return (int)SendMessage(UDM_GETPOS);
}
int CSpinButtonCtrl::SetPos32(int p)
{
    return (int)SendMessage(UDM_SETPOS32, 0, (LPARAM)p);
}
// err may be null; otherwise it receives nonzero when the position could not be read.
int CSpinButtonCtrl::GetPos32(BOOL* err) const
{
    return (int)SendMessage(UDM_GETPOS32, 0, (LPARAM)err);
}
// Returns the previous buddy window. A null b passes a null handle.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* b)
{
    return CWnd::FromHandle((HWND)SendMessage(UDM_SETBUDDY, (WPARAM)(b ? b->m_hWnd : nullptr)));
}
CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle((HWND)SendMessage(UDM_GETBUDDY));
}

// ---- CToolBarCtrl -----------------------------------------------------------------------------------
BOOL CToolBarCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create(TOOLBARCLASSNAME, nullptr, style, r, parent, id);
}
BOOL CToolBarCtrl::AddButtons(int n, TBBUTTON* b)
{
    return (BOOL)SendMessage(TB_ADDBUTTONS, (WPARAM)n, (LPARAM)b);
}
// id is the button's command identifier, not its place in the bar; CheckButton and IsButtonChecked
// use it the same way.
BOOL CToolBarCtrl::EnableButton(int id, BOOL e)
{
    return (BOOL)SendMessage(TB_ENABLEBUTTON, (WPARAM)id, MAKELPARAM(e, 0));
}
BOOL CToolBarCtrl::CheckButton(int id, BOOL c)
{
    return (BOOL)SendMessage(TB_CHECKBUTTON, (WPARAM)id, MAKELPARAM(c, 0));
}
BOOL CToolBarCtrl::IsButtonChecked(int id) const
{
    return (BOOL)SendMessage(TB_ISBUTTONCHECKED, (WPARAM)id);
}
int CToolBarCtrl::GetButtonCount() const
{
    return (int)SendMessage(TB_BUTTONCOUNT);
}
// The toolbar does not destroy the list, so the CImageList must outlive its use here. Buttons
// refer to pictures by index in it.
CImageList* CToolBarCtrl::SetImageList(CImageList* l)
{
    SendMessage(TB_SETIMAGELIST, 0, (LPARAM)(l ? l->m_hImageList : nullptr));
    return nullptr;
}

// The window class exists only once the Rich Edit library has been loaded into the process, so
// load it before calling this or creation fails.
BOOL CRichEditCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    return CWnd::Create(RICHEDIT_CLASS, nullptr, style, r, parent, id);
}
