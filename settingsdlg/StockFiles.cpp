// StockFiles.cpp - the stock and purchase files of the cutting-stock sets
#include "settingsdlg/StockFiles.h"

#include <trx_afxfile.h>

#include <DlgCSP2Data.h>
#include <ObjectExportFiles.h>
#include <Trx_Settings.h>

#include <algorithm>

// Finds, numbers and reads the files of cutting-stock sets and maintains the table their rows go
// into. The table is two parallel arrays: row i belongs to the set rowSetIds[i], so rows are added
// and removed in both together.
Trx_String stockSetFolder(const Trx_String& setName)
{
    return gSettings.libDir() + "Cutting Stock\\" + setName + "\\";
}

bool findNewestFile(const Trx_String& folder, const Trx_String& pattern, Trx_String& path)
{
    path = Trx_String();
    Trx_StringArray files;
    ObjectExportFindFiles(folder, pattern, files);
    CTime newest(0);
    for (int i = 0; i < files.logicalLength; ++i) {
        CTime time;
        if (!ObjectExportGetFileTime(files[i], time))
            continue;
        if (time > newest) {
            newest = time;
            path = files[i];
        }
    }
    return !path.isEmpty();
}

int getHighestStockNumber(const Trx_String& folder, const Trx_String& baseName, const Trx_String& extension)
{
    // The code below cuts four characters off each path, the dot and a three-character extension.
    if (extension.length() != 3)
        return -1;
    Trx_StringArray files;
    ObjectExportFindFiles(folder, baseName + "*." + extension, files);
    // Relies on each found path starting with folder as given, so folder must end in a backslash.
    const int start = (folder + baseName).length();
    int highest = 0;
    for (int i = 0; i < files.logicalLength; ++i) {
        const std::string& path = files[i].str();
        // For "C:\S\Stock12.shp" start is 10, the size 16 and end 12, so the digits at 10 and 11
        // give 12.
        const int end = static_cast<int>(path.size()) - 4;
        int number = 0;
        // Leading digits only; a number too long for an int counts as the largest one.
        for (int k = start; k < end && path[k] >= '0' && path[k] <= '9'; ++k)
            number = number > (1 << 30) / 10 ? (1 << 30) : number * 10 + (path[k] - '0');
        highest = std::max(highest, number);
    }
    return highest;
}

void readStockFile(const Trx_String& path, int setId, AcArray<int>& rowSetIds, Trx_Array<Trx_StringArray>& rows)
{
    Trx_StringArray lines;
    ObjectExportReadFile(path, lines);
    Trx_Array<Trx_StringArray> read;
    arrToArrArr(lines, read, kStockFieldSeparator);
    // The old rows go before the new ones are appended; afterwards they would share the set id and
    // all be removed.
    removeStockSetRows(setId, rowSetIds, rows);
    for (int i = 0; i < read.logicalLength; ++i) {
        rows.append(read[i]);
        rowSetIds.append(setId);
    }
}

Trx_Array<Trx_StringArray> getStockSetRows(int setId, const AcArray<int>& rowSetIds,
                                           const Trx_Array<Trx_StringArray>& rows)
{
    Trx_Array<Trx_StringArray> result;
    // The shorter length is the limit, so arrays of unequal length are not read past their end.
    const int n = std::min(rowSetIds.length(), rows.logicalLength);
    for (int i = 0; i < n; ++i)
        if (rowSetIds[i] == setId)
            result.append(rows[i]);
    return result;
}

void removeStockSetRows(int setId, AcArray<int>& rowSetIds, Trx_Array<Trx_StringArray>& rows)
{
    // Runs backwards so that a removal does not shift entries still to be visited: for set 5, ids
    // {5, 7, 5} lose index 2, then index 0.
    for (int i = rowSetIds.length() - 1; i >= 0; --i) {
        if (rowSetIds[i] != setId)
            continue;
        rowSetIds.removeAt(i);
        if (i < rows.logicalLength)
            rows.removeAt(i);
    }
}
