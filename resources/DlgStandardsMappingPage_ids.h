// DlgStandardsMappingPage_ids.h - ids of the standards-mapping settings page
#pragma once

// Numbers the settings page, its controls and its two arrow icons.
#define IDD_STANDARDS_MAPPING_PAGE 8720
#define IDC_MAPPING_ADD 1088
#define IDC_MAPPING_REMOVE 1089
#define IDC_MAPPING_PREVIEW 1196
#define IDC_MAPPING_LIST_FRAME 1440
#define IDC_MAPPING_LIST 1441
#define IDC_MAPPING_DOWN 1442
#define IDC_MAPPING_UP 1443
#define IDC_MAPPING_PREVIEW_FRAME 1444
// Icons run up then down but the buttons down then up, so no fixed offset links them.
#define IDI_MAPPING_UP 261
#define IDI_MAPPING_DOWN 262
