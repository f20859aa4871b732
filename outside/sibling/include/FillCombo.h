// FillCombo.h - the sibling's filling of combo and list boxes.
#pragma once

#include <afxwin.h>

#include "Trx_StringArray.h"

/// Empties the combo and puts the texts in, in the order given, also when the
/// combo's style sorts: callers use an entry's position as an index.
void FillCombo(CComboBox& combo, const Trx_StringArray& texts);

/// Empties the list box and puts the texts in, in the order given, also when
/// its style sorts.
void FillList(CListBox& list, const Trx_StringArray& texts);
