// SSCellTypes.cpp - cell-type makers and their application to cells
#include <trx_paths.h>

#include <algorithm>
#include <iterator>

#include "SpreadWindow.h"

using trxspread::SpreadState;
using trxspread::stateOf;

namespace {

// Resets the caller's record in place and hands the same pointer back, so a maker can test the
// result for null and then fill in its own fields. It has to run first in each maker: a field set
// before it would be wiped. The caller keeps ownership of the record.
LPSS_CELLTYPE fresh(LPSS_CELLTYPE ct, short type, long style)
{
    if (!ct)
        return nullptr;
    // Every field as a new record has it, the texts' room kept: callers
    // fill one record for cell after cell.
    ct->Type = type;
    ct->Style = style;
    ct->MaxLen = 0;
    ct->Decimals = 0;
    ct->Min = 0;
    ct->Max = 0;
    ct->Text.clear();
    std::fill(std::begin(ct->Pict), std::end(ct->Pict), 0);
    std::fill(std::begin(ct->PictType), std::end(ct->PictType), 0);
    ct->PictFile.clear();
    ct->PictData.clear();
    ct->hPict = 0;
    return ct;
}

}  // namespace

// The makers only fill the record; the window is not needed for that, so
// they work before the control exists, as callers build types up front.
LPSS_CELLTYPE SSSetTypeEdit(HWND, LPSS_CELLTYPE ct, long style, int maxLen)
{
    if (!fresh(ct, SS_TYPE_EDIT, style))
        return nullptr;
    ct->MaxLen = maxLen;
    return ct;
}
LPSS_CELLTYPE SSSetTypeStaticText(HWND, LPSS_CELLTYPE ct, long style)
{
    // A static text has nothing beyond its style, so the reset record is already the finished one.
    return fresh(ct, SS_TYPE_STATICTEXT, style);
}
LPSS_CELLTYPE SSSetTypeNumberEx(HWND, LPSS_CELLTYPE ct, long style, short decimals, double min, double max)
{
    if (!fresh(ct, SS_TYPE_NUMBER, style))
        return nullptr;
    // The limits are stored as given; a min above max is not refused here.
    ct->Decimals = decimals;
    ct->Min = min;
    ct->Max = max;
    return ct;
}
LPSS_CELLTYPE SSSetTypeFloat(HWND, LPSS_CELLTYPE ct, long style, short decimals, double min, double max)
{
    if (!fresh(ct, SS_TYPE_FLOAT, style))
        return nullptr;
    ct->Decimals = decimals;
    ct->Min = min;
    ct->Max = max;
    return ct;
}
LPSS_CELLTYPE SSSetTypeInteger(HWND, LPSS_CELLTYPE ct, long min, long max)
{
    if (!fresh(ct, SS_TYPE_INTEGER, 0))
        return nullptr;
    // The limits share the double fields Min and Max with the number and float types, and Decimals
    // stays 0 from the reset.
    ct->Min = static_cast<double>(min);
    ct->Max = static_cast<double>(max);
    return ct;
}
LPSS_CELLTYPE SSSetTypeComboBox(HWND, LPSS_CELLTYPE ct, long style, const char* items)
{
    if (!fresh(ct, SS_TYPE_COMBOBOX, style))
        return nullptr;
    // A null list becomes an empty text, because a std::string must not be assigned a null
    // pointer.
    ct->Text = items ? items : "";
    return ct;
}
LPSS_CELLTYPE SSSetTypeCheckBox(HWND, LPSS_CELLTYPE ct, long style, const char* text, intptr_t pictUp, WORD pictUpType,
                                intptr_t pictDown, WORD pictDownType, intptr_t pictFocusUp, WORD pictFocusUpType,
                                intptr_t pictFocusDown, WORD pictFocusDownType)
{
    if (!fresh(ct, SS_TYPE_CHECKBOX, style))
        return nullptr;
    ct->Text = text ? text : "";
    // Slot order is up, down, focus up, focus down. The type of each picture sits at the same
    // index in PictType, so the two arrays must be changed together.
    ct->Pict[0] = pictUp;
    ct->PictType[0] = pictUpType;
    ct->Pict[1] = pictDown;
    ct->PictType[1] = pictDownType;
    ct->Pict[2] = pictFocusUp;
    ct->PictType[2] = pictFocusUpType;
    ct->Pict[3] = pictFocusDown;
    ct->PictType[3] = pictFocusDownType;
    return ct;
}
LPSS_CELLTYPE SSSetTypeButton(HWND, LPSS_CELLTYPE ct, long style, const char* text)
{
    if (!fresh(ct, SS_TYPE_BUTTON, style))
        return nullptr;
    ct->Text = text ? text : "";
    return ct;
}
LPSS_CELLTYPE SSSetTypePicture(HWND, LPSS_CELLTYPE ct, long style, const char* fileName)
{
    if (!fresh(ct, SS_TYPE_PICTURE, style))
        return nullptr;
    ct->PictFile = fileName ? fileName : "";
    // The file is read now, not when the cell is drawn. If the read fails the maker still returns
    // the record, with the name set and PictData left empty by the reset.
    std::string bytes;
    if (!ct->PictFile.empty() && trx::paths::readFile(ct->PictFile, bytes))
        ct->PictData.assign(bytes.begin(), bytes.end());
    return ct;
}
LPSS_CELLTYPE SSSetTypePictureHandle(HWND hWnd, LPSS_CELLTYPE ct, long style, intptr_t hPict, BOOL deleteHandle)
{
    if (!fresh(ct, SS_TYPE_PICTURE, style))
        return nullptr;
    ct->hPict = hPict;
    // The one maker that looks at the window: with deleteHandle set and a handle that is not 0,
    // the sheet behind hWnd is told to own the picture. Otherwise the record merely carries the
    // handle and the caller remains its owner.
    if (deleteHandle && hPict) {
        if (SpreadState* s = stateOf(hWnd))
            s->sheet.ownPicture(hPict);
    }
    return ct;
}

BOOL SSSetCellType(HWND hWnd, SS_COORD col, SS_COORD row, const SS_CELLTYPE* ct)
{
    // The cell is passed as both corners, which leads to the one-cell branch of the range call.
    return SSSetCellTypeRange(hWnd, col, row, col, row, ct);
}

BOOL SSSetCellTypeRange(HWND hWnd, SS_COORD col, SS_COORD row, SS_COORD col2, SS_COORD row2, const SS_CELLTYPE* ct)
{
    SpreadState* s = stateOf(hWnd);
    if (!s || !ct)
        return FALSE;
    // One cell, the common call: the block it makes is the cell itself.
    if (col == col2 && row == row2 && col != SS_ALLCOLS && row != SS_ALLROWS) {
        // The two "all" markers were kept out of this branch, so col and row are meant as a real
        // cell and a plain check is enough.
        if (!s->sheet.validCell(col, row))
            return FALSE;
        // The cell stores only the index that addType returns, not the record, so the caller may
        // reuse ct for the next cell.
        s->sheet.at(col, row).setType(s->sheet.addType(*ct));
        return TRUE;
    }
    // The loops below need ordered corners, and an "all columns" or "all rows" marker has to be
    // resolved before them.
    if (!s->sheet.normRange(col, row, col2, row2))
        return FALSE;
    // Added once, ahead of the loops, so the whole block shares one index: a block of 3 by 4 cells
    // makes one addType call and 12 setType calls.
    const int32_t index = s->sheet.addType(*ct);
    for (SS_COORD r = row; r <= row2; ++r)
        for (SS_COORD c = col; c <= col2; ++c)
            s->sheet.at(c, r).setType(index);
    return TRUE;
}

BOOL SSGetCellType(HWND hWnd, SS_COORD col, SS_COORD row, LPSS_CELLTYPE ct)
{
    SpreadState* s = stateOf(hWnd);
    if (!s || !ct || !s->sheet.validCell(col, row))
        return FALSE;
    // A valid cell without a type of its own still succeeds, and the caller gets a default-built
    // record. FALSE therefore means no sheet, no record to fill or a bad cell, not "no type set".
    const SS_CELLTYPE* t = s->sheet.typeOf(s->sheet.find(col, row));
    *ct = t ? *t : SS_CELLTYPE();
    return TRUE;
}
