// formula_functions.cpp - the table of built-in functions
#include "formula_functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace ssformula {

namespace {

using Args = std::span<Value>;

Value err(ErrorCode e)
{
    return Value::error_(e);
}

// Numbers of all arguments, blocks expanded; text and empty cells inside a
// block are skipped as spreadsheets do, a text argument given directly must
// read as a number.
bool collectNumbers(Args args, ModelContext& model, std::vector<double>& out, Value& failure)
{
    for (Value& a : args) {
        if (a.kind == ValueKind::Range) {
            if (!model.numbersInRange(a.range, out, failure)) {
                failure = err(ErrorCode::Ref);
                return false;
            }
            if (failure.isError())
                return false;
            continue;
        }
        if (a.kind == ValueKind::Empty)
            continue;
        Value n = toNumberValue(a);
        if (n.isError()) {
            failure = n;
            return false;
        }
        out.push_back(n.number);
    }
    return true;
}

// The numbers of a call, in room kept from one call to the next (a sum of a
// block would otherwise grow a new list each time); a call inside a call,
// should there be one, finds the room taken and makes its own.
struct NumberScratch {
    std::vector<double> v;
    NumberScratch() : v(std::move(kept())) { v.clear(); }
    ~NumberScratch()
    {
        if (v.capacity() <= 65536) {
            v.clear();
            kept() = std::move(v);
        }
    }
    static std::vector<double>& kept()
    {
        static thread_local std::vector<double> room;
        return room;
    }
};

bool number(const Value& v, double& d, Value& failure)
{
    ErrorCode e;
    if (readNumber(v, d, e))
        return true;
    failure = Value::error_(e);
    return false;
}

Value checked(double d)
{
    if (!std::isfinite(d))
        return err(ErrorCode::Value);
    return Value::number_(d);
}

template <double (*F)(double)>
Value unary(Args a, ModelContext&)
{
    double x;
    Value f;
    if (!number(a[0], x, f))
        return f;
    return checked(F(x));
}

double fnAbs(double x)
{
    return std::fabs(x);
}
double fnInt(double x)
{
    return std::floor(x);
}
double fnTrunc(double x)
{
    return std::trunc(x);
}
double fnSin(double x)
{
    return std::sin(x);
}
double fnCos(double x)
{
    return std::cos(x);
}
double fnTan(double x)
{
    return std::tan(x);
}
double fnAsin(double x)
{
    return std::asin(x);
}
double fnAcos(double x)
{
    return std::acos(x);
}
double fnAtan(double x)
{
    return std::atan(x);
}
double fnExp(double x)
{
    return std::exp(x);
}
double fnDegrees(double x)
{
    return x * 180.0 / std::numbers::pi;
}
double fnRadians(double x)
{
    return x * std::numbers::pi / 180.0;
}

Value fnSqrt(Args a, ModelContext&)
{
    double x;
    Value f;
    if (!number(a[0], x, f))
        return f;
    if (x < 0)
        return err(ErrorCode::Value);
    return Value::number_(std::sqrt(x));
}
Value fnLn(Args a, ModelContext&)
{
    double x;
    Value f;
    if (!number(a[0], x, f))
        return f;
    if (x <= 0)
        return err(ErrorCode::Value);
    return Value::number_(std::log(x));
}
Value fnLog10(Args a, ModelContext&)
{
    double x;
    Value f;
    if (!number(a[0], x, f))
        return f;
    if (x <= 0)
        return err(ErrorCode::Value);
    return Value::number_(std::log10(x));
}
Value fnPi(Args, ModelContext&)
{
    return Value::number_(std::numbers::pi);
}
Value fnTrue(Args, ModelContext&)
{
    return Value::bool_(true);
}
Value fnFalse(Args, ModelContext&)
{
    return Value::bool_(false);
}

// Rounding away from zero at the given digits, as spreadsheets do; the
// small nudge keeps 2.675 from becoming 2.67 through binary representation.
enum class Round { Nearest, Up, Down };
template <Round R>
Value fnRound(Args a, ModelContext&)
{
    double x, digits = 0;
    Value f;
    if (!number(a[0], x, f))
        return f;
    if (a.size() > 1 && !number(a[1], digits, f))
        return f;
    // Powers of ten up to 1e22 are exact doubles, the same pow gives; a
    // table spares the call on every rounding.
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double whole = std::trunc(digits);
    const double scale = whole >= 0 && whole <= 22 ? kTens[static_cast<int>(whole)] : std::pow(10.0, whole);
    const double ax = std::fabs(x) * scale;
    // Digits far beyond a double's precision keep the number; far before its
    // first digit they leave nothing of it.
    if (!std::isfinite(ax))
        return Value::number_(x);
    if (scale == 0)
        return Value::number_(0);
    double r;
    if constexpr (R == Round::Nearest)
        r = std::floor(ax + 0.5 + 1e-9 * std::max(1.0, ax) * 1e-6);
    else if constexpr (R == Round::Up)
        r = std::ceil(ax - 1e-9 * std::max(1.0, ax) * 1e-6);
    else
        r = std::floor(ax + 1e-9 * std::max(1.0, ax) * 1e-6);
    return checked(std::copysign(r / scale, x) + 0.0);
}

Value fnMod(Args a, ModelContext&)
{
    double x, y;
    Value f;
    if (!number(a[0], x, f) || !number(a[1], y, f))
        return f;
    if (y == 0)
        return err(ErrorCode::DivZero);
    return checked(x - y * std::floor(x / y));
}
Value fnPower(Args a, ModelContext&)
{
    double x, y;
    Value f;
    if (!number(a[0], x, f) || !number(a[1], y, f))
        return f;
    return checked(std::pow(x, y));
}
Value fnAtan2(Args a, ModelContext&)
{
    double x, y;
    Value f;
    if (!number(a[0], x, f) || !number(a[1], y, f))
        return f;
    if (x == 0 && y == 0)
        return err(ErrorCode::DivZero);
    return Value::number_(std::atan2(y, x));
}

Value fnSum(Args a, ModelContext& m)
{
    NumberScratch scratch;
    std::vector<double>& v = scratch.v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    double s = 0;
    for (double d : v)
        s += d;
    return checked(s);
}
Value fnAverage(Args a, ModelContext& m)
{
    NumberScratch scratch;
    std::vector<double>& v = scratch.v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    if (v.empty())
        return err(ErrorCode::DivZero);
    double s = 0;
    for (double d : v)
        s += d;
    return checked(s / static_cast<double>(v.size()));
}
Value fnMin(Args a, ModelContext& m)
{
    NumberScratch scratch;
    std::vector<double>& v = scratch.v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    return Value::number_(v.empty() ? 0 : *std::min_element(v.begin(), v.end()));
}
Value fnMax(Args a, ModelContext& m)
{
    NumberScratch scratch;
    std::vector<double>& v = scratch.v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    return Value::number_(v.empty() ? 0 : *std::max_element(v.begin(), v.end()));
}
Value fnCount(Args a, ModelContext& m)
{
    NumberScratch scratch;
    std::vector<double>& v = scratch.v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    return Value::number_(static_cast<double>(v.size()));
}

// AND, OR: every argument counts, blocks included; text and empty cells in
// a block are skipped, and with nothing left to decide on the result is an
// error, not TRUE or FALSE.
template <bool IsAnd>
Value fnLogic(Args a, ModelContext& m)
{
    bool acc = IsAnd;
    bool any = false;
    auto take = [&](const Value& v) -> Value {
        if (v.kind == ValueKind::Empty)
            return v;
        Value b = toBoolValue(v);
        if (b.isError())
            return b;
        any = true;
        acc = IsAnd ? (acc && b.number != 0) : (acc || b.number != 0);
        return b;
    };
    for (Value& v : a) {
        if (v.kind == ValueKind::Range) {
            Value failure;
            const bool inside = m.forEachInRange(v.range, [&](const Value& c) {
                if (c.kind == ValueKind::String)
                    return true;
                Value r = take(c);
                if (!r.isError())
                    return true;
                failure = r;
                return false;
            });
            if (!inside)
                return err(ErrorCode::Ref);
            if (failure.isError())
                return failure;
            continue;
        }
        Value r = take(v);
        if (r.isError())
            return r;
    }
    if (!any)
        return err(ErrorCode::Value);
    return Value::bool_(acc);
}
Value fnNot(Args a, ModelContext&)
{
    Value b = toBoolValue(a[0]);
    if (b.isError())
        return b;
    return Value::bool_(b.number == 0);
}

bool text(const Value& v, std::string& s, Value& failure)
{
    Value t = toTextValue(v);
    if (t.isError()) {
        failure = t;
        return false;
    }
    s = std::move(t.text);
    return true;
}

Value fnLen(Args a, ModelContext&)
{
    std::string s;
    Value f;
    if (!text(a[0], s, f))
        return f;
    return Value::number_(static_cast<double>(s.size()));
}
Value fnLeft(Args a, ModelContext&)
{
    std::string s;
    double n = 1;
    Value f;
    if (!text(a[0], s, f))
        return f;
    if (a.size() > 1 && !number(a[1], n, f))
        return f;
    if (n < 0)
        return err(ErrorCode::Value);
    return Value::string_(s.substr(0, static_cast<size_t>(std::min<double>(n, static_cast<double>(s.size())))));
}
Value fnRight(Args a, ModelContext&)
{
    std::string s;
    double n = 1;
    Value f;
    if (!text(a[0], s, f))
        return f;
    if (a.size() > 1 && !number(a[1], n, f))
        return f;
    if (n < 0)
        return err(ErrorCode::Value);
    size_t k = static_cast<size_t>(std::min<double>(n, static_cast<double>(s.size())));
    return Value::string_(s.substr(s.size() - k));
}
Value fnMid(Args a, ModelContext&)
{
    std::string s;
    double start, n;
    Value f;
    if (!text(a[0], s, f) || !number(a[1], start, f) || !number(a[2], n, f))
        return f;
    if (start < 1 || n < 0)
        return err(ErrorCode::Value);
    // Compared as doubles first: a start beyond any size_t must not be cast.
    if (start > static_cast<double>(s.size()))
        return Value::string_("");
    const size_t from = static_cast<size_t>(start) - 1;
    return Value::string_(s.substr(from, static_cast<size_t>(std::min<double>(n, static_cast<double>(s.size())))));
}
template <int (*F)(int)>
Value fnCase(Args a, ModelContext&)
{
    std::string s;
    Value f;
    if (!text(a[0], s, f))
        return f;
    for (char& c : s)
        c = static_cast<char>(F(static_cast<unsigned char>(c)));
    return Value::string_(std::move(s));
}
int asciiUpper(int c)
{
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
int asciiLower(int c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}
Value fnTrim(Args a, ModelContext&)
{
    std::string s;
    Value f;
    if (!text(a[0], s, f))
        return f;
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == ' ') {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return Value::string_(std::move(out));
}
Value fnConcatenate(Args a, ModelContext&)
{
    std::string out;
    Value f;
    for (Value& v : a) {
        std::string s;
        if (!text(v, s, f))
            return f;
        out += s;
    }
    return Value::string_(std::move(out));
}
Value fnValue(Args a, ModelContext&)
{
    return toNumberValue(a[0]);
}
Value fnIsBlank(Args a, ModelContext&)
{
    return Value::bool_(a[0].kind == ValueKind::Empty);
}

// The order is the index the parser stores; append only.
const BuiltinFunction kBuiltins[] = {
    {"IF", 2, 3, nullptr, false, false},
    {"AND", 1, -1, fnLogic<true>, true, false},
    {"OR", 1, -1, fnLogic<false>, true, false},
    {"NOT", 1, 1, fnNot, false, false},
    {"ABS", 1, 1, unary<fnAbs>, false, true},
    {"INT", 1, 1, unary<fnInt>, false, true},
    {"TRUNC", 1, 1, unary<fnTrunc>, false, true},
    {"ROUND", 1, 2, fnRound<Round::Nearest>, false, true},
    {"ROUNDUP", 1, 2, fnRound<Round::Up>, false, true},
    {"ROUNDDOWN", 1, 2, fnRound<Round::Down>, false, true},
    {"MOD", 2, 2, fnMod, false, true},
    {"POWER", 2, 2, fnPower, false, true},
    {"MIN", 1, -1, fnMin, true, false},
    {"MAX", 1, -1, fnMax, true, false},
    {"SUM", 1, -1, fnSum, true, false},
    {"AVERAGE", 1, -1, fnAverage, true, false},
    {"COUNT", 1, -1, fnCount, true, false},
    {"SQRT", 1, 1, fnSqrt, false, true},
    {"PI", 0, 0, fnPi, false, true},
    {"SIN", 1, 1, unary<fnSin>, false, true},
    {"COS", 1, 1, unary<fnCos>, false, true},
    {"TAN", 1, 1, unary<fnTan>, false, true},
    {"ASIN", 1, 1, unary<fnAsin>, false, true},
    {"ACOS", 1, 1, unary<fnAcos>, false, true},
    {"ATAN", 1, 1, unary<fnAtan>, false, true},
    {"ATAN2", 2, 2, fnAtan2, false, true},
    {"DEGREES", 1, 1, unary<fnDegrees>, false, true},
    {"RADIANS", 1, 1, unary<fnRadians>, false, true},
    {"EXP", 1, 1, unary<fnExp>, false, true},
    {"LN", 1, 1, fnLn, false, true},
    {"LOG10", 1, 1, fnLog10, false, true},
    {"TRUE", 0, 0, fnTrue, false, false},
    {"FALSE", 0, 0, fnFalse, false, false},
    {"LEN", 1, 1, fnLen, false, false},
    {"LEFT", 1, 2, fnLeft, false, false},
    {"RIGHT", 1, 2, fnRight, false, false},
    {"MID", 3, 3, fnMid, false, false},
    {"UPPER", 1, 1, fnCase<asciiUpper>, false, false},
    {"LOWER", 1, 1, fnCase<asciiLower>, false, false},
    {"TRIM", 1, 1, fnTrim, false, false},
    {"CONCATENATE", 1, -1, fnConcatenate, false, false},
    {"VALUE", 1, 1, fnValue, false, false},
    {"ISBLANK", 1, 1, fnIsBlank, false, false},
};

bool equalsIgnoringCase(std::string_view a, const char* b)
{
    size_t i = 0;
    for (; i < a.size(); ++i) {
        if (!b[i] || asciiUpper(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    }
    return b[i] == 0;
}

}  // namespace

const BuiltinFunction* findBuiltin(std::string_view name, size_t* index)
{
    for (size_t i = 0; i < std::size(kBuiltins); ++i) {
        if (equalsIgnoringCase(name, kBuiltins[i].name)) {
            if (index)
                *index = i;
            return &kBuiltins[i];
        }
    }
    return nullptr;
}

const BuiltinFunction& builtinAt(size_t index)
{
    return kBuiltins[index];
}

bool readNumber(const Value& v, double& out, ErrorCode& error)
{
    switch (v.kind) {
        case ValueKind::Number:
        case ValueKind::Bool:
            out = v.number;
            return true;
        case ValueKind::Empty:
            out = 0;
            return true;
        case ValueKind::String:
            if (v.numericText) {
                out = v.number;
                return true;
            }
            // An empty text is no number, unlike an empty cell.
            if (parseNumber(v.text, out))
                return true;
            error = ErrorCode::Value;
            return false;
        case ValueKind::Error:
            error = v.error;
            return false;
        default:
            error = ErrorCode::Value;
            return false;
    }
}

Value toNumberValue(const Value& v)
{
    switch (v.kind) {
        case ValueKind::Number:
            return v;
        case ValueKind::Bool:
            return Value::number_(v.number);
        case ValueKind::Empty:
            return Value::number_(0);
        case ValueKind::String: {
            double d;
            if (v.numericText)
                return Value::number_(v.number);
            if (parseNumber(v.text, d))
                return Value::number_(d);
            return err(ErrorCode::Value);
        }
        case ValueKind::Error:
            return v;
        default:
            return err(ErrorCode::Value);
    }
}

Value toTextValue(const Value& v)
{
    switch (v.kind) {
        case ValueKind::String:
            return v;
        case ValueKind::Number:
            return Value::string_(formatNumber(v.number));
        case ValueKind::Bool:
            return Value::string_(v.number != 0 ? "TRUE" : "FALSE");
        case ValueKind::Empty:
            return Value::string_("");
        case ValueKind::Error:
            return v;
        default:
            return err(ErrorCode::Value);
    }
}

Value toBoolValue(const Value& v)
{
    switch (v.kind) {
        case ValueKind::Bool:
            return v;
        case ValueKind::Number:
            return Value::bool_(v.number != 0);
        case ValueKind::Empty:
            return Value::bool_(false);
        case ValueKind::String: {
            if (equalsIgnoringCase(v.text, "TRUE"))
                return Value::bool_(true);
            if (equalsIgnoringCase(v.text, "FALSE"))
                return Value::bool_(false);
            double d;
            if (parseNumber(v.text, d))
                return Value::bool_(d != 0);
            return err(ErrorCode::Value);
        }
        case ValueKind::Error:
            return v;
        default:
            return err(ErrorCode::Value);
    }
}

}  // namespace ssformula
