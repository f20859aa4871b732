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
        // Two failures can come from a block: a false result becomes a reference error, while an
        // error set in failure, such as one held by a cell, is passed on unchanged.
        if (a.kind == ValueKind::Range) {
            if (!model.numbersInRange(a.range, out, failure)) {
                failure = err(ErrorCode::Ref);
                return false;
            }
            if (failure.isError())
                return false;
            continue;
        }
        // An empty argument adds no number at all rather than a 0, so it does not pull down an
        // average or raise a count.
        if (a.kind == ValueKind::Empty)
            continue;
        // A direct argument is converted: SUM("3", 2) is 5, while a text that is no number ends
        // the call with its error.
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
    // Moving the vector out leaves the kept one empty, which is how a nested call comes to make
    // its own. clear() drops the old numbers but keeps the capacity.
    NumberScratch() : v(std::move(kept())) { v.clear(); }
    ~NumberScratch()
    {
        // Room for more than 65536 numbers, 512 KB of doubles, is released instead of kept, so one
        // huge block does not hold its memory for the life of the thread.
        if (v.capacity() <= 65536) {
            v.clear();
            kept() = std::move(v);
        }
    }
    static std::vector<double>& kept()
    {
        // One room per thread, so evaluations on different threads need no lock.
        static thread_local std::vector<double> room;
        return room;
    }
};

// Bridges readNumber to the functions that hand back a Value: failure is written only on false,
// and d is to be used only on true.
bool number(const Value& v, double& d, Value& failure)
{
    ErrorCode e;
    if (readNumber(v, d, e))
        return true;
    failure = Value::error_(e);
    return false;
}

// Turns an overflow or NaN into an error value, so that a sum such as 1e308 + 1e308 does not put
// an infinity into a cell.
Value checked(double d)
{
    if (!std::isfinite(d))
        return err(ErrorCode::Value);
    return Value::number_(d);
}

// Functions of numbers have one core on plain numbers, used by the
// interpreter's number path directly and by their Value form below; each
// gives the error its result is, or None.
template <double (*F)(double)>
ErrorCode unaryOn(const double* a, size_t, double& out)
{
    // The result is judged after the call instead of the argument before it: asin(2) gives NaN and
    // exp(1000) infinity, and both become a Value error.
    out = F(a[0]);
    return std::isfinite(out) ? ErrorCode::None : ErrorCode::Value;
}

double fnAbs(double x)
{
    return std::fabs(x);
}
// Goes down, not toward zero: -2.5 gives -3, where fnTrunc gives -2.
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

ErrorCode sqrtOn(const double* a, size_t, double& out)
{
    // Zero is allowed here. The logarithms below refuse it as well, since log(0) is minus
    // infinity.
    if (a[0] < 0)
        return ErrorCode::Value;
    out = std::sqrt(a[0]);
    return ErrorCode::None;
}
ErrorCode lnOn(const double* a, size_t, double& out)
{
    if (a[0] <= 0)
        return ErrorCode::Value;
    out = std::log(a[0]);
    return ErrorCode::None;
}
ErrorCode log10On(const double* a, size_t, double& out)
{
    if (a[0] <= 0)
        return ErrorCode::Value;
    out = std::log10(a[0]);
    return ErrorCode::None;
}
// Reads no argument; the unused parameters give it the signature that NumbersImpl needs.
ErrorCode piOn(const double*, size_t, double& out)
{
    out = std::numbers::pi;
    return ErrorCode::None;
}

Value fnTrue(Args, ModelContext&)
{
    return Value::bool_(true);
}
Value fnFalse(Args, ModelContext&)
{
    return Value::bool_(false);
}

// Powers of ten up to 1e22 are exact doubles, the same pow gives; a table
// spares the call on every rounding.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Ten to the power of digits' whole part.
double tensFor(double digits)
{
    // Digits of 2.9 count as 2 and give 100. Negative digits fall outside the table and go to pow:
    // -2 gives 0.01. The range test must come before the cast, which is the table index.
    const double whole = std::trunc(digits);
    return whole >= 0 && whole <= 22 ? kTens[static_cast<int>(whole)] : std::pow(10.0, whole);
}

// floor of a number not below 0: below 2^52 its integer part, above it the
// number itself, which is whole.
double floorOfPositive(double y)
{
    // The cast cuts off the fraction, which equals floor only because y is not negative. The limit
    // also keeps numbers too large for int64_t away from the cast.
    return y < 4503599627370496.0 ? static_cast<double>(static_cast<int64_t>(y)) : y;
}

// Rounding away from zero at the given digits, as spreadsheets do; the
// small nudge keeps 2.675 from becoming 2.67 through binary representation.
enum class Round { Nearest, Up, Down };
template <Round R>
ErrorCode roundOn(const double* a, size_t argc, double& out)
{
    // A missing second argument means 0 digits, rounding to whole numbers.
    const double x = a[0], digits = argc > 1 ? a[1] : 0;
    // Digits from 0 up to 23 index the table as their whole part would.
    const double scale = digits >= 0 && digits < 23 ? kTens[static_cast<int>(digits)] : tensFor(digits);
    // The work is done on the absolute value and the sign is put back at the end. So -2.5 is
    // rounded as 2.5, giving 3 and then -3, away from zero.
    const double ax = std::fabs(x) * scale;
    // Digits far beyond a double's precision keep the number; far before its
    // first digit they leave nothing of it.
    if (!std::isfinite(ax)) {
        // For example, 400 digits make the scale infinite, and the number comes back as it was.
        out = x;
        return ErrorCode::None;
    }
    // With -400 digits the scale underflows to 0, and the division below would be by zero.
    if (scale == 0) {
        out = 0;
        return ErrorCode::None;
    }
    // The nudge is about 1e-15 of the scaled number. ROUND(1.005, 2) scales to 100.49999999999999;
    // adding 0.5 and the nudge passes 101, giving 1.01. For Up it is subtracted: 0.07 * 100 is
    // 7.000000000000001 and must give 7, not 8. For Down it is added: 0.29 * 100 is
    // 28.999999999999996 and must give 29, not 28.
    double r;
    if constexpr (R == Round::Nearest)
        r = floorOfPositive(ax + 0.5 + 1e-9 * std::max(1.0, ax) * 1e-6);
    else if constexpr (R == Round::Up)
        r = std::ceil(ax - 1e-9 * std::max(1.0, ax) * 1e-6);
    else
        r = floorOfPositive(ax + 1e-9 * std::max(1.0, ax) * 1e-6);
    // Adding 0.0 turns a negative zero into a plain one: -0.2 rounds to -0.0, which would
    // otherwise keep its sign.
    out = std::copysign(r / scale, x) + 0.0;
    // Scaling back can overflow: 1.7E308 at -308 digits becomes 2 / 1e-308, beyond the largest
    // double.
    return std::isfinite(out) ? ErrorCode::None : ErrorCode::Value;
}

ErrorCode modOn(const double* a, size_t, double& out)
{
    if (a[1] == 0)
        return ErrorCode::DivZero;
    // Because of floor the result takes the sign of the divisor, unlike C's fmod: MOD(-7, 3) is -7
    // + 9 = 2, and MOD(7, -3) is 7 - 9 = -2.
    out = a[0] - a[1] * std::floor(a[0] / a[1]);
    return std::isfinite(out) ? ErrorCode::None : ErrorCode::Value;
}
ErrorCode powerOn(const double* a, size_t, double& out)
{
    // A negative base with a fractional exponent gives NaN and 0 to a negative power gives
    // infinity; both are reported as a Value error, not as a division by zero.
    out = std::pow(a[0], a[1]);
    return std::isfinite(out) ? ErrorCode::None : ErrorCode::Value;
}
ErrorCode atan2On(const double* a, size_t, double& out)
{
    // std::atan2 would return a number for two zeros, so the case is caught before the call.
    if (a[0] == 0 && a[1] == 0)
        return ErrorCode::DivZero;
    // The formula passes x first and y second, the reverse of std::atan2: ATAN2(0, 1) is atan2(1,
    // 0), a quarter turn.
    out = std::atan2(a[1], a[0]);
    return ErrorCode::None;
}

// The Value form of a function of numbers: each argument read as a number.
template <NumbersImpl F>
Value ofNumbers(Args a, ModelContext&)
{
    // Room for two arguments, the most that the table gives any of these functions; a new core
    // with three needs a larger array and loop limit. An argument left out stays 0, and the core
    // tells it from a given 0 by the count.
    double x[2] = {0, 0};
    Value f;
    for (size_t i = 0; i < a.size() && i < 2; ++i)
        if (!number(a[i], x[i], f))
            return f;
    double r;
    // r is set for certain only when the core reports None, so the error is tested before r is
    // read.
    if (const ErrorCode e = F(x, a.size(), r); e != ErrorCode::None)
        return err(e);
    return Value::number_(r);
}

Value fnSum(Args a, ModelContext& m)
{
    // The scratch gives its room back in its destructor, so the early returns on a failed argument
    // return it too. The same pattern serves the functions from here to fnCount.
    NumberScratch scratch;
    std::vector<double>& v = scratch.v;
    Value f;
    if (!collectNumbers(a, m, v, f))
        return f;
    // With no numbers at all, say a block of empty cells, the sum is 0 and not an error.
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
    // Without this test a block with no numbers would divide 0 by 0.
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
    // No numbers gives 0; the test also keeps the end iterator of an empty vector from being
    // dereferenced.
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
    // Only what collectNumbers kept is counted, so empty cells and text in a block do not add to
    // it.
    return Value::number_(static_cast<double>(v.size()));
}

// AND, OR: every argument counts, blocks included; text and empty cells in
// a block are skipped, and with nothing left to decide on the result is an
// error, not TRUE or FALSE.
template <bool IsAnd>
Value fnLogic(Args a, ModelContext& m)
{
    // Starts at the value that does not sway the result, TRUE for AND and FALSE for OR.
    bool acc = IsAnd;
    bool any = false;
    // Handles one value for both direct arguments and block cells. An empty one is returned before
    // any is set, so it neither decides the result nor counts as FALSE. The result is returned so
    // the caller can test it for an error.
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
    // The loop does not stop once the answer is settled: OR(TRUE, x) still returns the error if x
    // is one.
    for (Value& v : a) {
        if (v.kind == ValueKind::Range) {
            Value failure;
            // Returning true from the callback goes on to the next cell, false ends the walk with
            // the error kept in failure. Text is skipped only here; given directly, "TRUE" is read
            // as a truth value and "abc" is an error.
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
    // a[0] is read without a size test, here and in the functions below; this rests on the
    // argument minimum given in the table.
    Value b = toBoolValue(a[0]);
    if (b.isError())
        return b;
    return Value::bool_(b.number == 0);
}

// The text counterpart of number(): s is filled only on true, failure only on false. Numbers and
// truth values are turned into their text, and a block becomes an error.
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
    // Counts bytes of the string, so a character stored in several bytes counts several times.
    return Value::number_(static_cast<double>(s.size()));
}
Value fnLeft(Args a, ModelContext&)
{
    std::string s;
    // Without a second argument one character is taken.
    double n = 1;
    Value f;
    if (!text(a[0], s, f))
        return f;
    if (a.size() > 1 && !number(a[1], n, f))
        return f;
    if (n < 0)
        return err(ErrorCode::Value);
    // The count is limited to the length while still a double, as a number such as 1e30 must not
    // be cast to size_t. A fraction is cut off: 2.9 takes 2 characters.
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
    // k never exceeds the length, so the subtraction below cannot wrap around.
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
    // Positions count from 1, so a start below 1 is an error. A start past the end is not; it
    // gives an empty text.
    if (start < 1 || n < 0)
        return err(ErrorCode::Value);
    // Compared as doubles first: a start beyond any size_t must not be cast.
    if (start > static_cast<double>(s.size()))
        return Value::string_("");
    // MID("hello", 2, 3) starts at offset 1 and gives "ell". substr cuts a count that runs past
    // the end.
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
    // The cast to unsigned char keeps bytes from 128 up from turning into negative numbers. The
    // ASCII functions used as F return those bytes unchanged, so multi-byte characters survive.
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
// Drops leading and trailing spaces and shortens each run inside to one: "  a  b " becomes "a b".
// Only the space character counts, not tabs.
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
            // A space is only noted here and written when a further character follows. Leading
            // ones are not noted because out is still empty, and trailing ones are never written.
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
    // Each argument is joined as its text form, and the first one that is an error ends the call
    // with that error.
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
    // True for an empty value only; an empty text, such as the result of a formula giving "", is
    // not blank.
    return Value::bool_(a[0].kind == ValueKind::Empty);
}

// The order is the index the parser stores; append only.
const BuiltinFunction kBuiltins[] = {
    {"IF", 2, 3, nullptr, false, nullptr},
    {"AND", 1, -1, fnLogic<true>, true, nullptr},
    {"OR", 1, -1, fnLogic<false>, true, nullptr},
    {"NOT", 1, 1, fnNot, false, nullptr},
    {"ABS", 1, 1, ofNumbers<unaryOn<fnAbs>>, false, unaryOn<fnAbs>},
    {"INT", 1, 1, ofNumbers<unaryOn<fnInt>>, false, unaryOn<fnInt>},
    {"TRUNC", 1, 1, ofNumbers<unaryOn<fnTrunc>>, false, unaryOn<fnTrunc>},
    {"ROUND", 1, 2, ofNumbers<roundOn<Round::Nearest>>, false, roundOn<Round::Nearest>},
    {"ROUNDUP", 1, 2, ofNumbers<roundOn<Round::Up>>, false, roundOn<Round::Up>},
    {"ROUNDDOWN", 1, 2, ofNumbers<roundOn<Round::Down>>, false, roundOn<Round::Down>},
    {"MOD", 2, 2, ofNumbers<modOn>, false, modOn},
    {"POWER", 2, 2, ofNumbers<powerOn>, false, powerOn},
    {"MIN", 1, -1, fnMin, true, nullptr},
    {"MAX", 1, -1, fnMax, true, nullptr},
    {"SUM", 1, -1, fnSum, true, nullptr},
    {"AVERAGE", 1, -1, fnAverage, true, nullptr},
    {"COUNT", 1, -1, fnCount, true, nullptr},
    {"SQRT", 1, 1, ofNumbers<sqrtOn>, false, sqrtOn},
    {"PI", 0, 0, ofNumbers<piOn>, false, piOn},
    {"SIN", 1, 1, ofNumbers<unaryOn<fnSin>>, false, unaryOn<fnSin>},
    {"COS", 1, 1, ofNumbers<unaryOn<fnCos>>, false, unaryOn<fnCos>},
    {"TAN", 1, 1, ofNumbers<unaryOn<fnTan>>, false, unaryOn<fnTan>},
    {"ASIN", 1, 1, ofNumbers<unaryOn<fnAsin>>, false, unaryOn<fnAsin>},
    {"ACOS", 1, 1, ofNumbers<unaryOn<fnAcos>>, false, unaryOn<fnAcos>},
    {"ATAN", 1, 1, ofNumbers<unaryOn<fnAtan>>, false, unaryOn<fnAtan>},
    {"ATAN2", 2, 2, ofNumbers<atan2On>, false, atan2On},
    {"DEGREES", 1, 1, ofNumbers<unaryOn<fnDegrees>>, false, unaryOn<fnDegrees>},
    {"RADIANS", 1, 1, ofNumbers<unaryOn<fnRadians>>, false, unaryOn<fnRadians>},
    {"EXP", 1, 1, ofNumbers<unaryOn<fnExp>>, false, unaryOn<fnExp>},
    {"LN", 1, 1, ofNumbers<lnOn>, false, lnOn},
    {"LOG10", 1, 1, ofNumbers<log10On>, false, log10On},
    {"TRUE", 0, 0, fnTrue, false, nullptr},
    {"FALSE", 0, 0, fnFalse, false, nullptr},
    {"LEN", 1, 1, fnLen, false, nullptr},
    {"LEFT", 1, 2, fnLeft, false, nullptr},
    {"RIGHT", 1, 2, fnRight, false, nullptr},
    {"MID", 3, 3, fnMid, false, nullptr},
    {"UPPER", 1, 1, fnCase<asciiUpper>, false, nullptr},
    {"LOWER", 1, 1, fnCase<asciiLower>, false, nullptr},
    {"TRIM", 1, 1, fnTrim, false, nullptr},
    {"CONCATENATE", 1, -1, fnConcatenate, false, nullptr},
    {"VALUE", 1, 1, fnValue, false, nullptr},
    {"ISBLANK", 1, 1, fnIsBlank, false, nullptr},
};

// Only a is brought to upper case, so b must already be written in capitals, as the table names
// are.
bool equalsIgnoringCase(std::string_view a, const char* b)
{
    size_t i = 0;
    for (; i < a.size(); ++i) {
        // The test for the end of b comes first: when a is longer the loop ends there and does not
        // read past the terminator.
        if (!b[i] || asciiUpper(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    }
    // Both must end together: "SU" matches the start of "SUM" but finds the M here and fails.
    return b[i] == 0;
}

}  // namespace

// Searches the table from the start, ignoring ASCII case. The index handed out is the one
// builtinAt takes back; it stays untouched when the name is unknown, and a caller that does not
// need it may pass null.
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

// Does no range check, so the index must be one that findBuiltin gave. The entry of IF carries no
// function pointers, so it cannot be called like the others.
const BuiltinFunction& builtinAt(size_t index)
{
    return kBuiltins[index];
}

// Reads a value as a plain number without building a new Value. out is meaningful only on true and
// error only on false. toNumberValue follows the same rules in Value form, so a change to one
// belongs in both.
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
            // A text already marked numeric carries its number along, which spares parsing it
            // again.
            if (v.numericText) {
                out = v.number;
                return true;
            }
            // An empty text is no number, unlike an empty cell.
            if (parseNumber(v.text, out))
                return true;
            error = ErrorCode::Value;
            return false;
        // An error value keeps its own code, so the original cause reaches the result of the
        // formula.
        case ValueKind::Error:
            error = v.error;
            return false;
        // What is left, a block where a single value is needed, is a Value error.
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
        // An empty cell depends on what is asked of it: 0 as a number, an empty text in
        // toTextValue, FALSE in toBoolValue.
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

// Reads a value as TRUE or FALSE for AND, OR and NOT; any number other than 0 is TRUE. Errors pass
// through unchanged, so callers test isError before using the result.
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
            // The two words are tried first, in any case, then the text as a number: "true" and
            // "0.5" are TRUE, "0" is FALSE, and "abc" is an error.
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
