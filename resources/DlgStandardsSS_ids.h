// DlgStandardsSS_ids.h - ids of the hidden standards calculation dialog
#pragma once

#define IDD_DLG_STANDARDS_SS 253
#define IDC_STANDARDS_SHEET 1196
