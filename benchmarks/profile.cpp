// Reading a key again from an unchanged profile file costs about the same, however large the file, its
// section and however many files lie beside it; a file written a moment ago is read again at each call,
// but not parsed again.
#include "platform/dos.h"
#include "platform/kernel.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A drive C: with a profile file of that many keys, `perSection` in each section, written long ago
// unless `justWritten`.
class ProfileDrive {
public:
    explicit ProfileDrive(int keys, int besides = 0, int perSection = 100, bool justWritten = false) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        std::ofstream file(folder_ / "BENCH.INI", std::ios::binary);
        for (int section = 0; section * perSection < keys; ++section) {
            file << "[Section" << section << "]\r\n";
            for (int key = section * perSection; key < std::min(keys, (section + 1) * perSection); ++key) {
                file << "Key" << key << "=Value number " << key << "\r\n";
            }
        }
        file.close();
        for (int other = 0; other < besides; ++other) {
            std::ofstream(folder_ / ("other file " + std::to_string(other) + ".dat"));
        }
        const struct timespec longAgo[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
        if (!justWritten) {
            utimensat(AT_FDCWD, (folder_ / "BENCH.INI").c_str(), longAgo, 0);
        }
        utimensat(AT_FDCWD, folder_.c_str(), longAgo, 0);
        std::string error;
        MapDrive('C', folder_, DriveKind::Hard, &error);
    }
    ~ProfileDrive() {
        UnmapAllDrives();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

void ReadOneKeyAgain(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const ProfileDrive drive(keys);
    const std::string section = "Section" + std::to_string((keys - 1) / 100);
    const std::string key = "Key" + std::to_string(keys - 1);
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetPrivateProfileString(section.c_str(), key.c_str(), "", buffer,
                                                         sizeof buffer, "C:\\BENCH.INI"));
    }
}
BENCHMARK(ReadOneKeyAgain)->Arg(10)->Arg(10'000);

// The last key of one section of that many; with 1, of a file written a moment ago.
void ReadTheLastKeyOfOneSection(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const ProfileDrive drive(keys, 0, keys, state.range(1) != 0);
    const std::string key = "Key" + std::to_string(keys - 1);
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GetPrivateProfileString("Section0", key.c_str(), "", buffer, sizeof buffer, "C:\\BENCH.INI"));
    }
}
BENCHMARK(ReadTheLastKeyOfOneSection)->ArgsProduct({{10, 10'000}, {0, 1}});

void ReadOneKeyBesideOtherFiles(benchmark::State& state) {
    const ProfileDrive drive(10, static_cast<int>(state.range(0)));
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GetPrivateProfileString("Section0", "Key9", "", buffer, sizeof buffer, "C:\\BENCH.INI"));
    }
}
BENCHMARK(ReadOneKeyBesideOtherFiles)->Arg(10)->Arg(20'000);

} // namespace
