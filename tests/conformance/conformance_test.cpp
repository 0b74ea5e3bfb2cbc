// Every library of the build, known only by its model: placed at design time, every writable property
// driven to its type's edges and painted, at design time and at run time and in both looks; the form
// then saves, loads and saves again to the same bytes, and nothing is left alive or misused.
#include "suite.h"

#include "platform/desktop.h"
#include "platform/user.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Look {
    BYTE major;
    BYTE minor;
};

using Case = std::tuple<std::string, host::Mode, Look>;

class Conformance : public suite::Ground<HostTest>, public ::testing::WithParamInterface<Case> {
protected:
    Conformance() { libraryPath_ = {ControlDirectory()}; }

    void SetUp() override {
        Ground::SetUp();
        SetWindowsVersion(std::get<2>(GetParam()).major, std::get<2>(GetParam()).minor);
    }

    const std::string& LibraryName() const { return std::get<0>(GetParam()); }
    host::Mode Mode() const { return std::get<1>(GetParam()); }

    // A host with the library loaded; the model's class and properties noted.
    host::Host& Start(host::Mode mode) {
        form_ = nullptr;
        HostTest::Start(mode, {LibraryName()});
        host::Failure failure;
        const host::Library* library = host_->Load(LibraryName(), &failure); // loaded already
        if (library != nullptr) {
            className_ = library->Model().className;
            properties_ = suite::PropertiesOf(library->Model());
        }
        return *host_;
    }

    // Closing the form must leave the ground as the loaded library alone left it.
    void Close() {
        form_ = nullptr;
        Finish();
    }

    host::Form* Open(const std::filesystem::path& file, host::Mode mode) {
        Start(mode);
        form_ = OpenFile(file);
        return form_;
    }

    // A form of the designer's to place a control on, closed with the host.
    host::Form* NewSheet() {
        form_ = host_->NewForm("Sheet", 320, 240, nullptr);
        forms_.push_back(form_);
        return form_;
    }

    // A new control at design time, on a form of its own; at run time, that form as loaded from its file.
    host::Control* Placed() {
        Start(host::Mode::Design);
        NewSheet();
        host::Control* control = Place(form_, className_.c_str(), "Thing", {10, 10, 170, 90});
        if (control == nullptr || Mode() == host::Mode::Design) {
            return control;
        }
        host::Failure failure;
        const std::filesystem::path file = folder_ / "placed.frm";
        EXPECT_TRUE(form_->Save(file, &failure)) << failure.Message();
        return Open(file, host::Mode::Run) == nullptr ? nullptr : form_->Find("Thing");
    }

    // Drives each property through its edges; a refusal is an answer, a misuse or a crash is not.
    void SetEveryProperty(host::Control* control) {
        for (const suite::Property& property : properties_) {
            if (!property.Writable()) {
                continue;
            }
            const std::vector<host::Value> values = suite::Boundaries(property, Bitmap(), Icon());
            for (std::size_t i = 0; i < values.size(); ++i) {
                const bool pastTheEnd = property.type == DT_ENUM && i + 1 == values.size();
                const std::vector<std::optional<int>> indexes =
                    property.Array() ? std::vector<std::optional<int>>{0, 1, 32767, -1, -32768}
                                     : std::vector<std::optional<int>>{host::NoIndex};
                for (const std::optional<int> index : indexes) {
                    host::Failure failure;
                    const bool taken = control->Set(property.name, index, values[i], &failure);
                    desktop::Settle();
                    const std::string what = property.name + " = " + values[i].Print().substr(0, 40) +
                                             (index ? " at " + std::to_string(*index) : "");
                    if (pastTheEnd) {
                        EXPECT_FALSE(taken) << what;
                    }
                    if (Mode() == host::Mode::Run && property.ReadOnlyAtRunTime()) {
                        EXPECT_FALSE(taken) << what << " is not writable at run time";
                    }
                    EXPECT_EQ(TakeMisuses(), std::vector<std::string>{}) << what;
                    ReadEveryProperty(control, what);
                }
            }
        }
    }

    void ReadEveryProperty(host::Control* control, const std::string& after) {
        for (const suite::Property& property : properties_) {
            host::Value value;
            host::Failure failure;
            // An action property may refuse to be read at any time; one hidden at run time always does.
            const bool read = control->Get(
                property.name, property.Array() ? std::optional<int>(0) : host::NoIndex, &value, &failure);
            if (Mode() == host::Mode::Run && property.WriteOnlyAtRunTime()) {
                EXPECT_FALSE(read) << property.name << " after " << after;
            }
        }
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{}) << "reading after " << after;
    }

    // The form saves, loads at design time and saves again to the same bytes, but for what the model
    // allows to change on loading: the place, which a control may fit as it is made, and the hidden
    // properties, which may follow from others. A second load changes nothing at all. A form saved at
    // design time also opens at run time. Saving at run time may be refused, with a reason.
    void RoundTrip() {
        const std::filesystem::path first = folder_ / "first.frm";
        const std::filesystem::path second = folder_ / "second.frm";
        const std::filesystem::path third = folder_ / "third.frm";
        host::Failure failure;
        if (!form_->Save(first, &failure)) {
            EXPECT_EQ(Mode(), host::Mode::Run);
            EXPECT_FALSE(failure.what.empty());
            return;
        }
        ASSERT_NE(Open(first, host::Mode::Design), nullptr) << Read(first);
        ASSERT_TRUE(form_->Save(second, &failure)) << failure.Message();
        EXPECT_EQ(WithoutMutable(Read(second)), WithoutMutable(Read(first)));
        ASSERT_NE(Open(second, host::Mode::Design), nullptr) << Read(second);
        ASSERT_TRUE(form_->Save(third, &failure)) << failure.Message();
        EXPECT_EQ(Read(third), Read(second));
        EXPECT_NE(Open(third, host::Mode::Run), nullptr) << Read(third);
    }

    // A saved form without the lines of the control's place and hidden properties.
    std::string WithoutMutable(const std::string& saved) const {
        std::istringstream lines(saved);
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            const std::string name = line.substr(start, line.find(" = ") - start);
            const bool mutableLine =
                start == 6 &&
                std::any_of(properties_.begin(), properties_.end(), [&](const suite::Property& p) {
                    const bool place = p.standard && (p.code == STDPROP_LEFT || p.code == STDPROP_TOP ||
                                                      p.code == STDPROP_WIDTH || p.code == STDPROP_HEIGHT);
                    return p.name == name && (place || (p.flags & PF_fNoShow) != 0);
                });
            if (!mutableLine) {
                kept += line + "\n";
            }
        }
        return kept;
    }

    // Nor the lines of what some controls write for themselves at every creation: colours taken from
    // the system or named by the control, and the file lists' listed directory.
    std::string Shown(const std::string& saved) const {
        std::istringstream lines(WithoutMutable(saved));
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            const bool own = std::any_of(std::begin(kOwnLines), std::end(kOwnLines),
                                         [&](const char* start) { return line.rfind(start, 0) == 0; });
            if (!own) {
                kept += line + "\n";
            }
        }
        return kept;
    }
    static constexpr const char* kOwnLines[] = {
        "      BackColor = ", "      ForeColor = ", "      OutValue = "};

    host::Form* form_ = nullptr;
    std::string className_;
    std::vector<suite::Property> properties_;
};

TEST_P(Conformance, PlacesPaintsAndKeepsEveryPropertyAtItsEdges) {
    host::Control* control = Placed();
    ASSERT_NE(control, nullptr);
    ReadEveryProperty(control, "placing");
    RoundTrip();
    control = Placed();
    ASSERT_NE(control, nullptr);
    SetEveryProperty(control);
    RoundTrip();
}

// Saved invisible, a control is hidden at run time and out of the tab order, whatever its model's style;
// the designer shows it.
TEST_P(Conformance, SavedInvisibleStaysHiddenAtRunTime) {
    Start(host::Mode::Design);
    if (std::none_of(properties_.begin(), properties_.end(),
                     [](const suite::Property& p) { return p.standard && p.code == STDPROP_VISIBLE; })) {
        return;
    }
    NewSheet();
    host::Failure failure;
    host::Control* control = form_->Place(className_, "Thing", {10, 10, 170, 90}, &failure);
    ASSERT_NE(control, nullptr) << failure.Message();
    ASSERT_TRUE(control->Set("Visible", host::Value::Boolean(false), &failure)) << failure.Message();
    const std::filesystem::path file = folder_ / "hidden.frm";
    ASSERT_TRUE(form_->Save(file, &failure)) << failure.Message();
    ASSERT_NE(Open(file, Mode()), nullptr);
    control = form_->Find("Thing");
    ASSERT_NE(control, nullptr);
    const bool running = Mode() == host::Mode::Run;
    EXPECT_EQ(IsWindowVisible(control->Window()) != 0, !running);
    if (running) {
        EXPECT_NE(GetFocus(), control->Window());
    }
}

// The standard BorderStyle gives and takes the window's single line: as placed new, when set, and as
// loaded from a file. The client area is what the line leaves.
TEST_P(Conformance, BorderStyleGivesAndTakesTheLine) {
    Start(host::Mode::Design);
    if (std::none_of(properties_.begin(), properties_.end(), [](const suite::Property& p) {
            return p.standard && (p.code == STDPROP_BORDERSTYLEOFF || p.code == STDPROP_BORDERSTYLEON);
        })) {
        return;
    }
    const auto bordered = [](host::Control* control) {
        return (static_cast<DWORD>(GetWindowLong(control->Window(), GWL_STYLE)) & WS_BORDER) != 0;
    };
    const auto expectLine = [&](host::Control* control, bool line, const char* when) {
        host::Value value;
        host::Failure failure;
        ASSERT_TRUE(control->Get("BorderStyle", &value, &failure)) << failure.Message();
        EXPECT_EQ(value.number != 0, line) << when;
        EXPECT_EQ(bordered(control), line) << when;
        RECT client{};
        GetClientRect(control->Window(), &client);
        EXPECT_EQ(Width(client), 160 - (line ? 2 : 0)) << when;
    };
    for (const bool line : {false, true}) {
        Start(host::Mode::Design);
        NewSheet();
        host::Failure failure;
        host::Control* control = form_->Place(className_, "Thing", {10, 10, 170, 90}, &failure);
        ASSERT_NE(control, nullptr) << failure.Message();
        host::Value placed;
        ASSERT_TRUE(control->Get("BorderStyle", &placed, &failure)) << failure.Message();
        expectLine(control, placed.number != 0, "placed new");
        ASSERT_TRUE(control->Set("BorderStyle", host::Value::Number(line ? 1 : 0), &failure))
            << failure.Message();
        desktop::Settle();
        expectLine(control, line, "set at design time");
        const std::filesystem::path file = folder_ / "border.frm";
        ASSERT_TRUE(form_->Save(file, &failure)) << failure.Message();
        ASSERT_NE(Open(file, Mode()), nullptr);
        control = form_->Find("Thing");
        ASSERT_NE(control, nullptr);
        expectLine(control, line, "loaded");
        ASSERT_TRUE(control->Set("BorderStyle", host::Value::Number(line ? 0 : 1), &failure))
            << failure.Message();
        desktop::Settle();
        expectLine(control, !line, "set once loaded");
    }
}

// The form's pixels, as a copy that outlives the next call into the platform.
std::vector<std::uint32_t> Pixels(host::Form* form) {
    const desktop::Framebuffer frame = desktop::GetFramebuffer(form->Window());
    return {frame.pixels.begin(), frame.pixels.end()};
}

// Where two pictures of one form first differ, and in how many pixels.
std::string Difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
    if (a.size() != b.size()) {
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    }
    std::size_t count = 0;
    std::size_t first = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            first = std::min(first, i);
            ++count;
        }
    }
    if (count == 0) {
        return "";
    }
    std::ostringstream text;
    text << count << " pixels, the first at (" << first % static_cast<std::size_t>(width) << ", "
         << first / static_cast<std::size_t>(width) << ")";
    return text.str();
}

// Nothing that a control paints reaches its form outside its window, placed large or small, at either
// time. The Border3D frame is left off; the tab is the one control that means to reach its container,
// whose page edge runs on under the gaps between tabs.
TEST_P(Conformance, PaintsNothingOnTheFormOutsideItsWindow) {
    Start(host::Mode::Design);
    if (className_ == "QyTab") {
        return;
    }
    NewSheet();
    // A colour that no control paints by itself.
    constexpr std::uint32_t kSheet = 0x123456;
    Set(form_->Self(), "BackColor", host::Value::Colour(0x563412));
    host::Control* control = Place(form_, className_.c_str(), "Thing", {40, 40, 200, 120});
    ASSERT_NE(control, nullptr);
    host::Failure failure;
    if (host::Value border; control->Get("Border3D", &border, &failure)) {
        Set(control, "Border3D", host::Value::Boolean(false));
    }
    if (Mode() == host::Mode::Run) {
        const std::filesystem::path file = folder_ / "reach.frm";
        ASSERT_TRUE(form_->Save(file, &failure)) << failure.Message();
        ASSERT_NE(Open(file, host::Mode::Run), nullptr);
        control = form_->Find("Thing");
        ASSERT_NE(control, nullptr);
    }
    const auto expectClean = [&](const char* when) {
        desktop::Settle();
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form_->Window());
        const auto at = [&](int x, int y) {
            return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
        };
        RECT window;
        GetWindowRect(control->Window(), &window);
        MapWindowPoints(HWND{}, form_->Window(), reinterpret_cast<POINT*>(&window), 2);
        int reached = 0;
        for (int y = window.top - 4; y < window.bottom + 4; ++y) {
            for (int x = window.left - 4; x < window.right + 4; ++x) {
                const bool around =
                    x < window.left || x >= window.right || y < window.top || y >= window.bottom;
                if (around && x >= 0 && y >= 0 && x < frame.width && y < frame.height && at(x, y) != kSheet) {
                    ++reached;
                }
            }
        }
        EXPECT_EQ(reached, 0) << "pixels of the form around the window, " << when;
    };
    // Every look it may take, at the size it has.
    const auto expectCleanInEveryLook = [&](const std::string& size) {
        for (const suite::Property& property : properties_) {
            const bool place =
                property.standard && (property.code == STDPROP_LEFT || property.code == STDPROP_TOP ||
                                      property.code == STDPROP_WIDTH || property.code == STDPROP_HEIGHT);
            if (!property.Writable() || place || property.name == "Border3D") {
                continue;
            }
            for (const host::Value& value : suite::Boundaries(property, Bitmap(), Icon())) {
                control->Set(property.name, property.Array() ? std::optional<int>(0) : host::NoIndex, value,
                             &failure);
                control->Call("Refresh", {}, &failure);
                expectClean((size + ", " + property.name + " = " + value.Print().substr(0, 40)).c_str());
            }
        }
    };
    expectClean("placed");
    expectCleanInEveryLook("placed");
    for (const char* property : {"Left", "Top"}) {
        control->Set(property, host::Value::Number(60), &failure);
    }
    for (const char* property : {"Width", "Height"}) {
        control->Set(property, host::Value::Number(9), &failure);
    }
    expectClean("made small");
    expectCleanInEveryLook("small");
}

// A look changed on a form shows as a form loaded with the new value does: at once on the designer,
// and after Refresh in a running program. The Border3D frame, and the standard font properties.
TEST_P(Conformance, ShowsAChangedLookAsAFormLoadedWithIt) {
    Start(host::Mode::Design);
    const auto has = [&](const char* name) {
        return std::any_of(properties_.begin(), properties_.end(),
                           [&](const suite::Property& p) { return p.name == name; });
    };
    std::vector<std::pair<std::string, host::Value>> changes;
    if (has("Border3D")) {
        NewSheet();
        host::Control* placed = Place(form_, className_.c_str(), "Thing", {10, 10, 170, 90});
        ASSERT_NE(placed, nullptr);
        host::Value border;
        host::Failure failure;
        ASSERT_TRUE(placed->Get("Border3D", &border, &failure)) << failure.Message();
        changes.emplace_back("Border3D", host::Value::Boolean(border.number == 0));
    }
    if (has("FontSize")) {
        changes.emplace_back("FontSize", host::Value::Real(14));
    }
    if (has("FontItalic")) {
        changes.emplace_back("FontItalic", host::Value::Boolean(true));
    }
    const std::filesystem::path file = folder_ / "look.frm";
    // A new control saved, with the change or without, and opened again.
    const auto openPlaced = [&](const std::pair<std::string, host::Value>* change) -> host::Control* {
        Start(host::Mode::Design);
        NewSheet();
        host::Control* control = Place(form_, className_.c_str(), "Thing", {10, 10, 170, 90});
        if (control == nullptr) {
            return nullptr;
        }
        host::Failure failure;
        if (has("Caption")) {
            Set(control, "Caption", host::Value::Text("Quillory"));
        }
        if (change != nullptr) {
            Set(control, change->first.c_str(), change->second);
        }
        EXPECT_TRUE(form_->Save(file, &failure)) << failure.Message();
        return Open(file, Mode()) == nullptr ? nullptr : form_->Find("Thing");
    };
    for (const auto& change : changes) {
        ASSERT_NE(openPlaced(&change), nullptr);
        desktop::Settle();
        const std::vector<std::uint32_t> loaded = Pixels(form_);
        host::Control* control = openPlaced(nullptr);
        ASSERT_NE(control, nullptr);
        Set(control, change.first.c_str(), change.second);
        if (Mode() == host::Mode::Run) {
            host::Failure failure;
            control->Call("Refresh", {}, &failure);
        }
        desktop::Settle();
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form_->Window());
        EXPECT_EQ(Difference(Pixels(form_), loaded, frame.width), "")
            << change.first << " = " << change.second.Print();
    }
}

// Each line of after that differs from before's, under the Begin line of its control: "T3: A = 1 -> 0".
std::string ChangedLines(const std::string& before, const std::string& after) {
    std::istringstream was(before);
    std::istringstream is(after);
    std::string changed, control;
    for (;;) {
        std::string old, now;
        const bool more = static_cast<bool>(std::getline(was, old));
        if (more != static_cast<bool>(std::getline(is, now))) {
            return changed + "one has more lines, from: " + old + now + "\n";
        }
        if (!more) {
            return changed;
        }
        if (old.find("Begin ") != std::string::npos) {
            control = old.substr(old.rfind(' ') + 1);
        }
        if (old != now) {
            changed += control + ":" + old + " ->" + now.substr(now.find('=') + 1) + "\n";
        }
    }
}

// Whatever a property holds, a form opened at design time saves what it was saved with: only a
// control that the designer has just placed takes a new one's values. For each property a form of
// controls, one at each of its edges.
class OpenedAtDesignTime : public Conformance {
protected:
    // Every shown switch of the control's own but the property under test turned from its new value,
    // so that a new control's values written again would show.
    void FlipSwitches(host::Control* control, const suite::Property& tested) {
        for (const suite::Property& property : properties_) {
            if (property.standard || property.type != DT_BOOL || property.Array() ||
                (property.flags & PF_fNoShow) != 0 || property.name == tested.name) {
                continue;
            }
            host::Value value;
            host::Failure failure;
            if (control->Get(property.name, &value, &failure)) {
                control->Set(property.name, host::Value::Boolean(value.number == 0), &failure);
            }
        }
    }

    void Close(host::Form* form) {
        Forget(form);
        host_->CloseForm(form);
    }
};

TEST_P(OpenedAtDesignTime, SavesWhatEveryPropertyHeld) {
    Start(host::Mode::Design);
    const std::filesystem::path first = folder_ / "first.frm";
    const std::filesystem::path second = folder_ / "second.frm";
    for (const suite::Property& property : properties_) {
        const bool place =
            property.standard && (property.code == STDPROP_LEFT || property.code == STDPROP_TOP ||
                                  property.code == STDPROP_WIDTH || property.code == STDPROP_HEIGHT);
        if (!property.Writable() || place) {
            continue;
        }
        host::Form* sheet = NewSheet();
        const std::vector<host::Value> values = suite::Boundaries(property, Bitmap(), Icon());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string name = "T" + std::to_string(i);
            host::Control* control = Place(sheet, className_.c_str(), name.c_str(), {10, 10, 170, 90});
            ASSERT_NE(control, nullptr);
            FlipSwitches(control, property);
            host::Failure failure;
            const std::optional<int> index = property.Array() ? std::optional<int>(0) : host::NoIndex;
            control->Set(property.name, index, values[i], &failure); // a refusal leaves a new control
            desktop::Settle();
        }
        host::Failure failure;
        ASSERT_TRUE(sheet->Save(first, &failure)) << failure.Message();
        Close(sheet);
        host::Form* opened = OpenFile(first);
        ASSERT_NE(opened, nullptr) << Read(first);
        ASSERT_TRUE(opened->Save(second, &failure)) << failure.Message();
        Close(opened);
        EXPECT_EQ(ChangedLines(Shown(Read(first)), Shown(Read(second))), "") << property.name;
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const std::string& library : ControlLibraries()) {
        for (host::Mode mode : {host::Mode::Design, host::Mode::Run}) {
            for (Look look : {Look{3, 10}, Look{3, 95}}) {
                cases.emplace_back(library, mode, look);
            }
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [library, mode, look] = info.param;
    return library + (mode == host::Mode::Design ? "_Design_" : "_Run_") + std::to_string(look.major) +
           std::to_string(look.minor);
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, Conformance, ::testing::ValuesIn(Cases()), CaseName);

std::vector<Case> DesignCases() {
    std::vector<Case> cases;
    for (const std::string& library : ControlLibraries()) {
        cases.emplace_back(library, host::Mode::Design, Look{3, 10});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, OpenedAtDesignTime, ::testing::ValuesIn(DesignCases()), CaseName);

} // namespace
