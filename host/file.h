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

// Puts the bytes in place of a file in one step, as an editor saves: a new file beside it, renamed over
// it, so that a failure leaves the old one whole. A symbolic link is written through to the file it
// names; a file replaced keeps its mode, a new one has the mode that the umask leaves. A file that may
// not be written, a folder and anything else that is no regular file are refused.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error);

// Text without the UTF-8 byte order mark that some editors put first.
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace host
