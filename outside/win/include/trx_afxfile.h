// trx_afxfile.h - MFC's time and file-status classes and its file search,
// over the path service. Include it where CTime, CFile::GetStatus or
// CFileFind are used.
#pragma once

#include <afxstr.h>
#include <windows.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#define TRX_HAS_AFX_FILE 1

/// A point in time in whole seconds, read and shown in local time.
class CTime {
public:
    CTime() = default;
    CTime(time_t seconds) : time_(seconds) {}
    /// A local date and time; fields as the C library's (month 1..12).
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime();

    [[nodiscard]] time_t GetTime() const { return time_; }
    [[nodiscard]] int GetYear() const;
    [[nodiscard]] int GetMonth() const;
    [[nodiscard]] int GetDay() const;
    [[nodiscard]] int GetHour() const;
    [[nodiscard]] int GetMinute() const;
    [[nodiscard]] int GetSecond() const;
    /// strftime in the "C" locale, so month names are English.
    [[nodiscard]] CString Format(const char* format) const;

    friend bool operator==(CTime a, CTime b) { return a.time_ == b.time_; }
    friend bool operator!=(CTime a, CTime b) { return a.time_ != b.time_; }
    friend bool operator<(CTime a, CTime b) { return a.time_ < b.time_; }
    friend bool operator>(CTime a, CTime b) { return a.time_ > b.time_; }
    friend bool operator<=(CTime a, CTime b) { return a.time_ <= b.time_; }
    friend bool operator>=(CTime a, CTime b) { return a.time_ >= b.time_; }

private:
    [[nodiscard]] std::tm local() const;
    time_t time_ = 0;
};

/// What CFile::GetStatus answers about a file or folder.
struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    uint64_t m_size = 0;
    BYTE m_attribute = 0;
    char m_szFullName[MAX_PATH] = {};
};

/// Only the static status query of MFC's file class is used.
class CFile {
public:
    /// False when the path does not resolve to an existing file or folder.
    static BOOL GetStatus(LPCTSTR path, CFileStatus& status);
};

/// Searches a folder: FindFile, then FindNextFile until it answers FALSE
/// (the found entry is the current one after every call that found one).
class CFileFind {
public:
    CFileFind() = default;
    virtual ~CFileFind() = default;

    BOOL FindFile(LPCTSTR pattern = nullptr);
    /// Moves to the next entry; FALSE when the current one is the last.
    BOOL FindNextFile();
    void Close();

    [[nodiscard]] CString GetFileName() const;
    [[nodiscard]] CString GetFilePath() const;
    [[nodiscard]] CString GetFileTitle() const;
    [[nodiscard]] CString GetRoot() const;
    [[nodiscard]] BOOL IsDirectory() const;
    /// Never true: searches report no "." and "..".
    [[nodiscard]] BOOL IsDots() const;
    [[nodiscard]] uint64_t GetLength() const;
    BOOL GetLastWriteTime(CTime& time) const;

private:
    struct Entry {
        std::string name;
        bool directory = false;
        uint64_t size = 0;
        int64_t modified = 0;
    };
    std::string root_;  // folder with its trailing backslash
    std::vector<Entry> entries_;
    size_t next_ = 0;  // entries taken so far
    bool started_ = false;
};
