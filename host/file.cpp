#include "host/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

bool ReadDescriptor(int descriptor, std::size_t most, std::string* bytes, std::string* error) {
    constexpr std::size_t kChunk = 64 * 1024;
    bytes->clear();
    for (;;) {
        const std::size_t had = bytes->size();
        bytes->resize(had + kChunk);
        const ssize_t got = read(descriptor, bytes->data() + had, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes->resize(had);
            continue;
        }
        if (got < 0) {
            *error = std::strerror(errno);
            bytes->clear();
            return false;
        }
        bytes->resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            return true;
        }
        if (bytes->size() > most) {
            *error = "larger than " + std::to_string(most) + " bytes";
            bytes->clear();
            return false;
        }
    }
}

bool ReadRegularFile(const std::filesystem::path& file, std::size_t most, std::string* bytes,
                     std::string* error) {
    // Not blocking, so that a FIFO without a writer cannot hold the open.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        *error = std::strerror(errno);
        return false;
    }
    struct stat facts {};
    bool ok = fstat(descriptor, &facts) == 0;
    if (!ok) {
        *error = std::strerror(errno);
    } else if (S_ISDIR(facts.st_mode)) {
        *error = "a folder, not a file";
        ok = false;
    } else if (!S_ISREG(facts.st_mode)) {
        *error = "not a regular file";
        ok = false;
    } else if (static_cast<std::uintmax_t>(facts.st_size) > most) {
        *error = "larger than " + std::to_string(most) + " bytes";
        ok = false;
    } else {
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        ok = ReadDescriptor(descriptor, most, bytes, error);
    }
    close(descriptor);
    return ok;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace host
