// Trx_TabPages.h - where the pages of a tab control go.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <initializer_list>

/// Moves every page that has a window into the tab control's page area: from
/// the left edge of its first item and 2 below that item, to 3 short of the
/// right and 2 short of the bottom of its client area. Nothing without a
/// tab window.
void placeTabPages(CTabCtrl& tab, std::initializer_list<CWnd*> pages);
