// FileNameCheck.h - names that become one file or folder name below a library folder
#pragma once

#include <afxwin.h>

#include <Trx_String.h>

/// Whether the name can stand as one file or folder name inside a folder:
/// not empty, not "." or "..", no path separator, drive colon, wildcard,
/// quote, angle bracket, bar or control character, no trailing dot or
/// blank (Windows would drop them) and no device name such as "CON" or
/// "LPT1" (with or without an extension).
[[nodiscard]] bool isPlainFileName(const Trx_String& name);

/// Tells the user that the name cannot be used as a file or folder name.
void warnUnusableName(CWnd* parent, const Trx_String& name);
