// trx_files.cpp - the Win32 file calls over the path service.
#include "trx_files.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "trx_paths.h"

namespace {

// Open searches by handle value; leaked like every stand-in state.
struct Searches {
    // Each search holds its full result list and the index of the entry to give out next.
    std::map<uintptr_t, std::pair<std::vector<trx::paths::FoundFile>, size_t>> open;
    // The counter only goes up, so a closed handle's value is not given out again and a stale
    // handle fails the lookup.
    uintptr_t next = 0x5000;
};

Searches& searches()
{
    // Allocated once and never destroyed, so calls made from destructors at program exit still
    // find it.
    static Searches* s = new Searches;
    return *s;
}

// Open files by handle value, told apart from searches by their range.
struct OpenFiles {
    std::map<uintptr_t, std::FILE*> open;
    uintptr_t next = 0x6000;
};

OpenFiles& openFiles()
{
    static OpenFiles* f = new OpenFiles;
    return *f;
}

// Null for any handle not open as a file, which covers closed ones, search handles and
// INVALID_HANDLE_VALUE.
std::FILE* fileOf(HANDLE handle)
{
    auto it = openFiles().open.find(reinterpret_cast<uintptr_t>(handle));
    return it == openFiles().open.end() ? nullptr : it->second;
}

constexpr int64_t kEpochDifference = 11644473600LL;  // 1601 to 1970, seconds

void fill(const trx::paths::FoundFile& f, LPWIN32_FIND_DATA data)
{
    // Clearing first also supplies the terminator: strncpy below writes none when it cuts a long
    // name at MAX_PATH - 1.
    std::memset(data, 0, sizeof *data);
    data->dwFileAttributes = f.isDirectory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    data->ftLastWriteTime = trxFileTimeFromSeconds(f.modified);
    data->ftCreationTime = data->ftLastWriteTime;
    data->ftLastAccessTime = data->ftLastWriteTime;
    // The size is split into two 32-bit halves: 0x100000002 becomes high 1, low 2.
    data->nFileSizeHigh = static_cast<DWORD>(f.size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(f.size & 0xFFFFFFFFu);
    std::strncpy(data->cFileName, f.name.c_str(), MAX_PATH - 1);
}

}  // namespace

// A FILETIME counts steps of 100 nanoseconds from 1601, ten million a second. Second 0 of 1970
// becomes 116444736000000000, split into two halves.
FILETIME trxFileTimeFromSeconds(int64_t seconds)
{
    uint64_t ticks = static_cast<uint64_t>(seconds + kEpochDifference) * 10000000ULL;
    return {static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

// The division drops fractions of a second, so whole seconds survive the way there and back, finer
// times don't.
int64_t trxSecondsFromFileTime(const FILETIME& time)
{
    uint64_t ticks = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<int64_t>(ticks / 10000000ULL) - kEpochDifference;
}

HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data)
{
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto found = trx::paths::find(pattern);
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    fill(found[0], data);
    Searches& s = searches();
    uintptr_t handle = s.next++;
    // The index starts at 1 because found[0] has just been handed over. The list is a snapshot:
    // files made or deleted later don't change a running search.
    s.open[handle] = {std::move(found), 1};
    return reinterpret_cast<HANDLE>(handle);
}

BOOL FindNextFile(HANDLE search, LPWIN32_FIND_DATA data)
{
    auto it = searches().open.find(reinterpret_cast<uintptr_t>(search));
    if (it == searches().open.end() || !data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Both names are references into the map, so next++ below moves the stored position.
    auto& [found, next] = it->second;
    // Running out is reported through the error code, and the handle stays open until FindClose.
    if (next >= found.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    fill(found[next++], data);
    return TRUE;
}

BOOL FindClose(HANDLE search)
{
    if (searches().open.erase(reinterpret_cast<uintptr_t>(search)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HANDLE CreateFile(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD, HANDLE)
{
    const char* mode = nullptr;
    // Two uses are served: reading an existing file, with GENERIC_READ as the only access bit, and
    // writing a file anew, which empties an old one. Any other combination leaves mode null and is
    // refused.
    if (disposition == OPEN_EXISTING && access == static_cast<DWORD>(GENERIC_READ))
        mode = "rb";
    else if (disposition == CREATE_ALWAYS && (access & GENERIC_WRITE))
        mode = "wb";
    if (!path || !mode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Asked before opening, so that a missing file is told apart from one that can't be opened.
    if (disposition == OPEN_EXISTING && !trx::paths::exists(path)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // A directory is never opened; it takes the same error branch as a failed open.
    std::FILE* file = trx::paths::isDirectory(path) ? nullptr : trx::paths::openFile(path, mode);
    if (!file) {
        // A path that can be mapped to the machine was found but refused; one that can't be mapped
        // has no place at all.
        SetLastError(trx::paths::toMachine(path) ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    OpenFiles& f = openFiles();
    uintptr_t handle = f.next++;
    f.open[handle] = file;
    return reinterpret_cast<HANDLE>(handle);
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED)
{
    std::FILE* file = fileOf(handle);
    // Zeroed before any check, so a failed call never leaves an old count behind.
    if (read)
        *read = 0;
    if (!file || (!buffer && toRead)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A short read at the end of the file is a success: with 10 bytes left and 64 asked for, the
    // call gives TRUE and 10, the next one TRUE and 0. Callers see the end by the 0.
    const size_t n = std::fread(buffer, 1, toRead, file);
    if (read)
        *read = static_cast<DWORD>(n);
    if (std::ferror(file)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED)
{
    std::FILE* file = fileOf(handle);
    if (written)
        *written = 0;
    if (!file || (!buffer && toWrite)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const size_t n = std::fwrite(buffer, 1, toWrite, file);
    if (written)
        *written = static_cast<DWORD>(n);
    // Unlike reading, a short count here is an error. The stream buffers, so a full count doesn't
    // prove the bytes are on disk; a late failure shows up in CloseHandle.
    if (n != toWrite) {
        SetLastError(ERROR_WRITE_FAULT);
        return FALSE;
    }
    return TRUE;
}

BOOL CloseHandle(HANDLE handle)
{
    std::FILE* file = fileOf(handle);
    if (!file) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The handle is forgotten before the close, so it is gone even if closing fails and can't be
    // closed twice.
    openFiles().open.erase(reinterpret_cast<uintptr_t>(handle));
    bool ok = std::fflush(file) == 0;
    // fclose stands left of && so that it runs even after a failed flush; otherwise the stream
    // would leak.
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        SetLastError(ERROR_WRITE_FAULT);
    return ok ? TRUE : FALSE;
}

BOOL MoveFileEx(LPCSTR from, LPCSTR to, DWORD flags)
{
    if (!from || !to || !trx::paths::exists(from)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    // Without the replace flag an existing target is caught here, which gives it its own error
    // code instead of the general refusal below.
    if (!replace && trx::paths::exists(to)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (!trx::paths::renameFile(from, to, replace)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL CopyFile(LPCSTR from, LPCSTR to, BOOL failIfExists)
{
    if (!from || !to)
        return FALSE;
    if (!trx::paths::exists(from)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // The flag is also passed on to copyFile; this test adds the specific error for a target that
    // is already there.
    if (failIfExists && trx::paths::exists(to)) {
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }
    if (!trx::paths::copyFile(from, to, failIfExists)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFile(LPCSTR path)
{
    if (!path || !trx::paths::exists(path)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (!trx::paths::deleteFile(path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES)
{
    // Whether the path can be mapped is settled first, so an unmappable one gives "path not found"
    // and only a real place can give "already exists".
    if (!path || !trx::paths::toMachine(path)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // A plain file of that name blocks the directory just as an existing directory does.
    if (trx::paths::exists(path)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (!trx::paths::createDirectory(path)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

// The answer is one of two values, directory or normal; other attributes such as read-only are not
// reported.
DWORD GetFileAttributes(LPCSTR path)
{
    if (!path || !trx::paths::exists(path)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    return trx::paths::isDirectory(path) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}
