// slot_pool.h - slots of one size from blocks kept while the process runs
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TRX_SLOT_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TRX_SLOT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TRX_SLOT_POISON(p, n) ((void)(p), (void)(n))
#define TRX_SLOT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace ssformula {

/// Slots of Size bytes in blocks of growing size, never given back; a freed
/// slot is the next one handed out, so slots taken one after another lie
/// side by side. The stand-in's windows live on one thread. With
/// HugeBlocks, the blocks after the first eight are of huge pages where the
/// system has them: a walk over many slots then needs few address lookups.
template <size_t Size, bool HugeBlocks = false>
class SlotPool {
public:
    void* take()
    {
        if (free_) {
            FreeSlot* s = free_;
            TRX_SLOT_UNPOISON(s, Size);
            free_ = s->next;
            return s;
        }
        if (left_ == 0) {
            const bool small = blocks_.size() < kGrowths;
            const size_t count = small ? kFirstBlock << blocks_.size() : kLargeBlockBytes / Size;
            blocks_.push_back(small || !HugeBlocks ? static_cast<std::byte*>(::operator new(count* Size))
                                                   : hugeBlock());
            next_ = blocks_.back();
            left_ = count;
            TRX_SLOT_POISON(next_, count * Size);
        }
        void* p = next_;
        next_ += Size;
        --left_;
        TRX_SLOT_UNPOISON(p, Size);
        return p;
    }
    void give(void* p)
    {
        auto* s = static_cast<FreeSlot*>(p);
        s->next = free_;
        free_ = s;
        TRX_SLOT_POISON(p, Size);
        // The link stays readable for the next take.
        TRX_SLOT_UNPOISON(&s->next, sizeof s->next);
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static_assert(Size >= sizeof(FreeSlot));
    static constexpr size_t kFirstBlock = 16;
    static constexpr size_t kGrowths = 8;
    static constexpr size_t kLargeBlockBytes = HugeBlocks ? size_t(4) << 20 : (kFirstBlock << kGrowths) * Size;
    static std::byte* hugeBlock()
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

}  // namespace ssformula
