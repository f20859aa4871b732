// The scripted user and the recorders tests assert on.
//
//   testkit::Script user;
//   user.type(IDC_COUNT, "7x").click(IDOK);   // steps run in order inside DoModal
//   EXPECT_EQ(dlg.DoModal(), IDOK);
//
// A Script becomes the user of every modal loop, message box, menu, picker and
// tracking loop while it lives. Action steps run when a modal loop has nothing
// else to do, against its dialog (ids are looked up in the dialog and its pages,
// then in the visible windows it owns);
// answer steps answer the next question of their kind. When the steps run out
// the dialog is cancelled as Escape would. Steps left over at the end, steps
// that find no control, and a message-box answer naming a button the box does
// not have, fail the test.
#pragma once

#include <windows.h>

#include <trx_win_user.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

enum Modifier : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class Script : public trxwin::UserDriver {
public:
    // Becomes the scripted user and clears the recorders.
    Script();
    ~Script() override;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // ---- actions on the open dialog (id 0 is the dialog itself)
    // Clicks into the field, replaces its text by typing, then leaves it with Tab.
    Script& type(int id, const std::string& text);
    // The same without leaving the field.
    Script& typeInto(int id, const std::string& text);
    Script& click(int id);
    Script& doubleClick(int id);
    Script& rightClick(int id);
    // Clicks a point in the control's client coordinates.
    Script& clickAt(int id, POINT pt, bool right = false);
    Script& drag(int id, POINT from, POINT to);
    // Clicks a check box or radio button until it shows `state`.
    Script& check(int id, int state = BST_CHECKED);
    // Chooses an item of a combo box, list box, list view, tab control (by its
    // text, ignoring case) or tree view (by its path "root\child").
    Script& choose(int id, const std::string& text, bool doubleClick = false);
    Script& choose(int id, int index, bool doubleClick = false);
    Script& expand(int id, const std::string& path, bool open = true);
    Script& spin(int id, int direction);
    Script& toolbar(int id, int buttonId);
    // Presses a key at the focus window, with modifiers held.
    Script& key(int vk, unsigned modifiers = kNone);
    Script& focus(int id);
    Script& resize(int width, int height);
    // The close box of the dialog.
    Script& close();
    Script& wait(DWORD ms);
    // A step of the caller's own, run in order inside the modal loop.
    Script& run(std::function<void()> step);
    // A check (or any action) on the open dialog, run in order.
    Script& inDialog(std::function<void(HWND dialog)> step);

    // ---- answers to the next question of their kind
    Script& answerMessageBox(int button);
    Script& answerMenu(UINT id);
    Script& answerMenu(const std::string& text);
    Script& cancelMenu();
    Script& chooseFile(const std::string& path);
    Script& cancelFile();
    Script& chooseFolder(const std::string& path);
    Script& cancelFolder();
    // The end point (client coordinates) of the next tracking loop.
    Script& trackTo(POINT end);
    Script& cancelTrack();
    // A pick in the drawing; the host stand-in reads the payload.
    Script& answerPick(const std::string& payload);
    // Any other kind of question a stand-in asks through trxwin::askUser.
    Script& answer(const std::string& kind, const std::string& payload);

    // Runs the steps left against a window outside any modal loop (a modeless
    // dialog); null means the active window.
    void play(HWND window = nullptr);
    [[nodiscard]] size_t remaining() const { return m_steps.size(); }

    // UserDriver
    bool step(HWND active) override;
    bool answer(const std::string& kind, const std::string& question, std::string& out) override;
    void misfit(const std::string& kind, const std::string& question, const std::string& answer) override;

private:
    struct Step {
        bool isAnswer = false;
        std::string kind;     // of an answer
        std::string payload;  // of an answer
        std::string what;     // for messages
        std::function<void(HWND)> act;
    };
    Script& action(std::string what, std::function<void(HWND)> act);
    // An action on the control of an id in the open window; a missing control fails the test.
    Script& onControl(std::string what, int id, std::function<void(HWND control)> act);
    Script& addAnswer(std::string kind, std::string payload);
    HWND control(HWND active, int id, const std::string& what);

    std::deque<Step> m_steps;
    trxwin::UserDriver* m_previous = nullptr;
};

// The control of an id in a window and its descendants (visible ones first); null when none.
HWND findControl(HWND window, int id);
// The text of a window.
std::string windowText(HWND hwnd);

// ---- recorders -------------------------------------------------------------------
const std::vector<trxwin::MessageBoxRecord>& messageBoxes();
// The texts of the message boxes shown, in order.
std::vector<std::string> messageTexts();
const std::vector<trxwin::MenuRecord>& menusShown();
const std::vector<trxwin::FileDialogRecord>& fileDialogs();
const std::vector<trxwin::FolderDialogRecord>& folderDialogs();
const std::vector<trxwin::TrackRecord>& tracks();
const std::vector<trxwin::DialogRecord>& dialogsShown();
const std::vector<trxwin::ThreadInputRecord>& threadInputs();

}  // namespace testkit
