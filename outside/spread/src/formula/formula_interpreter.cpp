// formula_interpreter.cpp - runs a parsed formula against a model
#include "formula_interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "formula_functions.h"

namespace ssformula {

namespace {

int compareText(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto fold = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; };
        int x = fold(static_cast<unsigned char>(a[i])), y = fold(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Turns a value into a number or boolean where it lies.
void become(Value& v, ValueKind kind, double d)
{
    v.kind = kind;
    v.error = ErrorCode::None;
    v.numericText = false;
    v.number = d;
    v.text.clear();
    v.range = RangeAddr();
}

// Whether two near neighbours print alike to 15 significant digits.
[[gnu::noinline]] bool printSame(double x, double y)
{
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%.14e", x);
    std::snprintf(b, sizeof b, "%.14e", y);
    return std::strcmp(a, b) == 0;
}

// Equal when both round to the same 15 significant digits, as spreadsheets
// compare, so 0.1+0.2=0.3; only near neighbours are printed to find out.
inline int compareNumbers(double x, double y)
{
    if (x == y)
        return 0;
    const double m = std::max(std::fabs(x), std::fabs(y));
    if (std::fabs(x - y) <= m * 2e-14 && printSame(x, y))
        return 0;
    return x < y ? -1 : 1;
}

// What a value is when compared. Cell data that reads as a number counts as
// one, as typed into a spreadsheet; a text from a formula never does, so
// "1"=1 is FALSE, and any text orders after any number.
enum class Side { Empty, Number, Text };
Side sideOf(const Value& v)
{
    switch (v.kind) {
        case ValueKind::Empty:
            return Side::Empty;
        case ValueKind::Number:
        case ValueKind::Bool:
            return Side::Number;
        default:
            return v.numericText ? Side::Number : Side::Text;
    }
}

// Whether a comparison holds, from the order of its sides.
bool holds(OpCode code, int c)
{
    switch (code) {
        case OpCode::Equal:
            return c == 0;
        case OpCode::NotEqual:
            return c != 0;
        case OpCode::Less:
            return c < 0;
        case OpCode::LessEqual:
            return c <= 0;
        case OpCode::Greater:
            return c > 0;
        default:
            return c >= 0;
    }
}

// x op y for an arithmetic operator, or the error it gives instead of a
// finite number (ErrorCode::None when it gives one).
ErrorCode operate(OpCode code, double x, double y, double& r)
{
    switch (code) {
        case OpCode::Add:
            r = x + y;
            break;
        case OpCode::Subtract:
            r = x - y;
            break;
        case OpCode::Multiply:
            r = x * y;
            break;
        case OpCode::Divide:
            if (y == 0)
                return ErrorCode::DivZero;
            r = x / y;
            break;
        default:
            r = std::pow(x, y);
            break;
    }
    return std::isfinite(r) ? ErrorCode::None : ErrorCode::Value;
}

// An empty cell is 0 against a number and "" against a text.
bool compare(OpCode code, const Value& a, const Value& b)
{
    Side sa = sideOf(a), sb = sideOf(b);
    int c;
    if (sa == Side::Empty && sb == Side::Empty)
        c = 0;
    else if (sa == Side::Empty)
        c = sb == Side::Number ? compareNumbers(0, b.number) : compareText(std::string(), b.text);
    else if (sb == Side::Empty)
        c = sa == Side::Number ? compareNumbers(a.number, 0) : compareText(a.text, std::string());
    else if (sa == Side::Number && sb == Side::Number)
        c = compareNumbers(a.number, b.number);
    else if (sa == Side::Text && sb == Side::Text)
        c = compareText(a.text, b.text);
    else
        c = sa == Side::Number ? -1 : 1;
    return holds(code, c);
}

}  // namespace

bool runsOnNumbers(const Formula& f)
{
    for (const FormulaOp& op : f.code) {
        switch (op.code) {
            case OpCode::PushNumber:
            case OpCode::PushBool:
            case OpCode::PushCell:
            case OpCode::PushCellNumber:
            case OpCode::PushEmpty:
            case OpCode::Negate:
            case OpCode::Add:
            case OpCode::Subtract:
            case OpCode::Multiply:
            case OpCode::Divide:
            case OpCode::Power:
            case OpCode::Equal:
            case OpCode::NotEqual:
            case OpCode::Less:
            case OpCode::LessEqual:
            case OpCode::Greater:
            case OpCode::GreaterEqual:
            case OpCode::JumpIfFalse:
            case OpCode::Jump:
                break;
            case OpCode::CallBuiltin:
                if (!builtinAt(op.index).ofNumbers)
                    return false;
                break;
            default:
                return false;
        }
    }
    // A lone cell or left-out argument as the result is a value of its own kind.
    return !f.code.empty() && f.code.back().code != OpCode::PushCell && f.code.back().code != OpCode::PushEmpty;
}

Value Interpreter::pop()
{
    Value v = std::move(stack_.back());
    stack_.pop_back();
    return v;
}

Value Interpreter::popResolved()
{
    Value v = pop();
    if (v.kind == ValueKind::Ref)
        return model_.cellValue(v.range.first);
    if (v.kind == ValueKind::Range)
        return Value::error_(ErrorCode::Value);
    return v;
}

void Interpreter::binary(OpCode code)
{
    // Both operands are worked on where they lie; the result replaces the
    // left one and the right one is dropped.
    Value& b = stack_.back();
    Value& a = stack_[stack_.size() - 2];
    // Two numbers, the common case: computed here, the rest only when the
    // result is no finite number (the general path then tells which error).
    if (a.kind == ValueKind::Number && b.kind == ValueKind::Number && code >= OpCode::Add && code <= OpCode::Power) {
        double r;
        if (operate(code, a.number, b.number, r) == ErrorCode::None) {
            a.number = r;
            stack_.pop_back();
            return;
        }
    }
    if (b.kind == ValueKind::Ref)
        b = model_.cellValue(b.range.first);
    else if (b.kind == ValueKind::Range)
        b = Value::error_(ErrorCode::Value);
    if (a.kind == ValueKind::Ref)
        a = model_.cellValue(a.range.first);
    else if (a.kind == ValueKind::Range)
        a = Value::error_(ErrorCode::Value);
    arithmetic(code, a, b);
    stack_.pop_back();
}

void Interpreter::arithmetic(OpCode code, Value& a, const Value& b)
{
    if (a.isError())
        return;
    if (b.isError()) {
        a = b;
        return;
    }
    if (code == OpCode::Concat) {
        Value ta = toTextValue(a), tb = toTextValue(b);
        ta.text += tb.text;
        ta.numericText = false;
        a = std::move(ta);
        return;
    }
    if (code >= OpCode::Equal) {
        become(a, ValueKind::Bool, compare(code, a, b) ? 1 : 0);
        return;
    }
    double x, y;
    ErrorCode e = ErrorCode::Value;
    if (!readNumber(a, x, e) || !readNumber(b, y, e)) {
        a = Value::error_(e);
        return;
    }
    double r = 0;
    if (const ErrorCode failed = operate(code, x, y, r); failed != ErrorCode::None) {
        a = Value::error_(failed);
        return;
    }
    if (a.kind != ValueKind::Number)
        become(a, ValueKind::Number, r);
    else
        a.number = r;
}

void Interpreter::callBuiltin(const FormulaOp& op)
{
    const BuiltinFunction& fn = builtinAt(op.index);
    const size_t base = stack_.size() - op.argc;
    if (op.argc < fn.minArgs || (fn.maxArgs >= 0 && op.argc > fn.maxArgs) || !fn.impl) {
        stack_.resize(base);
        stack_.push_back(Value::error_(ErrorCode::Args));
        return;
    }
    for (size_t i = base; i < stack_.size(); ++i) {
        Value& a = stack_[i];
        if (a.kind == ValueKind::Ref)
            a = model_.cellValue(a.range.first);
    }
    // An error argument is the result, except for functions that look at
    // blocks themselves (they meet errors inside while expanding).
    for (size_t i = base; i < stack_.size(); ++i) {
        if (stack_[i].isError()) {
            Value e = stack_[i];
            stack_.resize(base);
            stack_.push_back(std::move(e));
            return;
        }
    }
    Value r = fn.impl(std::span<Value>(stack_.data() + base, op.argc), model_);
    stack_.resize(base);
    stack_.push_back(std::move(r));
}

void Interpreter::callNamed(const Formula& f, const FormulaOp& op)
{
    const size_t base = stack_.size() - op.argc;
    std::vector<Value> args(std::make_move_iterator(stack_.begin() + static_cast<std::ptrdiff_t>(base)),
                            std::make_move_iterator(stack_.end()));
    stack_.resize(base);
    Value result;
    if (!model_.callFunction(f.strings[op.index], args, result))
        result = Value::error_(ErrorCode::Name);
    stack_.push_back(std::move(result));
}

// The plain-number path. Each entry is a number with what it stands for:
// a number, a logical value, or a cell's number whose kind (a number, a
// logical value, an empty cell, a text that reads as a number) is not
// known. Comparisons and arithmetic treat all three alike (an empty cell is
// 0 against a number), so only a result or an IF condition needs to know.
namespace {
enum class Plain : uint8_t { Number, Bool, Cell };
constexpr size_t kPlainDepth = 32;
constexpr size_t kPlainCells = 64;  // distinct cells a number code may read

// The ops of a NumberCode. The first four cells have ops of their own, the
// absolute parts of their addresses in the code's abs (1 the column, 2 the
// row, two bits a cell); any other cell op is followed by a byte: the cell's
// place in the list of addresses, 64 the column absolute, 128 the row. A
// jump is followed by how many bytes it skips, one byte or, wide, two.
enum class NumOp : uint8_t {
    Number,    // 8 bytes of a double
    SmallInt,  // 1 byte, signed
    Int,       // 4 bytes, signed
    True,
    False,
    Empty,
    Cell,        // of unknown kind
    CellNumber,  // an operand of arithmetic
    Cell0,       // Cell of the first cell, up to Cell3
    Cell1,
    Cell2,
    Cell3,
    CellNumber0,  // CellNumber of the first cell, up to CellNumber3
    CellNumber1,
    CellNumber2,
    CellNumber3,
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    JumpIfFalse,
    Jump,
    JumpIfFalseWide,
    JumpWide,
    Call,  // the built-in's index, then argc, one byte each
    End,   // the last op of every code
};

// Whether a whole number gives back d exactly, -0 apart from 0.
bool sameBits(double d, double whole)
{
    return std::memcmp(&d, &whole, sizeof d) == 0;
}

template <class T>
T readAt(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Writes the number code of f's ops into out (room for limit bytes and 16
// more), jumps of two bytes when wide; false when f does not run on plain
// numbers or its code cannot be written so: a jump too far, a stack deeper
// than the path keeps, too many cells or nested IFs, or (full set) more
// than limit bytes. Every op writes at most 9 bytes and the writing stops
// past limit, so out never overflows.
bool encodeNumbers(const Formula& f, bool wide, uint8_t* out, size_t limit, bool& full, size_t& length, RefSpec* cells,
                   size_t& cellCount, uint8_t& abs)
{
    struct Patch {
        size_t target;  // op index the jump lands on
        size_t at;      // where its offset goes
        int depth;      // the stack depth there (for a conditional jump)
        bool conditional;
    };
    Patch patches[kPlainDepth];
    size_t patchCount = 0;
    int depth = 0;
    bool afterJump = false;
    size_t size = 0;  // bytes written
    cellCount = 0;
    abs = 0;
    auto put = [&](const void* p, size_t n) {
        std::memcpy(out + size, p, n);
        size += n;
    };
    auto op1 = [&](NumOp o) { out[size++] = static_cast<uint8_t>(o); };
    const size_t n = f.code.size();
    // A lone cell or left-out argument as the result is a value of its own kind.
    if (n == 0 || f.code[n - 1].code == OpCode::PushCell || f.code[n - 1].code == OpCode::PushEmpty)
        return false;
    for (size_t i = 0; i <= n; ++i) {
        // Jumps landing here: their offsets, and the depth an else-branch starts at.
        bool landed = false;
        for (size_t k = 0; k < patchCount;) {
            Patch& p = patches[k];
            if (p.target != i) {
                ++k;
                continue;
            }
            const size_t offset = size - p.at - (wide ? 2 : 1);
            if (offset > (wide ? 0xFFFFu : 0xFFu))
                return false;
            if (wide) {
                const auto o = static_cast<uint16_t>(offset);
                std::memcpy(out + p.at, &o, 2);
            } else {
                out[p.at] = static_cast<uint8_t>(offset);
            }
            if (p.conditional && afterJump) {
                depth = p.depth;
                landed = true;
            }
            patches[k] = patches[--patchCount];
        }
        if (afterJump && !landed && i < n)
            return false;  // code no jump reaches: not as IF makes it
        afterJump = false;
        if (i == n)
            break;
        const FormulaOp& op = f.code[i];
        switch (op.code) {
            case OpCode::PushNumber: {
                const double d = op.number;
                if (d >= -128 && d <= 127 && sameBits(d, static_cast<int8_t>(d))) {
                    op1(NumOp::SmallInt);
                    out[size++] = static_cast<uint8_t>(static_cast<int8_t>(d));
                } else if (d >= -2147483648.0 && d <= 2147483647.0 && sameBits(d, static_cast<int32_t>(d))) {
                    op1(NumOp::Int);
                    const auto v = static_cast<int32_t>(d);
                    put(&v, 4);
                } else {
                    op1(NumOp::Number);
                    put(&d, 8);
                }
                ++depth;
                break;
            }
            case OpCode::PushBool:
                op1(op.index != 0 ? NumOp::True : NumOp::False);
                ++depth;
                break;
            case OpCode::PushEmpty:
                op1(NumOp::Empty);
                ++depth;
                break;
            case OpCode::PushCell:
            case OpCode::PushCellNumber: {
                const RefSpec r = op.ref();
                size_t k = 0;
                while (k < cellCount && !(cells[k] == r))
                    ++k;
                if (k == cellCount) {
                    if (cellCount == kPlainCells)
                        return false;
                    cells[cellCount++] = r;
                }
                const unsigned absBits = (op.cellAbs & 1 ? 1 : 0) | (op.cellAbs & 2 ? 2 : 0);
                if (k < 4) {
                    const NumOp first = op.code == OpCode::PushCell ? NumOp::Cell0 : NumOp::CellNumber0;
                    op1(static_cast<NumOp>(static_cast<unsigned>(first) + k));
                    abs = static_cast<uint8_t>(abs | absBits << (2 * k));
                } else {
                    op1(op.code == OpCode::PushCell ? NumOp::Cell : NumOp::CellNumber);
                    out[size++] = static_cast<uint8_t>(k | absBits << 6);
                }
                ++depth;
                break;
            }
            case OpCode::Negate:
                op1(NumOp::Negate);
                break;
            case OpCode::Add:
            case OpCode::Subtract:
            case OpCode::Multiply:
            case OpCode::Divide:
            case OpCode::Power:
                op1(static_cast<NumOp>(static_cast<int>(NumOp::Add) +
                                       (static_cast<int>(op.code) - static_cast<int>(OpCode::Add))));
                --depth;
                break;
            case OpCode::Equal:
            case OpCode::NotEqual:
            case OpCode::Less:
            case OpCode::LessEqual:
            case OpCode::Greater:
            case OpCode::GreaterEqual:
                op1(static_cast<NumOp>(static_cast<int>(NumOp::Equal) +
                                       (static_cast<int>(op.code) - static_cast<int>(OpCode::Equal))));
                --depth;
                break;
            case OpCode::JumpIfFalse:
            case OpCode::Jump: {
                const bool conditional = op.code == OpCode::JumpIfFalse;
                if (conditional)
                    --depth;
                if (patchCount == std::size(patches))
                    return false;
                op1(conditional ? (wide ? NumOp::JumpIfFalseWide : NumOp::JumpIfFalse)
                                : (wide ? NumOp::JumpWide : NumOp::Jump));
                patches[patchCount++] = {i + 1 + op.index, size, depth, conditional};
                out[size++] = 0;
                if (wide)
                    out[size++] = 0;
                afterJump = !conditional;
                break;
            }
            case OpCode::CallBuiltin: {
                const BuiltinFunction& fn = builtinAt(op.index);
                if (!fn.ofNumbers || op.index > 0xFF || op.argc > 0xFF || op.argc < fn.minArgs ||
                    (fn.maxArgs >= 0 && op.argc > fn.maxArgs) || static_cast<int>(op.argc) > depth)
                    return false;
                op1(NumOp::Call);
                out[size++] = static_cast<uint8_t>(op.index);
                out[size++] = static_cast<uint8_t>(op.argc);
                depth -= op.argc;
                ++depth;
                break;
            }
            default:
                return false;
        }
        if (depth < 0 || depth >= static_cast<int>(kPlainDepth))
            return false;
        if (size > limit) {
            full = true;
            return false;
        }
    }
    op1(NumOp::End);
    length = size;
    if (length > limit) {
        full = true;
        return false;
    }
    return patchCount == 0;
}

}  // namespace

void compileNumbers(Formula& f)
{
    f.ofNumbers = false;
    f.numbers = NumberCode();
    f.longNumbers.clear();
    // Left unfilled: only the first cellCount are read.
    union CellRoom {
        CellRoom() {}
        RefSpec at[kPlainCells];
    } cells;
    size_t length = 0, cellCount = 0;
    uint8_t abs = 0;
    bool full = false;
    auto encode = [&](uint8_t* out, size_t limit) {
        return encodeNumbers(f, false, out, limit, full, length, cells.at, cellCount, abs) ||
               encodeNumbers(f, true, out, limit, full, length, cells.at, cellCount, abs);
    };
    // A short code is written on the stack; a longer one, seldom, again on the heap.
    constexpr size_t kShort = 240;
    uint8_t shortOut[kShort + 16];
    std::vector<uint8_t> longOut;
    const uint8_t* out = shortOut;
    if (!encode(shortOut, kShort)) {
        if (!full)
            return;
        longOut.resize(0xFFFF + 16);
        full = false;
        if (!encode(longOut.data(), 0xFFFF))
            return;
        out = longOut.data();
    }
    if (length + 8 * cellCount > 0xFFFF)
        return;
    f.numbers.length = static_cast<uint16_t>(length);
    f.numbers.cells = static_cast<uint8_t>(cellCount);
    f.numbers.abs = abs;
    uint8_t* to = f.numbers.bytes;
    if (!f.numbers.inside()) {
        f.longNumbers.resize(f.numbers.size());
        to = f.longNumbers.data();
    }
    std::memcpy(to, out, length);
    for (size_t k = 0; k < cellCount; ++k)
        std::memcpy(to + length + 8 * k, &cells.at[k].addr, sizeof(CellAddr));
    f.ofNumbers = true;
}

bool Interpreter::runOnNumbers(const Formula& f, CellAddr anchor, Value& result)
{
    double at[kPlainDepth];
    Plain kind[kPlainDepth];
    size_t sp = 0;  // entries in use
    // A cell read again in the same run is not asked for again: nothing
    // changes the sheet while the run lasts.
    double got[kPlainCells];
    uint64_t have = 0;
    const uint8_t* p = f.numberCode();
    const uint8_t* const cells = p + f.numbers.length;
    auto push = [&](double d, Plain k) {
        at[sp] = d;
        kind[sp++] = k;
    };
    // The two operands replaced by r, when finite.
    auto operands = [&](double r) {
        if (!std::isfinite(r))
            return false;
        --sp;
        at[sp - 1] = r;
        kind[sp - 1] = Plain::Number;
        return true;
    };
    // The number of the cell at place k, absolute parts absBits, into got[k]:
    // false when the cell holds no number.
    auto readCell = [&](unsigned k, unsigned absBits) {
        if (have >> k & 1)
            return true;
        CellAddr cell = readAt<CellAddr>(cells + 8 * k);
        if (!(absBits & 1))
            cell.col = anchor.col + cell.col;
        if (!(absBits & 2))
            cell.row = anchor.row + cell.row;
        if (!model_.cellNumber(cell, got[k]))
            return false;
        have |= uint64_t(1) << k;
        return true;
    };
    auto compared = [&](bool holds) {
        --sp;
        at[sp - 1] = holds ? 1 : 0;
        kind[sp - 1] = Plain::Bool;
    };
    // The depth, the cells and the calls were checked when the code was made.
    for (;;) {
        const auto op = static_cast<NumOp>(*p++);
        switch (op) {
            case NumOp::Number:
                push(readAt<double>(p), Plain::Number);
                p += 8;
                break;
            case NumOp::SmallInt:
                push(static_cast<int8_t>(*p++), Plain::Number);
                break;
            case NumOp::Int:
                push(readAt<int32_t>(p), Plain::Number);
                p += 4;
                break;
            case NumOp::True:
                push(1, Plain::Bool);
                break;
            case NumOp::False:
                push(0, Plain::Bool);
                break;
            case NumOp::Empty:
                push(0, Plain::Cell);
                break;
            case NumOp::Cell:
            case NumOp::CellNumber: {
                const uint8_t slot = *p++;
                if (!readCell(slot & 63, slot >> 6))
                    return false;
                push(got[slot & 63], op == NumOp::Cell ? Plain::Cell : Plain::Number);
                break;
            }
            case NumOp::Cell0:
            case NumOp::Cell1:
            case NumOp::Cell2:
            case NumOp::Cell3: {
                const unsigned k = static_cast<unsigned>(op) - static_cast<unsigned>(NumOp::Cell0);
                if (!readCell(k, f.numbers.abs >> (2 * k)))
                    return false;
                push(got[k], Plain::Cell);
                break;
            }
            case NumOp::CellNumber0:
            case NumOp::CellNumber1:
            case NumOp::CellNumber2:
            case NumOp::CellNumber3: {
                const unsigned k = static_cast<unsigned>(op) - static_cast<unsigned>(NumOp::CellNumber0);
                if (!readCell(k, f.numbers.abs >> (2 * k)))
                    return false;
                push(got[k], Plain::Number);
                break;
            }
            case NumOp::Negate:
                at[sp - 1] = -at[sp - 1];
                kind[sp - 1] = Plain::Number;
                break;
            // A result that is no finite number is an error the general path names.
            case NumOp::Add:
                if (!operands(at[sp - 2] + at[sp - 1]))
                    return false;
                break;
            case NumOp::Subtract:
                if (!operands(at[sp - 2] - at[sp - 1]))
                    return false;
                break;
            case NumOp::Multiply:
                if (!operands(at[sp - 2] * at[sp - 1]))
                    return false;
                break;
            case NumOp::Divide:
                if (at[sp - 1] == 0 || !operands(at[sp - 2] / at[sp - 1]))
                    return false;
                break;
            case NumOp::Power:
                if (!operands(std::pow(at[sp - 2], at[sp - 1])))
                    return false;
                break;
            case NumOp::Equal:
                compared(compareNumbers(at[sp - 2], at[sp - 1]) == 0);
                break;
            case NumOp::NotEqual:
                compared(compareNumbers(at[sp - 2], at[sp - 1]) != 0);
                break;
            case NumOp::Less:
                compared(compareNumbers(at[sp - 2], at[sp - 1]) < 0);
                break;
            case NumOp::LessEqual:
                compared(compareNumbers(at[sp - 2], at[sp - 1]) <= 0);
                break;
            case NumOp::Greater:
                compared(compareNumbers(at[sp - 2], at[sp - 1]) > 0);
                break;
            case NumOp::GreaterEqual:
                compared(compareNumbers(at[sp - 2], at[sp - 1]) >= 0);
                break;
            case NumOp::JumpIfFalse:
            case NumOp::JumpIfFalseWide: {
                const bool wide = op == NumOp::JumpIfFalseWide;
                const size_t skip = wide ? readAt<uint16_t>(p) : *p;
                p += wide ? 2 : 1;
                if (kind[sp - 1] == Plain::Cell)
                    return false;
                --sp;
                if (at[sp] == 0)
                    p += skip;
                break;
            }
            case NumOp::Jump:
                p += 1 + *p;
                break;
            case NumOp::JumpWide:
                p += 2 + readAt<uint16_t>(p);
                break;
            case NumOp::Call: {
                const BuiltinFunction& fn = builtinAt(p[0]);
                const size_t argc = p[1];
                p += 2;
                sp -= argc;
                double r;
                if (fn.ofNumbers(at + sp, argc, r) != ErrorCode::None)
                    return false;
                push(r, Plain::Number);
                break;
            }
            case NumOp::End:
                if (sp == 0 || kind[sp - 1] == Plain::Cell)
                    return false;
                if (kind[sp - 1] == Plain::Bool) {
                    result.kind = ValueKind::Bool;
                    result.number = at[sp - 1] != 0 ? 1 : 0;
                } else {
                    result.kind = ValueKind::Number;
                    result.number = at[sp - 1];
                }
                return true;
            default:
                __builtin_unreachable();  // the code holds only the ops above
        }
    }
}

Value Interpreter::run(const Formula& f, CellAddr anchor)
{
    if (f.ofNumbers) {
        Value r;
        if (runOnNumbers(f, anchor, r))
            return r;
    }
    // The stack may hold values of an outer run when a function re-enters;
    // this run works above them.
    const size_t floor = stack_.size();
    const size_t n = f.code.size();
    for (size_t pc = 0; pc < n; ++pc) {
        const FormulaOp& op = f.code[pc];
        switch (op.code) {
            case OpCode::PushNumber: {
                Value& v = stack_.emplace_back();
                v.kind = ValueKind::Number;
                v.number = op.number;
                break;
            }
            case OpCode::PushString:
                stack_.push_back(Value::string_(f.strings[op.index]));
                break;
            case OpCode::PushBool:
                stack_.push_back(Value::bool_(op.index != 0));
                break;
            case OpCode::PushRef:
                stack_.push_back(Value::ref_(op.cellAt(anchor)));
                break;
            case OpCode::PushCell:
                stack_.emplace_back(model_.cellValue(op.cellAt(anchor)));
                break;
            case OpCode::PushCellNumber: {
                double d;
                const CellAddr cell = op.cellAt(anchor);
                if (model_.cellNumber(cell, d)) {
                    Value& v = stack_.emplace_back();
                    v.kind = ValueKind::Number;
                    v.number = d;
                } else {
                    stack_.emplace_back(model_.cellValue(cell));
                }
                break;
            }
            case OpCode::PushRange:
                stack_.push_back(Value::range_(f.ranges[op.index].at(anchor)));
                break;
            case OpCode::PushError:
                stack_.push_back(Value::error_(static_cast<ErrorCode>(op.index)));
                break;
            case OpCode::PushEmpty:
                stack_.emplace_back();
                break;
            case OpCode::Negate: {
                Value& v = stack_.back();
                if (v.kind == ValueKind::Ref)
                    v = model_.cellValue(v.range.first);
                double d;
                ErrorCode e = ErrorCode::Value;
                if (v.kind == ValueKind::Range || !readNumber(v, d, e))
                    v = Value::error_(e);
                else if (v.kind == ValueKind::Number)
                    v.number = -d;
                else
                    v = Value::number_(-d);
                break;
            }
            case OpCode::CallBuiltin:
                callBuiltin(op);
                break;
            case OpCode::CallNamed:
                callNamed(f, op);
                break;
            case OpCode::JumpIfFalse: {
                Value& top = stack_.back();
                if (top.kind == ValueKind::Bool || top.kind == ValueKind::Number) {
                    // The common case, a comparison's result: no copy.
                    const bool jump = top.number == 0;
                    stack_.pop_back();
                    if (jump)
                        pc += op.index;
                    break;
                }
                Value c = toBoolValue(popResolved());
                if (c.isError()) {
                    // The error is the result of the whole IF: skip both branches.
                    stack_.push_back(std::move(c));
                    pc += op.index;          // past the then-branch, onto its Jump
                    pc += f.code[pc].index;  // past the else-branch
                    break;
                }
                if (c.number == 0)
                    pc += op.index;
                break;
            }
            case OpCode::Jump:
                pc += op.index;
                break;
            default:
                binary(op.code);
                break;
        }
    }
    Value r = stack_.size() > floor ? popResolved() : Value::error_(ErrorCode::Value);
    stack_.resize(floor);
    // A formula shows 0 for an empty cell it names, as in any spreadsheet;
    // a custom function's own empty result stays empty.
    if (r.kind == ValueKind::Empty && (n == 0 || f.code[n - 1].code != OpCode::CallNamed))
        become(r, ValueKind::Number, 0);
    return r;
}

}  // namespace ssformula
