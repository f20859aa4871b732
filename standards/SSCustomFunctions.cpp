// SSCustomFunctions.cpp - the custom functions that standards call in their formulas
#include "standards/SSCustomFunctions.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/Trx_FileHelpers.h"
#include "standards/StandardsHelpers.h"
#include "standards/StdSizeFunctions.h"
#include "MacroAccess.h"
#include "SectionTables.h"
#include "ObjectExportFiles.h"
#include "Trx_Settings.h"
#include "standards/StandardsMessages.h"

namespace {

// Supplies the formulas of a standards sheet with extra functions, each listed here with its name,
// lowest and highest argument count and callback. The callbacks defined below first set an empty
// result, then read their arguments through the typed readers and write one value back; FALSE
// reports that no result could be made. GETCELL and GETPROFCELL also locate a text table, read it
// anew on each call and compare its first column with a key joined from their arguments. No state
// is kept between calls.
const VlCustomFunction kFunctions[] = {
    {"ROUNDTO", 2, 2, roundToFunc},
    {"GETCELL", 2, 7, getCellFunc},
    {"GETPROFCELL", 2, 7, getProfCellFunc},
    {"SECTIONSIZE", 2, 2, sectionSizeFunc},
    {"GETSYSNAME", 1, 1, getSysNameFunc},
    {"STDWIDTHWITHTOLERANCE", 6, 6, stdWidthWithToleranceFunc},
    {"STDTHICKNESSWITHTOLERANCE", 5, 5, stdThicknessWithToleranceFunc},
    {"STDSIZEWITHTOLERANCE", 5, 5, stdSizeWithToleranceFunc},
    {"GETARRAYITEM", 2, 2, getArrayItemFunc},
    {"TONUMBER", 1, 1, toNumberFunc},
    {"ISNULL", 1, 1, isNullFunc},
    {"ISPOSITIVE", 1, 1, isPositiveFunc},
};

const SS_VALUE* argAt(const SS_VALUE* args, short count, int index)
{
    // The typed readers go through this check, so a missing argument reaches them as null and they
    // need no range test of their own.
    if (args == nullptr || index < 0 || index >= count)
        return nullptr;
    return &args[index];
}

Trx_String getGlobalStr(HGLOBAL block)
{
    if (block == nullptr)
        return Trx_String();
    // The pointer holds only while the block is locked, so the text is copied before the unlock.
    // The block itself is not freed here.
    const char* text = static_cast<const char*>(GlobalLock(block));
    Trx_String value(text ? text : "");
    GlobalUnlock(block);
    return value;
}

HGLOBAL setGlobalStr(const Trx_String& text)
{
    // The extra byte holds the terminating zero, which the memcpy below copies along with the
    // text.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(text.length()) + 1);
    if (block == nullptr)
        return nullptr;
    char* buffer = static_cast<char*>(GlobalLock(block));
    if (buffer == nullptr) {
        // The caller gets null and could not free the block, so it must be released here.
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(buffer, text.c_str(), static_cast<size_t>(text.length()) + 1);
    GlobalUnlock(block);
    return block;
}

// Positions in GETARRAYITEM and SECTIONSIZE count from 1, truncated toward zero.
int positionOf(double number)
{
    // 2.9 gives 2 and 0.9 gives 0. The caps keep the cast within the range of int and leave room
    // for callers to subtract 1.
    double t = std::trunc(number);
    if (t > 1e9)
        return 1000000000;
    if (t < -1e9)
        return -1000000000;
    return static_cast<int>(t);
}

// The rows of a data file: comments cut, empty lines dropped, columns by TAB.
bool readDataRows(const Trx_String& file, std::vector<Trx_StringArray>& rows)
{
    Trx_StringArray lines;
    if (!readTextLines(file, lines))
        return false;
    for (int i = 0; i < lines.logicalLength; ++i) {
        // Comments are cut before the test for emptiness, so a line that holds nothing but a
        // comment is dropped too.
        Trx_String line = vlstd::removeLineComment(lines[i]);
        if (line.isEmpty())
            continue;
        rows.push_back(vlstd::splitAll(line, '\t'));
    }
    return true;
}

// The section tables know a section by its public name "TABLE-SYSNAME"; the
// part after the hyphen may also be one of the section's user names.
bool lookupSystemName(const Trx_String& section, Trx_String& sysName)
{
    // Rejects a name without a hyphen and one that starts with it, as neither names a table.
    int dash = section.find("-", true);
    if (dash <= 0)
        return false;
    const Trx_SectionTableManager::Table* table = gSectionTables.table(section.getSubStringAt(0, dash));
    if (table == nullptr)
        return false;
    Trx_String wanted = section.getSubStringAt(dash + 1);
    for (int i = 0; i < table->rows.logicalLength; ++i) {
        const Trx_StringArray& row = table->rows[i];
        // Column 0 is the system name, the others are user names. With a row "S5", "A" in table
        // T1, both "T1-A" and "T1-S5" give "T1-S5". The first row that matches wins.
        for (int c = 0; c < row.logicalLength; ++c) {
            if (row[c].equal(wanted, false)) {
                sysName = table->name + "-" + row[0];
                return true;
            }
        }
    }
    return false;
}

}  // namespace

const VlCustomFunction* customFunctions(int& count)
{
    // The count follows from the table, so a new entry needs no change here.
    count = static_cast<int>(sizeof(kFunctions) / sizeof(kFunctions[0]));
    return kFunctions;
}

bool ssValueIsEmpty(const SS_VALUE* args, short count, int index)
{
    // An argument beyond count is not reported as empty; only an existing one with the empty
    // status is.
    const SS_VALUE* v = argAt(args, count, index);
    return v != nullptr && v->Status == SS_VALUE_STATUS_EMPTY;
}

bool ssValueGetNumber(const SS_VALUE* args, short count, int index, double& value)
{
    // On false, value keeps what the caller put there. Text is not converted, so callers can try
    // the number and string readers in turn.
    const SS_VALUE* v = argAt(args, count, index);
    if (v == nullptr || v->Status != SS_VALUE_STATUS_OK)
        return false;
    if (v->Type == SS_VALUE_TYPE_LONG) {
        value = static_cast<double>(v->Val.ValLong);
        return true;
    }
    if (v->Type == SS_VALUE_TYPE_DOUBLE) {
        value = v->Val.ValDouble;
        return true;
    }
    return false;
}

bool ssValueGetString(const SS_VALUE* args, short count, int index, Trx_String& value)
{
    const SS_VALUE* v = argAt(args, count, index);
    if (v == nullptr || v->Status != SS_VALUE_STATUS_OK || v->Type != SS_VALUE_TYPE_STR)
        return false;
    value = vlstd::stripQuotes(getGlobalStr(v->Val.hValStr));
    return true;
}

bool ssValueGetCell(const SS_VALUE* args, short count, int index, SS_CELLREF& cell)
{
    const SS_VALUE* v = argAt(args, count, index);
    if (v == nullptr || v->Status != SS_VALUE_STATUS_OK || v->Type != SS_VALUE_TYPE_CELL)
        return false;
    cell = v->Val.ValCell;
    return true;
}

void ssValueSetEmpty(SS_VALUE* result)
{
    // Type and value are reset along with the status, so no old string handle stays in the result.
    result->Status = SS_VALUE_STATUS_EMPTY;
    result->Type = SS_VALUE_TYPE_LONG;
    result->Val.ValLong = 0;
}

void ssValueSetNumber(SS_VALUE* result, double value)
{
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_DOUBLE;
    result->Val.ValDouble = value;
}

bool ssValueSetString(SS_VALUE* result, const Trx_String& value)
{
    if (value.isEmpty()) {
        ssValueSetEmpty(result);
        return true;
    }
    // The block is made before the result is touched, so a failure leaves the result as it was. On
    // success the handle leaves with the result and must not be freed here.
    HGLOBAL block = setGlobalStr(value);
    if (block == nullptr)
        return false;
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_STR;
    result->Val.hValStr = block;
    return true;
}

void ssValueSetCell(SS_VALUE* result, const SS_CELLREF& cell)
{
    result->Status = SS_VALUE_STATUS_OK;
    result->Type = SS_VALUE_TYPE_CELL;
    result->Val.ValCell = cell;
}

Trx_StringArray getArgsAsStrings(const SS_VALUE* args, short count)
{
    // Index 0 is skipped because it holds the data file's name. An empty argument also ends the
    // list: file, "A", empty, "B" gives just "A".
    Trx_StringArray keys;
    for (int i = 1; i < count; ++i) {
        double number = 0;
        Trx_String text;
        if (ssValueGetNumber(args, count, i, number))
            keys.append(Trx_String(number, 6, false));
        else if (ssValueGetString(args, count, i, text))
            keys.append(text);
        else
            break;
    }
    return keys;
}

bool findDataFile(Trx_String& name)
{
    // An empty name would turn the library candidates below into bare folder paths.
    if (name.isEmpty())
        return false;
    const Trx_String lib = gSettings.libDir();
    // The order sets the priority: a file found under the name as given hides one of that name in
    // the library. The folder is joined without a separator, so libDir must end with one. The name
    // is replaced only on success.
    const Trx_String places[] = {
        name,
        lib + "Connection Standards\\Data\\" + name,
        lib + "Connection Standards\\" + name,
        lib + name,
    };
    for (const Trx_String& place : places) {
        if (fileExists(place.str())) {
            name = place;
            return true;
        }
    }
    return false;
}

bool readTextLines(const Trx_String& path, Trx_StringArray& lines)
{
    lines.setLogicalLength(0);
    return ObjectExportReadFile(path, lines);
}

Trx_String toSystemName(const Trx_String& section)
{
    Trx_String sysName;
    if (lookupSystemName(section, sysName))
        return sysName;
    return section;
}

BOOL roundToFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    // Set before the arguments are checked, so a FALSE return still leaves a defined result.
    // ROUNDTO(7, 5) gives 5; a step of 0 returns the value unchanged.
    ssValueSetEmpty(result);
    double value = 0, step = 0;
    if (count < 2 || !ssValueGetNumber(args, count, 0, value) || !ssValueGetNumber(args, count, 1, step))
        return FALSE;
    ssValueSetNumber(result, vlstd::roundTo(value, step));
    return TRUE;
}

BOOL getCellLookup(LPSS_VALUE result, LPSS_VALUE args, short count, bool systemNames)
{
    ssValueSetEmpty(result);
    Trx_String file;
    if (count < 2 || !ssValueGetString(args, count, 0, file))
        return FALSE;
    if (!findDataFile(file))
        return FALSE;
    std::vector<Trx_StringArray> rows;
    if (!readDataRows(file, rows) || rows.empty())
        return FALSE;

    // Arguments "A" and "B" after the file name make the key "A;B", which must equal the whole
    // first column of a row, not a part of it.
    const Trx_String key = arrToStr(getArgsAsStrings(args, count), ";");
    for (const Trx_StringArray& row : rows) {
        if (row.logicalLength < 1)
            break;  // the key column ends at the first row without one
        // Only the file's key is translated, not the formula's arguments, so GETPROFCELL must be
        // called with system names to match translated rows.
        Trx_String rowKey = systemNames ? toSystemName(row[0]) : row[0];
        if (!rowKey.equal(key, false))
            continue;
        // The first matching row decides: without a value column the lookup fails instead of
        // trying later rows.
        if (row.logicalLength < 2)
            return FALSE;
        // The value goes back as text even when it looks like a number; TONUMBER converts it. An
        // empty value column succeeds with the empty result.
        return ssValueSetString(result, row[1]) ? TRUE : FALSE;
    }
    return FALSE;
}

BOOL getCellFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    return getCellLookup(result, args, count, false);
}

BOOL getProfCellFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    return getCellLookup(result, args, count, true);
}

BOOL sectionSizeFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    Trx_String section;
    double dimension = 0;
    if (count < 2 || !ssValueGetString(args, count, 0, section) || !ssValueGetNumber(args, count, 1, dimension))
        return FALSE;
    Trx_String value;
    // Formulas count dimensions from 1, getSectionValue from 0, hence the subtraction.
    if (getSectionValue(section, positionOf(dimension) - 1, value) != Acad::eOk)
        return FALSE;
    ssValueSetNumber(result, std::atof(value.c_str()));
    return TRUE;
}

BOOL getSysNameFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    Trx_String section;
    if (count < 1 || !ssValueGetString(args, count, 0, section))
        return FALSE;
    // A section that the tables do not know comes back as it was given, not as a failure.
    return ssValueSetString(result, toSystemName(section)) ? TRUE : FALSE;
}

BOOL getArrayItemFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    Trx_String list;
    double index = 0;
    if (count < 2 || !ssValueGetString(args, count, 0, list) || !ssValueGetNumber(args, count, 1, index))
        return FALSE;
    Trx_StringArray items = strToArr(list, ";");
    int position = positionOf(index);
    Trx_String item;
    // A position outside the list is no error: the item stays empty and the call succeeds with the
    // empty result. For "a;b;c", index 2.9 is cut to 2 and gives "b".
    if (position >= 1 && position <= items.logicalLength)
        item = items[position - 1];
    return ssValueSetString(result, item) ? TRUE : FALSE;
}

BOOL toNumberFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    Trx_String text;
    if (count < 1 || !ssValueGetString(args, count, 0, text))
        return FALSE;
    // atof reads the leading number, so "12.5 mm" gives 12.5 and text without one gives 0.
    ssValueSetNumber(result, std::atof(text.c_str()));
    return TRUE;
}

BOOL isNullFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    if (count < 1)
        return FALSE;
    double number = 0;
    Trx_String text;
    bool isNull = false;
    // Emptiness is tested first because the other readers refuse an argument with that status. The
    // number 0 and the text "" count as null, the text "0" does not; an argument no reader accepts
    // makes the call fail.
    if (ssValueIsEmpty(args, count, 0))
        isNull = true;
    else if (ssValueGetString(args, count, 0, text))
        isNull = text.isEmpty();
    else if (ssValueGetNumber(args, count, 0, number))
        isNull = number == 0.0;
    else
        return FALSE;
    ssValueSetNumber(result, isNull ? 1.0 : 0.0);
    return TRUE;
}

BOOL isPositiveFunc(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    ssValueSetEmpty(result);
    if (count < 1)
        return FALSE;
    double number = 0;
    Trx_String text;
    bool positive = false;
    // An empty argument is simply not positive. Text is judged by its leading number, so "3 mm"
    // gives 1 and "abc" gives 0.
    if (ssValueIsEmpty(args, count, 0))
        positive = false;
    else if (ssValueGetString(args, count, 0, text))
        positive = std::atof(text.c_str()) > 0.0;
    else if (ssValueGetNumber(args, count, 0, number))
        positive = number > 0.0;
    else
        return FALSE;
    ssValueSetNumber(result, positive ? 1.0 : 0.0);
    return TRUE;
}
