// trx_afxfile.cpp - MFC's time and file-status classes and its file search.
#include "trx_afxfile.h"

#include <cstring>

#include "trx_files.h"
#include "trx_paths.h"

// The parts are local time, with the month from 1. mktime carries over values out of range, so
// month 13 of 2023 becomes January 2024.
CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 leaves it to mktime to find out whether daylight saving time applies on that date; 0
    // would shift summer times by the saving.
    t.tm_isdst = -1;
    time_ = std::mktime(&t);
}

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

// Nothing is cached: each getter converts time_ again, by the time zone then in force.
std::tm CTime::local() const
{
    std::tm t{};
    localtime_r(&time_, &t);
    return t;
}

int CTime::GetYear() const
{
    return local().tm_year + 1900;
}
int CTime::GetMonth() const
{
    return local().tm_mon + 1;
}
int CTime::GetDay() const
{
    return local().tm_mday;
}
int CTime::GetHour() const
{
    return local().tm_hour;
}
int CTime::GetMinute() const
{
    return local().tm_min;
}
int CTime::GetSecond() const
{
    return local().tm_sec;
}

CString CTime::Format(const char* format) const
{
    if (!format || !*format)
        return CString();
    std::tm t = local();
    // strftime follows LC_TIME, which the process leaves as "C" unless it
    // calls setlocale; the stand-in never does.
    char buffer[512];
    // strftime returns 0 when the text and its terminator don't fit the buffer, so an overlong
    // result comes out with length 0 rather than cut.
    size_t n = std::strftime(buffer, sizeof buffer, format, &t);
    return CString(buffer, static_cast<int>(n));
}

BOOL CFile::GetStatus(LPCTSTR path, CFileStatus& status)
{
    if (!path)
        return FALSE;
    auto found = trx::paths::find(path);
    std::string text = path;
    size_t cut = text.find_last_of("\\/");
    std::string name = cut == std::string::npos ? text : text.substr(cut + 1);
    // A search on the exact name (no wildcards in it) finds the entry itself.
    if (name.find_first_of("*?") != std::string::npos || found.empty())
        return FALSE;
    const auto& entry = found.front();
    status = CFileStatus{};
    // The search reports one time, the last change, and it serves for all three.
    status.m_mtime = status.m_ctime = status.m_atime = CTime(static_cast<time_t>(entry.modified));
    status.m_size = entry.size;
    status.m_attribute = entry.isDirectory ? 0x10 : 0x00;
    // The folder is kept as the caller wrote it and only the name comes from the entry, so a
    // relative path stays relative.
    std::string full = (cut == std::string::npos ? std::string() : text.substr(0, cut + 1)) + entry.name;
    std::strncpy(status.m_szFullName, full.c_str(), MAX_PATH - 1);
    return TRUE;
}

// Collects all matches at once and stands before the first one. The getters give empty values
// until FindNextFile has been called.
BOOL CFileFind::FindFile(LPCTSTR pattern)
{
    Close();
    std::string text = pattern ? pattern : "*.*";
    size_t cut = text.find_last_of("\\/");
    // The root keeps its trailing separator, so GetFilePath can simply join: "C:\data\*.txt" gives
    // "C:\data\".
    root_ = cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
    for (const auto& f : trx::paths::find(text))
        entries_.push_back({f.name, f.isDirectory, f.size, f.modified});
    return entries_.empty() ? FALSE : TRUE;
}

// The result tells whether another entry follows, not whether this step worked. With two entries
// the first call gives TRUE and the second FALSE, though the second entry is then current and
// still has to be handled. Further calls stay on the last entry.
BOOL CFileFind::FindNextFile()
{
    if (next_ < entries_.size()) {
        ++next_;
        started_ = true;
    }
    return next_ < entries_.size() ? TRUE : FALSE;
}

void CFileFind::Close()
{
    root_.clear();
    entries_.clear();
    next_ = 0;
    started_ = false;
}

// The entry the last FindNextFile moved to.
#define TRX_CURRENT (entries_[next_ == 0 ? 0 : next_ - 1])

CString CFileFind::GetFileName() const
{
    return started_ && !entries_.empty() ? CString(TRX_CURRENT.name.c_str()) : CString();
}

CString CFileFind::GetFilePath() const
{
    return started_ && !entries_.empty() ? CString((root_ + TRX_CURRENT.name).c_str()) : CString();
}

CString CFileFind::GetFileTitle() const
{
    if (!started_ || entries_.empty())
        return CString();
    const std::string& name = TRX_CURRENT.name;
    // Only the last extension goes: "a.tar.gz" becomes "a.tar", and a name without a dot stays
    // whole.
    size_t dot = name.find_last_of('.');
    return CString(dot == std::string::npos ? name.c_str() : name.substr(0, dot).c_str());
}

CString CFileFind::GetRoot() const
{
    return CString(root_.c_str());
}

BOOL CFileFind::IsDirectory() const
{
    return started_ && !entries_.empty() && TRX_CURRENT.directory;
}

BOOL CFileFind::IsDots() const
{
    return FALSE;
}

uint64_t CFileFind::GetLength() const
{
    return started_ && !entries_.empty() ? TRX_CURRENT.size : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& time) const
{
    // On FALSE the caller's time is left untouched.
    if (!started_ || entries_.empty())
        return FALSE;
    time = CTime(static_cast<time_t>(TRX_CURRENT.modified));
    return TRUE;
}

#undef TRX_CURRENT
