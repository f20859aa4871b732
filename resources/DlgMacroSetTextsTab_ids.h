// DlgMacroSetTextsTab_ids.h - ids of the texts page of the macro settings.
#pragma once

#define IDD_MACRO_SET_TEXTS 215
#define IDC_MST_SECOND 1018
#define IDC_MST_NOTE 1175
#define IDC_MST_FIRST_LABEL 1180
#define IDC_MST_SECOND_LABEL 1181
#define IDC_MST_FIRST 1182
#define IDC_MST_GRID 1196
