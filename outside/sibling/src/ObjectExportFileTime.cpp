// ObjectExportFileTime.cpp - a file's modification time as MFC's CTime.
#include "ObjectExportFiles.h"

#include "trx_afxfile.h"
#include "trx_paths.h"

bool ObjectExportGetFileTime(const Trx_String& path, CTime& time)
{
    int64_t seconds = 0;
    if (!trx::paths::fileTime(path.str(), seconds))
        return false;
    time = CTime(static_cast<time_t>(seconds));
    return true;
}
