// ObjectExportFiles.h - the sibling's line files and file searches.
#pragma once

#include "Trx_StringArray.h"

class CTime;

/// Reads a text file as lines (LF or CRLF, the CR dropped; a last line
/// without an end counts; no empty line after a final break). False when it
/// cannot be read, with lines left as they were.
bool ObjectExportReadFile(const Trx_String& path, Trx_StringArray& lines);
bool ObjectExportReadFile(const char* path, Trx_StringArray& lines);
/// Writes the lines, each ended with CRLF, beside the file and renames the
/// result over it. False on failure, the old file whole.
bool ObjectExportWriteFile(const Trx_String& path, const Trx_StringArray& lines);
bool ObjectExportWriteFile(const char* path, const Trx_StringArray& lines);

/// Full paths (folder, a backslash, name) of the files in folder whose names
/// match pattern (* and ?, case ignored), sorted ignoring case, appended to
/// found. False when the folder does not exist.
bool ObjectExportFindFiles(const Trx_String& folder, const Trx_String& pattern, Trx_StringArray& found);
/// The same through every folder below folder as well.
bool ObjectExportFindFilesRecursive(const Trx_String& folder, const Trx_String& pattern, Trx_StringArray& found);
/// The file's modification time (whole seconds); false when it cannot be had.
bool ObjectExportGetFileTime(const Trx_String& path, CTime& time);
/// Creates the folder and every missing folder above it; true when it exists.
bool ObjectExportCreateDirectory(const Trx_String& folder);
