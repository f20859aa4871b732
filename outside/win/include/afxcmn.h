// Common-control wrappers of the stand-in: tab, list view, tree view, spin,
// toolbar, rich edit and image lists. Member-less: they send messages.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

// Unlike the control wrappers below, this keeps a handle of its own and is no window. CObject
// forbids copying, so two objects cannot come to share one handle by assignment.
class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    HIMAGELIST m_hImageList = nullptr;
    CImageList() = default;
    ~CImageList() override;
    operator HIMAGELIST() const { return m_hImageList; }
    [[nodiscard]] HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // cx is the width of one image, not of the bitmap: a strip 64 pixels wide with cx 16 yields
    // four images. Pixels in the mask colour become transparent.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    int Add(CBitmap* bmp, CBitmap* mask);
    // A literal 0 as the second argument fits this overload and the CBitmap* one equally well and
    // does not compile; pass nullptr for no mask bitmap, or a typed COLORREF.
    int Add(CBitmap* bmp, COLORREF mask);
    int Add(HICON icon);
    BOOL Remove(int index);
    [[nodiscard]] int GetImageCount() const;
    BOOL Draw(CDC* dc, int index, POINT pt, UINT style);
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, LPCTSTR text, int image);
    // The item's mask says which of its fields count, so a field set without its TCIF_ bit is
    // ignored.
    LONG InsertItem(int index, TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    [[nodiscard]] int GetItemCount() const;
    [[nodiscard]] int GetCurSel() const;
    int SetCurSel(int index);
    [[nodiscard]] int GetCurFocus() const;
    void SetCurFocus(int index);
    BOOL GetItemRect(int index, LPRECT rect) const;
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    // The rectangle is converted in place: larger TRUE goes from the display area to the whole
    // control, FALSE from the control to the area left for the page.
    void AdjustRect(BOOL larger, LPRECT rect);
    CImageList* SetImageList(CImageList* list);
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    [[nodiscard]] int GetItemCount() const;
    // As in MFC, -1 for width or subItem means the value is not given and its mask bit stays off.
    int InsertColumn(int col, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int col, const LVCOLUMN* column);
    BOOL DeleteColumn(int col);
    [[nodiscard]] int GetColumnWidth(int col) const;
    BOOL SetColumnWidth(int col, int width);
    int InsertItem(int index, LPCTSTR text);
    int InsertItem(int index, LPCTSTR text, int image);
    int InsertItem(const LVITEM* item);
    // mask selects which of the arguments are used. Take the row for later SetItemText calls from
    // the result, since a sorted list may place the item elsewhere than at index.
    int InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM lParam);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    [[nodiscard]] CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, LPTSTR buffer, int maxCount) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    [[nodiscard]] DWORD_PTR GetItemData(int index) const;
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    // Bits outside mask keep their value. State LVIS_SELECTED with mask LVIS_SELECTED |
    // LVIS_FOCUSED selects the item and also takes the focus from it.
    BOOL SetItemState(int index, UINT state, UINT mask);
    [[nodiscard]] UINT GetItemState(int index, UINT mask) const;
    // The search starts after start, so -1 begins with the first item; -1 comes back when nothing
    // more matches.
    [[nodiscard]] int GetNextItem(int start, int flags) const;
    [[nodiscard]] int GetSelectedCount() const;
    [[nodiscard]] int GetSelectionMark() const;
    int SetSelectionMark(int index);
    BOOL EnsureVisible(int index, BOOL partialOk);
    int FindItem(LVFINDINFO* info, int start = -1) const;
    int HitTest(CPoint pt, UINT* flags = nullptr) const;
    BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
    CImageList* SetImageList(CImageList* list, int which);
    [[nodiscard]] HIMAGELIST GetImageListHandle(int which) const;
    DWORD SetExtendedStyle(DWORD style);
    [[nodiscard]] DWORD GetExtendedStyle() const;
    BOOL SetBkColor(COLORREF color);
    // POSITION is an opaque cursor that is null when nothing is selected. GetNextSelectedItem
    // returns the item at pos and moves pos on, so loop while pos is not null; deleting rows
    // inside the loop shifts the indices still to come.
    [[nodiscard]] POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    // The callback receives the items' data values, not their indices, so SetItemData has to be
    // done before sorting.
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // With the defaults the item becomes the last one at top level.
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPTVINSERTSTRUCT insert);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    [[nodiscard]] UINT GetCount() const;
    [[nodiscard]] HTREEITEM GetRootItem() const;
    // To visit a level, take the first child here and follow GetNextSiblingItem until it gives
    // null.
    [[nodiscard]] HTREEITEM GetChildItem(HTREEITEM item) const;
    [[nodiscard]] HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    [[nodiscard]] HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    [[nodiscard]] HTREEITEM GetParentItem(HTREEITEM item) const;
    [[nodiscard]] HTREEITEM GetSelectedItem() const;
    [[nodiscard]] HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    [[nodiscard]] BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    [[nodiscard]] CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    [[nodiscard]] DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    [[nodiscard]] UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(TVITEM* item);
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL EnsureVisible(HTREEITEM item);
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint pt, UINT* flags = nullptr) const;
    CImageList* SetImageList(CImageList* list, int which);
    BOOL SortChildren(HTREEITEM item);
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Takes 16-bit bounds: an upper bound of 40000 would be narrowed to -25536 at the call. Use
    // SetRange32 for larger values.
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int pos);
    [[nodiscard]] int GetPos() const;
    int SetPos32(int pos);
    [[nodiscard]] int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    [[nodiscard]] CWnd* GetBuddy() const;
};

class CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL AddButtons(int count, TBBUTTON* buttons);
    // id is the button's command id, not its position in the bar.
    BOOL EnableButton(int id, BOOL enable = TRUE);
    BOOL CheckButton(int id, BOOL check = TRUE);
    [[nodiscard]] BOOL IsButtonChecked(int id) const;
    [[nodiscard]] int GetButtonCount() const;
    CImageList* SetImageList(CImageList* list);
};

// A multi-line edit: lines end at CR LF, or at a lone CR or LF.
class CRichEditCtrl : public CEdit {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    // Hides CEdit::Create, so that a window of the rich edit class can be made; editing goes
    // through the inherited CEdit methods.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
};
