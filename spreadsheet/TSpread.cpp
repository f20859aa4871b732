// TSpread.cpp - the window object of one spreadsheet control.
#include "spreadsheet/TSpread.h"

#include <fpspread.h>

IMPLEMENT_DYNAMIC(TSpread, CWnd)

BOOL TSpread::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(SS_CLASSNAME, nullptr, style, rect, parent, id);
}

WNDPROC* TSpread::GetSuperWndProcAddr()
{
    return &superWndProc_;
}
