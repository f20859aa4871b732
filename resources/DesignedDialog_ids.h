// DesignedDialog_ids.h - ids of the designed dialogs' resources
#pragma once

#define IDI_FLEXFIX 239
