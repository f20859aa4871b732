// DlgEditLibSections_ids.h - ids of the section-library editor and its groups and types pages.
#pragma once

#define IDD_EDIT_SECTIONLIB 209
#define IDD_EDITLIB_GROUPS 8138
#define IDD_EDITLIB_TYPES 8139
#define IDC_EDITLIB_TAB 8097
// Shared by the groups and types pages.
#define IDC_EDITLIB_NEW 1189
#define IDC_EDITLIB_REMOVE 1190
#define IDC_EDITLIB_ENABLED 1185
#define IDC_EDITLIB_PICTURE_LABEL 1186
#define IDC_EDITLIB_NAMES_FRAME 1188
#define IDC_EDITLIB_NAMES 1193
#define IDC_EDITLIB_PICTURE 1195
// The groups page.
#define IDC_EDITLIB_GROUP_FRAME 1108
#define IDC_EDITLIB_GROUPS 1194
// The types page.
#define IDC_EDITLIB_TYPE_FRAME 1081
#define IDC_EDITLIB_GROUP_LABEL 1187
#define IDC_EDITLIB_TABLE_LABEL 1192
#define IDC_EDITLIB_TYPE_GROUP 1196
#define IDC_EDITLIB_TYPE_TABLE 1198
#define IDC_EDITLIB_TYPES 1199
