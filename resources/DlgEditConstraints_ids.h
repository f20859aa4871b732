// DlgEditConstraints_ids.h - ids of the constraints editor and its toolbox page.
#pragma once

#define IDD_EDIT_CONSTRAINTS 8715
#define IDC_CONSTR_SELECT_MACRO 1079
#define IDC_CONSTR_MODULE 1088
#define IDC_CONSTR_NEW_MODULE 1090
#define IDC_CONSTR_RENAME_MODULE 1183
#define IDC_CONSTR_REMOVE_MODULE 1089
#define IDC_CONSTR_TAB 8097
#define IDC_CONSTR_SETTINGS 1137
#define IDC_CONSTR_ZOOM 1320

#define IDD_CONSTR_TOOLS 216
#define IDC_TOOL_FIRST 1024  // tool buttons 1024 to 1037; a button's command code is its id less this
#define IDC_TOOL_SYMMETRIC 1027
#define IDC_TOOL_UNUSED 1034
#define IDC_TOOL_LAST 1037
