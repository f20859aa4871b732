// Trx_DlgDesignerLive.cpp - the picture and the live windows of a design.
#include <FillCombo.h>
#include <ObjectExportNumbers.h>
#include <Trx_Texts.h>

#include <cstdlib>

#include "Trx_DlgDesignerData.h"
#include "common/Trx_FileHelpers.h"
#include "frame/VlTempResourceGuard.h"
#include "resources/DesignedDialog_ids.h"

namespace {

// Draws a design's background picture and turns its control records into live child windows whose
// values can be read and set. m_controls holds the records and m_drawn the windows made from them;
// the two are tied by control id, not by position. redrawAllControls removes the old windows and
// passes each record to drawControl, which creates, registers and fills a window. The value
// methods later find that window through drawnWindow. The picture takes its own path: attachBitmap
// prepares it with a mask once, and OnEraseBkgnd combines the two on the surface.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// A run-mode combo's height is its drop-down list's.
constexpr int kMinDropHeight = 200;

int pixel(double value)
{
    // Rounding comes first because the cast alone cuts off the fraction and would turn 10.9 into
    // 10.
    return static_cast<int>(ObjectExportRoundTo(value, 1.0));
}

}  // namespace

// ---- the picture ---------------------------------------------------------------------

void Trx_DlgDesignerData::releasePicture()
{
    m_picture.DeleteObject();
    m_mask.DeleteObject();
    m_imageWidth = 0;
    m_imageHeight = 0;
}

// A path without a file leaves the current picture in place, but a file that does not load leaves
// none, as the old one is released before loading.
void Trx_DlgDesignerData::attachBitmap(const Trx_String& path)
{
    if (!fileExists(path.str()))
        return;
    releasePicture();
    auto* bmp = static_cast<HBITMAP>(
        ::LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bmp)
        return;
    m_picture.Attach(bmp);
    BITMAP info{};
    m_picture.GetBitmap(&info);
    m_imageWidth = info.bmWidth;
    m_imageHeight = info.bmHeight;
    m_mask.CreateBitmap(m_imageWidth, m_imageHeight, 1, 1, nullptr);

    CDC pictureDC, maskDC;
    pictureDC.CreateCompatibleDC(nullptr);
    maskDC.CreateCompatibleDC(nullptr);
    CBitmap* oldPicture = pictureDC.SelectObject(&m_picture);
    CBitmap* oldMask = maskDC.SelectObject(&m_mask);
    // The mask is 1 where the picture is pure white.
    pictureDC.SetBkColor(kWhite);
    // A copy from colour to one bit per pixel sets 1 where the source equals its background
    // colour, so that colour must be white by now.
    maskDC.BitBlt(0, 0, m_imageWidth, m_imageHeight, &pictureDC, 0, 0, SRCCOPY);
    // White becomes black in the picture, so that OR-ing it leaves the surface.
    pictureDC.SetBkColor(kBlack);
    pictureDC.SetTextColor(kWhite);
    // From mask to colour, 1 bits take the background colour and 0 bits the text colour. White
    // pixels are thus ANDed with black, while a pixel such as RGB(200, 0, 0) is ANDed with white
    // and kept.
    pictureDC.BitBlt(0, 0, m_imageWidth, m_imageHeight, &maskDC, 0, 0, SRCAND);
    // A bitmap can be selected into only one device context at a time, so both are let go here for
    // OnEraseBkgnd to select later.
    pictureDC.SelectObject(oldPicture);
    maskDC.SelectObject(oldMask);
}

BOOL Trx_DlgDesignerData::OnEraseBkgnd(CDC* dc)
{
    if (!dc || !dialogAlive())
        return 0;
    if (m_designMode) {
        CRect client;
        ::GetClientRect(m_hDlg, &client);
        dc->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    }
    if (!m_picture.GetSafeHandle())
        return 0;
    CDC memDC;
    memDC.CreateCompatibleDC(dc);
    CBitmap* old = memDC.SelectObject(&m_mask);
    COLORREF oldBk = dc->SetBkColor(kWhite);
    COLORREF oldText = dc->SetTextColor(kBlack);
    // The AND keeps the surface under mask 1 and blackens it under mask 0; the OR below then adds
    // the picture, which is black under mask 1. The dialog so shows through the picture's white
    // parts.
    dc->BitBlt(0, 0, m_imageWidth, m_imageHeight, &memDC, 0, 0, SRCAND);
    memDC.SelectObject(&m_picture);
    dc->BitBlt(0, 0, m_imageWidth, m_imageHeight, &memDC, 0, 0, SRCPAINT);
    memDC.SelectObject(old);
    dc->SetBkColor(oldBk);
    dc->SetTextColor(oldText);
    return 0;
}

void Trx_DlgDesignerData::getImageSize(int& width, int& height) const
{
    width = m_bound ? m_imageWidth : 0;
    height = m_bound ? m_imageHeight : 0;
}

// ---- creating and removing windows ---------------------------------------------------------

CRect Trx_DlgDesignerData::pixelRect(const Trx_DesignerControl& c) const
{
    // The corners are rounded, not the size, so controls that share an edge coordinate also share
    // the pixel edge.
    return CRect(pixel(getTopLeftX(c)), pixel(getTopLeftY(c)), pixel(getBottomRightX(c)), pixel(getBottomRightY(c)));
}

bool Trx_DlgDesignerData::drawControl(Trx_DesignerControl& c)
{
    if (!dialogAlive())
        return false;
    CDialog* dlg = getDlgPtr();
    CWnd* parent = dlg ? static_cast<CWnd*>(dlg) : CWnd::FromHandle(m_hDlg);
    CRect rect = pixelRect(c);
    // In run mode a combo from top 100 to bottom 124 is stretched to bottom 300; design mode keeps
    // the designed height.
    if (!m_designMode && isComboType(c.type) && rect.Height() < kMinDropHeight)
        rect.bottom = rect.top + kMinDropHeight;

    Trx_ControlWindow window = controlWindow(c.type);
    auto* drawn = new CControlRect;
    if (!drawn->createWnd(window.exStyle, window.kind, c.contents.c_str(), parent, window.style, rect, c.id)) {
        delete drawn;
        return false;
    }
    CWnd& wnd = drawn->wnd();
    wnd.SendMessage(WM_SETFONT, static_cast<WPARAM>(::SendMessage(m_hDlg, WM_GETFONT, 0, 0)), TRUE);
    if (c.disabled || (m_designMode && c.type != Trx_CtrlLabel))
        wnd.EnableWindow(FALSE);
    // m_drawn owns the object from here on. The value setters below find the window through it, so
    // this must come before them.
    m_drawn.append(drawn);
    if (m_rectManager)
        m_rectManager->addRect(drawn);

    // Filling precedes setting the value, because selecting by index needs the items in the list.
    if (isComboType(c.type))
        FillDesCombo(dlg, c);
    if (c.type == Trx_CtrlCutValue) {
        setComboValue(&c, c.contents);
    } else if (c.type == Trx_CtrlCellCheck) {
        // The check state comes from comboList, as contents already went to the window as its
        // text.
        setCheckValue(&c, c.comboList);
    } else if (c.type == Trx_CtrlFlexFix) {
        // The icon is loaded for the first control that needs it and reused for later ones.
        if (!m_flexIcon) {
            HINSTANCE instance = gTempResourceOverride.GetDefaultResource();
            // Before the module's entry saved its instance, the current resources are this module's.
            if (!instance)
                instance = AfxGetResourceHandle();
            m_flexIcon = ::LoadIcon(instance, MAKEINTRESOURCE(IDI_FLEXFIX));
        }
        wnd.SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_flexIcon));
    }
    return true;
}

bool Trx_DlgDesignerData::FillDesCombo(CDialog* dlg, Trx_DesignerControl& c)
{
    CWnd* wnd = nullptr;
    if (!c.getCtrlPtr(dlg, wnd))
        return false;
    auto* combo = static_cast<CComboBox*>(wnd);
    if (c.type == Trx_CtrlCutValue) {
        Trx_StringArray choices;
        // The order matters: a cut value is kept as an index into this list, so contents "4"
        // selects text 695.
        for (int text : {1395, 1396, 1397, 1398, 695})
            choices.append(dialString(text));
        FillCombo(*combo, choices);
        return true;
    }
    Trx_StringArray items = c.items;
    // The control's own items win, and the file is asked only when there are none. If that gives
    // nothing either, the combo is left as it is.
    if (items.logicalLength == 0)
        c.getComboItemsFromFile(items);
    if (items.logicalLength == 0)
        return true;
    FillCombo(*combo, items);
    int at = combo->FindStringExact(-1, c.contents.c_str());
    if (at != CB_ERR)
        combo->SetCurSel(at);
    else
        combo->SetWindowText(c.contents.c_str());
    return true;
}

bool Trx_DlgDesignerData::redrawAllControls()
{
    if (!dialogAlive())
        return false;
    // Windows are created in list order, so run mode sorts first. Design mode drops the selection
    // before the rectangles behind it are deleted.
    if (!m_designMode)
        sortAllControls();
    else if (m_rectManager)
        m_rectManager->clearSelection();
    removeAllDrawnCtrls();
    bool all = true;
    // drawControl stands left of the && so that one failure does not stop the remaining controls
    // from being drawn.
    for (int i = 0; i < getNrControls(); ++i)
        all = drawControl(m_controls[i]) && all;
    return all;
}

// Each removal takes one window, the first with that id. The closing loop also catches windows
// with repeated ids, and it ends because the last entry's id is always found.
void Trx_DlgDesignerData::removeAllDrawnCtrls()
{
    for (int i = 0; i < getNrControls(); ++i)
        removeDrawnCtrlOnly(m_controls[i].id);
    // Windows of controls that left the list since they were drawn go as well.
    while (drawnCount() > 0)
        removeDrawnCtrlOnly(m_drawn.last()->controlId());
}

bool Trx_DlgDesignerData::removeDrawnCtrlOnly(const int& id)
{
    int index = -1;
    CControlRect* rect = nullptr;
    if (!findDrawnCtrlFromResource(id, index, rect))
        return false;
    // The manager and the list both hold this pointer, so both must drop it before the delete.
    if (m_rectManager)
        m_rectManager->removeRect(id);
    m_drawn.removeAt(index);
    delete rect;
    return true;
}

// On failure index and rect keep the values the caller gave them.
bool Trx_DlgDesignerData::findDrawnCtrlFromResource(const int& id, int& index, CControlRect*& rect) const
{
    for (int i = 0; i < drawnCount(); ++i)
        if (m_drawn[i]->controlId() == id) {
            index = i;
            rect = m_drawn[i];
            return true;
        }
    return false;
}

// The index counts positions in m_drawn, not in m_controls.
bool Trx_DlgDesignerData::getCtrlPtr(const int& index, CWnd*& wnd) const
{
    if (index < 0 || index >= drawnCount())
        return false;
    wnd = &m_drawn[index]->wnd();
    return true;
}

// The handle is checked as well, since a rectangle can still be listed after its window has been
// destroyed.
CWnd* Trx_DlgDesignerData::drawnWindow(const int& id) const
{
    int index = -1;
    CControlRect* rect = nullptr;
    if (!findDrawnCtrlFromResource(id, index, rect) || !::IsWindow(rect->wnd().GetSafeHwnd()))
        return nullptr;
    return &rect->wnd();
}

// ---- values --------------------------------------------------------------------------

bool Trx_DlgDesignerData::getSetComboValue(Trx_DesignerControl* c, bool set, Trx_String& value)
{
    CWnd* wnd = c ? drawnWindow(c->id) : nullptr;
    if (!wnd)
        return false;
    auto* combo = static_cast<CComboBox*>(wnd);
    // The value is a zero-based index as text. Text without a leading number gives 0 and selects
    // the first item; "-1" clears the selection, and -1 is also what reading gives when nothing is
    // selected.
    if (set)
        combo->SetCurSel(std::atoi(value.c_str()));
    else
        value = Trx_String(combo->GetCurSel());
    return true;
}

bool Trx_DlgDesignerData::getSetCheckValue(Trx_DesignerControl* c, bool set, Trx_String& value)
{
    CWnd* wnd = c ? drawnWindow(c->id) : nullptr;
    if (!wnd)
        return false;
    auto* button = static_cast<CButton*>(wnd);
    Trx_String varies(dialString(695));
    if (!set) {
        int state = button->GetCheck();
        value = state == BST_INDETERMINATE ? varies : Trx_String(state == BST_CHECKED ? "1" : "0");
        return true;
    }
    // The style is changed before the state, because the indeterminate state is valid only for a
    // three-state button.
    if (value == varies) {
        button->SetButtonStyle(BS_AUTO3STATE);
        button->SetCheck(BST_INDETERMINATE);
    } else {
        button->SetButtonStyle(BS_AUTOCHECKBOX);
        // "1" and "0.5" check the box; "0", a negative number, empty text or plain words clear it.
        button->SetCheck(std::atof(value.c_str()) > 0.0 ? BST_CHECKED : BST_UNCHECKED);
    }
    return true;
}

bool Trx_DlgDesignerData::getComboValue(Trx_DesignerControl* c, Trx_String& value)
{
    return getSetComboValue(c, false, value);
}

bool Trx_DlgDesignerData::setComboValue(Trx_DesignerControl* c, const Trx_String& value)
{
    // The shared method takes a changeable reference because it also reads, so the constant value
    // needs a local copy.
    Trx_String text = value;
    return getSetComboValue(c, true, text);
}

bool Trx_DlgDesignerData::getCheckValue(Trx_DesignerControl* c, Trx_String& value)
{
    return getSetCheckValue(c, false, value);
}

bool Trx_DlgDesignerData::setCheckValue(Trx_DesignerControl* c, const Trx_String& value)
{
    Trx_String text = value;
    return getSetCheckValue(c, true, text);
}

// The result depends on the type: an index for a cut value, "1", "0" or text 695 for a cell check,
// and the window text for the others.
bool Trx_DlgDesignerData::getCtrlValue(const int& id, Trx_String& value)
{
    CWnd* wnd = drawnWindow(id);
    Trx_DesignerControl* c = getControlFromRes(id);
    if (!wnd || !c)
        return false;
    if (c->type == Trx_CtrlCutValue)
        return getComboValue(c, value);
    if (c->type == Trx_CtrlCellCheck)
        return getCheckValue(c, value);
    CString text;
    wnd->GetWindowText(text);
    value = Trx_String(static_cast<const char*>(text));
    return true;
}

bool Trx_DlgDesignerData::setCtrlValue(const int& id, const Trx_String& value)
{
    CWnd* wnd = drawnWindow(id);
    Trx_DesignerControl* c = getControlFromRes(id);
    if (!wnd || !c)
        return false;
    switch (c->type) {
        case Trx_CtrlCutValue:
            return setComboValue(c, value);
        case Trx_CtrlCellCheck:
            return setCheckValue(c, value);
        // Value buttons accept a value without showing it, so their caption stays and the caller
        // still gets true.
        case Trx_CtrlValueButton:
        case Trx_CtrlValueButton2:
            return true;
        default:
            wnd->SetWindowText(value.c_str());
            return true;
    }
}

bool Trx_DlgDesignerData::setCtrlReadOnly(const int& id, const bool& readOnly)
{
    Trx_DesignerControl* c = getControlFromRes(id);
    if (!c || (c->type != Trx_CtrlCellEdit && c->type != Trx_CtrlCellCombo))
        return false;
    CWnd* wnd = drawnWindow(id);
    if (!wnd)
        return false;
    bool enabled = wnd->IsWindowEnabled() != FALSE;
    // Equal flags mean the window is in the wrong state: enabled and to be read-only, or disabled
    // and to be editable. Read-only is done by disabling.
    if (enabled == readOnly)
        wnd->EnableWindow(readOnly ? FALSE : TRUE);
    return true;
}

bool Trx_DlgDesignerData::isADynControl(const int& id) const
{
    int index = -1;
    CControlRect* rect = nullptr;
    return findDrawnCtrlFromResource(id, index, rect);
}

// This asks the control records, unlike isADynControl, so it also answers for a control that has
// no window.
bool Trx_DlgDesignerData::getDynControlType(const int& id, Trx_ControlType& type) const
{
    int index = -1;
    if (!findCtrlFromResource(id, index))
        return false;
    type = m_controls[index].type;
    return true;
}

bool Trx_DlgDesignerData::getFocusedDynControl(int& id) const
{
    if (!dialogAlive())
        return false;
    HWND focus = ::GetFocus();
    if (!focus)
        return false;
    // An editable combo keeps the focus in its inner edit.
    HWND parent = ::GetParent(focus);
    // The step up is taken only when the parent is itself a drawn control directly on the dialog;
    // otherwise the focused window's own id is tested.
    if (parent && parent != m_hDlg && isADynControl(::GetDlgCtrlID(parent)) && ::GetParent(parent) == m_hDlg)
        focus = parent;
    // id is written even when the focused window turns out not to be a drawn control, so callers
    // must check the result.
    id = ::GetDlgCtrlID(focus);
    return isADynControl(id);
}
