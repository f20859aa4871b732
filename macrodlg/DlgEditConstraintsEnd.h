// DlgEditConstraintsEnd.h - ending the modeless constraints editor.
#pragma once

#include "frame/Export.h"

class DlgEditConstraints;

/// The open modeless constraints editor, null when none is open.
extern DlgEditConstraints* gEditConstrDlg;

/// Destroys the modeless constraints editor when one is open and re-posts
/// the command prompt; nothing at all when none is open.
TRX_EXPORT void EndDlgEditConstraints();
