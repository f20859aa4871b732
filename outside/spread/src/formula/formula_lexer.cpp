// formula_lexer.cpp - splits a formula's text into lexer tokens
#include "formula_lexer.h"

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

#include "formula_error.h"
#include "formula_value.h"

namespace ssformula {

namespace {

// ASCII only, whatever the locale; bytes above 0x7F (Windows-1252 letters) may start a name.
bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool isNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' || c >= 0x80;
}
bool isNameChar(unsigned char c)
{
    return isNameStart(c) || isDigit(c) || c == '.';
}

}  // namespace

const char* lexOpName(LexOp op)
{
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

bool isNumberStart(std::string_view text, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return isDigit(c) || (c == '.' && i + 1 < text.size() && isDigit(static_cast<unsigned char>(text[i + 1])));
}

// Each lexer of one kind of token reads it from text at i, hands it to the
// sink and returns the position after it.

size_t lexNumber(std::string_view text, size_t i, LexSink& sink)
{
    const size_t n = text.size();
    size_t j = i;
    while (j < n && (isDigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
        ++j;
    if (j < n && (text[j] == 'e' || text[j] == 'E')) {
        size_t k = j + 1;
        if (k < n && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (k < n && isDigit(static_cast<unsigned char>(text[k]))) {
            j = k;
            while (j < n && isDigit(static_cast<unsigned char>(text[j])))
                ++j;
        }
    }
    sink.token(LexOp::Number, text.substr(i, j - i), i);
    return j;
}

size_t lexName(std::string_view text, size_t i, LexSink& sink)
{
    size_t j = i;
    while (j < text.size()) {
        const unsigned char d = static_cast<unsigned char>(text[j]);
        if (isNameChar(d)) {
            ++j;
        } else if (d == '[') {  // R1C1 offsets: R[-1]C[2]
            size_t k = text.find(']', j);
            if (k == std::string_view::npos)
                throw LexerError("unclosed [ at " + std::to_string(j));
            j = k + 1;
        } else {
            break;
        }
    }
    sink.token(LexOp::Name, text.substr(i, j - i), i);
    return j;
}

// A quoted string; "" inside it stands for one quote. The sink gets it
// between its quotes, doubled quotes as written.
size_t lexString(std::string_view text, size_t i, LexSink& sink)
{
    size_t j = i + 1;
    for (;;) {
        if (j >= text.size())
            throw LexerError("unterminated string at " + std::to_string(i));
        if (text[j] == '"') {
            if (j + 1 < text.size() && text[j + 1] == '"') {
                j += 2;
                continue;
            }
            break;
        }
        // A NUL would cut the text wherever it passes as a C string.
        if (text[j] == '\0')
            throw LexerError("NUL in the string at " + std::to_string(i));
        ++j;
    }
    sink.token(LexOp::String, text.substr(i + 1, j - i - 1), i);
    return j + 1;
}

// An operator or separator of one or two characters.
size_t lexOperator(std::string_view text, size_t i, LexSink& sink)
{
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    LexOp op;
    size_t len = 1;
    switch (text[i]) {
        case '+':
            op = LexOp::Plus;
            break;
        case '-':
            op = LexOp::Minus;
            break;
        case '*':
            op = LexOp::Multiply;
            break;
        case '/':
            op = LexOp::Divide;
            break;
        case '^':
            op = LexOp::Power;
            break;
        case '%':
            op = LexOp::Percent;
            break;
        case '&':
            op = LexOp::Concat;
            break;
        case '=':
            op = LexOp::Equal;
            break;
        case '(':
            op = LexOp::Open;
            break;
        case ')':
            op = LexOp::Close;
            break;
        case ',':
        case ';':
            op = LexOp::Comma;
            break;
        case ':':
            op = LexOp::Colon;
            break;
        case '<':
            op = next == '=' ? LexOp::LessEqual : next == '>' ? LexOp::NotEqual : LexOp::Less;
            len = op == LexOp::Less ? 1 : 2;
            break;
        case '>':
            op = next == '=' ? LexOp::GreaterEqual : LexOp::Greater;
            len = op == LexOp::Greater ? 1 : 2;
            break;
        default:
            throw LexerError(std::string("unexpected character '") + text[i] + "' at " + std::to_string(i));
    }
    sink.token(op, std::string_view(), i);
    return i + len;
}

// Makes the tokens the parser reads: numbers read, strings unquoted.
class TokenList final : public LexSink {
public:
    explicit TokenList(std::vector<LexToken>& out) : out_(out) {}
    void token(LexOp op, std::string_view text, size_t pos) override
    {
        LexToken& t = out_.emplace_back();
        t.op = op;
        t.pos = pos;
        if (op == LexOp::String) {
            for (size_t i = 0; i < text.size(); ++i) {
                t.text += text[i];
                if (text[i] == '"')
                    ++i;  // the second of a doubled quote
            }
        } else {
            t.text = text;
        }
        if (op == LexOp::Number && !readPlainDecimal(text, t.number)) {
            // strtod needs a terminated buffer: the token's text is one.
            char* end = nullptr;
            t.number = std::strtod(t.text.c_str(), &end);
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
    out.reserve(text.size() / 2 + 2);
    TokenList list(out);
    scanTokens(text, list);
}

void scanTokens(std::string_view text, LexSink& sink)
{
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++i;
        else if (isNumberStart(text, i))
            i = lexNumber(text, i, sink);
        else if (isNameStart(c))
            i = lexName(text, i, sink);
        else if (c == '"')
            i = lexString(text, i, sink);
        else
            i = lexOperator(text, i, sink);
    }
    sink.token(LexOp::End, std::string_view(), text.size());
}

}  // namespace ssformula
