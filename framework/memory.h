// Scratch memory: zero-filled movable global blocks, released before the call that made them returns.
#pragma once

#include "platform/kernel.h"

#include <span>

// A zero-filled movable block; 0 when there is no memory.
HGLOBAL MemAlloc(DWORD size);
// Unlocks and frees a block; 0 is no block. Answers 1.
BOOL MemFree(HGLOBAL block);

// A locked scratch block that frees itself.
class ScratchBlock {
public:
    explicit ScratchBlock(DWORD size)
        : block_(MemAlloc(size)), bytes_(block_ ? static_cast<char*>(GlobalLock(block_)) : nullptr),
          size_(bytes_ != nullptr ? size : 0) {}
    ~ScratchBlock() { MemFree(block_); }
    ScratchBlock(const ScratchBlock&) = delete;
    ScratchBlock& operator=(const ScratchBlock&) = delete;

    explicit operator bool() const { return bytes_ != nullptr; }
    // Empty when the block could not be had.
    std::span<char> Bytes() const { return {bytes_, size_}; }
    char* Text() const { return bytes_; }

private:
    HGLOBAL block_;
    char* bytes_;
    DWORD size_;
};
