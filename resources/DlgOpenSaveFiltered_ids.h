// DlgOpenSaveFiltered_ids.h - ids of the filtered open/save dialog
#pragma once

#define IDI_OPENSAVE_DELETE 206
#define IDD_OPENSAVEFILTERED 231
#define IDC_OPENSAVE_NAME 1043
#define IDC_OPENSAVE_DELETE 1087
#define IDC_OPENSAVE_LIST 1317
#define IDC_OPENSAVE_SECOND_LIST 1382
