// main_window.cpp - the host's main window, parent of the module's modeless
// dialogs.
#include <afxwin.h>

#include "aced.h"

namespace {

const char kClassName[] = "TrxHostMainWindow";

HWND createMainWindow()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = kClassName;
        registered = RegisterClass(&wc) != 0;
    }
    return CreateWindowEx(0, kClassName, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 1280, 1024, nullptr, nullptr, nullptr,
                          nullptr);
}

}  // namespace

HWND adsw_acadMainWnd()
{
    // Made on first use, and again should a test have destroyed it.
    static HWND main = nullptr;
    if (main == nullptr || !IsWindow(main)) {
        main = createMainWindow();
        AfxSetMainWnd(CWnd::FromHandle(main));
    }
    return main;
}
