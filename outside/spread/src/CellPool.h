// CellPool.h - the allocator that keeps a sheet's cells side by side
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TRX_CELLPOOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TRX_CELLPOOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TRX_CELLPOOL_POISON(p, n) ((void)(p), (void)(n))
#define TRX_CELLPOOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace trxspread {

/// Hands out the map nodes of one sheet's cells from blocks of many, in
/// the order the cells were made, so a recalculation that sweeps a column
/// reads memory in order instead of a node wherever the heap put it
/// (between the formulas parsed in the meantime). A freed node is reused;
/// the blocks go with the last map that uses the pool. Only single nodes of
/// the first size asked for come from here.
class CellPool {
public:
    CellPool() = default;
    CellPool(const CellPool&) = delete;
    CellPool& operator=(const CellPool&) = delete;
    ~CellPool()
    {
        for (const Block& b : blocks_) {
            TRX_CELLPOOL_UNPOISON(b.at, b.count * size_);
            ::operator delete(b.at, std::align_val_t(kAlign));
        }
    }

    /// Null when the request is not one node of the pool's size.
    void* take(size_t bytes)
    {
        if (exact_ == 0) {
            exact_ = bytes;
            size_ = (bytes + kAlign - 1) / kAlign * kAlign;
        }
        if (bytes != exact_)
            return nullptr;
        if (free_) {
            FreeNode* n = free_;
            TRX_CELLPOOL_UNPOISON(n, size_);
            free_ = n->next;
            return n;
        }
        if (blocks_.empty() || used_ == blocks_.back().count) {
            // Small sheets take little: blocks grow from a few nodes.
            const size_t count = blocks_.empty() ? kFirstBlock : std::min(blocks_.back().count * 2, kLargestBlock);
            blocks_.push_back({static_cast<std::byte*>(::operator new(count* size_, std::align_val_t(kAlign))), count});
            TRX_CELLPOOL_POISON(blocks_.back().at, count * size_);
            used_ = 0;
        }
        void* p = blocks_.back().at + used_++ * size_;
        TRX_CELLPOOL_UNPOISON(p, size_);
        return p;
    }
    /// False when the node did not come from here.
    bool give(void* p, size_t bytes)
    {
        if (exact_ == 0 || bytes != exact_)
            return false;
        auto* n = static_cast<FreeNode*>(p);
        n->next = free_;
        free_ = n;
        TRX_CELLPOOL_POISON(p, size_);
        // The link stays readable for the next take.
        TRX_CELLPOOL_UNPOISON(&n->next, sizeof n->next);
        return true;
    }

private:
    struct FreeNode {
        FreeNode* next;
    };
    struct Block {
        std::byte* at;
        size_t count;  // nodes
    };
    static constexpr size_t kAlign = 16;
    static constexpr size_t kFirstBlock = 4;
    static constexpr size_t kLargestBlock = 256;

    size_t exact_ = 0;  // the node size asked for
    size_t size_ = 0;   // what each takes, aligned
    std::vector<Block> blocks_;
    size_t used_ = 0;
    FreeNode* free_ = nullptr;
};

/// The allocator of a sheet's cell map: single nodes from the map's pool,
/// everything else (the bucket array) from the heap. A copied map gets a
/// pool of its own; a moved or swapped one takes its pool along.
template <class T>
class CellAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    CellAllocator() : pool_(std::make_shared<CellPool>()) {}
    template <class U>
    CellAllocator(const CellAllocator<U>& o) noexcept : pool_(o.pool_)
    {
    }

    CellAllocator select_on_container_copy_construction() const { return CellAllocator(); }

    T* allocate(size_t n)
    {
        if (n == 1 && sizeof(T) >= 64)
            if (void* p = pool_->take(sizeof(T)))
                return static_cast<T*>(p);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n == 1 && sizeof(T) >= 64 && pool_->give(p, sizeof(T)))
            return;
        std::allocator<T>().deallocate(p, n);
    }

    template <class U>
    bool operator==(const CellAllocator<U>& o) const noexcept
    {
        return pool_ == o.pool_;
    }

private:
    template <class U>
    friend class CellAllocator;
    std::shared_ptr<CellPool> pool_;
};

}  // namespace trxspread
