// Global memory blocks (checked handles distinct from their data) and the
// clipboard, which takes ownership of the blocks handed to it.
#include "win_internal.h"

namespace trxwin::detail {
namespace {

// Hands out global memory as numeric handles that are keys into a map, so each use of a handle is
// looked up and an unknown one fails instead of being dereferenced. The clipboard keeps one handle
// per format in the same Memory object. It must be opened before it is emptied, filled or read,
// and it frees what it holds when emptied or when a format is replaced.
struct Block {
    std::vector<char> data;
    int locks = 0;
};
struct Memory {
    std::map<uintptr_t, Block> blocks;
    uintptr_t next = 0x70000;
    std::map<UINT, HANDLE> clip;
    HWND clipOwner = nullptr;
    bool clipOpen = false;
};
Memory& mem()
{
    static auto* m = new Memory;
    return *m;
}
Block* blockOf(HGLOBAL h)
{
    auto it = mem().blocks.find(reinterpret_cast<uintptr_t>(h));
    return it == mem().blocks.end() ? nullptr : &it->second;
}

}  // namespace
}  // namespace trxwin::detail

using namespace trxwin::detail;

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes)
{
    uintptr_t k = mem().next;
    mem().next += 0x10;
    Block b;
    // Zero bytes still gets one, so locking gives a real address; GlobalSize then reports 1.
    // Contents start zeroed whatever the flags.
    b.data.assign(bytes ? bytes : 1, '\0');
    mem().blocks[k] = std::move(b);
    return reinterpret_cast<HGLOBAL>(k);
}

HGLOBAL GlobalReAlloc(HGLOBAL h, SIZE_T bytes, UINT)
{
    Block* b = blockOf(h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The handle stays the same but the data may move, so a pointer from an earlier GlobalLock
    // must be fetched again.
    b->data.resize(bytes ? bytes : 1, '\0');
    return h;
}

LPVOID GlobalLock(HGLOBAL h)
{
    Block* b = blockOf(h);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++b->locks;
    return b->data.data();
}

BOOL GlobalUnlock(HGLOBAL h)
{
    Block* b = blockOf(h);
    if (!b || b->locks == 0)
        return FALSE;
    // TRUE means still locked: going from 2 locks to 1 gives TRUE, from 1 to 0 gives FALSE.
    return --b->locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL h)
{
    if (!h)
        return nullptr;
    if (!mem().blocks.erase(reinterpret_cast<uintptr_t>(h))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return h;
    }
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL h)
{
    Block* b = blockOf(h);
    return b ? b->data.size() : 0;
}

HGLOBAL GlobalHandle(LPCVOID p)
{
    for (auto& [k, b] : mem().blocks)
        if (b.data.data() == p)
            return reinterpret_cast<HGLOBAL>(k);
    return nullptr;
}

BOOL OpenClipboard(HWND owner)
{
    if (mem().clipOpen)
        return FALSE;
    mem().clipOpen = true;
    mem().clipOwner = owner;
    return TRUE;
}
BOOL CloseClipboard()
{
    if (!mem().clipOpen)
        return FALSE;
    mem().clipOpen = false;
    return TRUE;
}
BOOL EmptyClipboard()
{
    if (!mem().clipOpen)
        return FALSE;
    for (auto& [f, h] : mem().clip)
        if (f == CF_BITMAP)
            DeleteObject(h);
        else
            GlobalFree(h);
    mem().clip.clear();
    return TRUE;
}
HANDLE SetClipboardData(UINT format, HANDLE h)
{
    if (!mem().clipOpen)
        return nullptr;
    auto it = mem().clip.find(format);
    // Storing the same handle again must not free it, or the clipboard would keep a dead handle.
    if (it != mem().clip.end() && it->second != h) {
        if (format == CF_BITMAP)
            DeleteObject(it->second);
        else
            GlobalFree(it->second);
    }
    mem().clip[format] = h;
    return h;
}
HANDLE GetClipboardData(UINT format)
{
    if (!mem().clipOpen)
        return nullptr;
    auto it = mem().clip.find(format);
    return it == mem().clip.end() ? nullptr : it->second;
}
BOOL IsClipboardFormatAvailable(UINT format)
{
    return mem().clip.count(format) ? TRUE : FALSE;
}
