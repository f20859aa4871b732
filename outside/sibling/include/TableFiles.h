// TableFiles.h - the sibling's table files: rows of text fields.
#pragma once

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// Reads the table file at path (a Windows path) into rows and its name (the
/// file name without folder and extension) into name. False, leaving both as
/// they were, when the file cannot be read or is not a table file.
bool readFile(const Trx_String& path, Trx_String& name, Trx_Array<Trx_StringArray>& rows);

/// Writes rows as the table file at path: into a file beside it, then renamed
/// over it, so a failure leaves the old file whole. False on any failure.
bool writeFile(const Trx_String& path, const Trx_Array<Trx_StringArray>& rows);

namespace trx::sibling {

/// The table file's text for rows, and back. The text is a first line naming
/// the format, then one line per row: fields apart by TAB, with backslash,
/// TAB, CR and LF escaped, and a row without fields written as "\e".
std::string tableFileText(const Trx_Array<Trx_StringArray>& rows);
/// False, leaving rows as they were, when text is not a table file.
bool parseTableFileText(const std::string& text, Trx_Array<Trx_StringArray>& rows);

}  // namespace trx::sibling
