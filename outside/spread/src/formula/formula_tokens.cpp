// formula_tokens.cpp - printing formula code for traces and tests
#include "formula_tokens.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TRX_FORMULA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TRX_FORMULA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TRX_FORMULA_POISON(p, n) ((void)(p), (void)(n))
#define TRX_FORMULA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace ssformula {

namespace {

// Slots of one size in blocks of growing size, never given back; a freed
// slot is the next one handed out. Sheets live on one thread.
template <size_t Size>
class FormulaSlots {
public:
    void* take()
    {
        if (free_) {
            FreeSlot* s = free_;
            TRX_FORMULA_UNPOISON(s, Size);
            free_ = s->next;
            return s;
        }
        if (left_ == 0) {
            const size_t count = blocks_.size() < 8 ? kFirstBlock << blocks_.size() : kLargeBlockBytes / Size;
            blocks_.push_back(blocks_.size() < 8 ? static_cast<std::byte*>(::operator new(count* Size)) : largeBlock());
            next_ = blocks_.back();
            left_ = count;
            TRX_FORMULA_POISON(next_, count * Size);
        }
        void* p = next_;
        next_ += Size;
        --left_;
        TRX_FORMULA_UNPOISON(p, Size);
        return p;
    }
    void give(void* p)
    {
        auto* s = static_cast<FreeSlot*>(p);
        s->next = free_;
        free_ = s;
        TRX_FORMULA_POISON(p, Size);
        TRX_FORMULA_UNPOISON(&s->next, sizeof s->next);
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static constexpr size_t kFirstBlock = 16;
    // Large sheets' formulas lie in blocks of huge pages where the system
    // has them: a recalculation then walks them with few address lookups.
    static constexpr size_t kLargeBlockBytes = size_t(4) << 20;
    static std::byte* largeBlock()
    {
        void* p = std::aligned_alloc(size_t(2) << 20, kLargeBlockBytes);
        if (!p)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, kLargeBlockBytes, MADV_HUGEPAGE);
#endif
        return static_cast<std::byte*>(p);
    }
    std::vector<std::byte*> blocks_;
    std::byte* next_ = nullptr;
    size_t left_ = 0;
    FreeSlot* free_ = nullptr;
};

// Hands out the one block a shared Formula and its counts live in.
template <class T>
struct FormulaAllocator {
    using value_type = T;
    static constexpr size_t kSize =
        (sizeof(T) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    FormulaAllocator() = default;
    template <class U>
    FormulaAllocator(const FormulaAllocator<U>&)
    {
    }
    static FormulaSlots<kSize>& slots()
    {
        // Never destroyed: formulas of static windows may go after it otherwise.
        static FormulaSlots<kSize>* s = new FormulaSlots<kSize>();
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
