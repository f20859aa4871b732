// DlgMacroSetVarsTab_ids.h - ids of the variables page of the macro settings.
#pragma once

#define IDD_MACRO_SET_VARS 214
#define IDC_MSV_GRID 1001
#define IDC_MSV_ADD 1088
#define IDC_MSV_DELETE 1089
#define IDC_MSV_NOTE 1175
#define IDC_MSV_FIRST_LABEL 1363
#define IDC_MSV_FIRST 1364
#define IDC_MSV_SECOND_LABEL 1365
#define IDC_MSV_SECOND 1366
#define IDC_MSV_NUMBER_LABEL 1367
#define IDC_MSV_NUMBER 1368
