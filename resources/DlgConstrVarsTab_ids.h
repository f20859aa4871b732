// DlgConstrVarsTab_ids.h - ids of the variables page of the constraints editor.
#pragma once

#define IDD_CONSTR_VARS 8099
#define IDC_CVARS_VAR_GRID 1127
#define IDC_CVARS_DIM_GRID 1128
#define IDC_CVARS_EQUATIONS 1129
#define IDC_CVARS_VAR_GROUP 1130
#define IDC_CVARS_INSERT 1131
#define IDC_CVARS_DELETE 1132
#define IDC_CVARS_DIM_GROUP 1133
#define IDC_CVARS_EQ_GROUP 1134
