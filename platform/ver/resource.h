// Finding a file's version resource and bringing it into the 16-bit layout.
#pragma once

#include "platform/types.h"

#include <filesystem>
#include <span>
#include <vector>

namespace ver {

// The block of an NE or PE executable, or of an ELF library's version section; empty when the file
// has none or it is damaged.
std::vector<BYTE> ReadVersionBlock(const std::filesystem::path& host);

// A 16-bit block rebuilt from its parts, so that every length in it is true; empty when it is damaged.
std::vector<BYTE> Normalize16(std::span<const BYTE> block);
// The same from a block in the 32-bit layout, its texts turned into Windows-1252.
std::vector<BYTE> Normalize32(std::span<const BYTE> block);

} // namespace ver
