// "SysListView32": columns, items with sub-items, images and states, rows 16
// pixels high in report view.
//
// Notices, as on Win32: a change of an item's state notifies whoever makes it.
// LVM_SETITEMSTATE (and LVM_SETITEM's state) asks the parent with
// LVN_ITEMCHANGING, which may refuse, changes the state, then tells
// LVN_ITEMCHANGED, once per item whose state changes; a call that changes
// nothing still sends LVN_ITEMCHANGING, and nothing after it. Selecting an item
// of an LVS_SINGLESEL view deselects the other (its own pair of notices comes
// between the selected item's two), and selecting every item (-1) is refused
// there. Focusing an item takes the focus from the one that had it and sets
// the selection mark while that is -1; selecting leaves the mark alone. A
// person's click deselects the others, then selects and focuses the item,
// marks it, and sends NM_CLICK or NM_DBLCLK. Inserting is silent.
// Texts given as LPSTR_TEXTCALLBACK are asked of the parent (LVN_GETDISPINFO)
// whenever they are read; LVIF_DI_SETITEM in the answer keeps the text.
// Column messages refuse a negative index. Keys on the focused control are
// told first (LVN_KEYDOWN); the arrows, Home, End, Page Up and Page Down then
// move the focus and select the item reached alone (with Ctrl they move the
// focus only, and Space selects the focused item), and a letter selects the
// next item starting with it.
//
// Left out, as no caller relies on them: text, image and parameter changes
// by LVM_SETITEM notify nothing (Win32 sends the item-changed pair with
// LVIF_TEXT, LVIF_IMAGE or LVIF_PARAM); deleting items sends no
// LVN_DELETEITEM or LVN_DELETEALLITEMS; no label editing, no owner data, no
// scrolling: every item counts as shown.
#include "win_internal.h"

#include <commctrl.h>
#include <trx_win_user.h>

#include <algorithm>
#include <numeric>

namespace trxwin::detail {
namespace {

// One row. texts[0] is the item's own text and the higher entries its sub-items. texts and
// callback start with one entry and grow together in putText, so an index fits both, and texts[0]
// can be read without a check, as onInsertItem does when sorting.
struct LvItem {
    std::vector<std::string> texts{std::string()};
    std::vector<bool> callback{false};  // per text: asked of the parent when read
    int image = -1;
    LPARAM param = 0;
    UINT state = 0;
};
struct LvColumn {
    std::string text;
    int width = 50;
    int fmt = LVCFMT_LEFT;
};
// Per-window state. Selection and focus have no index here: they are bits in each item's state and
// are found by scanning. mark is the selection mark, -1 for none, and has to be shifted when rows
// are inserted, deleted or sorted. images is indexed by the list number given to LVM_SETIMAGELIST,
// 0 to 2.
struct ListViewState {
    std::vector<LvItem> items;
    std::vector<LvColumn> columns;
    HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
    DWORD exStyle = 0;
    int mark = -1;
    COLORREF bk = RGB(255, 255, 255);
};

constexpr int kRow = 16;

bool valid(ListViewState* st, int i)
{
    return i >= 0 && i < (int)st->items.size();
}
bool validColumn(ListViewState* st, WPARAM c)
{
    return (int)(INT_PTR)c >= 0 && (int)(INT_PTR)c < (int)st->columns.size();
}
bool singleSel(HWND h)
{
    return (GetWindowLongPtr(h, GWL_STYLE) & LVS_SINGLESEL) != 0;
}

// Only report view with its header shown gives up 20 pixels at the top. rowRect adds this value
// and the hit tests subtract it: row 3 spans 20 + 3 * 16 = 68 to 84 with a header, and 48 to 64
// without.
int headerHeight(HWND h)
{
    DWORD s = (DWORD)GetWindowLongPtr(h, GWL_STYLE);
    return ((s & LVS_TYPEMASK) == LVS_REPORT && !(s & LVS_NOCOLUMNHEADER)) ? 20 : 0;
}

// Stores a text and grows the row to reach sub: setting sub-item 3 of a row with one text makes
// four, with 1 and 2 empty. LPSTR_TEXTCALLBACK is a marker and no address, so it is tested before
// the text is read and kept as a flag beside an empty string.
void putText(LvItem& it, int sub, LPCSTR text)
{
    if (sub < 0)
        return;
    if ((int)it.texts.size() <= sub) {
        it.texts.resize((size_t)sub + 1);
        it.callback.resize((size_t)sub + 1, false);
    }
    bool cb = text == LPSTR_TEXTCALLBACK;
    it.callback[(size_t)sub] = cb;
    it.texts[(size_t)sub] = (cb || !text) ? "" : text;
}

// An item's text as a reader sees it: a callback text is asked of the parent.
std::string textOf(HWND h, int i, int sub)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st || !valid(st, i) || sub < 0 || sub >= (int)st->items[(size_t)i].texts.size())
        return std::string();
    if (!st->items[(size_t)i].callback[(size_t)sub])
        return st->items[(size_t)i].texts[(size_t)sub];
    char buffer[1024] = {0};
    NMLVDISPINFO di{};
    di.item.mask = LVIF_TEXT;
    di.item.iItem = i;
    di.item.iSubItem = sub;
    // The parent may fill this buffer or point pszText at a string of its own. Whichever it names
    // afterwards is copied at once, since that memory may not belong to this function.
    di.item.pszText = buffer;
    di.item.cchTextMax = (int)sizeof buffer;
    di.item.lParam = st->items[(size_t)i].param;
    notifyParentHdr(h, &di.hdr, LVN_GETDISPINFO);
    std::string text = (di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACK) ? di.item.pszText : "";
    // Storing the answer clears the callback flag, so later reads no longer ask. The row is looked
    // up again because the notice may have removed it or the window.
    if ((di.item.mask & LVIF_DI_SETITEM) && (st = state<ListViewState>(h)) && valid(st, i))
        putText(st->items[(size_t)i], sub, text.c_str());
    return text;
}

// The path by which an existing item's state changes, so that its notices come in order. Bits
// outside mask are kept: old 3 (focused and selected) with value 0 and mask LVIS_SELECTED, which
// is 2, gives 1. Returns false when the item is missing, the parent refuses or the window goes
// away, but true when there was nothing to change.
bool changeState(HWND h, int i, UINT value, UINT mask)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st || !valid(st, i))
        return false;
    UINT old = st->items[(size_t)i].state;
    UINT nw = (old & ~mask) | (value & mask);
    NMLISTVIEW nm{};
    nm.iItem = i;
    nm.uOldState = old;
    nm.uNewState = nw;
    nm.uChanged = LVIF_STATE;
    nm.lParam = st->items[(size_t)i].param;
    if (notifyParentHdr(h, &nm.hdr, LVN_ITEMCHANGING))
        return false;
    if (!(st = state<ListViewState>(h)) || !valid(st, i))
        return false;
    if (nw == old)
        return true;
    st->items[(size_t)i].state = nw;
    bool selecting = (nw & ~old & LVIS_SELECTED) != 0;
    bool focusing = (nw & ~old & LVIS_FOCUSED) != 0;
    if (focusing && st->mark == -1)
        st->mark = i;
    // Takes the focus, and in a single-selection view the selection, from their former holders.
    // The inner call passes value 0, which can only clear bits, so it finds selecting and focusing
    // false and goes no deeper. The count is read in each round since the inner call's notices may
    // change it.
    for (int k = 0; k < (int)st->items.size(); ++k) {
        UINT drop = 0;
        if (k != i && selecting && singleSel(h) && (st->items[(size_t)k].state & LVIS_SELECTED))
            drop |= LVIS_SELECTED;
        if (k != i && focusing && (st->items[(size_t)k].state & LVIS_FOCUSED))
            drop |= LVIS_FOCUSED;
        if (drop) {
            changeState(h, k, 0, drop);
            if (!(st = state<ListViewState>(h)))
                return false;
        }
    }
    NMLISTVIEW done = nm;
    notifyParentHdr(h, &done.hdr, LVN_ITEMCHANGED);
    return true;
}

LRESULT onSetItemState(HWND h, ListViewState* st, int i, const LVITEM* it)
{
    if (!it)
        return FALSE;
    if (i != -1)
        return changeState(h, i, it->state, it->stateMask);
    if (singleSel(h) && (it->state & it->stateMask & LVIS_SELECTED))
        return FALSE;
    for (int k = 0; (st = state<ListViewState>(h)) && k < (int)st->items.size(); ++k)
        changeState(h, k, it->state, it->stateMask);
    return TRUE;
}

// A person's choice of item i (-1: empty space, which only deselects).
void selectOnly(HWND h, int i)
{
    ListViewState* st = state<ListViewState>(h);
    // Item i is skipped so that one already selected isn't switched off and on again with needless
    // notices. The state is fetched after each call because those notices may have ended the
    // window.
    for (int k = 0; st && k < (int)st->items.size(); ++k)
        if (k != i && (st->items[(size_t)k].state & LVIS_SELECTED)) {
            changeState(h, k, 0, LVIS_SELECTED);
            st = state<ListViewState>(h);
        }
    if (st && valid(st, i)) {
        changeState(h, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if ((st = state<ListViewState>(h)))
            st->mark = i;
    }
}

// Fills the new row straight from the struct without changeState, which is what keeps inserting
// silent. A place out of range is brought in: with 3 items -5 becomes 0 and 100 becomes 3. Returns
// the index the row really got.
LRESULT onInsertItem(HWND h, ListViewState* st, const LVITEM* in)
{
    if (!in)
        return -1;
    int at = std::clamp(in->iItem, 0, (int)st->items.size());
    LvItem it;
    if (in->mask & LVIF_TEXT)
        putText(it, 0, in->pszText);
    if (in->mask & LVIF_IMAGE)
        it.image = in->iImage;
    if (in->mask & LVIF_PARAM)
        it.param = in->lParam;
    if (in->mask & LVIF_STATE)
        it.state = in->state & in->stateMask;
    DWORD s = (DWORD)GetWindowLongPtr(h, GWL_STYLE);
    // A sorted view ignores iItem and puts the row before the first that sorts after it, so behind
    // equal texts: "b" goes to index 2 among "a", "b", "c". Stored texts are compared without
    // asking the parent, so a callback text counts as empty.
    if (s & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        at = 0;
        bool asc = (s & LVS_SORTASCENDING) != 0;
        while (at < (int)st->items.size()) {
            int c = lstrcmpi(st->items[(size_t)at].texts[0].c_str(), it.texts[0].c_str());
            if (asc ? c > 0 : c < 0)
                break;
            ++at;
        }
    }
    st->items.insert(st->items.begin() + at, it);
    if (st->mark >= at)
        ++st->mark;
    return at;
}

LRESULT onSetItem(HWND h, ListViewState* st, const LVITEM* in)
{
    if (!in || !valid(st, in->iItem))
        return FALSE;
    if (in->iSubItem < 0)
        return FALSE;
    LvItem& it = st->items[(size_t)in->iItem];
    if (in->mask & LVIF_TEXT)
        putText(it, in->iSubItem, in->pszText);
    // Image, parameter and state belong to the whole row, so they are taken only when iSubItem is
    // 0; for a higher one just the text is used.
    if (in->iSubItem == 0) {
        if (in->mask & LVIF_IMAGE)
            it.image = in->iImage;
        if (in->mask & LVIF_PARAM)
            it.param = in->lParam;
        // Has to come last: the notices may change items and leave the reference taken above
        // dangling.
        if (in->mask & LVIF_STATE)
            return changeState(h, in->iItem, in->state, in->stateMask);
    }
    return TRUE;
}

LRESULT onGetItem(HWND h, ListViewState* st, LVITEM* out)
{
    if (!out || !valid(st, out->iItem))
        return FALSE;
    // The text goes first because reading it may ask the parent. Only after the fresh check is a
    // reference into items taken for the other fields.
    if ((out->mask & LVIF_TEXT) && out->pszText && out->cchTextMax > 0) {
        copyText(textOf(h, out->iItem, out->iSubItem), (WPARAM)out->cchTextMax, (LPARAM)out->pszText);
        if (!(st = state<ListViewState>(h)) || !valid(st, out->iItem))
            return FALSE;
    }
    LvItem& it = st->items[(size_t)out->iItem];
    if (out->mask & LVIF_IMAGE)
        out->iImage = it.image;
    if (out->mask & LVIF_PARAM)
        out->lParam = it.param;
    if (out->mask & LVIF_STATE)
        out->state = it.state & out->stateMask;
    return TRUE;
}

LRESULT onDeleteItem(ListViewState* st, int i)
{
    if (!valid(st, i))
        return FALSE;
    st->items.erase(st->items.begin() + i);
    // A mark on the deleted row is dropped and one below it moves up: mark 5 becomes 4 when row 2
    // goes.
    if (st->mark == i)
        st->mark = -1;
    else if (st->mark > i)
        --st->mark;
    return TRUE;
}

// Looks after start without wrapping, so -1 begins at row 0. When both flags are given a row must
// have both; with neither the next row is returned. onKeyDown and onChar call it with -1 to find
// the focused row.
LRESULT onGetNextItem(ListViewState* st, int start, UINT flags)
{
    for (int i = start + 1; i < (int)st->items.size(); ++i) {
        UINT s = st->items[(size_t)i].state;
        if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED))
            continue;
        return i;
    }
    return -1;
}

// Matches by parameter or by the whole first text, ignoring case; with both flags set either match
// is enough. The state is fetched in every round, as textOf may run the parent's code.
LRESULT onFindItem(HWND h, int start, const LVFINDINFO* fi)
{
    if (!fi)
        return -1;
    for (int i = start + 1; state<ListViewState>(h) && i < (int)state<ListViewState>(h)->items.size(); ++i) {
        if ((fi->flags & LVFI_PARAM) && state<ListViewState>(h)->items[(size_t)i].param == fi->lParam)
            return i;
        if ((fi->flags & LVFI_STRING) && fi->psz && equalsNoCase(textOf(h, i, 0), fi->psz))
            return i;
    }
    return -1;
}

// The items in the order the caller's comparison gives their parameters;
// states (and the selection mark) move with their items.
LRESULT onSortItems(HWND h, ListViewState* st, LPARAM sortParam, PFNLVCOMPARE compare)
{
    if (!compare)
        return FALSE;
    // Sorting works on a copy and on index numbers, so the caller's comparison can send messages
    // to the view without moving what is being compared. If the row count differs afterwards, the
    // order no longer fits and nothing is written.
    std::vector<LvItem> items = st->items;
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(items[(size_t)a].param, items[(size_t)b].param, sortParam) < 0;
    });
    if (!(st = state<ListViewState>(h)) || st->items.size() != items.size())
        return FALSE;
    // order[k] is the old index of the row now at place k: parameters 30, 10, 20 sorted ascending
    // give 1, 2, 0, so a mark of 0 becomes 2. The old mark is kept in a local, since st->mark
    // changes within the loop and could otherwise match twice.
    int mark = st->mark;
    for (size_t k = 0; k < order.size(); ++k) {
        st->items[k] = items[(size_t)order[k]];
        if (order[k] == mark)
            st->mark = (int)k;
    }
    return TRUE;
}

RECT rowRect(HWND h, int i)
{
    RECT rc;
    GetClientRect(h, &rc);
    int top = headerHeight(h) + i * kRow;
    return RECT{0, top, rc.right, top + kRow};
}

// Shared by mouse clicks and TRXM_USERCHOOSE. An i of -1 still sends NM_CLICK, with a point taken
// from row 0. The selection's notices come before the click, and NM_DBLCLK last, provided the
// handlers left the window standing.
LRESULT onUserChoose(HWND h, int i, bool dbl)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st || !IsWindowEnabled(h))
        return FALSE;
    SetFocus(h);
    if (!state<ListViewState>(h))
        return FALSE;
    selectOnly(h, i);
    NMITEMACTIVATE nm{};
    nm.iItem = i;
    RECT r = rowRect(h, std::max(i, 0));
    nm.ptAction = POINT{4, r.top + 2};
    notifyParentHdr(h, &nm.hdr, NM_CLICK);
    if (dbl && find(h)) {
        NMITEMACTIVATE nd = nm;
        notifyParentHdr(h, &nd.hdr, NM_DBLCLK);
    }
    return TRUE;
}

// A person's key: the focus moves to item `to`, which is selected alone unless
// only the focus moves.
void moveByKey(HWND h, int to, bool focusOnly)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st || !valid(st, to))
        return;
    if (focusOnly) {
        changeState(h, to, LVIS_FOCUSED, LVIS_FOCUSED);
        return;
    }
    selectOnly(h, to);
}

LRESULT onKeyDown(HWND h, WPARAM vk)
{
    NMLVKEYDOWN kd{};
    kd.wVKey = (WORD)vk;
    // Sent before the test for an empty view, so the parent hears of keys there too; the state is
    // fetched only afterwards.
    notifyParentHdr(h, &kd.hdr, LVN_KEYDOWN);
    ListViewState* st = state<ListViewState>(h);
    if (!st || st->items.empty())
        return 0;
    int n = (int)st->items.size();
    int focus = (int)onGetNextItem(st, -1, LVNI_FOCUSED);
    RECT rc;
    GetClientRect(h, &rc);
    // Rows that fit below the header, less one, and at least 1: 180 pixels with a 20-pixel header
    // hold 10, so a page moves 9.
    int page = std::max(1, (int)(rc.bottom - headerHeight(h)) / kRow - 1);
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    int to;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            to = focus < 0 ? 0 : focus - 1;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            to = focus < 0 ? 0 : focus + 1;
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = n - 1;
            break;
        case VK_PRIOR:
            to = focus - page;
            break;
        case VK_NEXT:
            to = focus + page;
            break;
        case VK_SPACE:
            // Plain Space only ever selects; Ctrl with Space deselects an item that is already
            // selected, and so works as a toggle.
            if (focus >= 0)
                changeState(h, focus, ctrl && (st->items[(size_t)focus].state & LVIS_SELECTED) ? 0 : LVIS_SELECTED,
                            LVIS_SELECTED);
            return 0;
        default:
            return 0;
    }
    moveByKey(h, std::clamp(to, 0, n - 1), ctrl);
    return 0;
}

LRESULT onChar(HWND h, WPARAM ch)
{
    ListViewState* st = state<ListViewState>(h);
    // Space is left out along with the control characters because onKeyDown already handles it.
    if (!st || ch <= 32)
        return 0;
    int n = (int)st->items.size();
    int focus = (int)onGetNextItem(st, -1, LVNI_FOCUSED);
    std::string letter(1, (char)ch);
    // Begins after the focused row, wraps and tries that row last: with 4 rows and focus 1 the
    // order is 2, 3, 0, 1. Asking for callback texts may remove rows; textOf then gives an empty
    // text, which is passed over.
    for (int k = 1; k <= n; ++k) {
        int i = focus < 0 ? k - 1 : (focus + k) % n;
        std::string t = textOf(h, i, 0);
        if (!t.empty() && equalsNoCase(t.substr(0, 1), letter)) {
            moveByKey(h, i, false);
            return 0;
        }
    }
    return 0;
}

LRESULT onSetItemText(HWND h, ListViewState* st, int index, const LVITEM* item)
{
    if (!item)
        return FALSE;
    LVITEM it = *item;
    it.iItem = index;
    it.mask = LVIF_TEXT;
    return onSetItem(h, st, &it);
}

// Writes into the caller's struct: iItem and mask are set here, while iSubItem, pszText and
// cchTextMax must come filled in. The length returned is measured on the buffer after copying.
LRESULT onGetItemText(HWND h, ListViewState* st, int index, LVITEM* it)
{
    if (!it || !valid(st, index))
        return 0;
    it->iItem = index;
    it->mask = LVIF_TEXT;
    onGetItem(h, st, it);
    return it->pszText ? (LRESULT)std::strlen(it->pszText) : 0;
}

LRESULT onSetSelectionMark(ListViewState* st, int mark)
{
    int old = st->mark;
    st->mark = mark;
    return old;
}

// Only the fields named in mask are written, which lets it serve both uses: a new column keeps the
// defaults of 50 and LVCFMT_LEFT for the rest, an existing one its present values.
void applyColumn(LvColumn& col, const LVCOLUMN& c)
{
    if (c.mask & LVCF_TEXT)
        col.text = c.pszText ? c.pszText : "";
    if (c.mask & LVCF_WIDTH)
        col.width = c.cx;
    if (c.mask & LVCF_FMT)
        col.fmt = c.fmt;
}

LRESULT onInsertColumn(ListViewState* st, int at, const LVCOLUMN* c)
{
    if (!c || at < 0)
        return -1;
    at = std::min(at, (int)st->columns.size());
    LvColumn col;
    applyColumn(col, *c);
    st->columns.insert(st->columns.begin() + at, col);
    return at;
}

LRESULT onDeleteColumn(ListViewState* st, WPARAM index)
{
    if (!validColumn(st, index))
        return FALSE;
    st->columns.erase(st->columns.begin() + (int)index);
    return TRUE;
}

// A negative width sizes the column to its longest text (and its header's).
LRESULT onSetColumnWidth(HWND h, ListViewState* st, WPARAM index, int w)
{
    if (!validColumn(st, index))
        return FALSE;
    if (w < 0) {
        HFONT f = (HFONT)SendMessage(h, WM_GETFONT, 0, 0);
        size_t longest = 0;
        // Texts are compared by number of characters, and the longest count is then measured as a
        // run of x's plus 12 pixels, so the width is an estimate. Reading callback texts asks the
        // parent, hence the new checks below.
        for (int i = 0; i < (int)st->items.size(); ++i)
            longest = std::max(longest, textOf(h, i, (int)index).size());
        if (!(st = state<ListViewState>(h)) || !validColumn(st, index))
            return FALSE;
        if (w == LVSCW_AUTOSIZE_USEHEADER)
            longest = std::max(longest, st->columns[index].text.size());
        w = trxwin::textExtent(f, std::string(longest, 'x')).cx + 12;
    }
    st->columns[index].width = w;
    return TRUE;
}

LRESULT onGetColumn(ListViewState* st, WPARAM index, LVCOLUMN* c)
{
    if (!c || !validColumn(st, index))
        return FALSE;
    if (c->mask & LVCF_WIDTH)
        c->cx = st->columns[index].width;
    if (c->mask & LVCF_FMT)
        c->fmt = st->columns[index].fmt;
    if ((c->mask & LVCF_TEXT) && c->pszText)
        copyText(st->columns[index].text, (WPARAM)c->cchTextMax, (LPARAM)c->pszText);
    return TRUE;
}

LRESULT onSetColumn(ListViewState* st, WPARAM index, const LVCOLUMN* c)
{
    if (!c || !validColumn(st, index))
        return FALSE;
    applyColumn(st->columns[index], *c);
    return TRUE;
}

// Hands back the list it replaces and destroys neither, so the old one is left to the caller. The
// index is unsigned, so -1 becomes huge and the one test refuses it too.
LRESULT onSetImageList(ListViewState* st, WPARAM which, HIMAGELIST images)
{
    if (which > 2)
        return 0;
    HIMAGELIST old = st->images[which];
    st->images[which] = images;
    return (LRESULT)old;
}

LRESULT onSetExtendedStyle(ListViewState* st, DWORD mask, DWORD style)
{
    DWORD old = st->exStyle;
    // A mask of 0 means all bits. Otherwise only the masked ones change: style 0x21 with mask 0x20
    // and value 0 leaves 0x01.
    if (!mask)
        mask = 0xFFFFFFFFu;
    st->exStyle = (st->exStyle & ~mask) | (style & mask);
    return old;
}

LRESULT onGetItemRect(HWND h, ListViewState* st, int index, RECT* r)
{
    if (!valid(st, index) || !r)
        return FALSE;
    *r = rowRect(h, index);
    return TRUE;
}

LRESULT onHitTest(HWND h, ListViewState* st, LVHITTESTINFO* hi)
{
    if (!hi)
        return -1;
    int i = (hi->pt.y - headerHeight(h)) / kRow;
    // The division rounds toward zero, so y 10 under a 20-pixel header gives -10 / 16 = 0, a valid
    // row. The comparison with headerHeight is what keeps the header out.
    if (hi->pt.y < headerHeight(h) || !valid(st, i)) {
        hi->flags = LVHT_NOWHERE;
        hi->iItem = -1;
        return -1;
    }
    hi->flags = LVHT_ONITEMLABEL;
    hi->iItem = i;
    return i;
}

// The scripted user's search by the first column's text, ignoring case.
LRESULT onFindItemText(HWND h, const char* t)
{
    for (int i = 0; t && state<ListViewState>(h) && i < (int)state<ListViewState>(h)->items.size(); ++i)
        if (equalsNoCase(textOf(h, i, 0), t))
            return i;
    return -1;
}

}  // namespace

// st is null until WM_NCCREATE makes the state, and messages arriving without it get the default.
// Handlers that may send notices are given h so that they can fetch the state again.
LRESULT CALLBACK ListViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ListViewState* st = state<ListViewState>(h);
    if (!st && msg != WM_NCCREATE)
        return DefWindowProc(h, msg, wParam, lParam);
    switch (msg) {
        case WM_NCCREATE:
            makeState<ListViewState>(h);
            return DefWindowProc(h, msg, wParam, lParam);
        case LVM_GETITEMCOUNT:
            return (LRESULT)st->items.size();
        case LVM_SETITEMCOUNT:
            return TRUE;
        case LVM_INSERTITEM:
            return onInsertItem(h, st, reinterpret_cast<const LVITEM*>(lParam));
        case LVM_SETITEM:
            return onSetItem(h, st, reinterpret_cast<const LVITEM*>(lParam));
        case LVM_GETITEM:
            return onGetItem(h, st, reinterpret_cast<LVITEM*>(lParam));
        case LVM_SETITEMTEXT:
            return onSetItemText(h, st, (int)wParam, reinterpret_cast<const LVITEM*>(lParam));
        case LVM_GETITEMTEXT:
            return onGetItemText(h, st, (int)wParam, reinterpret_cast<LVITEM*>(lParam));
        case LVM_SETITEMSTATE:
            return onSetItemState(h, st, (int)(INT_PTR)wParam, reinterpret_cast<const LVITEM*>(lParam));
        case LVM_SORTITEMS:
            return onSortItems(h, st, (LPARAM)wParam, reinterpret_cast<PFNLVCOMPARE>(lParam));
        case LVM_GETITEMSTATE:
            return valid(st, (int)wParam) ? (LRESULT)(st->items[wParam].state & (UINT)lParam) : 0;
        case LVM_DELETEITEM:
            return onDeleteItem(st, (int)wParam);
        case LVM_DELETEALLITEMS:
            st->items.clear();
            st->mark = -1;
            return TRUE;
        case LVM_GETNEXTITEM:
            return onGetNextItem(st, (int)(INT_PTR)wParam, (UINT)lParam);
        case LVM_FINDITEM:
            return onFindItem(h, (int)(INT_PTR)wParam, reinterpret_cast<const LVFINDINFO*>(lParam));
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(st->items.begin(), st->items.end(),
                                 [](const LvItem& i) { return i.state & LVIS_SELECTED; });
        case LVM_GETSELECTIONMARK:
            return st->mark;
        case LVM_SETSELECTIONMARK:
            return onSetSelectionMark(st, (int)lParam);
        case LVM_INSERTCOLUMN:
            return onInsertColumn(st, (int)(INT_PTR)wParam, reinterpret_cast<const LVCOLUMN*>(lParam));
        case LVM_DELETECOLUMN:
            return onDeleteColumn(st, wParam);
        case LVM_GETCOLUMNWIDTH:
            return validColumn(st, wParam) ? st->columns[wParam].width : 0;
        case LVM_SETCOLUMNWIDTH:
            // The cast to short keeps the sign, so 0xFFFE arrives as -2, LVSCW_AUTOSIZE_USEHEADER,
            // and not as 65534.
            return onSetColumnWidth(h, st, wParam, (int)(short)LOWORD(lParam));
        case LVM_GETCOLUMN:
            return onGetColumn(st, wParam, reinterpret_cast<LVCOLUMN*>(lParam));
        case LVM_SETCOLUMN:
            return onSetColumn(st, wParam, reinterpret_cast<const LVCOLUMN*>(lParam));
        case LVM_SETIMAGELIST:
            return onSetImageList(st, wParam, (HIMAGELIST)lParam);
        case LVM_GETIMAGELIST:
            return wParam <= 2 ? (LRESULT)st->images[wParam] : 0;
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            return onSetExtendedStyle(st, (DWORD)wParam, (DWORD)lParam);
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return st->exStyle;
        case LVM_SETBKCOLOR:
            st->bk = (COLORREF)lParam;
            return TRUE;
        case LVM_GETBKCOLOR:
            return st->bk;
        case LVM_ENSUREVISIBLE:
            return valid(st, (int)wParam);
        case LVM_GETITEMRECT:
            return onGetItemRect(h, st, (int)wParam, reinterpret_cast<RECT*>(lParam));
        case LVM_HITTEST:
            return onHitTest(h, st, reinterpret_cast<LVHITTESTINFO*>(lParam));
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            int i = (GET_Y_LPARAM(lParam) - headerHeight(h)) / kRow;
            return onUserChoose(h, valid(st, i) ? i : -1, msg == WM_LBUTTONDBLCLK);
        }
        case WM_KEYDOWN:
            return onKeyDown(h, wParam);
        case WM_CHAR:
            return onChar(h, wParam);
        case TRXM_USERCHOOSE:
            // An index that names no row is refused here, unlike a click on empty space, which is
            // passed on as -1.
            return valid(st, (int)wParam) ? onUserChoose(h, (int)wParam, lParam != 0) : FALSE;
        case TRXM_FINDITEM:
            return onFindItemText(h, reinterpret_cast<const char*>(lParam));
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

}  // namespace trxwin::detail
