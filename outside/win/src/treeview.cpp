// "SysTreeView32": items under parents, expanded or not, one selected, rows
// 16 pixels high in display order.
//
// Notices, as on Win32: a change of the selection sends TVN_SELCHANGING (which
// may refuse) and TVN_SELCHANGED whoever makes it: a person's click
// (TVC_BYMOUSE) and TVM_SELECTITEM (TVC_UNKNOWN) alike, also when the
// selection is cleared with a null item. Selecting the selected item again
// tells nothing. Expanding by a person sends TVN_ITEMEXPANDING and
// TVN_ITEMEXPANDED; TVM_EXPAND is silent.
#include "win_internal.h"

#include <commctrl.h>

#include <algorithm>

namespace trxwin::detail {
namespace {

// Items name each other by key, not by pointer. A parent of 0 marks a root, and childrenFlag is
// only what the caller claimed: onGetItem uses it while the children list is empty.
struct TvItem {
    std::string text;
    int image = 0, selImage = 0;
    LPARAM param = 0;
    UINT state = 0;
    int childrenFlag = 0;
    uintptr_t parent = 0;
    std::vector<uintptr_t> children;
};

// The map owns the items; roots and each item's children hold the display order. An inserted item
// stands in the map and in one sibling list, so inserting and removing must change both.
struct TreeState {
    std::map<uintptr_t, TvItem> items;
    std::vector<uintptr_t> roots;
    // Keys go out as HTREEITEM values: 0x100, 0x110, 0x120 and so on. None is reused after a
    // delete, and 0 stays free to mean "no item".
    uintptr_t next = 0x100;
    uintptr_t selected = 0;
    HIMAGELIST images = nullptr;
};

constexpr int kRow = 16;
uintptr_t key(HTREEITEM i)
{
    return reinterpret_cast<uintptr_t>(i);
}
HTREEITEM item(uintptr_t k)
{
    return reinterpret_cast<HTREEITEM>(k);
}

// The parent must be 0 or a known key, because operator[] would create an empty item for any
// other. The reference stays good while other items come and go, but not once the parent itself is
// erased.
std::vector<uintptr_t>& siblingsOf(TreeState* st, uintptr_t parent)
{
    return parent ? st->items[parent].children : st->roots;
}

// Walks depth first, so an index in out is the row number. With roots A and D, and B and C under
// an expanded A, the result is A, B, C, D; with A collapsed it is A, D. Painting aside, hit tests,
// clicks and item rectangles all count rows this way.
void visibleRows(TreeState* st, const std::vector<uintptr_t>& level, std::vector<uintptr_t>& out)
{
    for (uintptr_t k : level) {
        out.push_back(k);
        TvItem& it = st->items[k];
        if (it.state & TVIS_EXPANDED)
            visibleRows(st, it.children, out);
    }
}

// Only the fields named in the mask are written, which lets insert and TVM_SETITEM share this: a
// new item keeps its defaults, an old one its former values.
void fillTvItem(TvItem& it, const TVITEM& in)
{
    if (in.mask & TVIF_TEXT)
        it.text = in.pszText ? in.pszText : "";
    if (in.mask & TVIF_IMAGE)
        it.image = in.iImage;
    if (in.mask & TVIF_SELECTEDIMAGE)
        it.selImage = in.iSelectedImage;
    if (in.mask & TVIF_PARAM)
        it.param = in.lParam;
    // Bits outside stateMask survive. A state of 0x22 with stateMask 0x20 and a new state of 0
    // becomes 0x02.
    if (in.mask & TVIF_STATE)
        it.state = (it.state & ~in.stateMask) | (in.state & in.stateMask);
    if (in.mask & TVIF_CHILDREN)
        it.childrenFlag = in.cChildren;
}

// Key 0 or an unknown key leaves the record all zero, so a parent sees a null hItem when there was
// no old selection or there is no new one. The text is not filled in, and the mask says so.
void describe(TreeState* st, uintptr_t k, TVITEM& out)
{
    out = TVITEM{};
    if (!k || !st->items.count(k))
        return;
    TvItem& it = st->items[k];
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | TVIF_IMAGE;
    out.hItem = item(k);
    out.lParam = it.param;
    out.state = it.state;
    out.iImage = it.image;
}

LRESULT onInsertItem(HWND, TreeState* st, const TVINSERTSTRUCT* ins)
{
    if (!ins)
        return 0;
    uintptr_t parent = (ins->hParent == TVI_ROOT || !ins->hParent) ? 0 : key(ins->hParent);
    // An unknown parent is refused before a key is used up and before siblingsOf could create it.
    if (parent && !st->items.count(parent))
        return 0;
    uintptr_t k = st->next;
    st->next += 0x10;
    TvItem it;
    fillTvItem(it, ins->item);
    it.parent = parent;
    // The item has to be in the map before it is placed, since the TVI_SORT comparison reads its
    // text from there.
    st->items[k] = it;
    auto& sib = siblingsOf(st, parent);
    if (ins->hInsertAfter == TVI_FIRST) {
        sib.insert(sib.begin(), k);
    } else if (ins->hInsertAfter == TVI_SORT) {
        // Finds the first sibling with a greater text and goes in before it: "Beta" lands between
        // "Alpha" and "Gamma", and after an equal "Beta". This gives a sorted list only if the
        // siblings were sorted already.
        auto pos = std::find_if(sib.begin(), sib.end(), [&](uintptr_t o) {
            return lstrcmpi(st->items[o].text.c_str(), st->items[k].text.c_str()) > 0;
        });
        sib.insert(pos, k);
    } else if (ins->hInsertAfter == TVI_LAST || !ins->hInsertAfter) {
        sib.push_back(k);
    } else {
        // When hInsertAfter is not among these siblings, the item goes to the end.
        auto pos = std::find(sib.begin(), sib.end(), key(ins->hInsertAfter));
        sib.insert(pos == sib.end() ? sib.end() : pos + 1, k);
    }
    return (LRESULT)item(k);
}

// Takes the window rather than the state, because the notices run the parent's code in the middle
// of the change. True means that k is selected at the end, also when it was before; k of 0 clears
// the selection.
bool select(HWND h, uintptr_t k, UINT action, bool notify)
{
    TreeState* st = state<TreeState>(h);
    if (!st || (k && !st->items.count(k)))
        return false;
    if (st->selected == k)
        return true;
    NMTREEVIEW nm{};
    nm.action = action;
    describe(st, st->selected, nm.itemOld);
    describe(st, k, nm.itemNew);
    if (notify && notifyParentHdr(h, &nm.hdr, TVN_SELCHANGING))
        return false;
    // The TVN_SELCHANGING handler may have destroyed the window, so the old st can't be trusted to
    // exist and is fetched again.
    if (!(st = state<TreeState>(h)))
        return false;
    if (st->selected && st->items.count(st->selected))
        st->items[st->selected].state &= ~TVIS_SELECTED;
    // The selection and the state bits are in place before TVN_SELCHANGED goes out, so a handler
    // that asks for TVGN_CARET gets the new item.
    st->selected = k;
    if (k) {
        st->items[k].state |= TVIS_SELECTED;
        // The selected item is shown: its parents open.
        for (uintptr_t p = st->items[k].parent; p; p = st->items[p].parent)
            st->items[p].state |= TVIS_EXPANDED;
    }
    if (notify) {
        NMTREEVIEW done = nm;
        // The new item is described a second time so that its state now includes TVIS_SELECTED;
        // itemOld stays as it was recorded before the change.
        describe(st, k, done.itemNew);
        notifyParentHdr(h, &done.hdr, TVN_SELCHANGED);
    }
    return true;
}

// Removes the children first and the item last, so no item is left with a parent that is gone.
void removeTree(HWND h, uintptr_t k)
{
    TreeState* st = state<TreeState>(h);
    if (!st || !st->items.count(k))
        return;
    // A copy is needed: each call below erases its own key from the very children list this loop
    // would otherwise walk.
    std::vector<uintptr_t> kids = st->items[k].children;
    for (uintptr_t c : kids)
        removeTree(h, c);
    if (!(st = state<TreeState>(h)) || !st->items.count(k))
        return;
    // The item leaves its sibling list before the map, because its parent is read from the map
    // entry.
    auto& sib = siblingsOf(st, st->items[k].parent);
    sib.erase(std::remove(sib.begin(), sib.end(), k), sib.end());
    // A deleted selection just becomes none; no selection notice is sent for it.
    if (st->selected == k)
        st->selected = 0;
    st->items.erase(k);
}

LRESULT onGetNextItem(TreeState* st, UINT code, uintptr_t k)
{
    // Steps to the neighbour in the same sibling list and gives 0 past either end. Among A, B, C,
    // next(1) on B is C and on C is 0.
    auto next = [&](int dir) -> uintptr_t {
        if (!st->items.count(k))
            return 0;
        auto& sib = siblingsOf(st, st->items[k].parent);
        auto it = std::find(sib.begin(), sib.end(), k);
        if (dir > 0)
            return (it == sib.end() || it + 1 == sib.end()) ? 0 : *(it + 1);
        return (it == sib.begin() || it == sib.end()) ? 0 : *(it - 1);
    };
    switch (code) {
        case TVGN_ROOT:
            return st->roots.empty() ? 0 : (LRESULT)item(st->roots.front());
        case TVGN_NEXT:
            return (LRESULT)item(next(1));
        case TVGN_PREVIOUS:
            return (LRESULT)item(next(-1));
        case TVGN_PARENT:
            return st->items.count(k) ? (LRESULT)item(st->items[k].parent) : 0;
        // A null item stands for the invisible root, so its first child is the first root item.
        case TVGN_CHILD:
            if (!k)
                return st->roots.empty() ? 0 : (LRESULT)item(st->roots.front());
            return (st->items.count(k) && !st->items[k].children.empty()) ? (LRESULT)item(st->items[k].children.front())
                                                                          : 0;
        case TVGN_CARET:
            return (LRESULT)item(st->selected);
        // No scroll position is kept, so the top row is the first root.
        case TVGN_FIRSTVISIBLE:
            return st->roots.empty() ? 0 : (LRESULT)item(st->roots.front());
        default:
            return 0;
    }
}

bool expand(HWND h, uintptr_t k, UINT code, bool byUser)
{
    TreeState* st = state<TreeState>(h);
    if (!st || !st->items.count(k))
        return false;
    bool open = (st->items[k].state & TVIS_EXPANDED) != 0;
    // TVE_TOGGLE is compared first because its value contains the TVE_EXPAND bit; the bit test
    // alone would take every toggle for an expand.
    bool want = code == TVE_TOGGLE ? !open : (code & TVE_EXPAND) != 0;
    // An item already in the wanted state counts as success and sends no notices, even for a
    // person.
    if (want == open)
        return true;
    NMTREEVIEW nm{};
    nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
    describe(st, k, nm.itemNew);
    if (byUser && notifyParentHdr(h, &nm.hdr, TVN_ITEMEXPANDING))
        return false;
    // The TVN_ITEMEXPANDING handler may have destroyed the window or deleted the item; without the
    // second look, items[k] would bring the item back empty.
    if (!(st = state<TreeState>(h)) || !st->items.count(k))
        return false;
    if (want)
        st->items[k].state |= TVIS_EXPANDED;
    else
        st->items[k].state &= ~TVIS_EXPANDED;
    if (byUser) {
        NMTREEVIEW done = nm;
        notifyParentHdr(h, &done.hdr, TVN_ITEMEXPANDED);
    }
    return true;
}

LRESULT onUserChoose(HWND h, uintptr_t k, bool dbl)
{
    if (!IsWindowEnabled(h))
        return FALSE;
    SetFocus(h);
    // Moving the focus sends messages to other windows too, and a handler there may destroy this
    // one.
    if (!state<TreeState>(h))
        return FALSE;
    // The result is kept as the return value, but NM_CLICK follows whatever it is: a refused
    // selection or a click on the selected item still counts as a click.
    bool ok = select(h, k, TVC_BYMOUSE, true);
    NMHDR hdr{};
    if (find(h))
        notifyParentHdr(h, &hdr, NM_CLICK);
    // The window is looked up again before each notice, since the handler before it may have
    // destroyed it. A nonzero answer to NM_DBLCLK holds back the usual expand or collapse.
    if (dbl && find(h)) {
        NMHDR d{};
        if (!notifyParentHdr(h, &d, NM_DBLCLK))
            expand(h, k, TVE_TOGGLE, true);
    }
    return ok;
}

LRESULT onDeleteItem(HWND h, TreeState* st, HTREEITEM it)
{
    if (it == TVI_ROOT || !it) {
        // Null and TVI_ROOT both empty the tree. The loop runs over a copy because removeTree
        // shrinks st->roots.
        std::vector<uintptr_t> roots = st->roots;
        for (uintptr_t r : roots)
            removeTree(h, r);
        return TRUE;
    }
    if (!st->items.count(key(it)))
        return FALSE;
    removeTree(h, key(it));
    return TRUE;
}

LRESULT onGetItem(TreeState* st, TVITEM* out)
{
    if (!out || !st->items.count(key(out->hItem)))
        return FALSE;
    TvItem& it = st->items[key(out->hItem)];
    if ((out->mask & TVIF_TEXT) && out->pszText)
        copyText(it.text, (WPARAM)out->cchTextMax, (LPARAM)out->pszText);
    if (out->mask & TVIF_IMAGE)
        out->iImage = it.image;
    if (out->mask & TVIF_SELECTEDIMAGE)
        out->iSelectedImage = it.selImage;
    if (out->mask & TVIF_PARAM)
        out->lParam = it.param;
    // A stateMask of 0 is taken as "all bits", so a caller that left it unset still gets the whole
    // state.
    if (out->mask & TVIF_STATE)
        out->state = it.state & (out->stateMask ? out->stateMask : 0xFFFFFFFFu);
    // Real children outweigh the stored flag, which counts only for an item without any, such as
    // one to be filled on expanding.
    if (out->mask & TVIF_CHILDREN)
        out->cChildren = it.children.empty() ? it.childrenFlag : 1;
    return TRUE;
}

LRESULT onSetItem(TreeState* st, const TVITEM* in)
{
    if (!in || !st->items.count(key(in->hItem)))
        return FALSE;
    fillTvItem(st->items[key(in->hItem)], *in);
    return TRUE;
}

LRESULT onSetImageList(TreeState* st, HIMAGELIST images)
{
    HIMAGELIST old = st->images;
    st->images = images;
    return (LRESULT)old;
}

// Without scrolling, an item is visible once all its ancestors are expanded. They open silently,
// and the item's own expanded state is left alone.
LRESULT onEnsureVisible(TreeState* st, uintptr_t k)
{
    if (!st->items.count(k))
        return FALSE;
    for (uintptr_t p = st->items[k].parent; p; p = st->items[p].parent)
        st->items[p].state |= TVIS_EXPANDED;
    return TRUE;
}

LRESULT onSortChildren(TreeState* st, HTREEITEM parent)
{
    auto& sib = siblingsOf(st, parent == TVI_ROOT ? 0 : key(parent));
    // Sorts one level only, not the grandchildren; siblings with equal texts keep their order.
    std::stable_sort(sib.begin(), sib.end(), [&](uintptr_t a, uintptr_t b) {
        return lstrcmpi(st->items[a].text.c_str(), st->items[b].text.c_str()) < 0;
    });
    return TRUE;
}

// The rectangle's first bytes name the item, as TreeView_GetItemRect puts it.
LRESULT onGetItemRect(HWND h, TreeState* st, RECT* r)
{
    if (!r)
        return FALSE;
    // The key has to be read before the rectangle is written, as both use the same memory.
    uintptr_t k = *reinterpret_cast<uintptr_t*>(r);
    std::vector<uintptr_t> rows;
    visibleRows(st, st->roots, rows);
    auto it = std::find(rows.begin(), rows.end(), k);
    // An item under a collapsed parent has no row, so it has no rectangle either.
    if (it == rows.end())
        return FALSE;
    RECT rc;
    GetClientRect(h, &rc);
    // Row 3 runs from 48 to 64, across the whole client width.
    int y = (int)(it - rows.begin()) * kRow;
    *r = RECT{0, y, rc.right, y + kRow};
    return TRUE;
}

LRESULT onHitTest(TreeState* st, TVHITTESTINFO* hi)
{
    if (!hi)
        return 0;
    std::vector<uintptr_t> rows;
    visibleRows(st, st->roots, rows);
    int i = hi->pt.y / kRow;
    // The sign of y is tested by itself because division rounds toward zero: -5 / 16 is 0 and
    // would hit the first row.
    hi->hItem = (hi->pt.y >= 0 && i < (int)rows.size()) ? item(rows[(size_t)i]) : nullptr;
    hi->flags = hi->hItem ? TVHT_ONITEM : TVHT_NOWHERE;
    return (LRESULT)hi->hItem;
}

LRESULT onMouseChoose(HWND h, TreeState* st, int y, bool dbl)
{
    std::vector<uintptr_t> rows;
    visibleRows(st, st->roots, rows);
    int i = y / kRow;
    // A click below the last row changes nothing, neither selection nor focus.
    if (i < 0 || i >= (int)rows.size())
        return 0;
    return onUserChoose(h, rows[(size_t)i], dbl);
}

// The scripted user's search: a path of texts separated by '\' from a root,
// ignoring case.
LRESULT onFindItemPath(TreeState* st, const char* text)
{
    std::string path = text ? text : "";
    std::vector<uintptr_t>* level = &st->roots;
    uintptr_t found = 0;
    size_t pos = 0;
    // The <= lets an empty last part be looked up too: "A\" searches for an item with empty text
    // under A.
    while (pos <= path.size()) {
        size_t e = path.find('\\', pos);
        std::string part = path.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
        found = 0;
        // The first sibling that matches is taken for good. If two siblings share a text, only the
        // first one's children are searched.
        for (uintptr_t k : *level)
            if (equalsNoCase(st->items[k].text, part)) {
                found = k;
                break;
            }
        if (!found)
            return -1;
        if (e == std::string::npos)
            break;
        level = &st->items[found].children;
        pos = e + 1;
    }
    return (LRESULT)found;
}

}  // namespace

LRESULT CALLBACK TreeViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TreeState* st = state<TreeState>(h);
    // Only WM_NCCREATE gets by without a state; the handlers below rely on st being there.
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<TreeState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case TVM_INSERTITEM:
            return onInsertItem(h, st, reinterpret_cast<const TVINSERTSTRUCT*>(lParam));
        case TVM_DELETEITEM:
            return onDeleteItem(h, st, (HTREEITEM)lParam);
        case TVM_GETCOUNT:
            return (LRESULT)st->items.size();
        case TVM_GETNEXTITEM:
            return onGetNextItem(st, (UINT)wParam, key((HTREEITEM)lParam));
        case TVM_SELECTITEM:
            if (wParam == TVGN_CARET)
                return select(h, key((HTREEITEM)lParam), TVC_UNKNOWN, true);
            return TRUE;
        case TVM_EXPAND:
            return expand(h, key((HTREEITEM)lParam), (UINT)wParam, false);
        case TVM_GETITEM:
            return onGetItem(st, reinterpret_cast<TVITEM*>(lParam));
        case TVM_SETITEM:
            return onSetItem(st, reinterpret_cast<const TVITEM*>(lParam));
        case TVM_GETITEMSTATE: {
            uintptr_t k = key((HTREEITEM)wParam);
            return st->items.count(k) ? (LRESULT)(st->items[k].state & (UINT)lParam) : 0;
        }
        case TVM_SETIMAGELIST:
            return onSetImageList(st, (HIMAGELIST)lParam);
        case TVM_ENSUREVISIBLE:
            return onEnsureVisible(st, key((HTREEITEM)lParam));
        case TVM_SORTCHILDREN:
            return onSortChildren(st, (HTREEITEM)lParam);
        case TVM_GETITEMRECT:
            return onGetItemRect(h, st, reinterpret_cast<RECT*>(lParam));
        case TVM_HITTEST:
            return onHitTest(st, reinterpret_cast<TVHITTESTINFO*>(lParam));
        // Asks the dialog manager to pass arrow keys and characters to the tree instead of using
        // them to move between controls.
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return onMouseChoose(h, st, GET_Y_LPARAM(lParam), msg == WM_LBUTTONDBLCLK);
        // The key is checked here because select would take 0 as a wish to clear the selection.
        case TRXM_USERCHOOSE: {
            uintptr_t k = (uintptr_t)wParam;
            return st->items.count(k) ? onUserChoose(h, k, lParam != 0) : FALSE;
        }
        // The same work as TVM_EXPAND, but as a person's act, so the parent is told and may
        // refuse.
        case TRXM_USEREXPAND:
            return expand(h, (uintptr_t)wParam, (UINT)lParam, true);
        case TRXM_FINDITEM:
            return onFindItemPath(st, reinterpret_cast<const char*>(lParam));
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
