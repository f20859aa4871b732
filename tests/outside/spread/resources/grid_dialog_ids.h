// Ids of the dialog that holds a spreadsheet control between two edits.
#pragma once

#define IDD_GRID_DIALOG 9501
#define IDC_BEFORE 9511
#define IDC_GRID 9512
#define IDC_AFTER 9513
