// fpspread_celltypes.h - the fixed cell-type numbers of the spreadsheet control
#pragma once

// The number SSGetCellType reports in SS_CELLTYPE::Type. Callers branch on
// these numbers, so they never change:
//   8       is a picture (file or handle); width fitting skips it,
//   10, 12  hold whole numbers (12 is the check box, "1" or "0"),
//   14..16  hold reals.
// A cell that was never given a type is an edit cell.
#define SS_TYPE_EDIT 1
#define SS_TYPE_STATICTEXT 2
#define SS_TYPE_BUTTON 3
#define SS_TYPE_COMBOBOX 4
#define SS_TYPE_PICTURE 8
#define SS_TYPE_INTEGER 10
#define SS_TYPE_CHECKBOX 12
#define SS_TYPE_FLOAT 14
#define SS_TYPE_NUMBER 15
