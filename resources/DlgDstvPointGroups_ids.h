// DlgDstvPointGroups_ids.h - ids of the DSTV weld-point groups dialog
#pragma once

#define IDD_DSTV_POINT_GROUPS 234
#define IDC_DSTVGROUPS_EDIT 1334
#define IDC_DSTVGROUPS_STANDARD 1335
#define IDC_DSTVGROUPS_LIST 1336
#define IDC_DSTVGROUPS_NEW 1337
#define IDC_DSTVGROUPS_DELETE 1338
