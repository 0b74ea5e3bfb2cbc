// The profile functions. A read parses a file only when it changed since it was last parsed, and keeps
// a few parsed files. A write locks the file itself, so that two writers keep their keys by whatever
// path they reach it, reads it again, and replaces it in one step by a new file put in its place. A
// file with other hard links, or in a folder that cannot take a new file, is written in place instead,
// as it always was: room for the new bytes is taken first, so that a full disk leaves it as it was.
#include "platform/kernel/profile_file.h"

#include "platform/dos/drives.h"
#include "platform/kernel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace profile {
namespace {

constexpr char kWindowsProfile[] = "WIN.INI";
// Far beyond any profile file; a larger one is not read, so that a hostile one cannot fill the memory.
constexpr off_t kLargestFile = 16 << 20;
// A file written this short a time before it was read may change again without a visible change of
// its time: such a parse is not trusted.
constexpr std::int64_t kTimeResolution = 2'000'000'000;

std::int64_t Nanoseconds(const struct timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// What tells one state of a file from another.
struct Signature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t written = 0;
    std::int64_t changed = 0;

    static Signature Of(const struct stat& status) {
        return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                Nanoseconds(status.st_ctim)};
    }
    friend bool operator==(const Signature&, const Signature&) = default;
};

struct Parsed {
    Signature signature;
    bool trusted = false;
    ProfileFile file;
};

// What the parsed files kept between calls may hold at most, their indexes counted.
constexpr std::size_t kCachedFiles = 32;
constexpr std::size_t kCachedBytes = 2 * static_cast<std::size_t>(kLargestFile);

std::unordered_map<std::string, Parsed>& Cache() {
    static std::unordered_map<std::string, Parsed> cache;
    return cache;
}

// Makes room for a file of that size, letting go of others.
void MakeRoom(const std::string& key, std::size_t size) {
    std::size_t held = size;
    const std::size_t files = Cache().size() + (Cache().contains(key) ? 0 : 1);
    std::size_t removed = 0;
    for (const auto& [name, parsed] : Cache()) {
        held += name == key ? 0 : parsed.file.Footprint();
    }
    for (auto it = Cache().begin(); it != Cache().end();) {
        if (it->first != key && (held > kCachedBytes || files - removed > kCachedFiles)) {
            held -= it->second.file.Footprint();
            it = Cache().erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
}

std::int64_t Now() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// The whole of a regular file, or nothing.
bool ReadAll(int descriptor, off_t size, std::string* bytes) {
    bytes->resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes->size()) {
        const ssize_t got = read(descriptor, bytes->data() + done, bytes->size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break; // shorter than it said: take what is there
        }
        done += static_cast<std::size_t>(got);
    }
    bytes->resize(done);
    return true;
}

// Opens a file that is regular and not too large, without waiting on anything else.
int OpenRegular(const std::filesystem::path& host, int flags, struct stat* status) {
    const int descriptor = open(host.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    if (fstat(descriptor, status) != 0 || !S_ISREG(status->st_mode) || status->st_size > kLargestFile) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Where the functions look for a file: a name without a directory is in the Windows directory.
std::string ProfilePath(const char* fileName) {
    const std::string_view name(fileName);
    if (name.find_first_of("\\/:") != std::string_view::npos) {
        return std::string(name);
    }
    char directory[256];
    GetWindowsDirectory(directory, sizeof directory);
    return std::string(directory) + "\\" + std::string(name);
}

// The file as it is now; null when it cannot be read.
const ProfileFile* Load(const char* fileName) {
    dos::HostPath resolved;
    const std::string path = ProfilePath(fileName);
    if (!dos::ResolveDosPath(path.c_str(), &resolved) || !resolved.exists) {
        return nullptr;
    }
    const std::string key = resolved.host.string();
    struct stat status {};
    if (stat(key.c_str(), &status) != 0) {
        Cache().erase(key);
        return nullptr;
    }
    const auto found = Cache().find(key);
    if (found != Cache().end() && found->second.trusted && found->second.signature == Signature::Of(status)) {
        return &found->second.file;
    }
    const int descriptor = OpenRegular(resolved.host, O_RDONLY, &status);
    if (descriptor < 0) {
        Cache().erase(key);
        return nullptr;
    }
    // Shared with other readers; a writer in place holds it alone.
    flock(descriptor, LOCK_SH);
    std::string bytes;
    const bool read = fstat(descriptor, &status) == 0 && status.st_size <= kLargestFile &&
                      ReadAll(descriptor, status.st_size, &bytes);
    close(descriptor);
    if (!read) {
        Cache().erase(key);
        return nullptr;
    }
    const Signature signature = Signature::Of(status);
    const bool trusted = Now() - signature.written >= kTimeResolution;
    // The same bytes keep their index: a file written a moment ago is read again at every call, but
    // not parsed again.
    if (found != Cache().end() && found->second.file.Serialize() == bytes) {
        found->second.signature = signature;
        found->second.trusted = trusted;
        return &found->second.file;
    }
    if (found != Cache().end()) {
        Cache().erase(found);
    }
    ProfileFile file = ProfileFile::Parse(bytes);
    bytes = {};
    MakeRoom(key, file.Footprint());
    Parsed& parsed = Cache()[key];
    parsed.signature = signature;
    parsed.trusted = trusted;
    parsed.file = std::move(file);
    return &parsed.file;
}

// Copies at most size - 1 bytes and ends them; answers the number copied.
int CopyOut(std::string_view text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::copy_n(text.data(), length, buffer);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// The keys of a section, each ended, the whole ended once more; answers the bytes before the last end.
int CopyKeys(const std::vector<std::string_view>& keys, char* buffer, int size) {
    if (buffer == nullptr || size < 2) {
        return 0;
    }
    std::size_t used = 0;
    const std::size_t room = static_cast<std::size_t>(size) - 1; // the final end
    for (std::string_view key : keys) {
        const std::size_t length = std::min(key.size(), room - used - 1);
        std::copy_n(key.data(), length, buffer + used);
        used += length;
        buffer[used++] = '\0';
        if (used + 1 > room) {
            break;
        }
    }
    buffer[used] = '\0';
    if (used == 0) {
        buffer[1] = '\0';
    }
    return static_cast<int>(used);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A held lock on a directory: the writers of one folder take turns.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::filesystem::path& directory)
        : descriptor_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0) {
            close(std::exchange(descriptor_, -1));
        }
    }
    ~DirectoryLock() {
        if (descriptor_ >= 0) {
            close(descriptor_); // which unlocks
        }
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    bool Held() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

// A held lock on a file itself, which every path to it shares. A file replaced while the lock was
// awaited is locked again under its name.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            descriptor_ = OpenRegular(file, O_RDONLY, &status_);
            if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0) {
                break;
            }
            struct stat named {};
            if (fstat(descriptor_, &status_) == 0 && stat(file.c_str(), &named) == 0 &&
                named.st_dev == status_.st_dev && named.st_ino == status_.st_ino) {
                return;
            }
            close(std::exchange(descriptor_, -1));
        }
        if (descriptor_ >= 0) {
            close(std::exchange(descriptor_, -1));
        }
    }
    ~FileLock() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    const struct stat& Status() const { return status_; }

private:
    static constexpr int kAttempts = 100;
    int descriptor_ = -1;
    struct stat status_ {};
};

// Writes the new bytes over the old, for a file that cannot be replaced. Room is taken first, so that
// a full disk refuses the write before any byte has changed.
bool WriteInPlace(const std::filesystem::path& target, std::string_view bytes) {
    struct stat status {};
    const int descriptor = OpenRegular(target, O_WRONLY, &status);
    if (descriptor < 0) {
        return false;
    }
    const auto size = static_cast<off_t>(bytes.size());
    bool done = size <= status.st_size || fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, size) == 0 ||
                errno == EOPNOTSUPP;
    done =
        done && WriteAll(descriptor, bytes) && ftruncate(descriptor, size) == 0 && fdatasync(descriptor) == 0;
    done = close(descriptor) == 0 && done;
    return done;
}

// Writes the new bytes beside the file and puts them in its place, keeping its mode, its owner and its
// extended attributes. A file with other hard links is written in place, which keeps them; so is one
// whose folder cannot take a new file.
bool Replace(const std::filesystem::path& target, const struct stat* old, std::string_view bytes) {
    if (old != nullptr && old->st_nlink > 1) {
        return WriteInPlace(target, bytes);
    }
    std::string hidden(1, '.');
    hidden.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (target.parent_path() / hidden).string();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        const bool folderLocked = errno == EACCES || errno == EPERM || errno == EROFS;
        return old != nullptr && folderLocked && WriteInPlace(target, bytes);
    }
    bool done = WriteAll(descriptor, bytes) &&
                fchmod(descriptor, old != nullptr ? old->st_mode & 07777 : NewFileMode()) == 0;
    if (done && old != nullptr) {
        [[maybe_unused]] const int ignored = fchown(descriptor, old->st_uid, old->st_gid);
        char attributes[64];
        const ssize_t size = getxattr(target.c_str(), "user.dos.attributes", attributes, sizeof attributes);
        if (size > 0) {
            fsetxattr(descriptor, "user.dos.attributes", attributes, static_cast<std::size_t>(size), 0);
        }
    }
    done = done && fdatasync(descriptor) == 0;
    done = close(descriptor) == 0 && done;
    done = done && rename(temporary.c_str(), target.c_str()) == 0;
    if (!done) {
        unlink(temporary.c_str());
    }
    return done;
}

template <class Change>
bool Write(const char* fileName, Change change) {
    // The folder is locked before the name is looked for, which another writer may be creating.
    const std::string path = ProfilePath(fileName);
    const std::size_t cut = path.find_last_of("\\/:");
    const std::string folder = cut == std::string::npos ? "." : path.substr(0, cut + 1);
    dos::HostPath directory;
    if (!dos::ResolveDosPath(folder.c_str(), &directory) || !directory.exists) {
        return false;
    }
    const DirectoryLock lock(directory.host);
    dos::HostPath resolved;
    if (!lock.Held() || !dos::ResolveDosPath(path.c_str(), &resolved)) {
        return false;
    }
    std::error_code error;
    // A link is followed: the file it names is replaced, and the link stays. Its own folder is locked
    // too, for the writers that name the file itself.
    const std::filesystem::path target =
        resolved.exists ? std::filesystem::canonical(resolved.host, error) : resolved.host;
    if (error) {
        return false;
    }
    std::optional<DirectoryLock> targetLock;
    // Compared as the folders they are: a second lock on one folder would wait for the first.
    if (std::filesystem::canonical(directory.host, error) !=
        std::filesystem::canonical(target.parent_path(), error)) {
        targetLock.emplace(target.parent_path());
        if (!targetLock->Held()) {
            return false;
        }
    }
    std::string bytes;
    std::optional<FileLock> fileLock;
    struct stat status {};
    if (resolved.exists) {
        fileLock.emplace(target);
        if (!fileLock->Held()) {
            return false;
        }
        status = fileLock->Status();
        if (!ReadAll(fileLock->Descriptor(), status.st_size, &bytes) || (status.st_mode & S_IWUSR) == 0 ||
            access(target.c_str(), W_OK) != 0) {
            return false; // read-only stays as it is
        }
    }
    ProfileFile file = ProfileFile::Parse(bytes);
    bytes = {};
    if (!change(file)) {
        return true;
    }
    // A file that would not be read again is not written.
    if (file.Serialize().size() > static_cast<std::size_t>(kLargestFile)) {
        return false;
    }
    const bool done = Replace(target, resolved.exists ? &status : nullptr, file.Serialize());
    Cache().erase(resolved.host.string());
    Cache().erase(target.string());
    return done;
}

int GetString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
              const char* fileName) {
    const ProfileFile* file = fileName == nullptr ? nullptr : Load(fileName);
    if (file != nullptr && section != nullptr && key == nullptr) {
        return CopyKeys(file->Keys(section), buffer, size);
    }
    if (file != nullptr && section != nullptr) {
        if (const std::optional<std::string_view> value = file->Find(section, key)) {
            return CopyOut(*value, buffer, size);
        }
    }
    return CopyOut(defaultValue == nullptr ? "" : defaultValue, buffer, size);
}

UINT GetInt(const char* section, const char* key, int defaultValue, const char* fileName) {
    const ProfileFile* file =
        fileName == nullptr || section == nullptr || key == nullptr ? nullptr : Load(fileName);
    const std::optional<std::string_view> value = file == nullptr ? std::nullopt : file->Find(section, key);
    if (!value) {
        return static_cast<UINT>(defaultValue);
    }
    // Digits only: a negative value or text is 0.
    unsigned long number = 0;
    for (char c : *value) {
        if (c < '0' || c > '9') {
            break;
        }
        number = std::min(number * 10 + static_cast<unsigned long>(c - '0'), 0xFFFFul);
    }
    return static_cast<UINT>(number);
}

bool WriteString(const char* section, const char* key, const char* value, const char* fileName) {
    if (fileName == nullptr || section == nullptr) {
        return false;
    }
    if (key == nullptr) {
        return Write(fileName, [&](ProfileFile& file) { return file.RemoveSection(section); });
    }
    if (!IsWritable(section, key, value == nullptr ? "" : value)) {
        return false;
    }
    if (value == nullptr) {
        return Write(fileName, [&](ProfileFile& file) { return file.RemoveKey(section, key); });
    }
    return Write(fileName, [&](ProfileFile& file) { return file.Set(section, key, value); });
}

} // namespace
} // namespace profile

int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size) {
    return profile::GetString(section, key, defaultValue, buffer, size, profile::kWindowsProfile);
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                            int size, const char* fileName) {
    return profile::GetString(section, key, defaultValue, buffer, size, fileName);
}

UINT GetProfileInt(const char* section, const char* key, int defaultValue) {
    return profile::GetInt(section, key, defaultValue, profile::kWindowsProfile);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName) {
    return profile::GetInt(section, key, defaultValue, fileName);
}

bool WriteProfileString(const char* section, const char* key, const char* value) {
    return profile::WriteString(section, key, value, profile::kWindowsProfile);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
    return profile::WriteString(section, key, value, fileName);
}
