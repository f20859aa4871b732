// DlgOpenSave.h - the sibling's file dialog for one file, and the folder of a path.
#pragma once

#include "Trx_String.h"

/// Asks for one file to open (open true) or to save, with files of the
/// extension (given without its dot) offered under the filter text, the
/// title and startPath as the folder to start in. The chosen full path, or
/// "" when the user cancels.
Trx_String DlgOpenSave(bool open, const Trx_String& extension, const Trx_String& filter, const Trx_String& title,
                       const Trx_String& startPath);
/// The folder of a path up to and including its last backslash ("" when none).
Trx_String getPath(const Trx_String& path);
