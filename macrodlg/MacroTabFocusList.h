// MacroTabFocusList.h - where the focus was on each page of a macro dialog.
#pragma once

#include <Trx_String.h>
#include <afxwin.h>

#include "common/Trx_Array.h"

class Trx_DlgDesignerData;
class Trx_Spread;

/// The remembered focus of one page, by the tab's module name.
class MacroTabFocusItem {
public:
    enum Kind { kNothing = 0, kEditSelection = 1, kGridCell = 2, kControl = 3 };

    Trx_String tabName;
    int kind = kNothing;
    int id = 0;
    int column = 0;
    int row = 0;
    int selStart = 0;
    int selEnd = 0;

    /// Remembers the page's focus window: a grid cell, the selection of a
    /// bolt-count edit, or a control's id; nothing when nothing is focused.
    void save(CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid);
    /// Puts the focus back where save found it.
    void restore(CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid) const;
};

/// The remembered focus of every page of one macro dialog, keyed by the
/// tab's module name (case ignored). Items are never removed.
class MacroTabFocusList : public Trx_Array<MacroTabFocusItem> {
public:
    /// The index of the first item of that tab.
    bool find(const Trx_String& tabName, int& index) const;
    /// Saves the page's focus into the tab's item, made when missing; true.
    bool save(const Trx_String& tabName, CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid);
    /// False when the tab has no item; else the item restores.
    bool restore(const Trx_String& tabName, CWnd* page, Trx_DlgDesignerData& design, Trx_Spread& grid);
};

/// The id of the control that has the focus, an editable combo's inner edit
/// counting as the combo; false when no window has the focus.
bool focusedControlId(int& id);
