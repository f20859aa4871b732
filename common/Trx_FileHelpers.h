// Trx_FileHelpers.h - existence, times, copies and sizes of files
#pragma once

#include <afxwin.h>
#include <trx_afxfile.h>

#include <string>
#include <vector>

class Trx_StringArray;

/// Width and height in pixels of a bitmap file; both 0 when it cannot be loaded.
void getBitmapFileSize(const CString& file, int& width, int& height);
/// True when at least one file or folder matches; the path may hold * and ?.
bool fileExists(const std::string& path);
/// Empties `list`, then appends every text of `texts` in order.
void toStdVector(const Trx_StringArray& texts, std::vector<std::string>& list);

/// As fileExists, for an MFC string.
bool pathExists(const CString& path);
/// The file's last modification time; false when it cannot be found.
bool getFileTimeOf(const CString& path, CTime& time);
/// Copies source over target when the target is missing or strictly older;
/// the result is whether a copy was made.
bool copyIfNewer(const CString& source, const CString& target);
