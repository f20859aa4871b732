// DlgMacroSetListsTab_ids.h - ids of the lists page of the macro settings.
#pragma once

#define IDD_MACRO_SET_LISTS 8718
#define IDC_MSL_GRID 1001
#define IDC_MSL_ADD 1088
#define IDC_MSL_DELETE 1089
#define IDC_MSL_NOTE 1175
#define IDC_MSL_LIST_LABEL 1280
#define IDC_MSL_PICTURE_LABEL 1281
#define IDC_MSL_LIST 1282
#define IDC_MSL_ENTRIES_LABEL 1318
#define IDC_MSL_PICTURE 1322
