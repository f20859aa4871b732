// DlgFindReplace_ids.h - ids of the find and replace window.
#pragma once

#define IDD_FIND_REPLACE 218
#define IDC_FIND_REPLACE_BUTTON 1204
#define IDC_FIND_REPLACE_ALL 1205
#define IDC_FIND_LABEL 1206
#define IDC_FIND_TEXT 1207
#define IDC_REPLACE_LABEL 1208
#define IDC_REPLACE_TEXT 1209
