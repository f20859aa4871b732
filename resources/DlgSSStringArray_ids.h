// DlgSSStringArray_ids.h - ids of the string-grid editor.
#pragma once

#define IDD_DLG_SS_STRINGARRAY 208
#define IDC_SS_STRINGARRAY_ADD 1088
#define IDC_SS_STRINGARRAY_REMOVE 1089
#define IDC_SS_STRINGARRAY_GRID 1196
