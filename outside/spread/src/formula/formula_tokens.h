// formula_tokens.h - a parsed formula: code for the interpreter, tokens for printing
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "formula_value.h"

namespace ssformula {

/// A reference as written: where it points and which parts are absolute
/// ($ in A1, plain numbers in R1C1), so it prints back in either style.
/// Inside a Formula the relative parts of addr are offsets from the cell
/// the formula is anchored to, so cells filled down one column share one
/// Formula; at() gives the address for an anchor.
struct RefSpec {
    CellAddr addr;
    bool colAbs = false;
    bool rowAbs = false;

    CellAddr at(CellAddr anchor) const
    {
        return {colAbs ? addr.col : anchor.col + addr.col, rowAbs ? addr.row : anchor.row + addr.row};
    }
    /// The form of an address read at origin.
    RefSpec relativeTo(CellAddr origin) const
    {
        RefSpec r = *this;
        if (!colAbs)
            r.addr.col -= origin.col;
        if (!rowAbs)
            r.addr.row -= origin.row;
        return r;
    }
    friend bool operator==(const RefSpec&, const RefSpec&) = default;
};

/// A block as written, corners in the form of RefSpec; at() puts the
/// corners in order for an anchor.
struct RefRange {
    RefSpec first, last;

    RangeAddr at(CellAddr anchor) const
    {
        const CellAddr a = first.at(anchor), b = last.at(anchor);
        return {{std::min(a.col, b.col), std::min(a.row, b.row)}, {std::max(a.col, b.col), std::max(a.row, b.row)}};
    }
    friend bool operator==(const RefRange&, const RefRange&) = default;
};

enum class OpCode : uint8_t {
    PushNumber,      // the op's number
    PushString,      // strings[index]
    PushBool,        // index 0 or 1
    PushRef,         // the op's cell as a reference (a whole argument of a named function)
    PushCell,        // the value of the op's cell
    PushCellNumber,  // the same, as an operand of arithmetic: its number will do
    PushRange,       // ranges[index]
    PushError,       // index is an ErrorCode
    PushEmpty,       // an argument left out
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Concat,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    CallBuiltin,  // builtin function table entry index, argc arguments
    CallNamed,    // strings[index] names a function looked up when it runs
    JumpIfFalse,  // pops a condition; jumps to index when false
    Jump          // jumps to index
};

// Constants and cells sit in the op itself, so running a formula reads one
// contiguous block.
struct FormulaOp {
    OpCode code;
    uint8_t cellAbs = 0;  // cell ops: 1 the column is absolute, 2 the row
    uint16_t argc = 0;
    uint32_t index = 0;
    union {
        double number;
        CellAddr cell;
    };
    FormulaOp() : FormulaOp(OpCode::PushEmpty) {}
    FormulaOp(OpCode c, uint16_t a = 0, uint32_t i = 0) : code(c), argc(a), index(i), number(0) {}

    RefSpec ref() const { return {cell, (cellAbs & 1) != 0, (cellAbs & 2) != 0}; }
    void setRef(const RefSpec& r)
    {
        cell = r.addr;
        cellAbs = static_cast<uint8_t>((r.colAbs ? 1 : 0) | (r.rowAbs ? 2 : 0));
    }
    /// The op's cell for a formula anchored at anchor.
    CellAddr cellAt(CellAddr anchor) const { return ref().at(anchor); }
};

/// A reference in the printed form: where in its text it stands, and the
/// one cell or the block's two corners in the form of RefSpec.
struct PrintRef {
    uint32_t at = 0;  // the reference comes before text[at]
    bool range = false;
    RefSpec first, last;
};

/// The formula's text for printing it back: the text as printed with the
/// references taken out, and the references with where they go, in order.
struct PrintForm {
    std::string text;
    std::vector<PrintRef> refs;
};

/// A formula's code, kept inside the formula when short, so running it reads
/// one block of memory from the formula's head on; longer code lies on the
/// heap. Set once, whole.
class OpList {
public:
    OpList() = default;
    OpList(const OpList& o) { assign(o.data(), o.size()); }
    OpList& operator=(const OpList& o)
    {
        if (this != &o)
            assign(o.data(), o.size());
        return *this;
    }
    void assign(const FormulaOp* ops, size_t n)
    {
        heap_.reset(n > kInline ? new FormulaOp[n] : nullptr);
        std::copy(ops, ops + n, heap_ ? heap_.get() : inline_);
        size_ = static_cast<uint32_t>(n);
    }
    const FormulaOp* data() const { return heap_ ? heap_.get() : inline_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const FormulaOp* begin() const { return data(); }
    const FormulaOp* end() const { return data() + size_; }
    const FormulaOp& operator[](size_t i) const { return data()[i]; }
    const FormulaOp& back() const { return data()[size_ - 1]; }

private:
    static constexpr size_t kInline = 16;
    uint32_t size_ = 0;
    std::unique_ptr<FormulaOp[]> heap_;
    FormulaOp inline_[kInline];
};

/// A short list of blocks kept inside its owner; longer ones spill to the heap.
class RangeList {
public:
    void push_back(const RefRange& r)
    {
        if (!more_.empty() || n_ == kInline) {
            if (more_.empty())
                more_.assign(inline_, inline_ + n_);
            more_.push_back(r);
            return;
        }
        inline_[n_++] = r;
    }
    const RefRange* begin() const { return more_.empty() ? inline_ : more_.data(); }
    const RefRange* end() const { return more_.empty() ? inline_ + n_ : more_.data() + more_.size(); }
    size_t size() const { return more_.empty() ? n_ : more_.size(); }

private:
    static constexpr size_t kInline = 3;
    RefRange inline_[kInline];
    size_t n_ = 0;
    std::vector<RefRange> more_;
};

/// A formula parsed once: postfix code with jumps (IF runs one branch), the
/// constants it uses, the cells and blocks it reads, and its printable form.
/// Immutable once made, and anchored to no cell: every address in it is in
/// the form of RefSpec, so one Formula serves every cell whose formula reads
/// the same way relative to itself.
/// The code the plain-number path runs (see Interpreter): ops of one byte,
/// each with its operands right after it, then the addresses of the cells
/// it reads, eight bytes each. Kept inside the formula when short, right
/// after its flags, so a recalculation reads the formula's first two cache
/// lines and no further.
struct NumberCode {
    static constexpr size_t kInline = 90;
    uint16_t length = 0;  // bytes of code
    uint8_t cells = 0;    // addresses after the code
    uint8_t abs = 0;      // the absolute parts of the first four (see Interpreter)
    uint8_t bytes[kInline] = {};

    size_t size() const { return length + size_t(8) * cells; }
    bool inside() const { return size() <= kInline; }
};

struct Formula {
    // What every recalculation reads, first and side by side.
    bool callsOut = false;   // calls a function that is not built in
    bool ofNumbers = false;  // runs on plain numbers: numbers holds its code (see Interpreter)
    NumberCode numbers;
    OpList code;
    RangeList precedents;              // every block whose values it reads, once; a cell as a 1x1 block
    std::vector<RefRange> referenced;  // cells passed bare to functions found when they run, not read above
    std::vector<std::string> strings;
    std::vector<RefRange> ranges;
    PrintForm print;
    std::vector<uint8_t> longNumbers;  // the number code when too long to keep inside

    const uint8_t* numberCode() const { return numbers.inside() ? numbers.bytes : longNumbers.data(); }
};

/// A new Formula, side by side in memory with those made before it, so a
/// recalculation going through a sheet's formulas in the order they were
/// set reads memory in order.
std::shared_ptr<Formula> makeFormula();

const char* opCodeName(OpCode code);
std::ostream& operator<<(std::ostream& os, const FormulaOp& op);

}  // namespace ssformula
