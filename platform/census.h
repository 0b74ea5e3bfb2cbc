// What is alive in the ground, and what was misused. Tests ask after unloading a form; the answer must
// be nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Counts the live objects of one kind for as long as it exists itself.
class Tally {
public:
    explicit Tally(const char* kind);
    ~Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    void Add() { ++count_; }
    void Remove() { --count_; }
    const char* Kind() const { return kind_; }
    std::ptrdiff_t Count() const { return count_; }

private:
    const char* kind_;
    std::ptrdiff_t count_ = 0;
};

// Records a call that a correct program never makes, such as a second release of one handle.
void ReportMisuse(std::string_view kind, std::string_view what);

// A line for each kind with live objects, such as "brush: 2 alive".
std::vector<std::string> LiveObjects();

// The misuses reported since the last call.
std::vector<std::string> TakeMisuses();
