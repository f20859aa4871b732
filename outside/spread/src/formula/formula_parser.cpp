// formula_parser.cpp - parses a formula's text once into a Formula
#include "formula_parser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "formula_error.h"
#include "formula_functions.h"
#include "formula_interpreter.h"
#include "formula_lexer.h"

namespace ssformula {

namespace {

// Binding strength of the binary operators; unary minus binds tighter than
// all of them, postfix % tighter still.
int precedence(LexOp op)
{
    switch (op) {
        case LexOp::Equal:
        case LexOp::NotEqual:
        case LexOp::Less:
        case LexOp::LessEqual:
        case LexOp::Greater:
        case LexOp::GreaterEqual:
            return 1;
        case LexOp::Concat:
            return 2;
        case LexOp::Plus:
        case LexOp::Minus:
            return 3;
        case LexOp::Multiply:
        case LexOp::Divide:
            return 4;
        case LexOp::Power:
            return 5;
        default:
            return 0;
    }
}
constexpr int kUnaryPrecedence = 6;

OpCode binaryCode(LexOp op)
{
    switch (op) {
        case LexOp::Equal:
            return OpCode::Equal;
        case LexOp::NotEqual:
            return OpCode::NotEqual;
        case LexOp::Less:
            return OpCode::Less;
        case LexOp::LessEqual:
            return OpCode::LessEqual;
        case LexOp::Greater:
            return OpCode::Greater;
        case LexOp::GreaterEqual:
            return OpCode::GreaterEqual;
        case LexOp::Concat:
            return OpCode::Concat;
        case LexOp::Plus:
            return OpCode::Add;
        case LexOp::Minus:
            return OpCode::Subtract;
        case LexOp::Multiply:
            return OpCode::Multiply;
        case LexOp::Divide:
            return OpCode::Divide;
        default:
            return OpCode::Power;
    }
}

// Operator precedence with explicit stacks, so no nesting of parentheses,
// signs or calls deepens the C++ stack: the depth a formula may have is
// bounded by memory only, and parsing is linear in its length. Operands go
// straight to the code in postfix order; pending operators, open
// parentheses and open calls wait on `pending_`.
class Parser {
public:
    // What waits for its right side or its closing parenthesis.
    struct Pending {
        enum Kind : uint8_t { Binary, Negate, Paren, Call } kind;
        OpCode code = OpCode::Add;
        int prec = 0;
    };
    // An open call; IF gets its jumps while its arguments are read.
    struct OpenCall {
        const BuiltinFunction* fn = nullptr;  // null: looked up when it runs
        size_t index = 0;
        std::string upper;
        size_t start = 0;     // where the call's code begins
        size_t argStart = 0;  // where the current argument's code begins
        size_t argc = 0;
        size_t jumpIfFalse = 0, jump = 0;  // IF: where its jumps are
        bool isIf() const { return fn && fn->impl == nullptr; }
    };

    // What a parse works with besides the formula, kept from one parse to
    // the next so setting many formulas allocates only what each keeps.
    // Parsing never runs inside another parse.
    struct Scratch {
        std::vector<LexToken> tokens;
        std::vector<Pending> pending;
        std::vector<OpenCall> calls;
        std::vector<int64_t> operands;
        std::vector<FormulaOp> code;
        std::string printText;
        std::vector<PrintRef> printRefs;
    };

    Parser(Scratch& scratch, CellAddr origin, const NameResolver& resolver)
        : tokens_(scratch.tokens),
          origin_(origin),
          resolver_(resolver),
          pending_(scratch.pending),
          calls_(scratch.calls),
          operands_(scratch.operands),
          code_(scratch.code),
          printText_(scratch.printText),
          printRefs_(scratch.printRefs)
    {
        pending_.clear();
        calls_.clear();
        operands_.clear();
        code_.clear();
        printText_.clear();
        printRefs_.clear();
    }

    std::shared_ptr<Formula> run()
    {
        f_ = makeFormula();
        if (peek().op == LexOp::End)
            throw ParseError("empty formula");
        bool operand = true;  // an operand comes next, not an operator
        for (;;) {
            if (operand) {
                operand = !readOperand();
                continue;
            }
            const LexToken& t = peek();
            if (t.op == LexOp::Percent) {
                take("%");
                // 3% is 3/100 exactly as spreadsheets compute it.
                emitNumber(100);
                emit(OpCode::Divide);
                consume(1, true);
            } else if (const int p = precedence(t.op); p > 0) {
                reduce(p);
                pending_.push_back({Pending::Binary, binaryCode(t.op), p});
                take(lexOpName(t.op));
                operand = true;
            } else if (t.op == LexOp::Comma) {
                reduce(1);
                if (pending_.empty() || pending_.back().kind != Pending::Call)
                    fail("unexpected ,");
                endArgument();
                take(",");
                calls_.back().argStart = code_.size();
                operand = true;
            } else if (t.op == LexOp::Close) {
                reduce(1);
                if (pending_.empty())
                    fail("unexpected )");
                if (pending_.back().kind == Pending::Call) {
                    endArgument();
                    take(")");
                    endCall();
                } else {
                    take(")");
                }
                pending_.pop_back();
            } else if (t.op == LexOp::End) {
                reduce(1);
                if (!pending_.empty())
                    fail("expected )");
                break;
            } else {
                fail("unexpected " + std::string(lexOpName(t.op)));
            }
        }
        // Made at the end, exactly as long as they are.
        f_->code.assign(code_.data(), code_.size());
        f_->print.text.assign(printText_);
        f_->print.refs.assign(printRefs_.begin(), printRefs_.end());
        collectPrecedents();
        compileNumbers(*f_);
        return f_;
    }

private:
    const LexToken& peek() const { return tokens_[pos_]; }
    const LexToken& take(const char* printed = nullptr)
    {
        const LexToken& t = tokens_[pos_++];
        if (printed)
            printText(printed);
        return t;
    }
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ParseError(what + " at " + std::to_string(peek().pos));
    }
    void printText(const std::string& s) { printText_ += s; }
    void printRef(bool range, const RefSpec& first, const RefSpec& last = RefSpec())
    {
        printRefs_.push_back({static_cast<uint32_t>(printText_.size()), range, first, last});
    }
    void emit(OpCode c, uint32_t index = 0, uint16_t argc = 0) { code_.emplace_back(c, argc, index); }
    void emitNumber(double d)
    {
        emit(OpCode::PushNumber);
        code_.back().number = d;
    }
    uint32_t addString(std::string s)
    {
        f_->strings.push_back(std::move(s));
        return static_cast<uint32_t>(f_->strings.size() - 1);
    }

    // Emits the waiting operators that bind at least as strongly as prec
    // (all binary operators are left-associative), up to an open group.
    void reduce(int prec)
    {
        while (!pending_.empty()) {
            const Pending& p = pending_.back();
            if (p.kind == Pending::Paren || p.kind == Pending::Call || p.prec < prec)
                return;
            emit(p.kind == Pending::Negate ? OpCode::Negate : p.code);
            if (p.kind == Pending::Negate)
                consume(1, true);
            else
                consume(2, p.code >= OpCode::Add && p.code <= OpCode::Power);
            pending_.pop_back();
        }
    }

    // One value more on the stack the code will run on: the index of its
    // PushCell when it is a lone cell.
    void operand(int64_t loneCell = -1) { operands_.push_back(loneCell); }
    // An operation takes n values and leaves one. Lone cells that arithmetic
    // takes are read for their number only.
    void consume(size_t n, bool arithmetic)
    {
        for (size_t i = operands_.size() - n; i < operands_.size(); ++i)
            if (arithmetic && operands_[i] >= 0)
                code_[static_cast<size_t>(operands_[i])].code = OpCode::PushCellNumber;
        operands_.resize(operands_.size() - n);
        operand();
    }

    // Reads one token where an operand belongs; true once the operand is
    // complete, false when an operand must still follow (after a sign or an
    // opening parenthesis).
    bool readOperand()
    {
        const LexToken& t = peek();
        switch (t.op) {
            case LexOp::Minus:
                take("-");
                pending_.push_back({Pending::Negate, OpCode::Negate, kUnaryPrecedence});
                return false;
            case LexOp::Plus:
                take("+");
                return false;
            case LexOp::Number:
                take(t.text.c_str());
                if (std::isfinite(t.number))
                    emitNumber(t.number);
                else
                    emit(OpCode::PushError, static_cast<uint32_t>(ErrorCode::Value));  // beyond the double range
                operand();
                return true;
            case LexOp::String: {
                std::string quoted = "\"";
                for (char c : t.text)
                    quoted += (c == '"') ? std::string("\"\"") : std::string(1, c);
                quoted += '"';
                take(quoted.c_str());
                emit(OpCode::PushString, addString(t.text));
                operand();
                return true;
            }
            case LexOp::Open:
                take("(");
                pending_.push_back({Pending::Paren, OpCode::Add, 0});
                return false;
            case LexOp::Name:
                return name();
            case LexOp::Comma:
            case LexOp::Close:
                // An argument left out, as in IF(A1,,2): an empty value.
                if (!pending_.empty() && pending_.back().kind == Pending::Call &&
                    code_.size() == calls_.back().argStart) {
                    emit(OpCode::PushEmpty);
                    operand();
                    return true;
                }
                fail(std::string("unexpected ") + lexOpName(t.op));
            default:
                fail(std::string("unexpected ") + lexOpName(t.op));
        }
    }

    bool name()
    {
        const LexToken& t = take();
        if (peek().op == LexOp::Open)
            return openCall(t.text);
        RefSpec a;
        if (resolver_.resolve(t.text, origin_, a)) {
            if (peek().op == LexOp::Colon) {
                take();
                RefSpec b;
                if (peek().op != LexOp::Name || !resolver_.resolve(peek().text, origin_, b))
                    fail("expected a reference after ':'");
                take();
                range(a.relativeTo(origin_), b.relativeTo(origin_));
                operand();
                return true;
            }
            const RefSpec cell = a.relativeTo(origin_);
            printRef(false, cell);
            emit(OpCode::PushCell);
            code_.back().setRef(cell);
            operand(static_cast<int64_t>(code_.size() - 1));
            return true;
        }
        std::string upper = t.text;
        for (char& c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        printText(t.text);
        if (upper == "TRUE" || upper == "FALSE")
            emit(OpCode::PushBool, upper == "TRUE" ? 1 : 0);
        else
            emit(OpCode::PushError, static_cast<uint32_t>(ErrorCode::Name));
        operand();
        return true;
    }

    // Corners in the form of a Formula; they are put in order when it runs.
    void range(RefSpec a, RefSpec b)
    {
        printRef(true, a, b);
        f_->ranges.push_back({a, b});
        emit(OpCode::PushRange, static_cast<uint32_t>(f_->ranges.size() - 1));
    }

    // After the name, on its "(". True when the call is already complete
    // ("NAME()"), false when its first argument follows.
    bool openCall(const std::string& written)
    {
        OpenCall c;
        c.fn = findBuiltin(written, &c.index);
        c.upper = c.fn ? c.fn->name : written;
        for (char& ch : c.upper)
            ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
        printText(written);
        take("(");
        c.start = c.argStart = code_.size();
        calls_.push_back(std::move(c));
        if (peek().op == LexOp::Close) {
            take(")");
            endCall();
            return true;
        }
        pending_.push_back({Pending::Call, OpCode::Add, 0});
        return false;
    }

    // The current argument's code is complete.
    void endArgument()
    {
        OpenCall& c = calls_.back();
        ++c.argc;
        std::vector<FormulaOp>& code = code_;
        if (code.size() == c.argStart + 1 && code.back().code == OpCode::PushCell) {
            // A function found when it runs may want a bare reference itself;
            // built-ins that read blocks read a lone cell as a block, so its
            // text is skipped as in any block.
            if (!c.fn)
                code.back().code = OpCode::PushRef;
            else if (c.fn->cellsAsBlocks) {
                f_->ranges.push_back({code.back().ref(), code.back().ref()});
                code.back().code = OpCode::PushRange;
                code.back().index = static_cast<uint32_t>(f_->ranges.size() - 1);
            }
        }
        if (!c.isIf())
            return;
        // IF: the condition, then only the branch it selects. Jumps are
        // relative: each lands on the op before the one that runs next.
        if (c.argc == 1) {
            c.jumpIfFalse = code.size();
            emit(OpCode::JumpIfFalse);
        } else if (c.argc == 2) {
            c.jump = code.size();
            emit(OpCode::Jump);
            code[c.jumpIfFalse].index = static_cast<uint32_t>(c.jump - c.jumpIfFalse);
        }
    }

    void endCall()
    {
        OpenCall c = std::move(calls_.back());
        calls_.pop_back();
        consume(c.argc, false);
        std::vector<FormulaOp>& code = code_;
        if (c.isIf()) {
            if (c.argc == 2 || c.argc == 3) {
                if (c.argc == 2)
                    emit(OpCode::PushBool);
                code[c.jump].index = static_cast<uint32_t>(code.size() - c.jump - 1);
            } else {
                code.erase(code.begin() + static_cast<std::ptrdiff_t>(c.start), code.end());
                emit(OpCode::PushError, static_cast<uint32_t>(ErrorCode::Args));
            }
            return;
        }
        if (c.argc > 0xFFFF)
            fail("too many arguments");
        const auto argc = static_cast<uint16_t>(c.argc);
        if (c.fn) {
            emit(OpCode::CallBuiltin, static_cast<uint32_t>(c.index), argc);
        } else {
            f_->callsOut = true;
            emit(OpCode::CallNamed, addString(c.upper), argc);
        }
    }

    // Each block once: recalculation walks them for every formula.
    template <class List>
    static bool contains(const List& list, const RefRange& r)
    {
        for (const RefRange& p : list)
            if (p == r)
                return true;
        return false;
    }
    // What the finished code reads: values of cells and blocks, and the bare
    // references handed to functions found when they run (which may want the
    // reference rather than the value).
    void collectPrecedents()
    {
        for (const FormulaOp& op : f_->code) {
            if (op.code == OpCode::PushCell || op.code == OpCode::PushCellNumber || op.code == OpCode::PushRange) {
                const RefRange r = op.code == OpCode::PushRange ? f_->ranges[op.index] : RefRange{op.ref(), op.ref()};
                if (!contains(f_->precedents, r))
                    f_->precedents.push_back(r);
            }
        }
        for (const FormulaOp& op : f_->code) {
            if (op.code != OpCode::PushRef)
                continue;
            const RefRange r{op.ref(), op.ref()};
            if (!contains(f_->precedents, r) && !contains(f_->referenced, r))
                f_->referenced.push_back(r);
        }
    }

    const std::vector<LexToken>& tokens_;
    size_t pos_ = 0;
    CellAddr origin_;
    const NameResolver& resolver_;
    std::shared_ptr<Formula> f_;
    std::vector<Pending>& pending_;
    std::vector<OpenCall>& calls_;    // one per Call in pending_, in order
    std::vector<int64_t>& operands_;  // the values the code leaves, as far as read
    std::vector<FormulaOp>& code_;    // the formula's code as far as read
    std::string& printText_;          // its printed form as far as read
    std::vector<PrintRef>& printRefs_;
};

Parser::Scratch& parseScratch()
{
    static thread_local Parser::Scratch scratch;
    return scratch;
}

// A very long formula does not keep its room for good.
struct TrimScratch {
    Parser::Scratch& scratch;
    ~TrimScratch()
    {
        if (scratch.tokens.capacity() > 4096 || scratch.printText.capacity() > 65536)
            scratch = Parser::Scratch();
    }
};

}  // namespace

std::shared_ptr<const Formula> parseFormula(std::string_view text, CellAddr origin, const NameResolver& resolver)
{
    Parser::Scratch& scratch = parseScratch();
    TrimScratch trim{scratch};
    tokenize(text, scratch.tokens);
    Parser p(scratch, origin, resolver);
    return p.run();
}

std::string printFormula(const Formula& f, CellAddr origin, const NameResolver& resolver)
{
    return printFormula(f, origin, origin, resolver);
}

std::string printFormula(const Formula& f, CellAddr anchor, CellAddr at, const NameResolver& resolver)
{
    auto ref = [&](const RefSpec& r) { return resolver.print({r.at(anchor), r.colAbs, r.rowAbs}, at); };
    const std::string& text = f.print.text;
    std::string s;
    size_t from = 0;
    for (const PrintRef& r : f.print.refs) {
        s.append(text, from, r.at - from);
        from = r.at;
        s += ref(r.first);
        if (r.range) {
            s += ':';
            s += ref(r.last);
        }
    }
    s.append(text, from);
    return s;
}

}  // namespace ssformula
