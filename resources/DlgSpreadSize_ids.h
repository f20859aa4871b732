// DlgSpreadSize_ids.h - ids of the sheet size and header dialog.
#pragma once

// Numbers the dialog template and its controls, where each even id from 1016 to 1022 is a label
// and the next odd id its field, as with 1016 and 1017.
#define IDD_SPREAD_SIZE            176
#define IDC_SIZE_ROW_PREVIEW       1002
#define IDC_SIZE_COLUMNS_LABEL     1016
#define IDC_SIZE_COLUMNS           1017
#define IDC_SIZE_ROWS_LABEL        1018
#define IDC_SIZE_ROWS              1019
#define IDC_SIZE_ROW_HEIGHT_LABEL  1020
#define IDC_SIZE_ROW_HEIGHT        1021
#define IDC_SIZE_COL_WIDTH_LABEL   1022
#define IDC_SIZE_COL_WIDTH         1023
#define IDC_SIZE_COLUMN_PREVIEW    1025
#define IDC_SIZE_COLUMN_HINT       1026
#define IDC_SIZE_ROW_HINT          1027
