// DlgSpreadHost_ids.h - ids of the hidden dialog that holds a bill's sheet.
#pragma once

#define IDD_SPREAD_HOST 248
#define IDC_SPREAD_HOST_SHEET 1196
#define IDB_BILL_ROW_PICTURE 251  // 14 x 17, column 1 of a bill's picture row
