// The user side of the window stand-in: how a scripted user plays into the
// modal loops, what is recorded, the virtual clock, and input as a person
// gives it. outside/testkit builds its Script on this.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace trxwin {

// ---- the scripted user ------------------------------------------------------
// A modal loop asks its driver for the next step when it has nothing else to
// do; a message box, popup menu, file or folder picker, tracking loop or any
// other blocking question (the host stand-in's picks) asks it for an answer.
class UserDriver {
public:
    virtual ~UserDriver() = default;
    // Performs the next action step against the active modal window `active`
    // (null outside a modal loop); false when no step is left.
    virtual bool step(HWND active) = 0;
    // When the next step answers a question of this kind, takes it and fills
    // `answer`; false leaves the question to its default.
    virtual bool answer(const std::string& kind, const std::string& question, std::string& answer) = 0;
    // The answer taken for a question did not fit it (a button the message box
    // does not have): the question took its default instead.
    virtual void misfit(const std::string& /*kind*/, const std::string& /*question*/, const std::string& /*answer*/) {}
};
// The driver that modal loops and questions consult (null: none).
void setUserDriver(UserDriver* driver);
UserDriver* userDriver();
// Asks the driver a question of a kind ("messagebox", "menu", "file",
// "folder", "track", "pick", ...); false when no answer was scripted.
bool askUser(const std::string& kind, const std::string& question, std::string& answer);

// ---- records -----------------------------------------------------------------
struct MessageBoxRecord {
    std::string text;
    std::string caption;
    UINT type = 0;
    int result = 0;
    HWND owner = nullptr;
};
struct MenuItemRecord {
    std::string text;  // "" for a separator
    UINT id = 0;
    bool separator = false;
    bool checked = false;
    bool grayed = false;
    bool radio = false;
    std::vector<MenuItemRecord> subMenu;  // the items of a sub-menu
    bool popup = false;
};
struct MenuRecord {
    std::vector<MenuItemRecord> items;
    UINT flags = 0;
    int x = 0, y = 0;
    HWND owner = nullptr;
    UINT chosen = 0;  // 0 when nothing was chosen
};
struct FileDialogRecord {
    bool open = true;
    std::string title;
    std::string initialPath;
    std::string filter;  // as "a|b|c" with the zeros shown as '|'
    std::string defExt;
    DWORD flags = 0;
    std::string answer;  // "" when cancelled
};
struct FolderDialogRecord {
    std::string title;
    std::string answer;
};
struct DialogRecord {
    std::string name;     // the template's name ("#<id>" for a number)
    std::string caption;  // as shown when the run began
    INT_PTR result = 0;
};
struct TrackRecord {
    std::string kind;  // "track" or "rubberband"
    POINT start{};
    bool answered = false;
    POINT end{};
};
struct ThreadInputRecord {
    DWORD attach = 0;
    DWORD attachTo = 0;
    bool doAttach = false;  // false: the queues were parted
};

const std::vector<MessageBoxRecord>& messageBoxes();
const std::vector<MenuRecord>& menusShown();
const std::vector<FileDialogRecord>& fileDialogs();
const std::vector<FolderDialogRecord>& folderDialogs();
const std::vector<TrackRecord>& tracks();
// Modal dialog runs, in the order they ended (an inner dialog before its opener).
const std::vector<DialogRecord>& dialogsShown();
void recordDialog(const DialogRecord& record);
// Cursor shapes set with SetCursor (the IDC_ ids of LoadCursor), in order.
const std::vector<int>& cursorsSet();
// AttachThreadInput calls, in order, so that every join can be matched with its parting.
const std::vector<ThreadInputRecord>& threadInputs();
void clearRecords();

// ---- the virtual clock ---------------------------------------------------------
// Milliseconds since start; moves only when told.
DWORD clockNow();
// Moves the clock on by ms, firing every timer that falls due on the way in
// time order (a periodic timer as often as it falls due), and the posted
// messages they cause.
void advanceClock(DWORD ms);
// How many timers are set (for tests that nothing is left behind).
int activeTimerCount();

// ---- input as a person gives it -------------------------------------------------
// Processes posted messages (with the keyboard and mouse ones going through
// PreTranslateMessage and the dialog manager) until the queue is empty.
void pumpMessages();
// Holds or releases a key for GetKeyState (shift, control, ...).
void setKeyDown(int vk, bool down);
// Presses and releases a key at the focus window (or the active window).
void pressKey(int vk);
// Types text into the focus window: characters as WM_CHAR.
void typeChars(const std::string& text);
// Clicks the middle of a window as a mouse would: the window under the point
// gets it (a disabled child's or a non-notifying static's parent does).
void clickWindow(HWND hwnd, bool right = false, bool doubleClick = false);
// Clicks a point given in the client coordinates of a window.
void clickAt(HWND hwnd, POINT clientPt, bool right = false, bool doubleClick = false);
// Presses at one point and releases at another (client coordinates of hwnd).
void dragAt(HWND hwnd, POINT fromPt, POINT toPt);
// The window the mouse would hit at a screen point.
HWND hitWindow(POINT screenPt);
// Sets the cursor position that GetCursorPos answers (screen coordinates).
void setCursorPos(POINT screenPt);
// Clicks into a text field, selects all of it and types the text (an
// editable combo's text is its inner edit's).
void typeText(HWND control, const std::string& text);
// A person chooses an item of a combo box, list box, list view or tab control
// by position: the control gets the focus, then the notices of the choice.
bool chooseItem(HWND control, int index, bool doubleClick = false);
// The same by the item's text, ignoring case (a tree item by its path of
// texts from a root, separated by '\'); false when no item shows the text.
bool chooseItemText(HWND control, const std::string& text, bool doubleClick = false);
// A person opens or closes a tree item (by its path).
bool expandTreeItem(HWND tree, const std::string& path, bool expand = true);
// A person clicks a spin's up (+1) or down (-1) arrow.
bool spin(HWND updown, int direction);
// A person clicks a toolbar button.
bool clickToolbarButton(HWND toolbar, int id);
// A person drags a window's frame to a new size: WM_GETMINMAXINFO limits it.
void resizeByUser(HWND hwnd, int width, int height);

// ---- painting -----------------------------------------------------------------------
// Nothing is painted by itself. This paints a window as Windows would once it
// shows: WM_ERASEBKGND, then WM_PAINT, then the same for its visible children;
// controls ask their parent for their colours (WM_CTLCOLORSTATIC, ...).
void paint(HWND hwnd, bool children = true);

// ---- modal loops ------------------------------------------------------------------
// The innermost modal window (null when none).
HWND activeModal();
// Runs a modal loop on dlg until `running` turns false: posted messages, then
// due timers, then the scripted user's next step. A dialog hidden when the
// loop starts is shown when the loop first goes idle, before any step. With no step left, the user
// presses Escape; if that does not end the loop, IDCANCEL is sent; if that does
// not end it either, `forceEnd` is called. useDialogManager: the loop itself
// gives keys to IsDialogMessage (for dialogs without MFC).
void runModalLoop(HWND dlg, const std::function<bool()>& running, const std::function<void()>& forceEnd,
                  bool useDialogManager);

// ---- text metrics -------------------------------------------------------------------
// Text is measured by one rule: a font of height h (the default font is 16)
// gives each character (|h| + 1) / 2 pixels of width and a line |h| pixels high.
// Dialog units are 2 pixels each, horizontally and vertically.
SIZE textExtent(HFONT font, const std::string& text);

}  // namespace trxwin
