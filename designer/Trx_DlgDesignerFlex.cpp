// Trx_DlgDesignerFlex.cpp - the groups of flexible/fixed buttons of a design.
#include <DlgCtrlHelpers.h>

#include "Trx_DlgDesignerData.h"

// Finds flexible/fixed buttons and reads, sets or hides them. A button is known by two texts, its
// group in flexTexts[0] and its variable in contents, both compared without regard to case. The
// lookups scan the control list and answer list indexes, which hold only until the list changes;
// the check state itself lives in the drawn window and is reached through the control's id.
bool Trx_DlgDesignerData::getFlexBtnsInGroup(const Trx_String& group, AcArray<int>& all, AcArray<int>& withText3) const
{
    all.removeAll();
    withText3.removeAll();
    if (group.isEmpty())
        return true;
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        if (c.type != Trx_CtrlFlexFix || !c.flexTexts[0].equal(group, false))
            continue;
        all.append(i);
        if (!c.flexTexts[2].isEmpty())
            withText3.append(i);
    }
    return true;
}

void Trx_DlgDesignerData::getFlexBtnsGroups(Trx_StringArray& groups) const
{
    groups.setLogicalLength(0);
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        // The first spelling met is the one kept: buttons in "Door" and "DOOR" give the single
        // entry "Door".
        if (c.type == Trx_CtrlFlexFix && !groups.contains(c.flexTexts[0], false))
            groups.append(c.flexTexts[0]);
    }
}

bool Trx_DlgDesignerData::findFlexButton(const Trx_String& group, const Trx_String& variable, int& index) const
{
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        // With two buttons of the same group and variable, the first in list order wins.
        if (c.type == Trx_CtrlFlexFix && c.flexTexts[0].equal(group, false) && c.contents.equal(variable, false)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool Trx_DlgDesignerData::getAllFlexVarsOfGroup(const Trx_String& group, Trx_StringArray& variables) const
{
    variables.setLogicalLength(0);
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        // Unlike the group list, repeated names are kept, so there is one entry per button, in
        // list order. A group without buttons gives an empty list and still true.
        if (c.type == Trx_CtrlFlexFix && c.flexTexts[0].equal(group, false))
            variables.append(c.contents);
    }
    return true;
}

bool Trx_DlgDesignerData::getFlexBtnGroupName(const int& id, Trx_String& group, Trx_String& variable) const
{
    int index = -1;
    // The lookup runs first and fills index, which the type test then relies on. Both outputs stay
    // untouched on failure.
    if (!findCtrlFromResource(id, index) || m_controls[index].type != Trx_CtrlFlexFix)
        return false;
    group = m_controls[index].flexTexts[0];
    variable = m_controls[index].contents;
    return true;
}

bool Trx_DlgDesignerData::getSetFlexBtnStatus(const bool& set, const int& index, int& status)
{
    const Trx_DesignerControl* c = getControl(index);
    if (!c || c->type != Trx_CtrlFlexFix)
        return false;
    CWnd* wnd = drawnWindow(c->id);
    if (!wnd)
        return false;
    // The cast relies on the type test above, which lets only flexible/fixed controls through.
    auto* button = static_cast<CButton*>(wnd);
    if (set) {
        // Check state 2 is the indeterminate one of a three-state button. It wraps to 0, so a
        // caller that counts the state up goes 0, 1, 0.
        if (status == 2)
            status = 0;
        button->SetCheck(status);
    } else {
        status = button->GetCheck();
    }
    return true;
}

bool Trx_DlgDesignerData::getFlexBtnStatus(const int& index, int& status)
{
    return getSetFlexBtnStatus(false, index, status);
}

bool Trx_DlgDesignerData::setFlexBtnStatus(const Trx_String& group, const Trx_String& variable, const int& status)
{
    int index = -1;
    if (!findFlexButton(group, variable, index))
        return false;
    // The shared routine may change the status it is given, so it gets a local copy of the const
    // argument.
    int value = status;
    return getSetFlexBtnStatus(true, index, value);
}

bool Trx_DlgDesignerData::hideAllFlexBtns(const Trx_String& group)
{
    CWnd* dlg = dialogAlive() ? CWnd::FromHandle(m_hDlg) : nullptr;
    for (int i = 0; i < getNrControls(); ++i) {
        const Trx_DesignerControl& c = m_controls[i];
        if (c.type == Trx_CtrlFlexFix && c.flexTexts[0].equal(group, false))
            ShowOrHideCtrl(dlg, c.id, false);
    }
    return true;
}
