// TimeAndFileHelpers.h - the sibling's clock and its helpers on file names.
#pragma once

#include "Trx_String.h"

class CTime;

/// The current time, or the time fixed by setCurrentTimeForTests.
void getCurrentTime(CTime& time);
/// The text after the last backslash (or '/') of path; all of it when there is none.
void getFileName(const Trx_String& path, Trx_String& name);
/// Cuts the extension: from the last '.' of the name's last component on.
void removeExtension(Trx_String& name);
/// Deletes the file; false for an empty path, a folder or a missing file.
bool deleteFile(const Trx_String& path);

namespace trx::sibling {

/// Makes getCurrentTime answer this time; null lets the clock run again.
void setCurrentTimeForTests(const CTime* time);

}  // namespace trx::sibling
