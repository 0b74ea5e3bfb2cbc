/*
 * Shortens a caption inside a fixed buffer by working on a string copy of it. FitText reads the
 * buffer, has TruncateWithEllipsis or CompactPath shorten the copy and writes back what fits.
 * CompactPath counts backslashes with CountSubstring and uses the count to have FieldOfString pick
 * the last element. No state is kept between calls.
 */
#include "visual/text_fitting.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kBackslash = '\\';
constexpr std::string_view kElided = "\\...\\";

} // namespace

int CountSubstring(std::string_view substring, std::string_view text) {
    if (substring.empty()) {
        return 0;
    }
    std::string rest(text);
    int count = 0;
    for (std::size_t at = rest.find(substring); at != std::string::npos; at = rest.find(substring)) {
        // Closing the gap can form a new match, which counts too: "ab" in "aabb" gives 2.
        rest.erase(at, substring.size());
        ++count;
    }
    return count;
}

void ReplaceSubstring(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    const bool endless = to.find(from) != std::string_view::npos;
    std::size_t resumeAt = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, resumeAt)) {
        text.replace(at, from.size(), to);
        // Going back to 0 also catches a match that the replacement has just formed: "aa" to "a"
        // turns "aaaa" into "a". With "a" to "aa" that would never end, so the search resumes
        // behind the inserted text.
        resumeAt = endless ? at + to.size() : 0;
    }
}

void FieldOfString(std::string& text, std::string_view separator, int n) {
    if (n < 1 || separator.empty()) {
        return;
    }
    const char mark = separator.front();
    std::string fields = text;
    if (fields.empty() || fields.back() != mark) {
        // With a mark at the end, the last field ends like the others and the find below cannot
        // fail.
        fields.push_back(mark);
    }
    std::size_t begin = 0;
    for (int field = 1; begin < fields.size(); ++field) {
        const std::size_t end = fields.find(mark, begin);
        if (field == n) {
            text = fields.substr(begin, end - begin);
            return;
        }
        begin = end + 1;
    }
    text.clear();
}

void TruncateWithEllipsis(std::string& text, int budget) {
    const int kept = budget - 3;
    if (kept < 0 || text.size() <= static_cast<std::size_t>(kept)) {
        return;
    }
    text.resize(static_cast<std::size_t>(kept));
    text += "...";
}

void CompactPath(std::string& path, int budget) {
    const std::size_t room = static_cast<std::size_t>(std::max(budget, 0));
    if (budget >= 0 && path.size() <= room) {
        return;
    }
    const bool backslashes = path.find(kBackslash) != std::string::npos;
    if (!backslashes && path.find('/') == std::string::npos) {
        path.resize(std::min(path.size(), room));
        return;
    }
    if (!backslashes) {
        ReplaceSubstring(path, "/", "\\");
    }
    const int elements = CountSubstring("\\", path);
    std::string tail = path;
    if (path.back() != kBackslash) {
        FieldOfString(tail, "\\", elements + 1);
    } else {
        FieldOfString(tail, "\\", elements);
        tail.push_back(kBackslash);
    }
    // With "C:\docs\work\notes.txt" and a budget of 20, the tail takes 9 and the middle 5. That
    // leaves 6 for the head, "C:\doc", which is cut back to "C:": the path becomes
    // "C:\...\notes.txt".
    const int headRoom = budget - static_cast<int>(tail.size()) - static_cast<int>(kElided.size());
    std::string head = path.substr(0, static_cast<std::size_t>(std::max(headRoom, 0)));
    if (const std::size_t last = head.rfind(kBackslash); last != std::string::npos) {
        head.resize(last);
    }
    path = head;
    path += kElided;
    path += tail;
}

void FitText(std::span<char> text, int budget, bool pathMode) {
    if (text.data() == nullptr || text.empty()) {
        return;
    }
    std::string fitted(text.data(), strnlen(text.data(), text.size()));
    if (pathMode) {
        CompactPath(fitted, budget);
    } else {
        TruncateWithEllipsis(fitted, budget);
    }
    // One byte is held back for the terminator, so the text is cut to the buffer even where the
    // budget is larger.
    const std::size_t kept = std::min(fitted.size(), text.size() - 1);
    std::memcpy(text.data(), fitted.data(), kept);
    text[kept] = '\0';
}
