// GetWndClassName.h - the sibling's look-up of a window's class name.
#pragma once

#include <windows.h>

#include "Trx_String.h"

/// The window class name of hwnd ("Edit", "ComboBox", ...); empty for a
/// null or destroyed window.
Trx_String GetWndClassName(HWND hwnd);
