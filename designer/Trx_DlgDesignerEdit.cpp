// Trx_DlgDesignerEdit.cpp - design mode: adding, removing, copying, sizing and aligning controls.
#include <Trx_Texts.h>
#include <acutads.h>

#include <cstdlib>

#include "Trx_DlgDesignerData.h"
#include "common/DlgTextInput.h"

namespace {

// Edits a design through the selection held by the rectangle manager. Copying, sizing and aligning
// share one path: take the selected ids, read the on-screen positions back into the stored
// fractions, change the list, rebuild the windows from it and set the selection again. Selections
// travel as ids and not as list indexes, since an index goes stale once a control is removed;
// indexOfId turns an id back into an index just before use.
constexpr double kNewLeft = 0.2;
constexpr double kNewTop = 0.2;
constexpr double kNewWidth = 30.0;
constexpr double kNewHeight = 18.0;
constexpr double kCopyOffset = 20.0;

}  // namespace

void Trx_DlgDesignerData::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_bound && m_rectManager)
        m_rectManager->onLButtonDown(point, flags, true);
}

bool Trx_DlgDesignerData::OnSetCursor(UINT hitTest, UINT)
{
    return m_rectManager && m_rectManager->setCursor(hitTest);
}

void Trx_DlgDesignerData::OnPaint(CDC& dc)
{
    if (m_rectManager)
        m_rectManager->draw(&dc);
}

int Trx_DlgDesignerData::indexOfId(int id) const
{
    for (int i = 0; i < getNrControls(); ++i)
        if (m_controls[i].id == id)
            return i;
    return -1;
}

bool Trx_DlgDesignerData::addNewControl(Trx_ControlType type)
{
    // The image size is the divisor below, so without a picture there is no way to turn pixels
    // into fractions.
    if (!m_rectManager || m_imageWidth <= 0 || m_imageHeight <= 0)
        return false;
    Trx_DesignerControl c;
    c.type = type;
    c.contents = dialString(171);
    c.topLeftX = kNewLeft;
    c.topLeftY = kNewTop;
    // On a picture 300 pixels wide and 180 high, the right edge is 30 / 300 + 0.2 = 0.3 and the
    // bottom edge 18 / 180 + 0.2 = 0.3.
    c.bottomRightX = kNewWidth / m_imageWidth + kNewLeft;
    c.bottomRightY = kNewHeight / m_imageHeight + kNewTop;
    append(c);
    // append stores a copy at the end of the list, so the window is made from that element and not
    // from the local c.
    return drawControl(m_controls[getNrControls() - 1]);
}

bool Trx_DlgDesignerData::removeCurControls()
{
    if (!m_rectManager)
        return false;
    // Removing a window clears the selection, so the ids are taken first.
    AcArray<int> ids;
    m_rectManager->getSelectedIds(ids);
    for (int k = 0; k < ids.length(); ++k) {
        removeDrawnCtrlOnly(ids[k]);
        // Looked up afresh in each pass, because the removal before it shifted the indexes of the
        // controls behind it.
        int index = indexOfId(ids[k]);
        if (index >= 0)
            removeControl(index);
    }
    return true;
}

bool Trx_DlgDesignerData::copyCurCtrls()
{
    if (!m_rectManager || m_imageWidth <= 0 || m_imageHeight <= 0)
        return false;
    // The redraw below places windows from the fractions, so a control moved on screen would jump
    // back if its position were not read first.
    getSizeFromAllControls();
    AcArray<int> ids, copies;
    m_rectManager->getSelectedIds(ids);
    // The offset as a fraction: 20 pixels on a picture 400 wide are 0.05. Adding it to both edges
    // of an axis moves the copy without resizing it.
    double dx = kCopyOffset / m_imageWidth, dy = kCopyOffset / m_imageHeight;
    for (int k = 0; k < ids.length(); ++k) {
        int index = indexOfId(ids[k]);
        if (index < 0)
            continue;
        Trx_DesignerControl copy = m_controls[index];
        copy.topLeftX += dx;
        copy.bottomRightX += dx;
        copy.topLeftY += dy;
        copy.bottomRightY += dy;
        // The inner append is the member that adds the control and answers its new id; the outer
        // one collects that id for the final selection.
        copies.append(append(copy));
        drawControl(m_controls[getNrControls() - 1]);
    }
    redrawAllControls();
    selectCtrls(copies);
    return true;
}

bool Trx_DlgDesignerData::changeCtrlSize(bool horizontal)
{
    if (!m_rectManager)
        return false;
    AcArray<int> ids;
    m_rectManager->getSelectedIds(ids);
    if (ids.length() == 0)
        return false;
    getSizeFromAllControls();
    DlgTextInput ask(getDlgPtr());
    ask.caption = dialString(horizontal ? 90 : 744);
    ask.prompt = dialString(horizontal ? 825 : 826);
    ask.text = horizontal ? "30" : "18";
    ask.okText = dialString(1);
    ask.cancelText = dialString(2);
    if (ask.DoModal() != IDOK)
        return false;
    // atof reads a leading number and gives 0 for text without one: "12abc" counts as 12, "abc" as
    // 0.
    double pixels = std::atof(ask.text.c_str());
    // An id no longer in the list gives index -1, for which the overload below finds no control
    // and does nothing.
    for (int k = 0; k < ids.length(); ++k)
        changeCtrlSize(indexOfId(ids[k]), horizontal, pixels);
    redrawAllControls();
    // Redrawing in design mode clears the selection, so it is restored from the ids taken at the
    // start.
    selectCtrls(ids);
    return true;
}

void Trx_DlgDesignerData::changeCtrlSize(int index, bool horizontal, double pixels)
{
    Trx_DesignerControl* c = getControlWrite(index);
    if (!c)
        return;
    if (horizontal)
        setBottomRightX(*c, getTopLeftX(*c) + pixels);
    else
        setBottomRightY(*c, getTopLeftY(*c) + pixels);
}

bool Trx_DlgDesignerData::findMostLeftCtrl(AcArray<int> ids, int& index) const
{
    bool found = false;
    double left = 0.0;
    for (int k = 0; k < ids.length(); ++k) {
        int i = indexOfId(ids[k]);
        if (i < 0)
            continue;
        double x = getTopLeftX(m_controls[i]);
        // The strict comparison lets the earlier id win when two controls share the same left
        // edge; index stays untouched when none is found.
        if (!found || x < left) {
            found = true;
            left = x;
            index = i;
        }
    }
    return found;
}

void Trx_DlgDesignerData::selectCtrls(const AcArray<int>& ids)
{
    if (!m_rectManager)
        return;
    m_rectManager->clearSelection();
    for (int k = 0; k < ids.length(); ++k)
        m_rectManager->selectById(ids[k], false);
    // TRUE erases the background too, so frames of the former selection disappear along with the
    // repaint.
    if (dialogAlive())
        ::InvalidateRect(m_hDlg, nullptr, TRUE);
}

bool Trx_DlgDesignerData::outlineCurCtrls()
{
    if (!m_rectManager)
        return false;
    AcArray<int> ids;
    m_rectManager->getSelectedIds(ids);
    getSizeFromAllControls();
    int left = -1;
    if (!findMostLeftCtrl(ids, left))
        return false;
    double bottom = getBottomRightY(m_controls[left]);
    for (int k = 0; k < ids.length(); ++k) {
        int i = indexOfId(ids[k]);
        if (i < 0 || i == left)
            continue;
        Trx_DesignerControl& c = m_controls[i];
        // The height has to be read before the bottom edge moves. setHeight then keeps the new
        // bottom and shifts the top: a control from 40 to 58 aligned to 100 ends up from 82 to
        // 100.
        double height = getHeight(c);
        setBottomRightY(c, bottom);
        setHeight(c, height);
    }
    redrawAllControls();
    selectCtrls(ids);
    return true;
}

bool Trx_DlgDesignerData::stickRightCurCtrls()
{
    if (!m_rectManager)
        return false;
    AcArray<int> ids;
    m_rectManager->getSelectedIds(ids);
    if (ids.length() != 2)
        return false;
    getSizeFromAllControls();
    int left = -1;
    if (!findMostLeftCtrl(ids, left))
        return false;
    int other = indexOfId(ids[0]) == left ? indexOfId(ids[1]) : indexOfId(ids[0]);
    if (other < 0 || other == left)
        return false;
    const Trx_DesignerControl& l = m_controls[left];
    Trx_DesignerControl& c = m_controls[other];
    // Read before the left edge changes, since the width is the distance between both edges. Top
    // and bottom come from the left-most control, so only the width survives: with that one
    // spanning 10 to 40, a neighbour 25 wide goes to 40 to 65.
    double width = getWidth(c);
    setTopLeftY(c, getTopLeftY(l));
    setTopLeftX(c, getBottomRightX(l));
    setBottomRightY(c, getBottomRightY(l));
    setBottomRightX(c, getBottomRightX(l) + width);
    redrawAllControls();
    selectCtrls(ids);
    return true;
}

void Trx_DlgDesignerData::printPositions() const
{
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        acutPrintf("**** Control %s ****\n", c.contents.c_str());
        acutPrintf("Left: %f - Right: %f\n", c.topLeftX, c.bottomRightX);
        acutPrintf("Top: %f - Bottom: %f\n", c.topLeftY, c.bottomRightY);
        acutPrintf("********\n");
    }
}
