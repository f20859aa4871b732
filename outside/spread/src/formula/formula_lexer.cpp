// formula_lexer.cpp - splits a formula's text into lexer tokens
#include "formula_lexer.h"

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

#include "formula_error.h"
#include "formula_value.h"

namespace ssformula {

namespace lex {

// Builds the token vector for a formula's text and throws the scanner's errors. tokenize empties
// the vector and runs scanTokens with a TokenList as sink, whose token() appends one LexToken per
// call, unquoting strings and converting numbers. The scanner templates call the throwing
// functions here with byte offsets counted from 0. When one throws, the caller's vector keeps the
// tokens made so far, without an End.
void unclosedBracket(size_t at)
{
    throw LexerError("unclosed [ at " + std::to_string(at));
}
void unterminatedString(size_t at)
{
    throw LexerError("unterminated string at " + std::to_string(at));
}
void nulInString(size_t at)
{
    throw LexerError("NUL in the string at " + std::to_string(at));
}
void unexpectedCharacter(char c, size_t at)
{
    throw LexerError(std::string("unexpected character '") + c + "' at " + std::to_string(at));
}

}  // namespace lex

const char* lexOpName(LexOp op)
{
    // The parser puts the binary operators' spellings into a formula's printed text as well as
    // into error messages, so changing one changes how formulas print.
    switch (op) {
        case LexOp::Number:
            return "number";
        case LexOp::String:
            return "string";
        case LexOp::Name:
            return "name";
        case LexOp::Plus:
            return "+";
        case LexOp::Minus:
            return "-";
        case LexOp::Multiply:
            return "*";
        case LexOp::Divide:
            return "/";
        case LexOp::Power:
            return "^";
        case LexOp::Percent:
            return "%";
        case LexOp::Concat:
            return "&";
        case LexOp::Equal:
            return "=";
        case LexOp::NotEqual:
            return "<>";
        case LexOp::Less:
            return "<";
        case LexOp::LessEqual:
            return "<=";
        case LexOp::Greater:
            return ">";
        case LexOp::GreaterEqual:
            return ">=";
        case LexOp::Open:
            return "(";
        case LexOp::Close:
            return ")";
        case LexOp::Comma:
            return ",";
        case LexOp::Colon:
            return ":";
        case LexOp::End:
            return "end";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& os, const LexToken& t)
{
    switch (t.op) {
        case LexOp::Number:
            return os << "number " << t.number;
        case LexOp::String:
            return os << "string \"" << t.text << '"';
        case LexOp::Name:
            return os << "name " << t.text;
        default:
            return os << lexOpName(t.op);
    }
}

namespace {

// Makes the tokens the parser reads: numbers read, strings unquoted.
class TokenList {
public:
    explicit TokenList(std::vector<LexToken>& out) : out_(out) {}
    void token(LexOp op, std::string_view text, size_t pos)
    {
        LexToken& t = out_.emplace_back();
        t.op = op;
        t.pos = pos;
        if (op == LexOp::String) {
            // The scanner has already checked that quotes inside come in pairs, so skipping one
            // after each quote is enough: a""b becomes a"b.
            for (size_t i = 0; i < text.size(); ++i) {
                t.text += text[i];
                if (text[i] == '"')
                    ++i;  // the second of a doubled quote
            }
        } else {
            t.text = text;
        }
        // strtod is the fallback for numbers readPlainDecimal does not take.
        if (op == LexOp::Number && !readPlainDecimal(text, t.number)) {
            // strtod needs a terminated buffer: the token's text is one.
            char* end = nullptr;
            t.number = std::strtod(t.text.c_str(), &end);
            // The scanner lets several dots through. In 1.2.3 strtod stops after 1.2, so end falls
            // short of the text's end. A number too large, such as 1e999, passes as infinity,
            // which the parser turns into an error value.
            if (end != t.text.c_str() + t.text.size())
                throw LexerError("bad number at " + std::to_string(pos));
        }
    }

private:
    std::vector<LexToken>& out_;
};

}  // namespace

std::vector<LexToken> tokenize(std::string_view text)
{
    std::vector<LexToken> out;
    tokenize(text, out);
    return out;
}

void tokenize(std::string_view text, std::vector<LexToken>& out)
{
    out.clear();
    // A first guess, not a limit: A1+B2 has 5 characters and reserves 4, just its three tokens and
    // End, while 1+2+3 needs 6 and makes the vector grow.
    out.reserve(text.size() / 2 + 2);
    TokenList list(out);
    scanTokens(text, list);
}

}  // namespace ssformula
