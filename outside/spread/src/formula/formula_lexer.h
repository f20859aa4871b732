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

}  // namespace ssformula
