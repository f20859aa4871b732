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

// Each lexer of one kind of token reads it from text at i, appends it to out
// and returns the position after it.

size_t lexNumber(std::string_view text, size_t i, std::vector<LexToken>& out)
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
    LexToken& t = out.emplace_back();
    t.op = LexOp::Number;
    t.pos = i;
    t.text = text.substr(i, j - i);
    if (!readPlainDecimal(t.text, t.number)) {
        // strtod needs a terminated buffer: the token's text is one.
        char* end = nullptr;
        t.number = std::strtod(t.text.c_str(), &end);
        if (end != t.text.c_str() + t.text.size())
            throw LexerError("bad number at " + std::to_string(i));
    }
    return j;
}

size_t lexName(std::string_view text, size_t i, std::vector<LexToken>& out)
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
    LexToken t;
    t.op = LexOp::Name;
    t.text = std::string(text.substr(i, j - i));
    t.pos = i;
    out.push_back(std::move(t));
    return j;
}

// A quoted string; "" inside it stands for one quote.
size_t lexString(std::string_view text, size_t i, std::vector<LexToken>& out)
{
    std::string s;
    size_t j = i + 1;
    for (;;) {
        if (j >= text.size())
            throw LexerError("unterminated string at " + std::to_string(i));
        if (text[j] == '"') {
            if (j + 1 < text.size() && text[j + 1] == '"') {
                s += '"';
                j += 2;
                continue;
            }
            break;
        }
        // A NUL would cut the text wherever it passes as a C string.
        if (text[j] == '\0')
            throw LexerError("NUL in the string at " + std::to_string(i));
        s += text[j++];
    }
    LexToken t;
    t.op = LexOp::String;
    t.text = std::move(s);
    t.pos = i;
    out.push_back(std::move(t));
    return j + 1;
}

// An operator or separator of one or two characters.
size_t lexOperator(std::string_view text, size_t i, std::vector<LexToken>& out)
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
    LexToken t;
    t.op = op;
    t.pos = i;
    out.push_back(std::move(t));
    return i + len;
}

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
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++i;
        else if (isNumberStart(text, i))
            i = lexNumber(text, i, out);
        else if (isNameStart(c))
            i = lexName(text, i, out);
        else if (c == '"')
            i = lexString(text, i, out);
        else
            i = lexOperator(text, i, out);
    }
    LexToken end;
    end.op = LexOp::End;
    end.pos = text.size();
    out.push_back(std::move(end));
}

}  // namespace ssformula
