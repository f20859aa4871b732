// Trx_PathHelpers.h - text operations on Windows paths and names
#pragma once

#include <afxwin.h>

/// The position of the last `character` in `text`; false, position -1, when none.
bool reverseFindChar(const CString& text, char character, int& position);
/// Removes the extension: the text from the last '.' of the last path
/// component on. False, unchanged, when that component has no '.'.
bool dropExtension(CString& path);
/// Replaces (or adds) the extension, given without its '.'. Always true.
bool setPathExtension(CString& path, const CString& extension);
/// The text after the last backslash; false, with name = the whole path, when none.
bool fileNameOfPath(const CString& path, CString& name);
/// The text up to and including the last backslash; the whole path when none. Always true.
bool folderOfPath(const CString& path, CString& folder);
/// The index of the first `part` in `text` at or after `start`, -1 when absent;
/// compared in lower case unless matchCase.
int findInString(const CString& text, const CString& part, bool matchCase, int start);
/// Searches the text less its last `start` characters from the end; the index
/// just past the last `part` found, or the text's length + 1 when absent.
int reverseFindInString(const CString& text, const CString& part, bool matchCase, int start);
/// Every '/' becomes a backslash.
void toBackslashes(CString& path);
/// Backslashes throughout and one at the end; an empty path stays empty.
void ensureTrailingBackslash(CString& path);
/// Removes the last element: C:\a\b gives C:\a, C:\a\b\ gives C:\a\, and a
/// path without a backslash before its end is left as it is.
void dropLastPathPart(CString& path);
