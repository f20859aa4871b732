// CCheckComboBox.h - the sibling's combo box with a check mark beside each entry
#pragma once

#include <afxwin.h>

/// A combo box whose entries each carry a check mark. It takes over a
/// template's combo by SubclassDlgItem (or DDX_Control). The marks are kept
/// in the combo window as each entry's item data, so they live and die with
/// the entries; entries are appended in the order given, also when the
/// template's style sorts, because callers use positions as indexes.
class CCheckComboBox : public CComboBox {
public:
    /// Appends text as the last entry, without a mark; its index, or CB_ERR.
    int AddString(LPCTSTR text);
    /// Sets or clears the mark of an entry; CB_ERR for an index outside the entries.
    int SetCheck(int index, BOOL check);
    /// Whether the entry is marked; FALSE for an index outside the entries.
    [[nodiscard]] BOOL GetCheck(int index) const;
};
