// formula_interpreter.h - runs a parsed formula against a model
#pragma once

#include <vector>

#include "formula_tokens.h"
#include "model_context.h"

namespace ssformula {

/// Evaluates formulas on one model. All evaluation state (the value stack)
/// lives in the object, so a function that recalculates another sheet, or
/// this one, from inside a formula simply uses another interpreter. Not
/// copyable; reuse one for many formulas of a pass.
class Interpreter {
public:
    explicit Interpreter(ModelContext& model) : model_(model) {}
    /// Runs on a stack kept by the caller; takeStack hands it back, empty.
    Interpreter(ModelContext& model, std::vector<Value>&& stack) : model_(model), stack_(std::move(stack))
    {
        stack_.clear();
    }
    std::vector<Value> takeStack()
    {
        stack_.clear();
        return std::move(stack_);
    }
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    /// The formula's result, anchored at anchor (see RefSpec): never a Ref
    /// or Range (a bare reference gives the cell's value, a bare block an error).
    Value run(const Formula& f, CellAddr anchor);

private:
    /// The result computed on plain numbers, the cells' numbers read without
    /// making their values; false, having changed nothing, when an operand
    /// or a result is other than a number or a logical value, or any step
    /// fails: the general path then gives the result, error and all.
    /// result is a new Value: only its kind and number are set.
    bool runOnNumbers(const Formula& f, CellAddr anchor, Value& result);
    Value pop();
    Value popResolved();  // a Ref as its cell's value
    void binary(OpCode code);
    void arithmetic(OpCode code, Value& a, const Value& b);
    void callBuiltin(const FormulaOp& op);
    void callNamed(const Formula& f, const FormulaOp& op);

    ModelContext& model_;
    std::vector<Value> stack_;
};

/// Whether every op of f is one runOnNumbers can run: numbers, logical
/// values, cells, arithmetic, comparisons, IF and built-ins of numbers.
bool runsOnNumbers(const Formula& f);
/// Sets f's ofNumbers and writes its number code, once its code is made.
void compileNumbers(Formula& f);

}  // namespace ssformula
