// MacroTabBinding.h - a macro tab's designed controls bound to the tab's items.
#pragma once

#include <MacroData.h>
#include <Trx_StringArray.h>

#include "designer/Trx_DesignerControl.h"
#include "designer/Trx_DlgDesignerData.h"

/// The rotations a profile group offers: 0, 90, 180 and 270 with the degree
/// sign (byte 0xB0), then the varies text.
Trx_StringArray rotationChoices();
/// A button text that fits the control's width, else "...".
Trx_String shortenedButtonText(const Trx_DlgDesignerData& design, const Trx_DesignerControl& c, const Trx_String& text);
/// Binds one designed control to the tab item its texts name: sets what it
/// shows and the item's control reference. False when it names no item of
/// the tab, so that the control is removed.
bool bindDesignerControl(MacroTabData& tab, Trx_DlgDesignerData& design, Trx_DesignerControl& c);
/// Reads the tab's design (below the design root) for the dialog in run mode,
/// binds every control, removes those bound to nothing and draws the rest.
/// False when the tab has no design name.
bool loadTabDesign(CDialog* dialog, MacroTabData& tab, Trx_DlgDesignerData& design);
