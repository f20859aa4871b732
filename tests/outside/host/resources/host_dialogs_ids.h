// host_dialogs_ids.h - ids of the host stand-in's test dialog.
#pragma once

#define IDD_HOST_PICK 100
#define IDC_HOST_PICK 1001
