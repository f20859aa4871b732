// CustomCall.cpp - custom functions: formula values to value records and back
#include <cmath>
#include <cstring>

#include "Sheet.h"

namespace trxspread {

namespace {

// Copies the text with its terminator into a movable global block. The caller owns the returned
// handle; null means the allocation or the lock failed, and then nothing is left allocated.
HGLOBAL globalText(const std::string& s)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
    if (!h)
        return nullptr;
    if (char* p = static_cast<char*>(GlobalLock(h))) {
        std::memcpy(p, s.c_str(), s.size() + 1);
        GlobalUnlock(h);
        return h;
    }
    GlobalFree(h);
    return nullptr;
}

// Copies the text up to the first NUL or the end of the block, whichever comes first. A null
// handle or a failed lock gives empty text. The block stays allocated: callCustom frees it.
std::string textOf(HGLOBAL h)
{
    if (!h)
        return "";
    const char* p = static_cast<const char*>(GlobalLock(h));
    if (!p)
        return "";
    // The block may lack its terminator; never read past its size.
    const size_t size = GlobalSize(h);
    std::string s(p, strnlen(p, size));
    GlobalUnlock(h);
    return s;
}

// Fills one argument record. Each string block made here also goes into owned, so that callCustom
// can free it once the callback has returned.
void toRecord(Sheet& sheet, long flags, const Value& in, SS_VALUE& out, std::vector<HGLOBAL>& owned)
{
    std::memset(&out, 0, sizeof out);
    out.Status = SS_VALUE_STATUS_OK;
    Value v = in;
    // A single-cell reference goes out as coordinates only if the function's flags ask for that;
    // otherwise the cell's value takes its place and the switch below converts that value.
    if (v.kind == ssformula::ValueKind::Ref) {
        if (flags & SS_CUSTFUNC_WANTCELLREF) {
            out.Type = SS_VALUE_TYPE_CELL;
            out.Val.ValCell = {sheet.owner(), v.range.first.col, v.range.first.row};
            return;
        }
        v = sheet.cellValue(v.range.first);
    }
    switch (v.kind) {
        case ssformula::ValueKind::Range:
            out.Type = SS_VALUE_TYPE_RANGE;
            out.Val.ValRange = {sheet.owner(), v.range.first.col, v.range.first.row, v.range.last.col,
                                v.range.last.row};
            return;
        // The record was zeroed above, so a callback that ignores Status reads a long 0 here.
        case ssformula::ValueKind::Empty:
            out.Status = SS_VALUE_STATUS_EMPTY;
            out.Type = SS_VALUE_TYPE_LONG;
            return;
        case ssformula::ValueKind::Number:
            out.Type = SS_VALUE_TYPE_DOUBLE;
            out.Val.ValDouble = v.number;
            return;
        // Booleans travel as a long, so TRUE handed straight back by a callback returns through
        // fromRecord as the number 1.
        case ssformula::ValueKind::Bool:
            out.Type = SS_VALUE_TYPE_LONG;
            out.Val.ValLong = v.number != 0 ? 1 : 0;
            return;
        case ssformula::ValueKind::String: {
            HGLOBAL h = globalText(v.text);
            if (!h) {
                out.Status = SS_VALUE_STATUS_ERROR;
                return;
            }
            owned.push_back(h);
            out.Type = SS_VALUE_TYPE_STR;
            out.Val.hValStr = h;
            return;
        }
        default:
            out.Status = SS_VALUE_STATUS_ERROR;
            return;
    }
}

// Status is tested before Type, so an empty record needs no valid Type. A range has no case here
// and ends as the Custom error.
Value fromRecord(Sheet& sheet, const SS_VALUE& r)
{
    if (r.Status == SS_VALUE_STATUS_EMPTY)
        return Value();
    if (r.Status != SS_VALUE_STATUS_OK)
        return Value::error_(ssformula::ErrorCode::Custom);
    switch (r.Type) {
        case SS_VALUE_TYPE_LONG:
            return Value::number_(static_cast<double>(r.Val.ValLong));
        case SS_VALUE_TYPE_DOUBLE:
            // A callback's infinity or NaN is no number a cell can show.
            if (!std::isfinite(r.Val.ValDouble))
                return Value::error_(ssformula::ErrorCode::Custom);
            return Value::number_(r.Val.ValDouble);
        case SS_VALUE_TYPE_STR:
            return Value::string_(textOf(r.Val.hValStr));
        case SS_VALUE_TYPE_CELL:
            // A null window means this sheet; a cell of another window gives the Custom error.
            if (r.Val.ValCell.hWnd && r.Val.ValCell.hWnd != sheet.owner())
                break;
            return sheet.cellValue({static_cast<int32_t>(r.Val.ValCell.Col), static_cast<int32_t>(r.Val.ValCell.Row)});
        default:
            break;
    }
    return Value::error_(ssformula::ErrorCode::Custom);
}

}  // namespace

bool callCustom(Sheet& sheet, const CustomFunction& fn, std::vector<Value>& args, Value& result)
{
    std::vector<SS_VALUE> records(args.size() + 1);  // never empty: the callback always gets an array
    std::vector<HGLOBAL> owned;
    for (size_t i = 0; i < args.size(); ++i)
        toRecord(sheet, fn.flags, args[i], records[i], owned);
    SS_VALUE res;
    std::memset(&res, 0, sizeof res);
    // A callback that returns TRUE without touching its result record thus yields an empty value.
    res.Status = SS_VALUE_STATUS_EMPTY;
    res.Type = SS_VALUE_TYPE_LONG;
    const BOOL ok = fn.func(&res, records.data(), static_cast<short>(args.size()));
    // A string result is the control's now; so are the argument strings,
    // unless the callback handed one back as its result.
    HGLOBAL resultText =
        (res.Status == SS_VALUE_STATUS_OK && res.Type == SS_VALUE_TYPE_STR) ? res.Val.hValStr : nullptr;
    // The conversion must come before the frees below, as it reads the string block. When the
    // callback returns FALSE, result keeps what the caller had in it.
    if (ok)
        result = fromRecord(sheet, res);
    // If the callback returns its first argument's handle as the result, the loop skips that block
    // and the line after frees it, once instead of twice.
    for (HGLOBAL h : owned)
        if (h != resultText)
            GlobalFree(h);
    if (resultText)
        GlobalFree(resultText);
    return ok != FALSE;
}

}  // namespace trxspread
