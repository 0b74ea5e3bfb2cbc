#include "edit/engine/string_mask.h"

#include "edit/engine/text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace edit {
namespace {

struct Element {
    enum class Kind { Any, Class, Literal } kind = Kind::Literal;
    char literal = 0;
    std::array<bool, 256> members{}; // of a class
    char closure = 0;                // '*', '+' or none
};

std::vector<Element> ParsePattern(std::string_view pattern) {
    std::vector<Element> elements;
    std::size_t at = 0;
    while (at < pattern.size()) {
        Element element;
        const char ch = pattern[at];
        if (ch == '.') {
            element.kind = Element::Kind::Any;
            ++at;
        } else if (ch == '[') {
            // The class ends at the first ']' that does not follow a '\'; without one it takes the rest.
            std::size_t close = at + 1;
            while (close < pattern.size() && !(pattern[close] == ']' && pattern[close - 1] != '\\')) {
                ++close;
            }
            const std::string_view body = pattern.substr(at + 1, close - at - 1);
            element.kind = Element::Kind::Class;
            for (int byte = 0; byte < 256; ++byte) {
                element.members[byte] = InMaskClass(static_cast<char>(byte), body);
            }
            at = std::min(close + 1, pattern.size());
        } else if (ch == '\\' && at + 1 < pattern.size()) {
            element.literal = pattern[at + 1];
            at += 2;
        } else {
            element.literal = ch; // a lone '\' at the end stands for itself
            ++at;
        }
        if (at < pattern.size() && (pattern[at] == '*' || pattern[at] == '+')) {
            element.closure = pattern[at++];
        }
        elements.push_back(element);
    }
    return elements;
}

bool Covers(const Element& element, char ch) {
    switch (element.kind) {
    case Element::Kind::Any:
        return true;
    case Element::Kind::Class:
        return element.members[static_cast<unsigned char>(ch)];
    case Element::Kind::Literal:
        return ch == element.literal;
    }
    return false;
}

// covered[i]: how many characters the elements from here on cover from text position i, or -1.
// Greedy closures that give back one character at a time: the longest run after which the rest matches.
std::vector<int> CoveredFromEachPosition(const std::vector<Element>& elements, std::string_view text) {
    const int length = static_cast<int>(text.size());
    std::vector<int> rest(length + 1, 0); // the empty pattern covers nothing, everywhere
    std::vector<int> covered(length + 1);
    std::vector<int> run(length + 2);
    std::vector<int> lastMatching(length + 1);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        run[length] = 0;
        for (int i = length - 1; i >= 0; --i) {
            run[i] = Covers(*element, text[i]) ? run[i + 1] + 1 : 0;
        }
        for (int i = 0, last = -1; i <= length; ++i) {
            last = rest[i] >= 0 ? i : last;
            lastMatching[i] = last;
        }
        for (int i = 0; i <= length; ++i) {
            if (element->closure == 0) {
                covered[i] = run[i] > 0 && rest[i + 1] >= 0 ? 1 + rest[i + 1] : -1;
                continue;
            }
            const int least = element->closure == '+' ? i + 1 : i;
            const int end = lastMatching[i + run[i]];
            covered[i] = end >= least ? end - i + rest[end] : -1;
        }
        std::swap(rest, covered);
    }
    return rest;
}

} // namespace

bool InMaskClass(char ch, std::string_view body) {
    if (ch == '\0') {
        return false;
    }
    bool negated = false;
    if (!body.empty() && body[0] == '!') {
        negated = true;
        body.remove_prefix(1);
    }
    const auto value = [](char c) { return static_cast<signed char>(c); };
    bool hit = false;
    bool hasPrevious = false;
    char previous = 0;
    for (std::size_t at = 0; at < body.size() && !hit;) {
        char plain = body[at];
        if (plain == '\\' && at + 1 < body.size()) {
            plain = body[at + 1];
            at += 2;
        } else if (plain == '-' && at > 0 && hasPrevious && at + 1 < body.size()) {
            char next = body[at + 1];
            at += 2;
            if (next == '\\' && at < body.size()) {
                next = body[at++];
            }
            const int low = std::min(value(previous), value(next));
            const int high = std::max(value(previous), value(next));
            hit = value(ch) >= low && value(ch) <= high;
            previous = next;
            continue;
        } else {
            ++at;
        }
        hit = plain == ch;
        previous = plain;
        hasPrevious = true;
    }
    return hit != negated;
}

std::string MatchStringMask(std::string_view text, std::string_view pattern) {
    bool endAnchor = false;
    bool startAnchor = false;
    if (!pattern.empty() && pattern.back() == '$' &&
        (pattern.size() == 1 || pattern[pattern.size() - 2] != '\\')) {
        endAnchor = true;
        pattern.remove_suffix(1);
    }
    if (!pattern.empty() && pattern[0] == '!') {
        startAnchor = true;
        pattern.remove_prefix(1);
    }
    if (text.empty()) {
        return {};
    }
    const std::vector<int> covered = CoveredFromEachPosition(ParsePattern(pattern), text);
    const std::size_t positions = startAnchor ? 1 : text.size();
    for (std::size_t start = 0; start < positions; ++start) {
        int n = covered[start];
        if (n < 0) {
            continue;
        }
        if (endAnchor && start + static_cast<std::size_t>(n) != text.size()) {
            n = 0;
        }
        return std::string(text.substr(start, static_cast<std::size_t>(n)));
    }
    return {};
}

std::string LeadingFields(std::string_view s, int n, char c) {
    if (s.find(c) == std::string_view::npos || n < 1) {
        return {};
    }
    std::vector<std::string_view> fields;
    for (std::string_view rest = s; !rest.empty();) {
        const std::size_t at = rest.find(c);
        fields.push_back(rest.substr(0, at));
        rest.remove_prefix(at == std::string_view::npos ? rest.size() : at + 1);
    }
    if (static_cast<std::size_t>(n) > fields.size()) {
        return {};
    }
    std::string result;
    for (int field = n; field >= 1 && !fields[field - 1].empty(); --field) {
        result.insert(0, std::string(fields[field - 1]) + c);
    }
    if (!result.empty() && result.back() == c) {
        result.pop_back();
    }
    return result;
}

std::string StringMaskPrefix(std::string_view pattern, std::string_view typed) {
    const int classes = CountChar(pattern, '[');
    if (static_cast<int>(typed.size()) >= classes) {
        return std::string(pattern);
    }
    const int n = static_cast<int>(typed.size());
    if (!pattern.empty() && pattern[0] == '[') {
        std::string spaced(pattern);
        spaced[0] = ' ';
        std::string out = LeadingFields(spaced, n, '[');
        if (!out.empty()) {
            out[0] = '[';
        }
        return out;
    }
    return LeadingFields(pattern, n, '[');
}

} // namespace edit
