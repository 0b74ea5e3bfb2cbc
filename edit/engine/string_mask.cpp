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

namespace {

// A pattern without its anchors: a leading '!' ties the match to the start of the text, a trailing '$'
// that does not follow a '\' to its end.
struct Anchored {
    std::string_view body;
    bool start = false;
    bool end = false;
};

Anchored Anchors(std::string_view pattern) {
    Anchored anchored{pattern};
    if (!pattern.empty() && pattern.back() == '$' &&
        (pattern.size() == 1 || pattern[pattern.size() - 2] != '\\')) {
        anchored.end = true;
        anchored.body.remove_suffix(1);
    }
    if (!anchored.body.empty() && anchored.body[0] == '!') {
        anchored.start = true;
        anchored.body.remove_prefix(1);
    }
    return anchored;
}

bool CanCover(const Element& element) {
    return element.kind != Element::Kind::Class ||
           std::any_of(element.members.begin() + 1, element.members.end(),
                       [](bool member) { return member; });
}

// grown[i]: the longest run from text position i that the elements can cover and then go on covering
// a text typed after it; 0 when only the empty run can. One character consumed, or one '*' element
// passed over, at a time: x+ is x then x*.
std::vector<int> GrowableFromEachPosition(const std::vector<Element>& elements, std::string_view text) {
    std::vector<Element> states;
    for (const Element& element : elements) {
        states.push_back(element);
        if (element.closure == '+') {
            states.back().closure = 0;
            states.push_back(element);
            states.back().closure = '*';
        }
    }
    const std::size_t count = states.size();
    // live[q]: the end of the pattern can still be reached from state q.
    std::vector<bool> live(count + 1, true);
    for (std::size_t q = count; q-- > 0;) {
        live[q] = live[q + 1] && (states[q].closure == '*' || CanCover(states[q]));
    }
    const int length = static_cast<int>(text.size());
    std::vector<int> grown(length + 1);
    std::vector<int> next(count + 1, -1); // at position i + 1, by state
    std::vector<int> here(count + 1, -1);
    for (int i = length; i >= 0; --i) {
        for (std::size_t q = count + 1; q-- > 0;) {
            if (!live[q]) {
                here[q] = -1;
                continue;
            }
            int best = 0;
            if (q < count) {
                const Element& state = states[q];
                const bool star = state.closure == '*';
                if (star) {
                    best = std::max(best, here[q + 1]);
                }
                const int after = i < length && Covers(state, text[i]) ? next[star ? q : q + 1] : -1;
                if (after >= 0) {
                    best = std::max(best, 1 + after);
                }
            }
            here[q] = best;
        }
        grown[i] = here[0];
        std::swap(here, next);
    }
    return grown;
}

// What the leftmost start that wins keeps: a run that can still grow (when the runs are given) where
// it could end the text, otherwise a match, an empty one included; with the end anchor, a match that
// does not reach the end keeps nothing.
std::string Leftmost(std::string_view text, const Anchored& anchored, const std::vector<int>& covered,
                     const std::vector<int>* grown) {
    const std::size_t positions = anchored.start ? 1 : text.size();
    for (std::size_t start = 0; start < positions; ++start) {
        int n = covered[start];
        const int run = grown != nullptr ? (*grown)[start] : 0;
        if (run > 0 && (!anchored.end || start + static_cast<std::size_t>(run) == text.size())) {
            n = run;
        }
        if (n < 0) {
            continue;
        }
        if (anchored.end && start + static_cast<std::size_t>(n) != text.size()) {
            n = 0;
        }
        return std::string(text.substr(start, static_cast<std::size_t>(n)));
    }
    return {};
}

} // namespace

std::string MatchStringMask(std::string_view text, std::string_view pattern) {
    const Anchored anchored = Anchors(pattern);
    if (text.empty()) {
        return {};
    }
    return Leftmost(text, anchored, CoveredFromEachPosition(ParsePattern(anchored.body), text), nullptr);
}

std::string StringMaskPrefix(std::string_view pattern, std::string_view typed) {
    const Anchored anchored = Anchors(pattern);
    if (typed.empty()) {
        return {};
    }
    const std::vector<Element> elements = ParsePattern(anchored.body);
    const std::vector<int> grown = GrowableFromEachPosition(elements, typed);
    return Leftmost(typed, anchored, CoveredFromEachPosition(elements, typed), &grown);
}

} // namespace edit
