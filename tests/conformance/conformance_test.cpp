// Every library of the build, known only by its model: placed at design time, every writable property
// driven to its type's edges and painted, at design time and at run time and in both looks; the form
// then saves, loads and saves again to the same bytes, and nothing is left alive or misused.
#include "suite.h"

#include "platform/user.h"

#include <memory>
#include <sstream>
#include <string>
#include <tuple>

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

} // namespace
