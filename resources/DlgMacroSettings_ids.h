// DlgMacroSettings_ids.h - ids of the macro general-settings dialog.
#pragma once

#define IDD_MACRO_SETTINGS 8141
#define IDC_MSET_TAB 8097
