// warnInvalidFileName.h - the sibling's check of a name that is to become a file name.
#pragma once

#include "Trx_String.h"

/// True when a file of that name, without folder, cannot be made safely in
/// the folder it is meant for: the name is empty or holds a path separator,
/// "..", a drive colon, a control character or one of * ? " < > |. The user
/// is then told so in a message box (exclamation icon, OK) and the caller
/// keeps the name from being used.
bool warnInvalidFileName(const Trx_String& name);
