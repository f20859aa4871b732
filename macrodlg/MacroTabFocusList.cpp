// MacroTabFocusList.cpp - saving and restoring the focus of a macro page.
#include "macrodlg/MacroTabFocusList.h"

#include <GetWndClassName.h>

#include "designer/Trx_DlgDesignerData.h"
#include "spreadsheet/Trx_Spread.h"

namespace {

// Remembers where the keyboard focus is on a page and puts it back later, with one item per tab
// name. Saving sorts the focus into a grid cell, a bolt-count edit with its selection, or a plain
// control id, and restoring switches on that stored kind. Controls are looked up again by id when
// restoring, so no window pointer is kept between the two calls.
bool isClass(HWND hwnd, const char* name)
{
    return GetWndClassName(hwnd).equal(name, false);
}

}  // namespace

bool focusedControlId(int& id)
{
    HWND focus = ::GetFocus();
    if (!focus)
        return false;
    // The focus inside an editable combo is its inner edit, whose id (1001)
    // a page may also give its grid: the combo is what holds the focus.
    HWND parent = ::GetParent(focus);
    if (parent && isClass(parent, "ComboBox"))
        focus = parent;
    id = ::GetDlgCtrlID(focus);
    return true;
}

void MacroTabFocusItem::save(CWnd*, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    // An item is reused at each save of its tab, so the kind is reset first. When nothing has the
    // focus, the early return then leaves kNothing, and an older id or cell still in the fields is
    // ignored.
    kind = kNothing;
    if (grid.GetSafeHwnd() && Trx_Spread::focusIsSpread()) {
        kind = kGridCell;
        column = grid.getSelectedCol();
        row = grid.getSelectedRow();
        return;
    }
    int focused = 0;
    if (!focusedControlId(focused))
        return;
    id = focused;
    // Set before the bolt-count checks, so that each early return below still leaves an item that
    // restores by id.
    kind = kControl;
    if (!design.isTypeBoltCount(focused) || !design.isADynControl(focused))
        return;
    Trx_DesignerControl* control = design.getControlFromRes(focused);
    CEdit* edit = control ? control->getEditPtr(design.getDlgPtr()) : nullptr;
    if (!edit || !edit->GetSafeHwnd())
        return;
    // EM_GETSEL packs the start into the low word and the end into the high word of its result.
    DWORD sel = static_cast<DWORD>(edit->SendMessage(EM_GETSEL, 0, 0));
    selStart = LOWORD(sel);
    selEnd = HIWORD(sel);
    kind = kEditSelection;
}

void MacroTabFocusItem::restore(CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid) const
{
    switch (kind) {
        case kEditSelection: {
            Trx_DesignerControl* control = design.getControlFromRes(id);
            CEdit* edit = control ? control->getEditPtr(design.getDlgPtr()) : nullptr;
            if (!edit || !edit->GetSafeHwnd())
                return;
            edit->SetFocus();
            edit->SendMessage(EM_SETSEL, selStart, selEnd);
            edit->SendMessage(EM_SCROLLCARET, 0, 0);
            break;
        }
        case kGridCell:
            if (!grid.GetSafeHwnd())
                return;
            grid.SetFocus();
            grid.selectBlock(column, row, column, row);
            break;
        case kControl: {
            CWnd* control = page ? page->GetDlgItem(id) : nullptr;
            if (!control)
                return;
            control->SetFocus();
            if (isClass(control->GetSafeHwnd(), "Edit")) {
                // The range 0 to -1 selects the whole text, since no selection was stored for this
                // kind. A combo box fails the class test and only gets the focus.
                control->SendMessage(EM_SETSEL, 0, -1);
                control->SendMessage(EM_SCROLLCARET, 0, 0);
            }
            break;
        }
        default:
            break;
    }
}

bool MacroTabFocusList::find(const Trx_String& tabName, int& index) const
{
    for (int i = 0; i < logicalLength; ++i)
        if ((*this)[i].tabName.equal(tabName, false)) {
            index = i;
            return true;
        }
    return false;
}

bool MacroTabFocusList::save(const Trx_String& tabName, CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    int index = -1;
    if (!find(tabName, index)) {
        MacroTabFocusItem item;
        item.tabName = tabName;
        append(item);
        index = logicalLength - 1;
    }
    (*this)[index].save(page, design, grid);
    return true;
}

bool MacroTabFocusList::restore(const Trx_String& tabName, CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid)
{
    int index = -1;
    if (!find(tabName, index))
        return false;
    (*this)[index].restore(page, design, grid);
    return true;
}
