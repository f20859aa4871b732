// CDialog: dialogs from templates found through the resource chain, modal
// runs driven by the scripted user, modeless dialogs, and data exchange.
#include "res_internal.h"
#include "win_internal.h"

#include <afxwin.h>
#include <trx_win_user.h>

#include <cstdio>
#include <cstdlib>

// Builds dialog windows from resource templates, runs them modally or modelessly, and moves values
// between controls and variables. Both DoModal and Create go through CreateFromTemplate, and the
// dialog procedure then calls OnInitDialog, which fills the controls. In a modal run OnOK or
// OnCancel stores a result and clears m_bContinueModal, which ends the loop so that DoModal can
// clean up and return. The DDX functions serve both directions, chosen by m_bSaveAndValidate.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR TrxAfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    // OnInitDialog's result decides whether the default focus is set, with TRUE as the answer when
    // no CDialog is bound to the window. Other messages get FALSE, meaning not handled here.
    if (message == WM_INITDIALOG) {
        auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
        return dlg ? dlg->OnInitDialog() : TRUE;
    }
    return FALSE;
}

void TrxAfxHookCreate(HWND hwnd, void* object);

CDialog::CDialog(UINT templateId, CWnd* parent) : m_lpszTemplateName(MAKEINTRESOURCE(templateId)), m_pParentWnd(parent)
{
    m_nIDHelp = templateId;
}
CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_pParentWnd(parent)
{
    // A template name may be an integer id packed into a pointer, which must not be read as text.
    // A real string is copied into m_templateNameStore so that the caller's buffer need not
    // outlive the call.
    if (templateName && !IS_INTRESOURCE(templateName)) {
        m_templateNameStore = templateName;
        m_lpszTemplateName = m_templateNameStore;
    } else {
        m_lpszTemplateName = templateName;
    }
}
CDialog::~CDialog()
{
    // Destroys the window only while the handle is live and still maps to this object.
    if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool modal)
{
    HINSTANCE inst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    const trxwin::detail::ResourceEntry* e = trxwin::detail::findResource(inst, m_lpszTemplateName, RT_DIALOG);
    if (!e) {
        std::fprintf(stderr, "trx_win: dialog template %s not found through the resource handle\n",
                     trxwin::detail::resourceKey(m_lpszTemplateName).c_str());
        return FALSE;
    }
    HWND parentHwnd = parent ? parent->m_hWnd : nullptr;
    // The hook is set just around the creation and cleared straight after, so windows created
    // later are not tied to this object.
    trxwin::detail::setCreateHook(&TrxAfxHookCreate, this);
    HWND h = trxwin::detail::createDialogFromTemplate(inst, e->dialog, parentHwnd, &TrxAfxDlgProc, 0, e->key, modal);
    trxwin::detail::setCreateHook(nullptr, nullptr);
    return h != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    return Create(MAKEINTRESOURCE(templateId), parent);
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent)
{
    if (templateName && !IS_INTRESOURCE(templateName)) {
        m_templateNameStore = templateName;
        m_lpszTemplateName = m_templateNameStore;
    } else {
        m_lpszTemplateName = templateName;
    }
    // An explicit parent wins, then the one given to the constructor, then the main window.
    if (!parent)
        parent = m_pParentWnd;
    if (!parent)
        parent = AfxGetMainWnd();
    m_pParentWnd = parent;
    return CreateFromTemplate(parent);
}

BOOL CDialog::CreateIndirect(LPCVOID, CWnd*)
{
    return FALSE;
}

INT_PTR CDialog::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    // A parent may be a child control, so the top-level window above it is what gets disabled.
    HWND owner = parent ? GetAncestor(parent->m_hWnd, GA_ROOT) : nullptr;
    HWND oldFocus = ::GetFocus();
    // Remembers whether this call disabled the owner. If an outer modal dialog had already done
    // so, the owner stays disabled at the end.
    bool reenable = owner && ::IsWindowEnabled(owner);
    if (reenable)
        ::EnableWindow(owner, FALSE);
    // Set before creation because OnInitDialog may already call EndDialog. In that case
    // m_bContinueModal is FALSE afterwards and the loop below is skipped.
    m_nModalResult = -1;
    m_bContinueModal = TRUE;
    CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    if (!CreateFromTemplate(ownerWnd, true)) {
        if (reenable && ::IsWindow(owner))
            ::EnableWindow(owner, TRUE);
        m_bContinueModal = FALSE;
        return -1;
    }
    // The handle is copied, and the caption read, before the loop, since the window may be gone
    // when it returns.
    HWND me = m_hWnd;
    trxwin::DialogRecord rec;
    rec.name = trxwin::detail::resourceKey(m_lpszTemplateName);
    rec.caption = trxwin::detail::find(me) ? trxwin::detail::find(me)->text : std::string();
    if (m_bContinueModal)
        RunModalLoop();
    // The dialog goes before its owner is enabled again, as on Win32.
    if (::IsWindow(me))
        ::SetWindowPos(me, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    if (reenable && ::IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    int result = m_nModalResult;
    if (::IsWindow(me))
        ::DestroyWindow(me);
    // Focus goes back last, after the owner accepts input again, and only if the earlier window
    // still exists.
    if (::IsWindow(oldFocus))
        ::SetFocus(oldFocus);
    rec.result = result;
    trxwin::recordDialog(rec);
    return result;
}

int CDialog::RunModalLoop()
{
    HWND me = m_hWnd;
    // The first callback keeps the loop going while the window lives, still belongs to this object
    // and has not been ended. The second ends the dialog as if cancelled.
    trxwin::runModalLoop(
        me, [this, me] { return ::IsWindow(me) && FromHandlePermanent(me) == this && m_bContinueModal; },
        [this, me] {
            if (::IsWindow(me) && FromHandlePermanent(me) == this)
                EndModalLoop(IDCANCEL);
        },
        false);
    return m_nModalResult;
}

void CDialog::EndModalLoop(int result)
{
    // Touches just the two members; the window itself is taken down by DoModal.
    m_nModalResult = result;
    m_bContinueModal = FALSE;
}

void CDialog::EndDialog(int result)
{
    // The first result stands: after EndDialog(IDOK), a further EndDialog(IDCANCEL) leaves
    // m_nModalResult at IDOK.
    if (m_bContinueModal)
        EndModalLoop(result);
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog()
{
    // Copies the variables into the controls, so an override that needs them filled must call this
    // base version.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // If the exchange reports failure, the dialog stays open and the user can correct the input.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Only keyboard messages are offered to IsDialogMessage, which handles Tab, Enter, Escape and
    // the like.
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        return ::IsDialogMessage(m_hWnd, msg);
    return FALSE;
}

// With lParam 0, wParam gives the direction: 0 for the next control, 1 for the previous.
// GotoDlgCtrl passes lParam 1, which makes wParam a window handle.
void CDialog::NextDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}
void CDialog::GotoDlgCtrl(CWnd* ctl)
{
    if (ctl)
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, (WPARAM)ctl->m_hWnd, 1);
}
void CDialog::SetDefID(UINT id)
{
    ::SendMessage(m_hWnd, DM_SETDEFID, id, 0);
}
DWORD CDialog::GetDefID() const
{
    // The id is in the low word; the high word holds DC_HASDEFID when a default button exists.
    return (DWORD)::SendMessage(m_hWnd, DM_GETDEFID, 0, 0);
}
void CDialog::MapDialogRect(LPRECT rect) const
{
    ::MapDialogRect(m_hWnd, rect);
}

// ---- data exchange ------------------------------------------------------------------
HWND CDataExchange::PrepareCtrl(int id)
{
    return ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
}
void CDataExchange::Fail()
{
    // Leaves by exception, so the exchange calls that would follow are skipped.
    throw CUserException();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // The exchange runs many times and in both directions, but a control is to be subclassed once,
    // so an attached one is left alone.
    if (control.m_hWnd)
        return;
    HWND h = dx->PrepareCtrl(id);
    if (h)
        control.SubclassWindow(h);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        CWnd::FromHandle(h)->GetWindowText(value);
    else
        ::SetWindowText(h, value);
}

namespace {
// fmt must match T, because the value goes through a variable argument list. A missing control
// leaves value unchanged.
template <class T, class Parse>
void ddxNumber(CDataExchange* dx, int id, T& value, const char* fmt, Parse parse)
{
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate) {
        CString s;
        CWnd::FromHandle(h)->GetWindowText(s);
        // Parsing reports no error: as an int, "12abc" gives 12 and "abc" gives 0.
        value = parse(s.GetString());
    } else {
        CString s;
        s.Format(fmt, value);
        ::SetWindowText(h, s);
    }
}
}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& v)
{
    ddxNumber(dx, id, v, "%d", [](const char* s) { return std::atoi(s); });
}
void DDX_Text(CDataExchange* dx, int id, UINT& v)
{
    ddxNumber(dx, id, v, "%u", [](const char* s) { return (UINT)std::strtoul(s, nullptr, 10); });
}
void DDX_Text(CDataExchange* dx, int id, long& v)
{
    ddxNumber(dx, id, v, "%ld", [](const char* s) { return std::atol(s); });
}
void DDX_Text(CDataExchange* dx, int id, double& v)
{
    // %g shows six significant digits, so 1234567 appears as 1.23457e+06.
    ddxNumber(dx, id, v, "%g", [](const char* s) { return std::atof(s); });
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        value = (int)::SendMessage(h, BM_GETCHECK, 0, 0);
    else
        ::SendMessage(h, BM_SETCHECK, (WPARAM)value, 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND first = dx->PrepareCtrl(id);
    if (!first)
        return;
    // Stays -1 if no button in the group is checked.
    if (dx->m_bSaveAndValidate)
        value = -1;
    int i = 0;
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT), ++i) {
        // The group runs from the first control to the next sibling with WS_GROUP, and i counts
        // each sibling on the way. With three buttons and the second checked, value becomes 1;
        // writing -1 clears all three.
        if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        if (dx->m_bSaveAndValidate) {
            if (::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = i;
        } else {
            ::SendMessage(h, BM_SETCHECK, i == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    // No selection reads as -1, and writing -1 clears the selection.
    if (dx->m_bSaveAndValidate)
        index = (int)::SendMessage(h, CB_GETCURSEL, 0, 0);
    else
        ::SendMessage(h, CB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    // CB_SELECTSTRING picks the first item that begins with the value, not necessarily an equal
    // one. If there is none, the text is set directly, which suits a box with an edit field.
    if (dx->m_bSaveAndValidate) {
        CWnd::FromHandle(h)->GetWindowText(value);
    } else if (::SendMessage(h, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)value.GetString()) == CB_ERR) {
        ::SetWindowText(h, value);
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    HWND h = dx->PrepareCtrl(id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        index = (int)::SendMessage(h, LB_GETCURSEL, 0, 0);
    else
        ::SendMessage(h, LB_SETCURSEL, (WPARAM)index, 0);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    // Checks the variable, not the control, so it must follow the DDX_Text call for the same
    // value. With a limit of 5, five characters pass and six fail.
    if (dx->m_bSaveAndValidate && value.GetLength() > maxChars)
        dx->Fail();
}
