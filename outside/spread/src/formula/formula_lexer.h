// formula_lexer.h - splits a formula's text into lexer tokens
#pragma once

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

/// Takes the tokens of a text one by one as the lexer finds them: text as
/// written (a string between its quotes, doubled quotes kept; empty for an
/// operator), ending with LexOp::End.
class LexSink {
public:
    virtual void token(LexOp op, std::string_view text, size_t pos) = 0;

protected:
    ~LexSink() = default;
};
/// Splits text as tokenize does, handing each token to sink. Throws
/// LexerError where tokenize does, except for a number strtod cannot read
/// (which only tokenize reads).
void scanTokens(std::string_view text, LexSink& sink);

}  // namespace ssformula
