// formula_tokens.cpp - printing formula code for traces and tests
#include "formula_tokens.h"

#include <cstddef>
#include <memory>
#include <ostream>

#include "slot_pool.h"

namespace ssformula {

namespace {

// Hands out the one block a shared Formula and its counts live in: whole
// cache lines, so in the large blocks, which start on a line, the head of
// every formula lies alike in its lines and its number code in the first.
template <class T>
struct FormulaAllocator {
    using value_type = T;
    static constexpr size_t kLine = 64;
    static constexpr size_t kSize = (sizeof(T) + kLine - 1) / kLine * kLine;
    FormulaAllocator() = default;
    template <class U>
    FormulaAllocator(const FormulaAllocator<U>&)
    {
    }
    static SlotPool<kSize, true>& slots()
    {
        // Never destroyed: formulas of static windows may go after it otherwise.
        static SlotPool<kSize, true>* s = new SlotPool<kSize, true>();
        return *s;
    }
    T* allocate(size_t n)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return n == 1 ? static_cast<T*>(slots().take()) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n)
    {
        if (n == 1)
            slots().give(p);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const FormulaAllocator<U>&) const
    {
        return true;
    }
};

}  // namespace

std::shared_ptr<Formula> makeFormula()
{
    return std::allocate_shared<Formula>(FormulaAllocator<Formula>());
}

const char* opCodeName(OpCode code)
{
    switch (code) {
        case OpCode::PushNumber:
            return "push-number";
        case OpCode::PushString:
            return "push-string";
        case OpCode::PushBool:
            return "push-bool";
        case OpCode::PushRef:
            return "push-ref";
        case OpCode::PushCell:
            return "push-cell";
        case OpCode::PushCellNumber:
            return "push-cell-number";
        case OpCode::PushRange:
            return "push-range";
        case OpCode::PushError:
            return "push-error";
        case OpCode::PushEmpty:
            return "push-empty";
        case OpCode::Negate:
            return "negate";
        case OpCode::Add:
            return "add";
        case OpCode::Subtract:
            return "subtract";
        case OpCode::Multiply:
            return "multiply";
        case OpCode::Divide:
            return "divide";
        case OpCode::Power:
            return "power";
        case OpCode::Concat:
            return "concat";
        case OpCode::Equal:
            return "equal";
        case OpCode::NotEqual:
            return "not-equal";
        case OpCode::Less:
            return "less";
        case OpCode::LessEqual:
            return "less-equal";
        case OpCode::Greater:
            return "greater";
        case OpCode::GreaterEqual:
            return "greater-equal";
        case OpCode::CallBuiltin:
            return "call-builtin";
        case OpCode::CallNamed:
            return "call-named";
        case OpCode::JumpIfFalse:
            return "jump-if-false";
        case OpCode::Jump:
            return "jump";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& os, const FormulaOp& op)
{
    os << opCodeName(op.code) << ' ' << op.index;
    if (op.code == OpCode::CallBuiltin || op.code == OpCode::CallNamed)
        os << '/' << op.argc;
    return os;
}

}  // namespace ssformula
