// Whole files read for the host and the program: forms, pictures and scripts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// The bytes of a regular file, refused without reading when it holds more than `most`. A folder, a
// FIFO or a device is refused before it is opened for reading, so that none can block or run on.
bool ReadRegularFile(const std::filesystem::path& file, std::size_t most, std::string* bytes,
                     std::string* error);

// The bytes of an open descriptor (a pipe or a terminal too) up to its end; more than `most` is refused.
bool ReadDescriptor(int descriptor, std::size_t most, std::string* bytes, std::string* error);

// Text without the UTF-8 byte order mark that some editors put first.
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace host
