// MacroTabFocusList.h - where the focus was on each page of a macro dialog.
#pragma once

#include <Trx_String.h>

#include "common/Trx_Array.h"

/// The remembered focus of one page: the tab's module name, what held the
/// focus (0 designed control, 1 bolt count edit, 2 grid cell, 3 fixed
/// control), its id, the grid cell and the edit selection.
class MacroTabFocusItem {
public:
    Trx_String tabName;
    int kind = 0;
    int id = 0;
    int column = 0;
    int row = 0;
    int selStart = 0;
    int selEnd = 0;
};

/// The remembered focus of every page, keyed by module name (case ignored).
class MacroTabFocusList : public Trx_Array<MacroTabFocusItem> {
public:
    /// The item of a tab, or null.
    MacroTabFocusItem* find(const Trx_String& tabName)
    {
        for (int i = 0; i < logicalLength; ++i)
            if ((*this)[i].tabName.equal(tabName, false))
                return &(*this)[i];
        return nullptr;
    }
};
