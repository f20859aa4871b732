// Trx_TabPages.cpp - where the pages of a tab control go.
#include "common/Trx_TabPages.h"

// Gives the pages one shared rectangle worked out from the first tab item, skipping null or
// windowless pages: item (2,2,60,20) in a 300 by 200 client area gives position (2,22), width 295
// and height 176.
void placeTabPages(CTabCtrl& tab, std::initializer_list<CWnd*> pages)
{
    if (tab.GetSafeHwnd() == nullptr)
        return;
    RECT item{}, client{};
    tab.GetItemRect(0, &item);
    tab.GetClientRect(&client);
    const int left = item.left;
    const int top = item.bottom + 2;
    for (CWnd* page : pages)
        if (page != nullptr && page->GetSafeHwnd() != nullptr)
            page->MoveWindow(left, top, client.right - left - 3, client.bottom - top - 2);
}
