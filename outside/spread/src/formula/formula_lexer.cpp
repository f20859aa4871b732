// formula_lexer.cpp - splits a formula's text into lexer tokens
#include "formula_lexer.h"

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

#include "formula_error.h"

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

std::vector<LexToken> tokenize(std::string_view text)
{
    std::vector<LexToken> out;
    out.reserve(text.size() / 2 + 2);
    size_t i = 0;
    const size_t n = text.size();
    auto push = [&](LexOp op, size_t pos, size_t len) {
        LexToken t;
        t.op = op;
        t.pos = pos;
        out.push_back(std::move(t));
        i = pos + len;
    };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        const size_t start = i;
        if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(static_cast<unsigned char>(text[i + 1])))) {
            // strtod needs a terminated buffer; a number is short.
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
            std::string num(text.substr(i, j - i));
            char* end = nullptr;
            LexToken t;
            t.op = LexOp::Number;
            t.number = std::strtod(num.c_str(), &end);
            t.pos = start;
            t.text = num;
            if (end != num.c_str() + num.size())
                throw LexerError("bad number at " + std::to_string(start));
            out.push_back(std::move(t));
            i = j;
            continue;
        }
        if (isNameStart(c)) {
            size_t j = i;
            while (j < n) {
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
            t.pos = start;
            out.push_back(std::move(t));
            i = j;
            continue;
        }
        switch (c) {
            case '"': {
                // "" inside a string stands for one quote.
                std::string s;
                size_t j = i + 1;
                for (;;) {
                    if (j >= n)
                        throw LexerError("unterminated string at " + std::to_string(start));
                    if (text[j] == '"') {
                        if (j + 1 < n && text[j + 1] == '"') {
                            s += '"';
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    // A NUL would cut the text wherever it passes as a C string.
                    if (text[j] == '\0')
                        throw LexerError("NUL in the string at " + std::to_string(start));
                    s += text[j++];
                }
                LexToken t;
                t.op = LexOp::String;
                t.text = std::move(s);
                t.pos = start;
                out.push_back(std::move(t));
                i = j + 1;
                continue;
            }
            case '+':
                push(LexOp::Plus, i, 1);
                continue;
            case '-':
                push(LexOp::Minus, i, 1);
                continue;
            case '*':
                push(LexOp::Multiply, i, 1);
                continue;
            case '/':
                push(LexOp::Divide, i, 1);
                continue;
            case '^':
                push(LexOp::Power, i, 1);
                continue;
            case '%':
                push(LexOp::Percent, i, 1);
                continue;
            case '&':
                push(LexOp::Concat, i, 1);
                continue;
            case '=':
                push(LexOp::Equal, i, 1);
                continue;
            case '(':
                push(LexOp::Open, i, 1);
                continue;
            case ')':
                push(LexOp::Close, i, 1);
                continue;
            case ',':
                push(LexOp::Comma, i, 1);
                continue;
            case ';':
                push(LexOp::Comma, i, 1);
                continue;
            case ':':
                push(LexOp::Colon, i, 1);
                continue;
            case '<':
                if (i + 1 < n && text[i + 1] == '=')
                    push(LexOp::LessEqual, i, 2);
                else if (i + 1 < n && text[i + 1] == '>')
                    push(LexOp::NotEqual, i, 2);
                else
                    push(LexOp::Less, i, 1);
                continue;
            case '>':
                if (i + 1 < n && text[i + 1] == '=')
                    push(LexOp::GreaterEqual, i, 2);
                else
                    push(LexOp::Greater, i, 1);
                continue;
            default:
                throw LexerError(std::string("unexpected character '") + static_cast<char>(c) + "' at " +
                                 std::to_string(start));
        }
    }
    LexToken end;
    end.op = LexOp::End;
    end.pos = n;
    out.push_back(std::move(end));
    return out;
}

}  // namespace ssformula
