// StandardsMessages.h - the message boxes of the standards engine
#pragma once

#include "Trx_String.h"

/// True when the settings enable the optional messages of the calculation.
bool standardsShowErrors();
/// A message box with the exclamation icon, an OK button and the framework's caption.
void standardsMessageBox(const Trx_String& text);
