// Trx_FileHelpers.cpp - existence, times, copies and sizes of files
#include "common/Trx_FileHelpers.h"

#include <trx_files.h>

#include "Trx_StringArray.h"

// Answers questions about files on disk through Win32 and MFC calls, and copies a file when its
// target is out of date. The functions share no state; pathExists relies on fileExists, and
// copyIfNewer compares two times read by getFileTimeOf. Failures show in the results, not as
// messages.
void getBitmapFileSize(const CString& file, int& width, int& height)
{
    width = 0;
    height = 0;
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImage(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return;
    BITMAP info = {};
    if (GetObject(bitmap, sizeof info, &info) != 0) {
        width = info.bmWidth;
        height = info.bmHeight;
    }
    // LoadImage hands over ownership of the bitmap, so it is freed even when GetObject fails.
    DeleteObject(bitmap);
}

bool fileExists(const std::string& path)
{
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

void toStdVector(const Trx_StringArray& texts, std::vector<std::string>& list)
{
    list.clear();
    // A negative length cast to size_t would ask for an enormous reservation.
    list.reserve(static_cast<size_t>(texts.logicalLength > 0 ? texts.logicalLength : 0));
    for (int i = 0; i < texts.logicalLength; ++i)
        list.emplace_back(texts[i].c_str(), static_cast<size_t>(texts[i].length()));
}

bool pathExists(const CString& path)
{
    return fileExists(std::string(static_cast<const char*>(path)));
}

bool getFileTimeOf(const CString& path, CTime& time)
{
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        return false;
    // `time` is written only on success; on failure the caller's value stays.
    time = status.m_mtime;
    return true;
}

bool copyIfNewer(const CString& source, const CString& target)
{
    CTime targetTime;
    if (getFileTimeOf(target, targetTime)) {
        CTime sourceTime;
        // Equal times count as up to date. An existing target is also kept when the source's time
        // cannot be read.
        if (!getFileTimeOf(source, sourceTime) || !(targetTime < sourceTime))
            return false;
    }
    // A missing target comes here without any time check. FALSE lets CopyFile overwrite an
    // existing one.
    return CopyFile(source, target, FALSE) != FALSE;
}
