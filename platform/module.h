// Modules: what a loaded library tells the platform about itself, and how it finds its host.
#pragma once

#include "platform/types.h"

#include <span>

enum class ResourceType : BYTE {
    Bitmap,  // a packed DIB: BITMAPINFOHEADER, colour table, rows from the bottom up
    Icon,    // a packed DIB of twice the height: the colours, then the one-bit AND mask
    Cursor,  // the hot spot's x and y as two words, then as an icon
    Version, // a VS_VERSIONINFO block in the 16-bit layout
};

struct Resource {
    ResourceType type;
    ResourceId id;
    std::span<const BYTE> bytes;
};

// The ELF section that holds a library's version block, so that it can be read as data.
#define QUILLORY_VERSION_SECTION ".rsrc.version"

// A library's start-up code registers its resources, which must stay in place until it unregisters.
HINSTANCE RegisterModule(std::span<const Resource> resources);
void UnregisterModule(HINSTANCE module);

// Empty when the module has no such resource.
std::span<const BYTE> FindResource(HINSTANCE module, ResourceType type, ResourceId id);

// The slot through which libraries reach the host's operations: it maps an index to an entry point.
using FARPROC = void (*)();
using HostDispatcher = FARPROC (*)(int operation);

void SetHostDispatcher(HostDispatcher dispatcher);
HostDispatcher GetHostDispatcher();
