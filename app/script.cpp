/*
 * Turns the text of a script into commands before any of them runs. ParseScript cuts it into
 * lines, checks the bytes, drops comments and blank lines, and gives each line left to a Parser,
 * which reads it by recursive descent with one token of lookahead. Texts leave the tokenizer in
 * Windows-1252, while messages quote the source in UTF-8. The first error ends the reading and is
 * reported with its file and line. CharacterOf and TextOf are used by the runner too, so that
 * constants and values found at run time follow the same rules.
 */
#include "app/script.h"

#include "host/text.h"
#include "host/value.h"
#include "platform/user.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace app {
namespace {

// `at` is where the token starts in the line. MemberName, `on` and `key` need it to go back to the
// raw characters, which the token's text alone could not give them.
struct Token {
    enum class Kind { End, Word, Number, Text, Symbol };
    Kind kind = Kind::End;
    std::string text; // the word, the number as written, the text in Windows-1252, the symbol
    std::size_t at = 0;
};

// ASCII letters only, by plain comparison, so the locale has no say. A byte of a longer UTF-8
// sequence is no part of a word, and outside a quoted text it is an error.
bool IsWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsWordPart(char c) {
    return IsWordStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The line up to a comment; a quote inside a text does not start one.
std::string_view WithoutComment(std::string_view line) {
    // A doubled quote flips this twice and leaves it as it was, so in "a""'b" the apostrophe is
    // still inside the text and starts no comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '\'' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // A carriage return is dropped at the end, so that lines ending in CR LF read like those
    // ending in LF.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The character at the front of a line read as UTF-8: one byte where the sequence is broken.
std::string_view Character(std::string_view text) {
    // The text must not be empty. The first byte tells the length: 0xC3 begins a sequence of 2
    // bytes, 0xE2 one of 3. The result is cut to what is left of the text.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(length, text.size()));
}

// A piece of the line quoted for a message as a value is printed, its control characters as Chr(n),
// so that none of them reaches the terminal. A character without a place in the code page is no
// control character and stands as it is.
std::string Quoted(std::string_view utf8) {
    std::string text, why;
    return host::Utf8ToWindows1252(utf8, &text, &why) ? host::Value::Text(text).Print()
                                                      : "\"" + std::string(utf8) + "\"";
}

// Reads one command from one line. Between steps token_ is the first token not yet used and at_
// stands just past it; a reader starts on its own first token and on success leaves token_ on the
// one after. `on` and `key` are the exceptions: they take the rest of the line raw. The line is
// only viewed, so its characters must outlive the parser.
class Parser {
public:
    // depth: how deep this line lies inside the `on` commands around it.
    explicit Parser(std::string_view line, int depth = 0) : line_(line), depth_(depth) {}

    bool Read(app::Command* command, std::string* error) {
        // The first Next fills token_, which Parse expects to find ready. After a failure the
        // command may be partly filled in and is not to be used.
        if (!Next() || !Parse(command)) {
            *error = error_;
            return false;
        }
        return true;
    }

private:
    // ---- Tokens ----

    bool Fail(std::string what) {
        // The first error is the one kept, so an outer reader may call Fail again without hiding
        // the exact cause.
        if (error_.empty()) {
            error_ = std::move(what);
        }
        return false;
    }

    // Reads the next token into token_.
    bool Next() {
        while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t' || line_[at_] == '\r')) {
            ++at_;
        }
        // At the end of the line the token stands at the line's length, where substr still gives
        // an empty piece instead of throwing.
        token_ = {Token::Kind::End, {}, at_};
        if (at_ == line_.size()) {
            return true;
        }
        const char c = line_[at_];
        const std::size_t start = at_;
        if (IsWordStart(c)) {
            while (at_ < line_.size() && IsWordPart(line_[at_])) {
                ++at_;
            }
            token_ = {Token::Kind::Word, std::string(line_.substr(start, at_ - start)), start};
            return true;
        }
        // A minus belongs to the number only when a digit or a point follows it directly. There is
        // no subtraction, so a minus elsewhere is an error.
        if (IsDigit(c) ||
            (c == '-' && at_ + 1 < line_.size() && (IsDigit(line_[at_ + 1]) || line_[at_ + 1] == '.')) ||
            (c == '.' && at_ + 1 < line_.size() && IsDigit(line_[at_ + 1]))) {
            ++at_;
            // Takes more than a number can be, so that a slip is reported whole: 1.2.3 becomes one
            // token, and ReadNumber then refuses it because the conversion stops after 1.2.
            while (at_ < line_.size() && (IsDigit(line_[at_]) || line_[at_] == '.')) {
                ++at_;
            }
            if (at_ < line_.size() && (line_[at_] == 'e' || line_[at_] == 'E')) {
                ++at_;
                if (at_ < line_.size() && (line_[at_] == '+' || line_[at_] == '-')) {
                    ++at_;
                }
                while (at_ < line_.size() && IsDigit(line_[at_])) {
                    ++at_;
                }
            }
            token_ = {Token::Kind::Number, std::string(line_.substr(start, at_ - start)), start};
            return true;
        }
        // Tested before the symbols, where a bare & joins two values: &HFF is one number, while &
        // HFF is a join followed by a word.
        if (c == '&' && at_ + 2 < line_.size() && (line_[at_ + 1] == 'H' || line_[at_ + 1] == 'h') &&
            IsHexDigit(line_[at_ + 2])) {
            at_ += 2;
            while (at_ < line_.size() && IsHexDigit(line_[at_])) {
                ++at_;
            }
            token_ = {Token::Kind::Number, std::string(line_.substr(start, at_ - start)), start};
            return true;
        }
        if (c == '"') {
            std::string utf8;
            for (++at_;; ++at_) {
                if (at_ == line_.size()) {
                    return Fail("a text is not closed");
                }
                if (line_[at_] == '"') {
                    // Two quotes stand for one inside a text: "a""b" holds a"b. A single quote
                    // ends it.
                    if (at_ + 1 < line_.size() && line_[at_ + 1] == '"') {
                        utf8.push_back('"');
                        ++at_;
                        continue;
                    }
                    ++at_;
                    break;
                }
                utf8.push_back(line_[at_]);
            }
            std::string text, why;
            // A character with no place in Windows-1252 fails here, while the script is read, and
            // not when the text would be used.
            if (!host::Utf8ToWindows1252(utf8, &text, &why)) {
                return Fail(why);
            }
            token_ = {Token::Kind::Text, std::move(text), start};
            return true;
        }
        // strchr would find the closing NUL of this list as well, but CheckBytes has already
        // refused any line that holds a NUL.
        if (std::strchr(".,()=&", c) != nullptr) {
            ++at_;
            token_ = {Token::Kind::Symbol, std::string(1, c), start};
            return true;
        }
        return Fail("unexpected " + Quoted(Character(line_.substr(at_))));
    }

    // One level further into an index or a handler; too deep would run the reader out of stack.
    bool Deeper() {
        // The caller takes the level back once its inner part is read. After a failure the count
        // no longer matters, since the parser reads no further.
        if (++depth_ > kDeepest) {
            return Fail("values and handlers nested more than " + std::to_string(kDeepest) + " deep");
        }
        return true;
    }

    bool IsSymbol(char symbol) const {
        return token_.kind == Token::Kind::Symbol && token_.text[0] == symbol;
    }

    std::string Found() const {
        switch (token_.kind) {
        case Token::Kind::End:
            return "the end of the line";
        case Token::Kind::Text:
            return "a text";
        default:
            return "\"" + token_.text + "\"";
        }
    }

    bool Expect(char symbol, const char* what) {
        // Checks the current token and then moves past it, so after success token_ is what follows
        // the symbol.
        if (!IsSymbol(symbol)) {
            return Fail(std::string("expected ") + what + ", found " + Found());
        }
        return Next();
    }

    bool Word(std::string* word, const char* what) {
        if (token_.kind != Token::Kind::Word) {
            return Fail(std::string("expected ") + what + ", found " + Found());
        }
        *word = token_.text;
        return Next();
    }

    // A property's name may go on with dots, as a form file writes it: vbxAbout...
    bool MemberName(std::string* name) {
        if (token_.kind != Token::Kind::Word) {
            return Fail("expected a property after \".\", found " + Found());
        }
        // Goes on from the raw line right after the word, because the tokenizer would give the
        // dots as symbols. For vbxAbout... the token is vbxAbout, at_ stands at the first dot, and
        // the name grows by three characters. Next then reads on from there.
        while (at_ < line_.size() && (IsWordPart(line_[at_]) || line_[at_] == '.')) {
            ++at_;
        }
        *name = std::string(line_.substr(token_.at, at_ - token_.at));
        return Next();
    }

    bool AtEnd() {
        if (token_.kind != Token::Kind::End) {
            return Fail("unexpected " + Found() + " at the end of the command");
        }
        return true;
    }

    // ---- Values ----

    bool ReadNumber(host::Value* value) {
        // A reference into token_, good only until the Next at the end replaces the token; the
        // messages must be built before that.
        const std::string& text = token_.text;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (text.size() > 2 && text[0] == '&') {
            std::uint64_t number = 0;
            auto [end, result] = std::from_chars(first + 2, last, number, 16);
            // A hexadecimal number may fill 32 bits and is taken without a sign: &HFFFFFFFF is
            // 4294967295, not -1.
            if (result != std::errc{} || end != last || number > 0xFFFFFFFFu) {
                return Fail("\"" + text + "\" is out of range");
            }
            *value = host::Value::Number(static_cast<std::int64_t>(number));
        } else if (text.find_first_of(".eE") == std::string::npos) {
            // Without a point or an exponent the number stays whole, in 64 bits. With either one
            // it becomes a real, so 10 and 10.0 are values of different kinds.
            std::int64_t number = 0;
            auto [end, result] = std::from_chars(first, last, number);
            if (result != std::errc{} || end != last) {
                return Fail("\"" + text + "\" is out of range");
            }
            *value = host::Value::Number(number);
        } else {
            double real = 0;
            auto [end, result] = std::from_chars(first, last, real);
            // The conversion must use up the whole token, which is how 1.2.3 and an exponent
            // without digits, such as 1e, are caught.
            if (result != std::errc{} || end != last) {
                return Fail("\"" + text + "\" is not a number");
            }
            *value = host::Value::Real(real);
        }
        return Next();
    }

    bool Primary(Term* term) {
        switch (token_.kind) {
        case Token::Kind::Number: {
            host::Value value;
            if (!ReadNumber(&value)) {
                return false;
            }
            *term = std::move(value);
            return true;
        }
        case Token::Kind::Text:
            *term = host::Value::Text(token_.text);
            return Next();
        case Token::Kind::Word:
            break;
        default:
            return Fail("expected a value, found " + Found());
        }
        // Copied, because the Next below overwrites the token.
        const std::string word = token_.text;
        if (!Next()) {
            return false;
        }
        // Tested before the words with a meaning of their own, so a control named True or Chr can
        // still be reached: Chr.Text is a property, Chr(65) a character.
        if (IsSymbol('.')) {
            Reference reference;
            reference.control = word;
            if (!Member(&reference)) {
                return false;
            }
            *term = std::move(reference);
            return true;
        }
        if (SameWord(word, "True") || SameWord(word, "False")) {
            *term = host::Value::Boolean(SameWord(word, "True"));
            return true;
        }
        if (SameWord(word, "Chr")) {
            auto code = std::make_shared<app::Expression>();
            if (!Expect('(', "\"(\" after Chr") || !Deeper() || !ReadExpression(code.get()) ||
                !Expect(')', "\")\" after Chr's code")) {
                return false;
            }
            --depth_;
            // A constant code is judged now, so that the script fails before anything runs.
            const host::Value* constant =
                code->terms.size() == 1 ? std::get_if<host::Value>(&code->terms[0]) : nullptr;
            // A reference or a joined code, such as Chr(Text1.Text), is known only at run time and
            // is kept as an expression. A single constant is replaced at once: Chr(65) becomes the
            // text "A".
            if (constant == nullptr) {
                *term = app::Character{std::move(code)};
                return true;
            }
            std::string character, why;
            if (!CharacterOf(*constant, &character, &why)) {
                return Fail(why);
            }
            *term = host::Value::Text(std::move(character));
            return true;
        }
        return Fail("expected a value, found \"" + word + "\"");
    }

    bool ReadExpression(app::Expression* expression) {
        // After success there is at least one term, which Evaluate relies on to tell a lone value
        // from a join.
        expression->terms.clear();
        for (;;) {
            Term term;
            if (!Primary(&term)) {
                return false;
            }
            expression->terms.push_back(std::move(term));
            if (!IsSymbol('&')) {
                return true;
            }
            if (!Next()) {
                return false;
            }
        }
    }

    // ".Member" and an optional "(index)", after the control's name.
    bool Member(Reference* reference) {
        if (!Expect('.', "\".\" after the control's name") || !MemberName(&reference->member)) {
            return false;
        }
        // Without a parenthesis the index pointer stays null, and the runner reads that as no
        // index. The index is a full expression, so it may itself refer to a property with an
        // index.
        if (IsSymbol('(')) {
            auto index = std::make_shared<app::Expression>();
            if (!Deeper() || !Next() || !ReadExpression(index.get()) ||
                !Expect(')', "\")\" after the index")) {
                return false;
            }
            --depth_;
            reference->index = std::move(index);
        }
        return true;
    }

    bool ReadReference(app::Reference* reference) {
        return Word(&reference->control, "a control's name") && Member(reference);
    }

    // Values separated by commas, exactly `count` of them, or at least that many with `more`.
    bool List(std::vector<app::Expression>* list, std::size_t count, bool more, const char* what) {
        // The list must come in empty. With `more` it runs to the end of the line. Without it the
        // loop stops at `count` values and AtEnd refuses the rest: in `mouse click Form1 5, 10, 3`
        // the second comma is what gets reported. When values are missing the loop goes on and
        // fails on the value or comma it needs.
        while (token_.kind != Token::Kind::End || list->size() < count) {
            if (!list->empty() && !Expect(',', "\",\" between values")) {
                return false;
            }
            app::Expression expression;
            if (!ReadExpression(&expression)) {
                return false;
            }
            list->push_back(std::move(expression));
            if (list->size() == count && !more) {
                break;
            }
        }
        if (list->size() < count) {
            return Fail(std::string("expected ") + what);
        }
        return AtEnd();
    }

    // ---- Commands ----

    bool Parse(app::Command* command) {
        std::string verb;
        if (!Word(&verb, "a command")) {
            return false;
        }
        struct Entry {
            const char* name;
            Verb verb;
        };
        static constexpr Entry kVerbs[] = {
            {"set", Verb::Set},          {"get", Verb::Get},   {"call", Verb::Call},   {"on", Verb::On},
            {"focus", Verb::Focus},      {"type", Verb::Type}, {"key", Verb::Key},     {"mouse", Verb::Mouse},
            {"drop", Verb::Drop},        {"wait", Verb::Wait}, {"place", Verb::Place}, {"save", Verb::Save},
            {"snapshot", Verb::Snapshot}};
        const Entry* entry = nullptr;
        for (const Entry& candidate : kVerbs) {
            // Compared exactly, so commands are written in lower case, unlike True, Chr and the
            // names of keys, which go through SameWord.
            if (verb == candidate.name) {
                entry = &candidate;
            }
        }
        if (entry == nullptr) {
            return Fail("unknown command \"" + verb + "\"");
        }
        command->verb = entry->verb;
        switch (command->verb) {
        case Verb::Set:
            // Makes the one slot that ReadExpression fills and that the runner reads as
            // arguments[0].
            command->arguments.resize(1);
            return ReadReference(&command->target) && Expect('=', "\"=\" after the property") &&
                   ReadExpression(&command->arguments[0]) && AtEnd();
        case Verb::Get:
            return ReadReference(&command->target) && AtEnd();
        case Verb::Call:
            // A call may have no arguments at all, so the list is read only if something follows
            // the member.
            return ReadReference(&command->target) &&
                   (token_.kind == Token::Kind::End || List(&command->arguments, 1, true, "an argument"));
        case Verb::On: {
            if (!ReadReference(&command->target)) {
                return false;
            }
            if (command->target.index) {
                return Fail("an event takes no index");
            }
            auto handler = std::make_shared<app::Command>();
            std::string why;
            // The rest of the line, from the current token on, is a command of its own for a
            // second parser that starts at this depth, so nested `on` commands count toward the
            // same limit. If Deeper is what failed, `why` is empty, but Fail keeps the message
            // already set.
            if (!Deeper() || !Parser(line_.substr(token_.at), depth_).Read(handler.get(), &why)) {
                return Fail(why);
            }
            // The clock moves between commands, never inside an event.
            if (handler->verb == Verb::Wait) {
                // Only the direct handler needs this test: an `on` within an `on` has had its own
                // handler checked by the inner parser.
                return Fail("wait cannot run inside an event");
            }
            command->handler = std::move(handler);
            return true;
        }
        case Verb::Focus:
            return Word(&command->target.control, "a control's name") && AtEnd();
        case Verb::Type:
        case Verb::Wait:
        case Verb::Save:
        case Verb::Snapshot:
            return List(&command->arguments, 1, false, "a value");
        case Verb::Key:
            // Read from the raw line, since + is no symbol of the tokenizer. Only the first word
            // of the chord has been read as a token, and its start is where the chord begins.
            return ReadChord(Trim(line_.substr(token_.at)), &command->chord);
        case Verb::Mouse: {
            std::string gesture;
            if (!Word(&gesture, "down, up, move, click or double")) {
                return false;
            }
            static constexpr std::pair<const char*, Gesture> kGestures[] = {{"down", Gesture::Down},
                                                                            {"up", Gesture::Up},
                                                                            {"move", Gesture::Move},
                                                                            {"click", Gesture::Click},
                                                                            {"double", Gesture::Double}};
            bool known = false;
            for (const auto& [name, value] : kGestures) {
                if (gesture == name) {
                    // Like the commands, gestures must match in lower case.
                    command->gesture = value;
                    known = true;
                }
            }
            if (!known) {
                return Fail("expected down, up, move, click or double, found \"" + gesture + "\"");
            }
            return Word(&command->target.control, "a control's name") &&
                   List(&command->arguments, 2, false, "x, y");
        }
        case Verb::Drop:
            return Word(&command->target.control, "a control's name") &&
                   List(&command->arguments, 3, true, "x, y and at least one file");
        case Verb::Place:
            return Word(&command->className, "a class") &&
                   Word(&command->target.control, "a name for the control") &&
                   List(&command->arguments, 4, false, "left, top, width, height");
        }
        return false;
    }

    bool ReadChord(std::string_view text, app::Chord* chord) {
        if (text.empty()) {
            return Fail("expected a key");
        }
        for (;;) {
            // The search starts at the second character, so a plus in front counts as a key's name
            // and not as a separator. For Ctrl+Shift+F5 the cuts give Ctrl, then Shift, and F5 is
            // left with no plus after it, which makes it the key. The parts may have blanks around
            // them.
            const std::size_t plus = text.find('+', 1);
            const std::string_view part = Trim(text.substr(0, plus));
            if (plus == std::string_view::npos) {
                return ReadKey(part, &chord->key);
            }
            if (SameWord(part, "Shift")) {
                chord->shift = true;
            } else if (SameWord(part, "Ctrl")) {
                chord->control = true;
            } else if (SameWord(part, "Alt")) {
                chord->alt = true;
            } else {
                return Fail("expected Shift, Ctrl or Alt, found " + Quoted(part));
            }
            text = Trim(text.substr(plus + 1));
        }
    }

    bool ReadKey(std::string_view name, WORD* key) {
        static constexpr std::pair<const char*, WORD> kNamed[] = {
            {"Backspace", VK_BACK}, {"Tab", VK_TAB},       {"Enter", VK_RETURN},  {"Esc", VK_ESCAPE},
            {"Space", VK_SPACE},    {"Delete", VK_DELETE}, {"Insert", VK_INSERT}, {"Home", VK_HOME},
            {"End", VK_END},        {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT}, {"Left", VK_LEFT},
            {"Right", VK_RIGHT},    {"Up", VK_UP},         {"Down", VK_DOWN}};
        for (const auto& [named, code] : kNamed) {
            if (SameWord(name, named)) {
                *key = code;
                return true;
            }
        }
        // The virtual key of a letter or digit is the ASCII code of its upper-case form, so a and
        // A both give 0x41. The underscore is shut out because IsWordStart lets it through. Case
        // does not bring in Shift; that has to be named in the chord.
        if (name.size() == 1 && (IsDigit(name[0]) || IsWordStart(name[0])) && name[0] != '_') {
            const char c = name[0];
            *key = static_cast<WORD>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            return true;
        }
        // F alone has been taken as the letter above. The rest must be a number from 1 to 12 with
        // nothing after it: F10 gives VK_F1 + 9.
        if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
            int number = 0;
            auto [end, result] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
            if (result == std::errc{} && end == name.data() + name.size() && number >= 1 && number <= 12) {
                *key = static_cast<WORD>(VK_F1 + number - 1);
                return true;
            }
        }
        return Fail("unknown key " + Quoted(name));
    }

    std::string_view line_;
    // Levels open around the current token, counting those of the `on` commands outside this
    // line's piece.
    int depth_ = 0;
    std::size_t at_ = 0;
    Token token_;
    // Empty as long as nothing has failed; Fail uses that to tell the first error from later ones.
    std::string error_;
};

} // namespace

bool SameWord(std::string_view a, std::string_view b) {
    // Folds ASCII letters only. Any other byte must match exactly, so accented letters that differ
    // in case make different words.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

namespace {

// What is wrong with a line as bytes, whatever it says: a comment is UTF-8 too, and a NUL byte is
// no character of any text.
bool CheckBytes(std::string_view utf8Line, std::string* error) {
    if (!host::IsUtf8(utf8Line)) {
        *error = "broken UTF-8";
        return false;
    }
    if (utf8Line.find('\0') != std::string_view::npos) {
        *error = "the line holds a NUL byte";
        return false;
    }
    return true;
}

} // namespace

bool ParseCommand(std::string_view utf8Line, app::Command* command, std::string* error) {
    // Checks the bytes itself, so that a single command that does not come through ParseScript
    // meets the same rules.
    return CheckBytes(utf8Line, error) && Parser(Trim(WithoutComment(utf8Line))).Read(command, error);
}

bool ParseScript(const std::string& file, std::string_view utf8, Script* script, host::Failure* failure) {
    script->file = file;
    script->commands.clear();
    int number = 0;
    while (!utf8.empty()) {
        // The last line needs no newline: the search then finds nothing, the line is all that is
        // left, and the rest becomes empty, which ends the loop.
        const std::size_t end = utf8.find('\n');
        const std::string_view line = utf8.substr(0, end);
        utf8 = end == std::string_view::npos ? std::string_view{} : utf8.substr(end + 1);
        // Blank lines and comments count too, so the number matches what an editor shows.
        ++number;
        app::Command command;
        std::string error;
        // Comes before blank lines and comments are skipped, because ParseCommand does not see
        // those and broken bytes in a comment would pass.
        if (!CheckBytes(line, &error)) {
            *failure = {file + ":" + std::to_string(number), error};
            return false;
        }
        // ParseCommand would refuse an empty line for want of a command.
        if (Trim(WithoutComment(line)).empty()) {
            continue;
        }
        if (!ParseCommand(line, &command, &error)) {
            *failure = {file + ":" + std::to_string(number), error};
            // Commands read before the faulty line stay in the script, so the caller must go by
            // the result and not by whether there are commands.
            return false;
        }
        // Only the outer command gets its number; a handler inside it is run with the number of
        // its `on`.
        command.line = number;
        script->commands.push_back(std::move(command));
    }
    return true;
}

bool CharacterOf(const host::Value& code, std::string* character, std::string* error) {
    std::int64_t number = -1;
    // The code is a byte of Windows-1252, not a Unicode number: 233 gives é and 256 is refused. 0
    // is allowed, which is why the runner has to look for a NUL in file names.
    if (!host::ValueAsWhole(code, &number) || number < 0 || number > 255) {
        *error = "Chr takes a character code from 0 to 255, not " + code.Print();
        return false;
    }
    *character = std::string(1, static_cast<char>(number));
    return true;
}

std::string TextOf(const host::Value& value) {
    // A Boolean joins as the word and not as its number; any nonzero number counts as True.
    if (value.kind == host::Value::Kind::Boolean) {
        return value.number != 0 ? "True" : "False";
    }
    // As a text property takes a number, so that joining and setting read alike.
    std::string text;
    host::ValueAsText(value, &text);
    return text;
}

} // namespace app
