// DlgMacroTab_ids.h - ids of the macro dialog's page for tabs of kinds 0, 1 and 3
#pragma once

#define IDD_MACRO_TAB 8137
#define IDC_MTAB_GRID 1001
#define IDC_MTAB_COMPOSITION 1091
#define IDC_MTAB_DIAMETER 1092
#define IDC_MTAB_COMPOSITION_LABEL 1109
#define IDC_MTAB_DIAMETER_LABEL 1110
#define IDC_MTAB_ADVANCED 1114
