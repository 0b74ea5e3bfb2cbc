#include "host/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace host {
namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

bool Refuse(int number, std::string* error) {
    *error = std::strerror(number);
    return false;
}

// Only a regular file is read or replaced: a folder or a device is named for what it is.
bool IsRegular(const struct stat& facts, std::string* error) {
    if (S_ISDIR(facts.st_mode)) {
        *error = "a folder, not a file";
        return false;
    }
    if (!S_ISREG(facts.st_mode)) {
        *error = "not a regular file";
        return false;
    }
    return true;
}

// The file that a name comes to once every symbolic link on the way is followed; a link that names
// nothing yet comes to the file it would name.
bool FollowLinks(const std::filesystem::path& file, std::filesystem::path* target, std::string* error) {
    *target = file;
    for (int hops = 0;; ++hops) {
        struct stat facts {};
        if (lstat(target->c_str(), &facts) != 0) {
            return errno == ENOENT || Refuse(errno, error);
        }
        if (!S_ISLNK(facts.st_mode)) {
            return true;
        }
        if (hops == kMostLinks) {
            return Refuse(ELOOP, error);
        }
        char next[PATH_MAX];
        const ssize_t length = readlink(target->c_str(), next, sizeof next);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof next) {
            return Refuse(length < 0 ? errno : ENAMETOOLONG, error);
        }
        const std::filesystem::path named(std::string(next, static_cast<std::size_t>(length)));
        *target = named.is_absolute() ? named : target->parent_path() / named;
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno != EINTR) {
            return false;
        }
        done += wrote < 0 ? 0 : static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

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
    } else if (!IsRegular(facts, error)) {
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

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    if (file.empty()) {
        *error = "no file named";
        return false;
    }
    std::filesystem::path target;
    if (!FollowLinks(file, &target, error)) {
        return false;
    }
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    mode_t mode = 0;
    if (replacing) {
        if (!IsRegular(old, error)) {
            return false;
        }
        // Without a write permission a file is read-only, to its owner and to the superuser alike.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(target.c_str(), W_OK) != 0) {
            return Refuse(EACCES, error);
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // Beside the file, so that the rename stays on one file system.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return Refuse(errno, error);
    }
    bool ok = WriteAll(descriptor, bytes) && fchmod(descriptor, mode) == 0 && fsync(descriptor) == 0;
    int why = errno;
    if (close(descriptor) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return Refuse(why, error);
    }
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace host
