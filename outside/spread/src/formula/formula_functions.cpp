// formula_functions.cpp - the table of built-in functions
#include "formula_functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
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
            bool failed = false;
            const bool inside = model.forEachInRange(a.range, [&](const Value& c) {
                if (c.kind == ValueKind::Error) {
                    failure = c;
                    failed = true;
                    return false;
                }
                if (c.kind == ValueKind::Number || c.kind == ValueKind::Bool)
                    out.push_back(c.number);
                return true;
            });
            if (!inside) {
                failure = err(ErrorCode::Ref);
                return false;
            }
            if (failed)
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
    std::vector<double> v;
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
    std::vector<double> v;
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
    std::vector<double> v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    return Value::number_(v.empty() ? 0 : *std::min_element(v.begin(), v.end()));
}
Value fnMax(Args a, ModelContext& m)
{
    std::vector<double> v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    return Value::number_(v.empty() ? 0 : *std::max_element(v.begin(), v.end()));
}
Value fnCount(Args a, ModelContext& m)
{
    std::vector<double> v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    return Value::number_(static_cast<double>(v.size()));
}

// AND, OR: every argument counts, blocks included.
template <bool IsAnd>
Value fnLogic(Args a, ModelContext& m)
{
    bool acc = IsAnd;
    auto take = [&](const Value& v) -> Value {
        Value b = toBoolValue(v);
        if (b.isError())
            return b;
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
    size_t from = static_cast<size_t>(start) - 1;
    if (from >= s.size())
        return Value::string_("");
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
    {"IF", 2, 3, nullptr},
    {"AND", 1, -1, fnLogic<true>},
    {"OR", 1, -1, fnLogic<false>},
    {"NOT", 1, 1, fnNot},
    {"ABS", 1, 1, unary<fnAbs>},
    {"INT", 1, 1, unary<fnInt>},
    {"TRUNC", 1, 1, unary<fnTrunc>},
    {"ROUND", 1, 2, fnRound<Round::Nearest>},
    {"ROUNDUP", 1, 2, fnRound<Round::Up>},
    {"ROUNDDOWN", 1, 2, fnRound<Round::Down>},
    {"MOD", 2, 2, fnMod},
    {"POWER", 2, 2, fnPower},
    {"MIN", 1, -1, fnMin},
    {"MAX", 1, -1, fnMax},
    {"SUM", 1, -1, fnSum},
    {"AVERAGE", 1, -1, fnAverage},
    {"COUNT", 1, -1, fnCount},
    {"SQRT", 1, 1, fnSqrt},
    {"PI", 0, 0, fnPi},
    {"SIN", 1, 1, unary<fnSin>},
    {"COS", 1, 1, unary<fnCos>},
    {"TAN", 1, 1, unary<fnTan>},
    {"ASIN", 1, 1, unary<fnAsin>},
    {"ACOS", 1, 1, unary<fnAcos>},
    {"ATAN", 1, 1, unary<fnAtan>},
    {"ATAN2", 2, 2, fnAtan2},
    {"DEGREES", 1, 1, unary<fnDegrees>},
    {"RADIANS", 1, 1, unary<fnRadians>},
    {"EXP", 1, 1, unary<fnExp>},
    {"LN", 1, 1, fnLn},
    {"LOG10", 1, 1, fnLog10},
    {"TRUE", 0, 0, fnTrue},
    {"FALSE", 0, 0, fnFalse},
    {"LEN", 1, 1, fnLen},
    {"LEFT", 1, 2, fnLeft},
    {"RIGHT", 1, 2, fnRight},
    {"MID", 3, 3, fnMid},
    {"UPPER", 1, 1, fnCase<asciiUpper>},
    {"LOWER", 1, 1, fnCase<asciiLower>},
    {"TRIM", 1, 1, fnTrim},
    {"CONCATENATE", 1, -1, fnConcatenate},
    {"VALUE", 1, 1, fnValue},
    {"ISBLANK", 1, 1, fnIsBlank},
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
            if (v.text.empty()) {
                out = 0;
                return true;
            }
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
            if (v.text.empty())
                return Value::number_(0);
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
