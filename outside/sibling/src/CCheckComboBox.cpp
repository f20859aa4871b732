// CCheckComboBox.cpp - the sibling's combo box with a check mark beside each entry
#include "CCheckComboBox.h"

int CCheckComboBox::AddString(LPCTSTR text)
{
    // A sorted style would move the entry; the mark goes with a position.
    int index = InsertString(-1, text);
    if (index >= 0)
        SetItemData(index, 0);
    return index;
}

int CCheckComboBox::SetCheck(int index, BOOL check)
{
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    return SetItemData(index, check ? 1 : 0);
}

BOOL CCheckComboBox::GetCheck(int index) const
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    return GetItemData(index) != 0 ? TRUE : FALSE;
}
