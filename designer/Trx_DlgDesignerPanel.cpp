// Trx_DlgDesignerPanel.cpp - the dialog designer's property panel: type, contents and extra text.
#include <Trx_Texts.h>

#include <initializer_list>

#include "Trx_DlgDesignerData.h"

namespace {

// Shows the selected control's type, contents and extra text in the designer's panel and takes the
// user's edits back into its record. updatePropsOfCurSel fills the panel through updateProps;
// propsOfCurSelUpdated goes the other way through readProps and then refreshes the drawn windows.
// Both work only in design mode with a rectangle manager. They share m_updating, which keeps
// filling the panel from being mistaken for an edit. A control's type number is also its row in
// the type combo.
Trx_String joinedTexts(std::initializer_list<int> numbers)
{
    Trx_String text;
    for (int n : numbers) {
        if (!text.isEmpty())
            text += ';';
        text += Trx_String(dialString(n));
    }
    return text;
}

// A type not listed, such as 27, gets an empty label, though updateProps still enables its
// contents field.
Trx_String contentsLabel(int type)
{
    switch (type) {
        case 0:
        case 1:
        case 25:
        case 26:
        case 29:
            return dialString(827);
        case 2:
        case 3:
            return dialString(828);
        case 4:
        case 5:
        case 6:
            return dialString(829);
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            return dialString(830);
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
            return dialString(831);
        case 28:
            return dialString(1406);
        case 30:
            return dialString(1429);
        default:
            return Trx_String();
    }
}

// The extra text's label; false for the types that have no extra text.
bool extraLabel(int type, Trx_String& label)
{
    // Several numbers give one label with the texts separated by semicolons. Types 25 and 26
    // differ only in the third text.
    switch (type) {
        case 0:
        case 1:
            label = joinedTexts({1403});
            return true;
        case 3:
            label = joinedTexts({833});
            return true;
        case 23:
            label = joinedTexts({834});
            return true;
        case 25:
            label = joinedTexts({1316, 1317, 1318, 1319});
            return true;
        case 26:
            label = joinedTexts({1316, 1317, 1320, 1319});
            return true;
        case 27:
            label = joinedTexts({1342});
            return true;
        case 29:
            label = joinedTexts({828});
            return true;
        case 30:
            label = joinedTexts({705, 1430, 1431});
            return true;
        default:
            return false;
    }
}

// A missing window is skipped, so the two label windows are optional in the panel.
void show(CWnd* wnd, const Trx_String& text, bool enable)
{
    if (!wnd)
        return;
    wnd->SetWindowText(text.c_str());
    wnd->EnableWindow(enable ? TRUE : FALSE);
}

CString textOf(CWnd* wnd)
{
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return text;
}

}  // namespace

// An id of 0 stands for a panel field that is not there. The window is looked up at each use, as
// MFC may hand out temporary objects that must not be kept.
CWnd* Trx_DlgDesignerData::panelWindow(int id) const
{
    if (!dialogAlive() || id == 0)
        return nullptr;
    return CWnd::FromHandle(m_hDlg)->GetDlgItem(id);
}

void Trx_DlgDesignerData::updatePropsOfCurSel()
{
    if (!m_designMode || !m_rectManager)
        return;
    // The panel's own change notices must not be taken for edits.
    bool was = m_updating;
    // The earlier value is put back instead of false, so a call made while the flag is already set
    // does not clear it too early.
    m_updating = true;
    updateProps(getCurSel());
    m_updating = was;
}

void Trx_DlgDesignerData::updateProps(const int& index)
{
    auto* types = static_cast<CComboBox*>(panelWindow(m_typeComboId));
    CWnd* contents = panelWindow(m_contentsEditId);
    CWnd* extra = panelWindow(m_extraEditId);
    if (!types || !contents || !extra)
        return;
    CWnd* contentsLabelWnd = panelWindow(m_contentsLabelId);
    CWnd* extraLabelWnd = panelWindow(m_extraLabelId);
    const Trx_DesignerControl* c = getControl(index);
    // Without a valid selection all fields are emptied and disabled, so nothing can be typed for
    // no control.
    if (!c) {
        types->SetCurSel(-1);
        show(types, "", false);
        show(contents, "", false);
        show(extra, "", false);
        show(contentsLabelWnd, "", false);
        show(extraLabelWnd, "", false);
        return;
    }
    types->SetCurSel(c->type);
    types->EnableWindow(TRUE);
    show(contentsLabelWnd, contentsLabel(c->type), true);
    show(contents, c->contents, true);
    Trx_String label;
    if (extraLabel(c->type, label)) {
        show(extraLabelWnd, label, true);
        show(extra, c->getMergedExtComboList(), true);
    } else {
        show(extraLabelWnd, "", false);
        show(extra, "", false);
    }
}

void Trx_DlgDesignerData::readProps(const int& index)
{
    Trx_DesignerControl* c = getControlWrite(index);
    auto* types = static_cast<CComboBox*>(panelWindow(m_typeComboId));
    if (!c || !types)
        return;
    int type = types->GetCurSel();
    // With no row selected GetCurSel gives -1, and the control keeps its type.
    if (type >= 0 && type < kTrxControlTypeCount)
        c->type = static_cast<Trx_ControlType>(type);
    c->contents = Trx_String(static_cast<const char*>(textOf(panelWindow(m_contentsEditId))));
    // The extra text is read for every type, including those whose field updateProps leaves empty.
    c->setSplitExtComboList(Trx_String(static_cast<const char*>(textOf(panelWindow(m_extraEditId)))));
}

void Trx_DlgDesignerData::propsOfCurSelUpdated()
{
    if (m_updating || !m_designMode || !m_rectManager)
        return;
    int index = getCurSel();
    if (index < 0)
        return;
    // A copy is needed, because readProps overwrites the record in place and the old values are
    // compared below.
    Trx_DesignerControl before = m_controls[index];
    readProps(index);
    const Trx_DesignerControl& after = m_controls[index];
    // New contents only need the window's text changed; the window itself stays.
    if (!(after.contents == before.contents)) {
        if (CWnd* wnd = drawnWindow(after.id)) {
            wnd->Invalidate(TRUE);
            wnd->SetWindowText(after.contents.c_str());
        }
    }
    if (after.type != before.type) {
        // The window's kind and style are chosen from the type at creation, so a new type means
        // creating the windows again. That clears the selection and deletes the old rectangles, so
        // the control is selected again by its saved id.
        int id = after.id;
        getSizeFromAllControls();
        redrawAllControls();
        m_rectManager->selectById(id, true);
    }
}
