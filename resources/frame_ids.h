// frame_ids.h - resource ids of the module frame.
#pragma once

#define IDB_CHECKED 8134    // check-box cell picture, checked
#define IDB_UNCHECKED 8136  // check-box cell picture, empty
