// formula_value.h - values the formula engine computes with
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ssformula {

/// A cell address on one sheet; 0 is the header row or column.
struct CellAddr {
    int32_t col = 0;
    int32_t row = 0;
    friend bool operator==(const CellAddr&, const CellAddr&) = default;
};

/// A block of cells, corners in any order once normalised by the parser.
struct RangeAddr {
    CellAddr first;
    CellAddr last;
};

/// Why a value is an error; all of them show the same error text in a cell.
enum class ErrorCode : uint8_t { None, Value, DivZero, Ref, Name, Args, Cycle, Custom };

enum class ValueKind : uint8_t { Empty, Number, String, Bool, Error, Ref, Range };

/// One value on the interpreter's stack or in a cell. Ref and Range appear
/// only while a formula runs (arguments to functions that want references).
struct Value {
    ValueKind kind = ValueKind::Empty;
    ErrorCode error = ErrorCode::None;
    bool numericText = false;  // String whose text reads as `number` (known up front)
    double number = 0;
    std::string text;
    RangeAddr range;  // Ref: range.first

    // Most values are numbers: copying and moving them leaves the empty text
    // alone instead of copying its buffer.
    Value() = default;
    Value(const Value& o) : kind(o.kind), error(o.error), numericText(o.numericText), number(o.number), range(o.range)
    {
        if (!o.text.empty())
            text = o.text;
    }
    Value(Value&& o) noexcept
        : kind(o.kind), error(o.error), numericText(o.numericText), number(o.number), range(o.range)
    {
        if (!o.text.empty())
            text = std::move(o.text);
    }
    Value& operator=(const Value& o)
    {
        if (this != &o) {
            copyHead(o);
            if (o.text.empty())
                text.clear();
            else
                text = o.text;
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept
    {
        if (this != &o) {
            copyHead(o);
            if (o.text.empty())
                text.clear();
            else
                text = std::move(o.text);
        }
        return *this;
    }
    ~Value() = default;

    static Value number_(double d)
    {
        Value v;
        v.kind = ValueKind::Number;
        v.number = d;
        return v;
    }
    static Value string_(std::string s)
    {
        Value v;
        v.kind = ValueKind::String;
        v.text = std::move(s);
        return v;
    }
    static Value bool_(bool b)
    {
        Value v;
        v.kind = ValueKind::Bool;
        v.number = b ? 1 : 0;
        return v;
    }
    static Value error_(ErrorCode e)
    {
        Value v;
        v.kind = ValueKind::Error;
        v.error = e;
        return v;
    }
    static Value ref_(CellAddr a)
    {
        Value v;
        v.kind = ValueKind::Ref;
        v.range = {a, a};
        return v;
    }
    static Value range_(RangeAddr r)
    {
        Value v;
        v.kind = ValueKind::Range;
        v.range = r;
        return v;
    }

    bool isError() const { return kind == ValueKind::Error; }

private:
    void copyHead(const Value& o)
    {
        kind = o.kind;
        error = o.error;
        numericText = o.numericText;
        number = o.number;
        range = o.range;
    }

public:
    /// A String that reads as a number, its number already known.
    static Value numericString_(std::string s, double d)
    {
        Value v = string_(std::move(s));
        v.number = d;
        v.numericText = true;
        return v;
    }
};

/// Number as a cell shows it when no cell type formats it: up to 15
/// significant digits, no exponent for ordinary magnitudes, else the
/// spreadsheet form "1E+20", "1E-07".
std::string formatNumber(double d);
/// Reads a whole text as a number (surrounding blanks allowed).
bool parseNumber(const std::string& s, double& out);
/// Reads digits with at most one point and at most 15 digits, the common
/// number, exactly as strtod would; false for anything else (signs,
/// exponents, longer numbers), which strtod must read.
bool readPlainDecimal(std::string_view s, double& out);

}  // namespace ssformula
