// formula_lexer.h - splits a formula's text into lexer tokens
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexer_tokens.h"

namespace ssformula {

/// Turns formula text into tokens ending with LexOp::End. Names keep every
/// character a reference can have ($, digits, R1C1 brackets such as R[-1]C)
/// so the parser's resolver decides what they are. Throws LexerError.
std::vector<LexToken> tokenize(std::string_view text);
/// The same into out, which is emptied first (its room is kept).
void tokenize(std::string_view text, std::vector<LexToken>& out);

/// Splits text as tokenize does, handing each token to sink.token(op,
/// text, pos) as it is found: text as written (a string between its
/// quotes, doubled quotes kept; empty for an operator), ending with
/// LexOp::End. Throws LexerError where tokenize does, except for a number
/// strtod cannot read (which only tokenize reads). Inline, so a sink's
/// token() is too: this is the one lexer, tokenize runs it as well.
template <class Sink>
void scanTokens(std::string_view text, Sink& sink);

namespace lex {

// ASCII only, whatever the locale; bytes above 0x7F (Windows-1252 letters) may start a name.
enum CharClass : uint8_t { kDigit = 1, kNameStart = 2, kNameChar = 4 };
constexpr std::array<uint8_t, 256> kCharClasses = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const bool digit = c >= '0' && c <= '9';
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' || c >= 0x80;
        t[static_cast<size_t>(c)] = static_cast<uint8_t>((digit ? kDigit : 0) | (start ? kNameStart : 0) |
                                                         (start || digit || c == '.' ? kNameChar : 0));
    }
    return t;
}();
inline bool isDigit(unsigned char c)
{
    return kCharClasses[c] & kDigit;
}
inline bool isNameStart(unsigned char c)
{
    return kCharClasses[c] & kNameStart;
}
inline bool isNameChar(unsigned char c)
{
    return kCharClasses[c] & kNameChar;
}
inline bool isNumberStart(std::string_view text, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return isDigit(c) || (c == '.' && i + 1 < text.size() && isDigit(static_cast<unsigned char>(text[i + 1])));
}

// The lexer's failures, thrown out of line.
[[noreturn]] void unclosedBracket(size_t at);
[[noreturn]] void unterminatedString(size_t at);
[[noreturn]] void nulInString(size_t at);
[[noreturn]] void unexpectedCharacter(char c, size_t at);

// Each lexer of one kind of token reads it from text at i, hands it to the
// sink and returns the position after it.

template <class Sink>
size_t number(std::string_view text, size_t i, Sink& sink)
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

template <class Sink>
size_t name(std::string_view text, size_t i, Sink& sink)
{
    size_t j = i;
    while (j < text.size()) {
        const unsigned char d = static_cast<unsigned char>(text[j]);
        if (isNameChar(d)) {
            ++j;
        } else if (d == '[') {  // R1C1 offsets: R[-1]C[2]
            const size_t k = text.find(']', j);
            if (k == std::string_view::npos)
                unclosedBracket(j);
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
template <class Sink>
size_t string(std::string_view text, size_t i, Sink& sink)
{
    size_t j = i + 1;
    for (;;) {
        if (j >= text.size())
            unterminatedString(i);
        if (text[j] == '"') {
            if (j + 1 < text.size() && text[j + 1] == '"') {
                j += 2;
                continue;
            }
            break;
        }
        // A NUL would cut the text wherever it passes as a C string.
        if (text[j] == '\0')
            nulInString(i);
        ++j;
    }
    sink.token(LexOp::String, text.substr(i + 1, j - i - 1), i);
    return j + 1;
}

// An operator or separator of one or two characters.
template <class Sink>
size_t op(std::string_view text, size_t i, Sink& sink)
{
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    LexOp o;
    size_t len = 1;
    switch (text[i]) {
        case '+':
            o = LexOp::Plus;
            break;
        case '-':
            o = LexOp::Minus;
            break;
        case '*':
            o = LexOp::Multiply;
            break;
        case '/':
            o = LexOp::Divide;
            break;
        case '^':
            o = LexOp::Power;
            break;
        case '%':
            o = LexOp::Percent;
            break;
        case '&':
            o = LexOp::Concat;
            break;
        case '=':
            o = LexOp::Equal;
            break;
        case '(':
            o = LexOp::Open;
            break;
        case ')':
            o = LexOp::Close;
            break;
        case ',':
        case ';':
            o = LexOp::Comma;
            break;
        case ':':
            o = LexOp::Colon;
            break;
        case '<':
            o = next == '=' ? LexOp::LessEqual : next == '>' ? LexOp::NotEqual : LexOp::Less;
            len = o == LexOp::Less ? 1 : 2;
            break;
        case '>':
            o = next == '=' ? LexOp::GreaterEqual : LexOp::Greater;
            len = o == LexOp::Greater ? 1 : 2;
            break;
        default:
            unexpectedCharacter(text[i], i);
    }
    sink.token(o, std::string_view(), i);
    return i + len;
}

}  // namespace lex

template <class Sink>
void scanTokens(std::string_view text, Sink& sink)
{
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++i;
        else if (lex::isNumberStart(text, i))
            i = lex::number(text, i, sink);
        else if (lex::isNameStart(c))
            i = lex::name(text, i, sink);
        else if (c == '"')
            i = lex::string(text, i, sink);
        else
            i = lex::op(text, i, sink);
    }
    sink.token(LexOp::End, std::string_view(), text.size());
}

}  // namespace ssformula
