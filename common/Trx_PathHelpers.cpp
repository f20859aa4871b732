// Trx_PathHelpers.cpp - text operations on Windows paths and names
#include "common/Trx_PathHelpers.h"

#include <algorithm>
#include <string>

namespace {

// Passing the length keeps embedded zero bytes, so indexes in the result match those in the
// CString.
std::string bytesOf(const CString& s)
{
    return std::string(static_cast<const char*>(s), static_cast<size_t>(s.GetLength()));
}

// The bytes of s as the searches compare them: lower-cased unless matchCase.
std::string searchable(const CString& s, bool matchCase)
{
    std::string bytes = bytesOf(s);
    // Only the letters A to Z are folded and no byte is added or removed, so positions found in
    // the folded text hold for the original.
    if (!matchCase)
        for (char& c : bytes)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    return bytes;
}

}  // namespace

bool reverseFindChar(const CString& text, char character, int& position)
{
    position = text.ReverseFind(character);
    return position >= 0;
}

bool dropExtension(CString& path)
{
    int dot = path.ReverseFind('.');
    // A dot in a folder name is no extension: only the last component counts.
    int separator = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    // In "C:\a.b\c" the dot is at 4 and the last separator at 6, so nothing is removed. A leading
    // dot does count: "C:\.git" becomes "C:\".
    if (dot < 0 || dot < separator)
        return false;
    path = path.Left(dot);
    return true;
}

bool setPathExtension(CString& path, const CString& extension)
{
    // The result is ignored because a path without an extension simply gains one: with "bak", both
    // "a.txt" and "a" become "a.bak".
    dropExtension(path);
    path += ".";
    path += extension;
    return true;
}

bool fileNameOfPath(const CString& path, CString& name)
{
    int slash = path.ReverseFind('\\');
    if (slash < 0) {
        name = path;
        return false;
    }
    // A path that ends in a backslash gives an empty name, and still true.
    name = path.Mid(slash + 1);
    return true;
}

bool folderOfPath(const CString& path, CString& folder)
{
    int slash = path.ReverseFind('\\');
    // Only backslashes are looked for, so "a/b" comes back whole; call toBackslashes first for
    // mixed paths.
    folder = slash < 0 ? path : path.Left(slash + 1);
    return true;
}

int findInString(const CString& text_, const CString& part_, bool matchCase, int start)
{
    const std::string t = searchable(text_, matchCase), p = searchable(part_, matchCase);
    if (start < 0)
        start = 0;
    // A start equal to the length is still valid: an empty part is found there.
    if (static_cast<size_t>(start) > t.size())
        return -1;
    size_t at = t.find(p, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int reverseFindInString(const CString& text_, const CString& part_, bool matchCase, int start)
{
    std::string t = searchable(text_, matchCase);
    const std::string p = searchable(part_, matchCase);
    // A match ends at the text's length at the latest, so length + 1 cannot be mistaken for a hit.
    const int absent = static_cast<int>(t.size()) + 1;
    if (start < 0)
        start = 0;
    if (static_cast<size_t>(start) > t.size())
        return absent;
    // a match must lie wholly inside the searched part
    t.resize(t.size() - static_cast<size_t>(start));
    // Example: "bc" in "abcabc" gives 6 with start 0. With start 1 the text is cut to "abcab", the
    // match at 1 remains and the result is 3. Absent would be 7.
    size_t at = t.rfind(p);
    return at == std::string::npos ? absent : static_cast<int>(at + p.size());
}

void toBackslashes(CString& path)
{
    path.Replace('/', '\\');
}

void ensureTrailingBackslash(CString& path)
{
    // Adding a backslash to an empty path would turn it into the root of the current drive.
    if (path.IsEmpty())
        return;
    toBackslashes(path);
    if (path[path.GetLength() - 1] != '\\')
        path += "\\";
}

void dropLastPathPart(CString& path)
{
    toBackslashes(path);
    int length = path.GetLength();
    if (length == 0)
        return;
    if (path[length - 1] == '\\') {
        // skip the trailing backslash; the separator before the removed element stays
        int slash = path.Left(length - 1).ReverseFind('\\');
        // "C:\a\" becomes "C:\", while "C:\" has no earlier backslash and stays as it is.
        if (slash >= 0)
            path = path.Left(slash + 1);
        return;
    }
    // Here the separator goes too, so the result has no trailing backslash: "C:\a" becomes "C:".
    int slash = path.ReverseFind('\\');
    if (slash >= 0)
        path = path.Left(slash);
}
