// CellStore.cpp - the pool the extra parts of cells come from
#include "CellStore.h"

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TRX_EXTRA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TRX_EXTRA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TRX_EXTRA_POISON(p, n) ((void)(p), (void)(n))
#define TRX_EXTRA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace trxspread {

namespace {

/// Blocks of growing size, never given back; a freed slot is the next one
/// handed out. The stand-in's windows live on one thread.
class ExtraPool {
public:
    void* take()
    {
        if (free_) {
            FreeSlot* s = free_;
            TRX_EXTRA_UNPOISON(s, kSlot);
            free_ = s->next;
            return s;
        }
        if (left_ == 0) {
            const size_t count = blocks_.size() < 8 ? kFirstBlock << blocks_.size() : kLargestBlock;
            blocks_.push_back(static_cast<std::byte*>(::operator new(count* kSlot)));
            next_ = blocks_.back();
            left_ = count;
            TRX_EXTRA_POISON(next_, count * kSlot);
        }
        void* p = next_;
        next_ += kSlot;
        --left_;
        TRX_EXTRA_UNPOISON(p, kSlot);
        return p;
    }
    void give(void* p)
    {
        auto* s = static_cast<FreeSlot*>(p);
        s->next = free_;
        free_ = s;
        TRX_EXTRA_POISON(p, kSlot);
        // The link stays readable for the next take.
        TRX_EXTRA_UNPOISON(&s->next, sizeof s->next);
    }

    static constexpr size_t kSlot =
        (sizeof(CellExtra) + alignof(CellExtra) - 1) / alignof(CellExtra) * alignof(CellExtra);

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static constexpr size_t kFirstBlock = 16;
    static constexpr size_t kLargestBlock = kFirstBlock << 8;

    std::vector<std::byte*> blocks_;  // kept while the process runs
    std::byte* next_ = nullptr;
    size_t left_ = 0;
    FreeSlot* free_ = nullptr;
};

ExtraPool& pool()
{
    // Never destroyed: cells of static windows may go after it otherwise.
    static ExtraPool* p = new ExtraPool();
    return *p;
}

}  // namespace

// CellExtra is final: every request is for one of its size.
void* CellExtra::operator new(size_t)
{
    return pool().take();
}

void CellExtra::operator delete(void* p) noexcept
{
    if (p)
        pool().give(p);
}

}  // namespace trxspread
