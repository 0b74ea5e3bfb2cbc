/*
 * Turns the text of a form file into a tree of Node blocks, and works out how a picture's name
 * must read when its form is written to another folder. ReadFormFile hands the text to a
 * FormReader, which goes through it once, line by line, with a stack of open blocks: Begin pushes,
 * End pops, and any other line that isn't blank or a comment becomes an Assignment on the
 * innermost block. The first error stops the reading with its line number, and the tree then keeps
 * what was read so far.
 */
#include "host/form_file.h"

#include "host/file.h"
#include "host/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

namespace host::detail {
namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Nothing but blanks: without this return, substr would get npos as its start and throw.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    // For " ab " first is 1 and last is 2, so 2 characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

class FormReader {
public:
    FormReader(std::string where, Failure* failure) : where_(std::move(where)), failure_(failure) {}

    bool Read(std::string_view file, Node* form) {
        // Outermost first: the form, then the frames around the current line.
        std::vector<Node*> open;
        bool done = false;
        std::string_view unread = WithoutByteOrderMark(file);
        while (!unread.empty()) {
            const auto end = unread.find('\n');
            const std::string_view line = unread.substr(0, end);
            // A newline at the very end leaves unread empty, so it adds no extra line to the
            // count.
            unread = end == std::string_view::npos ? std::string_view() : unread.substr(end + 1);
            ++number_;
            // Comments too: a file is UTF-8 throughout, and no text holds a NUL byte.
            if (!IsUtf8(line)) {
                return Fail("broken UTF-8");
            }
            if (line.find('\0') != std::string_view::npos) {
                return Fail("the line holds a NUL byte");
            }
            // Trimming also drops the "\r" of a CRLF line end.
            std::string text = Trim(line);
            if (text.empty() || text[0] == '\'') {
                continue;
            }
            // Once the form is closed, only blank lines and comments may follow.
            if (done) {
                return Fail("text after the form's End");
            }
            const std::string head = text.substr(0, text.find_first_of(" \t"));
            if (head == "Begin") {
                std::istringstream words(text.substr(5));
                std::string className, name, rest;
                words >> className >> name;
                std::getline(words, rest);
                rest = Trim(rest);
                // A missing word leaves its string empty, which fails the name test. After the
                // name only a comment may stand, as in Begin Form Order 'main.
                if (!IsName(className) || !IsControlName(name) || (!rest.empty() && rest[0] != '\'')) {
                    return Fail("Begin needs a class and a name");
                }
                Node* node = nullptr;
                if (open.empty()) {
                    if (className != "Form" || !form->className.empty()) {
                        return Fail("the file must start with Begin Form");
                    }
                    node = form;
                } else {
                    if (className == "Form") {
                        return Fail("a form inside a form");
                    }
                    // The form counts in open.size(): with it and 999 frames open the size is 1000
                    // and one more block fits; inside that one it is 1001 and a further block is
                    // refused.
                    if (open.size() > kMostNesting) {
                        return Fail("frames nested more than " + std::to_string(kMostNesting) + " deep");
                    }
                    // Growing this vector may move earlier siblings, but those are closed already.
                    // The open stack points only to ancestors, which live in other vectors, so its
                    // pointers stay valid.
                    open.back()->children.push_back({});
                    node = &open.back()->children.back();
                    if (open.back() != form && open.back()->className != "Frame") {
                        return Fail("only a Frame holds controls");
                    }
                }
                node->className = className;
                node->name = name;
                node->line = number_;
                open.push_back(node);
                continue;
            }
            // Only a bare End or one followed by a comment closes a block; "End = 5" goes on to be
            // read as an assignment.
            if (head == "End" && (text.size() == 3 || Trim(text.substr(3))[0] == '\'')) {
                if (open.empty()) {
                    return Fail("End without Begin");
                }
                open.pop_back();
                done = open.empty();
                continue;
            }
            if (open.empty()) {
                return Fail("the file must start with Begin Form");
            }
            if (!ReadAssignment(text, open.back())) {
                return false;
            }
        }
        if (!done) {
            ++number_;
            return Fail(form->className.empty() ? "the file must start with Begin Form" : "End is missing");
        }
        return true;
    }

private:
    // Always returns false, so a caller can report and leave in one statement.
    bool Fail(const std::string& what) {
        *failure_ = {where_ + ":" + std::to_string(number_), what};
        return false;
    }

    bool ReadAssignment(const std::string& text, Node* node) {
        // The first "=" splits the line, so the value may hold more of them.
        const auto equals = text.find('=');
        if (equals == std::string::npos) {
            return Fail("expected Property = value, Begin or End");
        }
        Assignment assignment;
        assignment.line = number_;
        std::string name = Trim(text.substr(0, equals));
        // In "Tab(12)" open is 3 and the size 7, so 7 - 3 - 2 = 2 characters are the index.
        if (const auto open = name.find('('); open != std::string::npos && name.back() == ')') {
            const std::string index = Trim(name.substr(open + 1, name.size() - open - 2));
            // Digits only, so no sign, and at most five of them: 99999 is the largest, which keeps
            // stoi from overflowing or throwing.
            if (index.empty() || index.size() > 5 ||
                !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return Fail("a bad index in " + name);
            }
            assignment.index = std::stoi(index);
            name = Trim(name.substr(0, open));
        }
        if (!IsName(name)) {
            return Fail("\"" + name + "\" is not a property name");
        }
        assignment.property = name;
        std::string error;
        if (!ParseValue(text.substr(equals + 1), &assignment.value, &error)) {
            return Fail(error);
        }
        // Added only once the value has parsed. A property given twice is kept twice, in file
        // order.
        node->values.push_back(std::move(assignment));
        return true;
    }

    std::string where_;
    Failure* failure_;
    // The line being read, counted from 1; raised before any check so that Fail names the right
    // one.
    int number_ = 0;
};

} // namespace

bool IsName(std::string_view text) {
    // The casts matter: a byte above 127 may be a negative char, which isalpha and isalnum must
    // not be given.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
           });
}

bool IsControlName(std::string_view text) {
    return IsName(text) && text.find('.') == std::string_view::npos;
}

std::string PictureNameFrom(const std::filesystem::path& from, const std::string& name,
                            const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Where a path starts from: an empty folder is the working directory.
    const auto real = [&](const fs::path& folder, const fs::path& file) {
        // weakly_canonical resolves links and ".." as far as the path exists, so the picture
        // itself need not exist.
        return fs::weakly_canonical(fs::absolute(folder.empty() ? fs::path(".") : folder, ignored) / file,
                                    ignored);
    };
    const fs::path picture = real(from, name);
    // An absolute name replaces the folder it is joined to, so it gives the same path from both
    // and comes back unchanged.
    if (name.empty() || real(to, name) == picture) {
        return name;
    }
    // With from "a", to "b" and name "x.bmp" this gives "../a/x.bmp". It is empty where no
    // relative path exists, such as between two drives.
    const fs::path relative = picture.lexically_relative(real(to, ""));
    return (relative.empty() ? picture : relative).generic_string();
}

// Root should come in empty: a class name already in it makes the first Begin fail.
bool ReadFormFile(std::string_view text, const std::string& where, Node* root, Failure* failure) {
    FormReader reader(where, failure);
    return reader.Read(text, root);
}

} // namespace host::detail
