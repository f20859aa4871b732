// StockFiles.h - the stock and purchase files of the cutting-stock sets
#pragma once

#include <acarray.h>

#include <Trx_String.h>
#include <Trx_StringArray.h>

#include "common/Trx_Array.h"

// A stock file (".shp") or purchase file (".buy") holds one line per table
// row, the row's cells joined by the byte 0xBF, no header line. The files of
// a set lie in the set's folder (stockSetFolder); the names the program
// proposes are "Stock" followed by a number.

/// The separator of the fields of a stock file's line.
inline constexpr const char* kStockFieldSeparator = "\xBF";

/// The folder of a set's files: the library's "Cutting Stock\", the set's
/// name and a backslash. The name must pass isPlainFileName.
[[nodiscard]] Trx_String stockSetFolder(const Trx_String& setName);

/// True and the full path of the newest file of folder matching pattern
/// (the first found among equally new ones; files whose time cannot be had
/// are passed over), or false and an empty path.
bool findNewestFile(const Trx_String& folder, const Trx_String& pattern, Trx_String& path);

/// The highest n among the files of folder named baseName, n, a dot and
/// extension (case ignored; n read from its leading digits, none giving 0);
/// 0 when there is none, -1 when the extension is not three characters long.
int getHighestStockNumber(const Trx_String& folder, const Trx_String& baseName, const Trx_String& extension);

/// Replaces the set's rows of a table by the file's lines; a file that is
/// missing, empty or cannot be read leaves the set without rows.
void readStockFile(const Trx_String& path, int setId, AcArray<int>& rowSetIds, Trx_Array<Trx_StringArray>& rows);

/// The rows of one set, in table order.
Trx_Array<Trx_StringArray> getStockSetRows(int setId, const AcArray<int>& rowSetIds,
                                           const Trx_Array<Trx_StringArray>& rows);

/// Removes every row of the set from a table, with its set id.
void removeStockSetRows(int setId, AcArray<int>& rowSetIds, Trx_Array<Trx_StringArray>& rows);
