// The form file's text, read into a tree of classes, names and values.
#pragma once

#include "host/host.h"
#include "host/value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::detail {

struct Assignment {
    std::string property;
    std::optional<int> index;
    Value value;
    int line = 0;
};

// A "Begin CLASS NAME" block with its values and the blocks inside it; the root is the form.
struct Node {
    std::string className;
    std::string name;
    int line = 0;
    std::vector<Assignment> values;
    std::vector<Node> children;
};

// A letter, then letters, digits, "_" and ".".
bool IsName(std::string_view text);
// A form's or a control's name: a name without a dot, as a form file takes it back.
bool IsControlName(std::string_view text);

// A picture's name as a form in folder `to` writes it, for a picture that a form in folder `from` names
// `name`: the same name where it reaches the same file from there, else one relative to `to`, or the
// whole path where no relative one reaches.
std::string PictureNameFrom(const std::filesystem::path& from, const std::string& name,
                            const std::filesystem::path& to);

// Frames inside frames, at most: every walk over the controls, the platform's own among them, goes as
// deep as they do.
constexpr std::size_t kMostNesting = 1000;

// The form under root; false with the line that is wrong. A byte order mark first is passed over.
bool ReadFormFile(std::string_view text, const std::string& where, Node* root, Failure* failure);

} // namespace host::detail
