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

// Equal when both round to the same 15 significant digits, as spreadsheets
// compare, so 0.1+0.2=0.3; only near neighbours are printed to find out.
bool sameTo15Digits(double x, double y)
{
    const double m = std::max(std::fabs(x), std::fabs(y));
    if (!(std::fabs(x - y) <= m * 2e-14))
        return false;
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%.14e", x);
    std::snprintf(b, sizeof b, "%.14e", y);
    return std::strcmp(a, b) == 0;
}

int compareNumbers(double x, double y)
{
    if (x == y || sameTo15Digits(x, y))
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
constexpr size_t kPlainReads = 4;  // cells a run keeps the numbers of
}  // namespace

bool Interpreter::runOnNumbers(const Formula& f, CellAddr anchor, Value& result)
{
    double at[kPlainDepth];
    Plain kind[kPlainDepth];
    size_t sp = 0;  // entries in use
    CellAddr read[kPlainReads];
    double readNumber[kPlainReads + 1];  // the last one for a cell not kept
    size_t readCount = 0;
    auto push = [&](double d, Plain k) {
        at[sp] = d;
        kind[sp++] = k;
    };
    const FormulaOp* code = f.code.data();
    const size_t n = f.code.size();
    for (size_t pc = 0; pc < n; ++pc) {
        const FormulaOp& op = code[pc];
        if (sp == kPlainDepth)
            return false;
        switch (op.code) {
            case OpCode::PushNumber:
                push(op.number, Plain::Number);
                break;
            case OpCode::PushBool:
                push(op.index != 0 ? 1 : 0, Plain::Bool);
                break;
            case OpCode::PushEmpty:
                push(0, Plain::Cell);
                break;
            case OpCode::PushCell:
            case OpCode::PushCellNumber: {
                // A cell read again in the same run is not asked for again:
                // nothing changes the sheet while the run lasts.
                const CellAddr cell = op.cellAt(anchor);
                size_t k = 0;
                while (k < readCount && !(read[k] == cell))
                    ++k;
                if (k == readCount) {
                    if (!model_.cellNumber(cell, readNumber[k]))
                        return false;
                    if (readCount < kPlainReads) {
                        read[k] = cell;
                        ++readCount;
                    }
                }
                push(readNumber[k], op.code == OpCode::PushCell ? Plain::Cell : Plain::Number);
                break;
            }
            case OpCode::Negate:
                at[sp - 1] = -at[sp - 1];
                kind[sp - 1] = Plain::Number;
                break;
            case OpCode::Add:
            case OpCode::Subtract:
            case OpCode::Multiply:
            case OpCode::Divide:
            case OpCode::Power: {
                const double x = at[sp - 2], y = at[sp - 1];
                double r;
                if (operate(op.code, x, y, r) != ErrorCode::None)
                    return false;
                --sp;
                at[sp - 1] = r;
                kind[sp - 1] = Plain::Number;
                break;
            }
            case OpCode::Equal:
            case OpCode::NotEqual:
            case OpCode::Less:
            case OpCode::LessEqual:
            case OpCode::Greater:
            case OpCode::GreaterEqual:
                --sp;
                at[sp - 1] = holds(op.code, compareNumbers(at[sp - 1], at[sp])) ? 1 : 0;
                kind[sp - 1] = Plain::Bool;
                break;
            case OpCode::JumpIfFalse:
                if (kind[sp - 1] == Plain::Cell)
                    return false;
                --sp;
                if (at[sp] == 0)
                    pc += op.index;
                break;
            case OpCode::Jump:
                pc += op.index;
                break;
            case OpCode::CallBuiltin: {
                const BuiltinFunction& fn = builtinAt(op.index);
                if (!fn.ofNumbers || op.argc < fn.minArgs || (fn.maxArgs >= 0 && op.argc > fn.maxArgs))
                    return false;
                sp -= op.argc;
                double r;
                if (fn.ofNumbers(at + sp, op.argc, r) != ErrorCode::None)
                    return false;
                push(r, Plain::Number);
                break;
            }
            default:
                return false;
        }
    }
    if (sp == 0 || kind[sp - 1] == Plain::Cell)
        return false;
    result = kind[sp - 1] == Plain::Bool ? Value::bool_(at[sp - 1] != 0) : Value::number_(at[sp - 1]);
    return true;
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
