// What a person answers: message boxes, popup menus, file and folder
// pickers. Each question goes to the scripted user; each is recorded.
#include "win_internal.h"

#include <afxdlgs.h>
#include <shlobj.h>
#include <trx_win_user.h>

#include <cstdlib>

namespace trxwin::detail {
namespace {

// Answers the Win32 calls that wait on a person: a call records its question, passes it to
// askUser(), turns the text answer into the Win32 result and appends the record to a process-wide
// list, readable until clearRecords(). Menus are data in a table keyed by made-up handles; the
// menu functions edit items there, and TrackPopupMenu() asks about a copy. Folder picks use a
// similar table: SHBrowseForFolder() stores the path under a key that SHGetPathFromIDList() reads
// and CoTaskMemFree() drops.
struct Records {
    std::vector<MessageBoxRecord> boxes;
    std::vector<MenuRecord> menus;
    std::vector<FileDialogRecord> files;
    std::vector<FolderDialogRecord> folders;
    std::vector<TrackRecord> tracks;
    std::vector<DialogRecord> dialogs;
    std::vector<int> cursors;
    std::vector<ThreadInputRecord> threadInputs;
};
Records& records()
{
    static auto* r = new Records;
    return *r;
}

// makeItem() fills either id, for a command, or sub, for a popup. sub is a handle looked up at
// each use, so it may outlive its menu.
struct MenuItem {
    UINT flags = 0;  // MF_ and MFT_ bits
    UINT id = 0;
    std::string text;
    HMENU sub = nullptr;
    bool radio = false;
};
struct Menu {
    std::vector<MenuItem> items;
    bool popup = false;
};
struct Menus {
    // A map keeps each Menu at its address while others are added, so a Menu pointer holds until
    // that menu is destroyed. Pointers to items are weaker: an insert or erase in the vector can
    // move them.
    std::map<uintptr_t, Menu> all;
    uintptr_t next = 0x30000;
};
Menus& menus()
{
    static auto* m = new Menus;
    return *m;
}
Menu* menuOf(HMENU h)
{
    // A null, unknown or already destroyed handle ends up as nullptr; callers rely on this as
    // their validity check.
    auto it = menus().all.find(reinterpret_cast<uintptr_t>(h));
    return it == menus().all.end() ? nullptr : &it->second;
}

// The item of a menu by position or by command (searching sub-menus), with its menu.
MenuItem* itemOf(HMENU h, UINT item, UINT flags, Menu** owner = nullptr)
{
    Menu* m = menuOf(h);
    if (!m)
        return nullptr;
    // A position counts within this menu only. MF_BYCOMMAND is 0, so flags without MF_BYPOSITION
    // mean a search by id.
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size())
            return nullptr;
        if (owner)
            *owner = m;
        return &m->items[item];
    }
    for (auto& it : m->items) {
        if (!it.sub && !(it.flags & MF_SEPARATOR) && it.id == item) {
            if (owner)
                *owner = m;
            return &it;
        }
        if (it.sub)
            if (MenuItem* deep = itemOf(it.sub, item, flags, owner))
                return deep;
    }
    return nullptr;
}

MenuItem makeItem(UINT flags, UINT_PTR idOrSub, LPCSTR text)
{
    MenuItem it;
    it.flags = flags & ~(MF_BYPOSITION | MF_APPEND | MF_CHANGE | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP)
        it.sub = reinterpret_cast<HMENU>(idOrSub);
    else
        it.id = (UINT)idOrSub;
    // For separators, bitmaps and owner-drawn items the last argument need not be a string, so it
    // is not read.
    if (text && !(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)))
        it.text = text;
    return it;
}

std::vector<MenuItemRecord> describe(HMENU h, int depth = 0)
{
    // The records are copies, so they stay valid after the menu is changed or destroyed.
    std::vector<MenuItemRecord> out;
    Menu* m = menuOf(h);
    // The depth limit keeps a menu nested in itself from recursing for ever; levels below 16 come
    // out empty.
    if (!m || depth > 16)
        return out;
    for (auto& it : m->items) {
        MenuItemRecord r;
        r.text = it.text;
        r.id = it.id;
        r.separator = (it.flags & MF_SEPARATOR) != 0;
        r.checked = (it.flags & MF_CHECKED) != 0;
        r.grayed = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        r.radio = it.radio;
        r.popup = it.sub != nullptr;
        if (it.sub)
            r.subMenu = describe(it.sub, depth + 1);
        out.push_back(r);
    }
    return out;
}

std::string plain(const std::string& s)
{
    // Drops each '&', so "&Open" becomes "Open" and a doubled "&&" vanishes too.
    std::string o;
    for (char c : s)
        if (c != '&')
            o += c;
    return o;
}

// The command a scripted answer names: its id in decimal, or its text.
bool findChoice(const std::vector<MenuItemRecord>& items, const std::string& answer, UINT& id)
{
    char* end = nullptr;
    long n = std::strtol(answer.c_str(), &end, 10);
    // Only an answer that is a number to its last character is taken as an id: "12" is, "12a" is
    // compared as text. That text includes whatever follows a tab, such as a shortcut.
    bool numeric = !answer.empty() && end && *end == 0;
    for (auto& it : items) {
        if (it.popup) {
            if (findChoice(it.subMenu, answer, id))
                return true;
            continue;
        }
        // A person could not pick these, so the search goes on and may end without a choice; id
        // then keeps the caller's value.
        if (it.separator || it.grayed)
            continue;
        if ((numeric && (long)it.id == n) || (!numeric && equalsNoCase(plain(it.text), plain(answer)))) {
            id = it.id;
            return true;
        }
    }
    return false;
}

std::vector<int> buttonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {IDOK};
    }
}

int parseButton(const std::string& s)
{
    static const std::pair<const char*, int> names[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},
                                                        {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES},
                                                        {"no", IDNO}};
    for (auto& [n, v] : names)
        if (equalsNoCase(s, n) || equalsNoCase(s, std::string("id") + n))
            return v;
    // Anything else is read as a number, so "6" means IDYES; unreadable text gives 0, which no
    // button has.
    return std::atoi(s.c_str());
}

std::string filterText(LPCSTR filter)
{
    // A filter is a list of zero-ended strings ended by an empty one.
    std::string out;
    if (!filter)
        return out;
    for (const char* p = filter; *p; p += std::strlen(p) + 1) {
        if (!out.empty())
            out += '|';
        out += p;
    }
    return out;
}

bool pickFile(OPENFILENAME* ofn, bool open)
{
    if (!ofn)
        return false;
    FileDialogRecord rec;
    rec.open = open;
    rec.title = ofn->lpstrTitle ? ofn->lpstrTitle : "";
    rec.initialPath = ofn->lpstrFile ? ofn->lpstrFile : "";
    rec.filter = filterText(ofn->lpstrFilter);
    rec.defExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
    rec.flags = ofn->Flags;
    std::string answer;
    // The script may move the focus while it answers, so the window that had it is remembered and
    // gets it back if it still exists.
    HWND focus = GetFocus();
    bool answered = trxwin::askUser("file", rec.title, answer) && !answer.empty();
    // The strict comparison leaves room for the ending zero. An answer that does not fit is
    // treated as a cancel, and the record's answer stays empty.
    if (answered && ofn->lpstrFile && ofn->nMaxFile > answer.size()) {
        std::memcpy(ofn->lpstrFile, answer.c_str(), answer.size() + 1);
        // For "C:\a\b.txt" the last slash is at 4 and the dot at 6, giving offsets 5 and 7.
        size_t slash = answer.find_last_of("\\/");
        ofn->nFileOffset = (WORD)(slash == std::string::npos ? 0 : slash + 1);
        size_t dot = answer.find_last_of('.');
        // A dot in a folder name does not count; without an extension the offset points at the
        // ending zero.
        ofn->nFileExtension =
            (WORD)((dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? answer.size() : dot + 1);
        rec.answer = answer;
    } else {
        answered = false;
    }
    records().files.push_back(rec);
    if (IsWindow(focus) && GetFocus() != focus)
        SetFocus(focus);
    return answered;
}

}  // namespace
}  // namespace trxwin::detail

using namespace trxwin::detail;
using namespace trxwin;

namespace trxwin {

const std::vector<MessageBoxRecord>& messageBoxes()
{
    // The accessors return the live lists: later questions add to them and clearRecords() empties
    // them, so references to elements do not last.
    return records().boxes;
}
const std::vector<MenuRecord>& menusShown()
{
    return records().menus;
}
const std::vector<FileDialogRecord>& fileDialogs()
{
    return records().files;
}
const std::vector<FolderDialogRecord>& folderDialogs()
{
    return records().folders;
}
const std::vector<TrackRecord>& tracks()
{
    return records().tracks;
}
const std::vector<DialogRecord>& dialogsShown()
{
    return records().dialogs;
}
void recordDialog(const DialogRecord& r)
{
    records().dialogs.push_back(r);
}
const std::vector<int>& cursorsSet()
{
    return records().cursors;
}
void clearRecords()
{
    Records& r = records();
    r.boxes.clear();
    r.menus.clear();
    r.files.clear();
    r.folders.clear();
    r.tracks.clear();
    r.dialogs.clear();
    r.cursors.clear();
    r.threadInputs.clear();
}

// For the tracker: records a tracking loop and asks the script for its end.
bool trackEnd(const std::string& kind, POINT start, POINT& end)
{
    TrackRecord rec;
    rec.kind = kind;
    rec.start = start;
    std::string answer;
    if (askUser("track", kind, answer)) {
        int x = 0, y = 0;
        // "10,20" sets the end to x 10, y 20. An answer without two such numbers counts as
        // unanswered and leaves the caller's end alone.
        if (std::sscanf(answer.c_str(), "%d,%d", &x, &y) == 2) {
            rec.answered = true;
            rec.end = POINT{x, y};
            end = rec.end;
        }
    }
    records().tracks.push_back(rec);
    return rec.answered;
}

void recordCursor(int id)
{
    records().cursors.push_back(id);
}

const std::vector<ThreadInputRecord>& threadInputs()
{
    return records().threadInputs;
}

}  // namespace trxwin

// One thread: joining input queues changes nothing here, but callers must part
// what they join, so every call is kept.
BOOL AttachThreadInput(DWORD attach, DWORD attachTo, BOOL doAttach)
{
    records().threadInputs.push_back(ThreadInputRecord{attach, attachTo, doAttach != FALSE});
    return TRUE;
}

// ---- message boxes ----------------------------------------------------------------
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    MessageBoxRecord rec;
    rec.text = text ? text : "";
    rec.caption = caption ? caption : "Error";
    rec.type = type;
    rec.owner = owner;
    std::vector<int> buttons = buttonsOf(type);
    // MB_DEFBUTTON2 is 0x100, so the shift gives index 1: with MB_YESNOCANCEL that is IDNO. An
    // index past the last button falls back to the first.
    size_t def = ((type & MB_DEFMASK) >> 8);
    int result = buttons[def < buttons.size() ? def : 0];
    // The box takes the focus while it is up, as a modal window does.
    HWND focus = GetFocus();
    if (focus)
        SetFocus(nullptr);
    std::string answer;
    if (trxwin::askUser("messagebox", rec.text, answer)) {
        int b = parseButton(answer);
        // Only a button the box really shows is accepted; another answer is reported to the
        // driver, if there is one, and the default stands.
        if (std::find(buttons.begin(), buttons.end(), b) != buttons.end())
            result = b;
        else if (trxwin::UserDriver* d = trxwin::userDriver())
            d->misfit("messagebox", rec.text, answer);
    }
    rec.result = result;
    records().boxes.push_back(rec);
    if (IsWindow(focus) && !GetFocus())
        SetFocus(focus);
    return result;
}
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBox(owner, text, caption, type);
}
void MessageBeep(UINT)
{
}

// ---- menus -----------------------------------------------------------------------------
HMENU CreateMenu()
{
    // Handles are plain numbers, 0x10 apart and not reused, so a stale handle finds no menu rather
    // than a newer one.
    uintptr_t k = menus().next;
    menus().next += 0x10;
    menus().all[k] = Menu{};
    return reinterpret_cast<HMENU>(k);
}
HMENU CreatePopupMenu()
{
    HMENU m = CreateMenu();
    menuOf(m)->popup = true;
    return m;
}
BOOL DestroyMenu(HMENU h)
{
    Menu* m = menuOf(h);
    if (!m)
        return FALSE;
    // The sub-menu handles are copied because the erase frees m. Erasing before recursing also
    // ends the recursion if a sub-menu leads back to h.
    std::vector<HMENU> subs;
    for (auto& it : m->items)
        if (it.sub)
            subs.push_back(it.sub);
    menus().all.erase(reinterpret_cast<uintptr_t>(h));
    for (HMENU s : subs)
        DestroyMenu(s);
    return TRUE;
}
BOOL IsMenu(HMENU h)
{
    return menuOf(h) != nullptr;
}
BOOL AppendMenu(HMENU h, UINT flags, UINT_PTR idOrSub, LPCSTR text)
{
    Menu* m = menuOf(h);
    if (!m)
        return FALSE;
    m->items.push_back(makeItem(flags, idOrSub, text));
    return TRUE;
}
BOOL InsertMenu(HMENU h, UINT position, UINT flags, UINT_PTR idOrSub, LPCSTR text)
{
    Menu* m = menuOf(h);
    if (!m)
        return FALSE;
    // With no matching item or a position past the end, such as (UINT)-1, the new item goes last.
    // By command only this menu's own items are searched, not its sub-menus.
    size_t at = m->items.size();
    if (flags & MF_BYPOSITION) {
        if (position < m->items.size())
            at = position;
    } else {
        for (size_t i = 0; i < m->items.size(); ++i)
            if (m->items[i].id == position && !m->items[i].sub)
                at = i;
    }
    m->items.insert(m->items.begin() + (long)at, makeItem(flags, idOrSub, text));
    return TRUE;
}
BOOL ModifyMenu(HMENU h, UINT position, UINT flags, UINT_PTR idOrSub, LPCSTR text)
{
    // The item is rebuilt from the arguments, so a radio mark, or a check not repeated in flags,
    // is lost.
    MenuItem* it = itemOf(h, position, flags);
    if (!it)
        return FALSE;
    *it = makeItem(flags, idOrSub, text);
    return TRUE;
}
BOOL RemoveMenu(HMENU h, UINT position, UINT flags)
{
    Menu* owner = nullptr;
    MenuItem* it = itemOf(h, position, flags, &owner);
    if (!it)
        return FALSE;
    // owner is the menu that holds the item, possibly a sub-menu of h, so the index is computed in
    // its vector. A removed popup stays alive and can still be used through its handle.
    owner->items.erase(owner->items.begin() + (it - owner->items.data()));
    return TRUE;
}
BOOL DeleteMenu(HMENU h, UINT position, UINT flags)
{
    Menu* owner = nullptr;
    MenuItem* it = itemOf(h, position, flags, &owner);
    if (!it)
        return FALSE;
    // Read before the erase, which invalidates the item pointer. Unlike RemoveMenu(), this
    // destroys the popup along with its entry.
    HMENU sub = it->sub;
    owner->items.erase(owner->items.begin() + (it - owner->items.data()));
    if (sub)
        DestroyMenu(sub);
    return TRUE;
}
DWORD CheckMenuItem(HMENU h, UINT item, UINT check)
{
    // check carries both the way to address the item and its new state. The result is the earlier
    // MF_CHECKED bit, or -1 for no item.
    MenuItem* it = itemOf(h, item, check);
    if (!it)
        return (DWORD)-1;
    DWORD old = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}
BOOL CheckMenuRadioItem(HMENU h, UINT first, UINT last, UINT check, UINT flags)
{
    Menu* m = menuOf(h);
    if (!m)
        return FALSE;
    // found becomes true only if the item to check lies in the range and exists; the others in the
    // range lose check and radio mark either way.
    bool found = false;
    if (flags & MF_BYPOSITION) {
        for (UINT i = first; i <= last && i < m->items.size(); ++i) {
            bool on = i == check;
            m->items[i].radio = on;
            m->items[i].flags = on ? (m->items[i].flags | MF_CHECKED) : (m->items[i].flags & ~MF_CHECKED);
            found |= on;
        }
    } else {
        for (UINT id = first; id <= last; ++id) {
            MenuItem* it = itemOf(h, id, MF_BYCOMMAND);
            if (!it)
                continue;
            bool on = id == check;
            it->radio = on;
            it->flags = on ? (it->flags | MF_CHECKED) : (it->flags & ~MF_CHECKED);
            found |= on;
        }
    }
    return found;
}
BOOL EnableMenuItem(HMENU h, UINT item, UINT enable)
{
    MenuItem* it = itemOf(h, item, enable);
    if (!it)
        return -1;
    BOOL old = (BOOL)(it->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so MF_ENABLED, which is 0, clears both.
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}
int GetMenuItemCount(HMENU h)
{
    Menu* m = menuOf(h);
    return m ? (int)m->items.size() : -1;
}
UINT GetMenuItemID(HMENU h, int pos)
{
    Menu* m = menuOf(h);
    if (!m || pos < 0 || pos >= (int)m->items.size())
        return (UINT)-1;
    return m->items[(size_t)pos].sub ? (UINT)-1 : m->items[(size_t)pos].id;
}
UINT GetMenuState(HMENU h, UINT item, UINT flags)
{
    MenuItem* it = itemOf(h, item, flags);
    if (!it)
        return (UINT)-1;
    UINT s = it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP);
    // For a popup the item count sits in bits 8 and up: three entries give 0x300 next to MF_POPUP.
    if (it->sub)
        s |= (UINT)GetMenuItemCount(it->sub) << 8;
    return s;
}
int GetMenuString(HMENU h, UINT item, LPSTR buffer, int maxCount, UINT flags)
{
    MenuItem* it = itemOf(h, item, flags);
    if (!it) {
        if (buffer && maxCount > 0)
            buffer[0] = 0;
        return 0;
    }
    // Without a buffer the call only tells the length, so callers can size one.
    if (!buffer || maxCount <= 0)
        return (int)it->text.size();
    return (int)copyText(it->text, (WPARAM)maxCount, (LPARAM)buffer);
}
HMENU GetSubMenu(HMENU h, int pos)
{
    Menu* m = menuOf(h);
    if (!m || pos < 0 || pos >= (int)m->items.size())
        return nullptr;
    return m->items[(size_t)pos].sub;
}
BOOL GetMenuItemInfo(HMENU h, UINT item, BOOL byPosition, LPMENUITEMINFO info)
{
    MenuItem* it = itemOf(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it || !info)
        return FALSE;
    // Only fields named in fMask are written. MIIM_TYPE is the older bit for type and text
    // together, so it is accepted for both below.
    if (info->fMask & MIIM_ID)
        info->wID = it->id;
    if (info->fMask & MIIM_SUBMENU)
        info->hSubMenu = it->sub;
    if (info->fMask & MIIM_STATE)
        info->fState = it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE))
        info->fType = (it->flags & MF_SEPARATOR) | (it->radio ? MFT_RADIOCHECK : 0);
    if ((info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData && info->cch)
        info->cch = (UINT)copyText(it->text, info->cch + 1, (LPARAM)info->dwTypeData);
    return TRUE;
}
BOOL SetMenuItemInfo(HMENU h, UINT item, BOOL byPosition, const MENUITEMINFO* info)
{
    MenuItem* it = itemOf(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it || !info)
        return FALSE;
    if (info->fMask & MIIM_ID)
        it->id = info->wID;
    if (info->fMask & MIIM_SUBMENU)
        it->sub = info->hSubMenu;
    if (info->fMask & MIIM_STATE)
        it->flags = (it->flags & ~(MF_CHECKED | MF_GRAYED | MF_DISABLED)) |
                    (info->fState & (MF_CHECKED | MF_GRAYED | MF_DISABLED));
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE))
        it->radio = (info->fType & MFT_RADIOCHECK) != 0;
    if ((info->fMask & (MIIM_STRING | MIIM_TYPE)) && info->dwTypeData)
        it->text = info->dwTypeData;
    return TRUE;
}

BOOL TrackPopupMenu(HMENU h, UINT flags, int x, int y, int, HWND owner, LPCRECT)
{
    if (!menuOf(h))
        return FALSE;
    MenuRecord rec;
    // The answer is matched against this copy, so changes made to the menu while the script
    // answers have no effect on the choice.
    rec.items = describe(h);
    rec.flags = flags;
    rec.x = x;
    rec.y = y;
    rec.owner = owner;
    std::string answer;
    UINT chosen = 0;
    if (trxwin::askUser("menu", "", answer))
        findChoice(rec.items, answer, chosen);
    rec.chosen = chosen;
    records().menus.push_back(rec);
    // With TPM_RETURNCMD the id is the result and no message goes out; 0 means nothing chosen.
    // Otherwise the command is posted, not sent, so the owner gets it from its message queue.
    if (flags & TPM_RETURNCMD)
        return (BOOL)chosen;
    if (chosen && IsWindow(owner))
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}
BOOL TrackPopupMenuEx(HMENU h, UINT flags, int x, int y, HWND owner, LPVOID)
{
    return TrackPopupMenu(h, flags, x, y, 0, owner, nullptr);
}
BOOL SetMenu(HWND hwnd, HMENU menu)
{
    Window* w = find(hwnd);
    if (!w)
        return FALSE;
    w->menu = menu;
    return TRUE;
}
HMENU GetMenu(HWND hwnd)
{
    Window* w = find(hwnd);
    // Child windows get null whatever the field holds, since a child has no menu bar.
    return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}
HMENU GetSystemMenu(HWND, BOOL)
{
    // One menu, made at the first call, serves all windows, so an item added for one shows up for
    // the others.
    static HMENU sys = CreatePopupMenu();
    return sys;
}
BOOL DrawMenuBar(HWND hwnd)
{
    return IsWindow(hwnd);
}

// ---- pickers -------------------------------------------------------------------------------
BOOL GetOpenFileName(OPENFILENAME* ofn)
{
    return pickFile(ofn, true);
}
BOOL GetSaveFileName(OPENFILENAME* ofn)
{
    return pickFile(ofn, false);
}

namespace {
// An item list handed to callers is only a key into lists and must not be read through; the path
// stays stored until CoTaskMemFree().
struct FolderAnswers {
    std::map<uintptr_t, std::string> lists;
    uintptr_t next = 0x40000;
};
FolderAnswers& folderAnswers()
{
    static auto* f = new FolderAnswers;
    return *f;
}
}  // namespace

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO info)
{
    FolderDialogRecord rec;
    rec.title = info && info->lpszTitle ? info->lpszTitle : "";
    std::string answer;
    bool ok = trxwin::askUser("folder", rec.title, answer) && !answer.empty();
    if (ok)
        rec.answer = answer;
    records().folders.push_back(rec);
    if (!ok)
        return nullptr;
    if (info && info->pszDisplayName) {
        size_t slash = answer.find_last_of("\\/");
        std::string name = slash == std::string::npos ? answer : answer.substr(slash + 1);
        copyText(name, MAX_PATH, (LPARAM)info->pszDisplayName);
    }
    uintptr_t k = folderAnswers().next;
    folderAnswers().next += 0x10;
    folderAnswers().lists[k] = answer;
    return reinterpret_cast<LPITEMIDLIST>(k);
}
BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPSTR path)
{
    auto it = folderAnswers().lists.find(reinterpret_cast<uintptr_t>(list));
    if (it == folderAnswers().lists.end() || !path)
        return FALSE;
    copyText(it->second, MAX_PATH, (LPARAM)path);
    return TRUE;
}
void CoTaskMemFree(LPVOID p)
{
    // A pointer that is no key here, null included, erases nothing.
    folderAnswers().lists.erase(reinterpret_cast<uintptr_t>(p));
}
