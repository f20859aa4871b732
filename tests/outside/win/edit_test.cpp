// Edits driven by messages and keys: which text changes notify, the text
// limit, and a multi-line edit's keys inside a dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <testkit.h>
#include <trx_win_user.h>

#include "test_dialogs.h"
#include "test_parent.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Drives Edit controls and checks both the resulting text and the notices their parent receives.
// The notice and limit tests create the edits as children of a Parent, clear its notes after the
// preparation and compare what is collected from then on. The dialog test instead runs a dialog
// template modally, with a script that plays the user's keys, and tells the outcome by the value
// passed to EndDialog. The helper text() reads an edit back through a 256-byte buffer, so at most
// 255 characters are compared.
std::string text(HWND h)
{
    char buf[256];
    GetWindowText(h, buf, sizeof buf);
    return buf;
}
}  // namespace

TEST(EditNotices, SetTextNotifiesForOneLineOnly)
{
    Parent p;
    HWND one = p.child("Edit", 0, 1);
    HWND multi = p.child("Edit", ES_MULTILINE, 2);
    p.notes.clear();
    SetWindowText(multi, "a\r\nb");
    EXPECT_THAT(p.notes, IsEmpty());
    SetWindowText(one, "a");
    EXPECT_THAT(p.notes, ElementsAre(cmd(EN_UPDATE), cmd(EN_CHANGE)));
}

TEST(EditLimit, ReplaceSelKeepsTheLimitAndTellsWhatWasCutOff)
{
    Parent p;
    HWND e = p.child("Edit", 0, 1);
    SetWindowText(e, "abc");
    // With "abc" in place a limit of 5 leaves room for two characters, so only "de" of "defgh"
    // goes in.
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    // An empty selection at the end makes the replacement a plain insertion that frees no room.
    SendMessage(e, EM_SETSEL, 3, 3);
    p.notes.clear();
    SendMessage(e, EM_REPLACESEL, TRUE, (LPARAM) "defgh");
    EXPECT_EQ(text(e), "abcde");
    EXPECT_THAT(p.notes, ElementsAre(cmd(EN_MAXTEXT), cmd(EN_UPDATE), cmd(EN_CHANGE)));
    p.notes.clear();
    SendMessage(e, EM_REPLACESEL, TRUE, (LPARAM) "x");  // full: nothing fits
    EXPECT_EQ(text(e), "abcde");
    EXPECT_THAT(p.notes, ElementsAre(cmd(EN_MAXTEXT)));
}

TEST(EditLimit, ZeroMeansTheLargestForTheEditsKind)
{
    Parent p;
    HWND one = p.child("Edit", 0, 1);
    HWND multi = p.child("Edit", ES_MULTILINE, 2);
    SendMessage(one, EM_SETLIMITTEXT, 0, 0);
    SendMessage(multi, EM_SETLIMITTEXT, 0, 0);
    EXPECT_EQ((unsigned long)SendMessage(one, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFEul);
    EXPECT_EQ((unsigned long)SendMessage(multi, EM_GETLIMITTEXT, 0, 0), 0xFFFFFFFFul);
}

namespace {
INT_PTR CALLBACK MemoProc(HWND dlg, UINT m, WPARAM w, LPARAM)
{
    // 42 differs from IDOK and IDCANCEL, so the result proves which way the dialog ended.
    if (m == WM_CLOSE)
        EndDialog(dlg, 42);
    if (m == WM_COMMAND && LOWORD(w) == IDOK)
        EndDialog(dlg, IDOK);
    return m == WM_INITDIALOG || m == WM_CLOSE;
}
}  // namespace

TEST_F(WinTest, AMultiLineEditWantsAllKeysAndEscapeInItClosesTheDialog)
{
    HWND probe = CreateDialogParam(inst, MAKEINTRESOURCE(IDD_RADIOS), nullptr, &MemoProc, 0);
    ASSERT_TRUE(probe);
    EXPECT_TRUE(SendDlgItemMessage(probe, IDC_MEMO, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
    DestroyWindow(probe);
    {
        // The script must exist before DialogBoxParam, which returns only once the dialog has
        // ended.
        testkit::Script user;
        user.focus(IDC_MEMO).key(VK_ESCAPE);
        EXPECT_EQ(DialogBoxParam(inst, MAKEINTRESOURCE(IDD_RADIOS), nullptr, &MemoProc, 0), 42);  // by WM_CLOSE
    }
    {
        testkit::Script user;
        user.focus(IDC_MEMO).key(VK_RETURN);  // no ES_WANTRETURN: the default button
        EXPECT_EQ(DialogBoxParam(inst, MAKEINTRESOURCE(IDD_RADIOS), nullptr, &MemoProc, 0), IDOK);
    }
}
