// A library's version block: VS_VERSIONINFO in the 16-bit layout. Each block is a WORD of its length,
// a WORD of its value's length, its key with a NUL, padding to 32 bits, its value, and its children,
// each starting on 32 bits; a block's length leaves out its own trailing padding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

// name: the deliverable's name ("JOSKARN"); internalName: "Joskarn".
std::vector<std::uint8_t> VersionBlock(const std::string& name, const std::string& internalName);

} // namespace resources
