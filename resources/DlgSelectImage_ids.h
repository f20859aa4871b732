// DlgSelectImage_ids.h - ids of the image selection dialog.
#pragma once

#define IDD_SELECT_IMAGE 8719
#define IDC_SELECT_IMAGE_LIST 9091
