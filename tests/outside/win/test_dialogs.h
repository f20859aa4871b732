// The window stand-in's own test dialogs and the fixture that binds their resources.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>
#include <testkit.h>
#include <trx_win_loader.h>

#include <string>
#include <vector>

#include "resources/test_dialogs_ids.h"

// The test module's instance, bound to this folder's resources and made the
// current resource handle.
class WinTest : public ::testing::Test {
protected:
    // The load is checked before the resource handle is switched, so a broken script stops the
    // test with the loader's own message.
    void SetUp() override
    {
        inst = trxwin::loadModule("test_win_dialogs", std::string(TRX_SOURCE_DIR) + "/tests/outside/win/resources");
        ASSERT_EQ(trxwin::lastLoaderError(), "");
        // This must come before the switch below, because TearDown restores the value kept here.
        saved = AfxGetResourceHandle();
        AfxSetResourceHandle(inst);
    }
    void TearDown() override { AfxSetResourceHandle(saved); }
    HINSTANCE inst = nullptr;
    HINSTANCE saved = nullptr;
};

// A dialog of one edit: OK copies the edit's text out.
class ChildDlg : public CDialog {
public:
    explicit ChildDlg(CWnd* parent = nullptr) : CDialog(IDD_CHILD, parent) {}
    std::string value;

protected:
    // The text is read before the base class ends the dialog. Once DoModal has returned the edit
    // is gone, and value is what the caller can still read. After a cancel it stays empty.
    void OnOK() override
    {
        CString s;
        GetDlgItemText(IDC_CHILD_VALUE, s);
        value = s.GetString();
        CDialog::OnOK();
    }
};

// The name dialog: records what reaches it, in order.
class NameDlg : public CDialog {
public:
    explicit NameDlg(CWnd* parent = nullptr) : CDialog(IDD_NAME, parent) {}
    std::string name;
    std::string childValue;
    // Stays 0 until a child dialog has been run, so a test can tell "not opened" from IDOK or
    // IDCANCEL.
    int childResult = 0;
    int askResult = 0;
    std::vector<std::string> log;
    // Added to the combo in OnInitDialog, so a test that wants other entries changes them before
    // DoModal.
    std::vector<std::string> kinds{"Beam", "column", "Brace"};

protected:
    BOOL OnInitDialog() override
    {
        // The entry is "init:1" when the edit already exists at this point and "init:0" when the
        // template has none.
        log.push_back("init:" + std::to_string(GetDlgItem(IDC_NAME) != nullptr));
        CDialog::OnInitDialog();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
        // A template with the same id need not contain the combo; the resource test loads one
        // without any controls.
        if (combo)
            for (auto& k : kinds)
                combo->AddString(k.c_str());
        return TRUE;
    }
    // The name is copied and "ok" logged before the base class ends the dialog, while the edit can
    // still be read.
    void OnOK() override
    {
        CString s;
        GetDlgItemText(IDC_NAME, s);
        name = s.GetString();
        log.push_back("ok");
        CDialog::OnOK();
    }
    // Runs a second modal loop inside this one. The log entry is written only after the child has
    // closed, so whatever this dialog logs in the meantime comes before it.
    void OnOpenChild()
    {
        ChildDlg child(this);
        childResult = (int)child.DoModal();
        childValue = child.value;
        log.push_back("child:" + std::to_string(childResult));
    }
    void OnAsk() { askResult = AfxMessageBox("Keep the name?", MB_YESNOCANCEL | MB_ICONQUESTION); }
    void OnNameChange() { log.push_back("name-change"); }
    void OnNameKill() { log.push_back("name-kill"); }
    void OnAuto() { log.push_back("auto:" + std::to_string(IsDlgButtonChecked(IDC_AUTO))); }
    // A three-state button can also give 2, for the indeterminate state, besides 0 and 1.
    void OnThree() { log.push_back("three:" + std::to_string(IsDlgButtonChecked(IDC_THREE))); }
    // Logs the index and the combo's text as they are during the notice, in the form
    // "kind-sel:index:text". The index is -1 when nothing is selected.
    void OnKindSel()
    {
        CString t;
        GetDlgItemText(IDC_KIND, t);
        log.push_back("kind-sel:" + std::to_string(static_cast<CComboBox*>(GetDlgItem(IDC_KIND))->GetCurSel()) + ":" +
                      t.GetString());
    }
    void OnKindEdit() { log.push_back("kind-edit"); }
    void OnLabel() { log.push_back("label"); }
    void OnSize(UINT type, int cx, int cy)
    {
        CDialog::OnSize(type, cx, cy);
        log.push_back("size:" + std::to_string(cx));
    }
    // Logged before the base class handles the click, so the entry precedes anything that handling
    // causes.
    void OnLButtonDown(UINT flags, CPoint pt)
    {
        log.push_back("dialog-click");
        CDialog::OnLButtonDown(flags, pt);
    }
    // Writes "destroy:1" when the edit is still a window at this point, which holds if parents get
    // WM_DESTROY before their children are destroyed.
    void OnDestroy()
    {
        log.push_back("destroy:" + std::to_string(::IsWindow(::GetDlgItem(m_hWnd, IDC_NAME))));
        CDialog::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
