// FillCombo.cpp - the sibling's filling of combo boxes.
#include "FillCombo.h"

void FillCombo(CComboBox& combo, const Trx_StringArray& texts)
{
    combo.ResetContent();
    // InsertString keeps the position where AddString would sort.
    for (int i = 0; i < texts.logicalLength; ++i)
        combo.InsertString(i, texts[i].c_str());
}

void FillList(CListBox& list, const Trx_StringArray& texts)
{
    list.ResetContent();
    for (int i = 0; i < texts.logicalLength; ++i)
        list.InsertString(i, texts[i].c_str());
}
