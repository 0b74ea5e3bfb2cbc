/*
 * Keeps one list of the tallies that exist and one of the misuses reported. A Tally enters itself
 * when constructed and leaves when destroyed, so LiveObjects reads current counts, while
 * TakeMisuses hands over the reports and empties their list.
 */
#include "platform/census.h"

#include <utility>

namespace {

// A control that misbehaves at every paint must not fill the memory.
constexpr std::size_t kMaxMisuses = 100;

struct Census {
    std::vector<const Tally*> tallies;
    std::vector<std::string> misuses;
};

Census& TheCensus() {
    // Built at first use, so a static Tally in another file finds it ready and is destroyed before
    // it.
    static Census census;
    return census;
}

} // namespace

Tally::Tally(const char* kind) : kind_(kind) {
    TheCensus().tallies.push_back(this);
}

Tally::~Tally() {
    std::erase(TheCensus().tallies, this);
}

void ReportMisuse(std::string_view kind, std::string_view what) {
    std::vector<std::string>& misuses = TheCensus().misuses;
    if (misuses.size() < kMaxMisuses) {
        misuses.push_back(std::string(kind).append(": ").append(what));
    }
}

std::vector<std::string> LiveObjects() {
    std::vector<std::string> lines;
    for (const Tally* tally : TheCensus().tallies) {
        if (tally->Count() != 0) {
            lines.push_back(std::string(tally->Kind()) + ": " + std::to_string(tally->Count()) + " alive");
        }
    }
    return lines;
}

std::vector<std::string> TakeMisuses() {
    return std::exchange(TheCensus().misuses, {});
}
