// lexer_tokens.h - the lexer's token vocabulary
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace ssformula {

enum class LexOp {
    Number,
    String,
    Name,
    Plus,
    Minus,
    Multiply,
    Divide,
    Power,
    Percent,
    Concat,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Open,
    Close,
    Comma,
    Colon,
    End
};

/// One token: an opcode plus its number or text, and where it began.
struct LexToken {
    LexOp op = LexOp::End;
    double number = 0;  // Number
    std::string text;   // String (unquoted); Number and Name as written
    size_t pos = 0;
};

const char* lexOpName(LexOp op);
std::ostream& operator<<(std::ostream& os, const LexToken& t);

}  // namespace ssformula
