// Trx_TextFile.cpp - whole-file text reads and safe replacing writes
#include "common/Trx_TextFile.h"

#include <trx_files.h>

namespace {

// Where a write goes before it is renamed over its target.
std::string besideName(const std::string& fileName)
{
    return fileName + ".tmp";
}

bool writeBytes(const std::string& fileName, const std::string& bytes)
{
    // CREATE_ALWAYS empties a file of this name that is already there, and share mode 0 keeps
    // other opens out until the handle is closed.
    HANDLE file =
        CreateFile(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != FALSE;
    // The last write may fail only as the file is closed.
    ok = CloseHandle(file) != FALSE && ok;
    return ok;
}

}  // namespace

bool readTextFile(const std::string& fileName, std::string& text)
{
    text.clear();
    HANDLE file = CreateFile(fileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string raw;
    char buffer[65536];
    DWORD read = 0;
    bool ok = true;
    // The loop ends either on a failed read, with ok false, or at the end of the file, where the
    // read succeeds with 0 bytes; only the second counts as success.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0)
        raw.append(buffer, read);
    CloseHandle(file);
    if (!ok)
        return false;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Drops a CR only when an LF follows, so a lone CR or one at the very end stays. A text CR
        // LF is written as CR CR LF and comes back as CR LF.
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return true;
}

bool writeTextFile(const std::string& fileName, const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    const std::string temp = besideName(fileName);
    // The rename runs only after the bytes are written and the handle is closed; until then the
    // target is untouched, and on failure only the temporary file is removed.
    if (writeBytes(temp, out) && MoveFileEx(temp.c_str(), fileName.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFile(temp.c_str());
    return false;
}
