// formula_functions.h - the table of built-in functions
#pragma once

#include <span>
#include <string_view>

#include "formula_value.h"
#include "model_context.h"

namespace ssformula {

/// Arguments reach a built-in already resolved: a reference as the cell's
/// value, a block as a Range the function expands through the model.
using BuiltinImpl = Value (*)(std::span<Value> args, ModelContext& model);
/// A function of numbers on plain numbers: the error its result is, or None.
using NumbersImpl = ErrorCode (*)(const double* args, size_t argc, double& out);

struct BuiltinFunction {
    const char* name;  // upper case
    int minArgs;
    int maxArgs;         // -1: any number
    BuiltinImpl impl;    // null for IF, which the parser turns into jumps
    bool cellsAsBlocks;  // a lone cell argument is read as a 1x1 block (its text skipped)
    // Set when the result depends only on the numbers the arguments read as
    // (each read as readNumber does): the same function on plain numbers.
    NumbersImpl ofNumbers;
};

/// The built-in of that name (case ignored), or null.
const BuiltinFunction* findBuiltin(std::string_view name, size_t* index = nullptr);
const BuiltinFunction& builtinAt(size_t index);

/// The number a value stands for, without copying it; false (and the
/// reason in error) when it is none.
bool readNumber(const Value& v, double& out, ErrorCode& error);

/// Conversions shared by operators and functions.
Value toNumberValue(const Value& v);  // Number, or an error
Value toTextValue(const Value& v);    // String, or an error
Value toBoolValue(const Value& v);    // Bool, or an error

}  // namespace ssformula
