// formula_error.h - the error kinds of the formula stages
#pragma once

#include <stdexcept>
#include <string>

namespace ssformula {

/// Base of the errors a formula's text can raise; evaluation never throws,
/// its failures are error values.
class FormulaError : public std::runtime_error {
public:
    explicit FormulaError(const std::string& what) : std::runtime_error(what) {}
};

/// A character the lexer does not know, or an unterminated string.
class LexerError : public FormulaError {
public:
    using FormulaError::FormulaError;
};

/// Tokens that do not make an expression.
class ParseError : public FormulaError {
public:
    using FormulaError::FormulaError;
};

}  // namespace ssformula
