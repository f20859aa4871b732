// FromTable.cpp - the FROMTABLE spreadsheet function: a value looked up in another spreadsheet file.
#include <acutads.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "spreadsheet/DlgFormulas.h"

namespace {

// The sheet is held in one function-local static, returned by reference so that CallingSheetScope
// can assign through it. It stays null outside any scope, and evaluateFromTable then returns
// before it touches the result.
CWnd*& callingSheetSlot()
{
    static CWnd* sheet = nullptr;
    return sheet;
}

// Evaluators opened by FROMTABLE that are still running.
int& openTables()
{
    static int depth = 0;
    return depth;
}

// Folds only A to Z, so the comparison does not depend on the locale; bytes beyond ASCII must
// match exactly.
bool equalNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        const auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

// Copies the text out of a global memory block and leaves the block with its owner: it is unlocked
// here but not freed. A null block, or one that cannot be locked, gives an empty text.
std::string globalText(HGLOBAL block)
{
    if (!block)
        return "";
    const char* text = static_cast<const char*>(GlobalLock(block));
    if (!text)
        return "";
    // GlobalSize bounds the search for the terminator, so a block without one is read to its end
    // and no further.
    std::string result(text, strnlen(text, GlobalSize(block)));
    GlobalUnlock(block);
    return result;
}

// Ties the depth count to a scope, so it falls again however fromTableFunction is left. Copying is
// off because a copy would lower the count without having raised it.
class OpenTable {
public:
    OpenTable() { ++openTables(); }
    ~OpenTable() { --openTables(); }
    OpenTable(const OpenTable&) = delete;
    OpenTable& operator=(const OpenTable&) = delete;
};

}  // namespace

// The previous sheet is saved before the body replaces it, so nested scopes restore their sheets
// in reverse order.
CallingSheetScope::CallingSheetScope(CWnd* sheet) : previous_(callingSheetSlot())
{
    callingSheetSlot() = sheet;
}

CallingSheetScope::~CallingSheetScope()
{
    callingSheetSlot() = previous_;
}

CWnd* CallingSheetScope::current()
{
    return callingSheetSlot();
}

void registerFromTable(CWnd* sheet)
{
    if (!sheet || !sheet->GetSafeHwnd())
        return;
    // Up to five arguments: the key look-up that writes into a cell of the
    // calling sheet takes five.
    SSAddCustomFunctionExt(sheet->GetSafeHwnd(), "FROMTABLE", 2, 5, &fromTableFunction, SS_CUSTFUNC_WANTCELLREF);
}

// Runs a modal DlgFormulas whose evaluateFromTable writes the answer through the result pointer.
// The dialog borrows result and args, so it has to end before this call returns. The return value
// is TRUE even when nothing was found; the outcome is in the result's status.
BOOL fromTableFunction(LPSS_VALUE result, LPSS_VALUE args, short count)
{
    // A table cell that calls FROMTABLE again opens the next evaluator from
    // inside this one's set-up; without a bound a table that names itself
    // would nest dialogs until the stack gives out.
    if (openTables() >= kMaxFromTableDepth) {
        if (result)
            result->Status = SS_VALUE_STATUS_EMPTY;
        acutPrintf("FROMTABLE refused: tables nested more than %d deep\n", kMaxFromTableDepth);
        return TRUE;
    }
    // Counted only after the depth test, so at most kMaxFromTableDepth evaluators are open at
    // once.
    OpenTable open;
    DlgFormulas dialog;
    dialog.mode = DlgFormulas::FromTable;
    dialog.result = result;
    dialog.args = args;
    dialog.argCount = count;
    dialog.callingSheet = CallingSheetScope::current();
    dialog.DoModal();
    return TRUE;
}

// Loads the file named by the first argument into the dialog's own sheet, lets findTarget choose a
// cell, recalculates it, and then either copies its text into a cell of the calling sheet or
// returns it through readTableValue.
void DlgFormulas::evaluateFromTable()
{
    if (!callingSheet || !result || !args)
        return;
    // Set before the checks, so each early return below leaves an empty result instead of whatever
    // the structure held.
    result->Status = SS_VALUE_STATUS_EMPTY;
    if (argCount < 1)
        return;
    for (int i = 0; i < argCount; ++i)
        if (args[i].Status != SS_VALUE_STATUS_OK)
            return;
    if (args[0].Type != SS_VALUE_TYPE_STR)
        return;
    const std::string table = globalText(args[0].Val.hValStr);
    HWND h = sheet_.m_hWnd;
    if (table.empty() || SSLoadFromFile(h, table.c_str()) != TRUE)
        return;
    // Cells of the table may call FROMTABLE themselves, so this sheet must know the function
    // before the recalculation below.
    registerFromTable(&sheet_);

    SS_COORD col = 0;
    SS_COORD row = 0;
    if (!findTarget(col, row))
        return;
    // Recalculated before it is read, so that the value taken is the current one.
    SSReCalcCell(h, col, row);

    // With three or five arguments the last one names the receiving cell in the calling sheet. The
    // formula's own result stays empty in these forms, also when that argument is not a cell and
    // nothing is written.
    if (argCount == 3 || argCount == 5) {
        const SS_VALUE& last = args[argCount - 1];
        if (last.Type == SS_VALUE_TYPE_CELL && callingSheet->GetSafeHwnd())
            SSSetData(callingSheet->GetSafeHwnd(), last.Val.ValCell.Col, last.Val.ValCell.Row,
                      dataText(&sheet_, col, row).c_str());
        return;
    }
    readTableValue(col, row);
    printResult();
}

// Turns an argument into the text that findTarget compares with headers and keys. An unsupported
// type returns false, which ends the look-up.
bool DlgFormulas::argumentText(int index, std::string& text)
{
    const SS_VALUE& arg = args[index];
    switch (arg.Type) {
        case SS_VALUE_TYPE_LONG:
            text = std::to_string(arg.Val.ValLong);
            return true;
        case SS_VALUE_TYPE_DOUBLE: {
            // Numbers in formulas arrive as reals; the shortest exact form lets
            // 200 match a key typed as "200".
            char buffer[64];
            // Fifteen digits also hide binary rounding: 0.1 gives "0.1", where seventeen digits
            // would show a tail.
            std::snprintf(buffer, sizeof buffer, "%.15g", arg.Val.ValDouble);
            text = buffer;
            return true;
        }
        case SS_VALUE_TYPE_STR:
            text = globalText(arg.Val.hValStr);
            return true;
        case SS_VALUE_TYPE_CELL:
            if (!callingSheet || !callingSheet->GetSafeHwnd())
                return false;
            // The coordinates belong to the sheet that holds the formula, so the text comes from
            // there and not from the loaded table.
            text = dataText(callingSheet, arg.Val.ValCell.Col, arg.Val.ValCell.Row);
            return true;
        default:
            return false;
    }
}

// Two or three arguments give the cell directly. Four or five give key header, value header and
// key: with "No", "Price" and 200, the row whose "No" text is "200" is found and its "Price" cell
// is the target.
bool DlgFormulas::findTarget(SS_COORD& col, SS_COORD& row)
{
    if (argCount == 2 || argCount == 3) {
        if (args[1].Type != SS_VALUE_TYPE_CELL)
            return false;
        col = args[1].Val.ValCell.Col;
        row = args[1].Val.ValCell.Row;
        // Header cells are refused as targets; only data cells from (1,1) on count.
        return col >= 1 && row >= 1;
    }
    if (argCount != 4 && argCount != 5)
        return false;
    std::string keyHeader;
    std::string valueHeader;
    std::string key;
    if (!argumentText(1, keyHeader) || !argumentText(2, valueHeader) || !argumentText(3, key))
        return false;
    HWND h = sheet_.m_hWnd;
    const SS_COORD maxCols = SSGetMaxCols(h);
    const SS_COORD maxRows = SSGetMaxRows(h);
    SS_COORD keyCol = 0;
    SS_COORD valueCol = 0;
    for (SS_COORD c = 1; c <= maxCols; ++c) {
        const std::string header = dataText(&sheet_, c, SS_HEADER);
        // Zero means not found yet, so the first of several equal headers wins. One column may
        // serve as both key and value.
        if (keyCol == 0 && equalNoCase(header, keyHeader))
            keyCol = c;
        if (valueCol == 0 && equalNoCase(header, valueHeader))
            valueCol = c;
    }
    if (keyCol == 0 || valueCol == 0)
        return false;
    for (SS_COORD r = 1; r <= maxRows; ++r) {
        // Keys are compared as texts, so "200" does not match "200.00". The first matching row
        // wins, and an empty key matches the first row with an empty key text.
        if (equalNoCase(dataText(&sheet_, keyCol, r), key)) {
            col = valueCol;
            row = r;
            return true;
        }
    }
    return false;
}

void DlgFormulas::readTableValue(SS_COORD col, SS_COORD row)
{
    HWND h = sheet_.m_hWnd;
    const std::string text = dataText(&sheet_, col, row);
    SS_CELLTYPE type;
    // If the cell's type cannot be read, it is treated as an edit cell and its text is returned.
    const short kind = SSGetCellType(h, col, row, &type) ? type.Type : SS_TYPE_EDIT;
    result->Status = SS_VALUE_STATUS_OK;
    switch (kind) {
        case 10:
        case 12:
            result->Type = SS_VALUE_TYPE_LONG;
            // atoi gives 0 for a text that does not begin with a number.
            result->Val.ValLong = std::atoi(text.c_str());
            return;
        case 14:
        case 15:
        case 16: {
            double value = 0;
            result->Type = SS_VALUE_TYPE_DOUBLE;
            if (SSGetFloat(h, col, row, &value) != TRUE) {
                // The status was set to OK above, so a failed read has to replace it.
                result->Status = SS_VALUE_STATUS_ERROR;
                return;
            }
            result->Val.ValDouble = value;
            return;
        }
        default:
            break;
    }
    result->Type = SS_VALUE_TYPE_STR;
    result->Val.hValStr = nullptr;
    // One byte more than the text, for the terminator that the copy below includes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* buffer = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (!buffer) {
        if (block)
            GlobalFree(block);
        acutPrintf("Reallocate failed\n");
        result->Status = SS_VALUE_STATUS_ERROR;
        return;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // The result carries the handle out, so the block is not freed here; printResult only reads
    // it.
    result->Val.hValStr = block;
}

void DlgFormulas::printResult()
{
    if (result->Status != SS_VALUE_STATUS_OK)
        return;
    switch (result->Type) {
        case SS_VALUE_TYPE_LONG:
            acutPrintf("Result is long: %i\n", static_cast<int>(result->Val.ValLong));
            break;
        case SS_VALUE_TYPE_DOUBLE:
            acutPrintf("Result is double: %f\n", result->Val.ValDouble);
            break;
        case SS_VALUE_TYPE_STR:
            acutPrintf("Result is string: %s\n", globalText(result->Val.hValStr).c_str());
            break;
        case SS_VALUE_TYPE_CELL:
            acutPrintf("Result is cell\n");
            break;
        case SS_VALUE_TYPE_RANGE:
            acutPrintf("Result is range\n");
            break;
        default:
            break;
    }
}
