// CreateImageCheck.h - a dialog's button turned into a check box that shows an icon.
#pragma once

#include "Trx_String.h"

class CWnd;

/// Makes the dialog's button id an automatic check box showing the icon
/// (pushed in while checked when pushLike) with the tooltip; false when the
/// dialog has no such control.
bool CreateImageCheck(CWnd* dialog, int id, int iconId, const Trx_String& tooltip, bool pushLike);
