// SpreadGridHelpers.h - free functions on any window of the spreadsheet control.
#pragma once

#include <afxwin.h>
#include <acarray.h>

#include <string>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "frame/Export.h"

// Each function works on the control window of the sheet given (a Trx_Spread
// or any window of class "fpSpread70") and does nothing for a null sheet.
// Columns and rows count from 1; the row-header column is 0 or -32767.
//
// The four width rules share the control's client width W among the columns
// 1..M and, when option 4 shows it, the row-header column. They never divide
// by zero: a fixed column with no other column beside it leaves the others
// nothing to share, a count beyond the sheet covers the whole sheet, and a
// percentage over no columns shares the width equally.

/// Every column gets an equal share, or one column (the first when
/// fixedFirst, else the last) gets fixedWidth and the others share the rest.
TRX_EXPORT void fitColumnWidths(CWnd* sheet, bool fixedFirst, int fixedWidth);
/// The first (count > 0) or last (count < 0) |count| columns get percentage
/// of the width between them; the others share the rest.
TRX_EXPORT void fitColumnsByPercent(CWnd* sheet, int count, int percentage);
/// Column col (0 or -32767: the row-header column) gets width; the others share the rest.
TRX_EXPORT void fitColumnsAroundFixed(CWnd* sheet, int col, int width);
/// The listed columns get the listed widths; the others share the rest.
TRX_EXPORT void setColumnWidthsByLists(CWnd* sheet, const AcArray<int>& columns, const AcArray<int>& widths);
/// Pixel width of every column from..to.
TRX_EXPORT void setColumnWidthRange(CWnd* sheet, int from, int to, int width);

/// A new font of the sheets' kind: face and height, weight 700 when bold, else
/// 400, character set 1, output precision 2, clipping precision 1; lf gets its
/// description.
HFONT createSheetFont(const std::string& face, int height, bool bold, LOGFONT& lf);
/// The control's text tips show in that font, keeping their current colours.
void setTextTipFont(HWND sheet, const LOGFONT& lf);
/// Items of a combo cell as the control takes them: joined by tabs.
Trx_String joinComboItems(const Trx_StringArray& items);

/// A font of face and height (bold or normal) on the range; with textTips the
/// text tips get it as well.
TRX_EXPORT void setRangeFont(CWnd* sheet, int col1, int row1, int col2, int row2, const std::string& face, int height,
                             bool bold, bool textTips);
TRX_EXPORT void setRangeTypeEdit(CWnd* sheet, int col1, int row1, int col2, int row2);
TRX_EXPORT void setRangeTypeCombo(CWnd* sheet, int col1, int row1, int col2, int row2, const Trx_StringArray& items,
                                  bool flag);
TRX_EXPORT void setColumnTypeCombo(CWnd* sheet, int col, const Trx_StringArray& items);
TRX_EXPORT void setColumnTypeComboList(CWnd* sheet, int col, const std::vector<std::string>& items);

/// A cell type described by a record: kind 0 number, 1 edit, 2 picture.
struct Trx_CellTypeRecord {
    int kind = 1;
    long style = 0;
    long extraStyle = 0;  ///< ORed into style when not 0
    int decimals = 0;
    int maxLength = 0;
    std::string pictureName;
};
TRX_EXPORT void setRangeCellType(CWnd* sheet, const Trx_CellTypeRecord& type, int col1, int row1, int col2, int row2);

/// The text of a cell by kind (0 data, 1 formula, 2 tag, 3 value); false for
/// an empty cell or another kind, with the text left empty.
TRX_EXPORT bool getCellStdText(CWnd* sheet, int col, int row, std::string& text, int kind);
TRX_EXPORT bool getCellString(CWnd* sheet, int col, int row, Trx_String& text, int kind);

/// One more row, inserted below the active cell, which moves onto it.
TRX_EXPORT void insertRowBelowActive(CWnd* sheet);
/// Deletes the active cell's row and opens the cell editor where it was.
TRX_EXPORT void deleteActiveRow(CWnd* sheet);

/// Runs the size and header dialog on the sheet; applies it on OK.
TRX_EXPORT bool editSheetSizeAndHeaders(CWnd* sheet);
