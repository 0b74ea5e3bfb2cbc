// Global memory. A moveable block changes its address whenever it is locked anew, so that a pointer
// kept past its GlobalUnlock fails loudly under the address sanitizer instead of working by luck.
#include "platform/census.h"
#include "platform/handle_table.h"
#include "platform/kernel.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// The largest block that the original machine's enhanced mode gives out. A larger request fails, as
// there, instead of taking the host's memory.
constexpr DWORD kLargestBlock = 0x00FF0000;

// Filled into blocks that were not asked to be zeroed, so that a reader of uninitialised bytes sees
// the same wrong thing every time.
constexpr BYTE kFreshByte = 0xCC;

struct Block {
    std::unique_ptr<BYTE[]> bytes;
    DWORD size = 0;
    bool moveable = false;
    int locks = 0;
};

HandleTable<HGLOBAL, Block>& Blocks() {
    static HandleTable<HGLOBAL, Block> blocks("global block");
    return blocks;
}

Tally& Locks() {
    static Tally locks("global lock");
    return locks;
}

std::unique_ptr<BYTE[]> Allocate(DWORD size) {
    // One byte at least, so that a lock of an empty block still answers an address of its own.
    return std::unique_ptr<BYTE[]>(new (std::nothrow) BYTE[size == 0 ? 1 : size]);
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD size) {
    if (size > kLargestBlock) {
        return {};
    }
    std::unique_ptr<BYTE[]> bytes = Allocate(size);
    if (!bytes) {
        return {};
    }
    std::memset(bytes.get(), (flags & GMEM_ZEROINIT) != 0 ? 0 : kFreshByte, size);
    return Blocks().Add(Block{std::move(bytes), size, (flags & GMEM_MOVEABLE) != 0, 0});
}

HGLOBAL GlobalFree(HGLOBAL block) {
    const Block* found = Blocks().Find(block);
    if (found != nullptr && found->locks > 0) {
        ReportMisuse("global block", "freed while locked");
        return block;
    }
    // A stale handle is reported by the table.
    return Blocks().Remove(block) || !block ? HGLOBAL{} : block;
}

void* GlobalLock(HGLOBAL block) {
    Block* found = Blocks().Find(block);
    if (found == nullptr) {
        return nullptr;
    }
    if (found->moveable && found->locks == 0) {
        std::unique_ptr<BYTE[]> moved = Allocate(found->size);
        if (!moved) {
            return nullptr;
        }
        std::memcpy(moved.get(), found->bytes.get(), found->size);
        found->bytes = std::move(moved);
    }
    ++found->locks;
    Locks().Add();
    return found->bytes.get();
}

bool GlobalUnlock(HGLOBAL block) {
    Block* found = Blocks().Find(block);
    if (found == nullptr) {
        return false;
    }
    if (found->locks == 0) {
        ReportMisuse("global lock", "unlocked more often than locked");
        return false;
    }
    --found->locks;
    Locks().Remove();
    return found->locks > 0;
}

DWORD GlobalSize(HGLOBAL block) {
    const Block* found = Blocks().Find(block);
    return found == nullptr ? 0 : found->size;
}
