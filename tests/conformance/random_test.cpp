// Random use of every library at once, with the host moving records at every call: property writes,
// methods, keys, mouse, drops, time, saving and loading, and handlers that re-enter the host or unload
// the form. A run prints its seed; QUILLORY_SEED and QUILLORY_STEPS replay it, and QUILLORY_SEED=random
// draws a new one.
#include "suite.h"

#include "platform/classes.h"
#include "platform/user.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Base 0 lets strtoull read the prefix: 16 can be given as 16, 0x10 or 020. A variable that is
// unset or empty gives the fallback, and one that holds no number at all gives 0.
std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : otherwise;
}

// Strings and lists of its own, because the host that the models are read from is gone by the time
// the kinds are used.
struct Kind {
    std::string className;
    std::vector<suite::Property> properties;
    std::vector<std::string> events;
};

// The fixture keeps one form open and acts on it step by step. An action can raise events, whose
// handlers act on the same form and may unload it, so form_ has to be looked at again after
// whatever can run a handler; null means that no form is open. The choices are drawn from random_,
// so one more draw anywhere changes everything that follows it under the same seed.
class RandomUse : public suite::Ground<GroundTest> {
protected:
    // Gives 0 to n - 1. For n of 1 or less the answer is 0 and no number is drawn. The plain
    // remainder depends only on the generator, whose sequence the standard fixes, while the
    // results of std::uniform_int_distribution differ between standard libraries.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    // Chance(25) holds for the draws 0 to 24 of 0 to 99.
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty: Below(0) answers 0, and items[0] would then be read past the
    // end. The result refers into the list, so it lasts no longer than the list does.
    template <class T>
    const T& Any(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // The models of every library, read once from a host of their own.
    void LearnKinds() {
        host::Host host(suite::HostOptions(host::Mode::Design));
        for (const std::string& name : ControlLibraries()) {
            host::Failure failure;
            const host::Library* library = host.Load(name, &failure);
            // A failed assertion leaves only this method. The test itself goes on, and its loop
            // stops at HasFailure().
            ASSERT_NE(library, nullptr) << failure.Message();
            kinds_.push_back({library->Model().className, suite::PropertiesOf(library->Model()),
                              suite::EventsOf(library->Model())});
        }
    }

    host::Value AnyValue(const suite::Property& property) {
        if (property.type == DT_HSZ && Chance(50)) {
            static const std::vector<std::string> texts = {
                "",      "0",     "12",        "-3.5",          "01/02/1995", "C:\\",    "C:\\DATA",
                "*.*",   "*.TXT", "D:",        "C:\\DATA\\SUB", "NOTES.TXT",  "abc|def", "(999) 999-9999",
                "&File", "A & B", "\xE9t\xE9", "99/99/99",      "Yes",        "[intl]",  "CON"};
            return host::Value::Text(Any(texts));
        }
        // Three times in five a number from -20 to 179, which a control is likely to accept;
        // otherwise the edges of the type, such as -32768 and 32767.
        if ((property.type == DT_SHORT || property.type == DT_LONG) && Chance(60)) {
            return host::Value::Number(Below(200) - 20);
        }
        const std::vector<host::Value> values = suite::Boundaries(property, Bitmap(), Icon());
        // Boundaries() has no values for a type it does not list, and 0 stands in there. The
        // conditional yields a copy, so nothing refers to the local list after the return.
        return values.empty() ? host::Value::Number(0) : Any(values);
    }

    // A form of a few controls of any libraries, written as a file and opened.
    bool OpenForm() {
        // Assigning alone would not do: make_unique builds the new host before the assignment
        // destroys the old one.
        host_.reset(); // one host at a time: a second would serve nothing
        host_ = std::make_unique<host::Host>(suite::HostOptions(mode_));
        const std::filesystem::path file = folder_ / "random.frm";
        std::ofstream out(file, std::ios::binary);
        out << "Begin Form Random\n   Width = 480\n   Height = 360\n";
        // Now and then the controls after the first lie in a frame.
        const int count = 1 + Below(5);
        // The index of the first control inside the frame, or count for no frame. With count 4 and
        // framed 1, C0 lies on the form and C1 to C3 in Box; with count 1 both choices mean no
        // frame.
        const int framed = Chance(25) ? 1 : count;
        for (int i = 0; i < count; ++i) {
            const std::string indent = i >= framed ? "      " : "   ";
            if (i == framed) {
                out << "   Begin Frame Box\n      Left = " << Below(200) << "\n      Top = " << Below(150)
                    << "\n      Width = 260\n      Height = 200\n";
            }
            const Kind& kind = Any(kinds_);
            out << indent << "Begin " << kind.className << " C" << i << "\n"
                << indent << "   Left = " << Below(240) << "\n"
                << indent << "   Top = " << Below(180) << "\n"
                << indent << "   Width = " << 10 + Below(200) << "\n"
                << indent << "   Height = " << 10 + Below(150) << "\n"
                << indent << "End\n";
        }
        if (framed < count) {
            out << "   End\n";
        }
        out << "End\n";
        // The text must have left the stream's buffer before the host reads the file; the
        // destructor would close it only at the end of the method.
        out.close();
        host::Failure failure;
        form_ = host_->OpenForm(file, &failure);
        EXPECT_NE(form_, nullptr) << failure.Message();
        if (form_ == nullptr) {
            return false;
        }
        // Handlers are attached only now, so events raised while the form loads do not reach
        // Handle().
        Listen();
        desktop::Settle();
        return true;
    }

    // Every event of every control runs the random handler.
    void Listen() {
        for (host::Control* control : form_->Controls()) {
            if (KindOf(control) == nullptr) {
                continue; // a frame
            }
            for (const std::string& name : KindOf(control)->events) {
                host::Failure failure;
                EXPECT_NE(control->On(
                              name, [this](host::Event& event) { Handle(event); }, &failure),
                          host::NoHandler)
                    << failure.Message();
            }
        }
    }

    // Null for a class that LearnKinds() did not read, such as Frame. The pointer stays good
    // because kinds_ no longer grows once forms are opened.
    const Kind* KindOf(host::Control* control) const {
        for (const Kind& kind : kinds_) {
            if (kind.className == control->ClassName()) {
                return &kind;
            }
        }
        return nullptr;
    }

    // Most handlers do nothing; some write a property, call a method, move the focus or unload the form.
    void Handle(host::Event& event) {
        // What a handler does can raise events in turn, so calls nest. Handlers act at depths 0, 1
        // and 2 and return at once below that, which bounds the recursion. Events can also still
        // arrive after a handler has unloaded the form.
        if (form_ == nullptr || depth_ > 2) {
            return;
        }
        ++depth_;
        // Of 100 draws, 8 write a property, 3 call a method, 2 move the focus, 1 unloads the form
        // and 2 change an argument, if the event has any.
        const int choice = Below(100);
        if (choice < 8) {
            WriteProperty();
        } else if (choice < 11) {
            CallMethod();
        } else if (choice < 13) {
            form_->Focus(Any(form_->Controls()), nullptr);
        } else if (choice < 14) {
            host_->CloseForm(form_);
            // Step() and the test's loop learn from this null that the form went away beneath
            // them.
            form_ = nullptr;
        } else if (choice < 16 && !event.arguments.empty()) {
            // A reference, so the new value lands in the event itself. A text stays a text;
            // anything else becomes -1, 0 or 1.
            host::Value& argument =
                event.arguments[static_cast<std::size_t>(Below(static_cast<int>(event.arguments.size())))];
            argument = argument.kind == host::Value::Kind::Text ? host::Value::Text("x")
                                                                : host::Value::Number(Below(3) - 1);
        }
        --depth_;
    }

    void WriteProperty() {
        host::Control* control = Any(form_->Controls());
        const Kind* kind = KindOf(control);
        if (kind == nullptr) {
            return;
        }
        const suite::Property& property = Any(kind->properties);
        if (!property.Writable()) {
            return;
        }
        // A refused value is a fair outcome, so the failure is dropped; the test looks at the
        // misuses after the step instead.
        host::Failure ignored;
        // An array property gets an index from -2 to 3, so negative ones are tried as well.
        control->Set(property.name, property.Array() ? std::optional<int>(Below(6) - 2) : host::NoIndex,
                     AnyValue(property), &ignored);
    }

    // The control is not asked whether it has the method, and a frame may be drawn too; a refusal
    // is dropped. Texts run from empty to 299 characters, and indexes from -1 to 4.
    void CallMethod() {
        host::Control* control = Any(form_->Controls());
        std::vector<host::Value> arguments;
        const int method = Below(3);
        if (method == 0) {
            arguments.push_back(
                host::Value::Text(Chance(50) ? "item" : suite::LongText().substr(0, Below(300))));
            if (Chance(40)) {
                arguments.push_back(host::Value::Number(Below(6) - 1));
            }
        } else if (method == 1) {
            arguments.push_back(host::Value::Number(Below(6) - 1));
        }
        host::Failure ignored;
        control->Call(method == 0 ? "AddItem" : method == 1 ? "RemoveItem" : "Refresh", arguments, &ignored);
    }

    POINT AnyPoint() {
        host::Control* control = Any(form_->Controls());
        RECT rect;
        GetClientRect(control->Window(), &rect);
        // Reaches two pixels past each edge: across a width of 100, x runs from -2 to 101, while
        // the last pixel inside is 99.
        POINT point = {rect.left + Below(rect.right - rect.left + 4) - 2,
                       rect.top + Below(rect.bottom - rect.top + 4) - 2};
        // The point was drawn in the control's client coordinates, but Step() sends it with the
        // form's window.
        MapWindowPoints(control->Window(), form_->Window(), &point, 1);
        return point;
    }

    void Key() {
        static const std::vector<WORD> keys = {
            'A',       'Z',     '0',    '9',      VK_SPACE,   VK_RETURN, VK_ESCAPE, VK_TAB,     VK_BACK,
            VK_DELETE, VK_HOME, VK_END, VK_LEFT,  VK_RIGHT,   VK_UP,     VK_DOWN,   VK_PRIOR,   VK_NEXT,
            VK_INSERT, VK_F1,   VK_F4,  VK_SHIFT, VK_CONTROL, VK_MENU,   VK_ADD,    VK_SUBTRACT};
        const WORD key = Any(keys);
        // A modifier is toggled and stays as it is over later steps, so that other keys and the
        // mouse meet it held down. The value just assigned picks the call: the first draw of
        // VK_SHIFT presses it, the second releases it.
        if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) {
            (held_[key] = !held_[key]) ? desktop::KeyDown(key) : desktop::KeyUp(key);
            return;
        }
        desktop::KeyDown(key);
        desktop::KeyUp(key);
    }

    void ReleaseModifiers() {
        for (auto& [key, down] : held_) {
            if (down) {
                desktop::KeyUp(key);
                down = false;
            }
        }
    }

    // Needs an open form. Draws from 92 up take no action and only let the desktop settle.
    void Step() {
        const int choice = Below(100);
        if (choice < 25) {
            WriteProperty();
        } else if (choice < 33) {
            CallMethod();
        } else if (choice < 48) {
            Key();
        } else if (choice < 54) {
            static const std::vector<std::string> texts = {"a",     "7",    "-", ".",   "/",
                                                           "Hello", "12.5", " ", "\xE9"};
            desktop::Type(Any(texts));
        } else if (choice < 72) {
            // Each action is drawn by itself, so a button may go up without having gone down, or
            // go down twice.
            static const desktop::MouseAction actions[] = {
                desktop::MouseAction::Move, desktop::MouseAction::Down, desktop::MouseAction::Up,
                desktop::MouseAction::DoubleDown};
            desktop::Mouse(form_->Window(), AnyPoint(), actions[Below(4)],
                           Chance(85) ? desktop::Button::Left : desktop::Button::Right);
        } else if (choice < 74) {
            desktop::Wheel(form_->Window(), AnyPoint(), Below(5) - 2);
        } else if (choice < 77) {
            // One file, two files from different folders, and a folder; the fixture's SetUp()
            // creates them all on drive C.
            static const std::vector<std::vector<std::string>> drops = {
                {"C:\\DATA\\NOTES.TXT"},
                {"C:\\DATA\\SUB\\README.DOC", "C:\\DATA\\PICTURE.BMP"},
                {"C:\\DATA"}};
            desktop::DropFiles(form_->Window(), AnyPoint(), Any(drops));
        } else if (choice < 85) {
            // Mostly short waits of 1 to 200, and one time in five a wait of up to 3000.
            desktop::AdvanceClock(static_cast<DWORD>(1 + Below(Chance(80) ? 200 : 3000)));
        } else if (choice < 89) {
            form_->Focus(Any(form_->Controls()), nullptr);
        } else if (choice < 91) {
            Reload();
        } else if (choice < 92) {
            CloseForm();
        }
        // The action or a handler it set off may have closed the form; EndHost() settles the
        // desktop in that case.
        if (form_ != nullptr) {
            desktop::Settle();
        }
    }

    // The form saved and opened again, as its user would: a refusal to save is an answer.
    void Reload() {
        const std::filesystem::path file = folder_ / "saved.frm";
        host::Failure failure;
        if (!form_->Save(file, &failure)) {
            return;
        }
        // Closed only once the save has succeeded, so a refusal leaves the form open and the
        // episode goes on with it.
        host_->CloseForm(form_);
        form_ = host_->OpenForm(file, &failure);
        // The failure carries the whole saved file, since the text that would not open is what
        // explains it. The null form_ ends the episode.
        if (form_ == nullptr) {
            std::ifstream saved(file);
            ADD_FAILURE() << failure.Message() << " at step " << step_ << " of\n" << saved.rdbuf();
            return;
        }
        // The handlers were attached to the controls of the closed form; the new ones have none
        // yet.
        Listen();
    }

    void CloseForm() {
        if (form_ != nullptr) {
            host_->CloseForm(form_);
            form_ = nullptr;
        }
    }

    // Ends the episode: nothing may be left alive or misused once the host has gone.
    void EndHost() {
        // Keys go up first, while a form that is still open can receive them. The form closes
        // before its host is destroyed, and the test counts live objects only after all of this.
        ReleaseModifiers();
        CloseForm();
        desktop::Settle();
        host_.reset();
        desktop::Reset();
    }

    std::mt19937_64 random_;
    std::vector<Kind> kinds_;
    std::unique_ptr<host::Host> host_;
    // Belongs to host_, which opens and closes it; null while no form is open.
    host::Form* form_ = nullptr;
    host::Mode mode_ = host::Mode::Run;
    std::map<WORD, bool> held_;
    // Counts on across episodes, so a step named in a failure is a position in the whole run.
    std::uint64_t step_ = 0;
    int depth_ = 0;
};

TEST_F(RandomUse, LeavesNothingBehindAndReportsNoMisuse) {
    const char* chosen = std::getenv("QUILLORY_SEED");
    const std::uint64_t seed = chosen != nullptr && std::string(chosen) == "random"
                                   ? std::random_device{}()
                                   : FromEnvironment("QUILLORY_SEED", 1);
    const std::uint64_t steps = FromEnvironment("QUILLORY_STEPS", 3000);
    // Printed and flushed before any library is loaded, so that the seed is known even if the run
    // crashes.
    std::printf("random use: QUILLORY_SEED=%llu QUILLORY_STEPS=%llu\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(steps));
    std::fflush(stdout);
    random_.seed(seed);
    LearnKinds();
    ASSERT_FALSE(kinds_.empty());

    while (step_ < steps && !HasFailure()) {
        mode_ = Chance(80) ? host::Mode::Run : host::Mode::Design;
        // Set between episodes, while no host exists, so a whole episode runs under one version.
        Chance(50) ? SetWindowsVersion(3, 10) : SetWindowsVersion(3, 95);
        const std::uint64_t start = step_;
        ASSERT_TRUE(OpenForm()) << "at step " << step_;
        // From 20 to 419 steps, fewer if the form goes away or the run's steps are used up.
        const std::uint64_t length = 20 + static_cast<std::uint64_t>(Below(400));
        while (form_ != nullptr && step_ < steps && step_ - start < length) {
            ++step_;
            Step();
            // Asked after each step, so that the failure names the step that caused it.
            ASSERT_EQ(TakeMisuses(), std::vector<std::string>{}) << "at step " << step_;
        }
        EndHost();
        ASSERT_EQ(LiveObjects(), std::vector<std::string>{})
            << "after the form of steps " << start << " to " << step_;
        // Asked once more, because closing the form and destroying the host can bring misuses of
        // their own.
        ASSERT_EQ(TakeMisuses(), std::vector<std::string>{}) << "after step " << step_;
    }
}

} // namespace
