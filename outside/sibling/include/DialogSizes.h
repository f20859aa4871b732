// DialogSizes.h - dialog sizes and dialog flags kept in the registry.
#pragma once

#include "Trx_String.h"

class CWnd;

// Kept per user under HKEY_CURRENT_USER\Software\Vorlane\Dialogs\<key>:
// the DWORD values "Left", "Top", "Width", "Height" of a dialog's window
// rectangle, and any bool flag of the dialog as a DWORD 0 or 1.

/// The dialog's size: the window rectangle with wholeWindow true (the size a
/// dialog keeps as its minimum), the client rectangle otherwise. False, with
/// both 0, for a null or destroyed window.
bool getDlgSize(CWnd* dialog, int& width, int& height, bool wholeWindow);

/// Applies what is stored under key: the position and the size, or only the
/// position when positionOnly (dialogs of fixed size). False, changing
/// nothing, when nothing is stored.
bool ChangeDlgSize(CWnd* dialog, const char* key, bool positionOnly);
bool ChangeDlgSize(CWnd* dialog, const Trx_String& key, bool positionOnly);

/// Stores the dialog's window rectangle under key.
bool WriteDlgSize(CWnd* dialog, const char* key);
bool WriteDlgSize(CWnd* dialog, const Trx_String& key);

/// A bool flag of a dialog (e.g. "LARGE_DLG" under "DLG_SELECT_MACRO"):
/// false, with value untouched, when none is stored.
bool readDlgRegBool(const Trx_String& dialogKey, const Trx_String& name, bool& value);
bool writeDlgRegBool(const Trx_String& dialogKey, const Trx_String& name, bool value);
