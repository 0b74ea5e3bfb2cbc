// The platform's own libraries that LoadLibrary finds by name ("SHELL.DLL"). Inside the platform only.
#pragma once

#include "platform/kernel.h"

#include <span>

struct LibraryEntry {
    WORD ordinal;
    const char* name;
    FARPROC procedure;
};

// Call from a static initializer of the library's own file. Tests can make a library absent.
bool AddBuiltinLibrary(const char* name, std::span<const LibraryEntry> entries);
void SetBuiltinLibraryAvailable(const char* name, bool available);
