// DlgProfCuts_ids.h - ids of the profile-cuts dialog
#pragma once

#define IDI_PROFCUTS_REMOVE 206
#define IDI_PROFCUTS_PICK 217
#define IDD_PROF_CUTS 235
#define IDC_PROFCUTS_REMOVE 1087
#define IDC_PROFCUTS_CUTS 1339
#define IDC_PROFCUTS_KEEP_PREVIEWS 1340
#define IDC_PROFCUTS_PICK 1341
