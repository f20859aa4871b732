// formula_parser.cpp - parses a formula's text once into a Formula
#include "formula_parser.h"

#include <utility>
#include <vector>

#include "formula_error.h"
#include "formula_functions.h"
#include "formula_lexer.h"

namespace ssformula {

namespace {

using Code = std::vector<FormulaOp>;

// Recursive descent, one handler per grammar rule. Each handler starts on
// the first token of its rule and leaves pos_ on the first token after it;
// code goes to *code_, which IF swaps to build its branches apart.
class Parser {
public:
    Parser(std::vector<LexToken> tokens, CellAddr origin, const NameResolver& resolver)
        : tokens_(std::move(tokens)), origin_(origin), resolver_(resolver)
    {
    }

    std::shared_ptr<Formula> run()
    {
        f_ = std::make_shared<Formula>();
        f_->code.reserve(tokens_.size());  // kept as reserved: the code then follows the formula in memory
        f_->print.reserve(tokens_.size() / 2 + 1);
        code_ = &f_->code;
        if (peek().op == LexOp::End)
            throw ParseError("empty formula");
        comparison();
        if (peek().op != LexOp::End)
            fail("unexpected " + std::string(lexOpName(peek().op)));
        collectPrecedents();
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
    void expect(LexOp op)
    {
        if (peek().op != op)
            fail(std::string("expected ") + lexOpName(op));
        take(lexOpName(op));
    }
    void printText(const std::string& s)
    {
        if (!f_->print.empty() && f_->print.back().kind == PrintToken::Kind::Text) {
            f_->print.back().text += s;
            return;
        }
        PrintToken t;
        t.text = s;
        f_->print.push_back(std::move(t));
    }
    void emit(OpCode c, uint32_t index = 0, uint16_t argc = 0) { code_->emplace_back(c, argc, index); }
    uint32_t addString(std::string s)
    {
        f_->strings.push_back(std::move(s));
        return static_cast<uint32_t>(f_->strings.size() - 1);
    }

    void comparison()
    {
        concat();
        for (;;) {
            OpCode c;
            switch (peek().op) {
                case LexOp::Equal:
                    c = OpCode::Equal;
                    break;
                case LexOp::NotEqual:
                    c = OpCode::NotEqual;
                    break;
                case LexOp::Less:
                    c = OpCode::Less;
                    break;
                case LexOp::LessEqual:
                    c = OpCode::LessEqual;
                    break;
                case LexOp::Greater:
                    c = OpCode::Greater;
                    break;
                case LexOp::GreaterEqual:
                    c = OpCode::GreaterEqual;
                    break;
                default:
                    return;
            }
            take(lexOpName(peek().op));
            concat();
            emit(c);
        }
    }
    void concat()
    {
        additive();
        while (peek().op == LexOp::Concat) {
            take("&");
            additive();
            emit(OpCode::Concat);
        }
    }
    void additive()
    {
        term();
        while (peek().op == LexOp::Plus || peek().op == LexOp::Minus) {
            OpCode c = peek().op == LexOp::Plus ? OpCode::Add : OpCode::Subtract;
            take(lexOpName(peek().op));
            term();
            emit(c);
        }
    }
    void term()
    {
        power();
        while (peek().op == LexOp::Multiply || peek().op == LexOp::Divide) {
            OpCode c = peek().op == LexOp::Multiply ? OpCode::Multiply : OpCode::Divide;
            take(lexOpName(peek().op));
            power();
            emit(c);
        }
    }
    void power()
    {
        unary();
        while (peek().op == LexOp::Power) {
            take("^");
            unary();
            emit(OpCode::Power);
        }
    }
    void unary()
    {
        if (peek().op == LexOp::Minus) {
            take("-");
            unary();
            emit(OpCode::Negate);
            return;
        }
        if (peek().op == LexOp::Plus) {
            take("+");
            unary();
            return;
        }
        primary();
    }
    void primary()
    {
        const LexToken& t = peek();
        switch (t.op) {
            case LexOp::Number:
                take(t.text.c_str());
                emit(OpCode::PushNumber);
                code_->back().number = t.number;
                return;
            case LexOp::String: {
                std::string quoted = "\"";
                for (char c : t.text)
                    quoted += (c == '"') ? std::string("\"\"") : std::string(1, c);
                quoted += '"';
                take(quoted.c_str());
                emit(OpCode::PushString, addString(t.text));
                return;
            }
            case LexOp::Open:
                take("(");
                comparison();
                expect(LexOp::Close);
                return;
            case LexOp::Name:
                name();
                return;
            default:
                fail(std::string("unexpected ") + lexOpName(t.op));
        }
    }

    void name()
    {
        const LexToken& t = take();
        if (peek().op == LexOp::Open) {
            call(t.text);
            return;
        }
        RefSpec a;
        if (resolver_.resolve(t.text, origin_, a)) {
            if (peek().op == LexOp::Colon) {
                take();
                RefSpec b;
                if (peek().op != LexOp::Name || !resolver_.resolve(peek().text, origin_, b))
                    fail("expected a reference after ':'");
                take();
                range(a, b);
                return;
            }
            PrintToken p;
            p.kind = PrintToken::Kind::Ref;
            p.first = a;
            f_->print.push_back(p);
            f_->ranges.push_back({a.addr, a.addr});
            emit(OpCode::PushCell, static_cast<uint32_t>(f_->ranges.size() - 1));
            code_->back().cell = a.addr;
            return;
        }
        std::string upper = t.text;
        for (char& c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        printText(t.text);
        if (upper == "TRUE" || upper == "FALSE") {
            emit(OpCode::PushBool, upper == "TRUE" ? 1 : 0);
            return;
        }
        emit(OpCode::PushError, static_cast<uint32_t>(ErrorCode::Name));
    }

    void range(RefSpec a, RefSpec b)
    {
        PrintToken p;
        p.kind = PrintToken::Kind::Range;
        p.first = a;
        p.last = b;
        f_->print.push_back(p);
        RangeAddr r{{std::min(a.addr.col, b.addr.col), std::min(a.addr.row, b.addr.row)},
                    {std::max(a.addr.col, b.addr.col), std::max(a.addr.row, b.addr.row)}};
        f_->ranges.push_back(r);
        emit(OpCode::PushRange, static_cast<uint32_t>(f_->ranges.size() - 1));
    }

    // Arguments each into a code buffer of their own; an empty argument
    // list is "NAME()".
    std::vector<Code> arguments()
    {
        std::vector<Code> args;
        expect(LexOp::Open);
        if (peek().op == LexOp::Close) {
            take(")");
            return args;
        }
        Code* outer = code_;
        for (;;) {
            args.emplace_back();
            code_ = &args.back();
            comparison();
            code_ = outer;
            if (peek().op == LexOp::Comma) {
                take(",");
                continue;
            }
            expect(LexOp::Close);
            return args;
        }
    }

    // Each block once: recalculation walks them for every formula.
    static bool contains(const RangeList& list, const RangeAddr& r)
    {
        for (const RangeAddr& p : list)
            if (p.first == r.first && p.last == r.last)
                return true;
        return false;
    }
    // What the finished code reads: values of cells and blocks, and the bare
    // references handed to functions found when they run (which may want the
    // reference rather than the value).
    void collectPrecedents()
    {
        for (const FormulaOp& op : f_->code) {
            if (op.code == OpCode::PushCell || op.code == OpCode::PushRange) {
                const RangeAddr r = op.code == OpCode::PushCell ? RangeAddr{op.cell, op.cell} : f_->ranges[op.index];
                if (!contains(f_->precedents, r))
                    f_->precedents.push_back(r);
            }
        }
        for (const FormulaOp& op : f_->code) {
            if (op.code != OpCode::PushRef)
                continue;
            const RangeAddr r{op.cell, op.cell};
            if (!contains(f_->precedents, r) && !contains(f_->referenced, r))
                f_->referenced.push_back(r);
        }
    }

    void append(const Code& c) { code_->insert(code_->end(), c.begin(), c.end()); }

    void call(const std::string& written)
    {
        size_t index = 0;
        const BuiltinFunction* fn = findBuiltin(written, &index);
        std::string upper = fn ? fn->name : written;
        for (char& c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        printText(written);
        std::vector<Code> args = arguments();
        if (args.size() > 0xFFFF)
            fail("too many arguments");
        const auto argc = static_cast<uint16_t>(args.size());
        if (fn && fn->impl == nullptr && (argc == 2 || argc == 3)) {
            // IF: the condition, then only the branch it selects. Jumps are
            // relative so branches nest without relocation.
            Code otherwise = argc == 3 ? args[2] : Code{FormulaOp(OpCode::PushBool)};
            append(args[0]);
            emit(OpCode::JumpIfFalse, static_cast<uint32_t>(args[1].size() + 1));
            append(args[1]);
            emit(OpCode::Jump, static_cast<uint32_t>(otherwise.size()));
            append(otherwise);
            return;
        }
        for (Code& a : args) {
            // A function found when it runs may want a bare reference itself.
            if (!fn && a.size() == 1 && a[0].code == OpCode::PushCell)
                a[0].code = OpCode::PushRef;
            append(a);
        }
        if (fn)
            emit(OpCode::CallBuiltin, static_cast<uint32_t>(index), argc);
        else {
            f_->callsOut = true;
            emit(OpCode::CallNamed, addString(upper), argc);
        }
    }

    std::vector<LexToken> tokens_;
    size_t pos_ = 0;
    CellAddr origin_;
    const NameResolver& resolver_;
    std::shared_ptr<Formula> f_;
    Code* code_ = nullptr;
};

}  // namespace

std::shared_ptr<const Formula> parseFormula(std::string_view text, CellAddr origin, const NameResolver& resolver)
{
    Parser p(tokenize(text), origin, resolver);
    return p.run();
}

std::string printFormula(const Formula& f, CellAddr origin, const NameResolver& resolver)
{
    std::string s;
    for (const PrintToken& t : f.print) {
        switch (t.kind) {
            case PrintToken::Kind::Text:
                s += t.text;
                break;
            case PrintToken::Kind::Ref:
                s += resolver.print(t.first, origin);
                break;
            case PrintToken::Kind::Range:
                s += resolver.print(t.first, origin);
                s += ':';
                s += resolver.print(t.last, origin);
                break;
        }
    }
    return s;
}

}  // namespace ssformula
