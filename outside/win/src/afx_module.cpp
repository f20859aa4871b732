// The application object, the current resource handle and the chain of
// extension modules through which resources are found, message boxes.
#include "res_internal.h"
#include "win_internal.h"

#include <afxwin.h>
#include <trx_win_loader.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// Holds the state that the application, resource and main window functions share. Resource lookups
// start at the current resource handle and go on through the registered libraries; CWinApp and
// CDynLinkLibrary objects enter themselves on construction and leave on destruction. The pointers
// are plain ones, so an entry must be removed before its object dies.
struct ModuleState {
    HINSTANCE resource = nullptr;
    // Tells a handle that was set to null from one that was not set at all.
    bool resourceSet = false;
    std::vector<CDynLinkLibrary*> libraries;  // in the order they registered
    // The first CWinApp constructed; later ones do not replace it.
    CWinApp* app = nullptr;
    CWnd* mainWnd = nullptr;
};

ModuleState& state()
{
    // Made on first use and not freed, so global CWinApp and library objects can register before
    // this file's own globals exist and unregister during exit.
    static auto* s = new ModuleState;
    return *s;
}

}  // namespace

HINSTANCE AfxGetInstanceHandle()
{
    ModuleState& s = state();
    if (s.app && s.app->m_hInstance)
        return s.app->m_hInstance;
    return trxwin::executableInstance();
}

HINSTANCE AfxGetResourceHandle()
{
    ModuleState& s = state();
    // Once a handle has been set it is used as it is, null included; the executable is the default
    // just until then.
    return s.resourceSet ? s.resource : trxwin::executableInstance();
}

void AfxSetResourceHandle(HINSTANCE inst)
{
    state().resource = inst;
    state().resourceSet = true;
}

HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type)
{
    HINSTANCE cur = AfxGetResourceHandle();
    // The current module wins over the libraries, so it can override a resource that an extension
    // module also has.
    if (trxwin::detail::findResource(cur, name, type))
        return cur;
    // Libraries are asked in the order they registered and the first match is taken; those marked
    // as system are passed over.
    for (CDynLinkLibrary* lib : state().libraries)
        if (!lib->m_bSystem && trxwin::detail::findResource(lib->m_hResource, name, type))
            return lib->m_hResource;
    // With no match the caller still gets a module to try, and its own load call then reports the
    // failure.
    return cur;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& st, HMODULE module)
{
    // A module whose name the loader cannot give is refused before st is touched.
    if (!module || trxwin::moduleName(module).empty())
        return FALSE;
    st.hModule = module;
    st.hResource = module;
    st.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& st, BOOL)
{
    auto& libs = state().libraries;
    // Collected first and deleted in a second loop, because each destructor erases its entry from
    // libs and would upset a loop over it.
    std::vector<CDynLinkLibrary*> mine;
    for (CDynLinkLibrary* l : libs)
        if (l->m_hModule == st.hModule)
            mine.push_back(l);
    for (CDynLinkLibrary* l : mine)
        delete l;
    st.bInitialized = FALSE;
}

// AfxTermExtensionModule deletes the registered objects of its module, so they have to be created
// with new.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& st, BOOL system)
    : m_hModule(st.hModule), m_hResource(st.hResource), m_bSystem(system)
{
    state().libraries.push_back(this);
}
CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE)
{
    state().libraries.push_back(this);
}
CDynLinkLibrary::~CDynLinkLibrary()
{
    auto& libs = state().libraries;
    libs.erase(std::remove(libs.begin(), libs.end(), this), libs.end());
}

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName)
{
    if (!state().app)
        state().app = this;
}
CWinApp::~CWinApp()
{
    if (state().app == this)
        state().app = nullptr;
}
HICON CWinApp::LoadIcon(UINT id) const
{
    // An icon id names a group entry, hence RT_GROUP_ICON in the search.
    return ::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_ICON), MAKEINTRESOURCE(id));
}
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR name) const
{
    // A null instance selects the system's own cursors, such as IDC_ARROW.
    return ::LoadCursor(nullptr, name);
}

CWinApp* AfxGetApp()
{
    return state().app;
}
CWnd* AfxGetMainWnd()
{
    ModuleState& s = state();
    // A main window without a handle is accepted, as it may not be created yet. One whose window
    // is gone is passed over in favour of the application's m_pMainWnd.
    if (s.mainWnd && (!s.mainWnd->m_hWnd || ::IsWindow(s.mainWnd->m_hWnd)))
        return s.mainWnd;
    if (s.app && s.app->m_pMainWnd)
        return s.app->m_pMainWnd;
    return nullptr;
}
void AfxSetMainWnd(CWnd* wnd)
{
    state().mainWnd = wnd;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    CWinApp* app = AfxGetApp();
    LPCTSTR caption = app && app->m_pszAppName ? app->m_pszAppName : "Application";
    CWnd* main = AfxGetMainWnd();
    // The active window comes first, so a box raised from an open dialog is owned by that dialog;
    // the main window is the fallback.
    HWND owner = ::GetActiveWindow();
    if (!owner && main)
        owner = main->m_hWnd;
    return ::MessageBox(owner, text, caption, type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId)
{
    CString s;
    // A missing string leaves s empty, and the box is still shown.
    s.LoadString(textId);
    return AfxMessageBox(s, type, helpId);
}

BOOL CString::LoadString(UINT id)
{
    HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_STRING);
    char buf[4096];
    // The buffer limits a string to 4095 characters and the terminator; longer ones are cut. A
    // missing one gives n = 0, an empty string and FALSE.
    int n = ::LoadString(inst, id, buf, sizeof buf);
    m_s.assign(buf, (size_t)n);
    return n > 0;
}

void AfxThrowUserException()
{
    // CWnd::UpdateData catches this and returns FALSE, so a data exchange can be broken off from
    // any depth.
    throw CUserException();
}
BOOL AfxInitRichEdit()
{
    return TRUE;
}
BOOL AfxInitRichEdit2()
{
    return TRUE;
}

// Builds a class name from style, cursor and background and registers each combination once; a
// repeated call gets the earlier name. The icon is not used.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON)
{
    // A deque does not move its elements when it grows at the end, so name pointers already given
    // out stay valid.
    static auto* names = new std::deque<std::string>;
    // Style 3, no cursor and background 6 give "Afx:3:0:6".
    std::string name = "Afx:" + std::to_string(classStyle) + ":" + std::to_string((uintptr_t)cursor) + ":" +
                       std::to_string((uintptr_t)background);
    for (const std::string& n : *names)
        if (n == name)
            return n.c_str();
    WNDCLASS wc{};
    wc.style = classStyle;
    // Windows of this class start with the plain procedure; TrxAfxHookCreate puts AfxWndProc in
    // its place when a CWnd creates one.
    wc.lpfnWndProc = &::DefWindowProc;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    names->push_back(name);
    wc.lpszClassName = names->back().c_str();
    RegisterClass(&wc);
    return names->back().c_str();
}
