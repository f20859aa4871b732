// trx_files.h - the Win32 file calls, served by the path service.
#pragma once

#include <windows.h>

// Every path is a Windows path resolved by trx_paths.h: drive roots and the
// library folder are mounted folders, names match ignoring case.

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
typedef FILETIME* LPFILETIME;

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#define ERROR_NO_MORE_FILES 18L
#define ERROR_FILE_EXISTS 80L
#define ERROR_ALREADY_EXISTS 183L

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
typedef WIN32_FIND_DATA WIN32_FIND_DATAA;
typedef WIN32_FIND_DATA* LPWIN32_FIND_DATA;

/// Entries matching the pattern (* and ?), sorted by name ignoring case;
/// "." and ".." are not reported. INVALID_HANDLE_VALUE when none matches.
HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data);
BOOL FindNextFile(HANDLE search, LPWIN32_FIND_DATA data);
BOOL FindClose(HANDLE search);
#define FindFirstFileA FindFirstFile
#define FindNextFileA FindNextFile

/// Copies beside the target and renames, so a failure keeps the old target.
BOOL CopyFile(LPCSTR from, LPCSTR to, BOOL failIfExists);

// Reading and writing whole files: CreateFile opens for reading (OPEN_EXISTING)
// or makes a new, empty file (CREATE_ALWAYS); other dispositions, sharing modes
// and flags are not modelled. CloseHandle reports a failed final write.
#define GENERIC_READ 0x80000000L
#define GENERIC_WRITE 0x40000000L
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define MOVEFILE_REPLACE_EXISTING 0x00000001
struct OVERLAPPED;
typedef OVERLAPPED* LPOVERLAPPED;
HANDLE CreateFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                  DWORD flags, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED overlapped);
BOOL CloseHandle(HANDLE handle);
/// Renames a file; an existing target is replaced only with MOVEFILE_REPLACE_EXISTING.
BOOL MoveFileEx(LPCSTR from, LPCSTR to, DWORD flags);
#define CreateFileA CreateFile
#define MoveFileExA MoveFileEx
BOOL DeleteFile(LPCSTR path);
BOOL CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES security);
DWORD GetFileAttributes(LPCSTR path);
#define CopyFileA CopyFile
#define DeleteFileA DeleteFile
#define CreateDirectoryA CreateDirectory
#define GetFileAttributesA GetFileAttributes

/// Seconds since 1970 to a FILETIME (100 ns steps since 1601) and back.
FILETIME trxFileTimeFromSeconds(int64_t seconds);
int64_t trxSecondsFromFileTime(const FILETIME& time);
