// DlgFormulas_ids.h - ids of the formula evaluator dialog.
#pragma once

// Gives the dialog template and its controls numbers that need be unique only within this one
// dialog.
#define IDD_DLG_FORMULAS          133
#define IDC_FORMULAS_FILE         1000
#define IDC_FORMULAS_SAVE         1001
#define IDC_FORMULAS_SHEET        1004
// The three style ids are consecutive, so 1005 to 1007 can be handled as one range.
#define IDC_FORMULAS_STYLE_DEFAULT 1005
#define IDC_FORMULAS_STYLE_A1     1006
#define IDC_FORMULAS_STYLE_R1C1   1007
#define IDC_FORMULAS_UNUSED       1008
#define IDC_FORMULAS_LOAD         1087
#define IDC_FORMULAS_AUTOCALC     1106
#define IDC_FORMULAS_RECALC       1107
