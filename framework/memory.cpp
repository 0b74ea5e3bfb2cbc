/*
 * Wraps GlobalAlloc and GlobalFree, dropping one lock before the free.
 */
#include "framework/memory.h"

HGLOBAL MemAlloc(DWORD size) {
    return GlobalAlloc(GHND, size);
}

BOOL MemFree(HGLOBAL block) {
    if (block) {
        GlobalUnlock(block);
        GlobalFree(block);
    }
    return 1;
}
