// model_context.h - what the formula engine needs of a sheet
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formula_value.h"

namespace ssformula {

/// The engine reaches cells only through this interface, so it knows no
/// windows and one sheet's evaluation never touches another's state.
class ModelContext {
public:
    virtual ~ModelContext() = default;

    /// The value of a cell for computing: Empty for an empty cell, an error
    /// (Ref) for an address outside the sheet.
    virtual Value cellValue(CellAddr addr) = 0;

    /// A cell's number, for arithmetic, when its value reads as one (an
    /// empty cell as 0); false when only cellValue tells what it is. A model
    /// may answer without making the value.
    virtual bool cellNumber(CellAddr addr, double& out)
    {
        const Value v = cellValue(addr);
        if (v.kind == ValueKind::Number || v.kind == ValueKind::Bool || v.kind == ValueKind::Empty ||
            (v.kind == ValueKind::String && v.numericText)) {
            out = v.number;
            return true;
        }
        return false;
    }

    /// Calls visit with the value of each non-empty cell of a block, row by
    /// row, until it answers false; false when the block leaves the sheet.
    virtual bool forEachInRange(const RangeAddr& range, const std::function<bool(const Value&)>& visit) = 0;

    /// Appends the numbers of a block's cells (numbers and logical values;
    /// text and empty cells are skipped), row by row; the first error value
    /// met ends it in failure. False when the block leaves the sheet. A model
    /// may hand the numbers over without making a value of each cell.
    virtual bool numbersInRange(const RangeAddr& range, std::vector<double>& out, Value& failure)
    {
        return forEachInRange(range, [&](const Value& c) {
            if (c.kind == ValueKind::Error) {
                failure = c;
                return false;
            }
            if (c.kind == ValueKind::Number || c.kind == ValueKind::Bool)
                out.push_back(c.number);
            return true;
        });
    }

    /// Runs a function that is not built in, by its upper-case name. The
    /// arguments are as the formula gave them (Ref and Range unresolved), so
    /// the model passes values or references as the function asked when it
    /// was registered. False when no such function is known.
    virtual bool callFunction(const std::string& name, std::vector<Value>& args, Value& result) = 0;
};

}  // namespace ssformula
