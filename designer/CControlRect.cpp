// CControlRect.cpp - a rectangle tracker that owns one control window.
#include "CControlRect.h"

namespace {

// Always returns an object, a plain CWnd for an unknown kind, so m_wnd is never null and the
// methods only have to ask whether it has a window.
std::unique_ptr<CWnd> wrapperOfKind(int kind)
{
    switch (kind) {
        case CControlRect::kScrollBar:
            return std::make_unique<CScrollBar>();
        case CControlRect::kStatic:
            return std::make_unique<CStatic>();
        case CControlRect::kButton:
            return std::make_unique<CButton>();
        case CControlRect::kEdit:
            return std::make_unique<CEdit>();
        case CControlRect::kListBox:
            return std::make_unique<CListBox>();
        case CControlRect::kComboBox:
            return std::make_unique<CComboBox>();
        default:
            return std::make_unique<CWnd>();
    }
}

}  // namespace

CControlRect::CControlRect() : m_wnd(std::make_unique<CWnd>())
{
    m_nStyle = solidLine | resizeOutside;
    m_nHandleSize = 5;
}

CControlRect::~CControlRect()
{
    // The window may already be gone, for example destroyed together with its parent, so the
    // handle is tested first.
    if (::IsWindow(m_wnd->GetSafeHwnd()))
        m_wnd->DestroyWindow();
}

const char* CControlRect::className(int kind)
{
    // The order must follow the values of Kind, which serve as the index.
    static const char* const names[] = {"SCROLLBAR", "STATIC", "BUTTON", "EDIT", "LISTBOX", "COMBOBOX"};
    if (kind < 0 || kind > kComboBox)
        return "";
    return names[kind];
}

BOOL CControlRect::createWnd(DWORD exStyle, int kind, const char* text, CWnd* parent, DWORD style, const RECT& rect,
                             UINT id)
{
    m_rect = rect;
    if (::IsWindow(m_wnd->GetSafeHwnd()))
        m_wnd->DestroyWindow();
    // The old wrapper is deleted here, after its window, so a reference taken earlier from wnd()
    // is no longer valid. If CreateEx then fails, the new wrapper stays without a window and
    // controlId gives 0.
    m_wnd = wrapperOfKind(kind);
    return m_wnd->CreateEx(exStyle, className(kind), text, style | WS_CHILD | WS_VISIBLE, rect, parent, id);
}

void CControlRect::moveTo(int left, int top, int right, int bottom)
{
    m_rect.SetRect(left, top, right, bottom);
    if (::IsWindow(m_wnd->GetSafeHwnd()))
        m_wnd->MoveWindow(left, top, right - left, bottom - top, TRUE);
}

BOOL CControlRect::trackAndMove(CWnd* parent, CPoint point, BOOL allowInvert, CWnd* clipTo)
{
    // Track stores the dragged rectangle in m_rect itself; moveTo then brings the window onto it,
    // which after a cancelled drag is its old place.
    BOOL changed = Track(parent, point, allowInvert, clipTo);
    moveTo(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    return changed;
}

UINT CControlRect::GetHandleMask() const
{
    return 255;
}

int CControlRect::controlId() const
{
    return ::IsWindow(m_wnd->GetSafeHwnd()) ? m_wnd->GetDlgCtrlID() : 0;
}
