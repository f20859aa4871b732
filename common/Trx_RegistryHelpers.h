// Trx_RegistryHelpers.h - string values of the registry by one path text
#pragma once

#include <afxwin.h>

/// Splits "key\name" at its last backslash into the key below the root and the
/// value name; without a backslash the key is empty and all of it is the name.
void splitRegPath(const CString& keyAndName, CString& key, CString& name);

/// Reads a string value of at most 255 characters: 1 with its text, else 0 with
/// the failing call's system error code (ERROR_INVALID_DATA for a value that
/// is not a string) as the thread's last error.
int getRegString(HKEY root, const CString& keyAndName, CString& value);
int getRegString(HKEY root, const CString& key, const CString& name, CString& value);

/// Creates or opens the key and writes the text as a string value: 1, else 0
/// with the last error set.
int setRegString(HKEY root, const CString& keyAndName, const CString& text);
int setRegString(HKEY root, const CString& key, const CString& name, const CString& text);
