// CellStore.cpp - the pool the extra parts of cells come from
#include "CellStore.h"

#include "formula/slot_pool.h"

namespace trxspread {

namespace {

constexpr size_t kExtraSlot = (sizeof(CellExtra) + alignof(CellExtra) - 1) / alignof(CellExtra) * alignof(CellExtra);
using ExtraPool = ssformula::SlotPool<kExtraSlot>;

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
