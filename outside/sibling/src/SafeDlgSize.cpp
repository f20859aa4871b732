// SafeDlgSize.cpp - a dialog's size that is always fit to be a minimum size.
#include "SafeDlgSize.h"

#include <afxwin.h>

#include <algorithm>

bool getSafeDlgSize(CWnd* dialog, int& width, int& height)
{
    width = height = kSafeDlgMinSize;
    if (dialog == nullptr || !::IsWindow(dialog->GetSafeHwnd()))
        return false;
    RECT rect{};
    dialog->GetWindowRect(&rect);
    width = std::max<int>(kSafeDlgMinSize, rect.right - rect.left);
    height = std::max<int>(kSafeDlgMinSize, rect.bottom - rect.top);
    return true;
}
