// GetWndClassName.cpp - the sibling's look-up of a window's class name.
#include "GetWndClassName.h"

Trx_String GetWndClassName(HWND hwnd)
{
    char name[256] = {};
    if (!hwnd || !::IsWindow(hwnd) || ::GetClassName(hwnd, name, sizeof(name)) <= 0)
        return Trx_String();
    return Trx_String(name);
}
