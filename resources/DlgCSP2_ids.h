// DlgCSP2_ids.h - ids of the cutting-stock dialog and its button icons
#pragma once

#define IDD_CSP2 8122
// The module's shared row icons, drawn once with the other buttons that add and remove.
#define IDI_CSP2_DELETE_ROW 206
#define IDI_CSP2_ADD_ROW 212
#define IDI_CSP2_OPEN 232
#define IDI_CSP2_SAVE 233
#define IDC_CSP2_GRID1 1321
#define IDC_CSP2_GRID2 1322
#define IDC_CSP2_GRID3 1323
#define IDC_CSP2_NEW_SET 8590
#define IDC_CSP2_DELETE_SET 8591
#define IDC_CSP2_RUN 8592
#define IDC_CSP2_OPEN2 8600
#define IDC_CSP2_ADD1 8601
#define IDC_CSP2_SAVE2 8602
#define IDC_CSP2_OPEN3 8603
#define IDC_CSP2_SAVE3 8604
#define IDC_CSP2_DELETE1 8605
#define IDC_CSP2_ADD2 8606
#define IDC_CSP2_DELETE2 8607
#define IDC_CSP2_ADD3 8608
#define IDC_CSP2_DELETE3 8609
#define IDC_CSP2_SET_LABEL 9035
#define IDC_CSP2_SETS 9036
#define IDC_CSP2_FRAME 9037
#define IDC_CSP2_FRAME1 9038
#define IDC_CSP2_FRAME2 9041
#define IDC_CSP2_FRAME3 9043
#define IDC_CSP2_EACH_FILE 9074
