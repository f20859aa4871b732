// ObjectExportFiles.cpp - the sibling's line files and file searches.
#include "ObjectExportFiles.h"

#include "trx_paths.h"

namespace {

// Leaves empty text empty, so that an empty folder yields a relative pattern and not one at the
// root of the drive. A folder already ending in either kind of slash is kept as it is.
Trx_String withBackslash(const Trx_String& folder)
{
    Trx_String text = folder;
    if (!text.isEmpty() && !text.endsWith("\\", true) && !text.endsWith("/", true))
        text.append('\\');
    return text;
}

void findInto(const Trx_String& folder, const Trx_String& pattern, bool recursive, Trx_StringArray& found)
{
    Trx_String base = withBackslash(folder);
    // Folders whose names happen to match the pattern are passed over, since only files are
    // wanted.
    for (const auto& entry : trx::paths::find((base + pattern).str()))
        if (!entry.isDirectory)
            found.append(base + entry.name);
    if (!recursive)
        return;
    // Subfolders need a search of their own with "*", because a file pattern such as "*.txt" would
    // miss most folder names.
    for (const auto& entry : trx::paths::find((base + "*").str()))
        if (entry.isDirectory)
            findInto(base + entry.name, pattern, true, found);
}

}  // namespace

bool ObjectExportReadFile(const Trx_String& path, Trx_StringArray& lines)
{
    std::string bytes;
    if (!trx::paths::readFile(path.str(), bytes))
        return false;
    Trx_StringArray read;
    size_t start = 0;
    // Each turn takes one line: "a\r\n\r\nb" gives "a", "" and "b". A newline at the very end adds
    // no empty last line.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        // The test against start keeps an empty first line from reading before the buffer.
        if (end > start && bytes[end - 1] == '\r')
            --end;
        read.append(Trx_String(bytes.substr(start, end - start)));
        start = next;
    }
    // The caller's list is replaced only here, so a file that cannot be read leaves it untouched.
    lines = read;
    return true;
}

bool ObjectExportReadFile(const char* path, Trx_StringArray& lines)
{
    return ObjectExportReadFile(Trx_String(path), lines);
}

bool ObjectExportWriteFile(const Trx_String& path, const Trx_StringArray& lines)
{
    std::string bytes;
    // The last line gets its line end too, which is why reading the file back gives the same
    // number of lines.
    for (int i = 0; i < lines.logicalLength; ++i) {
        bytes += lines[i].str();
        bytes += "\r\n";
    }
    return trx::paths::writeFile(path.str(), bytes);
}

bool ObjectExportWriteFile(const char* path, const Trx_StringArray& lines)
{
    return ObjectExportWriteFile(Trx_String(path), lines);
}

bool ObjectExportFindFiles(const Trx_String& folder, const Trx_String& pattern, Trx_StringArray& found)
{
    if (!trx::paths::isDirectory(folder.str()))
        return false;
    // Matches are appended without clearing the list, so a caller can gather several folders in
    // one list. No match still returns true; false means that the folder does not exist.
    findInto(folder, pattern, false, found);
    return true;
}

bool ObjectExportFindFilesRecursive(const Trx_String& folder, const Trx_String& pattern, Trx_StringArray& found)
{
    if (!trx::paths::isDirectory(folder.str()))
        return false;
    findInto(folder, pattern, true, found);
    return true;
}

bool ObjectExportCreateDirectory(const Trx_String& folder)
{
    return trx::paths::createDirectories(folder.str());
}
