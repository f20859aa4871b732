// A top-level window that records the notices its children send, in order,
// and lets a test answer them.
#pragma once

#include <commctrl.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct Parent {
    HWND hwnd = nullptr;
    std::vector<std::string> notes;
    // Answers WM_COMMAND, WM_NOTIFY and the owner-draw messages when set; its
    // result is the parent's.
    std::function<LRESULT(UINT, WPARAM, LPARAM)> answer;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        Parent* self = reinterpret_cast<Parent*>(GetWindowLongPtr(h, GWLP_USERDATA));
        if (self && m == WM_COMMAND)
            self->notes.push_back("cmd:" + std::to_string(HIWORD(w)));
        if (self && m == WM_NOTIFY)
            self->notes.push_back("ntf:" + std::to_string((int)reinterpret_cast<NMHDR*>(l)->code));
        if (self && (m == WM_VSCROLL || m == WM_HSCROLL))
            self->notes.push_back("scroll:" + std::to_string(LOWORD(w)));
        if (self && self->answer &&
            (m == WM_COMMAND || m == WM_NOTIFY || m == WM_MEASUREITEM || m == WM_DRAWITEM || m == WM_COMPAREITEM ||
             m == WM_PARENTNOTIFY))
            return self->answer(m, w, l);
        return DefWindowProc(h, m, w, l);
    }
    Parent()
    {
        static bool registered = [] {
            WNDCLASS wc{};
            wc.lpszClassName = "TrxTestParent";
            wc.lpfnWndProc = &Proc;
            return RegisterClass(&wc) != 0;
        }();
        (void)registered;
        hwnd = CreateWindowEx(0, "TrxTestParent", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                              nullptr, nullptr);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, (LONG_PTR)this);
    }
    // A derived parent's members are gone by now: nothing answers the last notices.
    ~Parent()
    {
        answer = nullptr;
        DestroyWindow(hwnd);
    }
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;
    HWND child(const char* cls, DWORD style, int id = 100, int h = 100, int y = 10)
    {
        return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | style, 10, y, 200, h, hwnd, (HMENU)(INT_PTR)id,
                              nullptr, nullptr);
    }
};

inline std::string ntf(UINT code)
{
    return "ntf:" + std::to_string((int)code);
}
inline std::string cmd(int code)
{
    return "cmd:" + std::to_string(code);
}
