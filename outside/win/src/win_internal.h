// Internal state of the window stand-in shared by its source files.
#pragma once

#include <windows.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trxwin::detail {

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    int wndExtra = 0;
    UINT style = 0;
    HBRUSH background = nullptr;
    HINSTANCE inst = nullptr;
    HCURSOR cursor = nullptr;
};

struct Window {
    HWND handle = nullptr;
    std::string className;
    WNDPROC proc = nullptr;
    HWND parent = nullptr;  // null for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children;  // Z order, top first
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    RECT rect{};  // window rectangle in the parent's client coordinates (screen for top level)
    std::vector<LONG_PTR> extra;
    LONG_PTR userData = 0;
    LONG_PTR dlgMsgResult = 0;
    LONG_PTR dlgProc = 0;
    LONG_PTR dlgUser = 0;
    HFONT font = nullptr;
    HFONT ownFont = nullptr;  // made from a dialog template, freed with the window
    HINSTANCE inst = nullptr;
    HMENU menu = nullptr;
    HICON iconBig = nullptr;
    HICON iconSmall = nullptr;
    bool redraw = true;
    bool destroying = false;
    bool destroyed = false;
    // Dialog manager state.
    bool isDialog = false;
    bool dialogEnded = false;
    INT_PTR dialogResult = 0;
    int defId = 0;
    HWND savedFocus = nullptr;
    // The MFC object that owns the window, and a temporary wrapper made for it.
    void* permanent = nullptr;
    void* temporary = nullptr;
    // A control's own state, freed with the window (after the last message).
    std::shared_ptr<void> state;
};

// The live window of a handle, or null (destroyed or never made).
Window* find(HWND hwnd);
// Non-client insets of a window of this style: left, top, right, bottom.
RECT nonClientInsets(DWORD style, DWORD exStyle);
// Screen position of a window's client origin.
POINT clientOrigin(HWND hwnd);
// A window class by name, ignoring case; null when none.
WindowClass* findClass(const std::string& name);
void registerBuiltinClasses();

// Creation hook: the MFC layer attaches its object before WM_NCCREATE.
typedef void (*CreateHook)(HWND hwnd, void* object);
void setCreateHook(CreateHook hook, void* object);
// Called when a window is finally freed (temporary wrappers go with it).
typedef void (*FreeHook)(Window& w);
void setFreeHook(FreeHook hook);
// The MFC layer's PreTranslateMessage walk; true when the message was consumed.
typedef bool (*PreTranslateHook)(MSG* msg);
void setPreTranslateHook(PreTranslateHook hook);
bool preTranslate(MSG* msg);

// Message queue and pump.
bool pumpOne(HWND dialogForManager);
bool queueEmpty();
void removeQueuedFor(HWND hwnd);
// Timers.
bool fireDueTimers();
void killTimersOf(HWND hwnd);
// The dialog manager's part in a focus move: the default-button look.
void dialogFocusMoved(HWND to);
// Modal stack.
void pushModal(HWND hwnd);
void popModal(HWND hwnd);

// Control state helpers.
template <class T>
T* state(HWND hwnd)
{
    Window* w = find(hwnd);
    return w ? static_cast<T*>(w->state.get()) : nullptr;
}
template <class T>
T* makeState(HWND hwnd)
{
    Window* w = find(hwnd);
    if (!w)
        return nullptr;
    auto s = std::make_shared<T>();
    T* raw = s.get();
    w->state = std::move(s);
    return raw;
}

// Sends WM_COMMAND(id, code) from a control to its parent.
void notifyParent(HWND control, int code);
// Sends WM_NOTIFY with the header filled from the control.
LRESULT notifyParentHdr(HWND control, NMHDR* hdr, UINT code);

// Owner-drawn combo and list boxes ask their parent (ODT_COMBOBOX or
// ODT_LISTBOX): an item's height, its drawing, and where a new item of a sorted
// list without strings goes (-1, 0 or 1 for the new item against item `index`).
UINT measureItem(HWND control, UINT type, UINT itemId, ULONG_PTR data, UINT height);
void drawItem(HWND control, UINT type, HDC dc, UINT itemId, UINT itemState, RECT rect, ULONG_PTR data);
int compareItem(HWND control, UINT type, ULONG_PTR newData, UINT index, ULONG_PTR data);

// Case-insensitive ASCII helpers.
std::string lower(std::string s);
bool equalsNoCase(const std::string& a, const std::string& b);

// Item lists of combo and list boxes (items with a `text`).
// Win32's search: from the item after `start` (-1: the first) round to
// `start` itself, by the whole text or its beginning, ignoring case; -1 when
// no item matches.
template <class Items>
int findItem(const Items& items, WPARAM start, const char* text, bool exact)
{
    if (!text)
        return -1;
    int n = (int)items.size();
    int from = ((int)(INT_PTR)start < -1 || (int)(INT_PTR)start >= n) ? -1 : (int)(INT_PTR)start;
    const std::string want = text;
    for (int k = 1; k <= n; ++k) {
        int i = (from + k) % n;
        const std::string& t = items[(size_t)i].text;
        if (exact ? equalsNoCase(t, want) : (t.size() >= want.size() && equalsNoCase(t.substr(0, want.size()), want)))
            return i;
    }
    return -1;
}
// Where a sorted list places a new text: after every item not greater, ignoring case.
template <class Items>
int sortedPlace(const Items& items, const std::string& text)
{
    int at = 0;
    while (at < (int)items.size() && lstrcmpi(items[(size_t)at].text.c_str(), text.c_str()) <= 0)
        ++at;
    return at;
}

// Private messages through which the scripted user acts on controls as a
// person would (clicking an item, a spin arrow, a toolbar button).
#define TRXM_USERCHOOSE 0xBF00  // wParam: item index (tree: HTREEITEM), lParam: 1 for a double click
#define TRXM_USEREXPAND 0xBF01  // wParam: HTREEITEM, lParam: TVE_EXPAND or TVE_COLLAPSE
#define TRXM_USERSPIN 0xBF02    // wParam: +1 up, -1 down
#define TRXM_USERBUTTON 0xBF03  // wParam: command id of a toolbar button
#define TRXM_FINDITEM 0xBF04    // lParam: text; the index (tree: HTREEITEM) of the item shown so, or -1

// Control window procedures.
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK TreeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK TabProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK UpDownProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolbarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ScrollBarProc(HWND, UINT, WPARAM, LPARAM);

// The resource id of a cursor made by LoadCursor (0 for others).
std::map<HCURSOR, int>& cursorIds();

// A control's painting: asks its parent for colours with this WM_CTLCOLOR message.
LRESULT paintControl(HWND control, UINT ctlColorMessage);

// Text helpers of the controls.
LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer);

}  // namespace trxwin::detail

namespace trxwin {
// Records a tracking loop and takes its end point from the scripted user.
bool trackEnd(const std::string& kind, POINT start, POINT& end);
void recordCursor(int id);
}  // namespace trxwin
