// Trx_DlgDesignerFocus.cpp - Tab order, the Tab key and the focus of a design.
#include <ObjectExportNumbers.h>

#include "Trx_DlgDesignerData.h"

// Numbers the controls for Tab and moves the focus along those numbers. sortAllControls collects
// the enabled controls other than labels and group boxes, and sortNextRow takes one row at a time
// off that list until it is empty, counting on from 1. handleTabKey and the focus methods search
// by these numbers, so the order must be computed before they are used.
void Trx_DlgDesignerData::sortAllControls()
{
    AcArray<int> remaining;
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        if (!c.disabled && c.type != Trx_CtrlLabel && c.type != Trx_CtrlGroupBox)
            remaining.append(i);
    }
    int counter = 1;
    while (remaining.length() > 0)
        sortNextRow(remaining, counter);
}

void Trx_DlgDesignerData::sortNextRow(AcArray<int>& remaining, int& counter)
{
    int top = 0;
    for (int k = 1; k < remaining.length(); ++k)
        if (m_controls[remaining[k]].topLeftY < m_controls[remaining[top]].topLeftY)
            top = k;
    // The topmost control sets the row: if it spans 0.10 to 0.16, controls starting at 0.12 or
    // 0.16 join it, while one at 0.20 waits for a later row.
    double rowBottom = m_controls[remaining[top]].bottomRightY;
    AcArray<double> lefts;
    AcArray<int> row;
    for (int k = 0; k < remaining.length();) {
        const Trx_DesignerControl& c = m_controls[remaining[k]];
        if (c.topLeftY <= rowBottom) {
            lefts.append(c.topLeftX);
            row.append(remaining[k]);
            // The next entry slides into position k, so k advances only when nothing is removed.
            remaining.removeAt(k);
        } else {
            ++k;
        }
    }
    ObjectExportSort(lefts, row);
    // counter is shared by all rows: after a row of three, the next row starts at 4.
    for (int k = 0; k < row.length(); ++k)
        m_controls[row[k]].tabOrder = counter++;
}

bool Trx_DlgDesignerData::containsEditableCtrls() const
{
    for (int i = 0; i < getNrControls(); ++i)
        if (!m_controls[i].disabled)
            return true;
    return false;
}

bool Trx_DlgDesignerData::findCtrlWithTabOrder(const int& order, int& index) const
{
    for (int i = 0; i < getNrControls(); ++i)
        if (m_controls[i].tabOrder == order) {
            index = i;
            return true;
        }
    return false;
}

bool Trx_DlgDesignerData::handleTabKey(unsigned int key, Trx_TabMsgHandle& result)
{
    result = Trx_TabNotHandled;
    if (key != VK_TAB || !m_bound || !containsEditableCtrls())
        return false;
    // GetKeyState sets the high bit while the key is down, which makes the value negative.
    bool shift = ::GetKeyState(VK_SHIFT) < 0;
    int id = 0, index = -1;
    if (!getFocusedDynControl(id) || !findCtrlFromResource(id, index))
        return false;
    int order = m_controls[index].tabOrder;
    int next = -1;
    if (shift) {
        // Order 1 is the first place, so Shift+Tab there reports the edge of the design and leaves
        // the focus for the caller to move on.
        if (order <= 1 || !findCtrlWithTabOrder(order - 1, next)) {
            result = Trx_TabBeforeFirst;
            return true;
        }
    } else if (!findCtrlWithTabOrder(order + 1, next)) {
        result = Trx_TabPastLast;
        return true;
    }
    setFocusToCtrl(next);
    result = Trx_TabFocusMoved;
    return true;
}

bool Trx_DlgDesignerData::setFocusToCtrl(const int& index)
{
    CWnd* wnd = nullptr;
    if (!getCtrlPtr(index, wnd) || !::IsWindow(wnd->GetSafeHwnd()))
        return false;
    wnd->SetFocus();
    char className[16] = {};
    ::GetClassName(wnd->GetSafeHwnd(), className, sizeof className);
    // Only a plain edit gets its text selected, from 0 to -1 meaning all of it. A longer class
    // name is cut to 15 characters and cannot match by accident.
    if (Trx_String(className).equal("Edit", false)) {
        wnd->SendMessage(EM_SETSEL, 0, -1);
        wnd->SendMessage(EM_SCROLLCARET, 0, 0);
    }
    return true;
}

bool Trx_DlgDesignerData::setFocusToCtrl(bool first)
{
    if (!containsEditableCtrls())
        return false;
    int index = -1;
    if (first) {
        if (!findCtrlWithTabOrder(1, index))
            return false;
    } else {
        int highest = 0;
        for (int i = 0; i < getNrControls(); ++i)
            if (m_controls[i].tabOrder > highest) {
                highest = m_controls[i].tabOrder;
                index = i;
            }
        // Nothing to focus: the caller tries its next area.
        if (index < 0)
            return false;
    }
    // The int argument picks the overload by index, not this one by bool.
    return setFocusToCtrl(index);
}
